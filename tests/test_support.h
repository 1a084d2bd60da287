// Shared fixtures: every test starts from the default settings and a fixed "today".
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "base/settings_state.h"
#include "base/system_clock.h"
#include "calendar/day_number.h"
#include "store/data_folder.h"
#include "store/keyed_text_file.h"
#include "store/settings_file.h"
#include "ui/error_messages.h"

namespace merido::testing {

inline calendar::DayNumber GregorianDay(int day, int month, int year) {
    return static_cast<calendar::DayNumber>(calendar::GregorianDateToDayNumber(day, month, year));
}

inline void FixNow(int year, int month, int day, int hour = 12, int minute = 0, int second = 0) {
    base::SystemDateTime t{year, month, day, hour, minute, second};
    base::SetSystemClock([t] { return t; });
}

// The message shown for a check's result ("" when it passes) and for a refused entry.
inline std::string MessageOf(const calendar::Validation& v) { return ui::DateCheckMessage(v); }
inline std::string MessageOf(const calendar::EntryOutcome& o) { return ui::DateCheckMessage(o.refusal); }

// The date that DefaultState fixes as today.
inline constexpr calendar::CalendarDate kToday{15, 6, 2000};

// Default settings, today 15.6.2000 12:00.
class DefaultState : public ::testing::Test {
protected:
    void SetUp() override { FixNow(2000, 6, 15); }
    void TearDown() override { base::SetSystemClock(nullptr); }
    base::SettingsState settings;  // the settings of the run under test
};

// The width lines of the three entry files in the folder's settings file, where the store takes
// the widths from, for the entry files a test writes by hand.
inline void SetEntryWidths(const store::DataFolder& folder, int width) {
    for (store::StoreFile file : store::kEntryFiles) store::WriteEntryWidth(folder, file, width);
}

// A fresh empty directory for the test: its data folder, open for writing (`folder`), the current
// directory (for the test's own file helpers; the store does not depend on it), and the data
// folder of the programs it starts (never the user's own).
class InTempDir : public DefaultState {
protected:
    InTempDir() : dir_(FreshFolder()), folder(dir_.string(), store::DataFolder::Access::kReadWrite) {}
    void SetUp() override {
        DefaultState::SetUp();
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
        ::setenv("MERIDO_DIR", dir_.c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("MERIDO_DIR");
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(dir_);
        DefaultState::TearDown();
    }
    std::filesystem::path dir_;
    store::DataFolder folder;  // the data folder of the test

private:
    static std::filesystem::path FreshFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "merido-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" + std::to_string(::getpid());
        std::replace(name.begin(), name.end(), '/', '-');  // parameterised tests are named "Suite/Test/0"
        const std::filesystem::path dir = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        return dir;
    }
    std::filesystem::path previous_;
};

}  // namespace merido::testing
