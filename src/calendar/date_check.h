// What the checks and the typed entries of the calendars share: the range check that closes every
// check, the numbering of years before 1, and the entry pattern (split, check, convert).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "calendar/date_text.h"
#include "calendar/day_number.h"

namespace merido::calendar {

// The fault of that system.
inline Validation Fault(DateFault fault, DateSystem system, std::int64_t number = 0) { return {fault, system, number}; }

// The last step of every check: a day number above the range, or below it.
inline Validation CheckRange(std::int64_t n, DateSystem system) {
    if (n > kMaxDayNumber) return Fault(DateFault::kAboveRange, system);
    if (n < 0) return Fault(DateFault::kBelowRange, system);
    return {};
}

// A typed date on the input line (or one given whole): split with the calendar's year window,
// check, convert.
template <typename Validate, typename Convert>
EntryOutcome CheckDateEntry(std::string_view text, const CalendarDate& today, YearWindow window, Validate validate, Convert convert,
                            DateForm form = DateForm::kTyped) {
    const std::optional<CalendarDate> split = form == DateForm::kWhole ? ParseWholeDateText(text, window, today)
                                                                       : ParseDateText(text, window, today);
    if (!split) return RefuseEntry({DateFault::kForm});
    const CalendarDate& d = *split;
    const Validation v = validate(d.day, d.month, d.year);
    if (!v.Ok()) return RefuseEntry(v);
    return AcceptEntry(convert(d.day, d.month, d.year));
}

}  // namespace merido::calendar
