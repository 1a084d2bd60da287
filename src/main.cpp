// Argument handling only; the program itself lives in the layers below.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "calendar/date_text.h"
#include "calendar/day_number.h"
#include "ui/app.h"
#include "ui/screen.h"
#include "base/fatal_error.h"
#include "base/text.h"
#include "store/html_export.h"

namespace {

using namespace merido;

void PrintUsage(std::FILE* out) {
    std::fputs(
        "Aufruf: merido                 startet den Kalender im Terminal\n"
        "        merido --print [DATUM] schreibt die Seite ab DATUM (sonst heute) als Text\n"
        "        merido --html VON BIS  schreibt die Tage von VON bis BIS nach HTML-Kal.htm\n"
        "        merido --help          zeigt diese Hilfe\n"
        "        merido --version       zeigt die Version\n"
        "Die Datendateien liegen im aktuellen Verzeichnis.\n",
        out);
}

// The PC colour order against the terminal's, for the page's colours on a terminal.
constexpr int kAnsiColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

void PrintScreen(const ui::Screen& screen, bool colours) {
    for (int r = 1; r <= screen.rows; ++r) {
        std::string line;
        int lastAttr = -1;
        int end = ui::kScreenColumns;
        while (end > 0 && screen.At(r, end).ch == U' ' && (!colours || (screen.At(r, end).attr >> 4) == 0)) --end;
        for (int c = 1; c <= end; ++c) {
            const ui::Cell& cell = screen.At(r, c);
            if (colours && cell.attr != lastAttr) {
                int fg = cell.attr & 15, bg = cell.attr >> 4;
                line += "\033[0;" + std::to_string((fg & 8 ? 90 : 30) + kAnsiColour[fg & 7]) + ";" +
                        std::to_string((bg & 8 ? 100 : 40) + kAnsiColour[bg & 7]) + "m";
                lastAttr = cell.attr;
            }
            base::AppendUtf8(line, cell.ch);
        }
        if (colours) line += "\033[0m";
        std::puts(line.c_str());
    }
}

int PrintPage(const char* dateText) {
    ui::PrepareDataFiles(ui::DataFileUse::kReadOnlySettings);
    calendar::DayNumber first = 0;
    if (dateText != nullptr) {
        calendar::EntryOutcome outcome = calendar::CheckMainEntry(dateText, calendar::ReformOf(base::Settings));
        if (!outcome.accepted) {
            std::fprintf(stderr, "%s\n", outcome.message.c_str());
            return 2;
        }
        first = outcome.day;
    } else {
        calendar::CalendarDate today = calendar::Today();
        first = static_cast<calendar::DayNumber>(calendar::DayNumberFromDate(today.day, today.month, today.year, calendar::ReformOf(base::Settings)));
    }
    PrintScreen(ui::RenderStartPage(first), isatty(STDOUT_FILENO) != 0);
    return 0;
}

int WriteHtml(const char* startText, const char* endText) {
    try {
        ui::PrepareDataFiles(ui::DataFileUse::kReadOnlySettings);
        calendar::DayNumber days[2] = {};
        const char* texts[2] = {startText, endText};
        for (int i = 0; i < 2; ++i) {
            calendar::EntryOutcome outcome = calendar::CheckMainEntry(texts[i], calendar::ReformOf(base::Settings));
            if (!outcome.accepted) {
                std::fprintf(stderr, "%s\n", outcome.message.c_str());
                return 2;
            }
            days[i] = outcome.day;
        }
        store::WriteHtmlCalendar(days[0], days[1]);
    } catch (const base::FatalError& error) {
        std::fprintf(stderr, "merido: %s (%s)\n", ui::FatalErrorMessage(error.Number()).c_str(), error.what());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 1) return ui::RunInteractive();
    std::string_view option = argv[1];
    if (option == "--version" && argc == 2) {
        std::printf("merido %s\n", MERIDO_VERSION);
        return 0;
    }
    if (option == "--help" && argc == 2) {
        PrintUsage(stdout);
        return 0;
    }
    if (option == "--print" && argc <= 3) return PrintPage(argc == 3 ? argv[2] : nullptr);
    if (option == "--html" && argc == 4) return WriteHtml(argv[2], argv[3]);
    PrintUsage(stderr);
    return 2;
}
