// The system date and time. Tests and the headless screen set a clock of their own: the clock is
// the process's one source of "now", so its replacement is process-wide too.
#pragma once

#include <functional>

namespace merido::base {

struct SystemDateTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The local date and time now.
SystemDateTime SystemNow();

// Replaces the clock (nullptr restores the real one).
void SetSystemClock(std::function<SystemDateTime()> clock);

// Seconds of the day of the system time (hours x 3600 + minutes x 60 + seconds).
inline int SecondsOfDay(const SystemDateTime& t) { return t.hour * 3600 + t.minute * 60 + t.second; }

}  // namespace merido::base
