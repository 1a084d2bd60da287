// The special clocks of the main screen, each computed from scratch at every call: local mean
// time, local mean sidereal time, the Julian Date now, the part of the year passed, the Jewish
// clock and a binary clock; and the ordinary time of day.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "astro/local_time.h"

namespace merido::astro {

// The seconds of the day of a clock text hh:mm:ss (each field read as a number; a missing
// field counts 0).
std::int32_t ClockSeconds(std::string_view clockText);

// In the clocks below, the zone is the observer's plus one hour when today is in summer time.

// Local mean time of the observer's longitude (4 s of time per arc minute), " h:mm:ss" with a
// blank for a leading zero of the hour; exactly one day shows as 24:00:00.
std::string LocalMeanTimeClock(std::string_view clockText, const Observer& observer);
// Local mean sidereal time (Meeus (12.4) for Greenwich, minus the west longitude), " h:mm:ss".
std::string SiderealClock(std::string_view clockText, const Observer& observer);
// The Julian Date of the system time, seven places and five decimals.
std::string JulianTimeClock(const Observer& observer);
// The percentage of the current year of the main calendar passed at the system time.
std::string YearClock(const Observer& observer);
// Hours counted from 18 h and parts (1080 to the hour): " h:pppp".
std::string JewishClock(std::string_view clockText);
// Hour, minute and second in binary digits, 5, 6 and 6 places: "01101:000101:001001".
std::string BinaryClock(std::string_view clockText);
// hh:mm:ss; a value beyond one day is taken modulo one day, exactly one day is 00:00:00.
std::string TimeOfDayText(std::int64_t seconds);

}  // namespace merido::astro
