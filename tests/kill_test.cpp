// The real program killed with SIGKILL again and again while it stores absolute or yearly
// entries: after every kill the data files read cleanly at the next start, and what was stored
// is a complete prefix of what was typed (at most the entry in progress is lost). The other
// changes (markings, weekday entries, the tables, the settings) are stopped at every single
// step in store_crash_test.cpp.
#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <set>
#include <thread>
#include <tuple>

#include "base/settings_state.h"
#include "store/entry_file_form.h"
#include "store/file_io.h"
#include "store/folder_lock.h"
#include "store/keyed_text_file.h"
#include "store/record_io.h"
#include "store/settings_file.h"
#include "store_files.h"
#include "test_support.h"
#include "tmux_support.h"

namespace merido::testing {
namespace {

// The rounds run in shards of their own folders, side by side; every shard kills as often.
constexpr int kShards = 4;
constexpr int kRoundsPerShard = 3;

// The kind of entry typed: its key, its dialog, the width of its date field, its file.
struct EntryKind {
    const char* name;
    const char* key;
    const char* dialog;
    int dateField;
    store::StoreFile file;
    bool withYear;
};
const EntryKind kAbsolute{"Absolute", "a", "Eingabe eines absoluten", 11, store::kAbsoluteEntryFile, true};
const EntryKind kYearly{"Yearly", "j", "Eingabe eines jährlichen", 5, store::kYearlyEntryFile, false};

class KillTest : public InTempDir, public ::testing::WithParamInterface<std::tuple<int, const EntryKind*>> {
protected:
    void SetUp() override {
        InTempDir::SetUp();
        if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
    }
};

// The entry typed as number i: texts grow, so the file is widened (rewritten) again and again.
std::string EntryText(int i) { return "Eintrag " + std::to_string(i) + std::string(static_cast<std::size_t>(i % 17), 'x'); }

// The numbers of the entries in the entry file, as the program reads it at start.
std::set<int> StoredEntries(const store::DataFolder& folder, store::StoreFile entryFile) {
    const store::FolderLock start(folder);  // which undoes a change that the kill left half made
    store::ConvertOldEntryFile(folder, entryFile);
    std::set<int> found;
    const int width = store::RecordWidthOf(folder, entryFile);
    store::OpenFile file = store::OpenDataFile(folder, entryFile, store::FileAccess::Read);
    EXPECT_EQ(store::FileLength(file) % (4 + width), 0) << "a torn record in a file of width " << width;
    std::int32_t previous = -1;
    store::ForEachRecord(file, width, [&](std::int32_t key, std::string_view text) {
        EXPECT_GT(key, previous) << "keys out of order";
        previous = key;
        std::string t = store::ProgramText(text);
        int number = std::atoi(t.substr(8).c_str());
        EXPECT_EQ(t, EntryText(number)) << "a damaged text";
        found.insert(number);
    });
    return found;
}

TEST_P(KillTest, KilledWhileStoringEntriesLosesAtMostTheEntryInProgress) {
    const auto [shard, kind] = GetParam();
    std::mt19937 random(static_cast<std::mt19937::result_type>(20261222 + shard));
    int next = 1;  // the number of the next entry to type
    int kills = 0;
    for (int round = 0; round < kRoundsPerShard; ++round) {
        TmuxSession tmux(dir_, MERIDO_BINARY);
        ASSERT_TRUE(tmux.WaitForText("Uhr"));
        std::string shell = tmux.Tmux("display -p -t t '#{pane_pid}'");
        shell.erase(shell.find_last_not_of("\n") + 1);
        // The kill comes at a random moment while entries are typed and stored, once the round's
        // first entry is in (so that every round gets on, however slow a loaded machine types).
        const int delay = std::uniform_int_distribution<int>(50, 1500)(random);
        std::thread killer;
        for (int i = 0; i < 40 && !tmux.Ended(); ++i, ++next) {
            if (i == 1)
                killer = std::thread([&shell, delay] {
                    std::this_thread::sleep_for(std::chrono::milliseconds(delay));
                    (void)std::system(("pkill -KILL -P " + shell).c_str());
                });
            // Each entry on its own date: the dialog's date field, then the text, "Übernehmen".
            tmux.Settle(3000);
            tmux.Literal(kind->key);
            if (!tmux.WaitForText(kind->dialog, 3000)) break;
            tmux.Keys("BTab");
            for (int k = 0; k < kind->dateField; ++k) tmux.Keys("BSpace");
            tmux.Literal(std::to_string(1 + next % 28) + "." + std::to_string(1 + next / 28 % 12) +
                         (kind->withYear ? "." + std::to_string(2001 + next / 336) : ""));
            tmux.Keys("Tab");
            tmux.Literal(EntryText(next));
            tmux.Keys("Tab Enter");
            // The first entry is waited for as long as a loaded machine may need: the kill comes
            // only after it is stored, so that every round gets on.
            tmux.WaitFor([&](const std::string& screen) { return screen.find(kind->dialog) == std::string::npos; },
                         i == 0 ? 15000 : 3000);
        }
        ASSERT_TRUE(killer.joinable()) << "the round's first entry was not typed";
        killer.join();
        ASSERT_TRUE(tmux.WaitForEnd());
        ++kills;
        // What the next start reads: the stored entries are 1 ... k without gaps.
        std::set<int> stored = StoredEntries(folder, kind->file);
        if (!stored.empty()) {
            EXPECT_EQ(*stored.begin(), 1);
            EXPECT_EQ(static_cast<int>(stored.size()), *stored.rbegin()) << "an entry between others was lost";
            EXPECT_GE(*stored.rbegin(), next - 2) << "more than the entry in progress was lost";
        }
        EXPECT_FALSE(!BuffersIn(dir_).empty() && !std::filesystem::exists(dir_ / store::FileName(kind->file)));
        // The next round goes on after the last stored entry, so that the entries stay 1 ... k.
        next = stored.empty() ? 1 : *stored.rbegin() + 1;
        std::filesystem::remove(dir_ / "exit-status.txt");
        std::filesystem::remove(dir_ / "stty.txt");
    }
    EXPECT_EQ(kills, kRoundsPerShard);
    EXPECT_GT(next, kRoundsPerShard);
}

INSTANTIATE_TEST_SUITE_P(Shards, KillTest, ::testing::Combine(::testing::Range(0, kShards), ::testing::Values(&kAbsolute, &kYearly)),
                         [](const auto& instance) {
                             return std::string(std::get<1>(instance.param)->name) + std::to_string(std::get<0>(instance.param));
                         });

}  // namespace
}  // namespace merido::testing
