#include "ui/second_calendar.h"

#include <algorithm>
#include <array>

#include "astro/zodiac.h"
#include "base/number_text.h"
#include "base/settings_state.h"
#include "base/text.h"
#include "calendar/badi.h"
#include "calendar/main_date_check.h"
#include "sky_calendar/chinese.h"
#include "calendar/coptic.h"
#include "sky_calendar/french.h"
#include "sky_calendar/khayam.h"
#include "calendar/easter_moon.h"
#include "calendar/islamic.h"
#include "calendar/jewish.h"
#include "calendar/maya.h"
#include "calendar/roman.h"
#include "calendar/world.h"
#include "data/names.h"
#include "ui/colours.h"
#include "ui/date_dialogs.h"
#include "ui/layout.h"
#include "ui/status_line.h"
#include "toolkit/toolkit.h"

namespace merido::ui {

using base::StandardNumberText;
using calendar::CalendarDate;

std::string Places(std::int64_t value, int places, std::string_view suffix) {
    std::string text;
    text.reserve(static_cast<std::size_t>(std::max(places, 0)) + suffix.size() + 2);
    base::AppendPlaces(text, value, places);
    text += suffix;
    return text;
}

std::string YearYY(std::int32_t year) { return base::LastChars(StandardNumberText(year), 2); }

std::string ShortDateForm(int day, int month, std::int32_t year) {
    return Places(day, 2, ".") + Places(month, 2, ".") + YearYY(year) + " ";
}

namespace {

ColumnText JulianDaysForm(const DayLine& line) {
    ColumnText c;
    c.colour = kCalendarColour;
    c.shortForm = Places(line.n, 8, " ");
    calendar::ScaligerResult cycles = calendar::ScaligerCycles(line.n);
    // The year of the Julian period, then "  <SZ.GZ.RZ>".
    c.longForm = c.shortForm + StandardNumberText(cycles.year) + "  <" + base::ZeroPaddedText(cycles.solarCycle, 2) + "." +
                 base::ZeroPaddedText(cycles.goldenNumber, 2) + "." + base::ZeroPaddedText(cycles.indiction, 2) + ">";
    c.header = c.longForm;
    c.headerWidth = 32;
    return c;
}

ColumnText ModifiedJulianDaysForm(const DayLine& line) {
    ColumnText c;
    c.colour = kCalendarColour;
    c.shortForm = Places(std::int64_t{line.n} - calendar::kModifiedJulianOffset, 8, "  ");
    // The day number itself follows from column 17 on.
    c.longForm = Places(std::int64_t{line.n} - calendar::kModifiedJulianOffset, 8, " ") + Places(line.n, 8, "  ");
    return c;
}

// D4.(day) + month name + Y: the long form of most calendars.
std::string NamedDate(int day, const char* monthName, std::int32_t year) {
    return Places(day, 4, ".") + monthName + StandardNumberText(year);
}

// A calendar whose short form is S and long form the named date, in one colour, with a header.
ColumnText DateColumn(const CalendarDate& d, const char* monthName, std::uint8_t colour, int headerWidth) {
    ColumnText c;
    c.colour = colour;
    c.shortForm = ShortDateForm(d.day, d.month, d.year);
    c.longForm = NamedDate(d.day, monthName, d.year);
    c.header = c.longForm;
    c.headerWidth = headerWidth;
    return c;
}

const char* MonthName(const CalendarDate& d) { return data::kMonthNames[static_cast<std::size_t>(d.month - 1)]; }

// The Julian and Gregorian columns: the named date, then the year in Roman numerals while the
// text stays shorter than the limit.
ColumnText WesternColumn(const CalendarDate& d, std::uint8_t colour) {
    ColumnText c = DateColumn(d, MonthName(d), colour, 36);
    const std::string withNumeral = c.longForm + " " + calendar::RomanNumeral(d.year);
    const std::size_t length = base::CodePointLength(withNumeral);
    if (length < 36) c.header = withNumeral;
    if (length < 32) c.longForm = withNumeral;
    return c;
}

ColumnText JulianForm(const DayLine& line) {
    return WesternColumn(calendar::DayNumberToJulianDate(line.n), line.weekday == 7 ? kOrthodoxColour : line.colours.julian);
}

ColumnText GregorianForm(const DayLine& line) {
    // On weekdays the characters keep the white of the cleared line.
    return WesternColumn(calendar::DayNumberToGregorianDate(line.n), line.weekday == 7 ? kGregorianSundayColour : 0);
}

ColumnText RomanForm(const DayLine& line) {
    calendar::RomanDay r = calendar::RomanDayDesignation(line.n, calendar::ReformOf(*line.settings));
    ColumnText c;
    c.colour = r.weekLetter == 'A' ? kOrthodoxColour : line.colours.julian;
    c.shortForm = r.shortText;
    c.longForm = std::string(1, r.weekLetter) + " " + base::TrimRight(r.longText);
    c.header = c.longForm;
    c.headerWidth = 36;
    return c;
}

ColumnText IslamicForm(const DayLine& line) {
    const calendar::IslamicVariant variant = calendar::IslamicVariantOf(*line.settings);
    CalendarDate d = calendar::DayNumberToIslamicDate(line.n, variant);
    const char* name = data::kIslamicMonthNames[static_cast<std::size_t>(d.month - 1)];
    ColumnText c = DateColumn(d, name, line.weekday == 5 ? kIslamicColour : line.colours.islamic, 39);
    c.header = Places(d.day, 3, ".") + name + StandardNumberText(d.year) + (variant.astronomical ? " astr." : " bürg.") +
               (variant.extraLeapResidue == 15 ? "(15)" : "(16)");
    return c;
}

ColumnText JewishForm(const DayLine& line) {
    CalendarDate d = calendar::DayNumberToJewishDate(line.n);
    return DateColumn(d, data::kJewishMonthNames[static_cast<std::size_t>(d.month - 1)],
                      line.weekday == 6 ? kJewishColour : line.colours.jewish, 32);
}

ColumnText CopticForm(const DayLine& line) {
    CalendarDate d = calendar::DayNumberToCopticDate(line.n, calendar::kCopticEpoch);
    return DateColumn(d, data::kCopticMonthNames[static_cast<std::size_t>(d.month - 1)],
                      line.weekday == 7 ? kCopticColour : line.colours.coptic, 32);
}

ColumnText EthiopianForm(const DayLine& line) {
    CalendarDate d = calendar::DayNumberToCopticDate(line.n, calendar::kEthiopianEpoch);
    return DateColumn(d, data::kEthiopianMonthNames[static_cast<std::size_t>(d.month - 1)], kCalendarColour, 32);
}

ColumnText EgyptianForm(const DayLine& line) {
    calendar::EgyptianDate e = calendar::DayNumberToEgyptianDate(line.n);
    ColumnText c = DateColumn(e.date, data::kEgyptianMonthNames[static_cast<std::size_t>(e.date.month - 1)], kCalendarColour, 32);
    c.longForm += StandardNumberText(e.sothis);
    c.header = c.longForm;
    return c;
}

ColumnText BadiForm(const DayLine& line) {
    calendar::BadiDate b = calendar::DayNumberToBadiDate(line.n);
    const CalendarDate& d = b.date;
    ColumnText c;
    c.colour = d.day % 19 == 1 ? kFeastColour : kCalendarColour;
    c.shortForm = ShortDateForm(d.day, d.month, d.year);
    const std::string dayName = data::kBadiDayNames[static_cast<std::size_t>(d.day - 1)];
    const std::string rest = std::string(" ") + data::kBadiMonthNames[static_cast<std::size_t>(d.month - 1)] + " " +
                             calendar::BadiYearName(d.year) + StandardNumberText(d.year) + "." + base::DigitsText(b.vahid) + "." +
                             base::DigitsText(b.kulliShay);
    c.longForm = base::FirstChars(dayName + rest, 32);
    c.header = base::FirstChars(base::TrimRight(dayName) + rest, 38);
    c.headerWidth = 32;
    return c;
}

ColumnText WorldForm(const DayLine& line) {
    calendar::WorldDate w = calendar::WorldCalendarFromDayNumber(line.n);
    ColumnText c;
    c.colour = w.weekday >= 1 ? kWorldWeekdayColour : kWorldExtraDayColour;
    std::string word = w.weekday == calendar::kWorldDay ? "Welttag"
                       : w.weekday == calendar::kWorldLeapDay
                           ? "Schalttag"
                           : data::kWeekdayNames[static_cast<std::size_t>((w.weekday == 0 ? 7 : w.weekday) - 1)];
    std::string abbreviation = w.weekday == calendar::kWorldDay       ? "WT"
                               : w.weekday == calendar::kWorldLeapDay ? "ST"
                                                                      : base::FirstChars(word, 2);
    c.shortForm = abbreviation + Places(w.date.day, 3, ".") + Places(w.date.month, 2, " ");
    c.longForm = word + Places(w.date.day, 3, ".") + MonthName(w.date);
    c.header = c.longForm;
    c.headerWidth = 36;
    return c;
}

ColumnText EasterMoonForm(const DayLine& line) {
    calendar::EasterMoonDate e =
        calendar::EasterMoonDateOf(line.n, line.settings->EasterMoonVariant, calendar::ReformOf(*line.settings));
    ColumnText c;
    c.colour = kCalendarColour;
    if (e.moonDay == 14) c.colour = kFullMoonColour;
    if (e.easterLimit) c.colour = kEasterLimitColour;
    if (e.embolismicMonth != 0 && e.moonMonth == e.embolismicMonth) c.colour = kEmbolismicMonthColour;
    c.shortForm = Places(e.moonDay, 2, ".") + Places(e.moonMonth, 2, ".") + Places(e.goldenNumber, 2, " ");
    c.header = " " + Places(e.moonDay, 2, ".") + Places(e.moonMonth, 2) + " Goldene Zahl = " + Places(e.goldenNumber, 2) +
               " Epakte = " + Places(e.epact, 2);
    c.longForm = Places(e.moonDay, 2, ".") + Places(e.moonMonth, 2, ".") + " GZ = " + Places(e.goldenNumber, 2) +
                 " EP = " + Places(e.epact, 2);
    c.headerWidth = 38;
    return c;
}

ColumnText KhayamForm(const DayLine& line) {
    CalendarDate d = calendar::DayNumberToKhayamDate(line.n);
    return DateColumn(d, data::kKhayamMonthNames[static_cast<std::size_t>(d.month - 1)], kCalendarColour, 32);
}

ColumnText FrenchForm(const DayLine& line) {
    CalendarDate d = calendar::DayNumberToFrenchDate(line.n);
    ColumnText c = DateColumn(d, data::kFrenchMonthNames[static_cast<std::size_t>(d.month - 1)],
                              d.day % 10 == 0 ? kFeastColour : kCalendarColour, 32);
    c.longForm = std::string(calendar::FrenchDayName(d.day, d.month)) + c.longForm;
    c.header = c.longForm;
    return c;
}

// Stem and branch of the naming setting: German names, Chinese syllables, or none.
std::string StemAndBranch(int naming, int stem, int branch) {
    if (naming != 1 && naming != 2) return "-";
    const std::size_t row = static_cast<std::size_t>(naming - 1);
    return std::string(data::kChineseStemNames[row][static_cast<std::size_t>(stem - 1)]) + "-" +
           data::kChineseBranchNames[row][static_cast<std::size_t>(branch - 1)];
}

ColumnText ChineseForm(const DayLine& line) {
    const calendar::ChineseDate d = calendar::ChineseDateFromDayNumber(line.n, calendar::ChineseSkyOf(*line.settings));
    const bool leap = d.month > 100;
    const int month = leap ? d.month - 100 : d.month;
    ColumnText c;
    c.colour = kCalendarColour;
    // D2.M2[*].Y2 begins both the short form and the date.
    std::string date;
    date.reserve(48);
    base::AppendPlaces(date, d.day, 2);
    date += '.';
    base::AppendPlaces(date, month, 2);
    date += leap ? "*." : ".";
    base::AppendPlaces(date, d.cycleYear, 2);
    c.shortForm = date;
    c.shortForm += ' ';
    date += '.';
    base::AppendPlaces(date, d.cycle, d.cycle < -9 ? 3 : 2);
    const int naming = line.settings->ChineseNaming;
    const std::string yearPair = StemAndBranch(naming, d.yearStem, d.yearBranch);
    const std::string dayPair = StemAndBranch(naming, d.dayStem, d.dayBranch);
    std::string start = std::move(date);
    start += ' ';
    start += yearPair;
    start += ' ';
    c.header = start;
    c.header += dayPair;
    const std::size_t headerLength = base::CodePointLength(c.header);
    if (headerLength > 39) c.header = base::MidChars(c.header, 6, headerLength);
    c.headerWidth = 39;
    // The line: the day's pair right-aligned so that it ends in place 32, or only its branch
    // where the pair does not fit.
    const std::size_t startLength = base::CodePointLength(start);
    const std::string_view dayBranch =
        naming == 1 || naming == 2
            ? std::string_view(data::kChineseBranchNames[static_cast<std::size_t>(naming - 1)][static_cast<std::size_t>(d.dayBranch - 1)])
            : std::string_view();
    const std::string_view tail = startLength + base::CodePointLength(dayPair) + 1 < 32 ? std::string_view(dayPair) : dayBranch;
    const std::size_t tailLength = base::CodePointLength(tail);
    const std::size_t room = 32 > startLength ? 32 - startLength : 0;
    if (tailLength < room) start.append(room - tailLength, ' ');
    start += tail;
    c.longForm = startLength + std::max(tailLength, room) > 32 ? base::FirstChars(start, 32) : std::move(start);
    return c;
}

ColumnText MayaForm(const DayLine& line) {
    ColumnText c;
    c.colour = kCalendarColour;
    std::string text = MayaDateText(line.n, calendar::MayaEpochsOf(*line.settings));
    c.shortForm = base::LastChars(text, 10);
    c.shortColumn = layout::kSecondCalendarColumn - 1;  // ten digits
    c.longForm = text;
    std::string digits = base::LastChars(text, 10);
    std::string grouped = base::FirstChars(text, base::CodePointLength(text) - 10);
    for (int k = 0; k < 5; ++k) grouped += (k ? "." : "") + digits.substr(static_cast<std::size_t>(2 * k), 2);
    c.header = grouped;
    c.headerWidth = 38;
    return c;
}

// The three curves of body, feeling and mind and their average across the column.
void DrawBiorhythm(const DayLine& line) {
    Toolkit& tk = *line.toolkit;
    using layout::kHeaderRow;
    const bool calendarText = line.OptionOn(base::kOptCalendarText);
    const astro::BiorhythmColumns b = astro::BiorhythmPositions(line.n, line.settings->ReferenceDay, calendarText);
    const int a = b.amplitude;
    const int first = layout::kSecondCalendarColumn;
    const bool headings = line.row == layout::kCursorHomeRow;
    // The positions count from column 16; the curves start at the column's first place.
    auto at = [](int position) { return position - 16 + layout::kSecondCalendarColumn; };
    for (int c = first; c <= first + 2 * a; ++c) {
        WriteText(tk, line.row, c, "┼", c == first + a ? kBiorhythmZeroColour : kBiorhythmAxisColour);
        if (headings) {
            if (c == first || c == first + a - 1) WriteText(tk, line.row, c, "-", kFeelingColour);
            if (c == first + 2 * a || c == first + a + 1) WriteText(tk, line.row, c, "+", kMindColour);
        }
        if (c == at(b.x23)) WriteText(tk, line.row, c, "*", kBodyColour);
        if (c == at(b.x28)) WriteText(tk, line.row, c, "*", kFeelingColour);
        if (c == at(b.x33)) WriteText(tk, line.row, c, "*", kMindColour);
        if (c == at(b.average)) WriteText(tk, line.row, c, "*", kAverageColour);
    }
    WriteText(tk, line.row, first + 1 + 2 * a, calendarText ? "  " : " ", kDayColour);
    if (headings && calendarText) {
        WriteText(tk, kHeaderRow, 44, "Körper", kBodyColour);
        WriteText(tk, kHeaderRow, 51, "Gefühl", kFeelingColour);
        WriteText(tk, kHeaderRow, 58, "Geist", kMindColour);
        WriteText(tk, kHeaderRow, 64, "Durchschnitt", kAverageColour);
    }
}

ColumnText NoForm(const DayLine&) { return {}; }

// The checks of the entries: most need only the text (and today, for what it leaves out), some a
// setting.
template <calendar::EntryOutcome (*Check)(std::string_view, const calendar::CalendarDate&)>
calendar::EntryOutcome TextOnly(std::string_view text, const base::SettingsState&) {
    return Check(text, Today());
}
calendar::EntryOutcome CheckJulianDayEntry(std::string_view text, const base::SettingsState&) {
    return calendar::CheckDayNumberEntry(text, calendar::DateSystem::kJulianDay);
}
calendar::EntryOutcome CheckModifiedJulianDayEntry(std::string_view text, const base::SettingsState&) {
    return calendar::CheckDayNumberEntry(text, calendar::DateSystem::kModifiedJulianDay);
}
calendar::EntryOutcome CheckIslamicEntry(std::string_view text, const base::SettingsState& settings) {
    return calendar::CheckIslamicEntry(text, Today(), calendar::IslamicVariantOf(settings));
}
calendar::EntryOutcome CheckMayaEntry(std::string_view text, const base::SettingsState& settings) {
    return calendar::CheckMayaEntry(text, calendar::MayaEpochsOf(settings));
}
calendar::EntryOutcome CheckChineseEntry(std::string_view text, const base::SettingsState& settings) {
    return calendar::CheckChineseEntry(text, calendar::ChineseSkyOf(settings));
}
calendar::EntryOutcome CheckReferenceDayEntry(std::string_view text, const base::SettingsState& settings) {
    return calendar::CheckMainEntry(text, Today(), calendar::ReformOf(settings));
}

using namespace base;  // the option bits

// clang-format off
// In the order of the "Kalender1" and then the "Kalender2" menu; the "Datum" menu and the
// holiday lists of the "Text" menu follow the same order.
constexpr SecondCalendarRow kRows[] = {
    {kOptGregorian, 1, "Gregorianischer", Command::kShowGregorian, nullptr, GregorianForm, nullptr,
     {"Gregorianisch", Command::kGregorianDate, "Gregorianisches:", 11, TextOnly<calendar::CheckGregorianEntry>}, {}},
    {kOptJulian, 1, "Julianischer", Command::kShowJulian, nullptr, JulianForm, nullptr,
     {"Julianisch", Command::kJulianDate, "Julianisches Datum:", 11, TextOnly<calendar::CheckJulianEntry>},
     {"Orthodoxe Feiertage", Command::kOrthodoxHolidays, kOptOrthodoxHolidays}},
    {kOptIslamic, 1, "Islamischer", Command::kShowIslamic, ChooseIslamicVariant, IslamicForm, nullptr,
     {"Islamisch", Command::kIslamicDate, "Islamisches Datum:", 11, CheckIslamicEntry},
     {"Islamische Feiertage", Command::kIslamicHolidays, kOptIslamicHolidays}},
    {kOptCoptic, 1, "Koptischer", Command::kShowCoptic, nullptr, CopticForm, nullptr,
     {"Koptisch", Command::kCopticDate, "Koptisches Datum:", 11, TextOnly<calendar::CheckCopticEntry>},
     {"Koptische Feiertage", Command::kCopticHolidays, kOptCopticHolidays}},
    {kOptJewish, 1, "Jüdischer", Command::kShowJewish, nullptr, JewishForm, nullptr,
     {"Jüdisch", Command::kJewishDate, "Jüdisches Datum:", 11, TextOnly<calendar::CheckJewishEntry>},
     {"Jüdische Feiertage", Command::kJewishHolidays, kOptJewishHolidays}},
    {kOptKhayam, 1, "Khayam", Command::kShowKhayam, nullptr, KhayamForm, nullptr,
     {"Khayam", Command::kKhayamDate, "Khayam Datum:", 11, TextOnly<calendar::CheckKhayamEntry>}, {}},
    {kOptEthiopian, 1, "Äthiopischer", Command::kShowEthiopian, nullptr, EthiopianForm, nullptr,
     {"Äthiopisch", Command::kEthiopianDate, "Äthiopisches Datum:", 11, TextOnly<calendar::CheckEthiopianEntry>}, {}},
    {kOptBadi, 1, "Badí - Bahá'í", Command::kShowBadi, nullptr, BadiForm, nullptr,
     {"Badí - Bahá'í", Command::kBadiDate, "Bahá'í Datum:", 11, TextOnly<calendar::CheckBadiEntry>}, {}},
    {kOptEgyptian, 1, "Ägyptischer", Command::kShowEgyptian, nullptr, EgyptianForm, nullptr,
     {"Ägyptisch", Command::kEgyptianDate, "Ägyptisches Datum:", 11, TextOnly<calendar::CheckEgyptianEntry>}, {}},
    {kOptFrench, 1, "Französischer", Command::kShowFrench, nullptr, FrenchForm, nullptr,
     {"Französisch", Command::kFrenchDate, "Französisches Datum:", 11, TextOnly<calendar::CheckFrenchEntry>}, {}},
    {kOptMaya, 1, "Kalender der Mayas", Command::kShowMaya, nullptr, MayaForm, nullptr,
     {"Mayadatum", Command::kMayaDate, "Maya Datum:", 14, CheckMayaEntry}, {}},
    {kOptChinese, 1, "Chinesischer", Command::kShowChinese, ChineseNamingDialog, ChineseForm, nullptr,
     {"Chinesisch", Command::kChineseDate, "Chinesisches Datum (Tag.Monat.Zyklusjahr.Zyklus):", 13, CheckChineseEntry},
     {"Chinesische Feiertage", Command::kChineseHolidays, kOptChineseHolidays}},
    {kOptJulianDays, 1, "Julianische Tage", Command::kShowJulianDays, nullptr, JulianDaysForm, nullptr,
     {"Julianische Tage", Command::kJulianDayNumber, "Julianischer Tag:", 8, CheckJulianDayEntry}, {}},
    {kOptModifiedJulianDays, 1, "Modif. Julianische Tage", Command::kShowModifiedJulianDays, nullptr, ModifiedJulianDaysForm, nullptr,
     {"Mod. Julian. Tage", Command::kModifiedJulianDayNumber, "Mod. Julianischer Tag:", 8, CheckModifiedJulianDayEntry}, {}},
    // The biorhythm counts from the reference day, which its entry sets.
    {kOptBiorhythm, 1, "Biorhythmus", Command::kShowBiorhythm, nullptr, NoForm, DrawBiorhythm,
     {"Differenzdatum", Command::kReferenceDay, "Differenzdatum:", 11, CheckReferenceDayEntry, true}, {}},
    {kOptWorld, 2, "Weltkalender der UNO", Command::kShowWorld, nullptr, WorldForm, nullptr, {}, {}},
    {kOptRoman, 2, "Römische Tagesbezeichnung", Command::kShowRoman, nullptr, RomanForm, nullptr, {}, {}},
    {kOptEasterMoon, 2, "Ostermondkalender", Command::kShowEasterMoon, EasterMoonVariantDialog, EasterMoonForm, nullptr, {}, {}},
};
// clang-format on

// The row of each command of the rows (-1: none). A row's calendar and holiday list are option
// commands, its date entry one of the date entries, and every date entry has its row; anything
// else stops the build.
constexpr CommandTable<std::int8_t> RowsByCommand() {
    CommandTable<std::int8_t> table{};
    table.fill(-1);
    auto place = [&table](Command command, std::size_t row, CommandRange range) {
        if (!range.Holds(command) || table[IndexOf(command)] != -1) throw "a row's command out of its group or twice";
        table[IndexOf(command)] = static_cast<std::int8_t>(row);
    };
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        place(kRows[i].command, i, kOptionCommands);
        if (kRows[i].entry.menuItem != nullptr) place(kRows[i].entry.command, i, kDateEntryCommands);
        if (kRows[i].holidays.menuItem != nullptr) place(kRows[i].holidays.command, i, kOptionCommands);
    }
    for (std::size_t i = IndexOf(kDateEntryCommands.first); i <= IndexOf(kDateEntryCommands.last); ++i)
        if (table[i] == -1) throw "a date entry without its row";
    return table;
}

constexpr CommandTable<std::int8_t> kRowOfCommand = RowsByCommand();

}  // namespace

