// The iCalendar layer in the process: export of every entry kind, import of the forms other
// programs write, the merge with what the days hold, and the all-or-nothing replacement.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <set>

#include "base/fatal_error.h"
#include "base/settings_state.h"
#include "base/text.h"
#include "ical/entry_events.h"
#include "ical/entry_export.h"
#include "ical/import.h"
#include "ical/range_export.h"
#include "ical/sync_state.h"
#include "store/entries.h"
#include "store/file_io.h"
#include "store/file_set.h"
#include "store/keyed_text_file.h"
#include "store/markings.h"
#include "store/settings_file.h"
#include "store_files.h"
#include "test_support.h"

#include "ui/sky_text.h"

namespace merido::ical {
namespace {

using testing::FileBytes;
using testing::GregorianDay;
using testing::KeyedTexts;
using testing::PutFile;
using testing::RecordsOf;

// The sky's events as the page of these settings shows them.
SkyEventsOf PageSkyEvents(const base::SettingsState& settings) {
    // The returned function holds a reference to the settings, not a copy, so the settings must
    // outlive it; a later change to them is seen by the next call.
    return [&settings](DayNumber n) { return ui::SkyEventsOfDay(n, settings); };
}

// Gathers the events in the order in which ForEachPeriodEvent reports them, so a test can compare
// that order too and look at the same period twice.
std::vector<PeriodEvent> PeriodEvents(const store::DataFolder& folder, const base::SettingsState& settings, DayNumber start,
                                      DayNumber end) {
    std::vector<PeriodEvent> events;
    ForEachPeriodEvent(folder, settings, start, end, PageSkyEvents(settings), [&](const PeriodEvent& e) { events.push_back(e); });
    return events;
}

// The files that must come back byte for byte when an export is imported into an empty folder.
constexpr std::string_view kEntryFiles[] = {"Dateboka.dat", "Datebokj.dat", "Datebokw.dat", "Datebokm.dat"};

// The body goes in as it is and END:VCALENDAR follows without a separator, so each line of the
// body, the last one included, must bring its own CRLF.
std::string Calendar(std::string_view body) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Test//EN\r\n" + std::string(body) + "END:VCALENDAR\r\n";
}

// As with Calendar, the lines must end with CRLF, or END:VEVENT would be glued to the last
// property.
std::string Event(std::string_view lines) { return "BEGIN:VEVENT\r\n" + std::string(lines) + "END:VEVENT\r\n"; }

// The zone as Apple Calendar and Thunderbird write it into every file.
constexpr std::string_view kBerlinZone =
    "BEGIN:VTIMEZONE\r\nTZID:Europe/Berlin\r\nBEGIN:STANDARD\r\nDTSTART:19701025T030000\r\n"
    "RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\nTZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\nEND:STANDARD\r\n"
    "BEGIN:DAYLIGHT\r\nDTSTART:19700329T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\n"
    "TZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\nEND:DAYLIGHT\r\nEND:VTIMEZONE\r\n";

// A timed event as Google Calendar writes it: in UTC, with an empty DESCRIPTION and LOCATION.
std::string GoogleEvent(std::string_view uid, std::string_view utcStart, std::string_view summary) {
    // The caller gives the start with its trailing Z, such as 20260329T083000Z. The empty
    // DESCRIPTION and LOCATION must leave no trace in the stored text.
    return Event("DTSTART:" + std::string(utcStart) + "\r\nDTSTAMP:20261130T101500Z\r\nUID:" + std::string(uid) +
                 "@google.com\r\nCREATED:20261101T080000Z\r\nDESCRIPTION:\r\nLAST-MODIFIED:20261101T080000Z\r\n"
                 "LOCATION:\r\nSEQUENCE:0\r\nSTATUS:CONFIRMED\r\nSUMMARY:" +
                 std::string(summary) + "\r\nTRANSP:OPAQUE\r\n");
}

// Each test works in a temporary directory, with the data folder and the settings of the base
// class. Today is 15.6.2000 unless a test calls FixNow, which matters wherever a rule is expanded,
// because the window of single days is laid around today.
class IcalTest : public testing::InTempDir {
protected:
    void TearDown() override {
        // The hook is global and the tests set it to lambdas that capture their own locals.
        // Clearing it here, before the base class cleans up, covers a test that leaves early
        // through an assertion or an exception.
        store::FileStepHook = nullptr;
        InTempDir::TearDown();
    }
    // The name does more than appear in messages: it identifies the source. A second Import in the
    // same folder counts as a new version of the same file and replaces or removes the texts of
    // its earlier events. A test that wants a second source calls ImportCalendarFiles with another
    // name.
    ImportOutcome Import(const std::string& bytes) { return ImportCalendarFiles(folder, settings, {{"test.ics", bytes}}); }
    // The files of the folder without the buffers and backups of a change (which the next
    // change removes when a failure left one).
    std::map<std::string, std::string> DataFiles() {
        // Keyed by file name, so two states compare equal whatever order the directory iterator
        // delivers.
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator("."))
            if (entry.path().extension() != ".tmp") files[entry.path().filename()] = FileBytes(entry.path());
        return files;
    }
    // One entry of each kind and of each edge: 29 February, the fourth-to-last weekday, every
    // month, a long text with the characters iCalendar escapes, and two markings.
    void StoreEveryKind() {
        // The beginning has 18 characters, so the text has exactly 200. That lies below the 250 an
        // entry may hold, so it is stored whole, but it is far longer than one iCalendar line and
        // forces the export to fold.
        const std::string longText = "Äpfel, Birnen; Öl " + std::string(200 - 18, 'x');
        store::StoreRecord(folder, store::kAbsoluteEntryFile, GregorianDay(24, 12, 2026), "Heiligabend, Geschenke; früh");
        // A date before the calendar reform is read as Julian, so this day is the 13.7.1500 in the
        // Gregorian dates of the export.
        store::StoreRecord(folder, store::kAbsoluteEntryFile,
                           static_cast<DayNumber>(calendar::DayNumberFromDate(3, 7, 1500, calendar::Reform{})), "vor der Reform");
        store::StoreRecord(folder, store::kAbsoluteEntryFile, GregorianDay(1, 5, 2030), longText);
        // The key of a yearly entry is the month times 100 plus the day: 29 February gives 229, 14
        // July gives 714. The same number ends the UID and the name of the file in a vdir.
        store::StoreRecord(folder, store::kYearlyEntryFile, store::YearlyEntryKey(29, 2), "Schalttag");
        store::StoreRecord(folder, store::kYearlyEntryFile, store::YearlyEntryKey(14, 7), "Grüße");
        // The arguments are the position in the month, the weekday with 1 for Monday and 7 for
        // Sunday, and the month, where 13 stands for every month. Positions from 6 on count from
        // the end: 6 is the last, 9 the fourth to last.
        store::StoreRecord(folder, store::kWeekdayEntryFile, store::WeekdayEntryKey(9, 7, 11), "Viertletzter Sonntag");
        store::StoreRecord(folder, store::kWeekdayEntryFile, store::WeekdayEntryKey(2, 1, 13), "Jeden zweiten Montag");
        store::StoreRecord(folder, store::kWeekdayEntryFile, store::WeekdayEntryKey(6, 5, 13), "Letzter Freitag");
        // Both days belong to the period, so 1.8. to 14.8. is exported with the exclusive DTEND
        // 15.8. With the two markings the folder holds ten items: three dated entries, two yearly
        // ones, three on weekdays and these two. Several tests count on that ten.
        ASSERT_EQ(store::AddMarkingPeriod(folder, GregorianDay(1, 8, 2026), GregorianDay(14, 8, 2026)), store::MarkingResult::kStored);
        ASSERT_EQ(store::AddMarkingPeriod(folder, GregorianDay(20, 8, 2026), GregorianDay(20, 8, 2026)), store::MarkingResult::kStored);
    }
};

