// An astronomical event belongs to the page line of its local day only.
#pragma once

#include <cmath>
#include <optional>

#include "astro/local_time.h"

namespace merido::astro {

// Whether the local day of the instant lies more than `days` days from day n for certain,
// without working it out: the local day is less than |zone| / 24 + 4 days from the instant.
// (A zone that is no number decides nothing.)
inline bool LocalDayFarFrom(double instant, DayNumber n, double days, const Observer& observer) {
    return std::fabs(instant - n) >= days + 4 + std::fabs(observer.TimeZoneHours) / 24;
}

// The local time of the instant when its local day is day n; nothing on any other day.
inline std::optional<LocalTime> LocalTimeOnDay(double instant, DayNumber n, const Observer& observer) {
    if (LocalDayFarFrom(instant, n, 0, observer)) return std::nullopt;
    LocalTime t = LocalEventTime(instant, observer);
    if (t.day != n) return std::nullopt;
    return t;
}

}  // namespace merido::astro
