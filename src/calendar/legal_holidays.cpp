#include "calendar/legal_holidays.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>

#include "calendar/easter.h"

namespace merido::calendar {
namespace {

constexpr std::array<std::string_view, kLandCount> kCodes = {"BW", "BY", "BE", "BB", "HB", "HH", "HE", "MV", "NI",
                                                             "NW", "RP", "SL", "SN", "ST", "SH", "TH", "AT"};

using LandSet = std::uint32_t;

constexpr LandSet Lands(std::initializer_list<Land> lands) {
    LandSet set = 0;
    for (const Land land : lands) set |= LandSet{1} << static_cast<int>(land);
    return set;
}

using enum Land;
constexpr LandSet kEast = Lands({kBB, kMV, kSN, kST, kTH});
constexpr LandSet kWest = Lands({kBW, kBY, kBE, kHB, kHH, kHE, kNI, kNW, kRP, kSL, kSH});
constexpr LandSet kGermany = kEast | kWest;
constexpr LandSet kAustria = Lands({kAT});

// Where a holiday falls: on a date, some days after Easter Sunday, or on the Wednesday before
// 23 November.
enum class Anchor : std::uint8_t { kDate, kEaster, kRepentanceDay };

struct Rule {
    std::string_view name;
    Anchor anchor;
    int day;    // of the month, or the days after Easter Sunday
    int month;  // for a date
    LandSet lands;
    std::int32_t first;
    std::int32_t last;
};

constexpr std::int32_t kStill = 9999;  // the rule holds today
constexpr std::int32_t kFirstYear = 1950;

// Germany. Each Land's list is its holiday law: Baden-Württemberg, Bayern, Brandenburg,
// Nordrhein-Westfalen and Saarland each their "Feiertagsgesetz", Berlin and Bremen their
// "Gesetz über die Sonn- und Feiertage", Hamburg its "Feiertagsgesetz", the "Hessisches
// Feiertagsgesetz", the "Feiertagsgesetz Mecklenburg-Vorpommern", the "Niedersächsisches Gesetz
// über die Feiertage", the Rhineland-Palatinate "Landesgesetz über den Schutz der Sonn- und
// Feiertage", the "Sächsisches Sonn- und Feiertagsgesetz", the "Feiertagsgesetz Sachsen-Anhalt",
// the Schleswig-Holstein "Sonn- und Feiertagsgesetz" and the "Thüringer Feiertagsgesetz", each
// as amended over the years. Before their own laws the eastern Länder kept the GDR's
// "Verordnung über die Einführung gesetzlicher Feiertage" of May 1990, which the unification
// treaty left in force. A holiday that the laws give to some communities only is left out
// (Fronleichnam in parts of Sachsen and Thüringen, the Augsburger Friedensfest); Mariä
// Himmelfahrt, which Bayern keeps in its communities of mainly Catholic people (most of them),
// is counted for the whole of Bayern, as the common published lists do.
//
// Austria: the "Feiertagsruhegesetz" and the "Arbeitsruhegesetz"; 8 December again a holiday
// from 1955, the national day of 26 October (law of 1965) a day of rest from 1967.
constexpr Rule kRules[] = {
    {"Neujahr", Anchor::kDate, 1, 1, kGermany | kAustria, kFirstYear, kStill},
    {"Heilige Drei Könige", Anchor::kDate, 6, 1, Lands({kBW, kBY, kAT}), kFirstYear, kStill},
    {"Heilige Drei Könige", Anchor::kDate, 6, 1, Lands({kST}), 1991, kStill},  // Sachsen-Anhalt since 1991
    // Added to the laws of Berlin in 2019 and of Mecklenburg-Vorpommern in 2023.
    {"Internationaler Frauentag", Anchor::kDate, 8, 3, Lands({kBE}), 2019, kStill},
    {"Internationaler Frauentag", Anchor::kDate, 8, 3, Lands({kMV}), 2023, kStill},
    {"Karfreitag", Anchor::kEaster, -2, 0, kGermany, kFirstYear, kStill},
    // Brandenburg's law of 1991 names the two Sundays as well.
    {"Ostersonntag", Anchor::kEaster, 0, 0, Lands({kBB}), 1991, kStill},
    {"Ostermontag", Anchor::kEaster, 1, 0, kGermany | kAustria, kFirstYear, kStill},
    {"Tag der Arbeit", Anchor::kDate, 1, 5, kGermany, kFirstYear, kStill},
    {"Staatsfeiertag", Anchor::kDate, 1, 5, kAustria, kFirstYear, kStill},
    // Berlin, once each by an amendment of its law: the 75th and the 80th anniversary of the end
    // of the war in Europe.
    {"Tag der Befreiung", Anchor::kDate, 8, 5, Lands({kBE}), 2020, 2020},
    {"Tag der Befreiung", Anchor::kDate, 8, 5, Lands({kBE}), 2025, 2025},
    {"Christi Himmelfahrt", Anchor::kEaster, 39, 0, kGermany | kAustria, kFirstYear, kStill},
    {"Pfingstsonntag", Anchor::kEaster, 49, 0, Lands({kBB}), 1991, kStill},
    {"Pfingstmontag", Anchor::kEaster, 50, 0, kGermany | kAustria, kFirstYear, kStill},
    {"Fronleichnam", Anchor::kEaster, 60, 0, Lands({kBW, kBY, kHE, kNW, kRP, kSL, kAT}), kFirstYear, kStill},
    // The "Gesetz über den Tag der deutschen Einheit" of 1953, in the Saarland from its accession
    // in 1957; replaced by 3 October by the unification treaty.
    {"Tag der deutschen Einheit", Anchor::kDate, 17, 6, kWest & ~Lands({kSL}), 1954, 1990},
    {"Tag der deutschen Einheit", Anchor::kDate, 17, 6, Lands({kSL}), 1957, 1990},
    {"Mariä Himmelfahrt", Anchor::kDate, 15, 8, Lands({kBY, kSL, kAT}), kFirstYear, kStill},
    {"Weltkindertag", Anchor::kDate, 20, 9, Lands({kTH}), 2019, kStill},          // Thüringen's law since 2019
    {"Tag der Deutschen Einheit", Anchor::kDate, 3, 10, kGermany, 1990, kStill},  // unification treaty, article 2
    {"Nationalfeiertag", Anchor::kDate, 26, 10, kAustria, 1967, kStill},
    // The east from 1990 (the GDR's regulation, then the Länder's laws); everywhere in 2017, the
    // 500th year of the Reformation, by a one-off amendment of each law; Bremen, Hamburg,
    // Niedersachsen and Schleswig-Holstein added it to their laws in 2018.
    {"Reformationstag", Anchor::kDate, 31, 10, kEast, 1990, kStill},
    {"Reformationstag", Anchor::kDate, 31, 10, kWest & ~Lands({kHB, kHH, kNI, kSH}), 2017, 2017},
    {"Reformationstag", Anchor::kDate, 31, 10, Lands({kHB, kHH, kNI, kSH}), 2017, kStill},
    {"Allerheiligen", Anchor::kDate, 1, 11, Lands({kBW, kBY, kNW, kRP, kSL, kAT}), kFirstYear, kStill},
    // Given up from 1995 everywhere but in Sachsen, to pay for the care insurance.
    {"Buß- und Bettag", Anchor::kRepentanceDay, 0, 0, kGermany, kFirstYear, 1994},
    {"Buß- und Bettag", Anchor::kRepentanceDay, 0, 0, Lands({kSN}), 1995, kStill},
    {"Mariä Empfängnis", Anchor::kDate, 8, 12, kAustria, 1955, kStill},
    {"Erster Weihnachtstag", Anchor::kDate, 25, 12, kGermany, kFirstYear, kStill},
    {"Christtag", Anchor::kDate, 25, 12, kAustria, kFirstYear, kStill},
    {"Zweiter Weihnachtstag", Anchor::kDate, 26, 12, kGermany, kFirstYear, kStill},
    {"Stefanitag", Anchor::kDate, 26, 12, kAustria, kFirstYear, kStill},
};

DayNumber GregorianDay(int day, int month, std::int32_t year) {
    return static_cast<DayNumber>(GregorianDateToDayNumber(day, month, year));
}

// The first day the Land's list covers: the eastern Länder joined on 3 October 1990.
DayNumber FirstDayOf(Land land) {
    const bool east = (kEast & Lands({land})) != 0;
    return east ? GregorianDay(3, 10, 1990) : GregorianDay(1, 1, kFirstYear);
}

bool Holds(const Rule& rule, Land land, std::int32_t year) {
    return (rule.lands & Lands({land})) != 0 && rule.first <= year && year <= rule.last;
}

// The year's list of a Land, kept for the days of the year that ask one after the other (two
// lists, for a page across the turn of the year).
const std::vector<LegalHoliday>& KeptYear(Land land, std::int32_t year) {
    struct Kept {
        Land land = kAT;
        std::int32_t year = 0;
        std::vector<LegalHoliday> list;
    };
    static std::array<Kept, 2> kept;
    static std::size_t next = 0;
    for (const Kept& k : kept)
        if (k.year == year && k.land == land) return k.list;
    Kept& k = kept[next];
    next = (next + 1) % kept.size();
    k = {land, year, LegalHolidaysOfYear(land, year)};
    return k.list;
}

}  // namespace

std::string_view LandCode(Land land) { return kCodes[static_cast<std::size_t>(land)]; }

std::optional<Land> LandOfCode(std::string_view code) {
    if (code.size() != 2) return std::nullopt;
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    const char text[] = {upper(code[0]), upper(code[1])};
    for (std::size_t i = 0; i < kCodes.size(); ++i)
        if (kCodes[i] == std::string_view(text, 2)) return static_cast<Land>(i);
    return std::nullopt;
}

std::vector<LegalHoliday> LegalHolidaysOfYear(Land land, std::int32_t year) {
    std::vector<LegalHoliday> list;
    if (year < kFirstYear) return list;
    // Easter by the Gregorian rule, counted with the February of the Gregorian calendar.
    const DayNumber easter = GregorianDay(1, 1, year) + EasterSundayOffset(year, EasterRule::kGregorian, Reform{});
    const DayNumber beforeThe23rd = GregorianDay(22, 11, year);
    const DayNumber first = FirstDayOf(land);
    for (const Rule& rule : kRules) {
        if (!Holds(rule, land, year)) continue;
        DayNumber day = 0;
        switch (rule.anchor) {
            case Anchor::kDate: day = GregorianDay(rule.day, rule.month, year); break;
            case Anchor::kEaster: day = easter + rule.day; break;
            case Anchor::kRepentanceDay: day = beforeThe23rd - (WeekdayOf(beforeThe23rd) + 4) % 7; break;
        }
        if (day >= first) list.push_back({day, rule.name});
    }
    std::stable_sort(list.begin(), list.end(), [](const LegalHoliday& a, const LegalHoliday& b) { return a.day < b.day; });
    return list;
}

std::vector<std::string_view> LegalHolidayNamesOn(DayNumber n, Land land) {
    std::vector<std::string_view> names;
    const std::int32_t year = DayNumberToGregorianDate(n).year;
    if (year < kFirstYear) return names;
    for (const LegalHoliday& holiday : KeptYear(land, year))
        if (holiday.day == n) names.push_back(holiday.name);
    return names;
}

}  // namespace merido::calendar
