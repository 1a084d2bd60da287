// A session with entries and markings on the headless screen, and the files it leaves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/settings_state.h"
#include "base/text.h"
#include "store/entries.h"
#include "store/keyed_text_file.h"
#include "store/markings.h"
#include "store/settings_file.h"
#include "ui/entry_dialogs.h"
#include "ui/main_loop.h"
#include "store_files.h"
#include "ui_support.h"

namespace merido::ui {
namespace {

using testing::FileBytes;
using testing::GregorianDay;
using testing::RecordBytes;

using testing::HeadlessUi;


class EntrySession : public HeadlessUi {
protected:
    // The right half of a page row as text.
    std::string RightHalf(std::size_t snapshot, int row) { return base::MidChars(Row(snapshot, row), 40, 38); }
};

TEST_F(EntrySession, EnterScrollStepDeleteMarkAndUnmark) {
    const std::string longText = "Ein langer Text, der nicht in die Spalte passt und daher läuft";
    // 1.3.2000 on row 4: an absolute entry; the rise and set panel gives way to the entries.
    screen.Type("a").Type("Zahnarzt").Key(keys::kTab).Key(keys::kEnter).Snap();
    // 2.3.: a yearly entry with umlauts.
    screen.Key(keys::kDown).Type("j").Type("Geburtstag Jürgen").Key(keys::kTab).Key(keys::kEnter);
    // 3.3., the first Friday of March: a weekday entry.
    screen.Key(keys::kDown).Type("w").Type("Stammtisch").Key(keys::kTab).Key(keys::kEnter);
    // 4.3.: a long absolute entry, which scrolls.
    screen.Key(keys::kDown).Type("a").Type(longText).Key(keys::kTab).Key(keys::kEnter).Snap().Wait(900).Snap();
    // Step through the absolute entries: last, previous, first.
    screen.Type("/").Type("1").Key(keys::kEnter);  // a year back: 4.3.1999
    screen.Type("n").Snap().Type("n").Snap().Type("n").Snap().Key(keys::kEsc).Type("r").Snap();
    // Delete the entry of 1.3. (row 4 after the step back): tick it and take "Löschen".
    screen.Type("l").Key(keys::kSpace).Key(keys::kTab).Key(keys::kEnter).Snap();
    // Mark 5.3. to 12.3. with a right click on the date field of row 8, then remove it again.
    screen.Click(8, 3, 2).Key(keys::kTab).Key(keys::kTab).Key(keys::kEnter).Snap();
    // "Kalendermarkierung löschen" is the ninth item of "Programm", six steps down past the separators.
    screen.Alt('p');
    for (int i = 0; i < 6; ++i) screen.Key(keys::kDown);
    screen.Key(keys::kEnter).Type("j").Snap().Key(keys::kEsc);
    base::SetOption(settings.OptionWord, base::kOptRiseSet, true);
    MainLoop(session, {1, 3, 2000});

    // The entries show once one is saved.
    EXPECT_FALSE(base::OptionOn(settings.OptionWord, base::kOptRiseSet));
    EXPECT_EQ(base::TrimRight(RightHalf(0, 4)), "Zahnarzt");
    EXPECT_EQ(Attr(0, 4, 41), 10);
    // The long text scrolls by one character every 0.18 s.
    const std::string first = RightHalf(1, 7);
    const std::string later = RightHalf(2, 7);
    EXPECT_EQ(first, base::FirstChars(longText, 38)) << first;
    EXPECT_EQ(later, base::MidChars(longText, 5, 38)) << later;
    // "n" from 4.3.1999: 1.3.2000, 4.3.2000, and no further, which row 2 says; "r" back to 1.3.2000.
    EXPECT_EQ(base::MidChars(Row(3, 4), 1, 5), "Mi  1");
    EXPECT_EQ(base::MidChars(Row(4, 4), 1, 5), "Sa  4");
    EXPECT_EQ(base::MidChars(Row(5, 4), 1, 5), "Sa  4");
    EXPECT_NE(Row(5, 2).find(" Kein späterer absoluter Eintrag! "), std::string::npos) << Row(5, 2);
    EXPECT_EQ(base::MidChars(Row(6, 4), 1, 5), "Mi  1");
    // Marked days have a blue background, and the marking is gone again at the end.
    EXPECT_EQ(Attr(8, 8, 2) >> 4, 1);
    EXPECT_EQ(Attr(8, 15, 2) >> 4, 1);
    EXPECT_EQ(Attr(8, 16, 2) >> 4, 0);
    EXPECT_EQ(Attr(9, 8, 2) >> 4, 0);

    // The files, byte for byte (code page 437, width = longest text).
    EXPECT_EQ(FileBytes(dir_ / "Dateboka.dat"), RecordBytes(GregorianDay(4, 3, 2000),
                                                            "Ein langer Text, der nicht in die Spalte passt und daher l\x84"
                                                            "uft",
                                                            62));
    EXPECT_EQ(store::WidthLine(store::StoredSettings(folder), store::kAbsoluteEntryFile), 62);
    EXPECT_EQ(FileBytes(dir_ / "Datebokj.dat"), RecordBytes(302, "Geburtstag J\x81rgen", 17));
    EXPECT_EQ(FileBytes(dir_ / "Datebokw.dat"), RecordBytes(1503, "Stammtisch", 10));
    EXPECT_EQ(FileBytes(dir_ / "Datebokm.dat"), "");
}

TEST_F(EntrySession, RecurringTextsJoinAndTheEntryKindQuestion) {
    store::StoreRecord(folder, store::kYearlyEntryFile, 329, "Jahrestag");
    store::StoreRecord(folder, store::kWeekdayEntryFile, store::WeekdayEntryKey(6, 3, 3), "letzter Mittwoch im März");
    store::StoreRecord(folder, store::kWeekdayEntryFile, store::WeekdayEntryKey(6, 3, 13), "letzter Mittwoch");
    base::SetOption(settings.OptionWord, base::kOptRiseSet, false);
    // Enter asks for the kind; Esc there stores nothing.
    screen.Snap().Key(keys::kEnter).Snap().Key(keys::kEsc).Key(keys::kEsc);
    MainLoop(session, {29, 3, 2000});
    // No absolute text: the recurring text takes the whole width from column 42 and scrolls.
    EXPECT_EQ(base::MidChars(Row(0, 4), 41, 38), "Jahrestag | letzter Mittwoch im März |");
    EXPECT_EQ(Attr(0, 4, 42), 14);
    EXPECT_NE(Row(1, 2).find("Absolut  Jährlich  Wochentag im Monat"), std::string::npos) << Row(1, 2);
}

TEST_F(EntrySession, DeleteAllAsksWithTheCount) {
    for (DayNumber n : {10, 20, 30}) store::AddMarkingPeriod(folder, n, n + 2);
    screen.Snap().Type("n");
    DeleteAllEntriesDialog(tk, folder, store::EntryKind::kMarking);
    EXPECT_NE(Row(0, 2).find("Die Datei enthält 3 Einträge, alle löschen? (Ja / Nein)"), std::string::npos) << Row(0, 2);
    EXPECT_TRUE(store::HasMarkings(folder));
    store::StoreRecord(folder, store::kAbsoluteEntryFile, 5, "eins");
    screen.Snap().Type("j");
    DeleteAllEntriesDialog(tk, folder, store::EntryKind::kAbsolute);
    EXPECT_NE(Row(1, 2).find("Die Datei enthält 1 Eintrag, löschen? (Ja / Nein)"), std::string::npos) << Row(1, 2);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "Dateboka.dat"));
    EXPECT_EQ(store::WidthLine(store::StoredSettings(folder), store::kAbsoluteEntryFile), 0);
    screen.Snap().Key(keys::kEnter);
    DeleteAllEntriesDialog(tk, folder, store::EntryKind::kAbsolute);
    EXPECT_NE(Row(2, 2).find("Die Datei hat keine Einträge"), std::string::npos);
}

