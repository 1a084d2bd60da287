#include "ical/import.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <set>

#include "astro/local_time.h"
#include "base/number_text.h"
#include "base/settings_state.h"
#include "base/system_clock.h"
#include "base/text.h"
#include "calendar/date_text.h"
#include "ical/entry_events.h"
#include "ical/libical_support.h"
#include "ical/read_file.h"
#include "store/damage.h"
#include "store/data_files.h"
#include "store/entries.h"
#include "store/entry_set.h"
#include "store/folder_lock.h"
#include "store/keyed_text_file.h"
#include "store/markings.h"
#include "store/settings_file.h"

namespace merido::ical {

namespace {

constexpr std::string_view kJoin = " | ";
// The local time in front of a timed event's text: "14:30 ".
constexpr int kClockPrefix = 6;
// A rule stops after this many steps of the iterator even when it has found nothing.
constexpr int kMostSteps = 20000;
constexpr DayNumber kOldestCountedStart = 400 * 366;
constexpr double kSecondsPerDay = 86400.0;
constexpr double kUnixEpochJulianDate = 2440587.5;

// Where an event lands: a day, and the local time when the event has one.
struct LocalStart {
    DayNumber day = 0;
    bool timed = false;
    int hour = 0;
    int minute = 0;
};

// ---- the entries in memory --------------------------------------------------------------

// Where the text is one part of the day's text, or several whole parts in a row: a summary
// may hold " | " itself.
std::optional<std::size_t> PartAt(std::string_view stored, std::string_view text) {
    if (text.empty()) return std::nullopt;
    for (std::size_t at = stored.find(text); at != std::string_view::npos; at = stored.find(text, at + 1)) {
        const std::size_t end = at + text.size();
        if ((at == 0 || stored.substr(0, at).ends_with(kJoin)) && (end == stored.size() || stored.substr(end).starts_with(kJoin)))
            return at;
    }
    return std::nullopt;
}

// Adds the text (one that the entry file holds as it is) under the key: a new record, or after
// " | " behind a different text the key already has while the day's text stays within the
// longest entry text; a text that is there already changes nothing. False when it did not fit.
bool Merge(store::EntryRecords& records, std::int32_t key, const std::string& text, ImportReport& report) {
    auto [place, added] = records.try_emplace(key, text);
    if (added) {
        ++report.taken;
        return true;
    }
    if (PartAt(place->second, text)) {
        ++report.present;
        return true;
    }
    std::string joined = place->second + std::string(kJoin) + text;
    if (base::CodePointLength(joined) > static_cast<std::size_t>(store::kLongestEntryText)) {
        ++report.dayFull;
        return false;
    }
    place->second = std::move(joined);
    ++report.taken;
    return true;
}

// The markings do not touch one another, so only the last one that starts on or before the new
// one's first day and the first one after it can touch it.
bool AddMarking(store::EntrySet& s, DayNumber start, DayNumber boundary, ImportReport& report) {
    auto after = s.markings.upper_bound(start);
    if (after != s.markings.begin()) {
        auto before = std::prev(after);
        if (before->first == start && before->second == boundary) {
            ++report.present;
            return true;
        }
        if (store::PeriodsTouch(start, boundary, before->first, before->second)) {
            ++report.overlapping;
            return false;
        }
    }
    if (after != s.markings.end() && store::PeriodsTouch(start, boundary, after->first, after->second)) {
        ++report.overlapping;
        return false;
    }
    s.markings.emplace(start, boundary);
    ++report.taken;
    return true;
}

store::EntryRecords& RecordsOf(store::EntrySet& s, PlaceKind kind) {
    return kind == PlaceKind::kYearly ? s.yearly : kind == PlaceKind::kWeekday ? s.weekday : s.absolute;
}

DayNumber BoundaryOf(const Place& marking) { return static_cast<DayNumber>(std::strtol(marking.text.c_str(), nullptr, 10)); }

Place MarkingPlace(DayNumber start, DayNumber boundary) { return {PlaceKind::kMarking, start, base::DigitsText(boundary)}; }

std::string StoredBytes(const store::DataFolder& folder, store::StoreFile file) {
    if (!store::DataFileExists(folder, file)) return {};
    store::OpenFile f = store::OpenDataFile(folder, file, store::FileAccess::Read);
    std::string bytes(static_cast<std::size_t>(store::FileLength(f)), '\0');
    bytes.resize(store::ReadAt(f, 0, bytes.data(), bytes.size()));
    return bytes;
}

}  // namespace

void RequireSoundEntryFiles(const store::DataFolder& folder) {
    for (store::StoreFile file : {store::kAbsoluteEntryFile, store::kYearlyEntryFile, store::kWeekdayEntryFile, store::kMarkingFile})
        store::RequireSound(folder, store::DataFileOf(file), store::RecordWidthOf(folder, file));
}

void WriteEntriesAndState(const store::DataFolder& folder, const store::EntrySet& entries, const SyncState& state) {
    std::vector<store::NewFileContent> alongside;
    if (std::string bytes = SyncStateText(state); bytes != StoredBytes(folder, kSyncStateFile))
        alongside.push_back({kSyncStateFile, std::move(bytes)});
    store::ReplaceEntries(folder, entries, std::move(alongside));
}

namespace {

// ---- times and days --------------------------------------------------------------------

// The local day and time of a date or date-time: a date is its own day; a time with a zone or
// in UTC is shown in the program's zone and summer time, summer time from the instant of its
// change on (not by the page's whole days); a floating time is taken as it is written.
std::optional<LocalStart> LocalStartOf(icaltimetype t, const astro::Observer& observer) {
    if (t.is_date) {
        std::optional<DayNumber> day = DayOfIcalDate(t);
        if (!day) return std::nullopt;
        return LocalStart{*day, false, 0, 0};
    }
    if (t.zone == nullptr && !icaltime_is_utc(t)) {
        icaltimetype date = t;
        date.is_date = 1;
        std::optional<DayNumber> day = DayOfIcalDate(date);
        if (!day || t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59) return std::nullopt;
        return LocalStart{*day, true, t.hour, t.minute};
    }
    const time_t utc = icaltime_as_timet_with_zone(t, t.zone != nullptr ? t.zone : icaltimezone_get_utc_timezone());
    // Half a second in, so that the cut to whole minutes cannot fall a minute short.
    const double jd = kUnixEpochJulianDate + (static_cast<double>(utc) + 0.5) / kSecondsPerDay;
    if (!(jd > 0.5 && jd < calendar::kMaxDayNumber - 1)) return std::nullopt;
    const astro::LocalTime local = astro::LocalClockTime(jd, observer);
    if (local.day < 0 || local.day > calendar::kMaxDayNumber) return std::nullopt;
    return LocalStart{local.day, true, local.hour, local.minute};
}

std::string TimedText(const LocalStart& at, std::string_view summary) {
    if (!at.timed) return std::string(summary);
    auto twoDigits = [](int n) { return (n < 10 ? "0" : "") + base::DigitsText(n); };
    return twoDigits(at.hour) + ":" + twoDigits(at.minute) + " " + std::string(summary);
}

// ---- the events --------------------------------------------------------------------------

int CountOf(const short* values, int size) {
    int n = 0;
    while (n < size && values[n] != ICAL_RECURRENCE_ARRAY_MAX) ++n;
    return n;
}

struct RuleShape {
    int seconds, minutes, hours, days, monthDays, yearDays, weekNumbers, months, setPositions;
};

RuleShape ShapeOf(const icalrecurrencetype& r) {
    return {CountOf(r.by_second, ICAL_BY_SECOND_SIZE),      CountOf(r.by_minute, ICAL_BY_MINUTE_SIZE),
            CountOf(r.by_hour, ICAL_BY_HOUR_SIZE),          CountOf(r.by_day, ICAL_BY_DAY_SIZE),
            CountOf(r.by_month_day, ICAL_BY_MONTHDAY_SIZE), CountOf(r.by_year_day, ICAL_BY_YEARDAY_SIZE),
            CountOf(r.by_week_no, ICAL_BY_WEEKNO_SIZE),     CountOf(r.by_month, ICAL_BY_MONTH_SIZE),
            CountOf(r.by_set_pos, ICAL_BY_SETPOS_SIZE)};
}

bool Endless(const icalrecurrencetype& r) { return r.count == 0 && icaltime_is_null_time(r.until) && r.interval <= 1; }

int PropertyCount(icalcomponent* event, icalproperty_kind kind) { return icalcomponent_count_properties(event, kind); }

// A rule in another calendar (RSCALE) counts its months in that calendar: it may have a 13th
// month and leap months ("5L"), and it is no yearly or weekday-in-month entry of the Gregorian one.
bool InGregorianMonths(const icalrecurrencetype& r) { return r.rscale == nullptr || strcasecmp(r.rscale, "GREGORIAN") == 0; }

// False for a rule whose parts no day can meet (a 6th Monday, a 30 February, a 13th month):
// libical's iterator would search for it through the centuries.
bool RuleCanMatch(const icalrecurrencetype& r) {
    const RuleShape s = ShapeOf(r);
    auto within = [](const short* values, int count, int largest, bool negative) {
        for (int i = 0; i < count; ++i)
            if (values[i] == 0 || values[i] > largest || values[i] < (negative ? -largest : 1)) return false;
        return true;
    };
    const bool gregorian = InGregorianMonths(r);
    for (int i = 0; i < s.months; ++i) {
        const int month = icalrecurrencetype_month_month(r.by_month[i]);
        if (month < 1 || month > (gregorian ? 12 : 13) || (gregorian && icalrecurrencetype_month_is_leap(r.by_month[i])))
            return false;
    }
    if (!within(r.by_month_day, s.monthDays, 31, true) || !within(r.by_year_day, s.yearDays, 366, true) ||
        !within(r.by_week_no, s.weekNumbers, 53, true) || !within(r.by_set_pos, s.setPositions, 366, true))
        return false;
    const int largestPosition = r.freq == ICAL_MONTHLY_RECURRENCE || (r.freq == ICAL_YEARLY_RECURRENCE && s.months > 0) ? 5
                                : r.freq == ICAL_YEARLY_RECURRENCE                                                      ? 53
                                                                                                                        : 0;
    for (int i = 0; i < s.days; ++i)
        if (std::abs(icalrecurrencetype_day_position(r.by_day[i])) > largestPosition) return false;
    if (gregorian && s.months > 0 && s.monthDays > 0) {
        for (int i = 0; i < s.months; ++i)
            for (int j = 0; j < s.monthDays; ++j)
                if (std::abs(r.by_month_day[j]) <= (r.by_month[i] == 2 ? 29 : icaltime_days_in_month(r.by_month[i], 2001)))
                    return true;
        return false;
    }
    return true;
}

// The yearly entry key of a rule on one day of one month, 0 when the rule is another.
std::int32_t YearlyKeyOf(const icalrecurrencetype& r, const LocalStart& start) {
    const RuleShape s = ShapeOf(r);
    if (r.freq != ICAL_YEARLY_RECURRENCE || !Endless(r) || !InGregorianMonths(r) || s.seconds || s.minutes || s.hours || s.days ||
        s.yearDays || s.weekNumbers || s.setPositions || s.months > 1 || s.monthDays > 1)
        return 0;
    const calendar::CalendarDate d = calendar::DayNumberToGregorianDate(start.day);
    const int month = s.months == 1 ? r.by_month[0] : d.month;
    const int day = s.monthDays == 1 ? r.by_month_day[0] : d.day;
    const int longest = month == 2 ? 29 : icaltime_days_in_month(month, 2001);
    if (month < 1 || month > 12 || day < 1 || day > longest) return 0;
    return store::YearlyEntryKey(day, month);
}

// The weekday-in-month key of a rule on the n-th or n-th-last weekday, 0 for another rule.
std::int32_t WeekdayKeyOf(const icalrecurrencetype& r) {
    const RuleShape s = ShapeOf(r);
    const bool yearly = r.freq == ICAL_YEARLY_RECURRENCE;
    if ((!yearly && r.freq != ICAL_MONTHLY_RECURRENCE) || !Endless(r) || !InGregorianMonths(r) || s.seconds || s.minutes || s.hours ||
        s.monthDays || s.yearDays || s.weekNumbers || s.setPositions || s.days != 1 || s.months > 1 || (yearly && s.months != 1))
        return 0;
    const int position = icalrecurrencetype_day_position(r.by_day[0]);
    const int icalWeekday = icalrecurrencetype_day_day_of_week(r.by_day[0]);  // 1 Sunday … 7 Saturday
    if (position == 0 || position < -4 || position > 4 || icalWeekday < 1 || icalWeekday > 7) return 0;
    const int weekday = icalWeekday == 1 ? 7 : icalWeekday - 1;
    const int occurrence = position > 0 ? position : 5 - position;  // -1 last = 6
    const int month = s.months == 1 ? r.by_month[0] : 13;
    if (month < 1 || month > 12 + (yearly ? 0 : 1)) return 0;
    return store::WeekdayEntryKey(occurrence, weekday, month);
}

// An occurrence as the day it lands on and its local minute (-1 for a date).
using OccurrenceKey = std::pair<DayNumber, int>;
// The occurrences of recurring events that another VEVENT of the same UID replaces (its
// RECURRENCE-ID), by UID.
using Overrides = std::map<std::string, std::set<OccurrenceKey>>;

std::optional<OccurrenceKey> KeyOf(const icaltimetype& t, const astro::Observer& observer) {
    std::optional<LocalStart> at = LocalStartOf(t, observer);
    if (!at) return std::nullopt;
    return OccurrenceKey{at->day, at->timed ? at->hour * 60 + at->minute : -1};
}

icaltimetype WindowStartFor(const icaltimetype& dtstart, DayNumber first) {
    icaltimetype t = IcalDate(first).value_or(icaltime_null_date());
    if (!dtstart.is_date) {
        t.is_date = 0;
        t.hour = t.minute = t.second = 0;
        t.zone = dtstart.zone;
    }
    return t;
}

// The single dates of an event in the window: its start, the rule's dates, the RDATEs, without
// the EXDATEs; at most kMostOccurrences. Sets `shortened` when the limit cut the list.
std::vector<LocalStart> Occurrences(icalcomponent* event, const icaltimetype& dtstart, const Window& window,
                                    const std::set<OccurrenceKey>& replaced, bool& shortened) {
    std::vector<icaltimetype> times;
    auto inWindow = [&](const icaltimetype& t) {
        std::optional<LocalStart> at = LocalStartOf(t, window.observer);
        return at && at->day >= window.first && at->day <= window.last;
    };
    times.push_back(dtstart);
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY); p != nullptr;
         p = icalcomponent_get_next_property(event, ICAL_RRULE_PROPERTY)) {
        icalrecurrencetype rule = icalproperty_get_rrule(p);
        if (rule.freq == ICAL_NO_RECURRENCE || !RuleCanMatch(rule)) continue;
        // The iterator ends at the window's end even where the rule would search on for ever
        // (a rule by the second that no day can meet).
        const icaltimetype windowEnd = WindowStartFor(dtstart, window.last + 1);
        // A counted rule is followed from its start, which the search must walk through; one
        // that began centuries before the window has spent its count long ago.
        if (rule.count > 0 && LocalStartOf(dtstart, window.observer)->day < window.first - kOldestCountedStart) continue;
        if (icaltime_is_null_time(rule.until) || icaltime_compare(rule.until, windowEnd) > 0) rule.until = windowEnd;
        icalrecur_iterator* it = icalrecur_iterator_new(rule, dtstart);
        if (it == nullptr) continue;
        if (rule.count == 0) icalrecur_iterator_set_start(it, WindowStartFor(dtstart, window.first));
        int found = 0;
        for (int step = 0; step < kMostSteps; ++step) {
            icaltimetype t = icalrecur_iterator_next(it);
            if (icaltime_is_null_time(t)) break;
            std::optional<LocalStart> at = LocalStartOf(t, window.observer);
            if (!at || at->day > window.last) break;
            if (at->day < window.first) continue;
            times.push_back(t);
            if (++found > kMostOccurrences) break;
        }
        icalrecur_iterator_free(it);
    }
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY); p != nullptr;
         p = icalcomponent_get_next_property(event, ICAL_RDATE_PROPERTY)) {
        icaltimetype t = icalproperty_get_datetime_with_component(p, event);
        if (!icaltime_is_null_time(t)) times.push_back(t);
    }
    std::set<OccurrenceKey> excluded = replaced;
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY); p != nullptr;
         p = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY)) {
        icaltimetype t = icalproperty_get_datetime_with_component(p, event);
        if (std::optional<OccurrenceKey> key = KeyOf(t, window.observer)) excluded.insert(*key);
    }
    std::vector<LocalStart> out;
    std::set<OccurrenceKey> seen;
    for (const icaltimetype& t : times) {
        if (!inWindow(t)) continue;
        LocalStart at = *LocalStartOf(t, window.observer);
        const OccurrenceKey key{at.day, at.timed ? at.hour * 60 + at.minute : -1};
        if (excluded.count(key) || excluded.count({at.day, -1}) || !seen.insert(key).second) continue;
        if (static_cast<int>(out.size()) == kMostOccurrences) {
            shortened = true;
            break;
        }
        out.push_back(at);
    }
    std::sort(out.begin(), out.end(), [](const LocalStart& a, const LocalStart& b) {
        return a.day != b.day ? a.day < b.day : a.hour * 60 + a.minute < b.hour * 60 + b.minute;
    });
    return out;
}

