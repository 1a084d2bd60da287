// The moon: its geocentric ecliptic position, its perigee and apogee, its greatest northern and
// southern declinations.
#pragma once

#include <optional>

#include "astro/local_time.h"
#include "calendar/day_number.h"

namespace merido::astro {

using calendar::DayNumber;

// Geocentric ecliptic position from the main periodic terms of the ELP-2000/82 theory
// (Meeus (47.1) ff.), the instant used as dynamical time. Longitude includes a fixed nutation
// allowance of 0.00461 degree; accurate to about 10" in longitude and 4" in latitude.
// Latitude comes in [0, 360): a southern latitude b as 360 + b.
struct MoonPosition {
    double longitude = 0;  // degrees, [0, 360)
    double latitude = 0;   // degrees, [0, 360)
    double distance = 0;   // km, centre to centre
};
MoonPosition MoonEclipticPosition(double jd);

// The sums of the periodic terms over the tables of longitude/distance and latitude.
struct MoonSums {
    double sumL = 0;  // 1e-6 degree
    double sumR = 0;  // 1e-3 km
    double sumB = 0;  // 1e-6 degree
};
MoonSums MoonPeriodicSums(double d, double m, double mp, double f, double e);

// The apogee and the perigee estimated from the day's place in its year, counted from the
// apsides of December 1999 (Meeus (50.1) ff.); near our time good to a quarter of an hour
// (apogee) and half an hour (perigee), without a correction for Delta T.
struct MoonApsisInstants {
    double perigee = 0;  // Julian Date
    double apogee = 0;
};
MoonApsisInstants MoonApsides(DayNumber n, const calendar::Reform& reform);

// The greatest northern (selector 1) or southern (any other selector) declination of the month
// estimated from the day's place in its Julian year, counted from January 2000 (Meeus,
// chapter 52), without a correction for Delta T. The declination is a magnitude, positive for
// both.
struct DeclinationExtreme {
    double instant = 0;      // Julian Date
    double declination = 0;  // degrees
};
DeclinationExtreme MoonDeclinationExtreme(DayNumber n, int selector, const calendar::Reform& reform);

// The declination extreme whose local day is n, with its local time; nothing on other days.
// The estimated cycle drifts away from the extremes far before our era, so the neighbouring
// cycles are looked at too when neither extreme of the day's own cycle falls on it.
struct DeclinationOnDay {
    DeclinationExtreme extreme;
    bool north = false;
    LocalTime time;
};
std::optional<DeclinationOnDay> MoonDeclinationOnDay(DayNumber n, const Observer& observer);

}  // namespace merido::astro
