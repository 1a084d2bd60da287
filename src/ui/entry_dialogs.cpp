#include "ui/entry_dialogs.h"

#include <algorithm>
#include <vector>
#include "base/number_text.h"
#include "base/text.h"
#include "calendar/church_year.h"
#include "calendar/date_text.h"
#include "calendar/main_date_check.h"
#include "store/entries.h"
#include "store/keyed_text_file.h"
#include "store/markings.h"
#include "toolkit/dialog.h"
#include "ui/error_messages.h"
#include "ui/status_line.h"


namespace merido::ui {

namespace {

constexpr int kEntryTextLength = store::kLongestEntryText;
constexpr int kEntryFieldWidth = 38;

// A date typed in a dialog field: the main calendar's check with its message.
bool CheckedDate(Toolkit& tk, const base::SettingsState& settings, const std::string& text, calendar::CalendarDate& date) {
    date = calendar::ParseDateText(text, calendar::YearWindow::kOff, Today());
    calendar::Validation v = calendar::ValidateMainDate(date.day, date.month, date.year, calendar::ReformOf(settings));
    if (v.Ok()) return true;
    ShowMessage(tk, DateCheckMessage(v));
    return false;
}

DayNumber DayOf(const base::SettingsState& settings, const calendar::CalendarDate& d) {
    return static_cast<DayNumber>(calendar::DayNumberFromDate(d.day, d.month, d.year, calendar::ReformOf(settings)));
}

bool Confirmed(Toolkit& tk, const std::string& question) { return AskChoice(tk, question, {"j", "n"}) == "j"; }

const char* const kOccurrences = "Erster:Zweiter:Dritter:Vierter:Letzter:Vorletzter:Drittletzter:Viertletzter";
const char* const kWeekdays = "Montag:Dienstag:Mittwoch:Donnerstag:Freitag:Samstag:Sonntag";
const char* const kMonths = "Januar:Februar:März:April:Mai:Juni:Juli:August:September:Oktober:November:Dezember:Jeden Monat";

// List positions 1 ... 4 stand for occurrences 1 ... 4 from the start, 5 ... 8 for 6 ... 9
// (last, second-to-last, ...).
int OccurrenceOfPosition(int position) { return position > 4 ? position + 1 : position; }
int PositionOfOccurrence(int occurrence) { return occurrence >= 6 ? occurrence - 1 : std::min(occurrence, 5); }

struct WeekdaySelection {
    int position = 1;
    int weekday = 1;
    int month = 1;
};

}  // namespace

bool EditAbsoluteEntry(Toolkit& tk, const store::DataFolder& folder, base::SettingsState& settings, DayNumber& day) {
    SetFieldWidthLimit(tk, kEntryFieldWidth);
    Dialog* d = OpenDialog(tk, 0, 0, 9, 58, " Eingabe eines absoluten Textes ");
    const int dateField = AddTextField(tk, d, 2, 2, "Datum.........:", 2, 18, 11,
                                       calendar::DateText(calendar::DateFromDayNumber(day, calendar::ReformOf(settings))));
    const int textField = AddTextField(tk, d, 4, 2, "Absoluter Text:", 4, 18, kEntryTextLength,
                                       store::FindRecord(folder, store::kAbsoluteEntryFile, day).text);
    const int apply = AddButton(d, 6, 44, "Übernehmen");
    const int cancel = AddButton(d, 6, 2, "Abbruch");
    FocusControl(d, textField);
    calendar::CalendarDate date;
    std::string text;
    const bool stored = RunUntilAccepted(tk, d, apply, cancel, [&] {
        text = base::Trim(DialogText(d, textField));
        return CheckedDate(tk, settings, DialogText(d, dateField), date) && RequireText(tk, text) &&
               TrySave(tk, [&] { store::StoreRecord(folder, store::kAbsoluteEntryFile, DayOf(settings, date), text); });
    });
    CloseDialog(tk, d);
    if (!stored) return false;
    day = DayOf(settings, date);
    return true;
}

bool EditYearlyEntry(Toolkit& tk, const store::DataFolder& folder, int day, int month) {
    SetFieldWidthLimit(tk, kEntryFieldWidth);
    Dialog* d = OpenDialog(tk, 0, 0, 9, 59, " Eingabe eines jährlichen Textes ");
    const int dateField =
        AddTextField(tk, d, 2, 2, "Tag und Monat..:", 2, 19, 5, base::DigitsText(day) + "." + base::DigitsText(month));
    const int textField = AddTextField(tk, d, 4, 2, "Jährlicher Text:", 4, 19, kEntryTextLength,
                                       store::FindRecord(folder, store::kYearlyEntryFile, store::YearlyEntryKey(day, month)).text);
    const int apply = AddButton(d, 6, 45, "Übernehmen");
    const int cancel = AddButton(d, 6, 2, "Abbruch");
    FocusControl(d, textField);
    calendar::CalendarDate date;
    std::string text;
    const bool stored = RunUntilAccepted(tk, d, apply, cancel, [&] {
        // Day and month are checked against a leap year, so that 29 February is taken.
        date = calendar::ParseDateText(DialogText(d, dateField), calendar::YearWindow::kOff, Today());
        calendar::Validation v = calendar::ValidateGregorianDate(date.day, date.month, 2000);
        if (!v.Ok()) {
            ShowMessage(tk, DateCheckMessage(v));
            return false;
        }
        text = base::Trim(DialogText(d, textField));
        return RequireText(tk, text) && TrySave(tk, [&] {
                   store::StoreRecord(folder, store::kYearlyEntryFile, store::YearlyEntryKey(date.day, date.month), text);
               });
    });
    CloseDialog(tk, d);
    return stored;
}

bool EditWeekdayEntries(Toolkit& tk, const store::DataFolder& folder, base::SettingsState& settings, DayNumber day) {
    const std::vector<store::KeyedEntry> existing = store::WeekdayEntriesOfDate(folder, settings, day);
    const int lines = std::max<int>(1, static_cast<int>(existing.size()));
    std::vector<WeekdaySelection> selections(static_cast<std::size_t>(lines));
    std::vector<std::string> texts(static_cast<std::size_t>(lines));
    if (existing.empty()) {
        const calendar::CalendarDate date = calendar::DateFromDayNumber(day, calendar::ReformOf(settings));
        selections[0] = {
            PositionOfOccurrence(calendar::WeekdayOccurrence(day, date.day, date.month, date.year, calendar::ReformOf(settings))),
            calendar::WeekdayOf(day), date.month};
    }
    for (std::size_t i = 0; i < existing.size(); ++i) {
        store::WeekdayEntryKeyParts p = store::SplitWeekdayEntryKey(existing[i].key);
        selections[i] = {PositionOfOccurrence(p.occurrence), p.weekday, p.month};
        texts[i] = existing[i].text;
    }
    SetFieldWidthLimit(tk, kEntryFieldWidth);
    // The lists from row 2 under their titles, the text lines below the longest list (13 items)
    // and the buttons right under them: with the most lines a day can have (four) the box is 22
    // rows high and fits a screen of 25 lines above the status line.
    constexpr int kTextRow = 16;
    Dialog* d = OpenDialog(tk, 0, 0, kTextRow + lines + 2, 58, " Tag im Monat ");
    const int occurrenceList = AddOptionList(d, 1, 2, "Nummer", 2, 2, kOccurrences, selections[0].position);
    const int weekdayList = AddOptionList(d, 1, 22, "Tag", 2, 22, kWeekdays, selections[0].weekday);
    const int monthList = AddOptionList(d, 1, 40, "Monat", 2, 40, kMonths, selections[0].month);
    std::vector<int> textFields;
    for (int k = 0; k < lines; ++k) {
        textFields.push_back(AddTextField(tk, d, kTextRow + k, 2, "Text" + std::to_string(k + 1) + ":", kTextRow + k, 9,
                                          kEntryTextLength, texts[static_cast<std::size_t>(k)]));
    }
    const int apply = AddButton(d, kTextRow + lines, 44, "Übernehmen");
    const int cancel = AddButton(d, kTextRow + lines, 2, "Abbruch");
    FocusControl(d, textFields[0]);
    // The lists always belong to the text line that last had the focus.
    std::size_t current = 0;
    bool any = false;
    auto save = [&] {
        for (std::size_t k = 0; k < textFields.size(); ++k) texts[k] = base::Trim(DialogText(d, textFields[k]));
        any = false;
        return TrySave(tk, [&] {
            for (std::size_t k = 0; k < texts.size(); ++k) {
                if (texts[k].empty()) continue;  // removing goes through the delete dialog
                const WeekdaySelection& s = selections[k];
                store::StoreRecord(folder, store::kWeekdayEntryFile,
                                   store::WeekdayEntryKey(OccurrenceOfPosition(s.position), s.weekday, s.month), texts[k]);
                any = true;
            }
        });
    };
    const bool stored = RunUntilAccepted(tk, d, apply, cancel, save, [&](int control) {
        if (control == occurrenceList || control == weekdayList || control == monthList) {
            selections[current] = {static_cast<int>(DialogValue(d, occurrenceList)), static_cast<int>(DialogValue(d, weekdayList)),
                                   static_cast<int>(DialogValue(d, monthList))};
        }
        auto field = std::find(textFields.begin(), textFields.end(), FocusedControl(d));
        if (field == textFields.end()) return;
        current = static_cast<std::size_t>(field - textFields.begin());
        SetDialogValue(d, occurrenceList, static_cast<std::uint32_t>(selections[current].position));
        SetDialogValue(d, weekdayList, static_cast<std::uint32_t>(selections[current].weekday));
        SetDialogValue(d, monthList, static_cast<std::uint32_t>(selections[current].month));
    });
    CloseDialog(tk, d);
    return stored && any;
}

bool NewEntry(Toolkit& tk, const store::DataFolder& folder, base::SettingsState& settings, DayNumber day, store::EntryKind kind) {
    switch (kind) {
        case store::EntryKind::kYearly: {
            calendar::CalendarDate d = calendar::DateFromDayNumber(day, calendar::ReformOf(settings));
            return EditYearlyEntry(tk, folder, d.day, d.month);
        }
        case store::EntryKind::kAbsolute: return EditAbsoluteEntry(tk, folder, settings, day);
        case store::EntryKind::kWeekdayInMonth: return EditWeekdayEntries(tk, folder, settings, day);
        case store::EntryKind::kMarking: break;  // markings have dialogs of their own
    }
    return false;
}

bool NewEntryOfAskedKind(Toolkit& tk, const store::DataFolder& folder, base::SettingsState& settings, DayNumber day) {
    const std::string answer = AskChoice(tk, "'A'bsolut  'J'ährlich  'W'ochentag im Monat", {"a", "j", "w"});
    if (answer.empty()) return false;
    return NewEntry(tk, folder, settings, day,
                    answer == "a"   ? store::EntryKind::kAbsolute
                    : answer == "j" ? store::EntryKind::kYearly
                                    : store::EntryKind::kWeekdayInMonth);
}

bool DeleteEntriesOfDay(Toolkit& tk, const store::DataFolder& folder, base::SettingsState& settings, DayNumber day,
                        std::optional<store::EntryKind> only) {
    struct Item {
        store::StoreFile file;
        std::int32_t key;
        std::string text;
    };
    std::vector<Item> items;
    const auto offered = [only](store::EntryKind kind) { return !only || *only == kind; };
    if (offered(store::EntryKind::kWeekdayInMonth)) {
        for (const store::KeyedEntry& e : store::WeekdayEntriesOfDate(folder, settings, day))
            items.push_back({store::kWeekdayEntryFile, e.key, e.text});
    }
    const calendar::CalendarDate date = calendar::DateFromDayNumber(day, calendar::ReformOf(settings));
    const std::int32_t yearlyKey = store::YearlyEntryKey(date.day, date.month);
    const std::string yearly = store::FindRecord(folder, store::kYearlyEntryFile, yearlyKey).text;
    if (offered(store::EntryKind::kYearly) && !yearly.empty()) items.push_back({store::kYearlyEntryFile, yearlyKey, yearly});
    const std::string absolute = store::FindRecord(folder, store::kAbsoluteEntryFile, day).text;
    if (offered(store::EntryKind::kAbsolute) && !absolute.empty()) items.push_back({store::kAbsoluteEntryFile, day, absolute});
    if (items.empty()) return false;
    std::string list;
    for (const Item& item : items) {
        std::string shown = base::FirstChars(item.text, 48);
        std::replace(shown.begin(), shown.end(), ':', ';');  // ":" separates the items
        list += shown + ":";
    }
    const int n = static_cast<int>(items.size());
    Dialog* d = OpenDialog(tk, 0, 0, 8 + n, 58, " Lösche Eintrag ");
    AddLabel(d, 2, 2, "Zum Löschen ankreuzen");
    const int boxes = AddCheckBox(d, 4, 2, "", 4, 2, list, 0);
    const int remove = AddButton(d, n + 5, 46, "Löschen");
    const int cancel = AddButton(d, n + 5, 2, "Abbruch");
    const bool confirmed = RunUntilAccepted(tk, d, remove, cancel, [] { return true; });
    const std::uint32_t ticked = DialogValue(d, boxes);
    CloseDialog(tk, d);
    if (!confirmed) return false;
    // The absolute entry first, then the yearly one, then the weekday entries in their order.
    return TrySave(tk, [&] {
        for (int k = n - 1; k >= 0; --k) {
            const Item& item = items[static_cast<std::size_t>(k)];
            if (item.file == store::kWeekdayEntryFile || !((ticked >> k) & 1u)) continue;
            store::DeleteRecord(folder, item.file, item.key, item.text);
        }
        for (int k = 0; k < n; ++k) {
            const Item& item = items[static_cast<std::size_t>(k)];
            if (item.file == store::kWeekdayEntryFile && ((ticked >> k) & 1u))
                store::DeleteRecord(folder, item.file, item.key, item.text);
        }
    });
}

void DeleteAllEntriesDialog(Toolkit& tk, const store::DataFolder& folder, store::EntryKind kind) {
    const std::int64_t count = store::EntryCount(folder, kind);
    if (count == 0) {
        ShowMessage(tk, "Die Datei hat keine Einträge");
        return;
    }
    const std::string question = "Die Datei enthält" + base::StandardNumberText(count) +
                                 (count == 1 ? " Eintrag," : " Einträge, alle") + " löschen? ('J'a / 'N'ein)";
    if (Confirmed(tk, question)) TrySave(tk, [&] { store::DeleteAllEntries(folder, kind); });
}

bool DeleteEntriesBeforeToday(Toolkit& tk, const store::DataFolder& folder, base::SettingsState& settings) {
    const DayNumber today = DayOf(settings, Today());
    const std::int64_t count = store::EntriesBeforeDay(folder, today);
    if (count == 0) {
        ShowMessage(tk, "Die Datei hat keine Einträge vor dem heutigen Datum");
        return false;
    }
    const std::string question = count == 1 ? std::string("Den Eintrag vor dem heutigen Datum löschen? ('J'a / 'N'ein)")
                                            : "Die" + base::StandardNumberText(count) +
                                                  " Einträge vor dem heutigen Datum löschen? ('J'a / 'N'ein)";
    if (!Confirmed(tk, question)) return false;
    return TrySave(tk, [&] { store::DeleteEntriesBefore(folder, today); });
}

bool EnterPeriod(Toolkit& tk, const base::SettingsState& settings, const std::string& title, DayNumber& start, DayNumber& end) {
    auto preset = [&settings](DayNumber n) {
        return n > 0 ? calendar::DateText(calendar::DateFromDayNumber(n, calendar::ReformOf(settings))) : std::string();
    };
    SetFieldWidthLimit(tk, kDefaultFieldWidthLimit);
    Dialog* d = OpenDialog(tk, 0, 0, 9, 28, title);
    const int startField = AddTextField(tk, d, 2, 2, "Startdatum:", 2, 14, 11, preset(start));
    const int endField = AddTextField(tk, d, 4, 2, "Enddatum..:", 4, 14, 11, preset(end));
    const int apply = AddButton(d, 6, 13, "Übernehmen");
    const int cancel = AddButton(d, 6, 2, "Abbruch");
    FocusControl(d, startField);
    calendar::CalendarDate first, last;
    const bool accepted = RunUntilAccepted(tk, d, apply, cancel, [&] {
        return CheckedDate(tk, settings, DialogText(d, startField), first) && CheckedDate(tk, settings, DialogText(d, endField), last);
    });
    CloseDialog(tk, d);
    if (!accepted) return false;
    start = DayOf(settings, first);
    end = DayOf(settings, last);
    return true;
}

bool AddMarking(Toolkit& tk, const store::DataFolder& folder, const base::SettingsState& settings, DayNumber day) {
    DayNumber start = day;
    DayNumber end = day + 7;
    // After a failed write the period is offered again as it was typed.
    store::MarkingResult result{};
    do {
        if (!EnterPeriod(tk, settings, "Kalendermarkierung", start, end)) return false;
    } while (!TrySave(tk, [&] { result = store::AddMarkingPeriod(folder, start, end); }));
    switch (result) {
        case store::MarkingResult::kStored: return true;
        case store::MarkingResult::kEndBeforeStart: ShowMessage(tk, "Enddatum liegt vor dem Startdatum"); return false;
        case store::MarkingResult::kOverlap: ShowMessage(tk, "Datumsüberlappung"); return false;
    }
    return false;
}

bool RemoveMarking(Toolkit& tk, const store::DataFolder& folder, DayNumber day) {
    if (!store::HasMarkings(folder)) {
        ShowMessage(tk, "Die Datei hat keine Einträge");
        return false;
    }
    store::MarkedPeriod period = store::MarkingAt(folder, day);
    if (!period.found) {
        ShowMessage(tk, "Mit dem Cursor eine Markierung zum Löschen wählen");
        return false;
    }
    if (!Confirmed(tk, "Die Kalendermarkierung löschen? ('J'a / 'N'ein)")) return false;
    return TrySave(tk, [&] { store::RemoveMarkingPeriod(folder, period); });
}

}  // namespace merido::ui
