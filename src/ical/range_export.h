// A period of days as a calendar to subscribe to: what the HTML export shows for each day
// (holidays of the lists that are on, the personal entries), the name days when they are on,
// and the sky's events that the options turn on, each as its own event. Holidays, name days and
// entries are all-day events; a sky event is a timed event in UTC at the minute the page shows.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "astro/day_event.h"
#include "base/settings_state.h"
#include "calendar/day_number.h"
#include "store/data_folder.h"

namespace merido::ical {

using calendar::DayNumber;

// The calendar file of the period when none is named.
inline constexpr std::string_view kDefaultPeriodFile = "Merido-Zeitraum.ics";

// What an event of the period is, as the agenda names it.
enum class PeriodEventKind : std::uint8_t { kHoliday, kNameDay, kEntry, kSky };

struct PeriodEvent {
    // "merido-<kind>-<day number>-<eight hex digits of the summary's hash>", with "-2", "-3" …
    // after a summary that the kind has more than once on the day: a UID stays the same when
    // the day's other events change.
    std::string uid;
    std::string summary;
    DayNumber day = 0;
    bool timed = false;
    int utcMinute = 0;  // of a timed event: minutes from the start of the day in UTC (may leave 0 … 1439)
    PeriodEventKind kind = PeriodEventKind::kHoliday;
    const astro::SkyEvent* sky = nullptr;  // of a sky event: the page's own, only while `take` runs
};

// A sky event's words (or its page text) without the blanks that align them in the page's
// columns.
std::string SkyEventTitle(std::string_view words);

// The sky's events of a day as the page shows them, in the page's order; the ui words them.
using SkyEventsOf = std::function<std::vector<astro::SkyEvent>(DayNumber)>;

// The events of the days from start to end, day by day in ascending order whichever is given
// first, each handed to `take` as soon as it is known.
void ForEachPeriodEvent(const store::DataFolder& folder, const base::SettingsState& settings, DayNumber start, DayNumber end,
                        const SkyEventsOf& skyEvents, const std::function<void(const PeriodEvent&)>& take);

// The events of the period as one VCALENDAR, written to the path ("-": the standard output) as
// they come, so that a long period costs no more memory than a day. Returns their number.
int ExportPeriod(const store::DataFolder& folder, const base::SettingsState& settings, DayNumber start, DayNumber end,
                 const std::string& path, const SkyEventsOf& skyEvents);

}  // namespace merido::ical
