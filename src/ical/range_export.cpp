#include "ical/range_export.h"

#include <cstdint>
#include <map>
#include <utility>

#include "astro/local_time.h"
#include "base/number_text.h"
#include "base/numeric.h"
#include "base/settings_state.h"
#include "base/text.h"
#include "ical/html_calendar.h"
#include "ical/libical_support.h"
#include "ical/sync_state.h"
#include "store/data_folder.h"
#include "store/entries.h"
#include "store/file_io.h"
#include "store/holidays.h"
#include "store/keyed_text_file.h"

namespace merido::ical {

namespace {

using base::OptionOn;

constexpr int kMinutesPerDay = 1440;

// The kinds as their UIDs name them.
constexpr std::string_view kUidKinds[] = {"feiertag", "namenstag", "eintrag", "himmel"};

// The zone in which the page shows the times of day n: the time zone, an hour more in summer
// time, taken to whole hours as the page takes it.
int ZoneMinutesOn(const calendar::CalendarDate& d, const astro::Observer& observer) {
    return 60 * base::RoundToInt32(astro::ZoneHoursOn(d.day, d.month, d.year, observer));
}

icaltimetype UtcTime(DayNumber day, int utcMinute) {
    const std::int64_t total = std::int64_t{day} * kMinutesPerDay + utcMinute;
    icaltimetype t = IcalDate(static_cast<DayNumber>(base::FloorDiv(total, kMinutesPerDay))).value_or(icaltime_null_date());
    const int minute = static_cast<int>(base::FloorMod(total, kMinutesPerDay));
    t.is_date = 0;
    t.hour = minute / 60;
    t.minute = minute % 60;
    t.second = 0;
    t.zone = icaltimezone_get_utc_timezone();
    return t;
}

Component NewPeriodEvent(const PeriodEvent& e, const icaltimetype& stamp) {
    Component ev(icalcomponent_new_vevent());
    icalcomponent_add_property(ev.get(), icalproperty_new_uid(e.uid.c_str()));
    icalcomponent_add_property(ev.get(), icalproperty_new_dtstamp(stamp));
    if (e.timed) {
        icalcomponent_add_property(ev.get(), icalproperty_new_dtstart(UtcTime(e.day, e.utcMinute)));
    } else {
        icalcomponent_add_property(ev.get(), icalproperty_new_dtstart(*IcalDate(e.day)));
        icalcomponent_add_property(ev.get(), icalproperty_new_dtend(*IcalDate(e.day + 1)));
    }
    icalcomponent_add_property(ev.get(), icalproperty_new_summary(e.summary.c_str()));
    icalcomponent_add_property(ev.get(), icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    return ev;
}

}  // namespace

std::string SkyEventTitle(std::string_view words) {
    std::string title = base::Trim(words);
    for (std::size_t at; (at = title.find("  ")) != std::string::npos;) title.erase(at, 1);
    return title;
}

void ForEachPeriodEvent(const store::DataFolder& folder, const base::SettingsState& settings, DayNumber start, DayNumber end,
                        const SkyEventsOf& skyEvents, const std::function<void(const PeriodEvent&)>& take) {
    if (start > end) std::swap(start, end);
    const store::ReadBatch batch(folder);
    const calendar::Reform reform = calendar::ReformOf(settings);
    const astro::Observer observer = astro::ObserverOf(settings);
    for (DayNumber n = start; n <= end; ++n) {
        if (!IcalDate(n) || !IcalDate(n + 1)) continue;
        const calendar::CalendarDate d = calendar::DateFromDayNumber(n, reform);
        const std::string day = base::DigitsText(n);
        std::map<std::string, int> seen;  // how often each UID has come on the day so far
        auto add = [&](PeriodEventKind kind, std::string summary, const astro::SkyEvent* sky = nullptr, int minute = 0) {
            std::string uid = "merido-" + std::string(kUidKinds[static_cast<std::size_t>(kind)]) + "-" + day + "-" +
                              Fingerprint(summary);
            if (const int repeat = ++seen[uid]; repeat > 1) uid += "-" + base::DigitsText(repeat);
            take({std::move(uid), std::move(summary), n, sky != nullptr, minute, kind, sky});
        };
        for (const std::string& name : HolidaysOfDay(folder, settings, n, d).names) add(PeriodEventKind::kHoliday, name);
        // As the page: name days with the calendar text.
        if (OptionOn(settings.OptionWord, base::kOptNameDays) && OptionOn(settings.OptionWord, base::kOptCalendarText))
            if (std::string names = store::NameDayOf(folder, d.day, d.month); !names.empty())
                add(PeriodEventKind::kNameDay, "Namenstag: " + names);
        for (const std::string& text : {store::FindText(folder, store::kAbsoluteEntryFile, n),
                                        store::FindText(folder, store::kYearlyEntryFile, store::YearlyEntryKey(d.day, d.month))})
            if (!text.empty()) add(PeriodEventKind::kEntry, text);
        for (const store::KeyedEntry& e : store::WeekdayEntriesOfDate(folder, settings, n)) add(PeriodEventKind::kEntry, e.text);
        const int zone = ZoneMinutesOn(d, observer);
        for (const astro::SkyEvent& e : skyEvents(n))
            add(PeriodEventKind::kSky, SkyEventTitle(e.words), &e, 60 * e.hour + e.minute - zone);
    }
}

int ExportPeriod(const store::DataFolder& folder, const base::SettingsState& settings, DayNumber start, DayNumber end,
                 const std::string& path, const SkyEventsOf& skyEvents) {
    // The calendar's own lines, then each event's as it comes, then the calendar's end.
    constexpr std::string_view kEnd = "END:VCALENDAR\r\n";
    const std::string calendar = ComponentText(NewCalendar("Merido").get());
    store::Replacement out(store::OutputPath{.path = path, .synchronised = false});
    out.Append(std::string_view(calendar).substr(0, calendar.size() - kEnd.size()));
    const icaltimetype stamp = NowUtc();
    int events = 0;
    ForEachPeriodEvent(folder, settings, start, end, skyEvents, [&](const PeriodEvent& e) {
        out.Append(ComponentText(NewPeriodEvent(e, stamp).get()));
        ++events;
    });
    out.Append(kEnd);
    out.Commit();
    return events;
}

}  // namespace merido::ical