TEST_F(EntrySession, PeriodDialogChecksBothDatesAndRefusesOverlaps) {
    store::AddMarkingPeriod(folder, GregorianDay(10, 3, 2000), GregorianDay(15, 3, 2000));
    // Proposed: 16.3. to 23.3. — it touches the marking.
    screen.Key(keys::kTab).Key(keys::kTab).Key(keys::kEnter).Snap().Type("x");
    EXPECT_FALSE(AddMarking(tk, folder, settings, GregorianDay(16, 3, 2000)));
    EXPECT_NE(Row(0, 2).find("Datumsüberlappung"), std::string::npos);
    // End before start: the dialog starts on the start date, and each date typed replaces the
    // one proposed.
    screen.Type("5.4.2000").Key(keys::kTab).Type("1.4.2000").Key(keys::kTab).Key(keys::kEnter).Snap().Type("x");
    EXPECT_FALSE(AddMarking(tk, folder, settings, GregorianDay(17, 3, 2000)));
    EXPECT_NE(Row(1, 2).find("Enddatum liegt vor dem Startdatum"), std::string::npos) << Row(1, 2);
    // A wrong date keeps the dialog open.
    screen.Key(keys::kTab).Type("31.4.2000").Key(keys::kTab).Key(keys::kEnter).Snap().Type("x").Key(keys::kEsc);
    EXPECT_FALSE(AddMarking(tk, folder, settings, GregorianDay(17, 3, 2000)));
    EXPECT_NE(Row(2, 2).find("Ungültige Tageszahl"), std::string::npos);
    // Removing by a day that is not marked.
    screen.Snap().Type("x");
    EXPECT_FALSE(RemoveMarking(tk, folder, GregorianDay(16, 3, 2000)));
    EXPECT_NE(Row(3, 2).find("Mit dem Cursor eine Markierung zum Löschen wählen"), std::string::npos);
}

