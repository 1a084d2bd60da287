// The import of iCalendar files into the personal entries and markings.
//
// A single all-day event becomes an absolute entry; a single timed event an absolute entry of
// its local day (the program's time zone and summer time) with the local time in front
// ("14:30 Zahnarzt"); an all-day event of several days a marking of its days and an absolute
// entry on its first day. A yearly rule on one day of one month becomes a yearly entry; a
// yearly or monthly rule on the n-th or n-th-last weekday (n = 1 … 4) a weekday-in-month entry.
// Every other rule is expanded into absolute entries within a window around today, at most
// kMostOccurrences per event; a rule by the hour, minute or second is left out.
//
// A yearly or weekday rule that begins after today is expanded like the others, since a
// recurring entry would show it before its first day.
//
// A text comes in the nearest form code page 437 holds (base::NearestCp437Text), cut to
// store::kLongestEntryText characters; a character the code page cannot hold becomes "?".
// An entry that the day already has is kept; a different text is added after " | " while the
// day's text stays within store::kLongestEntryText, else it is left out.
//
// The sync state (ical/sync_state.h) remembers where the texts of each UID of a file went: a
// new import of the file puts a changed event's texts in place of the ones it gave before (a
// moved event moves), and a cancelled event or one the file no longer holds takes its texts
// away; the other texts of the day stay. Cancelled events,
// tasks, journal entries, alarms, events without a date and damaged events (an unusable start,
// end, duration, rule, extra or excluded date or recurrence id) are counted and left out. The
// data files are replaced all or nothing.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "astro/local_time.h"
#include "base/settings_state.h"
#include "calendar/day_number.h"
#include "ical/libical_support.h"
#include "ical/sync_state.h"
#include "store/data_folder.h"
#include "store/entry_set.h"

namespace merido::ical {

using calendar::DayNumber;

// The window of the expanded rules: from a year before today to five years after it.
inline constexpr DayNumber kDaysBeforeToday = 365;
inline constexpr DayNumber kDaysAfterToday = 5 * 365 + 1;
inline constexpr int kMostOccurrences = 1000;
// A larger file is no calendar this program takes in.
inline constexpr std::size_t kLargestImportFile = 64 * 1024 * 1024;

struct ImportReport {
    int taken = 0;    // entries and markings added or extended
    int present = 0;  // already there
    int tasks = 0;
    int journals = 0;
    int alarms = 0;
    int undated = 0;
    int damaged = 0;
    int overlapping = 0;  // markings that would overlap or touch one that exists
    int outside = 0;      // dates the calendar cannot hold, rules without a day in the window
    int shortened = 0;    // rules cut at kMostOccurrences
    int tooFine = 0;      // rules by the hour, minute or second, finer than a day
    int cancelled = 0;
    int dayFull = 0;              // texts that would make their day's text longer than an entry holds
    int cut = 0;                  // summaries cut to the longest entry text
    int outsideCp437 = 0;         // summaries with characters that code page 437 cannot hold
    std::map<int, int> expanded;  // single dates by the rule's frequency (libical's numbering)
    int LeftOut() const {
        return tasks + journals + alarms + undated + damaged + overlapping + outside + tooFine + cancelled + dayFull;
    }
};

// A file as it was read: its name for the messages, its bytes, and the full path by which the
// sync state knows it ("": the name).
struct SourceFile {
    std::string name;
    std::string bytes;
    std::string origin = {};
};

struct ImportOutcome {
    bool ok = false;
    std::string message;  // the German reason when not ok
    ImportReport report;
};

// Reads the file, or every .ics file of the folder, and imports it. A file that cannot be read
// or is no iCalendar file stops the import before anything is written. The settings give the
// reform and the observer.
// A relative path is taken from the current directory, or (the file names typed in the program)
// from the data folder; the messages name it as given.
enum class PathBase { kCurrentDirectory, kDataFolder };
ImportOutcome ImportCalendarPath(const store::DataFolder& folder, const base::SettingsState& settings, const std::string& path,
                                 PathBase base = PathBase::kCurrentDirectory);
// The same for files already read.
ImportOutcome ImportCalendarFiles(const store::DataFolder& folder, const base::SettingsState& settings,
                                  const std::vector<SourceFile>& files);

// "12 Einträge übernommen, 3 schon vorhanden, 2 ausgelassen (wöchentliche Wiederholung: 40
// Einzeltermine)": the head, then the details in parentheses, joined by "; ".
std::string ImportReportText(const ImportReport& report);
std::string ImportReportHead(const ImportReport& report);
std::vector<std::string> ImportReportDetails(const ImportReport& report);

// ---- the parts that keeping a vdir in step uses as well ----------------------------------

// store::DamagedFile when an entry file or the markings are damaged: a damaged file stays as it
// is, since a change would write back only what could be read of it.
void RequireSoundEntryFiles(const store::DataFolder& folder);
// The entries and the sync state, as one change of the folder (under its lock).
void WriteEntriesAndState(const store::DataFolder& folder, const store::EntrySet& entries, const SyncState& state);

// The days an import takes, and the observer whose zone and summer time give a timed event its
// local day.
struct Window {
    DayNumber first;
    DayNumber last;
    DayNumber today;
    astro::Observer observer;
};
Window WindowOf(const base::SettingsState& settings);

// The calendar of a file's bytes; none when they are no iCalendar text.
Component ParseCalendar(std::string_view bytes);

// The places the events of a UID would take ("" for the events without one); `decided` when an
// event gave places or was cancelled.
struct EventPlaces {
    std::vector<Place> places;
    bool decided = false;
};
using EventsByUid = std::map<std::string, EventPlaces>;
// Each calendar's events; a RECURRENCE-ID in any of them replaces its occurrence.
std::vector<EventsByUid> EventsOfCalendars(const std::vector<icalcomponent*>& roots, const Window& window, ImportReport& report);

bool PlacePresent(const store::EntrySet& s, const Place& p);
// The stored text without one part (and its " | "); nothing when the part is not in it.
std::optional<std::string> WithoutPart(std::string_view stored, std::string_view part);
void RemovePlaces(store::EntrySet& s, const std::vector<Place>& places);
// Adds what fits; the places that the store holds afterwards.
std::vector<Place> AddPlaces(store::EntrySet& s, const std::vector<Place>& places, ImportReport& report);

// Takes in the events of one file (`file` gives its scope, name in a vdir and fingerprint):
// each UID's places replace those it gave before, and the UIDs the file no longer holds lose
// theirs. An event whose places are the ones it gave before is taken again where the entries
// lost some of them, or left as it is (a vdir: the change was made in the program).
enum class Unchanged { kTakenAgain, kLeftAsItIs };
void TakeInFile(store::EntrySet& s, SyncState& state, const SyncedEvent& file, const EventsByUid& events, Unchanged unchanged,
                ImportReport& report);

}  // namespace merido::ical
