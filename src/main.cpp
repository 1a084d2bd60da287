// Argument handling only: the data folder and the table of modes; the program itself lives in
// the layers below (the interactive one in ui/, the others in faces/).
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fatal_error.h"
#include "base/settings_state.h"
#include "calendar/legal_holidays.h"
#include "faces/arguments.h"
#include "faces/faces.h"
#include "store/data_files.h"
#include "store/data_folder.h"
#include "store/file_io.h"
#include "ui/app.h"

namespace {

using namespace merido;

int PrintHelp();

int PrintVersion() {
    std::printf("merido %s\n", MERIDO_VERSION);
    return 0;
}

// The faces of the program besides the interactive one, one row each; the help is made from
// this table. A face for scripts reads the data folder and changes nothing in it but its output;
// the import changes it, as one change under the folder's exclusive lock. A mode without the
// folder runs alone.
enum class FolderUse { kNone, kReads, kChanges };
using Face = int (*)(const store::DataFolder& folder, base::SettingsState& settings, faces::Arguments args);

struct Mode {
    std::string_view name;
    std::size_t fewest;  // arguments after the name
    std::size_t most;
    Face face;
    int (*alone)();
    FolderUse folder;
    std::string_view arguments;  // as the help shows them
    std::string_view help;
};

const Mode kModes[] = {
    {"--print", 0, 1, faces::PrintFace, nullptr, FolderUse::kReads, "[DATUM]", "schreibt die Seite ab DATUM (sonst heute) als Text"},
    {"--html", 2, 3, faces::HtmlFace, nullptr, FolderUse::kReads, "VON BIS [DATEI|-]",
     "schreibt die Tage von VON bis BIS als HTML-Kalender nach DATEI\n"
     "(sonst HTML-Kal.htm im Datenverzeichnis; - ist die Standardausgabe)"},
    {"--ics-entries", 0, 1, faces::EntriesCalendarFace, nullptr, FolderUse::kReads, "[DATEI|-]",
     "schreibt die Einträge und Markierungen als iCalendar-Datei nach DATEI\n"
     "(sonst Merido.ics im Datenverzeichnis; - ist die Standardausgabe)"},
    {"--ics", 2, 3, faces::PeriodCalendarFace, nullptr, FolderUse::kReads, "VON BIS [DATEI|-]",
     "schreibt die Tage von VON bis BIS als iCalendar-Datei zum Abonnieren nach\n"
     "DATEI: Feiertage, Namenstage, Einträge und Himmelsereignisse wie auf der\n"
     "Seite (sonst Merido-Zeitraum.ics im Datenverzeichnis; - ist die Standardausgabe)"},
    {"--vdir", 1, 1, faces::VdirFace, nullptr, FolderUse::kChanges, "VERZEICHNIS",
     "gleicht VERZEICHNIS (je Termin eine .ics-Datei, für khal und vdirsyncer)\n"
     "in beiden Richtungen mit den Einträgen und Markierungen ab: erst kommt,\n"
     "was sich dort geändert hat, dann geht, was sich hier geändert hat"},
    {"--ics-import", 1, 1, faces::ImportFace, nullptr, FolderUse::kChanges, "DATEI|VERZEICHNIS",
     "übernimmt die Termine einer iCalendar-Datei (oder aller .ics-Dateien\n"
     "eines Verzeichnisses) in die Einträge und Markierungen"},
    {"--agenda", 0, 2, faces::AgendaFace, nullptr, FolderUse::kReads, "[VON [BIS]]",
     "schreibt je Zeile einen Feiertag, Namenstag, Eintrag, Markierungsbeginn oder\n"
     "-ende oder ein Himmelsereignis der Tage von VON (sonst heute) bis BIS (sonst\n"
     "sechs Tage später), mit Wochentag und Datum davor"},
    {"--holidays", 1, 1, faces::HolidaysFace, nullptr, FolderUse::kReads, "JAHR",
     "schreibt die gesetzlichen Feiertage des Jahres JAHR, je Zeile \u201ET.M.JJJJ Name\u201C:\n"
     "die des Landes von --land, sonst die roten Feiertage der Tabellen"},
    {"--help", 0, 0, nullptr, PrintHelp, FolderUse::kNone, "", "zeigt diese Hilfe"},
    {"--version", 0, 0, nullptr, PrintVersion, FolderUse::kNone, "", "zeigt die Version"},
};

constexpr std::string_view kDataFolderHelp =
    "\nDie Daten liegen im Verzeichnis von -d oder --dir, sonst in dem der Umgebungs-\n"
    "variablen MERIDO_DIR, sonst in $XDG_DATA_HOME/merido (ohne XDG_DATA_HOME in\n"
    "~/.local/share/merido), das beim ersten Start angelegt wird.\n";

void PrintUsage(std::FILE* out) {
    auto entry = [out](std::string_view head, std::string_view help) {
        std::string text = "  " + std::string(head) + "\n      ";
        for (char c : help) text += c == '\n' ? std::string("\n      ") : std::string(1, c);
        text += '\n';
        std::fputs(text.c_str(), out);
    };
    std::fputs("Aufruf: merido [-d VERZ] [--land XX] [MODUS]\n\n", out);
    entry("merido", "startet den Kalender im Terminal");
    for (const Mode& mode : kModes)
        entry("merido " + std::string(mode.name) + (mode.arguments.empty() ? "" : " ") + std::string(mode.arguments), mode.help);
    entry("-d VERZ, --dir VERZ", "liest und schreibt die Daten in VERZ");
    entry("--land XX",
          "zeigt die gesetzlichen Feiertage des Landes XX (BW, BY, BE, BB, HB, HH,\n"
          "HE, MV, NI, NW, RP, SL, SN, ST, SH, TH oder AT für Österreich) neben\n"
          "denen der Tabellen; vor oder nach dem Modus");
    std::fputs(kDataFolderHelp.data(), out);
}

int PrintHelp() {
    PrintUsage(stdout);
    return 0;
}

// A wrong call: one line that names the mistake, status 2.
int WrongCall(const std::string& mistake) {
    ui::PrintMessage(mistake);
    return 2;
}

constexpr std::string_view kHelpHint = " (merido --help zeigt alle)";

// An argument where a mode or an option should stand.
int UnknownArgument(std::string_view argument) {
    const std::string_view kind = argument.starts_with('-') ? "unbekannte Option " : "unerwartetes Argument ";
    return WrongCall(std::string(kind) + faces::QuotedArgument(argument) + std::string(kHelpHint));
}

// A mode given fewer or more arguments than it takes.
int WrongArgumentCount(const Mode& mode, std::size_t given) {
    const std::string name(mode.name);
    return WrongCall((given < mode.fewest ? "zu wenige Argumente für " : "zu viele Argumente für ") + name + " (Aufruf: merido " +
                     name + (mode.arguments.empty() ? "" : " ") + std::string(mode.arguments) + ")");
}

// The user's own data home: $XDG_DATA_HOME/merido, or ~/.local/share/merido when the variable is
// unset, empty or not an absolute path (which the base-directory rules say to ignore). Empty when
// HOME is not set either (the user database is not asked: a static program could not use it).
std::string DataHome() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/merido";
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0') return {};
    return std::string(home) + "/.local/share/merido";
}

