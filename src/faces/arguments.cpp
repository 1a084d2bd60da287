#include "faces/arguments.h"

#include <cstdio>

#include "base/fatal_error.h"
#include "base/text.h"
#include "calendar/date_text.h"
#include "calendar/main_date_check.h"
#include "ui/app.h"
#include "ui/error_messages.h"
#include "ui/status_line.h"

namespace merido::faces {

bool DateArgument(const base::SettingsState& settings, const char* text, calendar::DayNumber& day) {
    const calendar::EntryOutcome outcome =
        calendar::CheckMainEntry(text, ui::Today(), calendar::ReformOf(settings), calendar::DateForm::kWhole);
    if (!outcome.accepted) {
        ui::PrintMessage(ui::DateCheckMessage(outcome.refusal) + ": " + QuotedArgument(text));
        return false;
    }
    day = outcome.day;
    return true;
}

bool PeriodArguments(const base::SettingsState& settings, const char* from, const char* to, calendar::DayNumber (&days)[2]) {
    return DateArgument(settings, from, days[0]) && DateArgument(settings, to, days[1]);
}

std::string QuotedArgument(std::string_view argument) { return "\u201E" + base::ControlsEscaped(argument) + "\u201C"; }

void WriteStandardOutput(std::string_view text) {
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
        base::RaiseFromErrno("write standard output");
}

}  // namespace merido::faces
