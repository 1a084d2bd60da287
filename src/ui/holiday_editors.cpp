#include "ui/holiday_editors.h"

#include <functional>
#include <string>
#include "base/number_text.h"
#include "base/text.h"
#include "calendar/church_year.h"
#include "data/names.h"
#include "store/data_folder.h"
#include "store/holidays.h"
#include "store/keyed_text_file.h"
#include "toolkit/dialog.h"
#include "toolkit/input.h"
#include "toolkit/line_editor.h"
#include "ui/status_line.h"
#include "toolkit/toolkit.h"


namespace merido::ui {

namespace {

constexpr int kNameWidth = 23;

std::string MonthName(int month) { return data::kMonthNames[static_cast<std::size_t>(month - 1)]; }

// "24. Dezember"
std::string DayAndMonth(const calendar::CalendarDate& d) { return base::DigitsText(d.day) + ". " + MonthName(d.month); }

enum class EditorResult { kCancelled, kStored, kDeleted };

// The shared dialog of the tables: a caption line, the text field, optionally the colour choice
// of the Easter and Advent tables, and the buttons. Returns what happened to the row; the row is
// written while the dialog is open, which stays open after a failed write.
struct EditorLayout {
    const char* title;
    int height;
    std::string caption;
    const char* label;
    bool colourChoice;
    bool deletable;
};

struct EditorValues {
    std::string text;
    bool red = true;
};

using RowWrite = std::function<void(EditorResult, const EditorValues&)>;

EditorResult RunEditor(Toolkit& tk, const EditorLayout& layout, EditorValues& values, const RowWrite& write) {
    SetFieldWidthLimit(tk, kDefaultFieldWidthLimit);
    Dialog* d = OpenDialog(tk, 0, 0, layout.height, 43, layout.title);
    AddLabel(d, 2, 2, layout.caption);
    const int field = AddTextField(tk, d, 4, 2, layout.label, 4, 18, kNameWidth, values.text);
    // "Weiss" as the dialog has always written it.
    const int colour = layout.colourChoice ? AddOptionList(d, 6, 2, "Textfarbe.....:", 6, 18, "Rot:Weiss", values.red ? 1 : 2) : 0;
    const int buttonRow = layout.colourChoice ? 9 : 6;
    const int apply = AddButton(d, buttonRow, 29, "Übernehmen");
    const int remove = layout.deletable ? AddButton(d, buttonRow, 15, "Löschen") : 0;
    const int cancel = AddButton(d, buttonRow, 2, "Abbruch");
    FocusControl(d, field);
    EditorResult result = EditorResult::kCancelled;
    for (;;) {
        const DialogExit left = RunDialog(tk, d);
        const int key = left.key;
        values.text = base::Trim(DialogText(d, field));
        if (colour != 0) values.red = DialogValue(d, colour) == 1;
        if (key == keys::kEsc || left.Pressed(cancel)) break;
        if (left.Pressed(apply)) {
            if (!RequireText(tk, values.text) || !TrySave(tk, [&] { write(EditorResult::kStored, values); })) continue;
            result = EditorResult::kStored;
            break;
        }
        if (left.Pressed(remove) && !values.text.empty()) {
            if (!TrySave(tk, [&] { write(EditorResult::kDeleted, values); })) continue;
            result = EditorResult::kDeleted;
            break;
        }
    }
    CloseDialog(tk, d);
    return result;
}

// A table whose texts carry no colour digit.
bool EditPlainRow(Toolkit& tk, const store::DataFolder& folder, store::StoreFile file, std::int32_t key, EditorLayout layout) {
    EditorValues values{store::FindRecord(folder, file, key).text};
    return RunEditor(tk, layout, values, [&](EditorResult result, const EditorValues& v) {
               if (result == EditorResult::kStored) store::StoreRecord(folder, file, key, v.text);
               else store::DeleteRecord(folder, file, key, v.text);
           }) == EditorResult::kStored;
}

// The Easter and Advent tables: the offset in days and the colour digit before the name.
bool EditColouredRow(Toolkit& tk, const store::DataFolder& folder, store::StoreFile file, std::int32_t offset, const char* title,
                     const char* anchorLabel) {
    store::ColouredText stored = store::SplitColourDigit(store::FindRecord(folder, file, offset).text);
    EditorValues values;
    values.red = stored.white.empty();
    values.text = values.red ? stored.red : stored.white;
    const std::string caption = std::string(anchorLabel) + (offset < 0 ? "-" : "+") +
                                base::StandardNumberText(offset < 0 ? -std::int64_t{offset} : offset) + " Tage";
    return RunEditor(tk, {title, 12, caption, "Bezeichnung...:", true, true}, values, [&](EditorResult result, const EditorValues& v) {
               if (result == EditorResult::kStored) store::StoreRecord(folder, file, offset, (v.red ? "1" : "0") + v.text);
               else store::DeleteRecord(folder, file, offset, v.text);
           }) == EditorResult::kStored;
}

std::int32_t DayKey(const calendar::CalendarDate& d) { return 100 * d.month + d.day; }

}  // namespace

bool EditFixedHoliday(Toolkit& tk, const store::DataFolder& folder, calendar::DayNumber day, calendar::Reform reform) {
    calendar::CalendarDate d = calendar::DateFromDayNumber(day, reform);
    return EditPlainRow(tk, folder, store::kFixedHolidayFile, DayKey(d),
                        {" Feiertag ", 9, "Datum.........: " + DayAndMonth(d), "Feiertag......:", false, true});
}

bool EditEasterDay(Toolkit& tk, const store::DataFolder& folder, calendar::DayNumber day, calendar::Reform reform) {
    calendar::CalendarDate d = calendar::DateFromDayNumber(day, reform);
    return EditColouredRow(tk, folder, store::kEasterDayFile, calendar::EasterOffsetOf(day, d.year, reform), " Ostertage ",
                           "Ostersonntag..: ");
}

bool EditAdventDay(Toolkit& tk, const store::DataFolder& folder, calendar::DayNumber day, calendar::Reform reform) {
    calendar::CalendarDate d = calendar::DateFromDayNumber(day, reform);
    return EditColouredRow(tk, folder, store::kAdventDayFile, calendar::AdventOffsetOf(day, d.year, reform), " Adventtag ",
                           "1. Advent.....: ");
}

bool EditWeekdayHoliday(Toolkit& tk, const store::DataFolder& folder, calendar::DayNumber day, calendar::Reform reform) {
    calendar::CalendarDate d = calendar::DateFromDayNumber(day, reform);
    const int weekday = calendar::WeekdayOf(day);
    std::string caption = base::DigitsText(calendar::WeekdayOccurrence(day, d.day, d.month, d.year, reform)) + ". " +
                          data::kWeekdayNames[static_cast<std::size_t>(weekday - 1)] + " im " + MonthName(d.month);
    return EditPlainRow(tk, folder, store::kWeekdayHolidayFile, calendar::WeekdayHolidayKey(day, d.day, d.month, d.year, reform),
                        {" Wochentag im Monat ", 9, caption, "Feiertag......:", false, true});
}

bool EditNameDay(Toolkit& tk, const store::DataFolder& folder, calendar::DayNumber day, calendar::Reform reform) {
    calendar::CalendarDate d = calendar::DateFromDayNumber(day, reform);
    return EditPlainRow(tk, folder, store::kNameDayFile, DayKey(d),
                        {" Eingabe eines Namenstages ", 9, "Datum.........: " + DayAndMonth(d), "Namenstag.....:", false, false});
}

bool FindNameDay(Toolkit& tk, const store::DataFolder& folder, calendar::DayNumber& day, std::string& search, calendar::Reform reform) {
    const int r = ScreenRowCount(tk);
    ClearInputLine(tk);
    WriteText(tk, r, 1, "Gesuchter Namenstag:", 15);
    EditedLine typed = EditLine(tk, search, 22, r, 20, 15, 0);
    ClearInputLine(tk);
    if (typed.escaped || typed.text.empty()) return false;
    search = typed.text;
    const calendar::CalendarDate start = calendar::DateFromDayNumber(day + 1, reform);
    const std::int32_t key = store::FindNameDayKey(folder, search);
    std::int32_t year = start.year;
    if (key != 0 && key < DayKey(start)) year = year == -1 ? 1 : year + 1;
    bool found = key != 0;
    if (key == 229) found = calendar::FebruaryLength({29, 2, year}, reform) == 29;
    if (!found) {
        ShowMessage(tk, "Namenstag nicht gefunden");
        return false;
    }
    day = static_cast<calendar::DayNumber>(calendar::DayNumberFromDate(key % 100, key / 100, year, reform));
    return true;
}

}  // namespace merido::ui
