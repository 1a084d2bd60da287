// The principal phases of the moon and the eclipses at new and full moon, after Meeus,
// Astronomical Algorithms (chapters on the phases of the moon and on eclipses), with the
// coefficients of its first edition. The instants are Julian Ephemeris Days, used as universal
// time without the correction between the two: good to a minute or so near 2000, off by the
// growing difference of the time scales farther away (half an hour in 1000, three hours in 0).
#pragma once

#include "calendar/day_number.h"

namespace merido::astro {

using calendar::DayNumber;

// A principal phase, or the eclipse found at a new or full moon: partial, annular (solar only)
// or total.
enum class PhaseKind {
    kNone,
    kNewMoon,
    kFirstQuarter,
    kFullMoon,
    kLastQuarter,
    kSolarEclipsePartial,
    kSolarEclipseAnnular,
    kSolarEclipseTotal,
    kLunarEclipsePartial,
    kLunarEclipseTotal,
};
bool IsEclipse(PhaseKind kind);

// One phase: its instant and kind with the lunation k (whole for a new moon, + 0.25 first
// quarter, + 0.5 full moon, + 0.75 last quarter) and the mean elements at it, in degrees.
struct LunarPhase {
    double instant = 0;
    PhaseKind kind = PhaseKind::kNone;
    double e = 0;  // eccentricity factor of the Earth's orbit
    double t = 0;  // Julian centuries from 6.1.2000
    double k = 0;
    double m = 0;       // sun's mean anomaly
    double mPrime = 0;  // moon's mean anomaly
    double f = 0;       // moon's argument of latitude
    double omega = 0;   // longitude of the ascending node
};

// The phase that the page shows near day n: from an estimate of the lunation at n, the next
// quarter step (from 9.1.2000 on) or the one before it (up to 4.1.2000), a new moon only with
// the new-moon switch; 5 to 8 January 2000 give the new moon of 6.1.2000. When no phase is
// chosen (the estimate is itself a quarter step on the wrong side) the kind is kNone and the
// instant follows the estimate. With `eclipses`, an eclipse at the phase replaces kind and
// instant (EclipseCheck). The estimate counts the day's Julian year with the February that the
// main calendar's reform gives it.
LunarPhase LunarPhaseForDay(DayNumber n, bool newMoonSwitch, bool eclipses, const calendar::Reform& reform);

// Tests a new or full moon for an eclipse; a found one replaces the kind and the instant by that
// of greatest eclipse. Solar eclipses count for the whole Earth; lunar ones need the umbra. A
// phase of kind kNone is tested as a full moon is.
void EclipseCheck(LunarPhase& phase);

}  // namespace merido::astro
