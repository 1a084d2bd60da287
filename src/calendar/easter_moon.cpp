#include "calendar/easter_moon.h"

#include <array>

#include "calendar/easter.h"

namespace merido::calendar {

namespace {

// What the two variants take from their calendar.
struct Reckoning {
    EasterRule rule;
    CalendarDate (*toDate)(DayNumber);
    std::int64_t (*toDayNumber)(int, int, std::int32_t);
    Epact (*epactOf)(std::int32_t);
    bool (*isLeapYear)(std::int32_t);
};
constexpr Reckoning kJulian = {EasterRule::kJulian, DayNumberToJulianDate, JulianDateToDayNumber, JulianEpact, IsJulianLeapYear};
constexpr Reckoning kGregorian = {EasterRule::kGregorian, DayNumberToGregorianDate, GregorianDateToDayNumber, GregorianEpact,
                                  IsGregorianLeapYear};

struct MoonYear {
    std::int32_t year;
    int day;  // of the year, 1 = 1 January
    Epact epact;
    bool leap;
};

// Years of the 19-year cycle that insert their thirteenth month in the lunation begun in the
// previous year: its days before the first new moon of the year are moon month 13, not 12.
bool EndsInThirteenthMonth(int goldenNumber) {
    switch (goldenNumber) {
        case 1:
        case 4:
        case 6:
        case 9:
        case 12:
        case 14:
        case 17: return true;
        default: return false;
    }
}

// The days before the first new moon of a year still belong to the last lunation of the year
// before and show its golden number and epact. (Counting the epact back by 11 would miss the leap
// of the moon after golden number 19 and the Gregorian corrections.)
void ShowPreviousYear(EasterMoonDate& r, std::int32_t year, const Reckoning& k) {
    const Epact previous = k.epactOf(year == 1 ? -1 : year - 1);
    r.goldenNumber = previous.cycle + 1;
    r.epact = previous.epact;
}

// The Paschal full moon is counted with the February that the rule takes (for the Gregorian
// rule the main calendar's); it falls on the same date of March or April whatever that length,
// so it is moved onto this calendar's own February.
bool IsEasterLimit(const MoonYear& y, EasterRule rule, const Reform& reform) {
    const int february = MonthLength(2, y.leap);
    const int counted = PaschalFebruary(y.year, rule, reform);
    const int p = PaschalFullMoonCounted(y.year, rule, counted);
    return y.day > 79 && y.day < 118 && y.day == p - counted + february + 1;
}

// The year, day of the year and epact of a day, and the parts of its date that follow from them
// alone: the golden number, the epact and the Easter-limit flag.
MoonYear BeginMoonDate(DayNumber n, const Reckoning& k, const Reform& reform, EasterMoonDate& r) {
    const std::int32_t year = k.toDate(n).year;
    const MoonYear y = {year, static_cast<int>(n - k.toDayNumber(1, 1, year) + 1), k.epactOf(year), k.isLeapYear(year)};
    r.goldenNumber = y.epact.cycle + 1;
    r.epact = y.epact.epact;
    r.easterLimit = IsEasterLimit(y, k.rule, reform);
    return y;
}

}  // namespace

EasterMoonDate JulianEasterMoonDate(DayNumber n, const Reform& reform) {
    EasterMoonDate r;
    const MoonYear y = BeginMoonDate(n, kJulian, reform, r);
    const int D = y.day;
    const Epact& ep = y.epact;
    // Entry 0: the days of January in the lunation begun last year; entries 1 ... 13 the
    // lunations of the year, alternately 29 and 30 days, changed by the golden number's row.
    std::array<int, 14> months = {31 - ep.epact, 29, 30, 29, 30, 29, 30, 29, 30, 29, 30, 29, 30, 0};
    if (y.leap) months[2] = 31;
    auto set = [&months](std::size_t first, std::initializer_list<int> lengths) {
        for (int length : lengths) months[first++] = length;
    };
    int moonMonth = EndsInThirteenthMonth(r.goldenNumber) ? 13 : 12;
    switch (r.goldenNumber) {
        case 2:
            if (D > 11) r.embolismicMonth = 12;
            break;
        case 3:
        case 11:
            months[1] = 30;
            months[2] -= 1;
            set(3, {30, 29, 30, 29, 30, 29, 30, 29, 30, 29, 30});
            break;
        case 5:
            r.embolismicMonth = 9;
            set(9, {30, 29, 30, 29, 30});
            break;
        case 8:
            r.embolismicMonth = 3;
            set(3, {30, 29, 30, 29, 30, 29, 30, 29, 30, 29, 30});
            break;
        case 10: r.embolismicMonth = 12; break;
        case 13:
            r.embolismicMonth = 11;
            set(11, {30, 29, 30});
            break;
        case 14: months[0] = 30; break;
        case 16:
            r.embolismicMonth = 8;
            set(9, {30, 29, 30, 29, 30});
            break;
        case 19:
            // Three months of 29 days in a row (entries 10 ... 12): the leap of the moon.
            r.embolismicMonth = 3;
            set(3, {30, 29, 30, 29, 30, 29, 30, 29});
            set(12, {29, 30});
            break;
        default: break;
    }
    if (D < months[0]) {
        r.moonDay = r.epact + D;
        r.moonMonth = moonMonth;
        ShowPreviousYear(r, y.year, kJulian);
        // The last lunation of the year before belongs to that year's embolismic month.
        r.embolismicMonth = r.goldenNumber == 10 ? 12 : (r.goldenNumber == 9 ? 0 : r.embolismicMonth);
    } else {
        int rest = D + 1 - months[0];
        int i = 1;
        while (i < 13 && months[static_cast<std::size_t>(i)] < rest) rest -= months[static_cast<std::size_t>(i++)];
        r.moonDay = rest;
        r.moonMonth = i;
    }
    if (r.epact == 30) r.epact = 0;
    return r;
}

EasterMoonDate GregorianEasterMoonDate(DayNumber n, const Reform& reform) {
    EasterMoonDate r;
    const MoonYear y = BeginMoonDate(n, kGregorian, reform, r);
    const int D = y.day;
    const Epact& ep = y.epact;
    // After the days left of last year's lunation: 30, 29 or 30 (a 29 February), 30, then
    // alternately 29 and 30. When the rule takes the Paschal full moon a day earlier, the Paschal
    // lunation (month 4) begins a day earlier too, so that its full moon stays moon day 14.
    const int secondMonth = y.leap ? 30 : 29;
    const bool movedBack = GregorianFullMoonMovesBack(ep);
    auto monthLength = [secondMonth, movedBack](int m) {
        if (m == 2) return secondMonth;
        if (m == 3) return movedBack ? 29 : 30;
        if (m == 4) return movedBack ? 30 : 29;
        return m % 2 == 1 ? 30 : 29;
    };
    int rest = D;
    int m = 0;
    for (int length = 30 - ep.epact; rest > length; length = monthLength(++m)) rest -= length;
    if (m > 0) {
        r.moonDay = rest;
        r.moonMonth = m;
        return r;
    }
    r.moonDay = ep.epact + D;
    r.moonMonth = 13;
    if (ep.epact >= 12) {
        r.moonMonth = 12;
        r.moonDay -= 1;
    }
    if (r.goldenNumber == 1) r.moonDay -= 1;
    ShowPreviousYear(r, y.year, kGregorian);
    return r;
}

EasterMoonDate EasterMoonDateOf(DayNumber n, int variant, const Reform& reform) {
    return variant == 1 ? GregorianEasterMoonDate(n, reform) : JulianEasterMoonDate(n, reform);
}

}  // namespace merido::calendar
