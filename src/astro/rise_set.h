// Rise and set of sun and moon and civil twilight at the observer's place: the sine of the
// altitude is evaluated every hour of the local day and each two-hour window is searched for a
// crossing of the horizon altitude by quadratic interpolation through three values (the method
// of Montenbruck and Pfleger). Positions come from short low-precision series, good to about a
// minute of arc for the sun and a few for the moon, so that the times are good to a minute or
// two (the moon's parallax is allowed for only in its horizon altitude).
#pragma once

#include <cstdint>

#include "astro/local_time.h"
#include "calendar/day_number.h"

namespace merido::astro {

using calendar::DayNumber;

// What each of the three columns of the page gives the rise and set of.
enum class RiseSetKind : std::uint8_t {
    kMoon,      // "    Mond", horizon +8'
    kSun,       // "         Sonne", horizon -50'
    kTwilight,  // "      Dämmerung  ", the sun 6 degrees below
};

// The bodies of the search.
enum class Body : std::uint8_t { kSun, kMoon };

// The local hours of rise and set found from mjd0 (local midnight, in universal time) through
// the following 24 hours, 0 where none was found; a later event of a kind overwrites an earlier.
// The longitude is in degrees, east negative.
struct RiseSetResult {
    double rise = 0;
    double set = 0;
    bool above = false;  // above the horizon altitude at local midnight
};
RiseSetResult RiseSetSearch(Body body, double mjd0, double longitude, double sinPhi, double cosPhi, double sinH0);

// Rise and set of a column's kind on day n, whose date in the main calendar is (day, month,
// year), in decimal hours of local time with the zone and summer time of that date (0 where
// there is none), and whether the object (or the twilight's sun) is above its horizon altitude
// at local midnight.
RiseSetResult RiseSetOnDay(RiseSetKind kind, DayNumber n, int day, int month, std::int32_t year, const Observer& observer);

// The parabola through (-1, y-), (0, y0), (+1, y+): its extremum and its zeros in [-1, 1].
// When the three values lie on a straight line there is no extremum (xe = 0, ye = y0) and the
// line's one zero is given if it lies in [-1, 1].
struct QuadraticResult {
    double xe = 0, ye = 0;
    double zero1 = 0, zero2 = 0;
    int zeros = 0;
};
QuadraticResult QuadraticInterpolation(double yMinus, double y0, double yPlus);

// The sine of the body's geocentric altitude at mjd0 + hour / 24, as the search takes it:
// the whole hours 0 ... 24 of the last day asked for are kept, and each is reckoned on from the
// hour before where that is kept (the same as reckoned on its own but for the last bits); any
// other hour is reckoned on its own.
double HourlySineAltitude(Body body, double mjd0, int hour, double longitude, double cosPhi, double sinPhi);

// Local mean sidereal time in hours, [0, 24), at a modified Julian date; longitude east negative.
double LocalMeanSiderealTime(double mjd, double longitude);

// Right ascension (hours, [0, 24)) and declination (degrees) for T Julian centuries from J2000.
struct EquatorialPosition {
    double rightAscension = 0;
    double declination = 0;
};
EquatorialPosition LowPrecisionSun(double t);
EquatorialPosition LowPrecisionMoon(double t);

}  // namespace merido::astro
