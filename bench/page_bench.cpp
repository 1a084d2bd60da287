// Drawing the calendar page: 50 rows, day after day, with the options and data files of a
// heavy user.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "base/settings_state.h"
#include "bench_folder.h"
#include "store/folder_lock.h"
#include "store/settings_file.h"
#include "ui/app.h"
#include "store/entries.h"
#include "store/file_io.h"
#include "store/keyed_text_file.h"
#include "store/markings.h"
#include "store/record_io.h"
#include "terminal/headless_backend.h"
#include "ui/menus.h"
#include "ui/page.h"
#include "toolkit/toolkit.h"

namespace merido::ui {
namespace {

base::SettingsState settings;  // the settings the pages are drawn with

// A private directory with the default tables, for the page's file lookups.
class PageFixture {
public:
    PageFixture() {
        settings = base::SettingsState{};
        for (store::StoreFile table : {store::kNameDayFile, store::kFixedHolidayFile, store::kEasterDayFile, store::kAdventDayFile,
                                       store::kWeekdayHolidayFile})
            store::CreateDefaultTable(folder, table);
        InitToolkit(tk, backend_);
        SetScreenRowCount(tk, 50);
        settings.ScreenRows = 50;
    }
    ~PageFixture() { ShutdownToolkit(tk); }
    void Draw(DayNumber first) {
        page_.FirstDayNumber = first;
        const store::FolderLock reading(folder, store::LockKind::kShared);  // as the open program draws its page
        DrawPage(tk, folder, page_, settings, 0);                           // the positions for midnight
    }