std::string MayaDateText(DayNumber n, const calendar::MayaEpochs& epochs) {
    const calendar::TzolkinDay tzolkin = calendar::TzolkinDayOf(n, epochs);
    const calendar::HaabDay haab = calendar::HaabDayOf(n, epochs);
    return base::FormatPicture("##", tzolkin.number) + " " +
           base::PadRight(data::kTzolkinNames[static_cast<std::size_t>(tzolkin.name)], 8) + base::FormatPicture("##", haab.day) +
           " " + base::PadRight(data::kHaabNames[static_cast<std::size_t>(haab.month)], 7) +
           calendar::LongCountDigits(calendar::DayNumberToLongCount(n, epochs));
}

std::span<const SecondCalendarRow> SecondCalendars() { return kRows; }

int SecondCalendarBit(std::uint64_t optionWord) {
    for (int bit = 0; bit < 22; ++bit)  // bits 22 and 23 of the default word choose nothing
        if (base::OptionOn(optionWord, bit)) return bit;
    return -1;
}

const SecondCalendarRow* CalendarRowOf(Command command) {
    const std::int8_t row = kRowOfCommand[IndexOf(command)];
    return row < 0 ? nullptr : &kRows[static_cast<std::size_t>(row)];
}

const SecondCalendarRow* ChosenSecondCalendar(std::uint64_t optionWord) {
    int bit = SecondCalendarBit(optionWord);
    for (const SecondCalendarRow& row : kRows)
        if (row.bit == bit) return &row;
    return nullptr;
}

