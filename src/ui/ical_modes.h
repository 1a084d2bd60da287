// The iCalendar modes of the command line: the entries as one calendar or as a vdir, a period
// of days as a subscription, and the import. Each reads the data folder as the start of the
// program does and gives the exit status; a failure is one German line on stderr and status 1.
#pragma once

#include <string>

namespace merido::ui {

// --ics-entries [DATEI|-]: the entries and markings; without a name "Merido.ics".
int ExportEntriesMode(const std::string& path);
// --vdir VERZEICHNIS
int VdirMode(const std::string& folder);
// --ics-import DATEI|VERZEICHNIS: the report on stderr.
int ImportMode(const std::string& path);

}  // namespace merido::ui