// The properties that say when an event takes place: without one that is usable the event is.
constexpr std::string_view kTimingProperties[] = {"DTSTART", "DTEND", "DURATION", "RRULE", "RDATE", "EXDATE", "RECURRENCE-ID"};

// The timing property that an error of the parser names ("Can't parse as RECUR value in RRULE
// property. Removing entire property: …", "No value for DTSTART property. …"), "" for any other.
std::string_view TimingPropertyOf(std::string_view error) {
    for (std::string_view name : kTimingProperties)
        if (error.find(" " + std::string(name) + " property") != std::string_view::npos) return name;
    return {};
}

// A rule that the parser removed because of a part of the producer's own ("X-…"), without such
// parts; nothing when the rule is unusable without them too.
std::optional<icalrecurrencetype> RuleWithoutExtensions(std::string_view error) {
    constexpr std::string_view kRemoved = "Removing entire property: ";
    const std::size_t at = error.find(kRemoved);
    if (at == std::string_view::npos) return std::nullopt;
    std::string_view value = error.substr(at + kRemoved.size());
    std::string kept;
    bool extended = false;
    while (!value.empty()) {
        const std::size_t end = value.find(';');
        const std::string_view part = value.substr(0, end);
        value = end == std::string_view::npos ? std::string_view{} : value.substr(end + 1);
        if (base::AsciiUpper(part.substr(0, 2)) == "X-") extended = true;
        else if (!part.empty()) kept += (kept.empty() ? "" : ";") + std::string(part);
    }
    if (!extended) return std::nullopt;
    const icalrecurrencetype rule = icalrecurrencetype_from_string(kept.c_str());
    if (rule.freq == ICAL_NO_RECURRENCE) return std::nullopt;
    return rule;
}

