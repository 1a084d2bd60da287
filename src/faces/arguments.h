// The dates of the command line.
#pragma once

#include <string>
#include <string_view>

#include "base/settings_state.h"
#include "calendar/day_number.h"

namespace merido::faces {

// A date given on the command line, "Tag.Monat.Jahr" in the main calendar of the settings; false
// (its German message said on stderr, naming it) when it is no date.
bool DateArgument(const base::SettingsState& settings, const char* text, calendar::DayNumber& day);
// The two dates VON BIS of a period.
bool PeriodArguments(const base::SettingsState& settings, const char* from, const char* to, calendar::DayNumber (&days)[2]);

// An argument as a message names it: in German quotation marks, its controls written out.
std::string QuotedArgument(std::string_view argument);

// Writes a face's text to the standard output at once (a failure raises the fatal error).
void WriteStandardOutput(std::string_view text);

// The status of a face whose argument was no date.
inline constexpr int kNoDateStatus = 2;

}  // namespace merido::faces
