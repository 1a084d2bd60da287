// The main loop: draws the page, waits for a key, a click or the automatic end, turns every
// input into a command and carries it out.
#pragma once

#include <string>

#include "base/settings_state.h"
#include "store/data_folder.h"
#include "calendar/day_number.h"
#include "ui/command.h"
#include "ui/entry_columns.h"
#include "ui/page.h"
#include "ui/status_line.h"
#include "toolkit/toolkit.h"

namespace merido::ui {

// What the main loop works on, handed to every command: the page and the clock of the status
// line. The run owns it.
struct Session {
    Session(const store::DataFolder& runFolder, base::SettingsState& runSettings, Toolkit& runToolkit)
        : folder(runFolder), settings(runSettings), toolkit(runToolkit) {}
    const store::DataFolder& folder;  // the data folder of the run
    base::SettingsState& settings;    // the settings of the run, which it saves at the end
    Toolkit& toolkit;                 // the screen and the input of the run
    PageState page;
    StatusClock clock;
    std::string nameDaySearch;    // the text of the last name-day search, offered again
    std::string lineCountNotice;  // that the saved line count did not fit the window, shown once
};

// Runs until the command that ends the program: Esc, the menu item, a click on the "X" or the
// automatic end.
void MainLoop(Session& session, const calendar::CalendarDate& start);
// The loop's start, which the start page of a script shares: the frame, and the page from day
// `first` (kept within the range) with the cursor on its home row, not yet drawn.
void StartPage(Session& session, calendar::DayNumber first);
// After a draw: the cursor, the difference of its day to today and the notice of a line count
// that did not fit.
void ShowCursorDay(Session& session);
// What the page shows as it begins to wait: the entry texts as they stand before anything
// scrolls, and the clock. Gives the texts, which the wait scrolls.
EntryColumns BeginWait(Session& session);

// What the main loop does after a command.
enum class Outcome {
    kKeep,        // the page stays (while an entry text scrolls, it is drawn again all the same)
    kRedraw,      // the page is drawn again
    kCursorOnly,  // the cursor moved on the page, which is not drawn again even while texts
                  // scroll, so that a held cursor key keeps its pace
    kNewScreen,   // the frame drawn anew and the cursor on the first day line, then the page
    kEnd,         // the program ends
};

// Carries out a command. `key` is the code of the key that gave it (0 for a menu item or a
// click); a typed date or jump begins with its character.
Outcome Dispatch(Session& session, Command command, int key = 0);

// A click on the page (rows 2 ... ScreenRows - 1): moves the cursor and gives the command of the
// click (Command::kNone for none).
Command PageClick(Toolkit& tk, PageState& page, const base::SettingsState& settings, int button, int row, int column);

}  // namespace merido::ui
