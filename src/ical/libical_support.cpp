#include "ical/libical_support.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <ctime>

namespace merido::ical {

std::string ComponentText(icalcomponent* c) {
    char* text = icalcomponent_as_ical_string_r(c);
    std::string out = text != nullptr ? text : "";
    std::free(text);
    return out;
}

Component NewCalendar(std::string_view name) {
    Component cal(icalcomponent_new_vcalendar());
    icalcomponent_add_property(cal.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(cal.get(), icalproperty_new_prodid(std::string(kProductId).c_str()));
    icalcomponent_add_property(cal.get(), icalproperty_new_calscale("GREGORIAN"));
    icalproperty* calName = icalproperty_new_x(std::string(name).c_str());
    icalproperty_set_x_name(calName, "X-WR-CALNAME");
    icalcomponent_add_property(cal.get(), calName);
    return cal;
}

std::optional<icaltimetype> IcalDate(DayNumber n) {
    if (n < 0 || n > calendar::kMaxDayNumber) return std::nullopt;
    calendar::CalendarDate d = calendar::DayNumberToGregorianDate(n);
    if (d.year < 1 || d.year > 9999) return std::nullopt;
    icaltimetype t = icaltime_null_date();
    t.year = d.year;
    t.month = d.month;
    t.day = d.day;
    return t;
}

std::optional<DayNumber> DayOfIcalDate(const icaltimetype& t) {
    if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > icaltime_days_in_month(t.month, t.year))
        return std::nullopt;
    std::int64_t n = calendar::GregorianDateToDayNumber(t.day, t.month, t.year);
    if (n < 0 || n > calendar::kMaxDayNumber) return std::nullopt;
    return static_cast<DayNumber>(n);
}

icaltimetype NowUtc() { return icaltime_from_timet_with_zone(std::time(nullptr), 0, icaltimezone_get_utc_timezone()); }

QuietStandardError::QuietStandardError() {
    std::fflush(stderr);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (saved_ >= 0) ::dup2(nowhere, STDERR_FILENO);
    ::close(nowhere);
}

QuietStandardError::~QuietStandardError() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
}

}  // namespace merido::ical