// False when the parser removed a timing property of the event. An empty DESCRIPTION or
// LOCATION, which the parser removes with an error too, changes nothing.
bool Usable(icalcomponent* event) {
    bool usable = true;
    std::vector<icalproperty*> repaired;
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_XLICERROR_PROPERTY); p != nullptr;
         p = icalcomponent_get_next_property(event, ICAL_XLICERROR_PROPERTY)) {
        const char* text = icalproperty_get_xlicerror(p);
        const std::string_view error = text != nullptr ? text : "";
        const std::string_view name = TimingPropertyOf(error);
        if (name.empty()) continue;
        if (name == "RRULE")
            if (std::optional<icalrecurrencetype> rule = RuleWithoutExtensions(error)) {
                repaired.push_back(icalproperty_new_rrule(*rule));
                continue;
            }
        usable = false;
    }
    for (icalproperty* p : repaired) icalcomponent_add_property(event, p);
    return usable;
}

// The summary as the entry file will give it back, at most `room` characters: in the nearest
// form code page 437 holds, "?" for a character it cannot hold, without control characters or
// blanks at its ends.
std::string SummaryOf(icalcomponent* event, std::size_t room, ImportReport& report) {
    const char* summary = icalcomponent_get_summary(event);
    std::string plain;
    bool outside = false;
    for (char32_t ch : base::DecodeUtf8(base::NearestCp437Text(summary != nullptr ? summary : ""))) {
        if (ch < 0x20 || ch == 0x7F) ch = U' ';
        if (!base::IsCp437Representable(ch)) {
            outside = true;
            ch = U'?';
        }
        base::AppendUtf8(plain, ch);
    }
    std::string text = base::Trim(plain);
    if (base::CodePointLength(text) > room) {
        text = base::TrimRight(base::FirstChars(text, room));
        ++report.cut;
    }
    if (outside) ++report.outsideCp437;
    return text.empty() ? "Termin" : text;
}

