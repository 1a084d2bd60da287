// --agenda: the items of a period as lines of text, the same for the same folder and options.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/text.h"
#include "calendar/date_text.h"
#include "data/names.h"
#include "faces/agenda.h"
#include "faces/arguments.h"
#include "faces/faces.h"
#include "ical/range_export.h"
#include "store/file_io.h"
#include "store/markings.h"
#include "ui/sky_text.h"
#include "ui/status_line.h"

namespace merido::faces {

namespace {

using calendar::DayNumber;

constexpr DayNumber kDaysAfterTheFirst = 6;

// A line of the agenda before it is written: within a day the all-day items in the order the
// period calendar gives them, then the markings, then the sky's events by their minute.
struct AgendaLine {
    DayNumber day = 0;
    int rank = 0;
    int minute = 0;
    std::string text;
};
enum Rank { kAllDay, kMarking, kTimed };

// Where a marking begins and ends within the period, as lines on those days.
void AddMarkingLines(const store::DataFolder& folder, const calendar::Reform& reform, DayNumber first, DayNumber last,
                     std::vector<AgendaLine>& lines) {
    if (!store::HasMarkings(folder)) return;
    for (DayNumber n = first; n <= last;) {
        const store::MarkedPeriod period = store::MarkingAt(folder, n);
        if (!period.found) {
            ++n;
            continue;
        }
        const DayNumber end = period.boundary - 1;
        if (period.start == end) {
            lines.push_back({end, kMarking, 0, "Markierung"});
        } else {
            if (period.start >= first)
                lines.push_back({period.start, kMarking, 0,
                                 "Markierung bis " + calendar::DateText(calendar::DateFromDayNumber(end, reform))});
            if (end <= last)
                lines.push_back({end, kMarking, 0,
                                 "Markierung seit " + calendar::DateText(calendar::DateFromDayNumber(period.start, reform))});
        }
        n = period.boundary;
    }
}

std::string ItemText(const ical::PeriodEvent& e) {
    switch (e.kind) {
        case ical::PeriodEventKind::kHoliday: return "Feiertag: " + e.summary;
        case ical::PeriodEventKind::kSky: return ical::SkyEventTitle(ui::SkyEventPageText(*e.sky));
        case ical::PeriodEventKind::kNameDay:  // "Namenstag: …" already
        case ical::PeriodEventKind::kEntry: break;
    }
    return e.summary;
}

}  // namespace

std::string AgendaText(const store::DataFolder& folder, const base::SettingsState& settings, DayNumber first, DayNumber last) {
    if (first > last) std::swap(first, last);
    const calendar::Reform reform = calendar::ReformOf(settings);
    const store::ReadBatch batch(folder);
    std::vector<AgendaLine> lines;
    ical::ForEachPeriodEvent(
        folder, settings, first, last, [&settings](DayNumber n) { return ui::SkyEventsOfDay(n, settings); },
        [&lines](const ical::PeriodEvent& e) {
            const int minute = e.sky != nullptr ? 60 * e.sky->hour + e.sky->minute : 0;
            lines.push_back({e.day, e.timed ? kTimed : kAllDay, minute, ItemText(e)});
        });
    AddMarkingLines(folder, reform, first, last, lines);
    std::stable_sort(lines.begin(), lines.end(), [](const AgendaLine& a, const AgendaLine& b) {
        if (a.day != b.day) return a.day < b.day;
        if (a.rank != b.rank) return a.rank < b.rank;
        return a.minute < b.minute;
    });
    std::string out;
    for (const AgendaLine& line : lines) {
        out += base::FirstChars(data::kWeekdayNames[static_cast<std::size_t>(calendar::WeekdayOf(line.day) - 1)], 2);
        out += ' ';
        out += calendar::DateText(calendar::DateFromDayNumber(line.day, reform));
        out += ' ';
        out += line.text;
        out += '\n';
    }
    return out;
}

int AgendaFace(const store::DataFolder& folder, base::SettingsState& settings, Arguments args) {
    const calendar::Reform reform = calendar::ReformOf(settings);
    DayNumber days[2] = {};
    if (args.empty()) {
        const calendar::CalendarDate today = ui::Today();
        days[0] = static_cast<DayNumber>(calendar::DayNumberFromDate(today.day, today.month, today.year, reform));
    } else if (!DateArgument(settings, args[0], days[0])) {
        return kNoDateStatus;
    }
    if (args.size() < 2) days[1] = std::min(days[0] + kDaysAfterTheFirst, calendar::kMaxDayNumber);
    else if (!DateArgument(settings, args[1], days[1])) return kNoDateStatus;
    WriteStandardOutput(AgendaText(folder, settings, days[0], days[1]));
    return 0;
}

}  // namespace merido::faces