// The data folder: the one named by the user, which must exist, or the data home, which is made
// at the first start that needs it. Empty (the failure said) when there is none.
std::string DataFolderPath(const char* named) {
    if (named != nullptr && named[0] != '\0') return named;
    const std::string home = DataHome();
    try {
        if (home.empty()) store::RaiseDataFolderError("~/.local/share/merido", ENOENT);
        if (!store::MakeFolders(home)) store::RaiseDataFolderError(home, errno);
    } catch (const base::FatalError& error) {
        ui::PrintFatalError(error.Number(), error.what());
        return {};
    }
    return home;
}

constexpr std::string_view kUnusedDataNote = "Dieses Verzeichnis hat eigene Merido-Daten; \u201Emerido -d .\u201C benutzt sie";

// A folder of the user's earlier data that the program does not use: started from it, the user
// would otherwise see an empty calendar and not know why.
std::vector<std::string> UnusedDataNotes(const std::string& dataFolder) {
    struct stat here, data;
    if (::stat(".", &here) != 0 || ::stat(dataFolder.c_str(), &data) != 0) return {};
    if (here.st_dev == data.st_dev && here.st_ino == data.st_ino) return {};
    if (!store::FolderHoldsDataFiles(".")) return {};
    return {std::string(kUnusedDataNote)};
}