// The length of an all-day event in days, 1 when its end says nothing usable.
std::int64_t AllDayLength(icalcomponent* event, DayNumber first) {
    icalproperty* end = icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY);
    if (end != nullptr) {
        icaltimetype t = icalproperty_get_dtend(end);
        if (t.is_date)
            if (std::optional<DayNumber> last = DayOfIcalDate(t); last && *last > first) return *last - first;
        return 1;
    }
    icalproperty* duration = icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY);
    if (duration != nullptr) {
        icaldurationtype d = icalproperty_get_duration(duration);
        if (!d.is_neg) {
            std::int64_t days = static_cast<std::int64_t>(d.weeks) * 7 + d.days;
            if (days >= 1) return days;
        }
    }
    return 1;
}

// The places of an event, added to `taken`; true when the event gave places or was cancelled
// (which takes the places of an earlier import of it away).
bool ImportEvent(icalcomponent* event, std::vector<Place>& taken, const Window& window, const Overrides& overrides,
                 ImportReport& report) {
    report.alarms += icalcomponent_count_components(event, ICAL_VALARM_COMPONENT);
    if (icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED) {
        ++report.cancelled;
        return true;
    }
    if (!Usable(event)) {
        ++report.damaged;
        return false;
    }
    icalproperty* start = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    if (start == nullptr) {
        ++report.undated;
        return false;
    }
    const icaltimetype dtstart = icalcomponent_get_dtstart(event);
    std::optional<LocalStart> at = LocalStartOf(dtstart, window.observer);
    if (icaltime_is_null_time(dtstart) || !at) {
        ++report.outside;
        return false;
    }
    const std::string summary =
        SummaryOf(event, static_cast<std::size_t>(store::kLongestEntryText - (at->timed ? kClockPrefix : 0)), report);
    const int rules = PropertyCount(event, ICAL_RRULE_PROPERTY);
    // A recurring event some of whose occurrences are moved or changed by other VEVENTs is
    // expanded without them; each of those is imported as a single event.
    static const std::set<OccurrenceKey> kNone;
    const char* uidText = icalcomponent_get_uid(event);
    auto replacing = uidText != nullptr && PropertyCount(event, ICAL_RECURRENCEID_PROPERTY) == 0 ? overrides.find(uidText)
                                                                                                 : overrides.end();
    const std::set<OccurrenceKey>& replaced = replacing != overrides.end() ? replacing->second : kNone;
    const bool extraDates = PropertyCount(event, ICAL_RDATE_PROPERTY) + PropertyCount(event, ICAL_EXDATE_PROPERTY) > 0 ||
                            !replaced.empty();
    if (rules == 1 && !extraDates && at->day <= window.today) {
        const icalrecurrencetype rule = icalproperty_get_rrule(icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY));
        if (std::int32_t key = YearlyKeyOf(rule, *at)) {
            taken.push_back({PlaceKind::kYearly, key, TimedText(*at, summary)});
            return true;
        }
        if (std::int32_t key = WeekdayKeyOf(rule)) {
            taken.push_back({PlaceKind::kWeekday, key, TimedText(*at, summary)});
            return true;
        }
    }
    if (rules > 0 || extraDates) {
        for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY); p != nullptr;
             p = icalcomponent_get_next_property(event, ICAL_RRULE_PROPERTY)) {
            // Such a rule is searched hour by hour (or finer) through the years, and a day holds one
            // entry of it anyway.
            if (icalproperty_get_rrule(p).freq < ICAL_DAILY_RECURRENCE) {
                ++report.tooFine;
                return false;
            }
        }
        bool shortened = false;
        std::vector<LocalStart> dates = Occurrences(event, dtstart, window, replaced, shortened);
        if (shortened) ++report.shortened;
        if (dates.empty()) {
            ++report.outside;
            return false;
        }
        icalrecurrencetype_frequency freq = ICAL_NO_RECURRENCE;
        if (rules > 0) freq = icalproperty_get_rrule(icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY)).freq;
        report.expanded[freq] += static_cast<int>(dates.size());
        for (const LocalStart& d : dates) taken.push_back({PlaceKind::kAbsolute, d.day, TimedText(d, summary)});
        return true;
    }
    const char* uid = icalcomponent_get_uid(event);
    const bool ownMarking = uid != nullptr && std::string_view(uid).rfind(kMarkingUidPrefix, 0) == 0;
    if (at->timed) {
        taken.push_back({PlaceKind::kAbsolute, at->day, TimedText(*at, summary)});
        return true;
    }
    const std::int64_t days = AllDayLength(event, at->day);
    if (days > 1 || ownMarking) {
        const std::int64_t boundary = std::min<std::int64_t>(at->day + days, calendar::kMaxDayNumber + 1);
        taken.push_back(MarkingPlace(at->day, static_cast<DayNumber>(boundary)));
        if (ownMarking) return true;
    }
    taken.push_back({PlaceKind::kAbsolute, at->day, summary});
    return true;
}

