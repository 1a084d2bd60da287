// The personal entries and the markings as iCalendar events: an absolute entry is an all-day
// event, a yearly or weekday-in-month entry an all-day event with a yearly or monthly rule, a
// marking an all-day event over its days. Each event's UID follows from its kind and key, so
// that a later export updates a client's copy instead of adding a second one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/data_folder.h"
#include "base/settings_state.h"
#include "calendar/day_number.h"
#include "ical/libical_support.h"
#include "ical/sync_state.h"

namespace merido::ical {

// The summary of a marking's event.
inline constexpr std::string_view kMarkingSummary = "Kalendermarkierung";

// UIDs: "merido-absolut-<day number>", "merido-jaehrlich-<key>", "merido-wochentag-<key>",
// "merido-markierung-<day number of the first day>".
inline constexpr std::string_view kUidPrefix = "merido-";
inline constexpr std::string_view kMarkingUidPrefix = "merido-markierung-";

// The UID of the entry or marking of a kind and key (a marking's key: its first day).
std::string EntryUid(PlaceKind kind, std::int32_t key);

struct EntryEvent {
    std::string uid;
    std::string summary;
    DayNumber first = 0;  // DTSTART, a date
    DayNumber end = 0;    // DTEND, the day after the last
    std::string rule;     // the RRULE, "" for a single event
};

struct EntryEvents {
    std::vector<EntryEvent> events;
    int leftOut = 0;  // entries iCalendar cannot hold: before 1.1.1, or a key no date has
};

// Every record of a data file as (key, text), in the file's order; nothing when the file does
// not exist (which creates nothing).
std::vector<std::pair<std::int32_t, std::string>> StoredRecords(const store::DataFolder& folder, store::StoreFile file);

// The rules of the two recurring kinds. A yearly entry's first event is its first day on or
// after 1.1.1900 (29 February: 1904); a weekday-in-month entry's likewise its first day then.
EntryEvent YearlyEntryEvent(std::int32_t key, std::string_view text, bool& valid);
EntryEvent WeekdayEntryEvent(std::int32_t key, std::string_view text, bool& valid);

// The absolute, yearly and weekday-in-month entries, then the markings.
EntryEvents CollectEntryEvents(const store::DataFolder& folder);

// The VEVENT of an entry, with the given time stamp (none: the component holds no DTSTAMP).
Component NewEntryEvent(const EntryEvent& event, const icaltimetype* stamp);

// The whole calendar "Merido" with the events.
std::string EntryCalendarText(const std::vector<EntryEvent>& events);

}  // namespace merido::ical
