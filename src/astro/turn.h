// Sines and cosines of angles that change a little at a time: a series of instants close
// together (the hours of a day, a grid of minutes) takes each from the one before by the
// addition theorems instead of by a sine call, to the last bit.
#pragma once

#include <cmath>

namespace merido::astro {

// The sine and cosine of an angle; sums and differences by the addition theorems, which spare
// the series a sine call per term.
struct Turn {
    double sin, cos;
    explicit Turn(double angle) : sin(std::sin(angle)), cos(std::cos(angle)) {}
    Turn(double s, double c) : sin(s), cos(c) {}
    Turn operator+(const Turn& o) const { return {sin * o.cos + cos * o.sin, cos * o.cos - sin * o.sin}; }
    Turn operator-(const Turn& o) const { return {sin * o.cos - cos * o.sin, cos * o.cos + sin * o.sin}; }
};

// An angle in radians with its sine and cosine.
struct Argument {
    double angle = 0;
    Turn turn{0, 1};
};

// The largest angle a small turn takes (the moon's arguments move about 0.01 radians an hour).
constexpr double kSmallTurn = 0.012;

// The sine and cosine turned on from `before` by a small angle r, |r| < kSmallTurn: those of r
// by their series (the first term left out is below 1e-17), applied as a correction to the sine
// and cosine before, which keeps the rounding to the last bit.
inline Turn TurnedBy(const Turn& before, double r) {
    const double r2 = r * r;
    const double sinR = r * (1 + r2 * (-1.0 / 6 + r2 * (1.0 / 120)));
    const double cosRMinus1 = r2 * (-0.5 + r2 * (1.0 / 24 + r2 * (-1.0 / 720)));
    return {before.sin + (before.sin * cosRMinus1 + before.cos * sinR), before.cos + (before.cos * cosRMinus1 - before.sin * sinR)};
}

// The angle with its sine and cosine, given the same angle a little before (or nothing): turned
// on from there by the difference, which spares the sine call; where the difference is not
// small (the angle went round), anew.
inline Argument Follow(const Argument* before, double angle) {
    if (before && std::fabs(angle - before->angle) < kSmallTurn) return {angle, TurnedBy(before->turn, angle - before->angle)};
    return {angle, Turn(angle)};
}

// The same for an angle that moves about `step` between the two, too far for the small turn:
// turned on by the step first, then by the small rest.
inline Argument Follow(const Argument* before, double angle, const Argument& step) {
    const double rest = before ? (angle - before->angle) - step.angle : 0;
    if (before && std::fabs(rest) < kSmallTurn) return {angle, TurnedBy(before->turn + step.turn, rest)};
    return {angle, Turn(angle)};
}

}  // namespace merido::astro
