// The bottom row: today's date, the day difference of the cursor day and a clock; the same row
// is the input line of every one-line entry (line_editor.h). Messages and yes/no questions appear
// in row 2.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/settings_state.h"
#include "calendar/day_number.h"
#include "store/data_folder.h"
#include "toolkit/toolkit.h"

namespace merido::ui {

// The clock of the status line: the system time less `offset`, or the time the user set while
// "Uhrzeit anhalten" holds it. The run owns it and hands it to what shows or sets it.
struct StatusClock {
    std::int32_t seconds = 0;  // of the day, as the clock shows them, 0 ... 86399
    std::int32_t offset = 0;
    // The seconds of the day that the clock shows (the positions of the panel are computed for it).
    std::int32_t Seconds() const { return seconds; }
};

// Today's date by the system clock.
calendar::CalendarDate Today();

// The clock shows the seconds: it ticks each second while the program waits.
inline constexpr int kClockStepMs = 1000;
// Writes the status line's date and clock (row ScreenRows only).
// The clock mode and the observer come from the settings.
void ClockTick(Toolkit& tk, StatusClock& clock, const base::SettingsState& settings);
// The days from the reference day of the settings to the cursor day.
void ShowDifference(Toolkit& tk, calendar::DayNumber cursorDay, const base::SettingsState& settings);

// Shows " text! " in row 2 and waits for a key or a click on it.
void ShowMessage(Toolkit& tk, std::string_view text);
// Runs a write that a dialog asked for. A failure is shown in the message box and gives false,
// so that the dialog can stay open with everything typed, or keep it for the next try.
bool TrySave(Toolkit& tk, const std::function<void()>& write);

// The texts of entries and tables may not be empty: "Text fehlt" otherwise.
bool RequireText(Toolkit& tk, std::string_view text);

// A question in row 2 whose answer letters stand between two "'"; `answers` are the accepted
// letters (lower case). Gives the letter chosen, or "" for Esc or a click elsewhere.
std::string AskChoice(Toolkit& tk, std::string_view question, const std::vector<std::string>& answers);

// Sets the clock of the status line to a typed time.
void EnterClockTime(Toolkit& tk, StatusClock& clock);
// Sets the seconds until the automatic end in the settings and writes them.
// Asks for the Land whose legal holidays the page shows (empty: none) and saves it.
void EnterLegalHolidayLand(Toolkit& tk, const store::DataFolder& folder, base::SettingsState& settings);

void EnterAutoEnd(Toolkit& tk, const store::DataFolder& folder, base::SettingsState& settings);

// Hours, minutes and seconds of a typed time with any separator (a third digit of a group is
// dropped; the last group is the seconds).
std::int32_t ClockTextToSeconds(std::string_view text);

// The input-line dialog of every date entry: the prompt, the editor, the check with its message
// and a second chance. Gives true with the new day number, false after Esc.
using EntryCheck = std::function<calendar::EntryOutcome(std::string_view text)>;
bool EnterDateOnInputLine(Toolkit& tk, std::string_view prompt, std::string_view initial, int maximum, const EntryCheck& check,
                          calendar::DayNumber& day);
// The same with a check that needs the current day (day and year jumps).
bool EnterJumpOnInputLine(Toolkit& tk, std::string_view prompt, std::string_view initial, int maximum,
                          const std::function<calendar::EntryOutcome(std::string_view, calendar::DayNumber)>& check,
                          calendar::DayNumber& day);

// Clears row ScreenRows (80 blanks in white on black).
void ClearInputLine(Toolkit& tk);

}  // namespace merido::ui