// The RECURRENCE-IDs of the events below a component, by UID.
void CollectOverrides(icalcomponent* parent, const astro::Observer& observer, Overrides& overrides) {
    for (icalcomponent* c = icalcomponent_get_first_component(parent, ICAL_ANY_COMPONENT); c != nullptr;
         c = icalcomponent_get_next_component(parent, ICAL_ANY_COMPONENT)) {
        const icalcomponent_kind kind = icalcomponent_isa(c);
        if (kind == ICAL_VCALENDAR_COMPONENT || kind == ICAL_XROOT_COMPONENT) CollectOverrides(c, observer, overrides);
        if (kind != ICAL_VEVENT_COMPONENT || icalcomponent_get_uid(c) == nullptr) continue;
        icalproperty* id = icalcomponent_get_first_property(c, ICAL_RECURRENCEID_PROPERTY);
        if (id == nullptr) continue;
        if (std::optional<OccurrenceKey> key = KeyOf(icalproperty_get_datetime_with_component(id, c), observer))
            overrides[icalcomponent_get_uid(c)].insert(*key);
    }
}

// Tasks, journal entries and events anywhere below the calendars of a file.
void ImportComponents(icalcomponent* parent, EventsByUid& events, const Window& window, const Overrides& overrides,
                      ImportReport& report) {
    for (icalcomponent* c = icalcomponent_get_first_component(parent, ICAL_ANY_COMPONENT); c != nullptr;
         c = icalcomponent_get_next_component(parent, ICAL_ANY_COMPONENT)) {
        switch (icalcomponent_isa(c)) {
            case ICAL_VEVENT_COMPONENT: {
                const char* uid = icalcomponent_get_uid(c);
                EventPlaces& e = events[uid != nullptr ? uid : ""];
                if (ImportEvent(c, e.places, window, overrides, report)) e.decided = true;
                break;
            }
            case ICAL_VTODO_COMPONENT:
                ++report.tasks;
                report.alarms += icalcomponent_count_components(c, ICAL_VALARM_COMPONENT);
                break;
            case ICAL_VJOURNAL_COMPONENT: ++report.journals; break;
            case ICAL_VCALENDAR_COMPONENT:
            case ICAL_XROOT_COMPONENT: ImportComponents(c, events, window, overrides, report); break;
            default: break;
        }
    }
}

