// The iCalendar faces: the entries as one calendar or as a vdir, a period to subscribe to, and
// the import.
#include <string>

#include "faces/arguments.h"
#include "faces/faces.h"
#include "ical/entry_export.h"
#include "ical/import.h"
#include "ical/range_export.h"
#include "ical/sync_state.h"
#include "store/data_folder.h"
#include "store/file_io.h"
#include "store/file_set.h"
#include "store/keyed_text_file.h"
#include "store/settings_file.h"
#include "ui/app.h"
#include "ui/sky_text.h"

namespace merido::faces {

namespace {

// The files that taking in calendars changes, all in one change.
void CheckEntryFilesWritable(const store::DataFolder& folder) {
    store::CheckDataFolderWritable(folder, {store::FileName(store::kSettingsFile), store::FileName(store::kAbsoluteEntryFile),
                                            store::FileName(store::kYearlyEntryFile), store::FileName(store::kWeekdayEntryFile),
                                            store::FileName(store::kMarkingFile), store::FileName(ical::kSyncStateFile),
                                            store::kJournalFile});
}

// The output named by the optional argument at `at`, or (also for an empty one) the default file
// in the data folder.
std::string OutputArgument(const store::DataFolder& folder, Arguments args, std::size_t at, std::string_view defaultFile) {
    return args.size() > at && args[at][0] != '\0' ? std::string(args[at]) : folder.PathOf(defaultFile);
}

}  // namespace

int EntriesCalendarFace(const store::DataFolder& folder, base::SettingsState& settings, Arguments args) {
    const std::string path = OutputArgument(folder, args, 0, ical::kDefaultCalendarFile);
    ical::EntryExportReport report = ical::ExportEntries(folder, settings, path);
    // The report names the file as the user gave it.
    const std::string shown = args.empty() || args[0][0] == '\0' ? std::string(ical::kDefaultCalendarFile) : path;
    if (report.leftOut > 0) ui::PrintMessage(ical::EntryExportText(report, shown));
    return 0;
}

int PeriodCalendarFace(const store::DataFolder& folder, base::SettingsState& settings, Arguments args) {
    calendar::DayNumber days[2] = {};
    if (!PeriodArguments(settings, args[0], args[1], days)) return kNoDateStatus;
    ical::ExportPeriod(folder, settings, days[0], days[1], OutputArgument(folder, args, 2, ical::kDefaultPeriodFile),
                       [&settings](calendar::DayNumber n) { return ui::SkyEventsOfDay(n, settings); });
    return 0;
}

int VdirFace(const store::DataFolder& folder, base::SettingsState& settings, Arguments args) {
    const std::string vdir = args[0];
    CheckEntryFilesWritable(folder);
    ical::VdirReport report = ical::SyncVdir(folder, settings, vdir);
    if (report.leftOut > 0 || report.foreign > 0 || report.conflicts > 0) ui::PrintMessage(ical::VdirText(report, vdir));
    return 0;
}

int ImportFace(const store::DataFolder& folder, base::SettingsState& settings, Arguments args) {
    CheckEntryFilesWritable(folder);
    ical::ImportOutcome outcome = ical::ImportCalendarPath(folder, settings, args[0]);
    if (!outcome.ok) {
        ui::PrintMessage(outcome.message);
        return 1;
    }
    ui::PrintMessage(ical::ImportReportText(outcome.report));
    return 0;
}

}  // namespace merido::faces
