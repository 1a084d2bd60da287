/*
 * Turns the results of the astronomical calculations into the German texts of the page. For sky
 * events, one function per kind computes an instant, keeps it if it falls on local day n and gives
 * an optional SkyEvent; ForEachSkyEvent runs them in a fixed order for both the list of texts and
 * the list of events. The remaining functions format rise and set times, several clocks and the
 * positions of sun and moon. Nothing is kept between calls: the results follow from the arguments
 * and constant tables.
 */
#include "ui/sky_text.h"

#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "astro/angles.h"
#include "astro/day_event.h"
#include "astro/moon.h"
#include "astro/rise_set.h"
#include "astro/sun.h"
#include "astro/zodiac.h"
#include "base/number_text.h"
#include "base/numeric.h"
#include "base/text.h"
#include "data/zodiac_signs.h"

namespace merido::ui {

using astro::LocalTime;
using base::OptionOn;

namespace {

constexpr std::int64_t kDaySeconds = 86400;

using astro::SkyEvent;
using astro::SkyEventKind;
using MaybeEvent = std::optional<SkyEvent>;

// The event at the local time of the instant, when the instant falls on local day n.
MaybeEvent EventAt(SkyEventKind kind, double instant, DayNumber n, const astro::Observer& observer, std::string_view words) {
    const std::optional<LocalTime> t = astro::LocalTimeOnDay(instant, n, observer);
    if (!t) return std::nullopt;
    // The event gets its own copy of the words, so it does not depend on how long the view stays
    // valid.
    return SkyEvent{kind, t->hour, t->minute, std::string(words)};
}

// No event becomes an empty string, which lets SkyEventTexts keep an entry for it.
std::string PageText(const MaybeEvent& e) { return e ? SkyEventPageText(*e) : ""; }

// Whole degrees in `degreesPicture`, then the whole arc minutes in "##_'".
std::string DegreesMinutesText(const char* degreesPicture, double x) {
    // The degrees are cut, not rounded, because the minutes carry the rest: 12.99° is 12° 59',
    // where rounding would give 13° 59'.
    return base::FormatPicture(degreesPicture, base::Fix(x)) + base::FormatPicture("##_'", astro::SplitArc(x).minutes);
}

}  // namespace

// Puts the minutes behind the point as hundredths: 7 and 5 make 7.05. In the picture "_" makes the
// next character literal, here the closing blank.
std::string EventTimeText(int hour, int minute) { return base::FormatPicture("##.##_ ", hour + minute / 100.0); }

std::string_view PhaseName(astro::PhaseKind kind) {
    using astro::PhaseKind;
    // There is no default branch, so a compiler that checks switches over enums can point out a
    // kind added later. kNone falls through to the empty name.
    switch (kind) {
        case PhaseKind::kNewMoon: return "Neumond";
        case PhaseKind::kFirstQuarter: return "Erstes Viertel";
        case PhaseKind::kFullMoon: return "Vollmond";
        case PhaseKind::kLastQuarter: return "Letztes Viertel";
        // The closing letter tells the kind of eclipse: p partial, r annular, t total. The eclipse
        // names are all 16 characters long.
        case PhaseKind::kSolarEclipsePartial: return "Sonnenfinster. p";
        case PhaseKind::kSolarEclipseAnnular: return "Sonnenfinster. r";
        case PhaseKind::kSolarEclipseTotal: return "Sonnenfinster. t";
        case PhaseKind::kLunarEclipsePartial: return "Mondfinsternis p";
        case PhaseKind::kLunarEclipseTotal: return "Mondfinsternis t";
        case PhaseKind::kNone: break;
    }
    return "";
}

std::string_view SeasonName(astro::SeasonKind kind) {
    using astro::SeasonKind;
    switch (kind) {
        case SeasonKind::kSpring: return "Frühlingsanfang";
        case SeasonKind::kSummer: return "Sommeranfang";
        case SeasonKind::kAutumn: return "Herbstanfang";
        case SeasonKind::kWinter: return "Winteranfang";
        case SeasonKind::kNone: break;
    }
    return "";
}

namespace {

// Phases and eclipses share one event, as an eclipse takes the place of the new or full moon it
// belongs to. Either option is enough to start the search.
MaybeEvent MoonPhaseEvent(DayNumber n, const base::SettingsState& settings) {
    const bool phases = OptionOn(settings.OptionWord, base::kOptMoonPhases);
    const bool eclipses = OptionOn(settings.OptionWord, base::kOptEclipses);
    if (!phases && !eclipses) return std::nullopt;
    const astro::Observer observer = astro::ObserverOf(settings);
    const astro::LunarPhase phase = astro::LunarPhaseForDay(n, false, eclipses, observer.Reform);
    // With only the eclipse option on, an ordinary phase is found as well and has to be dropped
    // here.
    if (phase.kind == astro::PhaseKind::kNone || (!phases && !astro::IsEclipse(phase.kind))) return std::nullopt;
    return EventAt(SkyEventKind::kMoonPhase, phase.instant, n, observer, PhaseName(phase.kind));
}

MaybeEvent SeasonEvent(DayNumber n, const base::SettingsState& settings) {
    if (!OptionOn(settings.OptionWord, base::kOptSeasons)) return std::nullopt;
    const astro::Season season = astro::SeasonStart(n, 0);
    if (season.kind == astro::SeasonKind::kNone) return std::nullopt;
    return EventAt(SkyEventKind::kSeason, season.instant, n, astro::ObserverOf(settings), SeasonName(season.kind));
}

MaybeEvent SunApsisEvent(DayNumber n, const base::SettingsState& settings) {
    if (!OptionOn(settings.OptionWord, base::kOptSunApsides)) return std::nullopt;
    const astro::Observer observer = astro::ObserverOf(settings);
    const astro::EarthApsisInstants apsides = astro::EarthApsides(n, observer);
    // A perihelion of 0 means none was found. The aphelion is then tried, and EventAt drops it
    // unless it falls on day n.
    const bool perihelion = apsides.perihelion != 0;
    MaybeEvent e = EventAt(SkyEventKind::kSunApsis, perihelion ? apsides.perihelion : apsides.aphelion, n, observer,
                           perihelion ? "Sonnennähe" : "Sonnenferne");
    // The instant is rough: the page shows it to the half hour, without carrying into the hour.
    if (e) e->minute = e->minute > 14 && e->minute < 45 ? 30 : 0;
    return e;
}

// Unlike the phase, season and sun apsis events, this one and the moon apsis event do not look at
// their options. ForEachSkyEvent does that for them, but the single page texts give a result even
// with the option off.
MaybeEvent MoonDeclinationEvent(DayNumber n, const base::SettingsState& settings) {
    const std::optional<astro::DeclinationOnDay> x = astro::MoonDeclinationOnDay(n, astro::ObserverOf(settings));
    if (!x) return std::nullopt;
    const double declination = x->extreme.declination;
    // Built without EventAt, since the calculation already delivers the local time along with the
    // extreme.
    return SkyEvent{SkyEventKind::kMoonDeclination, x->time.hour, x->time.minute,
                    base::FormatPicture("###_°", base::Fix(declination)) +
                        base::StandardNumberText(astro::SplitArc(declination).minutes) + "'" + (x->north ? "  Nord" : "  Süd")};
}

MaybeEvent MoonApsisEvent(DayNumber n, const base::SettingsState& settings) {
    const astro::Observer observer = astro::ObserverOf(settings);
    const astro::MoonApsisInstants apsides = astro::MoonApsides(n, observer.Reform);
    MaybeEvent apogee = EventAt(SkyEventKind::kMoonApsis, apsides.apogee, n, observer, "Mondferne");
    // One event a day at most: the perigee is tried only when the apogee does not fall on day n.
    return apogee ? apogee : EventAt(SkyEventKind::kMoonApsis, apsides.perigee, n, observer, "Mondnähe");
}

// The events that the options turn on, in the page's order; nothing where none falls on day n.
template <typename Take>
void ForEachSkyEvent(DayNumber n, const base::SettingsState& settings, Take take) {
    // Calls `take` once for each group that is on, even when its event is empty; the receiver
    // decides what an empty one means. The order of these lines is the order on the page.
    const std::uint64_t word = settings.OptionWord;
    if (OptionOn(word, base::kOptMoonPhases) || OptionOn(word, base::kOptEclipses)) take(MoonPhaseEvent(n, settings));
    if (OptionOn(word, base::kOptMoonDeclination)) take(MoonDeclinationEvent(n, settings));
    if (OptionOn(word, base::kOptSeasons)) take(SeasonEvent(n, settings));
    if (OptionOn(word, base::kOptSunApsides)) take(SunApsisEvent(n, settings));
    if (OptionOn(word, base::kOptMoonApsides)) take(MoonApsisEvent(n, settings));
}

}  // namespace

std::string SkyEventPageText(const astro::SkyEvent& e) {
    // The "ca. " goes with the half-hour rounding of the sun apsis times; the other kinds show
    // their minute as computed.
    return (e.kind == SkyEventKind::kSunApsis ? "ca. " : "") + EventTimeText(e.hour, e.minute) + e.words;
}

std::string MoonPhasePageText(DayNumber n, const base::SettingsState& settings) { return PageText(MoonPhaseEvent(n, settings)); }
std::string SeasonPageText(DayNumber n, const base::SettingsState& settings) { return PageText(SeasonEvent(n, settings)); }
std::string SunApsidesPageText(DayNumber n, const base::SettingsState& settings) { return PageText(SunApsisEvent(n, settings)); }
std::string MoonDeclinationPageText(DayNumber n, const base::SettingsState& settings) {
    return PageText(MoonDeclinationEvent(n, settings));
}
std::string MoonApsidesPageText(DayNumber n, const base::SettingsState& settings) { return PageText(MoonApsisEvent(n, settings)); }

// One entry for each group turned on, "" where nothing happens, so the number of entries depends
// on the options and not on the day. SkyEventsOfDay leaves the empty ones out.
std::vector<std::string> SkyEventTexts(DayNumber n, const base::SettingsState& settings) {
    std::vector<std::string> texts;
    // Five at most, because phases and eclipses share an entry.
    texts.reserve(5);
    ForEachSkyEvent(n, settings, [&texts](const MaybeEvent& e) { texts.push_back(PageText(e)); });
    return texts;
}

std::vector<astro::SkyEvent> SkyEventsOfDay(DayNumber n, const base::SettingsState& settings) {
    std::vector<astro::SkyEvent> events;
    ForEachSkyEvent(n, settings, [&events](MaybeEvent e) {
        if (e) events.push_back(std::move(*e));
    });
    return events;
}

RiseSetText RiseSetTexts(astro::RiseSetKind kind, DayNumber n, int day, int month, std::int32_t year,
                         const base::SettingsState& settings) {
    const astro::RiseSetResult r = astro::RiseSetOnDay(kind, n, day, month, year, astro::ObserverOf(settings));
    // 0 marks a rise or set that does not take place on this day. When both are missing, `above`
    // tells whether the body stays up or down all day, with wording of its own for twilight.
    if (r.rise == 0 && r.set == 0) {
        if (kind == astro::RiseSetKind::kTwilight)
            return r.above ? RiseSetText{" immer", " hell"} : RiseSetText{"immer", " dunkel"};
        return r.above ? RiseSetText{"im.", " sichtbar"} : RiseSetText{"nie", " sichtbar"};
    }
    // With only one of them missing, dashes as wide as a time keep the columns in place.
    return {r.rise == 0 ? "--.-- " : base::FormatPicture("##.##", RiseSetDisplayValue(r.rise)) + " ",
            r.set == 0 ? "--.--" : base::FormatPicture("##.##", RiseSetDisplayValue(r.set))};
}

std::string TimeOfDayText(std::int64_t seconds) {
    // Expects seconds that are not negative. 90061 wraps to 3661 and gives 01:01:01; exactly 86400
    // is not reduced here and gets its hour 24 turned into 0 below.
    if (seconds > kDaySeconds) seconds %= kDaySeconds;
    std::int64_t h = seconds / 3600;
    seconds -= 3600 * h;
    if (h == 24) h = 0;
    const std::int64_t m = seconds / 60;
    return base::ZeroPaddedText(h, 2) + ":" + base::ZeroPaddedText(m, 2) + ":" + base::ZeroPaddedText(seconds - 60 * m, 2);
}

// Does not wrap at midnight, and pads the hour with a blank instead of a zero: 3661 gives "
// 1:01:01", 90061 gives "25:01:01".
std::string HourClockText(std::int64_t t) {
    const std::int64_t h = t / 3600;
    t -= 3600 * h;
    const std::int64_t m = t / 60;
    return base::FormatPicture("##", static_cast<double>(h)) + ":" + base::ZeroPaddedText(m, 2) + ":" +
           base::ZeroPaddedText(t - 60 * m, 2);
}

std::string JewishClockText(const astro::JewishTime& time) {
    // The Jewish hour has 1080 parts, so they run up to 1079 and need four digits.
    return base::StandardNumberText(time.hour) + ":" + base::ZeroPaddedText(time.parts, 4);
}

// Five binary digits hold the hours to 23, six the minutes and seconds to 59. 5025 seconds are
// 1:23:45 and give 00001:010111:101101.
std::string BinaryClockText(std::int32_t seconds) {
    const auto digits = [](std::int32_t value, std::size_t places) {
        std::string text;
        // The lowest digit comes out first, so each one is put in front. A value of 0 yields no
        // digits, and the zeros added below fill all the places.
        for (; value > 0; value /= 2) text.insert(text.begin(), static_cast<char>('0' + value % 2));
        return base::LastChars(std::string(places, '0') + text, places);
    };
    return digits(seconds / 3600, 5) + ":" + digits(seconds % 3600 / 60, 6) + ":" + digits(seconds % 60, 6);
}

// Five decimals of a day are steps of 0.864 seconds, just fine enough for a clock that moves every
// second.
std::string JulianDateClockText(double julianDate) { return base::FormatPicture("#######.#####", julianDate); }

std::string YearClockText(double percentage) { return base::FormatPicture("####.######", percentage); }

// The sign's enum value is the index, so the table must stay in the order of the enum; the same
// holds for the code below.
const char* ZodiacSignName(astro::ZodiacSign sign) { return data::kZodiacSigns[static_cast<std::size_t>(sign)].name; }

const char* ZodiacSignCode(astro::ZodiacSign sign) { return data::kZodiacSigns[static_cast<std::size_t>(sign)].code; }

// Turns decimal hours into a number that reads as h.mm: 5.5 becomes 5.30. The two-place picture
// then does the rounding to whole minutes.
double RiseSetDisplayValue(double hours) {
    double q = 60 * (hours - base::Int(hours)) / 100;
    // 0.595 is compared exactly: a single-precision 0.595 lies a little above it, and a minute
    // between the two would print as ".60".
    if (q >= 0.595) {
        // 5.995 is 59.7 minutes, q = 0.597, which would round to 5.60. The minutes are cleared and
        // the hour goes up, giving 6.00; the fraction left in `hours` is cut off by Int in the
        // return.
        q = 0;
        hours += 1;
    }
    return q + base::Int(hours);
}

std::string SunPositionLine(DayNumber n, std::int32_t clockSeconds, const base::SettingsState& settings) {
    const astro::SunPosition p = astro::SunEclipticPosition(astro::ClockInstant(n, clockSeconds, astro::ObserverOf(settings)));
    // Brought into one turn first, so that three places are enough for the degrees.
    const double longitude = astro::Normalize360(p.longitude);
    const astro::ArcParts arc = astro::SplitArc(longitude);
    const std::string secondsMark = base::Cp437ToUtf8("\xF9");
    // The sun's latitude stays far below one arc minute: its seconds are all there is to show.
    return base::FormatPicture("###_°", std::fabs(base::Fix(longitude))) + base::FormatPicture("###_'", std::abs(arc.minutes)) +
           base::FormatPicture("###", std::fabs(arc.seconds)) + secondsMark + "    " +
           base::FormatPicture("##.##", astro::SplitArc(p.latitude).seconds) + secondsMark + "    " +
           base::FormatPicture("#########", p.distance);
}

std::string MoonLatitudeText(double latitude) {
    // A southern latitude may arrive as an angle just below 360: 358.5 becomes -1.5 and is shown
    // as "-1° 30'".
    const double b = latitude > 300 ? latitude - 360 : latitude;
    // The sign is written apart from the digits because whole degrees lose it near zero: -0.5 has
    // 0 degrees but must show "-0° 30'". One place is enough, as the moon stays within about 5° of
    // the ecliptic.
    return (b < 0 ? "-" : " ") + DegreesMinutesText("#_°_ ", std::fabs(b));
}

MoonPositionText MoonPositionLine(DayNumber n, std::int32_t clockSeconds, const base::SettingsState& settings) {
    const astro::MoonPosition p = astro::MoonEclipticPosition(astro::ClockInstant(n, clockSeconds, astro::ObserverOf(settings)));
    MoonPositionText line;
    // The sign's code is handed over apart from the numbers, so the caller can place or colour it
    // separately.
    line.zodiacCode = ZodiacSignCode(astro::ZodiacSignOfLongitude(p.longitude));
    line.numbers = DegreesMinutesText("###_°_ ", p.longitude) + "  " + MoonLatitudeText(p.latitude) + "    " +
                   base::FormatPicture("######", p.distance);
    return line;
}

}  // namespace merido::ui
