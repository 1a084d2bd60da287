// Tab and Shift+Tab go round the controls of every dialog: past the last button and back past
// the first control the dialog stays open and keeps what was typed.
#include <gtest/gtest.h>

#include <functional>

#include "store/data_files.h"
#include "store/entries.h"
#include "store/keyed_text_file.h"
#include "store_files.h"
#include "toolkit/dialog.h"
#include "ui/entry_dialogs.h"
#include "ui/holiday_editors.h"
#include "ui/ical_dialogs.h"
#include "ui/settings_dialogs.h"
#include "ui_support.h"

namespace merido::ui {
namespace {

using testing::GregorianDay;

// Adds a text search over the snapshots that the headless screen takes while a dialog runs.
class DialogFocusTest : public testing::HeadlessUi {
protected:
    // Whether a row of the snapshot shows the text.
    bool Shows(std::size_t snapshot, const std::string& text) const {
        // Rows count from 1, and each is searched on its own, so a text broken across two rows is
        // not found.
        for (int r = 1; r <= 25; ++r)
            if (Row(snapshot, r).find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(DialogFocusTest, TabAndShiftTabGoRoundWithoutClosingOrDroppingText) {
    for (store::StoreFile table :
         {store::kNameDayFile, store::kFixedHolidayFile, store::kEasterDayFile, store::kAdventDayFile, store::kWeekdayHolidayFile})
        store::CreateDefaultTable(folder, table);
    const DayNumber day = GregorianDay(14, 3, 2000);
    struct Case {
        const char* title;
        const char* typed;           // into the control that has the focus at first (replacing its text)
        const char* shown;           // how the typed text shows ("" when it is not looked for)
        std::function<bool()> open;  // true when something was accepted
    };
    DayNumber changed = day;
    // The lambdas run only in the loop below, in this order, and share folder, settings and
    // changed by reference, so what one case stores is there for the later ones.
    const Case cases[] = {
        {"Eingabe eines absoluten Textes", "Zahnarzt", "Zahnarzt", [&] { return EditAbsoluteEntry(tk, folder, settings, changed); }},
        {"Eingabe eines jährlichen Textes", "Zahnarzt", "Zahnarzt", [&] { return EditYearlyEntry(tk, folder, 14, 3); }},
        {"Tag im Monat", "Zahnarzt", "Zahnarzt", [&] { return EditWeekdayEntries(tk, folder, settings, day); }},
        {"Lösche Eintrag", "", "",
         [&] {
             // Stored only when this case runs, so the absolute entry dialog of the first case
             // opens before this record exists.
             store::StoreRecord(folder, store::kAbsoluteEntryFile, day, "Steuer");
             const bool removed = DeleteEntriesOfDay(tk, folder, settings, day, std::nullopt);
             return removed || store::FindRecord(folder, store::kAbsoluteEntryFile, day).text != "Steuer";
         }},
        {"Kalendermarkierung", "1.4.2000", "1.4.2000", [&] { return AddMarking(tk, folder, settings, day); }},
        {"Feiertag", "Zahnarzt", "Zahnarzt", [&] { return EditFixedHoliday(tk, folder, day, calendar::ReformOf(settings)); }},
        {"Ortskoordinaten", "", "",
         [&] {
             // CoordinatesDialog's result is not looked at; a changed longitude counts as
             // accepted.
             const float before = settings.StoredLongitude;
             CoordinatesDialog(tk, settings);
             return settings.StoredLongitude != before;
         }},
        {"Mayaepoche", "12345", "12345",
         [&] {
             // Accepting 12345 would replace the 167 that the settings must still hold after Esc.
             MayaEpochDialog(tk, settings);
             return settings.TzolkinEpoch != 167;
         }},
        {"Kalenderreform", "", "", [&] { return ReformDialog(tk, settings, changed); }},
        {"iCalendar-Import", "x.ics", "x.ics", [&] { return ImportIcsDialog(tk, folder, settings); }},
    };
    for (const Case& c : cases) {
        // A new backend drops the snapshots and keys of the case before, so indices 0 and 1 below
        // belong to this dialog. The toolkit has to be set up on it again afterwards.
        screen = HeadlessBackend{};
        InitToolkit(tk, screen);
        ClearScreen(tk);
        // From here to Esc the input is only queued; the dialog gets it once c.open() runs.
        screen.Type(c.typed);
        // Equal counts of Tab and Shift+Tab cancel out: in a ring of five controls 13 Tabs end on
        // the fourth, and 13 steps back end on the first again.
        for (int i = 0; i < 13; ++i) screen.Key(keys::kTab);
        screen.Snap();
        for (int i = 0; i < 13; ++i) screen.Key(keys::kShiftTab);
        screen.Snap().Key(keys::kEsc);
        EXPECT_FALSE(c.open()) << c.title;
        // An ASSERT, because the loop below reads both snapshots.
        ASSERT_EQ(screen.Snapshots().size(), 2u) << c.title;
        for (std::size_t s = 0; s < 2; ++s) {
            EXPECT_TRUE(Shows(s, c.title)) << c.title << " closed after the Tabs (" << s << ")";
            // An empty text is found in every row, so looking for it would prove nothing.
            if (*c.shown != '\0') {
                EXPECT_TRUE(Shows(s, c.shown)) << c.title << " lost \"" << c.shown << "\" (" << s << ")";
            }
        }
    }
    // Esc stored nothing.
    EXPECT_EQ(store::FindRecord(folder, store::kAbsoluteEntryFile, day).text, "Steuer");
    // The same 14 March the yearly dialog was opened for; without a record the lookup gives an
    // empty text.
    EXPECT_EQ(store::FindRecord(folder, store::kYearlyEntryFile, store::YearlyEntryKey(14, 3)).text, "");
}

}  // namespace
}  // namespace merido::ui
