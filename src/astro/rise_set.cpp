#include "astro/rise_set.h"

#include <array>
#include <cmath>
#include <numbers>

#include "astro/angles.h"
#include "astro/local_time.h"
#include "astro/turn.h"
#include "base/numeric.h"

namespace merido::astro {

namespace {

constexpr double kTwoPi = 6.283185307;
constexpr double kArcsecondsPerRadian = 206264.8062;
constexpr double kCosObliquity = 0.91748f;
constexpr double kSinObliquity = 0.39778f;

// The fraction of x in [0, 1).
double Frac(double x) {
    double f = x - base::Fix(x);
    return f < 0 ? f + 1 : f;
}

// The rates of the arguments that grow evenly with time: revolutions per Julian century, and
// the sidereal hours of a solar hour.
constexpr double kSunAnomalyRate = 99.997361;
constexpr double kMoonAnomalyRate = 1325.552410;
constexpr double kElongationRate = 1236.853086;
constexpr double kLatitudeArgumentRate = 1342.227825;
constexpr double kMeanLongitudeRate = 1336.855225;
constexpr double kSiderealRate = 1.0027379093;

// The sun's mean anomaly in radians, shared by both series.
double SunMeanAnomaly(double t) { return kTwoPi * Frac(0.993133f + kSunAnomalyRate * t); }

// The arguments of both series at T Julian centuries from J2000: the sun's mean anomaly, the
// moon's mean anomaly, mean elongation and argument of latitude; `before` those of an hour
// before, or nothing.
struct SeriesArguments {
    double t = 0;
    Argument sunAnomaly, moonAnomaly, elongation, latitudeArgument;
};

SeriesArguments ArgumentsAt(double t, const SeriesArguments* before) {
    auto on = [&](Argument SeriesArguments::*argument, double angle) {
        return Follow(before ? &(before->*argument) : nullptr, angle);
    };
    SeriesArguments a;
    a.t = t;
    a.sunAnomaly = on(&SeriesArguments::sunAnomaly, SunMeanAnomaly(t));
    a.moonAnomaly = on(&SeriesArguments::moonAnomaly, kTwoPi * Frac(0.374897f + kMoonAnomalyRate * t));
    a.elongation = on(&SeriesArguments::elongation, kTwoPi * Frac(0.827361f + kElongationRate * t));
    a.latitudeArgument = on(&SeriesArguments::latitudeArgument, kTwoPi * Frac(0.259086f + kLatitudeArgumentRate * t));
    return a;
}

// Ecliptic longitude and latitude to equatorial direction cosines: z is the sine of the
// declination, rho its cosine, and the right ascension is twice the angle of (x + rho, y) (the
// half-angle form, which stays finite where x + rho is 0).
struct EquatorialCosines {
    double y, z, rho, xPlusRho;
};

EquatorialCosines EquatorialOf(const Turn& longitude, const Turn& latitude) {
    double x = latitude.cos * longitude.cos;
    double v = latitude.cos * longitude.sin;
    double w = latitude.sin;
    double y = kCosObliquity * v - kSinObliquity * w;
    double z = kSinObliquity * v + kCosObliquity * w;
    double rho = std::sqrt(1 - z * z);
    return {y, z, rho, x + rho};
}

EquatorialPosition PositionOf(const EquatorialCosines& c) {
    EquatorialPosition p;
    p.declination = (360 / kTwoPi) * std::atan2(c.z, c.rho);
    p.rightAscension = (48 / kTwoPi) * std::atan2(c.y, c.xPlusRho);
    if (p.rightAscension < 0) p.rightAscension += 24;
    return p;
}

// The declination and right ascension as the altitude takes them: their sines and cosines
// straight from the direction cosines (the right ascension's from its half-angle tangent), and
// the angles themselves in radians, the right ascension as twice the half angle, in (-pi, pi].
struct DirectionAngles {
    double declination = 0, rightAscension = 0;
    Turn dec{0, 1}, ra{0, 1};
};

// The arc of a small sine, |q| < 0.1, to better than 1e-5 of itself: asin q = q + q^3 / 6 + ...
double SmallArc(double q) { return q + q * q * q * (1.0 / 6); }

// The angles from the direction cosines; given those of the hour before, the angles are taken
// on by the small arc between the two directions instead of by atan2, roughly (they serve only
// for the unit's excess below).
DirectionAngles AnglesOf(const EquatorialCosines& c, const DirectionAngles* before) {
    DirectionAngles a;
    a.dec = Turn(c.z, c.rho);
    const double u = c.xPlusRho;
    const double r2 = u * u + c.y * c.y;
    const double q = 1 / r2;
    a.ra = r2 == 0 ? Turn(0, 1) : Turn(2 * u * c.y * q, (u * u - c.y * c.y) * q);
    const double decStep = before ? (a.dec - before->dec).sin : 1;
    const double raStep = before ? (a.ra - before->ra).sin : 1;
    if (std::fabs(decStep) >= 0.1 || std::fabs(raStep) >= 0.1) {
        a.declination = std::atan2(c.z, c.rho);
        a.rightAscension = 2 * std::atan2(c.y, u);
        return a;
    }
    a.declination = before->declination + SmallArc(decStep);
    a.rightAscension = before->rightAscension + SmallArc(raStep);
    if (a.rightAscension > std::numbers::pi) a.rightAscension -= 2 * std::numbers::pi;
    if (a.rightAscension <= -std::numbers::pi) a.rightAscension += 2 * std::numbers::pi;
    return a;
}

// The angles in degrees and hours were always reckoned through kTwoPi, which is a little short
// of 2 pi: the declination and right ascension that the altitude takes exceed the true ones by
// this part of themselves (about 3e-11), and the times depend on it in the last digit shown.
const double kAngleExcess = std::fma(360 / kTwoPi, kRadiansPerDegree, -1);

// The sine of the altitude from the direction and the local sidereal angle, without the angles'
// sines and cosines: the hour angle's cosine by the addition theorem, the excess of each angle
// turned on to first order.
double AltitudeSine(const DirectionAngles& a, const Turn& sidereal, double sinPhi, double cosPhi) {
    const double decExcess = kAngleExcess * a.declination;
    const double raExcess = kAngleExcess * a.rightAscension;
    const Turn dec(a.dec.sin + decExcess * a.dec.cos, a.dec.cos - decExcess * a.dec.sin);
    const Turn ra(a.ra.sin + raExcess * a.ra.cos, a.ra.cos - raExcess * a.ra.sin);
    return sinPhi * dec.sin + cosPhi * dec.cos * (sidereal - ra).cos;
}

// An object's ecliptic place at one hour, which the next hour follows on from: longitude and
// latitude, and for the moon the argument of its latitude's main term; `before` the object's
// place an hour before, or nothing.
struct EclipticPlace {
    Argument longitude, latitude, latitudeTerm;
};

EclipticPlace SunPlace(const SeriesArguments& a, const EclipticPlace* before) {
    // The equation of centre in arcseconds; sin 2m = 2 sin m cos m.
    const Turn& m = a.sunAnomaly.turn;
    const double dl = 6893 * m.sin + 72 * (2 * m.sin * m.cos);
    const double longitude = kTwoPi * Frac(0.7859453f + a.sunAnomaly.angle / kTwoPi + (6191.2f * a.t + dl) / 1296000);
    EclipticPlace p;
    p.longitude = Follow(before ? &before->longitude : nullptr, longitude);
    return p;
}

EclipticPlace MoonPlace(const SeriesArguments& a, const EclipticPlace* before) {
    const double l0 = Frac(0.606433f + kMeanLongitudeRate * a.t);  // mean longitude, revolutions
    // Every term is a sine of a sum of multiples of the four arguments: their sines and cosines
    // once, the sums by the addition theorems.
    const Turn& tl = a.moonAnomaly.turn;
    const Turn& tls = a.sunAnomaly.turn;
    const Turn& td = a.elongation.turn;
    const Turn& tf = a.latitudeArgument.turn;
    const Turn t2d = td + td, t2l = tl + tl, t2f = tf + tf;
    const Turn h = tf - t2d;
    const Turn lls = tl + tls;
    const double dl = 22640 * tl.sin - 4586 * (tl - t2d).sin + 2370 * t2d.sin + 769 * t2l.sin - 668 * tls.sin - 412 * t2f.sin -
                      212 * (t2l - t2d).sin - 206 * (lls - t2d).sin + 192 * (tl + t2d).sin - 165 * (tls - t2d).sin - 125 * td.sin -
                      110 * lls.sin + 148 * (tl - tls).sin - 55 * (t2f - t2d).sin;
    const double s = a.latitudeArgument.angle + (dl + 412 * t2f.sin + 541 * tls.sin) / kArcsecondsPerRadian;
    const double n = -526 * h.sin + 44 * (tl + h).sin - 31 * (h - tl).sin - 23 * (tls + h).sin + 11 * (h - tls).sin -
                     25 * (tf - t2l).sin + 21 * (tf - tl).sin;
    EclipticPlace p;
    p.latitudeTerm = Follow(before ? &before->latitudeTerm : nullptr, s);
    p.longitude = Follow(before ? &before->longitude : nullptr, kTwoPi * Frac(l0 + dl / 1296000));
    p.latitude = Follow(before ? &before->latitude : nullptr, (18520 * p.latitudeTerm.turn.sin + n) / kArcsecondsPerRadian);
    return p;
}

EquatorialCosines CosinesOf(const EclipticPlace& p) { return EquatorialOf(p.longitude.turn, p.latitude.turn); }

// What the altitudes of sun and moon share at one instant: the series' arguments and the
// local sidereal angle.
struct HourSky {
    SeriesArguments arguments;
    Argument sidereal;
};

// The sky at mjd0 + hour / 24; given the sky of the hour before, the sines and cosines are
// turned on from there.
HourSky HourSkyAt(double mjd0, double hour, double longitude, const HourSky* before) {
    const double mjd = mjd0 + hour / 24;
    const double t = (mjd - 51544.5) / 36525;
    const double sidereal = 15 * LocalMeanSiderealTime(mjd, longitude) * kRadiansPerDegree;
    // The sidereal angle moves 0.26 radians an hour.
    static const double stepAngle = 15 * kSiderealRate * kRadiansPerDegree;
    static const Argument step{stepAngle, Turn(stepAngle)};
    return {ArgumentsAt(t, before ? &before->arguments : nullptr), Follow(before ? &before->sidereal : nullptr, sidereal, step)};
}

// An object at one hour as the next hour takes it on: its ecliptic place and its direction.
struct ObjectHour {
    EclipticPlace place;
    DirectionAngles direction;
};

// The sine of the altitude in the hour's sky; `object` holds the object of the hour before when
// `follows`, and takes that of this hour.
double SineAltitudeAt(Body which, const HourSky& h, double sinPhi, double cosPhi, ObjectHour& object, bool follows) {
    const EclipticPlace* before = follows ? &object.place : nullptr;
    object.place = which == Body::kSun ? SunPlace(h.arguments, before) : MoonPlace(h.arguments, before);
    object.direction = AnglesOf(CosinesOf(object.place), follows ? &object.direction : nullptr);
    return AltitudeSine(object.direction, h.sidereal.turn, sinPhi, cosPhi);
}

struct KindParameters {
    Body body;
    double sinH0;  // the sine of the horizon altitude
};

KindParameters ParametersOf(RiseSetKind kind) {
    static const double moon = SinDeg(8.0 / 60), twilight = SinDeg(-6), sun = SinDeg(-50.0 / 60);
    switch (kind) {
        case RiseSetKind::kMoon: return {Body::kMoon, moon};
        case RiseSetKind::kTwilight: return {Body::kSun, twilight};
        case RiseSetKind::kSun: break;
    }
    return {Body::kSun, sun};
}

// The sine and cosine of the observer's latitude (degrees), kept for the next day's columns.
struct LatitudeTurn {
    double latitude, sinPhi, cosPhi;
};
const LatitudeTurn& LatitudeTurnOf(double latitude) {
    static LatitudeTurn kept{std::nan(""), 0, 1};
    if (!(kept.latitude == latitude)) kept = {latitude, SinDeg(latitude), CosDeg(latitude)};
    return kept;
}

}  // namespace

RiseSetResult RiseSetOnDay(RiseSetKind kind, DayNumber n, int day, int month, std::int32_t year, const Observer& observer) {
    const double longitude = DegMinToDegrees(observer.Longitude);
    const double latitude = DegMinToDegrees(observer.Latitude);
    const double mjd0 = (n - calendar::kModifiedJulianOffset) - ZoneHoursOn(day, month, year, observer) / 24;
    const KindParameters p = ParametersOf(kind);
    const LatitudeTurn& phi = LatitudeTurnOf(latitude);
    return RiseSetSearch(p.body, mjd0, longitude, phi.sinPhi, phi.cosPhi, p.sinH0);
}

namespace {

// The sine altitudes of sun and moon on one day at the whole hours 0 ... 24, as far as they
// were asked for, and what both objects share at an hour. Rise and set of the sun and the
// civil twilight search the same hours of the same day, and the moon's column the same hours;
// each search asks for the hours in order, so that each hour's sky follows from the one before.
struct DayAltitudes {
    double mjd0 = 0, longitude = 0, sinPhi = 0, cosPhi = 0;
    std::array<HourSky, 25> sky{};
    std::array<bool, 25> skyKnown{};
    std::array<std::array<double, 25>, 2> value{};
    std::array<std::array<bool, 25>, 2> known{};
    std::array<ObjectHour, 2> object{};  // each object at its hour objectHour
    std::array<int, 2> objectHour{-1, -1};

