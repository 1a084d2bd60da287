#include "calendar/day_number.h"

#include "base/numeric.h"
#include "data/names.h"

namespace merido::calendar {

using base::FloorDiv;

namespace {

// Days before the first of month m (1 ... 12), February counted with `february` days. A month
// above 12 counts as 12, so that an unchecked month cannot index past the table.
int DaysBeforeMonth(int month, int february) {
    int days = 0;
    for (int i = 1; i < month && i <= 12; ++i) days += i == 2 ? february : data::kMonthLengths[static_cast<std::size_t>(i - 1)];
    return days;
}

// The leap rules on astronomical years.
bool JulianLeap(std::int64_t a) { return base::FloorMod(a, 4) == 0; }
bool GregorianLeap(std::int64_t a) { return JulianLeap(a) && (base::FloorMod(a, 100) != 0 || base::FloorMod(a, 400) == 0); }

// Year 0 does not exist; the conversions read it as year 1.
std::int64_t YearForConversion(std::int32_t year) { return year == 0 ? 1 : AstronomicalYear(year); }

// Month and day of the day-of-year counted from 1 March (0 ... 365), the month number as in
// the civil year; returns whether the month is January or February (which belong to the next
// year of the March-based count).
struct MarchDay {
    int month;
    int day;
};
MarchDay FromMarchDayOfYear(std::int64_t doy) {
    std::int64_t mp = (5 * doy + 2) / 153;                     // 0 = March ... 11 = February
    int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);  // 1 ... 31
    int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {month, day};
}

}  // namespace

std::int64_t DateKey(std::int64_t day, std::int64_t month, std::int64_t year) { return year * 10000 + month * 100 + day; }

std::int32_t Reform::LastJulianDateKey() const {
    const CalendarDate last = DayNumberToJulianDate(FirstGregorianDay - 1);
    return static_cast<std::int32_t>(DateKey(last.day, last.month, last.year));
}

bool IsJulianLeapYear(std::int32_t year) { return JulianLeap(AstronomicalYear(year)); }

bool IsGregorianLeapYear(std::int32_t year) { return GregorianLeap(AstronomicalYear(year)); }

// The month indexes the table unchecked, so callers must have established 1 ... 12 first.
int MonthLength(int month, bool leapYear) {
    return month == 2 && leapYear ? 29 : data::kMonthLengths[static_cast<std::size_t>(month - 1)];
}

int FebruaryLength(const CalendarDate& on, const Reform& reform) {
    const bool gregorian = DateKey(on.day, on.month, on.year) >= reform.LastJulianDateKey();
    return MonthLength(2, gregorian ? IsGregorianLeapYear(on.year) : IsJulianLeapYear(on.year));
}

int MainMonthLength(const CalendarDate& date, const Reform& reform) {
    return date.month == 2 ? FebruaryLength(date, reform) : MonthLength(date.month, false);
}

std::int64_t JulianDateToDayNumber(int day, int month, std::int32_t year) {
    std::int64_t a = YearForConversion(year);
    // FloorDiv matters before year 1. For 1.1.-4713, a - 1 is -4713 and its quarter rounds down to
    // -1179, so the sum is 1721423 - 1720245 - 1179 + 1 = 0; truncation would give 1.
    return 1721423 + 365 * (a - 1) + FloorDiv(a - 1, 4) + DaysBeforeMonth(month, MonthLength(2, JulianLeap(a))) + day;
}

std::int64_t GregorianDateToDayNumber(int day, int month, std::int32_t year) {
    std::int64_t a = YearForConversion(year);
    // The constant is two higher than the Julian one because 1.1.1 Gregorian is 3.1.1 Julian.
    return 1721425 + 365 * (a - 1) + FloorDiv(a - 1, 4) - FloorDiv(a - 1, 100) + FloorDiv(a - 1, 400) +
           DaysBeforeMonth(month, MonthLength(2, GregorianLeap(a))) + day;
}

