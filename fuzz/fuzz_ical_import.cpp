// The iCalendar import on any bytes: it gives a report or a clear refusal, never a crash or a
// hang, and the data files change only as the report says: nothing on a refusal or a report
// that took nothing in, and never a text the days held before.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "base/settings_state.h"
#include "base/system_clock.h"
#include "calendar/day_number.h"
#include "fuzz_support.h"
#include "ical/import.h"
#include "store/entries.h"
#include "store/keyed_text_file.h"
#include "store/markings.h"

namespace merido::fuzz {
namespace {

std::map<std::string, std::string> Files() {
    std::map<std::string, std::string> files;
    for (const std::string& name : DirectoryNames()) files[name] = FileBytes(name);
    return files;
}

// The records of the entry files and the markings (a marking is two).
std::size_t RecordCount() {
    std::size_t count = 0;
    for (store::StoreFile file : store::kEntryFiles) count += testing::RecordsOf(fuzz::PrivateFolder(), file).size();
    return count + testing::RecordsOf(fuzz::PrivateFolder(), store::kMarkingFile).size() / 2;
}

// A text the day held is still the first part of what it holds now.
void RequireKept(store::StoreFile file, std::int32_t key, std::string_view text) {
    const std::string now = store::FindRecord(fuzz::PrivateFolder(), file, key).text;
    MERIDO_REQUIRE(now.rfind(std::string(text), 0) == 0);
}

}  // namespace
}  // namespace merido::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    merido::fuzz::EnterPrivateDirectory();
    merido::base::SetSystemClock([] { return merido::base::SystemDateTime{2026, 12, 1, 12, 0, 0}; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace merido;
    fuzz::ClearDirectory();
    const base::SettingsState settings;
    const calendar::DayNumber christmasEve = static_cast<calendar::DayNumber>(calendar::GregorianDateToDayNumber(24, 12, 2026));
    store::StoreRecord(fuzz::PrivateFolder(), store::kAbsoluteEntryFile, christmasEve, "Oma besuchen");
    store::StoreRecord(fuzz::PrivateFolder(), store::kYearlyEntryFile, store::YearlyEntryKey(16, 3), "Geburtstag");
    store::AddMarkingPeriod(fuzz::PrivateFolder(), christmasEve + 10, christmasEve + 12);
    // Counted first: reading a missing entry file creates it empty.
    const std::size_t recordsBefore = fuzz::RecordCount();
    const auto before = fuzz::Files();

    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const ical::ImportOutcome outcome = ical::ImportCalendarFiles(fuzz::PrivateFolder(), settings, {{"fuzz.ics", bytes}});
    MERIDO_REQUIRE(outcome.ok || !outcome.message.empty());
    if (!outcome.ok || outcome.report.taken == 0) {
        MERIDO_REQUIRE(fuzz::Files() == before);
        return 0;
    }
    MERIDO_REQUIRE(!ical::ImportReportText(outcome.report).empty());
    // Each entry taken in is a new record or a text added to one.
    const std::size_t recordsAfter = fuzz::RecordCount();
    MERIDO_REQUIRE(recordsAfter >= recordsBefore);
    MERIDO_REQUIRE(recordsAfter - recordsBefore <= static_cast<std::size_t>(outcome.report.taken));
    fuzz::RequireKept(store::kAbsoluteEntryFile, christmasEve, "Oma besuchen");
    fuzz::RequireKept(store::kYearlyEntryFile, store::YearlyEntryKey(16, 3), "Geburtstag");
    MERIDO_REQUIRE(store::IsMarked(fuzz::PrivateFolder(), christmasEve + 10) &&
                   store::IsMarked(fuzz::PrivateFolder(), christmasEve + 12));
    // Nothing is left of the change itself: no buffer, backup or journal.
    for (const std::string& name : fuzz::DirectoryNames())
        MERIDO_REQUIRE(name.size() < 4 || name.compare(name.size() - 4, 4, ".tmp") != 0);
    return 0;
}
