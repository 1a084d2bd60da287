// Headless UI tests: the real main loop and toolkit on a scripted screen.
#pragma once

#include <string>

#include "test_support.h"
#include "terminal/headless_backend.h"
#include "ui/main_loop.h"
#include "ui/page.h"
#include "ui/status_line.h"
#include "toolkit/toolkit.h"

namespace merido::testing {

class HeadlessUi : public InTempDir {
protected:
    void SetUp() override {
        InTempDir::SetUp();
        ui::InitToolkit(tk, screen);
        // The window's height, which is 25 lines without a window.
        ui::SetScreenRowCount(tk, ui::FittingLineCount(settings.ScreenRows, screen.TerminalRows()));
        session.clock = {12 * 3600, 0};
    }
    void TearDown() override {
        ui::ShutdownToolkit(tk);
        InTempDir::TearDown();
    }
    void UseRows(int rows) {
        settings.ScreenRows = static_cast<std::int16_t>(rows);
        ui::SetScreenRowCount(tk, rows);
    }
    std::string Row(std::size_t snapshot, int row) const { return screen.SnapRow(snapshot, row); }
    std::uint8_t Attr(std::size_t snapshot, int row, int column) const {
        return screen.Snapshots().at(snapshot).At(row, column).attr;
    }
    ui::HeadlessBackend screen;
    ui::Toolkit tk;                             // the toolkit of the run under test, on `screen`
    ui::Session session{folder, settings, tk};  // the page and the clock the main loop and its commands work on
};

}  // namespace merido::testing
