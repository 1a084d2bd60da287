// The export of the personal entries and markings: one calendar file, or a vdir (a folder of
// one .ics file per event, as khal reads it and vdirsyncer syncs it with a CalDAV server).
#pragma once

#include <string>
#include <string_view>

#include "store/data_folder.h"
#include "base/settings_state.h"

namespace merido::ical {

// The file of the export when none is named, in the data folder.
inline constexpr std::string_view kDefaultCalendarFile = "Merido.ics";

struct EntryExportReport {
    int events = 0;
    int leftOut = 0;  // entries before 1.1.1, which iCalendar cannot hold
};
// Writes every entry and marking as one VCALENDAR to the path ("-": the standard output).
EntryExportReport ExportEntries(const store::DataFolder& folder, const std::string& path);

struct VdirReport {
    int written = 0;  // new or changed
    int unchanged = 0;
    int removed = 0;  // of entries that are gone
    int foreign = 0;  // files that give no entry (no calendar, a task …): kept as they are
    int leftOut = 0;
    int takenIn = 0;    // files new, changed or removed in the folder since the last run
    int conflicts = 0;  // events changed in the folder and in the program: both versions kept
};
// Keeps the folder and the entries in step both ways, one change of the data files under the
// folder's lock. First what changed in the folder since the last run comes in, whoever wrote
// it (an event is known by its UID, not by the program that wrote it last): the texts of a
// removed file go, a changed event's texts replace the ones it gave, a new file's events are
// taken in as an import takes them, and its file stays the one event of them. Then what
// changed in the program goes out: a file per text that no file owns, named by its entry's UID
// (an event of the folder whose one text was edited in the program keeps its UID and file),
// written only when its content changed (the time stamp aside); the file of an event whose
// texts were all deleted is removed. A file that was not changed in the program is never
// written again, so it keeps what the program does not hold (times, descriptions, alarms, the
// characters outside code page 437). Where both sides changed one event, the folder's texts
// come in and the program's stay beside them as an event of their own. The folder is created
// when missing.
VdirReport SyncVdir(const store::DataFolder& folder, const base::SettingsState& settings, const std::string& vdir);

// The German one-line summaries of the reports.
std::string EntryExportText(const EntryExportReport& report, std::string_view path);
std::string VdirText(const VdirReport& report, std::string_view folder);

}  // namespace merido::ical
