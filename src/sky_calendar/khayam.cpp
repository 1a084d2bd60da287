#include "sky_calendar/khayam.h"

#include "astro/seasons.h"
#include "base/numeric.h"
#include "calendar/date_check.h"
#include "sky_calendar/equinox_year.h"

namespace merido::calendar {
namespace {

constexpr DayNumber kKhayamEpoch = 1948321;  // 1.1.1, 19.3.622 Julian
constexpr std::int32_t kFirstGregorianYear = 622;

}  // namespace

DayNumber DayBeforeNewYear(DayNumber n) { return static_cast<DayNumber>(base::Int(astro::SeasonStart(n, 3).instant + 3.5f / 24)); }

CalendarDate DayNumberToKhayamDate(DayNumber n) {
    const EquinoxYearDay y = FindEquinoxYearDay(n, DayBeforeNewYear, kFirstGregorianYear);
    // Six months of 31 days (186 days), then months of 30.
    int month, day;
    if (y.day <= 186) {
        month = 1 + (y.day - 1) / 31;
        day = y.day - 31 * (month - 1);
    } else {
        month = 7 + (y.day - 187) / 30;
        day = y.day - 186 - 30 * (month - 7);
    }
    return {static_cast<std::int16_t>(day), static_cast<std::int16_t>(month), YearFromAstronomical(y.year)};
}

std::int64_t KhayamDateToDayNumber(int day, int month, std::int32_t year) {
    const std::int64_t k = DayBeforeTypedNewYear(year, kKhayamEpoch, DayBeforeNewYear);
    return month <= 6 ? k + 31 * (month - 1) + day : k + 186 + 30 * (month - 7) + day;
}

Validation ValidateKhayamDate(int day, int month, std::int32_t year) {
    constexpr DateSystem kKhayam = DateSystem::kKhayam;
    if (month < 1 || month > 12) return Fault(DateFault::kMonth, kKhayam);
    if (day < 1 || day > (month <= 6 ? 31 : 30)) return Fault(DateFault::kDay, kKhayam);
    return CheckRange(KhayamDateToDayNumber(day, month, year), kKhayam);
}

EntryOutcome CheckKhayamEntry(std::string_view text, const CalendarDate& today) {
    return CheckDateEntry(text, today, YearWindow::kOff, ValidateKhayamDate, KhayamDateToDayNumber);
}

}  // namespace merido::calendar