bool HasCalendar(icalcomponent* root) {
    if (icalcomponent_isa(root) == ICAL_VCALENDAR_COMPONENT) return true;
    return icalcomponent_get_first_component(root, ICAL_VCALENDAR_COMPONENT) != nullptr;
}

// The file's text after a byte order mark and blank lines, when it begins as a calendar does.
std::optional<std::string_view> CalendarText(std::string_view bytes) {
    if (bytes.find('\0') != std::string_view::npos) return std::nullopt;
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) bytes.remove_prefix(3);
    while (!bytes.empty() && (bytes.front() == '\r' || bytes.front() == '\n' || bytes.front() == ' ')) bytes.remove_prefix(1);
    constexpr std::string_view kBegin = "BEGIN:VCALENDAR";
    if (bytes.size() < kBegin.size() || base::AsciiUpper(bytes.substr(0, kBegin.size())) != kBegin) return std::nullopt;
    return bytes;
}

std::string Quoted(std::string_view name) { return "'" + base::ControlsEscaped(name) + "'"; }

ImportOutcome Refused(std::string message) { return {false, std::move(message), {}}; }

// The file at `path`, named `shown` in the messages.
std::optional<SourceFile> ReadSource(const std::string& path, const std::string& shown, std::string& message) {
    std::optional<std::string> bytes = ReadWholeFile(path, kLargestImportFile);
    if (bytes) {
        char* full = ::realpath(path.c_str(), nullptr);
        SourceFile f{shown, std::move(*bytes), full != nullptr ? full : path};
        std::free(full);
        return f;
    }
    message = errno == EFBIG ? "Die Datei " + Quoted(shown) + " ist zu groß für einen Kalender"
                             : "Die Datei " + Quoted(shown) + " kann nicht gelesen werden";
    return std::nullopt;
}


std::string Plural(int n, std::string_view one, std::string_view many) {
    return base::DigitsText(n) + " " + std::string(n == 1 ? one : many);
}

std::string_view FrequencyWord(int freq) {
    switch (freq) {
        case ICAL_SECONDLY_RECURRENCE: return "sekündliche Wiederholung";
        case ICAL_MINUTELY_RECURRENCE: return "minütliche Wiederholung";
        case ICAL_HOURLY_RECURRENCE: return "stündliche Wiederholung";
        case ICAL_DAILY_RECURRENCE: return "tägliche Wiederholung";
        case ICAL_WEEKLY_RECURRENCE: return "wöchentliche Wiederholung";
        case ICAL_MONTHLY_RECURRENCE: return "monatliche Wiederholung";
        case ICAL_YEARLY_RECURRENCE: return "jährliche Wiederholung";
        default: return "zusätzliche Daten";
    }
}

}  // namespace

