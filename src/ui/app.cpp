#include "ui/app.h"

#include <cstdio>
#include <functional>
#include <new>
#include <optional>
#include <stdexcept>

#include "base/fatal_error.h"
#include "base/number_text.h"
#include "base/settings_state.h"
#include "base/system_clock.h"
#include "base/text.h"
#include "calendar/date_text.h"
#include "store/damage.h"
#include "store/data_files.h"
#include "store/data_folder.h"
#include "store/entry_file_form.h"
#include "store/file_io.h"
#include "store/file_set.h"
#include "store/folder_lock.h"
#include "store/keyed_text_file.h"
#include "store/settings_changes.h"
#include "store/settings_file.h"
#include "terminal/backend.h"
#include "toolkit/dialog.h"
#include "ui/entry_columns.h"
#include "ui/error_messages.h"
#include "ui/frame.h"
#include "ui/layout.h"
#include "ui/main_loop.h"
#include "ui/page.h"
#include "ui/status_line.h"
#include "terminal/terminal_backend.h"
#include "toolkit/toolkit.h"


namespace merido::ui {

namespace {

// The saved line count, or the largest that fits a smaller terminal; the window's height.
void ApplyStoredLineCount(Toolkit& tk, base::SettingsState& settings, std::string& notice) {
    if (!base::IsLineChoice(settings.ScreenRows)) settings.ScreenRows = base::SettingsState{}.ScreenRows;
    FitScreenLines(tk, settings.ScreenRows, notice);
}

// The clock starts at the system time and runs, also when the settings were saved with it
// stopped: the time it stood at is not kept, and Esc switches the stop off before saving.
StatusClock StartClock(base::SettingsState& settings) {
    base::SetOption(settings.OptionWord, base::kOptStopClock, false);
    return {base::SecondsOfDay(base::SystemNow()), 0};
}

// A run's session as it starts: the clock running, the screen in the saved line count.
void StartSession(Session& session) {
    session.clock = StartClock(session.settings);
    ApplyStoredLineCount(session.toolkit, session.settings, session.lineCountNotice);
}

}  // namespace

void ReportFatalError(Toolkit& tk, int errorNumber) {
    // Shown in 25-line mode; the stored line count stays as it was.
    SetScreenRowCount(tk, 25);
    DrawTopFrameLine(tk);
    ShowMessage(tk, FatalErrorMessage(errorNumber));
    ClearScreen(tk);
    Flush(tk);
}

namespace {

constexpr const char* kInterruptedChangeNote = "Eine unterbrochene Änderung liegt im Datenverzeichnis; gelesen wird der Stand vor ihr";

}  // namespace

std::vector<std::string> PrepareDataFiles(const store::DataFolder& folder, DataFileUse use, base::SettingsState& settings) {
    store::ClearStandIns(folder);
    store::ForgetSoundness(folder);
    // Refused before anything is typed, so that no entry is lost to the first save.
    if (use == DataFileUse::kInteractive)
        store::CheckDataFolderWritable(folder, {store::FileName(store::kSettingsFile), store::FileName(store::kAbsoluteEntryFile),
                                                store::FileName(store::kYearlyEntryFile), store::FileName(store::kWeekdayEntryFile),
                                                store::FileName(store::kMarkingFile), store::FileName(store::kNameDayFile),
                                                store::FileName(store::kFixedHolidayFile), store::FileName(store::kEasterDayFile),
                                                store::FileName(store::kAdventDayFile), store::FileName(store::kWeekdayHolidayFile)});
    // The start's own changes (tables filled, old files converted) are made under the folder's
    // lock, whose taking undoes a change that a stopped process left half made. A face for
    // scripts holds its lock already (RunScriptFace); one that may not write reads the files of
    // such a change as they were before it.
    std::optional<store::FolderLock> lock;
    if (use == DataFileUse::kInteractive) lock.emplace(folder, store::LockKind::kExclusive);
    else if (folder.ReadOnly() && store::ReadInterruptedChangeAsBefore(folder)) PrintMessage(kInterruptedChangeNote);
    const store::ReadBatch batch(folder);  // the folder looked through once for the files that are missing
    settings = store::ReadSettings(folder);
    // A face for scripts changes no table, also one that imports.
    const store::MissingTable missing = use == DataFileUse::kInteractive ? store::MissingTable::kWritten
                                                                         : store::MissingTable::kInMemory;
    for (store::StoreFile table :
         {store::kNameDayFile, store::kFixedHolidayFile, store::kEasterDayFile, store::kAdventDayFile, store::kWeekdayHolidayFile})
        store::PrepareTable(folder, table, missing);
    // The faces for scripts check the entry files and the markings as far as they read them (a
    // page only the records its searches probe), after their widths, which refuse an entry file
    // that is no file; the interactive program reads them through once here, so that it says
    // what is damaged before anything is typed.
    if (use != DataFileUse::kInteractive) {
        for (store::StoreFile file : store::kEntryFiles) store::RecordWidthOf(folder, file);
        return store::TakeDamageNotes(folder);
    }
    for (store::StoreFile file : store::kEntryFiles) {
        store::ConvertOldEntryFile(folder, file);
        if (const int width = store::RecordWidthOf(folder, file); width != 0)
            store::CheckThrough(folder, store::DataFileOf(file), width);
    }
    const store::DataFile& markings = store::DataFileOf(store::kMarkingFile);
    store::CheckThrough(folder, markings, markings.fixedWidth);
    return store::TakeDamageNotes(folder);
}

namespace {

// The backend of a page drawn once and handed on: it shows nothing and has no input.
class PageOnlyBackend final : public Backend {
public:
    void Present(const Screen&) override {}
    InputEvent WaitEvent(int) override { throw std::logic_error("the start page waits for no input"); }
    std::int64_t NowMs() override { return 0; }
    void DiscardPendingKeys() override {}
};

}  // namespace

void RenderStartPage(const store::DataFolder& folder, calendar::DayNumber first, base::SettingsState& settings,
                     const std::function<void(const Screen&)>& use) {
    PageOnlyBackend backend;
    Toolkit tk;
    InitToolkit(tk, backend);
    Session session(folder, settings, tk);
    StartSession(session);
    StartPage(session, first);
    // The face holds the folder's lock and read the widths already: the page is drawn as it is.
    DrawPage(tk, folder, session.page, settings, session.clock.Seconds());
    ShowCursorDay(session);
    BeginWait(session);  // what the main loop's wait shows before the first key
    use(CurrentScreen(tk));
    ShutdownToolkit(tk);
}

Screen RenderStartPage(const store::DataFolder& folder, calendar::DayNumber first, base::SettingsState& settings) {
    Screen shown;
    RenderStartPage(folder, first, settings, [&shown](const Screen& screen) { shown = screen; });
    return shown;
}

namespace {

// A failure that is no file, memory or device error: a fault of the program itself.
constexpr int kErrInternal = 51;

int EndWithError(Toolkit& tk, int number, const char* detail) {
    ReportFatalError(tk, number);
    ShutdownToolkit(tk);
    PrintFatalError(number, detail);
    return 1;
}

// The failure that ended a run, as its condition and what failed.
template <typename Run, typename End>
int Guarded(Run run, End end) {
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

void PrintMessage(std::string_view text) {
    const std::string line = "merido: " + std::string(text) + "\n";
    std::fputs(line.c_str(), stderr);
}

void PrintFatalError(int errorNumber, std::string_view detail) {
    // The detail names files, whose names may hold anything.
    PrintMessage(FatalErrorMessage(errorNumber) + "! (" + base::ControlsEscaped(detail) + ")");
}

int RunScriptFace(const std::string& folderPath, const ScriptFace& face, const std::vector<std::string>& hints, bool changesFolder) {
    return Guarded(
        [&] {
            const store::DataFolder folder(folderPath, changesFolder ? store::DataFolder::Access::kReadWrite
                                                                     : store::DataFolder::Access::kReadOnly);
            for (const std::string& hint : hints) PrintMessage(hint);
            // The face reads (or changes) the folder as one state: under its lock for the whole
            // run. A face that only reads creates no lock file.
            const store::FolderLock lock(folder, changesFolder ? store::LockKind::kExclusive : store::LockKind::kShared);
            base::SettingsState settings;
            std::vector<std::string> notes = PrepareDataFiles(folder, DataFileUse::kReadOnly, settings);
            for (const std::string& note : notes) PrintMessage(note);
            const int status = face(folder, settings);
            // What the face's reads found damaged on the way.
            for (const std::string& note : store::TakeDamageNotes(folder)) {
                PrintMessage(note);
                notes.push_back(note);
            }
            return status == 0 && !notes.empty() ? 1 : status;
        },
        PrintAndFail);
}

int RunProgram(Backend& backend, const store::DataFolder& folder, const std::vector<std::string>& startNotes) {
    Toolkit tk;  // the screen and the input of the run
    InitToolkit(tk, backend);
    SetFieldWidthLimit(tk, kDefaultFieldWidthLimit);
    return Guarded(
        [&tk, &folder, &startNotes] {
            base::SettingsState settings;  // the settings of the run, saved at its end
            std::vector<std::string> notes = PrepareDataFiles(folder, DataFileUse::kInteractive, settings);
            notes.insert(notes.end(), startNotes.begin(), startNotes.end());
            const base::SettingsState started = settings;  // what the run changes is saved at its end
            Session session(folder, settings, tk);
            StartSession(session);
            if (!notes.empty()) {
                DrawFrame(tk);
                for (const std::string& note : notes) ShowMessage(tk, note);
            }
            MainLoop(session, Today());
            store::WriteSettingsChanges(folder, started, settings);
            ClearScreen(tk);
            Flush(tk);
            ShutdownToolkit(tk);
            return 0;
        },
        [&tk](int number, const char* detail) { return EndWithError(tk, number, detail); });
}

int RunInteractive(const std::string& folderPath, const std::vector<std::string>& notes) {
    // The folder is opened before the terminal is taken, so that a wrong one is a line on stderr.
    std::unique_ptr<store::DataFolder> folder;
    const int opened = Guarded(
        [&] {
            folder = std::make_unique<store::DataFolder>(folderPath, store::DataFolder::Access::kReadWrite);
            return 0;
        },
        PrintAndFail);
    if (opened != 0) return opened;
    std::string refusal;
    std::unique_ptr<Backend> backend = StartTerminalBackend(refusal);
    if (!backend) {
        PrintMessage(refusal);
        return 1;
    }
    return RunProgram(*backend, *folder, notes);
}

}  // namespace merido::ui
