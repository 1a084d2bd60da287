// The few pieces of libical this layer shares: components owned and freed, text out, and dates
// between day numbers and iCalendar's Gregorian dates.
#pragma once

#include <libical/ical.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/day_number.h"

namespace merido::ical {

using calendar::DayNumber;

struct ComponentFree {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

// The identification of the program in every calendar it writes.
inline constexpr std::string_view kProductId = "-//Merido//Merido Kalender//DE";

// The component as iCalendar text: escaped, folded, lines ended by CR LF.
std::string ComponentText(icalcomponent* c);

// A VCALENDAR with VERSION, PRODID, CALSCALE and the calendar's name.
Component NewCalendar(std::string_view name);

// The iCalendar date of a day: the Gregorian date of its day number (before the reform too),
// for the years 1 … 9999 that the format can hold; nothing for a day before 1.1.1.
std::optional<icaltimetype> IcalDate(DayNumber n);
// The day number of an iCalendar date; nothing outside the days the calendar knows.
std::optional<DayNumber> DayOfIcalDate(const icaltimetype& t);

// The time stamp of an export: now, in UTC.
icaltimetype NowUtc();

// While it lives, the standard error output goes nowhere: libical writes its parser's warnings
// there, which would stand on the terminal's screen or in a script's output.
class QuietStandardError {
public:
    QuietStandardError();
    ~QuietStandardError();
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_ = -1;
};

}  // namespace merido::ical