Window WindowOf(const base::SettingsState& settings) {
    const calendar::CalendarDate today = calendar::DateOf(base::SystemNow());
    const auto todayNumber =
        static_cast<DayNumber>(calendar::DayNumberFromDate(today.day, today.month, today.year, calendar::ReformOf(settings)));
    return {std::max<DayNumber>(0, todayNumber - kDaysBeforeToday),
            std::min<DayNumber>(calendar::kMaxDayNumber, todayNumber + kDaysAfterToday), todayNumber, astro::ObserverOf(settings)};
}

Component ParseCalendar(std::string_view bytes) {
    std::optional<std::string_view> text = CalendarText(bytes);
    Component root(text ? icalparser_parse_string(std::string(*text).c_str()) : nullptr);
    if (root && !HasCalendar(root.get())) return Component(nullptr);
    return root;
}

std::vector<EventsByUid> EventsOfCalendars(const std::vector<icalcomponent*>& roots, const Window& window, ImportReport& report) {
    Overrides overrides;
    for (icalcomponent* root : roots) CollectOverrides(root, window.observer, overrides);
    std::vector<EventsByUid> events(roots.size());
    for (std::size_t i = 0; i < roots.size(); ++i) ImportComponents(roots[i], events[i], window, overrides, report);
    return events;
}

bool PlacePresent(const store::EntrySet& s, const Place& p) {
    if (p.kind == PlaceKind::kMarking) {
        auto found = s.markings.find(p.key);
        return found != s.markings.end() && found->second == BoundaryOf(p);
    }
    const store::EntryRecords& records = RecordsOf(const_cast<store::EntrySet&>(s), p.kind);
    auto found = records.find(p.key);
    return found != records.end() && PartAt(found->second, p.text).has_value();
}

std::optional<std::string> WithoutPart(std::string_view stored, std::string_view part) {
    std::optional<std::size_t> at = PartAt(stored, part);
    if (!at) return std::nullopt;
    std::string rest(stored);
    const std::size_t end = *at + part.size();
    if (end < rest.size()) rest.erase(*at, part.size() + kJoin.size());
    else if (*at > 0) rest.erase(*at - kJoin.size());
    else rest.clear();
    return rest;
}

void RemovePlaces(store::EntrySet& s, const std::vector<Place>& places) {
    for (const Place& p : places) {
        if (!PlacePresent(s, p)) continue;
        if (p.kind == PlaceKind::kMarking) {
            s.markings.erase(p.key);
            continue;
        }
        store::EntryRecords& records = RecordsOf(s, p.kind);
        auto found = records.find(p.key);
        std::string rest = *WithoutPart(found->second, p.text);
        if (rest.empty()) records.erase(found);
        else found->second = std::move(rest);
    }
}

std::vector<Place> AddPlaces(store::EntrySet& s, const std::vector<Place>& places, ImportReport& report) {
    std::vector<Place> stored;
    for (const Place& p : places) {
        const bool kept = p.kind == PlaceKind::kMarking ? AddMarking(s, p.key, BoundaryOf(p), report)
                                                        : Merge(RecordsOf(s, p.kind), p.key, p.text, report);
        if (kept && std::find(stored.begin(), stored.end(), p) == stored.end()) stored.push_back(p);
    }
    return stored;
}

void TakeInFile(store::EntrySet& s, SyncState& state, const SyncedEvent& file, const EventsByUid& events, Unchanged unchanged,
                ImportReport& report) {
    for (auto known = state.begin(); known != state.end();) {
        const SyncedEvent& e = known->second;
        if (e.scope == file.scope && e.file == file.file && events.count(e.uid) == 0) {
            RemovePlaces(s, e.places);
            known = state.erase(known);
        } else {
            ++known;
        }
    }
    for (const auto& [uid, event] : events) {
        if (uid.empty()) {
            AddPlaces(s, event.places, report);
            continue;
        }
        const std::pair<std::string, std::string> key{file.scope, uid};
        auto known = state.find(key);
        // Left out this time (damaged, outside the window …): what an earlier take-in gave stays.
        if (!event.decided && known != state.end() && !known->second.places.empty()) continue;
        if (known != state.end()) {
            std::vector<Place>& old = known->second.places;
            const bool allThere = std::all_of(old.begin(), old.end(), [&](const Place& p) { return PlacePresent(s, p); });
            if (old == event.places && (allThere || unchanged == Unchanged::kLeftAsItIs)) {
                report.present += static_cast<int>(old.size());
                known->second.file = file.file;
                known->second.fingerprint = file.fingerprint;
                continue;
            }
            RemovePlaces(s, old);
        }
        SyncedEvent taken = file;
        taken.uid = uid;
        taken.places = AddPlaces(s, event.places, report);
        state[key] = std::move(taken);
    }
}