CalendarDate DayNumberToJulianDate(DayNumber n) {
    // Four-year cycles of 1461 = 4 x 365 + 1 days counted from 1 March of year 0, so that the
    // leap day is the cycle's last day.
    std::int64_t z = std::int64_t{n} - 1721118;
    std::int64_t cycle = FloorDiv(z, 1461);
    std::int64_t doc = z - cycle * 1461;          // 0 ... 1460
    std::int64_t yoc = (doc - doc / 1460) / 365;  // 0 ... 3
    std::int64_t doy = doc - 365 * yoc;           // 0 ... 365
    MarchDay md = FromMarchDayOfYear(doy);
    std::int64_t a = 4 * cycle + yoc + (md.month <= 2 ? 1 : 0);
    return {static_cast<std::int16_t>(md.day), static_cast<std::int16_t>(md.month), YearFromAstronomical(a)};
}

CalendarDate DayNumberToGregorianDate(DayNumber n) {
    // 400-year cycles of 146097 days counted from 1 March of year 0.
    std::int64_t z = std::int64_t{n} - 1721120;
    std::int64_t cycle = FloorDiv(z, 146097);
    std::int64_t doc = z - cycle * 146097;                                     // 0 ... 146096
    std::int64_t yoc = (doc - doc / 1460 + doc / 36524 - doc / 146096) / 365;  // 0 ... 399
    std::int64_t doy = doc - (365 * yoc + yoc / 4 - yoc / 100);                // 0 ... 365
    MarchDay md = FromMarchDayOfYear(doy);
    std::int64_t a = 400 * cycle + yoc + (md.month <= 2 ? 1 : 0);
    return {static_cast<std::int16_t>(md.day), static_cast<std::int16_t>(md.month), YearFromAstronomical(a)};
}

CalendarDate DateFromDayNumber(DayNumber n, const Reform& reform) {
    return n >= reform.FirstGregorianDay ? DayNumberToGregorianDate(n) : DayNumberToJulianDate(n);
}

std::int64_t DayNumberFromDate(int day, int month, std::int32_t year, const Reform& reform) {
    return DateKey(day, month, year) > reform.LastJulianDateKey() ? GregorianDateToDayNumber(day, month, year)
                                                                  : JulianDateToDayNumber(day, month, year);
}

int WeekdayOf(int day, int month, std::int32_t year, DayNumber& n, const Reform& reform) {
    // Zero serves as "not yet known", although it is also the valid day 1.1.-4713; that day is
    // simply computed again from the date.
    if (n == 0 && year != 0) n = static_cast<DayNumber>(DayNumberFromDate(day, month, year, reform));
    return WeekdayOf(n);
}

// Narrows to 32 bits without a check, so the caller has to test the range first.
EntryOutcome AcceptEntry(std::int64_t day) { return {true, static_cast<DayNumber>(day), {}}; }

EntryOutcome RefuseEntry(const Validation& refusal) { return {false, 0, refusal}; }

ScaligerResult ScaligerCycles(DayNumber n) {
    const std::int32_t j = 1 + static_cast<std::int32_t>(base::Int(n / 365.25));
    auto cycle = [j](int length) {
        int r = j % length;
        return r == 0 ? length : r;
    };
    return {j, cycle(28), cycle(19), cycle(15)};
}

// The names as the dialog has always shown them ("Rußland" in the old spelling).
const std::array<ReformPreset, kReformPresetCount> ReformPresets = {{
    {"Kalenderreform, Italien, Spanien, Portugal und Polen ", 15821004, 2299161},
    {"Katholisches Deutschland", 15831104, 2299557},
    {"Österreich", 15840106, 2299620},
    {"Katholische Schweiz", 15831020, 2299542},
    {"Herzogtum Preußen", 16120822, 2310076},
    {"Protestantisches Deutschland und Dänemark", 17000218, 2342032},
    {"Frankreich", 15821209, 2299227},
    {"Holland", 15821221, 2299239},
    {"Ungarn", 15840122, 2299636},
    {"England", 17520902, 2361222},
    {"Schweden", 17530217, 2361390},
    {"Rußland", 19180131, 2421639},
    {"Rumänien", 19190331, 2422063},
    {"Griechenland", 19230215, 2423480},
}};

Reform ReformEndingOn(int lastJulianDay, int lastJulianMonth, std::int32_t lastJulianYear) {
    return {static_cast<DayNumber>(JulianDateToDayNumber(lastJulianDay, lastJulianMonth, lastJulianYear) + 1)};
}

}  // namespace merido::calendar
