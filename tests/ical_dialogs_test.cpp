// The iCalendar items of the menu: the file name dialog, a second chance after a refused file,
// and the reports as messages.
#include <gtest/gtest.h>

#include "store/keyed_text_file.h"
#include "store_files.h"
#include "ui/main_loop.h"
#include "ui_support.h"

namespace merido::ui {
namespace {

using testing::FileBytes;
using testing::GregorianDay;
using testing::PutFile;
using testing::RecordsOf;

// The keys of a whole dialog run are queued on the screen before Run dispatches the command that
// consumes them; each Snap among them keeps a picture, which Shows searches afterwards by its
// index, counted from 0.
class IcalDialogTest : public testing::HeadlessUi {
protected:
    bool Shows(std::size_t snapshot, const std::string& text) {
        for (int r = 1; r <= ScreenRowCount(tk); ++r)
            if (Row(snapshot, r).find(text) != std::string::npos) return true;
        return false;
    }
    Outcome Run(Command command) { return Dispatch(session, command); }
    void Retype(const std::string& text) {
        // Backspace deletes to the left, so the cursor goes to the end first; 20 presses are more
        // than the 10 characters of the offered 'Merido.ics' need.
        screen.Key(keys::kEnd);
        for (int i = 0; i < 20; ++i) screen.Key(keys::kBackspace);
        screen.Type(text);
    }
};

TEST_F(IcalDialogTest, ExportWritesTheNamedFileAndSaysSo) {
    store::StoreRecord(folder, store::kAbsoluteEntryFile, GregorianDay(24, 12, 2026), "Bescherung");
    screen.Snap().Key(keys::kTab).Key(keys::kEnter).Snap().Key(keys::kEnter);
    Run(Command::kExportIcs);
    EXPECT_TRUE(Shows(0, "iCalendar-Export"));
    EXPECT_TRUE(Shows(0, "Datei.........: Merido.ics"));
    EXPECT_TRUE(Shows(1, " 1 Termin nach 'Merido.ics' geschrieben!"));
    EXPECT_NE(FileBytes("Merido.ics").find("SUMMARY:Bescherung\r\n"), std::string::npos);
}

TEST_F(IcalDialogTest, ImportOffersTheDialogAgainAfterARefusedFileAndShowsTheReport) {
    PutFile("termine.ics",
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20261224\r\n"
            "SUMMARY:Bescherung\r\nEND:VEVENT\r\nBEGIN:VTODO\r\nSUMMARY:Baum\r\nEND:VTODO\r\nEND:VCALENDAR\r\n");
    // The first dialog is not pictured, so picture 0 is the refusal and picture 1 the report. The
    // Enter after the first Snap closes the refusal, and Retype then works in the dialog that has
    // opened again.
    screen.Key(keys::kTab).Key(keys::kEnter).Snap().Key(keys::kEnter);
    Retype("termine.ics");
    screen.Key(keys::kTab).Key(keys::kEnter).Snap().Key(keys::kEnter);
    EXPECT_EQ(Run(Command::kImportIcs), Outcome::kRedraw);
    EXPECT_TRUE(Shows(0, " Die Datei 'Merido.ics' gibt es nicht!"));
    EXPECT_TRUE(Shows(1, " 1 Eintrag übernommen, 0 schon vorhanden, 1 ausgelassen (1 Aufgabe)!"));
    EXPECT_EQ(RecordsOf(folder, store::kAbsoluteEntryFile), (testing::KeyedTexts{{GregorianDay(24, 12, 2026), "Bescherung"}}));
    // Esc in the dialog imports nothing and leaves the page as it is.
    screen.Key(keys::kEsc);
    // The finished import above asks for a redraw; a cancelled one must not.
    EXPECT_EQ(Run(Command::kImportIcs), Outcome::kKeep);
}

}  // namespace
}  // namespace merido::ui