ImportOutcome ImportCalendarFiles(const store::DataFolder& folder, const base::SettingsState& settings,
                                  const std::vector<SourceFile>& files) {
    icalerror_set_errors_are_fatal(0);
    std::optional<QuietStandardError> quiet(std::in_place);
    std::vector<Component> calendars;
    std::vector<icalcomponent*> roots;
    for (const SourceFile& f : files) {
        if (f.bytes.empty()) return Refused("Die Datei " + Quoted(f.name) + " ist leer");
        Component root = ParseCalendar(f.bytes);
        if (!root) return Refused("Die Datei " + Quoted(f.name) + " ist keine iCalendar-Datei");
        roots.push_back(root.get());
        calendars.push_back(std::move(root));
    }
    // One change of the files as they are now, with the widths of now.
    const store::FolderLock lock(folder);
    try {
        RequireSoundEntryFiles(folder);
    } catch (const store::DamagedFile& damaged) {
        return Refused(damaged.what());
    }
    ImportOutcome outcome{true, "", {}};
    store::EntrySet s = store::ReadEntrySet(folder);
    SyncState state = ReadSyncState(folder);
    const std::vector<EventsByUid> events = EventsOfCalendars(roots, WindowOf(settings), outcome.report);
    for (std::size_t i = 0; i < files.size(); ++i)
        TakeInFile(s, state, SyncedEvent{files[i].origin.empty() ? files[i].name : files[i].origin, "", "", "", {}}, events[i],
                   Unchanged::kTakenAgain, outcome.report);
    quiet.reset();
    WriteEntriesAndState(folder, s, state);
    return outcome;
}

ImportOutcome ImportCalendarPath(const store::DataFolder& folder, const base::SettingsState& settings, const std::string& path,
                                 PathBase base) {
    const std::string found = base == PathBase::kDataFolder ? folder.PathOf(path) : path;
    struct stat st;
    if (::stat(found.c_str(), &st) != 0) return Refused("Die Datei " + Quoted(path) + " gibt es nicht");
    std::vector<SourceFile> files;
    std::string message;
    if (S_ISDIR(st.st_mode)) {
        DIR* dir = ::opendir(found.c_str());
        if (dir == nullptr) return Refused("Das Verzeichnis " + Quoted(path) + " kann nicht gelesen werden");
        std::vector<std::string> names;
        while (dirent* entry = ::readdir(dir))
            if (IsCalendarFileName(entry->d_name)) names.emplace_back(entry->d_name);
        ::closedir(dir);
        std::sort(names.begin(), names.end());
        if (names.empty()) return Refused("Im Verzeichnis " + Quoted(path) + " liegt keine .ics-Datei");
        for (const std::string& name : names) {
            std::optional<SourceFile> f = ReadSource(found + "/" + name, path + "/" + name, message);
            if (!f) return Refused(message);
            files.push_back(std::move(*f));
        }
    } else {
        std::optional<SourceFile> f = ReadSource(found, path, message);
        if (!f) return Refused(message);
        files.push_back(std::move(*f));
    }
    return ImportCalendarFiles(folder, settings, files);
}

std::string ImportReportHead(const ImportReport& r) {
    return Plural(r.taken, "Eintrag", "Einträge") + " übernommen, " + base::DigitsText(r.present) + " schon vorhanden, " +
           base::DigitsText(r.LeftOut()) + " ausgelassen";
}

std::vector<std::string> ImportReportDetails(const ImportReport& r) {
    std::vector<std::string> details;
    for (const auto& [freq, count] : r.expanded)
        details.push_back(std::string(FrequencyWord(freq)) + ": " + Plural(count, "Einzeltermin", "Einzeltermine"));
    if (r.shortened > 0)
        details.push_back(Plural(r.shortened, "Wiederholung", "Wiederholungen") + " nach " + base::DigitsText(kMostOccurrences) +
                          " Einzelterminen gekürzt");
    struct Reason {
        int count;
        std::string_view one, many;
    };
    for (const Reason& reason :
         {Reason{r.tasks, "Aufgabe", "Aufgaben"}, Reason{r.journals, "Journaleintrag", "Journaleinträge"},
          Reason{r.alarms, "Erinnerung", "Erinnerungen"}, Reason{r.undated, "Termin ohne Datum", "Termine ohne Datum"},
          Reason{r.damaged, "beschädigter Termin", "beschädigte Termine"}, Reason{r.cancelled, "abgesagter Termin", "abgesagte Termine"},
          Reason{r.dayFull, "Text ohne Platz an seinem Tag", "Texte ohne Platz an ihrem Tag"},
          Reason{r.overlapping, "überlappende Markierung", "überlappende Markierungen"},
          Reason{r.outside, "Termin außerhalb des Zeitraums", "Termine außerhalb des Zeitraums"},
          Reason{r.tooFine, "Wiederholung im Stunden-, Minuten- oder Sekundentakt",
                 "Wiederholungen im Stunden-, Minuten- oder Sekundentakt"}})
        if (reason.count > 0) details.push_back(Plural(reason.count, reason.one, reason.many));
    if (r.cut > 0)
        details.push_back(Plural(r.cut, "Text", "Texte") + " auf " + base::DigitsText(store::kLongestEntryText) + " Zeichen gekürzt");
    if (r.outsideCp437 > 0) details.push_back(Plural(r.outsideCp437, "Text", "Texte") + " mit Zeichen außerhalb von Codepage 437");
    return details;
}

std::string ImportReportText(const ImportReport& r) {
    std::string text = ImportReportHead(r);
    const std::vector<std::string> details = ImportReportDetails(r);
    if (!details.empty()) {
        text += " (";
        for (std::size_t i = 0; i < details.size(); ++i) text += (i ? "; " : "") + details[i];
        text += ")";
    }
    return text;
}

}  // namespace merido::ical