TEST_F(IcalTest, TheRecurringKindsBecomeTheirRules) {
    // The yearly flag decides which function reads the key, because the two kinds of key are plain
    // numbers that do not tell their kind.
    struct Case {
        bool yearly;
        std::int32_t key;
        std::string rule;
        // The first day from 1900 on that the rule meets. 1900 is no leap year in the Gregorian
        // calendar, so 29 February starts in 1904; the last Monday of January 1900 is the 29th.
        calendar::CalendarDate first;
    } cases[] = {
        {true, 229, "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29", {29, 2, 1904}},
        {true, 1231, "FREQ=YEARLY;BYMONTH=12;BYMONTHDAY=31", {31, 12, 1900}},
        {false, store::WeekdayEntryKey(2, 7, 5), "FREQ=YEARLY;BYMONTH=5;BYDAY=2SU", {13, 5, 1900}},
        {false, store::WeekdayEntryKey(6, 1, 13), "FREQ=MONTHLY;BYDAY=-1MO", {29, 1, 1900}},
        {false, store::WeekdayEntryKey(9, 7, 11), "FREQ=YEARLY;BYMONTH=11;BYDAY=-4SU", {4, 11, 1900}},
    };
    for (const Case& c : cases) {
        // Starts as false so that the call itself has to set it. The check after the loop starts
        // with true for the opposite reason.
        bool valid = false;
        EntryEvent e = c.yearly ? YearlyEntryEvent(c.key, "t", valid) : WeekdayEntryEvent(c.key, "t", valid);
        EXPECT_TRUE(valid) << c.key;
        EXPECT_EQ(e.rule, c.rule);
        EXPECT_EQ(calendar::DayNumberToGregorianDate(e.first), c.first) << c.rule;
        // The end is exclusive: an event of one day ends on the day after it.
        EXPECT_EQ(e.end, e.first + 1);
    }
    bool valid = true;
    // 230 would be 30 February, a day that no year has, so the key must be reported as invalid.
    YearlyEntryEvent(230, "t", valid);
    EXPECT_FALSE(valid);
}

