#include "ui/ical_modes.h"

#include <cstdio>
#include <functional>

#include "base/fatal_error.h"
#include "ical/entry_export.h"
#include "ical/import.h"
#include "store/file_set.h"
#include "ui/app.h"

namespace merido::ui {

namespace {

void Say(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

int RunMode(const std::function<int()>& mode) {
    try {
        return mode();
    } catch (const base::FatalError& error) {
        std::fprintf(stderr, "merido: %s (%s)\n", FatalErrorMessage(error.Number()).c_str(), error.what());
        return 1;
    }
}

}  // namespace

int ExportEntriesMode(const std::string& path) {
    return RunMode([&] {
        PrepareDataFiles(DataFileUse::kReadOnlySettings);
        ical::EntryExportReport report = ical::ExportEntries(path);
        if (report.leftOut > 0) Say(ical::EntryExportText(report, path));
        return 0;
    });
}

int VdirMode(const std::string& folder) {
    return RunMode([&] {
        PrepareDataFiles(DataFileUse::kReadOnlySettings);
        ical::VdirReport report = ical::SyncVdir(folder);
        if (report.leftOut > 0 || report.foreign > 0) Say(ical::VdirText(report, folder));
        return 0;
    });
}

int ImportMode(const std::string& path) {
    return RunMode([&] {
        // A change that an earlier run did not complete is undone before anything is read.
        store::RestoreInterruptedChange();
        PrepareDataFiles(DataFileUse::kReadOnlySettings);
        ical::ImportOutcome outcome = ical::ImportCalendarPath(path);
        if (!outcome.ok) {
            Say(outcome.message);
            return 1;
        }
        Say(ical::ImportReportText(outcome.report));
        return 0;
    });
}

}  // namespace merido::ui
