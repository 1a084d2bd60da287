// The settings file: any content is read into settings that are each within their range, the
// file is not touched by the reading, and what is read survives writing and reading again.
//
// Input: the content of the settings file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/settings_state.h"
#include "calendar/day_number.h"
#include "fuzz_support.h"
#include "store/settings_file.h"

namespace merido::fuzz {
namespace {

using calendar::kMaxDayNumber;

const std::string kFile(store::FileName(store::kSettingsFile));


void RequireInRange(const base::SettingsState& s) {
    MERIDO_REQUIRE(s.OptionWord != 0);
    MERIDO_REQUIRE(s.ScreenRows == base::kWindowLines || s.ScreenRows == 25 || s.ScreenRows == 28 || s.ScreenRows == 43 ||
                   s.ScreenRows == 50);
    MERIDO_REQUIRE(s.ReferenceDay >= 0 && s.ReferenceDay <= kMaxDayNumber);
    MERIDO_REQUIRE(s.StoredLongitude >= -180 && s.StoredLongitude <= 180);
    MERIDO_REQUIRE(s.StoredLatitude >= -90 && s.StoredLatitude <= 90);
    MERIDO_REQUIRE(s.StoredTimeZone >= -11 && s.StoredTimeZone <= 12);
    MERIDO_REQUIRE(s.ObserverLongitude == s.StoredLongitude);
    MERIDO_REQUIRE(s.ObserverLatitude == s.StoredLatitude);
    MERIDO_REQUIRE(s.TimeZoneHours == s.StoredTimeZone);
    MERIDO_REQUIRE(s.IslamicVariant >= 0 && s.IslamicVariant <= 4);
    // The last Julian date is a date of the Julian period.
    MERIDO_REQUIRE(s.FirstGregorianDay >= 1 && s.FirstGregorianDay <= kMaxDayNumber + 1);
    MERIDO_REQUIRE(s.ChineseNaming >= 0 && s.ChineseNaming <= 2);
    MERIDO_REQUIRE(s.MayaLongCountEpoch >= 1 && s.MayaLongCountEpoch <= kMaxDayNumber);
    MERIDO_REQUIRE(s.TzolkinEpoch >= 1 && s.TzolkinEpoch <= kMaxDayNumber);
    MERIDO_REQUIRE(s.HaabEpoch >= 1 && s.HaabEpoch <= kMaxDayNumber);
    MERIDO_REQUIRE(s.AbsoluteTextWidth >= 0 && s.YearlyTextWidth >= 0 && s.WeekdayTextWidth >= 0);
    MERIDO_REQUIRE(s.AutoEndSeconds == 0 || (s.AutoEndSeconds >= 5 && s.AutoEndSeconds <= 999));
}

bool SameSettings(const base::SettingsState& a, const base::SettingsState& b) {
    return a.OptionWord == b.OptionWord && a.ScreenRows == b.ScreenRows && a.ReferenceDay == b.ReferenceDay &&
           a.StoredLongitude == b.StoredLongitude && a.StoredLatitude == b.StoredLatitude && a.StoredTimeZone == b.StoredTimeZone &&
           a.ObserverLongitude == b.ObserverLongitude && a.ObserverLatitude == b.ObserverLatitude &&
           a.TimeZoneHours == b.TimeZoneHours && a.IslamicVariant == b.IslamicVariant && a.FirstGregorianDay == b.FirstGregorianDay &&
           a.ChineseNaming == b.ChineseNaming && a.MayaLongCountEpoch == b.MayaLongCountEpoch && a.TzolkinEpoch == b.TzolkinEpoch &&
           a.HaabEpoch == b.HaabEpoch && a.AbsoluteTextWidth == b.AbsoluteTextWidth && a.YearlyTextWidth == b.YearlyTextWidth &&
           a.WeekdayTextWidth == b.WeekdayTextWidth && a.AutoEndSeconds == b.AutoEndSeconds &&
           a.HomePageAddress == b.HomePageAddress && a.EasterMoonVariant == b.EasterMoonVariant;
}

}  // namespace
}  // namespace merido::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    merido::fuzz::EnterPrivateDirectory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace merido;
    const std::string content(reinterpret_cast<const char*>(data), size);
    fuzz::ClearDirectory();
    fuzz::PutFile(fuzz::kFile, content);

    const base::SettingsState read = store::ReadSettings(fuzz::PrivateFolder());
    fuzz::RequireInRange(read);
    MERIDO_REQUIRE(fuzz::FileBytes(fuzz::kFile) == content);

    store::WriteSettings(fuzz::PrivateFolder(), read);
    MERIDO_REQUIRE(fuzz::SameSettings(store::ReadSettings(fuzz::PrivateFolder()), read));
    MERIDO_REQUIRE(fuzz::DirectoryNames() == std::vector<std::string>{fuzz::kFile});
    return 0;
}
