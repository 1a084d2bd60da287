// Periodic terms of the instants of the moon's apogee and perigee (Meeus, "Astronomical
// Algorithms", chapter on the perigee and apogee of the moon), in the published order. A term
// adds (c + cT x T) x sin(d D + m M + f F) days to the mean instant, where D, M, F are the
// mean elongation, the sun's mean anomaly and the moon's argument of latitude at the event.
#pragma once

#include <cstdint>

namespace merido::data {

struct MoonApsisTerm {
    std::int8_t d, m, f;
    float c, cT;
};

inline constexpr int kMoonApogeeTermCount = 32;
inline constexpr int kMoonPerigeeTermCount = 60;

extern const MoonApsisTerm kMoonApogeeTerms[kMoonApogeeTermCount];
// The published series has -0.0014 sin(6D + 2F) and +0.0008 sin(6D - 2F); an earlier version of
// this table had 6D - 2F in both, which moved some perigees by up to four minutes.
extern const MoonApsisTerm kMoonPerigeeTerms[kMoonPerigeeTermCount];

}  // namespace merido::data