// Takes "--land XX" or "--land=XX" at `at` out of the arguments into `land`: the number of
// arguments it took (0 for another argument), or -1 (the failure said) for a missing or an
// unknown code.
int TakeLandOption(const std::vector<char*>& args, std::size_t at, std::optional<base::Land>& land) {
    const std::string_view option = args[at];
    std::string_view code;
    int taken = 0;
    if (option == "--land") {
        if (at + 1 >= args.size()) {
            WrongCall("--land ohne das Kürzel eines Landes" + std::string(kHelpHint));
            return -1;
        }
        code = args[at + 1];
        taken = 2;
    } else if (option.starts_with("--land=")) {
        code = option.substr(7);
        taken = 1;
    } else {
        return 0;
    }
    land = calendar::LandOfCode(code);
    if (!land) {
        std::string known;
        for (int i = 0; i < base::kLandCount; ++i)
            known += (i == 0 ? "" : ", ") + std::string(calendar::LandCode(static_cast<base::Land>(i)));
        WrongCall("Unbekanntes Land (bekannt sind " + known + ")");
        return -1;
    }
    return taken;
}

}  // namespace

int main(int argc, char** argv) {
    // The Land may stand anywhere: the arguments without it.
    std::vector<char*> given(argv + std::min(argc, 1), argv + argc);
    std::optional<base::Land> land;
    for (std::size_t at = 0; at < given.size();) {
        const int taken = TakeLandOption(given, at, land);
        if (taken < 0) return 2;
        if (taken == 0) ++at;
        else given.erase(given.begin() + static_cast<std::ptrdiff_t>(at), given.begin() + static_cast<std::ptrdiff_t>(at) + taken);
    }
    faces::Arguments args(given.data(), given.size());
    const char* dir = std::getenv("MERIDO_DIR");
    while (!args.empty()) {
        std::string_view option = args[0];
        if (option == "-d" || option == "--dir") {
            if (args.size() < 2) return WrongCall(std::string(option) + " ohne Verzeichnis" + std::string(kHelpHint));
            dir = args[1];
            args = args.subspan(2);
        } else if (option.starts_with("--dir=")) {
            dir = args[0] + 6;
            args = args.subspan(1);
        } else {
            break;
        }
    }
    if (args.empty()) {
        const std::string folder = DataFolderPath(dir);
        return folder.empty() ? 1 : ui::RunInteractive(folder, UnusedDataNotes(folder));
    }
    for (const Mode& mode : kModes) {
        if (args[0] != mode.name) continue;
        faces::Arguments rest = args.subspan(1);
        if (rest.size() < mode.fewest || rest.size() > mode.most) return WrongArgumentCount(mode, rest.size());
        if (mode.folder == FolderUse::kNone) return mode.alone();
        const std::string folder = DataFolderPath(dir);
        if (folder.empty()) return 1;
        return ui::RunScriptFace(
            folder,
            [&](const store::DataFolder& data, base::SettingsState& settings) {
                if (land) settings.LegalHolidayLand = land;
                return mode.face(data, settings, rest);
            },
            UnusedDataNotes(folder), mode.folder == FolderUse::kChanges);
    }
    return UnknownArgument(args[0]);
}