    double At(Body which, int hour) {
        const auto h = static_cast<std::size_t>(hour);
        const std::size_t o = which == Body::kSun ? 0 : 1;
        if (!known[o][h]) {
            if (!skyKnown[h]) {
                sky[h] = HourSkyAt(mjd0, hour, longitude, h > 0 && skyKnown[h - 1] ? &sky[h - 1] : nullptr);
                skyKnown[h] = true;
            }
            value[o][h] = SineAltitudeAt(which, sky[h], sinPhi, cosPhi, object[o], objectHour[o] == hour - 1);
            objectHour[o] = hour;
            known[o][h] = true;
        }
        return value[o][h];
    }
};

DayAltitudes& AltitudesOf(double mjd0, double longitude, double sinPhi, double cosPhi) {
    static DayAltitudes kept;
    if (kept.mjd0 != mjd0 || kept.longitude != longitude || kept.sinPhi != sinPhi || kept.cosPhi != cosPhi) {
        kept.mjd0 = mjd0;
        kept.longitude = longitude;
        kept.sinPhi = sinPhi;
        kept.cosPhi = cosPhi;
        kept.skyKnown = {};
        kept.known = {};
        kept.objectHour = {-1, -1};
    }
    return kept;
}

}  // namespace

double HourlySineAltitude(Body body, double mjd0, int hour, double longitude, double cosPhi, double sinPhi) {
    if (hour >= 0 && hour <= 24) return AltitudesOf(mjd0, longitude, sinPhi, cosPhi).At(body, hour);
    ObjectHour alone;  // outside the day's hours: reckoned on its own
    return SineAltitudeAt(body, HourSkyAt(mjd0, hour, longitude, nullptr), sinPhi, cosPhi, alone, false);
}

RiseSetResult RiseSetSearch(Body body, double mjd0, double longitude, double sinPhi, double cosPhi, double sinH0) {
    DayAltitudes& altitudes = AltitudesOf(mjd0, longitude, sinPhi, cosPhi);
    auto y = [&](double hour) { return altitudes.At(body, static_cast<int>(hour)) - sinH0; };
    RiseSetResult r;
    double hour = 1;
    double yMinus = y(hour - 1);
    r.above = yMinus > 0;
    do {
        double y0 = y(hour);
        double yPlus = y(hour + 1);
        QuadraticResult q = QuadraticInterpolation(yMinus, y0, yPlus);
        if (q.zeros == 1) {
            if (yMinus < 0) r.rise = hour + q.zero1;
            else r.set = hour + q.zero1;
        } else if (q.zeros == 2) {
            r.rise = hour + (q.ye < 0 ? q.zero2 : q.zero1);
            r.set = hour + (q.ye < 0 ? q.zero1 : q.zero2);
        }
        yMinus = yPlus;
        hour += 2;
    } while (hour != 25 && (r.rise == 0 || r.set == 0));
    return r;
}

QuadraticResult QuadraticInterpolation(double yMinus, double y0, double yPlus) {
    QuadraticResult q;
    const double a = 0.5 * (yMinus + yPlus) - y0;
    const double b = 0.5 * (yPlus - yMinus);
    const double c = y0;
    if (a == 0) {
        // A straight line: no extremum, and at most one zero.
        q.ye = c;
        if (b != 0 && std::fabs(c / b) <= 1) {
            q.zero1 = q.zero2 = -c / b;
            q.zeros = 1;
        }
        return q;
    }
    q.xe = -b / (2 * a);
    q.ye = (a * q.xe + b) * q.xe + c;
    const double dis = b * b - 4 * a * c;
    if (dis >= 0) {
        const double dx = 0.5 * std::sqrt(dis) / std::fabs(a);
        q.zero1 = q.xe - dx;
        q.zero2 = q.xe + dx;
        if (std::fabs(q.zero1) <= 1) ++q.zeros;
        if (std::fabs(q.zero2) <= 1) ++q.zeros;
        if (q.zero1 < -1) q.zero1 = q.zero2;
    }
    return q;
}

double LocalMeanSiderealTime(double mjd, double longitude) {
    const double mjd0 = base::Int(mjd);
    const double ut = 24 * (mjd - mjd0);
    const double t = (mjd0 - 51544.5) / 36525;
    const double gmst = 6.697374558 + kSiderealRate * ut + t * (8640184.812866 + t * (0.093104f - 6.2E-6f * t)) / 3600;
    return 24 * Frac((gmst - longitude / 15) / 24);
}

EquatorialPosition LowPrecisionSun(double t) { return PositionOf(CosinesOf(SunPlace(ArgumentsAt(t, nullptr), nullptr))); }

EquatorialPosition LowPrecisionMoon(double t) { return PositionOf(CosinesOf(MoonPlace(ArgumentsAt(t, nullptr), nullptr))); }

}  // namespace merido::astro
