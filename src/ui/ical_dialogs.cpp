#include "ui/ical_dialogs.h"

#include <string>
#include <vector>

#include "base/number_text.h"
#include "base/text.h"
#include "ical/entry_export.h"
#include "ical/import.h"
#include "store/data_folder.h"
#include "ui/status_line.h"
#include "toolkit/dialog.h"
#include "toolkit/toolkit.h"

namespace merido::ui {

namespace {

// The widest text a message shows on its row.
constexpr std::size_t kMessageWidth = 74;

// The file name dialog; false on Esc or "Abbruch". The name stays as typed for a second try.
bool EnterFileName(Toolkit& tk, const std::string& title, std::string& name) {
    SetFieldWidthLimit(tk, 40);
    Dialog* d = OpenDialog(tk, 0, 0, 9, 60, title);
    const int field = AddTextField(tk, d, 2, 2, "Datei.........:", 2, 18, 40, name);
    const int apply = AddButton(d, 6, 46, "Übernehmen");
    const int cancel = AddButton(d, 6, 2, "Abbruch");
    FocusControl(d, field);
    const bool accepted = RunUntilAccepted(tk, d, apply, cancel, [&] {
        name = base::Trim(DialogText(d, field));
        if (!name.empty()) return true;
        ShowMessage(tk, "Dateiname fehlt");
        return false;
    });
    CloseDialog(tk, d);
    SetFieldWidthLimit(tk, kDefaultFieldWidthLimit);
    return accepted;
}

// The report in as many messages as its parts need, each on one row.
void ShowReport(Toolkit& tk, const ical::ImportReport& report) {
    std::vector<std::string> messages{ical::ImportReportHead(report)};
    for (const std::string& detail : ical::ImportReportDetails(report)) {
        const std::string joined = messages.back() + (messages.size() == 1 ? " (" : "; ") + detail;
        if (base::CodePointLength(joined) + 1 <= kMessageWidth) messages.back() = joined;
        else messages.push_back(base::FirstChars(detail, kMessageWidth));
    }
    if (messages.size() == 1 && !ical::ImportReportDetails(report).empty()) messages.back() += ")";
    for (const std::string& m : messages) ShowMessage(tk, m);
}

}  // namespace

void ExportIcsDialog(Toolkit& tk, const store::DataFolder& folder) {
    std::string name(ical::kDefaultCalendarFile);
    ical::EntryExportReport report;
    do {
        if (!EnterFileName(tk, "iCalendar-Export", name)) return;
    } while (!TrySave(tk, [&] { report = ical::ExportEntries(folder, folder.PathOf(name)); }));
    ShowMessage(tk, base::FirstChars(ical::EntryExportText(report, name), kMessageWidth));
}

bool ImportIcsDialog(Toolkit& tk, const store::DataFolder& folder, base::SettingsState& settings) {
    std::string name(ical::kDefaultCalendarFile);
    for (;;) {
        if (!EnterFileName(tk, "iCalendar-Import", name)) return false;
        ical::ImportOutcome outcome;
        if (!TrySave(tk, [&] { outcome = ical::ImportCalendarPath(folder, settings, name, ical::PathBase::kDataFolder); }))
            continue;
        if (!outcome.ok) {
            ShowMessage(tk, base::FirstChars(outcome.message, kMessageWidth));
            continue;
        }
        ShowReport(tk, outcome.report);
        return outcome.report.taken > 0;
    }
}

}  // namespace merido::ui