    const bench::BenchFolder dir{false};
    const store::DataFolder& folder = dir.data;

private:
    PageState page_;
    HeadlessBackend backend_;
    Toolkit tk;
};

constexpr DayNumber kStart = 2451545;

// Every text-column option and every holiday list on.
void AllTextOptions() {
    for (int bit : {base::kOptHolidays, base::kOptNameDays, base::kOptCalendarText, base::kOptWeekNumber, base::kOptZodiac,
                    base::kOptMoonPhases, base::kOptEclipses, base::kOptMoonDeclination, base::kOptSeasons, base::kOptSunApsides,
                    base::kOptMoonApsides, base::kOptIslamicHolidays, base::kOptChineseHolidays, base::kOptOrthodoxHolidays,
                    base::kOptCopticHolidays, base::kOptJewishHolidays, base::kOptGermanMonthNames, base::kOptAutoSummerTime})
        base::SetOption(settings.OptionWord, bit, true);
}

void RunPages(benchmark::State& state, PageFixture& page) {
    DayNumber first = kStart;
    for (auto _ : state) {
        page.Draw(first++);
        benchmark::ClobberMemory();
    }
}

// Every option on, with each second calendar in turn and each panel.
void BM_PageEveryOption(benchmark::State& state) {
    struct Named {
        Command command;
        const char* name;
    };
    static const Named kCalendars[] = {{Command::kShowJulianDays, "julian-days"},
                                       {Command::kShowModifiedJulianDays, "modified-julian-days"},
                                       {Command::kShowJulian, "julian"},
                                       {Command::kShowBiorhythm, "biorhythm"},
                                       {Command::kShowIslamic, "islamic"},
                                       {Command::kShowEgyptian, "egyptian"},
                                       {Command::kShowJewish, "jewish"},
                                       {Command::kShowFrench, "french"},
                                       {Command::kShowMaya, "maya"},
                                       {Command::kShowCoptic, "coptic"},
                                       {Command::kShowGregorian, "gregorian"},
                                       {Command::kShowRoman, "roman"},
                                       {Command::kShowChinese, "chinese"},
                                       {Command::kShowWorld, "world"},
                                       {Command::kShowKhayam, "khayam"},
                                       {Command::kShowEthiopian, "ethiopian"},
                                       {Command::kShowEasterMoon, "easter-moon"},
                                       {Command::kShowBadi, "badi"}};
    static const Named kPanels[] = {{Command::kFarmersRules, "farmers-rules"},
                                    {Command::kRiseSet, "rise-set"},
                                    {Command::kMoonPosition, "moon-position"},
                                    {Command::kSunPosition, "sun-position"},
                                    {Command::kShowEntries, "entries"}};
    PageFixture page;
    const Named& calendar = kCalendars[state.range(0)];
    const Named& panel = kPanels[state.range(1)];
    ApplyOptionCommand(settings, calendar.command);
    AllTextOptions();
    ApplyOptionCommand(settings, panel.command);
    state.SetLabel(std::string(calendar.name) + "+" + panel.name);
    RunPages(state, page);
}
BENCHMARK(BM_PageEveryOption)->ArgsProduct({benchmark::CreateDenseRange(0, 17, 1), {0, 1, 2, 3, 4}})->Unit(benchmark::kMicrosecond);

// Entries on every day, from files of 10,000 records each, and markings.
void BM_PageWithManyEntries(benchmark::State& state) {
    PageFixture page;
    for (DayNumber n = kStart - 5000; n < kStart + 5000; ++n)
        store::StoreRecord(page.folder, store::kAbsoluteEntryFile, n, "Termin am Tag " + std::to_string(n));
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= 28; ++d)
            store::StoreRecord(page.folder, store::kYearlyEntryFile, 100 * m + d, "Jährlich " + std::to_string(d));
    for (int n : {1, 2, 3, 4, 6, 7, 8, 9})
        for (int w = 1; w <= 7; ++w)
            for (int m = 1; m <= 13; ++m)
                store::StoreRecord(page.folder, store::kWeekdayEntryFile, store::WeekdayEntryKey(n, w, m), "Wochentag");
    for (DayNumber n = kStart - 20000; n < kStart + 20000; n += 4) store::AddMarkingPeriod(page.folder, n, n + 1);
    ApplyOptionCommand(settings, Command::kShowEntries);
    AllTextOptions();
    RunPages(state, page);
}
BENCHMARK(BM_PageWithManyEntries)->Unit(benchmark::kMicrosecond);

// What `--print` does for the page with every option: the settings read, the tables made sure
// of, the start screen drawn.
void BM_PrintPageEveryOption(benchmark::State& state) {
    const bench::BenchFolder dir;
    store::WriteSettings(dir.data, bench::EveryOptionSettings());
    const store::DataFolder folder(dir.path.string(), store::DataFolder::Access::kReadOnly);
    const DayNumber first = static_cast<DayNumber>(calendar::DayNumberFromDate(1, 1, 2027, calendar::Reform{}));
    for (auto _ : state) {
        const store::FolderLock reading(folder, store::LockKind::kShared);  // as the face holds it
        base::SettingsState read;
        PrepareDataFiles(folder, DataFileUse::kReadOnly, read);
        benchmark::DoNotOptimize(RenderStartPage(folder, first, read));
    }
}
BENCHMARK(BM_PrintPageEveryOption)->Unit(benchmark::kMicrosecond);

// The absolute entries of a heavy user: one a day for `count` days up to 1.1.2100, written as
// the store writes a file, and their width in the settings file.
void PutAbsoluteEntries(const store::DataFolder& folder, std::int64_t count) {
    constexpr int kWidth = 24;
    store::WriteEntryWidth(folder, store::kAbsoluteEntryFile, kWidth);
    if (count == 0) return;
    const auto last = static_cast<DayNumber>(calendar::DayNumberFromDate(1, 1, 2100, calendar::Reform{}));
    store::Replacement out(folder, store::kAbsoluteEntryFile);
    for (DayNumber n = last - static_cast<DayNumber>(count) + 1; n <= last; ++n)
        out.Append(store::EncodeRecord(n, "Termin am Tag " + std::to_string(n), kWidth));
    out.Commit();
}

// `--print` of a page with its entries in the right half, in a folder of 0 or 300,000
// absolute entries: the page reads only the records its days find, so the two stay close.
void BM_PrintPageEntries(benchmark::State& state) {
    const bench::BenchFolder dir;
    base::SettingsState stored;
    base::SetOption(stored.OptionWord, base::kOptRiseSet, false);
    store::WriteSettings(dir.data, stored);
    PutAbsoluteEntries(dir.data, state.range(0));
    const store::DataFolder folder(dir.path.string(), store::DataFolder::Access::kReadOnly);
    const DayNumber first = static_cast<DayNumber>(calendar::DayNumberFromDate(1, 1, 2027, calendar::Reform{}));
    store::Traffic = {};
    for (auto _ : state) {
        const store::FolderLock reading(folder, store::LockKind::kShared);  // as the face holds it
        base::SettingsState read;
        PrepareDataFiles(folder, DataFileUse::kReadOnly, read);
        benchmark::DoNotOptimize(RenderStartPage(folder, first, read));
    }
    state.counters["bytes_read"] =
        benchmark::Counter(static_cast<double>(store::Traffic.bytesRead), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PrintPageEntries)->Arg(0)->Arg(300000)->Unit(benchmark::kMicrosecond);

// Page Down in the open program: the next page drawn, with its entries, in a folder of 0 or
// 300,000 absolute entries.
void BM_PageDownEntries(benchmark::State& state) {
    PageFixture page;
    base::SetOption(settings.OptionWord, base::kOptRiseSet, false);
    PutAbsoluteEntries(page.folder, state.range(0));
    const DayNumber start = static_cast<DayNumber>(calendar::DayNumberFromDate(1, 1, 2027, calendar::Reform{}));
    DayNumber first = start;
    store::Traffic = {};
    for (auto _ : state) {
        page.Draw(first);
        first = first + 50 > start + 20000 ? start : first + 50;
        benchmark::ClobberMemory();
    }
    state.counters["bytes_read"] =
        benchmark::Counter(static_cast<double>(store::Traffic.bytesRead), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PageDownEntries)->Arg(0)->Arg(300000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace merido::ui
