// The astronomy in words and numbers: every text that the page, the panel and the status line
// show of the facts that astro works out. The settings say which texts are wanted and for which
// observer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "astro/clocks.h"
#include "astro/day_event.h"
#include "astro/moon_phases.h"
#include "astro/rise_set.h"
#include "astro/seasons.h"
#include "astro/zodiac.h"
#include "base/settings_state.h"
#include "calendar/day_number.h"

namespace merido::ui {

using calendar::DayNumber;

// The local time of an event: hour + minute / 100 with two decimals, right-aligned in five
// places, then one blank (9:05 gives " 9.05 ").
std::string EventTimeText(int hour, int minute);

// "Neumond", "Erstes Viertel", ..., "Sonnenfinster. p" (partial), "... r" (annular),
// "... t" (total), "Mondfinsternis p", "... t"; "" for none.
std::string_view PhaseName(astro::PhaseKind kind);
// "Frühlingsanfang", "Sommeranfang", "Herbstanfang", "Winteranfang"; "" for none.
std::string_view SeasonName(astro::SeasonKind kind);

// The texts of day n on the page, "" when nothing falls on local day n:
// - the phase or eclipse with its local time (option "Mondphasen"; eclipses only, with
//   "Finsternisse" alone);
// - the beginning of a season (option "Jahreszeiten");
// - "ca. ", the local time with the minutes as 30 or 0, "Sonnennähe" or "Sonnenferne" (option
//   "Max. Sonnennähe und -ferne");
// - the moon's declination extreme: " 8.01  28° 9'  Nord";
// - the moon's apogee or perigee: "20.30 Mondferne".
std::string MoonPhasePageText(DayNumber n, const base::SettingsState& settings);
std::string SeasonPageText(DayNumber n, const base::SettingsState& settings);
std::string SunApsidesPageText(DayNumber n, const base::SettingsState& settings);
std::string MoonDeclinationPageText(DayNumber n, const base::SettingsState& settings);
std::string MoonApsidesPageText(DayNumber n, const base::SettingsState& settings);
// The texts above that the options turn on, in the page's order: phase or eclipse, declination
// extreme, season, the sun's apsis, the moon's apsis.
std::vector<std::string> SkyEventTexts(DayNumber n, const base::SettingsState& settings);
// The same events as facts with their words, only those that fall on day n.
std::vector<astro::SkyEvent> SkyEventsOfDay(DayNumber n, const base::SettingsState& settings);
// An event's text on the page: "ca. " before the sun's apsides, the local time, the words.
std::string SkyEventPageText(const astro::SkyEvent& e);

// The panel's rise text ("##.##" and a blank, or "--.-- ") and set text ("##.##" or "--.--") of
// day n, whose date in the main calendar is (day, month, year), of a column's kind; a day without either event shows words
// instead ("im. sichtbar", "nie sichtbar", "immer hell", "immer dunkel").
struct RiseSetText {
    std::string rise;
    std::string set;
};
RiseSetText RiseSetTexts(astro::RiseSetKind kind, DayNumber n, int day, int month, std::int32_t year,
                         const base::SettingsState& settings);
// The clocks of the status line. hh:mm:ss; a value beyond one day is taken modulo one day,
// exactly one day is 00:00:00.
std::string TimeOfDayText(std::int64_t seconds);
// " h:mm:ss", a blank for a leading zero of the hour (local mean and sidereal time).
std::string HourClockText(std::int64_t seconds);
// " h:pppp": the hour from 18 h and the parts.
std::string JewishClockText(const astro::JewishTime& time);
// Hour, minute and second of the seconds of the day in binary digits, 5, 6 and 6 places:
// "01101:000101:001001".
std::string BinaryClockText(std::int32_t seconds);
// The Julian Date, seven places and five decimals; the part of the year, four and six.
std::string JulianDateClockText(double julianDate);
std::string YearClockText(double percentage);

// The sign's German and Latin name ("Wassermann Aquarius"), its code ("AQR").
const char* ZodiacSignName(astro::ZodiacSign sign);
const char* ZodiacSignCode(astro::ZodiacSign sign);

// Decimal hours as the panel writes them, hour + minute / 100 (6.5 gives 6.30); minutes of 59.5
// or more are carried into the hour, so that the picture "##.##", which rounds to the nearest
// minute, never shows minute 60.
double RiseSetDisplayValue(double hours);

// The panel line of the sun's position for day n at the clock's seconds of the day (local time
// of n's date): longitude in degrees, minutes and seconds, the latitude's arc seconds, the
// distance in km, three fields joined by four blanks.
std::string SunPositionLine(DayNumber n, std::int32_t clockSeconds, const base::SettingsState& settings);

// The latitude part of the moon's line: a southern latitude (above 300) is shown with "-", then
// the whole degrees in "#_°_ " and the whole arc minutes in "##_'" ("-3°  0'" for 357).
std::string MoonLatitudeText(double latitude);

// The panel line of the moon's position at the clock time of day n: the zodiac code, and the
// numbers that follow seven columns further on ("133° 10'  -3° 13'    368410").
struct MoonPositionText {
    std::string zodiacCode;
    std::string numbers;
};
MoonPositionText MoonPositionLine(DayNumber n, std::int32_t clockSeconds, const base::SettingsState& settings);

}  // namespace merido::ui
