// Typed dates of every calendar: the text goes through each calendar's entry check. An accepted
// entry must give a day of the Julian period, and a calendar that converts both ways must give
// the typed date back from that day.
//
// Input: four bytes that choose the settings the checks read, then the typed text.
//   byte 0: the reform (one of the named ones, or the earliest or the latest possible)
//   byte 1: the Islamic variant and the Maya epoch
//   byte 2: today's date, for texts without a year or without any date
//   byte 3: the current day of the day and year jumps
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/number_text.h"
#include "base/system_clock.h"
#include "calendar/badi.h"
#include "calendar/coptic.h"
#include "calendar/date_text.h"
#include "calendar/day_number.h"
#include "calendar/islamic.h"
#include "calendar/jewish.h"
#include "calendar/main_date_check.h"
#include "calendar/maya.h"
#include "fuzz_support.h"

namespace merido::fuzz {
namespace {

using calendar::CalendarDate;
using calendar::DayNumber;
using calendar::EntryOutcome;
using calendar::kMaxDayNumber;
using calendar::YearWindow;

constexpr std::size_t kHeaderBytes = 4;

// The settings the checks take, chosen by the input's header.
struct Choices {
    calendar::Reform reform;
    calendar::IslamicVariant islamicVariant;
    calendar::MayaEpochs maya;
    CalendarDate today;
};
Choices State;

void SetUpState(const std::uint8_t* header) {
    State = Choices{};
    const int reform = header[0] % (calendar::kReformPresetCount + 2);
    if (reform < calendar::kReformPresetCount) {
        State.reform = {calendar::ReformPresets[static_cast<std::size_t>(reform)].firstGregorianDay};
    } else if (reform == calendar::kReformPresetCount) {
        State.reform = calendar::ReformEndingOn(1, 1, -4713);  // Gregorian from the second day on
    } else {
        State.reform = calendar::ReformEndingOn(31, 12, 3267);  // Julian throughout
    }

    State.islamicVariant = calendar::IslamicVariantOf(header[1] % 5);
    static constexpr std::array<std::int32_t, 5> kMayaEpochs = {584286, 584285, 584283, 1, kMaxDayNumber};
    State.maya.LongCount = kMayaEpochs[(header[1] / 5) % kMayaEpochs.size()];

    static constexpr std::array<int, 8> kYears = {2000, 1970, 2024, 2099, 1, 1582, 3267, 3268};
    State.today = {static_cast<std::int16_t>(1 + header[2] % 28), static_cast<std::int16_t>(1 + (header[2] / 8) % 12),
                   kYears[header[2] % kYears.size()]};
}

void RequireInRange(const EntryOutcome& entry) {
    if (entry.accepted) MERIDO_REQUIRE(entry.day >= 0 && entry.day <= kMaxDayNumber);
    else MERIDO_REQUIRE(!entry.refusal.Ok());
}

// A calendar whose accepted date must come back unchanged from its day number.
struct TwoWayCalendar {
    EntryOutcome (*check)(std::string_view, const CalendarDate&);
    YearWindow window;
    CalendarDate (*fromDayNumber)(DayNumber);
};

const TwoWayCalendar kTwoWayCalendars[] = {
    {calendar::CheckGregorianEntry, YearWindow::kOn, calendar::DayNumberToGregorianDate},
    {calendar::CheckJulianEntry, YearWindow::kOn, calendar::DayNumberToJulianDate},
    {[](std::string_view t, const CalendarDate& today) { return calendar::CheckIslamicEntry(t, today, State.islamicVariant); },
     YearWindow::kOff, [](DayNumber n) { return calendar::DayNumberToIslamicDate(n, State.islamicVariant); }},
    {calendar::CheckJewishEntry, YearWindow::kOn, calendar::DayNumberToJewishDate},
    {calendar::CheckCopticEntry, YearWindow::kOff,
     [](DayNumber n) { return calendar::DayNumberToCopticDate(n, calendar::kCopticEpoch); }},
    {calendar::CheckEthiopianEntry, YearWindow::kOff,
     [](DayNumber n) { return calendar::DayNumberToCopticDate(n, calendar::kEthiopianEpoch); }},
    {calendar::CheckEgyptianEntry, YearWindow::kOff, [](DayNumber n) { return calendar::DayNumberToEgyptianDate(n).date; }},
    // The Khayam and the French Revolutionary entry join this table with their calendars.
};

void CheckTwoWay(const TwoWayCalendar& calendar, std::string_view text) {
    const EntryOutcome entry = calendar.check(text, State.today);
    RequireInRange(entry);
    if (entry.accepted)
        MERIDO_REQUIRE(calendar.fromDayNumber(entry.day) == calendar::ParseDateText(text, calendar.window, State.today));
}

// A date after the last Julian date that falls into the reform gap lands in the Julian part,
// ten days earlier (or as many as the reform skips); every other date comes back.
void CheckMainCalendar(std::string_view text) {
    const EntryOutcome entry = calendar::CheckMainEntry(text, State.today, State.reform);
    RequireInRange(entry);
    if (!entry.accepted) return;
    const CalendarDate typed = calendar::ParseDateText(text, YearWindow::kOn, State.today);
    const bool inGap = calendar::DateKey(typed.day, typed.month, typed.year) > State.reform.LastJulianDateKey() &&
                       entry.day < State.reform.FirstGregorianDay;
    if (!inGap) MERIDO_REQUIRE(calendar::DateFromDayNumber(entry.day, State.reform) == typed);
}

// The fifth intercalary day of a year that has four is the first day of the last month.
void CheckBadi(std::string_view text) {
    const EntryOutcome entry = calendar::CheckBadiEntry(text, State.today);
    RequireInRange(entry);
    if (!entry.accepted) return;
    const CalendarDate typed = calendar::ParseDateText(text, YearWindow::kOff, State.today);
    const CalendarDate back = calendar::DayNumberToBadiDate(entry.day).date;
    if (typed.month == 19 && typed.day == 5 && back.month == 20) MERIDO_REQUIRE(back.day == 1 && back.year == typed.year);
    else MERIDO_REQUIRE(back == typed);
}

void CheckMaya(std::string_view text) {
    const EntryOutcome entry = calendar::CheckMayaEntry(text, State.maya);
    RequireInRange(entry);
    const calendar::MayaParse parsed = calendar::ParseMayaText(text, State.maya);
    MERIDO_REQUIRE(parsed.validation.Ok() == entry.accepted);
    if (parsed.validation.Ok()) MERIDO_REQUIRE(parsed.digits.size() == 10);
    else MERIDO_REQUIRE(parsed.validation.system == calendar::DateSystem::kMaya);
}

}  // namespace
}  // namespace merido::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace merido;
    if (size < fuzz::kHeaderBytes) return -1;
    fuzz::SetUpState(data);
    const calendar::DayNumber current = static_cast<calendar::DayNumber>(std::int64_t{data[3]} * calendar::kMaxDayNumber / 255);
    const std::string_view text(reinterpret_cast<const char*>(data + fuzz::kHeaderBytes), size - fuzz::kHeaderBytes);

    calendar::ParseDateText(text, calendar::YearWindow::kOff, fuzz::State.today);
    calendar::ParseDateText(text, calendar::YearWindow::kOn, fuzz::State.today);
    fuzz::CheckMainCalendar(text);
    for (const fuzz::TwoWayCalendar& c : fuzz::kTwoWayCalendars) fuzz::CheckTwoWay(c, text);
    fuzz::CheckBadi(text);
    fuzz::CheckMaya(text);
    fuzz::RequireInRange(calendar::CheckDayNumberEntry(text, calendar::DateSystem::kJulianDay));
    fuzz::RequireInRange(calendar::CheckDayNumberEntry(text, calendar::DateSystem::kModifiedJulianDay));
    fuzz::RequireInRange(calendar::CheckDayJump(text, current));
    fuzz::RequireInRange(calendar::CheckYearJump(text, current, fuzz::State.reform));
    // The Chinese entry check, with its range requirement, goes here with the Chinese calendar;
    // until then its reader alone.
    calendar::ParseChineseText(text);
    return 0;
}
