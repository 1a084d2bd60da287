// An astronomical event belongs to the page line of its local day only.
#pragma once

#include <optional>

#include "astro/local_time.h"

namespace merido::astro {

// The local time of the instant when its local day is day n; nothing on any other day.
inline std::optional<LocalTime> LocalTimeOnDay(double instant, DayNumber n, const Observer& observer) {
    LocalTime t = LocalEventTime(instant, observer);
    if (t.day != n) return std::nullopt;
    return t;
}

}  // namespace merido::astro
