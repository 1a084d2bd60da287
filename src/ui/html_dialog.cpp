#include "ui/html_dialog.h"

#include <cstdlib>

#include "base/number_text.h"
#include "base/text.h"
#include "ical/html_calendar.h"
#include "store/data_folder.h"
#include "ui/entry_dialogs.h"
#include "ui/status_line.h"
#include "toolkit/toolkit.h"

namespace merido::ui {

bool ExportHtml(Toolkit& tk, const store::DataFolder& folder, const base::SettingsState& settings, calendar::DayNumber start,
                calendar::DayNumber end) {
    if (!EnterPeriod(tk, settings, "HTML-Ausgabe", start, end)) return false;
    const std::int64_t rows = std::llabs(std::int64_t{end} - start);
    if (rows > ical::kLargestUnaskedPeriod) {
        const std::string question = "Die Datei hat" + base::StandardNumberText(rows) +
                                     " Zeilen! Soll sie trotzdem erstellt werden ? 'J'a 'N'ein";
        // Only a yes writes: Esc leaves the file as it is, like the answer no.
        if (AskChoice(tk, question, {"j", "n"}) != "j") return false;
    }
    ClearInputLine(tk);
    WriteText(tk, ScreenRowCount(tk), 1, "Html-Datei erstellen..." + base::Blanks(68), 15);
    Flush(tk);
    const bool written = TrySave(tk, [&] { ical::WriteHtmlCalendar(folder, settings, start, end); });
    ClearInputLine(tk);
    if (!written) return false;
    ShowMessage(tk, "Die Datei 'HTML-Kal.htm' wurde erstellt");
    return true;
}

}  // namespace merido::ui
