// The beginnings of the seasons: equinoxes and solstices after Meeus, Astronomical Algorithms
// (chapter on equinoxes and solstices), mean instant plus 24 periodic terms. Good to a minute
// or so of dynamical time for the years -1000 ... 3000, for which the polynomials are made; the
// instant is used as universal time.
#pragma once

#include "calendar/day_number.h"

namespace merido::astro {

using calendar::DayNumber;

enum class SeasonKind { kNone, kSpring, kSummer, kAutumn, kWinter };

struct Season {
    double instant = 0;  // Julian Ephemeris Day; 0 when there is no season
    SeasonKind kind = SeasonKind::kNone;
};

// The season that begins in the month `selector` (3, 6, 9 or 12) of the proleptic Gregorian year
// of day n; with selector 0 the month of n's date. Any other month gives no season.
Season SeasonStart(DayNumber n, int selector);

}  // namespace merido::astro
