#include "ical/entry_events.h"

#include <array>

#include "base/number_text.h"
#include "store/damage.h"
#include "store/data_files.h"
#include "store/data_folder.h"
#include "store/entries.h"
#include "store/file_io.h"
#include "store/keyed_text_file.h"
#include "store/record_io.h"

namespace merido::ical {

namespace {

// The first year of every recurring event.
constexpr int kFirstRuleYear = 1900;
constexpr std::array<std::string_view, 7> kDayCodes = {"MO", "TU", "WE", "TH", "FR", "SA", "SU"};

DayNumber GregorianDay(int day, int month, int year) {
    return static_cast<DayNumber>(calendar::GregorianDateToDayNumber(day, month, year));
}

int GregorianMonthLength(int month, int year) {
    return month == 12 ? 31 : GregorianDay(1, month + 1, year) - GregorianDay(1, month, year);
}

// The day of the month of the occurrence-th weekday (1 … 4 from the start, -1 … -4 from the end).
int NthWeekdayOfMonth(int position, int weekday, int month, int year) {
    if (position > 0) {
        const int firstWeekday = calendar::WeekdayOf(GregorianDay(1, month, year));
        return 1 + (weekday - firstWeekday + 7) % 7 + 7 * (position - 1);
    }
    const int last = GregorianMonthLength(month, year);
    const int lastWeekday = calendar::WeekdayOf(GregorianDay(last, month, year));
    return last - (lastWeekday - weekday + 7) % 7 - 7 * (-position - 1);
}

std::string Digits(std::int64_t n) { return base::DigitsText(n); }

}  // namespace

std::string EntryUid(PlaceKind kind, std::int32_t key) {
    switch (kind) {
        case PlaceKind::kYearly: return "merido-jaehrlich-" + Digits(key);
        case PlaceKind::kWeekday: return "merido-wochentag-" + Digits(key);
        case PlaceKind::kMarking: return std::string(kMarkingUidPrefix) + Digits(key);
        case PlaceKind::kAbsolute: break;
    }
    return "merido-absolut-" + Digits(key);
}

std::vector<std::pair<std::int32_t, std::string>> StoredRecords(const store::DataFolder& folder, store::StoreFile file) {
    std::vector<std::pair<std::int32_t, std::string>> records;
    if (!store::DataFileExists(folder, file)) return records;
    store::ForEachSoundRecord(folder, store::DataFileOf(file), store::RecordWidthOf(folder, file),
                              [&](std::int32_t key, std::string_view text) { records.emplace_back(key, store::ProgramText(text)); });
    return records;
}

EntryEvent YearlyEntryEvent(std::int32_t key, std::string_view text, bool& valid) {
    const int month = key / 100;
    const int day = key % 100;
    EntryEvent e{EntryUid(PlaceKind::kYearly, key), std::string(text), 0, 0, ""};
    valid = month >= 1 && month <= 12 && day >= 1 && day <= (month == 2 ? 29 : GregorianMonthLength(month, 2001));
    if (!valid) return e;
    // 29 February first falls in 1904; the rule skips the other years by itself.
    const int year = month == 2 && day == 29 ? kFirstRuleYear + 4 : kFirstRuleYear;
    e.first = GregorianDay(day, month, year);
    e.end = e.first + 1;
    e.rule = "FREQ=YEARLY;BYMONTH=" + Digits(month) + ";BYMONTHDAY=" + Digits(day);
    return e;
}

EntryEvent WeekdayEntryEvent(std::int32_t key, std::string_view text, bool& valid) {
    const store::WeekdayEntryKeyParts parts = store::SplitWeekdayEntryKey(key);
    EntryEvent e{EntryUid(PlaceKind::kWeekday, key), std::string(text), 0, 0, ""};
    const int n = parts.occurrence;
    valid = ((n >= 1 && n <= 4) || (n >= 6 && n <= 9)) && parts.weekday >= 1 && parts.weekday <= 7 && parts.month >= 1 &&
            parts.month <= 13;
    if (!valid) return e;
    const int position = n <= 4 ? n : -(n - 5);  // 6 = last = -1
    const int month = parts.month == 13 ? 1 : parts.month;
    e.first = GregorianDay(NthWeekdayOfMonth(position, parts.weekday, month, kFirstRuleYear), month, kFirstRuleYear);
    e.end = e.first + 1;
    const std::string byDay = Digits(position) + std::string(kDayCodes[static_cast<std::size_t>(parts.weekday - 1)]);
    e.rule = parts.month == 13 ? "FREQ=MONTHLY;BYDAY=" + byDay : "FREQ=YEARLY;BYMONTH=" + Digits(parts.month) + ";BYDAY=" + byDay;
    return e;
}

EntryEvents CollectEntryEvents(const store::DataFolder& folder) {
    EntryEvents out;
    const store::ReadBatch batch(folder);
    auto add = [&](EntryEvent e, bool valid) {
        if (valid && IcalDate(e.first) && IcalDate(e.end)) out.events.push_back(std::move(e));
        else ++out.leftOut;
    };
    for (const auto& [key, text] : StoredRecords(folder, store::kAbsoluteEntryFile))
        add(EntryEvent{EntryUid(PlaceKind::kAbsolute, key), text, key, key + 1, ""}, true);
    for (const auto& [key, text] : StoredRecords(folder, store::kYearlyEntryFile)) {
        bool valid = false;
        EntryEvent e = YearlyEntryEvent(key, text, valid);
        add(std::move(e), valid);
    }
    for (const auto& [key, text] : StoredRecords(folder, store::kWeekdayEntryFile)) {
        bool valid = false;
        EntryEvent e = WeekdayEntryEvent(key, text, valid);
        add(std::move(e), valid);
    }
    // Boundaries alternate: the first day of a marking ("1"), the day after its last ("0").
    bool open = false;
    std::int32_t start = 0;
    for (const auto& [key, text] : StoredRecords(folder, store::kMarkingFile)) {
        if (text == "1") {
            open = true;
            start = key;
        } else if (open) {
            add(EntryEvent{EntryUid(PlaceKind::kMarking, start), std::string(kMarkingSummary), start, key, ""}, key > start);
            open = false;
        }
    }
    return out;
}

Component NewEntryEvent(const EntryEvent& event, const icaltimetype* stamp) {
    Component ev(icalcomponent_new_vevent());
    icalcomponent* c = ev.get();
    icalcomponent_add_property(c, icalproperty_new_uid(event.uid.c_str()));
    if (stamp != nullptr) icalcomponent_add_property(c, icalproperty_new_dtstamp(*stamp));
    icalcomponent_add_property(c, icalproperty_new_dtstart(*IcalDate(event.first)));
    icalcomponent_add_property(c, icalproperty_new_dtend(*IcalDate(event.end)));
    if (!event.rule.empty())
        icalcomponent_add_property(c, icalproperty_new_rrule(icalrecurrencetype_from_string(event.rule.c_str())));
    icalcomponent_add_property(c, icalproperty_new_summary(event.summary.c_str()));
    // A day's note does not make its owner busy.
    icalcomponent_add_property(c, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    return ev;
}

std::string EntryCalendarText(const std::vector<EntryEvent>& events) {
    Component cal = NewCalendar("Merido");
    const icaltimetype stamp = NowUtc();
    for (const EntryEvent& e : events) icalcomponent_add_component(cal.get(), NewEntryEvent(e, &stamp).release());
    return ComponentText(cal.get());
}

}  // namespace merido::ical