TEST_F(IcalTest, ExportEscapesFoldsAndKeepsTheUidsOfAKind) {
    StoreEveryKind();
    ExportEntries(folder, "Merido.ics");
    const std::string text = FileBytes("Merido.ics");
    // Commas and semicolons in a text need a backslash in iCalendar, and DTEND names the first day
    // after the period. Each expected string includes its CRLF, so a line with something added at
    // its end would not be found.
    for (std::string_view line : {"BEGIN:VCALENDAR\r\n", "VERSION:2.0\r\n", "CALSCALE:GREGORIAN\r\n", "X-WR-CALNAME:Merido\r\n",
                                  "SUMMARY:Heiligabend\\, Geschenke\\; früh\r\n", "UID:merido-jaehrlich-229\r\n",
                                  "SUMMARY:Kalendermarkierung\r\n", "DTSTART;VALUE=DATE:20260801\r\nDTEND;VALUE=DATE:20260815\r\n",
                                  // 3.7.1500 Julian is 13.7.1500 Gregorian, the same day.
                                  "DTSTART;VALUE=DATE:15000713\r\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    // Measures each line between two CRLFs in bytes, not characters, since the iCalendar limit of
    // 75 counts octets without the line break. The text of 200 characters would break it if it
    // were not folded, and an umlaut counts as two.
    for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        EXPECT_LE(end - start, 75u);
    // The first LF must be the one of the first CRLF, so no bare LF comes before it.
    EXPECT_EQ(text.find('\n', 0), text.find("\r\n") + 1);
}

TEST_F(IcalTest, ExportThenImportIntoAnEmptyFolderGivesTheSameFiles) {
    StoreEveryKind();
    ExportEntries(folder, "Merido.ics");
    // Taken before the folder is emptied, as is the text of the calendar in the next line; from
    // then on both exist in memory only.
    std::map<std::string, std::string> before = DataFiles();
    const std::string calendar = FileBytes("Merido.ics");
    for (const auto& entry : std::filesystem::directory_iterator(".")) std::filesystem::remove(entry.path());
    // The settings in memory go back to their defaults together with the files, so the import
    // starts like a first run and finds nothing from the earlier folder.
    settings = base::SettingsState{};
    ImportOutcome outcome = Import(calendar);
    ASSERT_TRUE(outcome.ok) << outcome.message;
    // Ten again, each marking counted as an entry of its own. The entries of 1500 and 2030 come in
    // although they lie far outside the window around today: the window limits the days of an
    // expanded rule, not an event with a single date.
    EXPECT_EQ(ImportReportText(outcome.report), "10 Einträge übernommen, 0 schon vorhanden, 0 ausgelassen");
    std::map<std::string, std::string> after = DataFiles();
    // A file that is absent gives an empty string through operator[], so an entry file that was
    // not written again shows up as a difference.
    for (std::string_view file : kEntryFiles) EXPECT_EQ(after[std::string(file)], before[std::string(file)]) << file;
    // The same file once more changes nothing and writes nothing.
    store::Traffic = {};
    outcome = Import(calendar);
    EXPECT_EQ(ImportReportText(outcome.report), "0 Einträge übernommen, 10 schon vorhanden, 0 ausgelassen");
    EXPECT_EQ(store::Traffic.writes, 0);
    // Compares the whole folder apart from .tmp files, not just the four entry files.
    EXPECT_EQ(DataFiles(), after);
}

// Each fixture in the form another program writes it, imported over an existing entry on
// 24.12.2026, which must stay.
TEST_F(IcalTest, FixturesOfOtherProgramsGiveTheirReportAndEntries) {
    // With today in December 2026 the weekly series below fall into the window, while the birthday
    // of 1980 and the monthly and yearly weekday rules have begun and can stay recurring entries.
    testing::FixNow(2026, 12, 1);
    const DayNumber christmasEve = GregorianDay(24, 12, 2026);
    struct Case {
        std::string name;
        std::string bytes;
        // The whole report must match. Taken counts what was stored, so a series counts once per
        // day; the brackets hold remarks, and not each of them adds to the number left out: an
        // expanded series or a text with replaced characters does not.
        std::string report;
        // The complete contents of the four files in ascending order of their keys. An empty list
        // therefore demands that the import put nothing there. In the markings a 1 opens a period
        // on its first day and a 0 closes it on the day after its last, so 3.8. to 14.8. is a 1 on
        // the 3rd and a 0 on the 15th.
        KeyedTexts absolute, yearly, weekday, markings;
    };
    // The event meets the entry that is already on 24.12.; the two are joined with " | ", the
    // older text first.
    const std::string allDay = Calendar(Event("UID:1\r\nDTSTART;VALUE=DATE:20261224\r\nSUMMARY:Bescherung\r\n"));
    // COUNT=4 from 3.12. gives the 3rd, 10th, 17th and 24th; EXDATE takes out the 10th, so three
    // are stored and the alarm is the one item left out. A second VEVENT with RECURRENCE-ID
    // replaces its occurrence: of three meetings two remain in the series and the moved one counts
    // as an ordinary event. UTC times become local ones by the offset of their day and instant: on
    // 25.10. 00:30Z is still 02:30, but 08:30Z is 09:30.
    const Case cases[] = {
        {"all-day event on a day with an entry",
         allDay,
         "1 Eintrag übernommen, 0 schon vorhanden, 0 ausgelassen",
         {{christmasEve, "Oma besuchen | Bescherung"}},
         {},
         {},
         {}},
        {"the user's own text again",
         Calendar(Event("DTSTART;VALUE=DATE:20261224\r\nSUMMARY:Oma besuchen\r\n")),
         "0 Einträge übernommen, 1 schon vorhanden, 0 ausgelassen",
         {{christmasEve, "Oma besuchen"}},
         {},
         {},
         {}},
        {"birthday with a yearly rule, lines ended by LF only",
         "BEGIN:VCALENDAR\nVERSION:2.0\nBEGIN:VEVENT\nDTSTART;VALUE=DATE:19800316\nRRULE:FREQ=YEARLY\nSUMMARY:Geburtstag Anna\nEND:VEVENT\nEND:VCALENDAR\n",
         "1 Eintrag übernommen, 0 schon vorhanden, 0 ausgelassen",
         {{christmasEve, "Oma besuchen"}},
         {{316, "Geburtstag Anna"}},
         {},
         {}},
        {"weekly meeting in a zone, with an exception and an alarm",
         Calendar(std::string(kBerlinZone) +
                  Event("DTSTART;TZID=Europe/Berlin:20261203T143000\r\nDTEND;TZID=Europe/Berlin:20261203T153000\r\n"
                        "RRULE:FREQ=WEEKLY;COUNT=4\r\nEXDATE;TZID=Europe/Berlin:20261210T143000\r\nSUMMARY:Team\r\n"
                        "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\n")),
         "3 Einträge übernommen, 0 schon vorhanden, 1 ausgelassen (wöchentliche Wiederholung: 3 Einzeltermine; 1 Erinnerung)",
         {{GregorianDay(3, 12, 2026), "14:30 Team"}, {GregorianDay(17, 12, 2026), "14:30 Team"}, {christmasEve, "Oma besuchen | 14:30 Team"}},
         {},
         {},
         {}},
        {"a weekly series with one meeting moved by a second VEVENT of its UID",
         Calendar(Event("UID:serie\r\nDTSTART:20261203T133000Z\r\nRRULE:FREQ=WEEKLY;COUNT=3\r\nSUMMARY:Team\r\n") +
                  Event("UID:serie\r\nRECURRENCE-ID:20261210T133000Z\r\nDTSTART:20261211T080000Z\r\nSUMMARY:Team (verschoben)\r\n")),
         "3 Einträge übernommen, 0 schon vorhanden, 0 ausgelassen (wöchentliche Wiederholung: 2 Einzeltermine)",
         {{GregorianDay(3, 12, 2026), "14:30 Team"},
          {GregorianDay(11, 12, 2026), "09:00 Team (verschoben)"},
          {GregorianDay(17, 12, 2026), "14:30 Team"},
          {christmasEve, "Oma besuchen"}},
         {},
         {},
         {}},
        {"multi-day holiday, folded summary",
         Calendar(Event("DTSTART;VALUE=DATE:20260803\r\nDTEND;VALUE=DATE:20260815\r\nSUMMARY:Sommer\r\n ferien\r\n")),
         "2 Einträge übernommen, 0 schon vorhanden, 0 ausgelassen",
         {{GregorianDay(3, 8, 2026), "Sommerferien"}, {christmasEve, "Oma besuchen"}},
         {},
         {},
         {{GregorianDay(3, 8, 2026), "1"}, {GregorianDay(15, 8, 2026), "0"}}},
        {"second Sunday in May and the last Monday of each month",
         Calendar(Event("DTSTART;VALUE=DATE:20260510\r\nRRULE:FREQ=YEARLY;BYMONTH=5;BYDAY=2SU\r\nSUMMARY:Muttertag\r\n") +
                  Event("DTSTART;VALUE=DATE:20260126\r\nRRULE:FREQ=MONTHLY;BYDAY=-1MO\r\nSUMMARY:Abrechnung\r\n")),
         "2 Einträge übernommen, 0 schon vorhanden, 0 ausgelassen",
         {{christmasEve, "Oma besuchen"}},
         {},
         {{store::WeekdayEntryKey(2, 7, 5), "Muttertag"}, {store::WeekdayEntryKey(6, 1, 13), "Abrechnung"}},
         {}},
        {"a task, a journal entry, an event without a date and a damaged one beside a good one",
         Calendar("BEGIN:VTODO\r\nSUMMARY:Steuer\r\nEND:VTODO\r\nBEGIN:VJOURNAL\r\nSUMMARY:Notiz\r\nEND:VJOURNAL\r\n" +
                  Event("SUMMARY:Irgendwann\r\n") + Event("DTSTART:2026garbage\r\nSUMMARY:Kaputt\r\n") +
                  Event("DTSTART:20261222T090000Z\r\nSUMMARY:Gut\r\n")),
         "1 Eintrag übernommen, 0 schon vorhanden, 4 ausgelassen (1 Aufgabe; 1 Journaleintrag; 1 Termin ohne Datum; 1 beschädigter Termin)",
         {{GregorianDay(22, 12, 2026), "10:00 Gut"}, {christmasEve, "Oma besuchen"}},
         {},
         {},
         {}},
        // Summer time begins on 29.3.2026 and ends on 25.10.2026 at 01:00 UTC, not at midnight.
        {"Google: the summer-time Sundays, empty descriptions and places",
         Calendar(GoogleEvent("a", "20260329T003000Z", "Nachtzug") + GoogleEvent("b", "20260329T083000Z", "Brunch") +
                  GoogleEvent("c", "20261025T003000Z", "Heimweg") + GoogleEvent("d", "20261025T083000Z", "Laufen")),
         "4 Einträge übernommen, 0 schon vorhanden, 0 ausgelassen",
         {{GregorianDay(29, 3, 2026), "01:30 Nachtzug | 10:30 Brunch"},
          {GregorianDay(25, 10, 2026), "02:30 Heimweg | 09:30 Laufen"},
          {christmasEve, "Oma besuchen"}},
         {},
         {},
         {}},
        {"Apple: an emoji, a combining accent, typographic characters, a zone's time on the Sunday of the change",
         Calendar(std::string(kBerlinZone) +
                  Event("UID:E1\r\nDTSTART;VALUE=DATE:20261220\r\nDTEND;VALUE=DATE:20261221\r\nSUMMARY:Geburtstag Eva \U0001F382\r\n") +
                  Event("UID:E2\r\nDTSTART;TZID=Europe/Berlin:20261222T190000\r\nSUMMARY:Cafe\u0301 \u2013 \u201EZum Gl\u00FCck\u201C\u00A05 \u20AC\r\n") +
                  Event("UID:E3\r\nDTSTART;TZID=Europe/Berlin:20261025T103000\r\nSUMMARY:Laufen\r\n")),
         "3 Einträge übernommen, 0 schon vorhanden, 0 ausgelassen (1 Text mit Zeichen außerhalb von Codepage 437)",
         {{GregorianDay(25, 10, 2026), "10:30 Laufen"},
          {GregorianDay(20, 12, 2026), "Geburtstag Eva ?"},
          {GregorianDay(22, 12, 2026), "19:00 Café - \"Zum Glück\" 5 EUR"},
          {christmasEve, "Oma besuchen"}},
         {},
         {},
         {}},
        {"a rule with a producer's own part, beside one that no parser can read",
         Calendar(Event("UID:chor\r\nX-MOZ-GENERATION:2\r\nDTSTART:20261210T090000Z\r\nDESCRIPTION:\r\n"
                        "RRULE:FREQ=WEEKLY;COUNT=2;X-EVOLUTION-ENDDATE=20261217T090000Z\r\nSUMMARY:Chor\r\n") +
                  Event("UID:kaputt\r\nDTSTART:20261210T090000Z\r\nRRULE:FREQ=FORTNIGHTLY\r\nSUMMARY:Kaputt\r\n")),
         "2 Einträge übernommen, 0 schon vorhanden, 1 ausgelassen (wöchentliche Wiederholung: 2 Einzeltermine; 1 beschädigter Termin)",
         {{GregorianDay(10, 12, 2026), "10:00 Chor"}, {GregorianDay(17, 12, 2026), "10:00 Chor"}, {christmasEve, "Oma besuchen"}},
         {},
         {},
         {}},
        {"Outlook: a cancelled meeting and a cancelled occurrence of a series",
         Calendar("METHOD:PUBLISH\r\nX-WR-CALNAME:Kalender\r\n" +
                  Event("CLASS:PUBLIC\r\nDTSTART:20261215T130000Z\r\nDTEND:20261215T140000Z\r\nSTATUS:CANCELLED\r\n"
                        "SUMMARY:Abgesagt: Besprechung\r\nUID:040000008200E00074C5B7101A82E008000001\r\n"
                        "X-MICROSOFT-CDO-BUSYSTATUS:FREE\r\n") +
                  Event("DTSTART:20261202T080000Z\r\nRRULE:FREQ=WEEKLY;COUNT=3\r\nSUMMARY:Jour fixe\r\n"
                        "UID:040000008200E00074C5B7101A82E008000002\r\n") +
                  Event("RECURRENCE-ID:20261209T080000Z\r\nDTSTART:20261209T080000Z\r\nSTATUS:CANCELLED\r\n"
                        "SUMMARY:Jour fixe\r\nUID:040000008200E00074C5B7101A82E008000002\r\n")),
         "2 Einträge übernommen, 0 schon vorhanden, 2 ausgelassen (wöchentliche Wiederholung: 2 Einzeltermine; 2 abgesagte Termine)",
         {{GregorianDay(2, 12, 2026), "09:00 Jour fixe"}, {GregorianDay(16, 12, 2026), "09:00 Jour fixe"}, {christmasEve, "Oma besuchen"}},
         {},
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs an empty folder. Otherwise entries of the case before would remain, and
        // because every case imports under the same name, its events would be taken for a new
        // version of the earlier ones.
        for (const auto& entry : std::filesystem::directory_iterator(".")) std::filesystem::remove(entry.path());
        settings = base::SettingsState{};
        // Stored after the clearing and before the import, so each case also shows that a text
        // typed by the user survives.
        store::StoreRecord(folder, store::kAbsoluteEntryFile, christmasEve, "Oma besuchen");
        ImportOutcome outcome = Import(c.bytes);
        ASSERT_TRUE(outcome.ok) << outcome.message;
        EXPECT_EQ(ImportReportText(outcome.report), c.report);
        EXPECT_EQ(RecordsOf(folder, store::kAbsoluteEntryFile), c.absolute);
        EXPECT_EQ(RecordsOf(folder, store::kYearlyEntryFile), c.yearly);
        EXPECT_EQ(RecordsOf(folder, store::kWeekdayEntryFile), c.weekday);
        EXPECT_EQ(RecordsOf(folder, store::kMarkingFile), c.markings);
    }
}

// A yearly or n-th-weekday rule that begins after today would show as a recurring entry before
// its first day: it becomes the single days of the window from its start on.
TEST_F(IcalTest, ARecurringRuleThatBeginsLaterIsExpandedFromItsStart) {
    testing::FixNow(2026, 12, 1);
    // Stammtisch runs from June 2027 to November 2031: 7 months, three full years and 11 months
    // make 54, as the second Thursday of December 2031 lies behind the window. Jubiläum gives the
    // four years 2028 to 2031. Geburtstag began before today and stays one yearly entry. Together
    // that is 59.
    ImportOutcome outcome =
        Import(Calendar(Event("UID:n1\r\nDTSTART;VALUE=DATE:20270610\r\nRRULE:FREQ=MONTHLY;BYDAY=2TH\r\nSUMMARY:Stammtisch\r\n") +
                        Event("UID:n2\r\nDTSTART;VALUE=DATE:20280301\r\nRRULE:FREQ=YEARLY\r\nSUMMARY:Jubiläum\r\n") +
                        Event("UID:n3\r\nDTSTART;VALUE=DATE:20260301\r\nRRULE:FREQ=YEARLY\r\nSUMMARY:Geburtstag\r\n")));
    // The window ends five years and a day after today, on 1.12.2031.
    EXPECT_EQ(ImportReportText(outcome.report),
              "59 Einträge übernommen, 0 schon vorhanden, 0 ausgelassen "
              "(monatliche Wiederholung: 54 Einzeltermine; jährliche Wiederholung: 4 Einzeltermine)");
    // 301 is 1 March. Jubiläum falls on the same day of the year, but must not appear here, since
    // it would then show in 2027 already.
    EXPECT_EQ(RecordsOf(folder, store::kYearlyEntryFile), (KeyedTexts{{301, "Geburtstag"}}));
    EXPECT_TRUE(RecordsOf(folder, store::kWeekdayEntryFile).empty());
    const KeyedTexts absolute = RecordsOf(folder, store::kAbsoluteEntryFile);
    // 54 and 4 single days. The assertion stops the test here if the count is wrong, so front()
    // below has a record to look at.
    ASSERT_EQ(absolute.size(), 58u);
    EXPECT_EQ(absolute.front(), (std::pair<std::int32_t, std::string>{GregorianDay(10, 6, 2027), "Stammtisch"}));
    for (const auto& [day, text] : absolute) {
        const calendar::CalendarDate d = calendar::DayNumberToGregorianDate(day);
        // Weekday 4 is Thursday, and the second one of a month lies between the 8th and the 14th.
        if (text == "Stammtisch") EXPECT_TRUE(calendar::WeekdayOf(day) == 4 && d.day > 7 && d.day <= 14) << d.day << "." << d.month;
        else EXPECT_TRUE(text == "Jubiläum" && d.day == 1 && d.month == 3 && d.year >= 2028) << text;
    }
}

// A summary holding " | " is found again as whole parts of the day's text, alone or behind
// another text, so a second import of the same file adds nothing.
TEST_F(IcalTest, ASummaryWithTheJoinIsFoundAgainOnTheNextImport) {
    store::StoreRecord(folder, store::kAbsoluteEntryFile, GregorianDay(24, 12, 2026), "Oma besuchen");
    // The same summary goes to a day with a text and to an empty one. On the first the stored text
    // has three parts, "Oma besuchen", "Kino" and "Pizza", so the search has to find the summary
    // as a run of neighbouring parts.
    const std::string calendar = Calendar(Event("UID:1\r\nDTSTART;VALUE=DATE:20261224\r\nSUMMARY:Kino | Pizza\r\n") +
                                          Event("UID:2\r\nDTSTART;VALUE=DATE:20261225\r\nSUMMARY:Kino | Pizza\r\n"));
    EXPECT_EQ(ImportReportText(Import(calendar).report), "2 Einträge übernommen, 0 schon vorhanden, 0 ausgelassen");
    EXPECT_EQ(ImportReportText(Import(calendar).report), "0 Einträge übernommen, 2 schon vorhanden, 0 ausgelassen");
    EXPECT_EQ(RecordsOf(folder, store::kAbsoluteEntryFile),
              (KeyedTexts{{GregorianDay(24, 12, 2026), "Oma besuchen | Kino | Pizza"}, {GregorianDay(25, 12, 2026), "Kino | Pizza"}}));
    // Only whole parts count: "Pizza" is there, "Oma" and "Pi" are not (another file's events).
    EXPECT_EQ(ImportReportText(ImportCalendarFiles(folder, settings,
                                                   {{"andere.ics", Calendar(Event("DTSTART;VALUE=DATE:20261225\r\nSUMMARY:Pizza\r\n") +
                                                                            Event("DTSTART;VALUE=DATE:20261224\r\nSUMMARY:Oma\r\n") +
                                                                            Event("DTSTART;VALUE=DATE:20261225\r\nSUMMARY:Pi\r\n"))}})
                                   .report),
              "2 Einträge übernommen, 1 schon vorhanden, 0 ausgelassen");
}

// One very long summary widens the entry file to the longest entry text only, and a day with
// more events than its text can hold takes those that fit; the report counts what was stored.
TEST_F(IcalTest, LongTextsAreCutAndAFullDayTakesNoMoreThanFits) {
    std::string many;
    // The first 1000 events are spread over days 1 to 28 of the twelve months of 2027, 336 days in
    // turn: event 0 is on 1.1., event 28 on 1.2., and event 336 is back on 1.1. Stopping at 28
    // keeps the date valid in February too.
    for (int i = 0; i < 1000; ++i)
        many += Event("DTSTART;VALUE=DATE:" + std::to_string(20270101 + (i % 28) + 100 * (i / 28 % 12)) + "\r\nUID:l" +
                      std::to_string(i) + "\r\nSUMMARY:" + (i == 0 ? std::string(40000, 'x') : "Eintrag " + std::to_string(i)) +
                      "\r\n");
    // These 2000 events share one day, with UTC times from 10:00 to 10:59: i % 60 * 100 shifts the
    // minutes, so event 61 starts at 100100. They exceed by far what the text of a single day can
    // hold.
    for (int i = 0; i < 2000; ++i)
        many += Event("DTSTART:20271224T" + std::to_string(100000 + i % 60 * 100) + "Z\r\nUID:t" + std::to_string(i) +
                      "\r\nSUMMARY:Termin " + std::to_string(i) + "\r\n");
    ImportOutcome outcome = Import(Calendar(many));
    const KeyedTexts absolute = RecordsOf(folder, store::kAbsoluteEntryFile);
    std::size_t stored = 0;
    for (const auto& [day, text] : absolute) {
        // The limit counts characters, so the length is taken in code points; a text with umlauts
        // has more bytes than that.
        EXPECT_LE(base::CodePointLength(text), static_cast<std::size_t>(store::kLongestEntryText));
        // Counts the parts of a day: the first round stands for the first part, each further round
        // for one " | " found. "a | b" gives 2.
        for (std::size_t at = 0; at != std::string::npos; at = text.find(" | ", at + 1)) ++stored;
    }
    EXPECT_EQ(static_cast<std::size_t>(outcome.report.taken), stored);
    // Each of the 3000 events is either stored or reported as finding no room; none may get lost
    // between the two counts.
    EXPECT_EQ(outcome.report.taken + outcome.report.dayFull, 3000);
    EXPECT_EQ(outcome.report.cut, 1);
    // The text of 40000 characters, cut to 250, fills 1.1.2027 completely, so the later events of
    // that day find no room there.
    EXPECT_EQ(absolute.front().second, std::string(250, 'x'));
    // The records are as wide as the longest entry text and not as wide as the summary was in the
    // calendar.
    EXPECT_EQ(store::RecordWidthOf(folder, store::kAbsoluteEntryFile), store::kLongestEntryText);
    const std::vector<std::string> details = ImportReportDetails(outcome.report);
    EXPECT_NE(std::find(details.begin(), details.end(), "1 Text auf 250 Zeichen gekürzt"), details.end());
    EXPECT_NE(std::find(details.begin(), details.end(), std::to_string(outcome.report.dayFull) + " Texte ohne Platz an ihrem Tag"),
              details.end());
}

TEST_F(IcalTest, AFileThatIsNoCalendarIsRefusedAndNothingIsWritten) {
    store::StoreRecord(folder, store::kAbsoluteEntryFile, GregorianDay(24, 12, 2026), "Oma besuchen");
    const std::map<std::string, std::string> before = DataFiles();
    struct Case {
        // A std::string rather than a C string, because one case contains a NUL: it is built with
        // the explicit length 21, the 17 bytes of the first line and four binary ones. Without the
        // length it would end before the NUL and test something else.
        std::string bytes;
        std::string message;
    } cases[] = {
        {"", "Die Datei 'test.ics' ist leer"},
        {"Dies ist ein Brief.\r\n", "Die Datei 'test.ics' ist keine iCalendar-Datei"},
        {std::string("BEGIN:VCALENDAR\r\n\0\x01\x02\xff", 21), "Die Datei 'test.ics' ist keine iCalendar-Datei"},
        {"\x89PNG\r\n\x1a\n", "Die Datei 'test.ics' ist keine iCalendar-Datei"},
    };
    for (const Case& c : cases) {
        ImportOutcome outcome = Import(c.bytes);
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.message, c.message);
        // Compared after each refusal, so a case that wrote something is named by its own failure
        // and does not show only at the end.
        EXPECT_EQ(DataFiles(), before);
    }
    // These two go through the path instead of given bytes: a name that does not exist, and a
    // directory without any .ics file in it.
    EXPECT_EQ(ImportCalendarPath(folder, settings, "fehlt.ics").message, "Die Datei 'fehlt.ics' gibt es nicht");
    std::filesystem::create_directory("leer");
    EXPECT_EQ(ImportCalendarPath(folder, settings, "leer").message, "Im Verzeichnis 'leer' liegt keine .ics-Datei");
}

TEST_F(IcalTest, AMarkingThatWouldTouchOneIsLeftOutButItsEntryGoesIn) {
    ASSERT_EQ(store::AddMarkingPeriod(folder, GregorianDay(1, 8, 2026), GregorianDay(14, 8, 2026)), store::MarkingResult::kStored);
    // The existing marking ends on 14.8. Reise begins on the 15th, directly behind it, and Kurs
    // runs until 2.8. and overlaps its start, so touching is refused like overlapping. The two
    // texts still go in, and the two markings are what the report counts as left out.
    ImportOutcome outcome = Import(Calendar(Event("DTSTART;VALUE=DATE:20260815\r\nDTEND;VALUE=DATE:20260820\r\nSUMMARY:Reise\r\n") +
                                            Event("DTSTART;VALUE=DATE:20260710\r\nDTEND;VALUE=DATE:20260803\r\nSUMMARY:Kurs\r\n")));
    EXPECT_EQ(ImportReportText(outcome.report),
              "2 Einträge übernommen, 0 schon vorhanden, 2 ausgelassen (2 überlappende Markierungen)");
    // The marking from before is unchanged: opened on 1.8., closed on 15.8., the day after its
    // last.
    EXPECT_EQ(RecordsOf(folder, store::kMarkingFile), (KeyedTexts{{GregorianDay(1, 8, 2026), "1"}, {GregorianDay(15, 8, 2026), "0"}}));
    EXPECT_EQ(RecordsOf(folder, store::kAbsoluteEntryFile).size(), 2u);
}

TEST_F(IcalTest, AnEndlessDailyRuleIsExpandedInTheWindowOnly) {
    // Today is 15.6.2000: the window runs from 17.6.1999 to 15.6.2005.
    ImportOutcome outcome =
        Import(Calendar(Event("DTSTART;VALUE=DATE:19900101\r\nRRULE:FREQ=DAILY;INTERVAL=2\r\nSUMMARY:Gießen\r\n") +
                        Event("DTSTART;VALUE=DATE:19900101\r\nRRULE:FREQ=WEEKLY;UNTIL=19901231\r\nSUMMARY:Alt\r\n")));
    // The window would hold about 1095 days at a distance of two, so the limit of 1000 cuts the
    // series. The cut is only a remark; the one item left out is the weekly rule that had ended in
    // 1990.
    EXPECT_EQ(ImportReportText(outcome.report),
              "1000 Einträge übernommen, 0 schon vorhanden, 1 ausgelassen "
              "(tägliche Wiederholung: 1000 Einzeltermine; 1 Wiederholung nach 1000 "
              "Einzelterminen gekürzt; 1 Termin außerhalb des Zeitraums)");
    KeyedTexts records = RecordsOf(folder, store::kAbsoluteEntryFile);
    ASSERT_EQ(records.size(), 1000u);
    EXPECT_GE(records.front().first, GregorianDay(15, 6, 2000) - kDaysBeforeToday);
    // The expansion keeps the rhythm of the rule: every stored day lies an even number of days
    // after the start on 1.1.1990. Counting from the edge of the window instead could shift the
    // series by a day. The first record stands for the others here.
    EXPECT_EQ((records.front().first - GregorianDay(1, 1, 1990)) % 2, 0);
}

// A rule finer than a day is left out; so is a counted rule that began centuries before the
// window, and a rule no day can meet gives its start only. None makes the search walk through
// the years.
TEST_F(IcalTest, RulesThatTheSearchWouldWalkForYearsAreLeftOut) {
    ImportOutcome outcome =
        Import(Calendar(Event("DTSTART:19000101T000000Z\r\nRRULE:FREQ=SECONDLY;BYMONTH=2;BYMONTHDAY=30\r\nSUMMARY:a\r\n") +
                        Event("DTSTART:20000601T080000Z\r\nRRULE:FREQ=HOURLY;INTERVAL=8\r\nSUMMARY:b\r\n") +
                        Event("DTSTART;VALUE=DATE:00010101\r\nRRULE:FREQ=DAILY;COUNT=5;BYMONTH=2;BYMONTHDAY=30\r\nSUMMARY:c\r\n") +
                        // No month has a 6th Monday: only the start itself.
                        Event("DTSTART;VALUE=DATE:20000103\r\nRRULE:FREQ=MONTHLY;BYDAY=-6MO\r\nSUMMARY:d\r\n")));
    // The rules by the second and by the hour make two of those left out, the counted one from the
    // year 1 the third. The last event keeps its start on 3.1.2000, which lies in the window.
    EXPECT_EQ(ImportReportText(outcome.report),
              "1 Eintrag übernommen, 0 schon vorhanden, 3 ausgelassen (monatliche Wiederholung: "
              "1 Einzeltermin; 1 Termin außerhalb des Zeitraums; 2 Wiederholungen im Stunden-, "
              "Minuten- oder Sekundentakt)");
}

// Every step of the file layer that the import takes fails once in turn: the data files are
// then as before, and no journal stays behind.
TEST_F(IcalTest, AFailureAtAnyStepOfTheImportLeavesEveryFileAsItWas) {
    StoreEveryKind();
    // Chosen so that several files change in one import: a text of 300 characters, which is cut to
    // 250 and still widens the records, a yearly rule begun before today, which becomes key 316,
    // and a period of four days, which adds a marking.
    const std::string calendar = Calendar(Event("DTSTART;VALUE=DATE:20261223\r\nSUMMARY:" + std::string(300, 'y') + "\r\n") +
                                          Event("DTSTART;VALUE=DATE:20000316\r\nRRULE:FREQ=YEARLY\r\nSUMMARY:Neu\r\n") +
                                          Event("DTSTART;VALUE=DATE:20270101\r\nDTEND;VALUE=DATE:20270105\r\nSUMMARY:M\r\n"));
    const std::map<std::string, std::string> before = DataFiles();
    // Each round needs the same starting point, including no .tmp files left by the failure
    // before; so everything is removed and the saved bytes are written back.
    auto reset = [&] {
        for (const auto& entry : std::filesystem::directory_iterator(".")) std::filesystem::remove(entry.path());
        for (const auto& [name, bytes] : before) PutFile(name, bytes);
    };
    int failures = 0;
    // Has no end condition of its own: the round in which the import finishes with fewer steps
    // than failAt leaves the loop.
    for (int failAt = 1;; ++failAt) {
        reset();
        int step = 0;
        // Every call is counted, but a Read or Open step is let through even when its turn has
        // come. The value returned is the error the step is to report, 0 for none.
        store::FileStepHook = [&](store::FileStep s) {
            return ++step == failAt && s != store::FileStep::Read && s != store::FileStep::Open ? EIO : 0;
        };
        bool failed = false;
        try {
            Import(calendar);
        } catch (const base::FatalError&) {
            failed = true;
        }
        // Switched off before the checks below, and before reset writes the files for the next
        // round.
        store::FileStepHook = nullptr;
        if (!failed && step < failAt) break;  // every step has had its turn
        // The turn fell on a step that was let through or whose failure the import could bear, so
        // there is no aborted import to check.
        if (!failed) continue;
        ++failures;
        EXPECT_EQ(DataFiles(), before) << "step " << failAt;
        EXPECT_FALSE(std::filesystem::exists(std::string(store::kJournalFile))) << "step " << failAt;
    }
    // Guards the loop itself: if the hook were not called, the first round would already end it
    // and the checks inside would have proved nothing.
    EXPECT_GT(failures, 20);
    reset();
    ImportOutcome outcome = Import(calendar);
    // Three texts and one marking, which counts as an entry of its own. In the entry file
    // 23.12.2026 and 1.1.2027 join the three days that were there, which makes five.
    EXPECT_EQ(outcome.report.taken, 4);
    EXPECT_EQ(RecordsOf(folder, store::kAbsoluteEntryFile).size(), 5u);
}

// A run stopped between two replacements (here: every step from one on fails, so even the
// backups cannot go back) leaves the journal; the next start puts the old files back.
TEST_F(IcalTest, AStopBetweenTwoReplacementsIsUndoneAtTheNextStart) {
    StoreEveryKind();
    const std::map<std::string, std::string> before = DataFiles();
    const std::string calendar = Calendar(Event("DTSTART;VALUE=DATE:20261223\r\nSUMMARY:" + std::string(300, 'y') + "\r\n") +
                                          Event("DTSTART;VALUE=DATE:20000316\r\nRRULE:FREQ=YEARLY\r\nSUMMARY:Neu\r\n"));
    int renames = 0;
    store::FileStepHook = [&](store::FileStep s) {
        // The backups (the two entry files and the settings), the journal, then the first data
        // file: the second one never comes.
        if (s == store::FileStep::Rename) ++renames;
        // The sixth rename fails, and so does every step of whatever kind after it, because the
        // counter does not go back. That is what keeps the import from undoing its own work.
        return renames > 5 ? EIO : 0;
    };
    EXPECT_THROW(Import(calendar), base::FatalError);
    store::FileStepHook = nullptr;
    EXPECT_TRUE(std::filesystem::exists(std::string(store::kJournalFile)));
    // One data file is already the new one and the other still the old, the mixed state that the
    // journal is there for.
    EXPECT_NE(DataFiles(), before);
    // The hook has to be off by now, since putting the backups back takes file steps as well.
    EXPECT_TRUE(store::RestoreInterruptedChange(folder));
    EXPECT_EQ(DataFiles(), before);
}

TEST_F(IcalTest, TheVdirRewritesOnlyWhatChangedAndTakesInWhatOthersWrote) {
    StoreEveryKind();
    VdirReport first = SyncVdir(folder, settings, "vdir");
    // One file for each of the ten items that StoreEveryKind stores.
    EXPECT_EQ(first.written, 10);
    PutFile("vdir/eigene.ics", Calendar(Event("UID:eigene\r\nDTSTART;VALUE=DATE:20260101\r\nSUMMARY:X\r\n")));
    // A name like the program's own, but with contents that are no calendar. Such a file is
    // counted as foreign and must neither be overwritten nor removed.
    PutFile("vdir/merido-absolut-1.ics", "fremd");
    const std::string name = "vdir/merido-jaehrlich-714.ics";
    // The time of a file whose entry does not change. If it is the same after the further runs,
    // the file was really not written, which equal contents alone would not show.
    const auto stamp = std::filesystem::last_write_time("vdir/merido-jaehrlich-229.ics");
    // Storing under the key of 14 July replaces the text there, so its file is the one to be
    // written again. The entry deleted next is the one whose file has to go.
    store::StoreRecord(folder, store::kYearlyEntryFile, store::YearlyEntryKey(14, 7), "Grüße an alle");
    store::DeleteRecord(folder, store::kAbsoluteEntryFile, GregorianDay(24, 12, 2026), "Heiligabend, Geschenke; früh");
    VdirReport second = SyncVdir(folder, settings, "vdir");
    EXPECT_EQ(second.written, 1);
    // Of the ten files one is rewritten and one removed, which leaves eight.
    EXPECT_EQ(second.unchanged, 9);  // eight of the program's and the one taken in
    EXPECT_EQ(second.removed, 1);
    EXPECT_EQ(second.takenIn, 1);
    EXPECT_EQ(second.foreign, 1);
    const KeyedTexts absolute = RecordsOf(folder, store::kAbsoluteEntryFile);
    EXPECT_NE(std::find(absolute.begin(), absolute.end(), KeyedTexts::value_type{GregorianDay(1, 1, 2026), "X"}), absolute.end());
    // A file that cannot be read is no file removed: its event keeps its text.
    std::filesystem::remove("vdir/eigene.ics");
    // A directory under the name of the event's file stands for a file that is there but cannot be
    // read. If the run took it for a deletion, the text on 1.1.2026 would disappear.
    std::filesystem::create_directory("vdir/eigene.ics");
    EXPECT_EQ(SyncVdir(folder, settings, "vdir").takenIn, 0);
    EXPECT_EQ(RecordsOf(folder, store::kAbsoluteEntryFile), absolute);
    EXPECT_NE(FileBytes(name).find("SUMMARY:Grüße an alle\r\n"), std::string::npos);
    EXPECT_EQ(std::filesystem::last_write_time("vdir/merido-jaehrlich-229.ics"), stamp);
    EXPECT_FALSE(std::filesystem::exists("vdir/merido-absolut-" + std::to_string(GregorianDay(24, 12, 2026)) + ".ics"));
    EXPECT_EQ(FileBytes("vdir/merido-absolut-1.ics"), "fremd");
    EXPECT_TRUE(std::filesystem::exists("vdir/eigene.ics"));
}

// A new import of a file puts each of its events' texts where the event is now; the text of
// another source on the same day stays.
TEST_F(IcalTest, ANewImportOfAFileReplacesMovesAndRemovesTheTextsOfItsEvents) {
    const DayNumber eve = GregorianDay(24, 12, 2026);
    // The three pieces share UIDs between the first and the second import, which is how an event
    // is recognised again. This one lacks its summary, the next one ends in the middle of the
    // DTSTART line; the caller adds the rest with its CRLF.
    const std::string kino = "UID:kino\r\nDTSTART;VALUE=DATE:20261224\r\n";
    const std::string zahnarzt = "UID:zahn\r\nSUMMARY:Zahnarzt\r\nDTSTART;VALUE=DATE:";
    // The days 27.12. to 29.12., as DTEND is exclusive; the closing 0 of the marking therefore
    // stands on the 30th.
    const std::string urlaub = "UID:urlaub\r\nDTSTART;VALUE=DATE:20261227\r\nDTEND;VALUE=DATE:20261230\r\nSUMMARY:Urlaub\r\n";
    const std::string first = Calendar(Event(kino + "SUMMARY:Kino\r\n") + Event(zahnarzt + "20261222\r\n") + Event(urlaub));
    struct Case {
        const char* name;
        std::string again;
        // "Oma besuchen" is in every expectation: it came from the user and not from the file, so
        // it stays when Kino beside it is changed or removed. Cancelling Urlaub and leaving it out
        // have the same effect, on its text and on its marking.
        KeyedTexts absolute;
        KeyedTexts markings;
    } cases[] = {
        {"the same file",
         first,
         {{GregorianDay(22, 12, 2026), "Zahnarzt"}, {eve, "Oma besuchen | Kino"}, {GregorianDay(27, 12, 2026), "Urlaub"}},
         {{GregorianDay(27, 12, 2026), "1"}, {GregorianDay(30, 12, 2026), "0"}}},
        {"changed, moved, cancelled",
         Calendar(Event(kino + "SUMMARY:Kino mit Eva\r\n") + Event(zahnarzt + "20261223\r\n") + Event(urlaub + "STATUS:CANCELLED\r\n")),
         {{GregorianDay(23, 12, 2026), "Zahnarzt"}, {eve, "Oma besuchen | Kino mit Eva"}},
         {}},
        {"gone from the file",
         Calendar(Event(zahnarzt + "20261222\r\n")),
         {{GregorianDay(22, 12, 2026), "Zahnarzt"}, {eve, "Oma besuchen"}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& entry : std::filesystem::directory_iterator(".")) std::filesystem::remove(entry.path());
        settings = base::SettingsState{};
        store::StoreRecord(folder, store::kAbsoluteEntryFile, eve, "Oma besuchen");
        // The first import must have worked, or the second would not be a repetition and the
        // comparison would mean nothing.
        ASSERT_TRUE(Import(first).ok);
        ImportOutcome again = Import(c.again);
        ASSERT_TRUE(again.ok);
        EXPECT_EQ(RecordsOf(folder, store::kAbsoluteEntryFile), c.absolute);
        EXPECT_EQ(RecordsOf(folder, store::kMarkingFile), c.markings);
    }
}

TEST_F(IcalTest, TheSyncStateReadsBackWhatItWroteAndLeavesOutALineItCannotRead) {
    SyncState state;
    // The source and the UID form the key and are repeated in the value, so both must agree after
    // reading. The text contains a tab, a backslash and a line break, the characters that would
    // break a format of lines and tabs if they were not escaped.
    state[{"/home/a/vdir", "x"}] = {
        "/home/a/vdir",
        "x.ics",
        "x",
        "0123abcd",
        {{PlaceKind::kAbsolute, 2461399, "Tab\there \\ und\nZeile"}, {PlaceKind::kMarking, 2461400, "2461402"}}};
    // Empty fields and an empty list of places must come back as well and must not make the line
    // count as unreadable.
    state[{"/tmp/t.ics", "y"}] = {"/tmp/t.ics", "", "y", "", {}};
    EXPECT_EQ(ParseSyncState(SyncStateText(state)), state);
    // Three lines that cannot be read: a place with the letter q, a marking whose second number 4
    // lies below its first, 5, and a line with a single field. Each is passed over, and the
    // entries before them stay.
    EXPECT_EQ(ParseSyncState(SyncStateText(state) + "s\t\tz\t\tq:1:x\ns\t\tz\t\tm:5:4\nnur ein Feld\n"), state);
}

// Both sides of a vdir after one run, for each change of an event in the folder (a phone's
// edit or deletion, synced into it) and in the program since the run before. Where both
// changed, both versions stay; a second run changes nothing.
TEST_F(IcalTest, TheVdirKeepsBothSidesInStepAndBothVersionsWhereBothChanged) {
    enum Change { kNone, kEdited, kDeleted };
    // The table has all nine combinations of the three changes. A conflict is counted where both
    // sides changed with different results, so deleting on both sides is none. A deletion against
    // an edit keeps the edited text, whichever side edited.
    struct Case {
        Change phone, program;
        std::string text;  // the day's text afterwards
        // The summaries found in the directory, as a set, since the names and the order of the
        // files do not matter here. After two edits there are two files but one text for the day,
        // with both parts joined.
        std::set<std::string> files;
        int conflicts;
    } cases[] = {
        {kNone, kNone, "Friseur", {"Friseur"}, 0},
        {kNone, kEdited, "Friseur bei Anna", {"Friseur bei Anna"}, 0},
        {kNone, kDeleted, "", {}, 0},
        {kEdited, kNone, "Friseur 15 Uhr", {"Friseur 15 Uhr"}, 0},
        {kEdited, kEdited, "Friseur bei Anna | Friseur 15 Uhr", {"Friseur 15 Uhr", "Friseur bei Anna"}, 1},
        {kEdited, kDeleted, "Friseur 15 Uhr", {"Friseur 15 Uhr"}, 1},
        {kDeleted, kNone, "", {}, 0},
        {kDeleted, kEdited, "Friseur bei Anna", {"Friseur bei Anna"}, 1},
        {kDeleted, kDeleted, "", {}, 0},
    };
    const DayNumber day = GregorianDay(3, 3, 2027);
    // The program names the file of a dated entry after its day number, so the test can reach it
    // without searching.
    const std::string file = "vdir/merido-absolut-" + std::to_string(day) + ".ics";
    auto summaries = [] {
        std::set<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator("vdir")) {
            const std::string bytes = FileBytes(entry.path());
            const std::size_t at = bytes.find("\nSUMMARY:");
            // The search includes the line break before SUMMARY, so the text cannot be found
            // inside another line. The pattern has 9 characters: the summary starts at + 9 and
            // ends at the next CRLF.
            if (at != std::string::npos) found.insert(bytes.substr(at + 9, bytes.find("\r\n", at) - at - 9));
        }
        return found;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "phone " << c.phone << ", program " << c.program);
        // remove_all, because the vdir of the case before is a directory with files in it, which
        // remove would refuse.
        for (const auto& entry : std::filesystem::directory_iterator(".")) std::filesystem::remove_all(entry.path());
        settings = base::SettingsState{};
        store::StoreRecord(folder, store::kAbsoluteEntryFile, day, "Friseur");
        // This run sets the common state that both sides are compared with afterwards; without it
        // neither side could be said to have changed.
        SyncVdir(folder, settings, "vdir");
        if (c.phone == kEdited) {
            std::string bytes = FileBytes(file);
            // 15 is the length of "SUMMARY:Friseur". The next replacement puts another producer in
            // front and turns the rest of the old PRODID line into an X-WAS property, so the file
            // looks like one written by another program.
            bytes.replace(bytes.find("SUMMARY:Friseur"), 15, "SUMMARY:Friseur 15 Uhr");
            bytes.replace(bytes.find("PRODID:"), 7, "PRODID:-//Handy//Kalender//DE\r\nX-WAS:");
            PutFile(file, bytes);
        }
        if (c.phone == kDeleted) std::filesystem::remove(file);
        if (c.program == kEdited) store::StoreRecord(folder, store::kAbsoluteEntryFile, day, "Friseur bei Anna");
        if (c.program == kDeleted) store::DeleteRecord(folder, store::kAbsoluteEntryFile, day, "Friseur");
        const VdirReport run = SyncVdir(folder, settings, "vdir");
        EXPECT_EQ(run.conflicts, c.conflicts);
        const KeyedTexts records = RecordsOf(folder, store::kAbsoluteEntryFile);
        EXPECT_EQ(records, (c.text.empty() ? KeyedTexts{} : KeyedTexts{{day, c.text}}));
        EXPECT_EQ(summaries(), c.files);
        const VdirReport second = SyncVdir(folder, settings, "vdir");
        // The counts are added up to demand that each is zero: what the first run wrote must not
        // look like a change to the second.
        EXPECT_EQ(second.takenIn + second.written + second.removed + second.conflicts, 0);
        EXPECT_EQ(RecordsOf(folder, store::kAbsoluteEntryFile), records);
    }
}

// The page of these days (default options, Munich) shows 4. Advent, "21.51 Winteranfang",
// " 2.29 Vollmond" and Weihnachten; in June, in summer time, "10.26 Sommeranfang".
TEST_F(IcalTest, APeriodHoldsTheDaysAsThePageShowsThemWithTheSkyInUtc) {
    store::StoreRecord(folder, store::kAbsoluteEntryFile, GregorianDay(24, 12, 2026), "Bescherung");
    store::StoreRecord(folder, store::kWeekdayEntryFile, store::WeekdayEntryKey(6, 5, 13), "Letzter Freitag");
    store::CreateDefaultTable(folder, store::kFixedHolidayFile);
    store::CreateDefaultTable(folder, store::kAdventDayFile);
    store::CreateDefaultTable(folder, store::kNameDayFile);
    std::vector<std::string> lines;
    // The days are given in reverse, the later one first, and the events must still come from
    // 20.12. to 25.12.
    for (const PeriodEvent& e : PeriodEvents(folder, settings, GregorianDay(25, 12, 2026), GregorianDay(20, 12, 2026))) {
        std::string line =
            calendar::DayNumberToGregorianDate(e.day).day == 0 ? "" : std::to_string(calendar::DayNumberToGregorianDate(e.day).day);
        // The minutes count from midnight UTC and are printed without leading zeros: the full moon
        // at 2.29 on the page is minute 89 and reads 1:29Z.
        if (e.timed) line += " " + std::to_string(e.utcMinute / 60) + ":" + std::to_string(e.utcMinute % 60) + "Z";
        // The name days are kept out of the list to leave it readable; the export at the end
        // covers them.
        if (e.summary.rfind("Namenstag: ", 0) != 0) lines.push_back(line + " " + e.summary);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"20 4. Advent", "21 20:51Z Winteranfang", "24 Bescherung", "24 1:29Z Vollmond",
                                               "25 Weihnachten", "25 Letzter Freitag"}));
    // A UID follows from the kind, the day and the text: another entry on the day leaves the
    // others' UIDs as they were, and a text that a kind has twice on a day is told apart.
    auto uids = [&] {
        // A multimap, because two events of a day can have the same summary. Equal keys keep the
        // order of their insertion, which the check for the second UID below relies on.
        std::multimap<std::string, std::string> byText;
        for (const PeriodEvent& e : PeriodEvents(folder, settings, GregorianDay(24, 12, 2026), GregorianDay(24, 12, 2026)))
            byText.emplace(e.summary, e.uid);
        return byText;
    };
    const auto before = uids();
    // The same text as the dated entry of that day, but as a yearly one, so the day has
    // "Bescherung" twice.
    store::StoreRecord(folder, store::kYearlyEntryFile, store::YearlyEntryKey(24, 12), "Bescherung");
    const auto after = uids();
    const std::string day = std::to_string(GregorianDay(24, 12, 2026));
    ASSERT_EQ(before.count("Vollmond"), 1u);
    EXPECT_EQ(after.find("Vollmond")->second, before.find("Vollmond")->second);
    EXPECT_EQ(before.find("Vollmond")->second.rfind("merido-himmel-" + day + "-", 0), 0u);
    ASSERT_EQ(after.count("Bescherung"), 2u);
    EXPECT_EQ(after.find("Bescherung")->second, before.find("Bescherung")->second);
    // The first event keeps the UID it had, and the added one gets the same with "-2" behind it.
    EXPECT_EQ(std::next(after.find("Bescherung"))->second, before.find("Bescherung")->second + "-2");
    // Takes the second "Bescherung" out again, as the count of the exported period below is meant
    // without it.
    store::DeleteRecord(folder, store::kYearlyEntryFile, store::YearlyEntryKey(24, 12), "Bescherung");
    bool summer = false;
    for (const PeriodEvent& e : PeriodEvents(folder, settings, GregorianDay(21, 6, 2026), GregorianDay(21, 6, 2026)))
        if (e.summary == "Sommeranfang") summer = e.timed && e.utcMinute == 8 * 60 + 26;
    EXPECT_TRUE(summer);
    // Twelve events: the six of the list above and six for the name days, which that list left
    // out.
    ASSERT_EQ(ExportPeriod(folder, settings, GregorianDay(20, 12, 2026), GregorianDay(25, 12, 2026), "Zeitraum.ics",
                           PageSkyEvents(settings)),
              12);
    const std::string text = FileBytes("Zeitraum.ics");
    // The winter solstice stands on the page as 21.51, an hour ahead of UTC, and is written with
    // its UTC time and a Z.
    EXPECT_NE(text.find("DTSTART:20261221T205100Z\r\nSUMMARY:Winteranfang\r\n"), std::string::npos);
    EXPECT_NE(text.find("DTSTART;VALUE=DATE:20261220\r\nDTEND;VALUE=DATE:20261221\r\nSUMMARY:Namenstag: Julius\\, Holger\\, Eike"),
              std::string::npos);
}

}  // namespace
}  // namespace merido::ical
