#include "ui/app.h"

#include <cstdio>
#include <functional>
#include <new>
#include <stdexcept>

#include "astro/clocks.h"
#include "base/fatal_error.h"
#include "base/number_text.h"
#include "base/settings_state.h"
#include "base/system_clock.h"
#include "calendar/date_text.h"
#include "store/entry_file_form.h"
#include "store/file_io.h"
#include "store/file_set.h"
#include "store/keyed_text_file.h"
#include "store/settings_file.h"
#include "ui/dialog.h"
#include "ui/entry_columns.h"
#include "ui/error_messages.h"
#include "ui/headless_backend.h"
#include "ui/layout.h"
#include "ui/main_loop.h"
#include "ui/page.h"
#include "ui/status_line.h"
#include "ui/terminal_backend.h"
#include "ui/toolkit.h"


namespace merido::ui {

namespace {

bool IsLineCount(int rows) { return rows == 25 || rows == 28 || rows == 43 || rows == 50; }

// The saved line count, or the largest that fits a smaller terminal.
void ApplyStoredLineCount(base::SettingsState& settings) {
    if (!IsLineCount(settings.ScreenRows)) settings.ScreenRows = 25;
    FitScreenLines(settings.ScreenRows);
}

// The clock starts at the system time and runs, also when the settings were saved with it
// stopped: the time it stood at is not kept, and Esc switches the stop off before saving.
StatusClock StartClock(base::SettingsState& settings) {
    base::SetOption(settings.OptionWord, base::kOptStopClock, false);
    return {astro::TimeOfDayText(base::SecondsOfDay(base::SystemNow())), 0};
}

}  // namespace

void ReportFatalError(int errorNumber) {
    // Shown in 25-line mode; the stored line count stays as it was.
    SetScreenRowCount(25);
    DrawTopFrameLine();
    ShowMessage(FatalErrorMessage(errorNumber));
    ClearScreen();
    Flush();
}

std::vector<std::string> PrepareDataFiles(DataFileUse use, base::SettingsState& settings) {
    store::SetDataFolderReadOnly(use == DataFileUse::kReadOnly);
    store::ClearStandIns();
    // Refused before anything is typed, so that no entry is lost to the first save.
    if (use == DataFileUse::kInteractive)
        store::CheckDataFolderWritable({store::kSettingsFile, store::kAbsoluteEntryFile, store::kYearlyEntryFile,
                                        store::kWeekdayEntryFile, store::kMarkingFile, store::kNameDayFile,
                                        store::kFixedHolidayFile, store::kEasterDayFile, store::kAdventDayFile,
                                        store::kWeekdayHolidayFile, store::kBufferFile});
    // An import that a stop cut between two of its files is undone before anything is read.
    if (use == DataFileUse::kInteractive) store::RestoreInterruptedChange();
    settings = store::ReadSettings();
    std::vector<std::string> notes;
    for (std::string_view table : {store::kNameDayFile, store::kFixedHolidayFile, store::kEasterDayFile,
                                   store::kAdventDayFile, store::kWeekdayHolidayFile}) {
        store::TableReading reading = store::PrepareTable(table);
        if (reading.damaged)
            notes.push_back(std::string(table) + " beschädigt, bleibt unverändert: " +
                            std::to_string(reading.readable) + " von " + std::to_string(reading.records) +
                            " Einträgen lesbar");
    }
    if (use != DataFileUse::kInteractive) return notes;
    struct EntryFile {
        std::string_view name;
        std::int16_t width;
    };
    for (EntryFile f : {EntryFile{store::kAbsoluteEntryFile, settings.AbsoluteTextWidth},
                        EntryFile{store::kYearlyEntryFile, settings.YearlyTextWidth},
                        EntryFile{store::kWeekdayEntryFile, settings.WeekdayTextWidth}})
        if (f.width == 0) store::ConvertOldEntryFile(settings, f.name);
    return notes;
}

Screen RenderStartPage(calendar::DayNumber first, base::SettingsState& settings) {
    HeadlessBackend backend;
    InitToolkit(backend);
    Session session(settings);
    session.clock = StartClock(settings);
    PageState& page = session.page;
    ApplyStoredLineCount(settings);
    DrawFrame(settings);
    page.CursorRow = layout::kCursorHomeRow;
    ResetPageRows(page);
    const calendar::Reform reform = calendar::ReformOf(settings);
    page.FirstDayNumber = ClampFirstDay(first, reform);
    DrawPage(page, settings, session.clock.Seconds());
    DrawEntryColumns(page.entries, layout::kCursorHomeRow, layout::kPanelColumn, layout::kEntryWidth);
    int redraw = 0;
    MoveCursor(page.CursorRow, 0, page.FirstDayNumber, redraw, reform);
    ShowDifference(CursorDay(page), settings);
    ClockTick(session.clock, settings);
    Flush();
    Screen shown = backend.Shown();
    ShutdownToolkit();
    return shown;
}

namespace {

// A failure that is no file, memory or device error: a fault of the program itself.
constexpr int kErrInternal = 51;

int EndWithError(int number, const char* detail) {
    ReportFatalError(number);
    ShutdownToolkit();
    PrintFatalError(number, detail);
    return 1;
}

// The failure that ended a run, as its condition and what failed.
template <typename Run>
int Guarded(Run run, int (*end)(int, const char*)) {
    try {
        return run();
    } catch (const base::FatalError& error) {
        return end(error.Number(), error.what());
    } catch (const std::bad_alloc&) {
        return end(base::kErrOutOfMemory, "out of memory");
    } catch (const std::exception& error) {
        return end(kErrInternal, error.what());
    }
}

int PrintAndFail(int number, const char* detail) {
    PrintFatalError(number, detail);
    return 1;
}

}  // namespace

void PrintFatalError(int errorNumber, std::string_view detail) {
    std::fprintf(stderr, "merido: %s! (%.*s)\n", FatalErrorMessage(errorNumber).c_str(), static_cast<int>(detail.size()),
                 detail.data());
}

int RunScriptFace(const std::function<int(base::SettingsState&)>& face) {
    return Guarded(
        [&] {
            base::SettingsState settings;
            std::vector<std::string> notes = PrepareDataFiles(DataFileUse::kReadOnly, settings);
            for (const std::string& note : notes) std::fprintf(stderr, "merido: %s\n", note.c_str());
            const int status = face(settings);
            return status == 0 && !notes.empty() ? 1 : status;
        },
        PrintAndFail);
}

int RunProgram(Backend& backend) {
    InitToolkit(backend);
    SetFieldWidthLimit(kDefaultFieldWidthLimit);
    return Guarded(
        [] {
            base::SettingsState settings;  // the settings of the run, saved at its end
            std::vector<std::string> notes = PrepareDataFiles(DataFileUse::kInteractive, settings);
            Session session(settings);
            session.clock = StartClock(settings);
            ApplyStoredLineCount(settings);
            if (!notes.empty()) {
                DrawFrame(settings);
                for (const std::string& note : notes) ShowMessage(note);
            }
            MainLoop(session, calendar::Today());
            store::WriteSettings(settings);
            ClearScreen();
            Flush();
            ShutdownToolkit();
            return 0;
        },
        EndWithError);
}

int RunInteractive() {
    std::string refusal;
    std::unique_ptr<Backend> backend = StartTerminalBackend(refusal);
    if (!backend) {
        std::fprintf(stderr, "merido: %s\n", refusal.c_str());
        return 1;
    }
    return RunProgram(*backend);
}

}  // namespace merido::ui
