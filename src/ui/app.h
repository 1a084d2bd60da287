// Start, end and the one error routine of the program, the run of a face for scripts, and the
// start page that a face prints without a terminal.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/settings_state.h"
#include "calendar/day_number.h"
#include "store/data_folder.h"
#include "terminal/backend.h"
#include "terminal/screen.h"
#include "toolkit/toolkit.h"

namespace merido::ui {

// The interactive program in the terminal; gives the exit status. The notes are shown at the
// start, after those about the data files.
int RunInteractive(const std::string& folderPath, const std::vector<std::string>& notes = {});
// The program on any screen: start, main loop, and the settings saved at the end (not after a
// fatal error, which is shown and ends the run with status 1).
int RunProgram(Backend& backend, const store::DataFolder& folder, const std::vector<std::string>& notes = {});

// Shows the message in 25-line mode, clears the screen and gives the terminal back. The caller
// ends the program without saving the settings.
void ReportFatalError(Toolkit& tk, int errorNumber);

// A line of the program on stderr: "merido: <text>".
void PrintMessage(std::string_view text);
// The line on stderr that ends a run with a failure: "merido: <message>! (<what failed>)".
void PrintFatalError(int errorNumber, std::string_view detail);

// Reads the settings into `settings` and readies the data files as the start of the program
// does: the interactive program first makes sure that it can write its folder, gives missing
// tables their built-in rows and converts entry files of the old text form. The faces for
// scripts leave the folder as it is (a folder open read only: missing tables read as their
// built-in rows, in memory). Gives a note for each damaged table, which is read as far as it can
// be and kept as it is.
enum class DataFileUse { kInteractive, kReadOnly };
std::vector<std::string> PrepareDataFiles(const store::DataFolder& folder, DataFileUse use, base::SettingsState& settings);

// A face for scripts: opens the data folder read only, reads the settings and readies the data
// files, says on stderr
// what it found damaged, and runs `face` with the settings read, which gives the exit status.
// Every failure is one line on stderr (see PrintFatalError) and status 1; so is a damaged table,
// after the face has done its work. The hints are said on stderr too, but fail nothing. The face
// holds the data folder's lock while it runs: the shared one, or the exclusive one for a face
// that changes the folder (an import), which opens it for writing.
using ScriptFace = std::function<int(const store::DataFolder& folder, base::SettingsState& settings)>;
int RunScriptFace(const std::string& folderPath, const ScriptFace& face, const std::vector<std::string>& hints = {},
                  bool changesFolder = false);

// Draws the screen the interactive program shows with these settings when started with `first` as
// the first day and hands it to `use`; the settings change as at the start (the line count, the
// clock's stop).
void RenderStartPage(const store::DataFolder& folder, calendar::DayNumber first, base::SettingsState& settings,
                     const std::function<void(const Screen&)>& use);
// The same screen, kept.
Screen RenderStartPage(const store::DataFolder& folder, calendar::DayNumber first, base::SettingsState& settings);

}  // namespace merido::ui