int DrawSecondCalendar(const DayLine& line) {
    Toolkit& tk = *line.toolkit;
    const SecondCalendarRow* row = ChosenSecondCalendar(line.settings->OptionWord);
    using layout::kDayTextColumn;
    if (row == nullptr) return kDayTextColumn;
    if (row->draw != nullptr) {
        row->draw(line);
        return kDayTextColumn;
    }
    ColumnText c = row->form(line);
    if (line.OptionOn(base::kOptCalendarText)) {
        WriteText(tk, line.row, c.shortColumn, c.shortForm, c.colour);
        if (line.row == layout::kCursorHomeRow && !c.header.empty())
            WriteText(tk, layout::kHeaderRow, layout::kPanelColumn,
                      base::PadRight(c.header, static_cast<std::size_t>(c.headerWidth)), c.colour == 0 ? kDayColour : c.colour);
        // The Maya form's ten digits reach the text column: the text keeps a blank after them.
        const int end = c.shortColumn + static_cast<int>(base::CodePointLength(base::TrimRight(c.shortForm)));
        return std::max(kDayTextColumn, end + 1);
    }
    WriteText(tk, line.row, layout::kSecondCalendarColumn, base::PadRight(c.longForm, layout::kSecondCalendarWidth), c.colour);
    return kDayTextColumn;
}

}  // namespace merido::ui