TEST_F(EntrySession, WeekdayDialogKeepsAListSelectionPerTextLine) {
    const DayNumber day = GregorianDay(29, 3, 2000);  // the fifth Wednesday: "Letzter"
    screen.Snap();
    // Text1 for "Letzter Mittwoch im März"; then the lists up: Shift-Tab to the month list.
    screen.Type("Ende März").Key(keys::kEnter).Key(keys::kEnter);
    EXPECT_TRUE(EditWeekdayEntries(tk, folder, settings, day));
    EXPECT_NE(Row(0, 6).find("( ) Erster"), std::string::npos) << Row(0, 6);
    EXPECT_EQ(store::FindRecord(folder, store::kWeekdayEntryFile, 6303).text, "Ende März");
    // Reopened with one entry: change its month to "Jeden Monat" in the list and store again.
    screen.Key(keys::kShiftTab);
    for (int i = 0; i < 10; ++i) screen.Key(keys::kDown);
    screen.Key(keys::kTab).Key(keys::kTab).Key(keys::kEnter);
    EXPECT_TRUE(EditWeekdayEntries(tk, folder, settings, day));
    EXPECT_EQ(store::FindRecord(folder, store::kWeekdayEntryFile, 6313).text, "Ende März");
    EXPECT_EQ(store::FindRecord(folder, store::kWeekdayEntryFile, 6303).text, "Ende März");  // the old key stays
}

// The most weekday entries a day can have (two occurrences, each for its month and for every
// month): the dialog still fits 25 lines with its bottom border, above the status line.
TEST_F(EntrySession, WeekdayDialogWithFourEntriesFitsTwentyFiveLines) {
    const DayNumber day = GregorianDay(29, 3, 2000);  // the fifth and the last Wednesday
    for (std::int32_t key : {5303, 5313, 6303, 6313})
        store::StoreRecord(folder, store::kWeekdayEntryFile, key, "Text " + std::to_string(key));
    const std::string status(80, 'x');
    WriteText(tk, 25, 1, status, 11);
    screen.Snap().Key(keys::kEsc);
    EXPECT_FALSE(EditWeekdayEntries(tk, folder, settings, day));
    int top = 0, bottom = 0;
    for (int r = 2; r <= 25; ++r) {
        if (Row(0, r).find("╔") != std::string::npos && top == 0) top = r;
        if (Row(0, r).find("╚") != std::string::npos) bottom = r;
    }
    EXPECT_GE(top, 2);
    EXPECT_GT(bottom, top);
    EXPECT_LE(bottom, 23);  // the shadow below it lies on row 24 at most
    EXPECT_NE(Row(0, bottom - 1).find("Abbruch"), std::string::npos) << Row(0, bottom - 1);
    EXPECT_NE(Row(0, bottom - 2).find("Text4: Text 6313"), std::string::npos) << Row(0, bottom - 2);
    EXPECT_EQ(Row(0, 25), status);
    for (int c = 1; c <= 80; ++c) EXPECT_EQ(Attr(0, 25, c), 11) << c;
}

}  // namespace
}  // namespace merido::ui
