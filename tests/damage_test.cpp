// Damaged data files: what is found, what is read of them, and that nothing writes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/settings_state.h"
#include "calendar/day_number.h"
#include "store/damage.h"
#include "store/entries.h"
#include "store/file_io.h"
#include "store/keyed_text_file.h"
#include "store/record_io.h"
#include "store/settings_file.h"
#include "store_files.h"
#include "test_support.h"

namespace merido::store {
namespace {

using testing::FileBytes;
using testing::KeyedTexts;
using testing::PutFile;
using testing::RecordBytes;
using testing::RecordsOf;

class Damage : public testing::InTempDir {
protected:
    void SetUp() override {
        InTempDir::SetUp();
        ForgetSoundness(folder);
    }
};

// Three keys in ascending order that the file can hold, and one it cannot.
struct FileKind {
    StoreFile file;
    int width;
    std::int32_t keys[3];
    std::int32_t impossible;
};

// The text of record `number` (from 1): the markings' by turns, any other a word.
std::string TextOf(const FileKind& kind, int number) {
    if (kind.file == kMarkingFile) return number % 2 == 1 ? "1" : "0";
    return "T" + std::to_string(number);
}

// Every kind of damage in every kind of file: what the check finds, that the file is read up to
// its first unsound record, and that a change is refused with the file named and leaves it as it
// was.
TEST_F(Damage, EveryFileKindIsReadAsFarAsItIsSoundAndNeverWritten) {
    const FileKind kinds[] = {
        {kAbsoluteEntryFile, 8, {2451545, 2451546, 2451550}, calendar::kMaxDayNumber + 1},
        {kYearlyEntryFile, 8, {101, 615, 1224}, 1232},
        {kWeekdayEntryFile, 8, {1101, 2311, 9713}, 9714},
        {kMarkingFile, 1, {10, 20, 30}, -1},
        {kFixedHolidayFile, 23, {101, 1003, 1225}, 5000},
    };
    struct Case {
        const char* name;
        bool damaged;
        std::int64_t readable;
        std::string (*bytes)(const FileKind&);
    };
    static const auto record = [](const FileKind& k, std::int32_t key, int number) {
        return RecordBytes(key, TextOf(k, number), k.width);
    };
    const Case cases[] = {
        {"sound", false, 3,
         [](const FileKind& k) { return record(k, k.keys[0], 1) + record(k, k.keys[1], 2) + record(k, k.keys[2], 3); }},
        {"out of order", true, 2,
         [](const FileKind& k) { return record(k, k.keys[0], 1) + record(k, k.keys[2], 2) + record(k, k.keys[1], 3); }},
        {"a key twice", true, 2,
         [](const FileKind& k) { return record(k, k.keys[0], 1) + record(k, k.keys[1], 2) + record(k, k.keys[1], 3); }},
        {"an impossible key", true, 1,
         [](const FileKind& k) { return record(k, k.keys[0], 1) + record(k, k.impossible, 2) + record(k, k.keys[2], 3); }},
        // A width that does not fit reads a key's high NUL byte as text.
        {"a NUL in a text", true, 1,
         [](const FileKind& k) { return record(k, k.keys[0], 1) + RecordBytes(k.keys[1], std::string(1, '\0'), k.width); }},
        {"a torn record at the end", false, 2,
         [](const FileKind& k) {
             std::string torn = record(k, k.keys[2], 3);
             return record(k, k.keys[0], 1) + record(k, k.keys[1], 2) + torn.substr(0, torn.size() - 1);
         }},
        {"stray bytes at the end", true, 2,
         [](const FileKind& k) {
             return record(k, k.keys[0], 1) + record(k, k.keys[1], 2) + std::string(static_cast<std::size_t>(3 + k.width), 'x');
         }},
        {"five stray bytes inside", true, 1,
         [](const FileKind& k) { return record(k, k.keys[0], 1) + "xxxxx" + record(k, k.keys[1], 2) + record(k, k.keys[2], 3); }},
    };
    for (const FileKind& kind : kinds) {
        for (const Case& c : cases) {
            ForgetSoundness(folder);
            testing::SetEntryWidths(folder, 8);
            const std::string bytes = c.bytes(kind);
            const std::string name(FileName(kind.file));
            PutFile(name, bytes);
            const std::string what = name + ", " + c.name;
            const DataFile& spec = DataFileOf(kind.file);
            const Soundness found = CheckThrough(folder, spec, kind.width);
            EXPECT_EQ(found.damaged, c.damaged) << what;
            const std::int64_t records = static_cast<std::int64_t>(bytes.size()) / (4 + kind.width);
            EXPECT_EQ(found.records, records) << what;
            EXPECT_EQ(found.readable, c.readable) << what;
            KeyedTexts readable;
            for (int i = 0; i < c.readable; ++i)
                readable.emplace_back(DecodeKey(bytes.data() + i * (4 + kind.width)), TextOf(kind, i + 1));
            EXPECT_EQ(RecordsOf(folder, kind.file), readable) << what;
            if (!c.damaged) continue;
            const std::string refusal = name + " ist beschädigt und bleibt unverändert: " + std::to_string(c.readable) + " von " +
                                        std::to_string(records) + " lesbar";
            using Change = void (*)(const DataFolder&, const FileKind&);
            for (Change change : {+[](const DataFolder&f, const FileKind&k) { StoreRecord(f, k.file, k.keys[2] + 1, "1"); },
                                  +[](const DataFolder&f, const FileKind&k) { DeleteRecord(f, k.file, k.keys[0], TextOf(k, 1)); }}) {
                try {
                    change(folder, kind);
                    ADD_FAILURE() << what << ": changed";
                } catch (const DamagedFile& refused) {
                    EXPECT_EQ(refused.what(), refusal) << what;
                }
            }
            EXPECT_EQ(FileBytes(name), bytes) << what;
        }
    }
}

TEST_F(Damage, MarkingsGoByTurnsFromAStart) {
    struct Case {
        const char* texts;
        std::int64_t readable;
    };
    for (Case c : {Case{"10", 2}, Case{"0", 0}, Case{"11", 1}, Case{"100", 2}, Case{"1", 1}}) {
        std::string bytes;
        for (std::size_t i = 0; c.texts[i] != '\0'; ++i)
            bytes += RecordBytes(static_cast<std::int32_t>(10 * (i + 1)), std::string(1, c.texts[i]), 1);
        PutFile("Datebokm.dat", bytes);
        const Soundness found = CheckThrough(folder, DataFileOf(kMarkingFile), 1);
        // A last start without its end is what a marking written as two records leaves.
        EXPECT_EQ(found.damaged, c.readable != static_cast<std::int64_t>(bytes.size() / 5)) << c.texts;
        EXPECT_EQ(found.readable, c.readable) << c.texts;
    }
}

// A search checks the records it probes: in a file of zeros, as a disk fault leaves one, the
// first search of a page finds it damaged; it is said once, and the rest of the run reads only
// its sound part.
TEST_F(Damage, ASearchFindsDamageOnItsWayAndItIsSaidOnce) {
    WriteEntryWidth(folder, kAbsoluteEntryFile, 8);
    PutFile("Dateboka.dat", RecordBytes(2451545, "Termin", 8) + std::string(12 * 1000, '\0'));
    {
        const ReadBatch batch(folder);
        EXPECT_EQ(CollectDayTexts(folder, settings, 2451545).absolute, "Termin");
        EXPECT_EQ(CollectDayTexts(folder, settings, 2451546).absolute, "");
    }
    EXPECT_EQ(TakeDamageNotes(folder),
              std::vector<std::string>{"Dateboka.dat ist beschädigt und bleibt unverändert: 1 von 1001 lesbar"});
    EXPECT_TRUE(TakeDamageNotes(folder).empty());
    EXPECT_EQ(StepAbsoluteEntry(folder, EntryStep::kLast, 0), 2451545);
}

}  // namespace
}  // namespace merido::store
