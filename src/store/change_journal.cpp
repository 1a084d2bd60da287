#include "store/change_journal.h"

#include <optional>
#include <stdexcept>

#include "base/fatal_error.h"
#include "base/number_text.h"
#include "base/text.h"
#include "store/data_files.h"
#include "store/file_io.h"

namespace merido::store {

namespace {

constexpr std::string_view kNoBackup = "-";
// More than a change ever holds: the entry files, the markings and the settings.
constexpr std::size_t kMostFiles = 8;

std::string BackupName(std::size_t index) { return "DbAlt" + base::DigitsText(static_cast<std::int64_t>(index + 1)) + ".tmp"; }

// A journal line: the name the file had (empty when it did not exist), the name it was given
// and its backup ("-" when there was no file).
struct JournalLine {
    std::string foundName;
    std::string name;
    std::string backup;
};

// Only names that a change can hold: the data files and the settings file, and the backups.
// A journal that names anything else was not written by this program and is not followed.
bool IsChangeableFile(std::string_view name) {
    for (std::size_t i = 0; i < kStoreFileCount; ++i)
        if (SameNameIgnoringCase(name, FileName(static_cast<StoreFile>(i)))) return true;
    return false;
}

bool IsBackupName(std::string_view name) {
    for (std::size_t i = 0; i < kMostFiles; ++i)
        if (name == BackupName(i)) return true;
    return false;
}

std::string WholeFile(const DataFolder& folder, std::string_view name) {
    OpenFile file = OpenDataFile(folder, name, FileAccess::Read);
    std::string bytes(static_cast<std::size_t>(FileLength(file)), '\0');
    bytes.resize(ReadAt(file, 0, bytes.data(), bytes.size()));
    file.Close();
    return bytes;
}

// The spelling under which a file exists, or nothing.
std::optional<std::string> FoundName(const DataFolder& folder, std::string_view name) {
    if (!DataFileExists(folder, name)) return std::nullopt;
    OpenFile file = OpenDataFile(folder, name, FileAccess::Read);
    return file.name;
}

void WriteWhole(const DataFolder& folder, std::string_view name, std::string_view bytes, Existing existing = Existing::Replaced) {
    Replacement out(folder, name, existing);
    out.Append(bytes);
    out.Commit();
}

std::string JournalText(const std::vector<JournalLine>& lines) {
    std::string text;
    for (const JournalLine& l : lines) text += l.foundName + "\t" + l.name + "\t" + l.backup + "\n";
    return text;
}

std::optional<std::vector<JournalLine>> ParseJournal(std::string_view text) {
    std::vector<JournalLine> lines;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        if (end == std::string_view::npos) return std::nullopt;  // cut short: never completed
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        std::size_t tab1 = line.find('\t');
        std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
        if (tab2 == std::string_view::npos) return std::nullopt;
        JournalLine l{std::string(line.substr(0, tab1)), std::string(line.substr(tab1 + 1, tab2 - tab1 - 1)),
                      std::string(line.substr(tab2 + 1))};
        const bool backupOk = l.backup == kNoBackup ? l.foundName.empty() : IsBackupName(l.backup) && !l.foundName.empty();
        if (!IsChangeableFile(l.name) || (!l.foundName.empty() && !IsChangeableFile(l.foundName)) || !backupOk) return std::nullopt;
        lines.push_back(std::move(l));
    }
    return lines;
}

void RemoveBackups(const DataFolder& folder) {
    for (std::size_t i = 0; i < kMostFiles; ++i) RemoveDataFile(folder, BackupName(i));
}

// Every file back to its backup (or gone when it did not exist), then the journal removed.
// Repeating it after a stop on the way gives the same result.
void Restore(const DataFolder& folder, const std::vector<JournalLine>& lines) {
    for (const JournalLine& l : lines) {
        if (l.backup == kNoBackup) {
            RemoveDataFile(folder, l.name);
            continue;
        }
        if (DataFileExists(folder, l.backup)) WriteWhole(folder, l.foundName, WholeFile(folder, l.backup));
    }
    RemoveDataFile(folder, kJournalFile);
    RemoveBackups(folder);
}

}  // namespace

void ReplaceWithJournal(const DataFolder& folder, const std::vector<NewFileContent>& files) {
    if (files.size() > kMostFiles) throw std::invalid_argument("too many files for one change");
    std::vector<JournalLine> journal;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string_view name = FileName(files[i].file);
        JournalLine line{"", std::string(name), std::string(kNoBackup)};
        if (std::optional<std::string> found = FoundName(folder, name)) {
            line.foundName = *found;
            line.backup = BackupName(i);
            WriteWhole(folder, line.backup, WholeFile(folder, *found));
        }
        journal.push_back(std::move(line));
    }
    try {
        WriteWhole(folder, kJournalFile, JournalText(journal), Existing::Refused);
        for (const NewFileContent& f : files) WriteWhole(folder, FileName(f.file), f.bytes);
        RemoveDataFile(folder, kJournalFile);
    } catch (...) {
        // The backups go back now if the system lets them; otherwise the journal stays and the
        // next start puts them back.
        try {
            Restore(folder, journal);
        } catch (...) {
        }
        throw;
    }
    try {
        RemoveBackups(folder);
    } catch (const base::FatalError&) {
        // The change is complete; a backup left over is removed by the next one.
    }
}

bool UndoInterruptedChange(const DataFolder& folder) {
    if (!DataFileExists(folder, kJournalFile)) {
        RemoveBackups(folder);
        return false;
    }
    std::optional<std::vector<JournalLine>> lines = ParseJournal(WholeFile(folder, kJournalFile));
    // A journal cut short was never in place: the files were not touched yet.
    if (lines) Restore(folder, *lines);
    RemoveDataFile(folder, kJournalFile);
    RemoveBackups(folder);
    return lines.has_value();
}

bool InterruptedChangeLeft(const DataFolder& folder) {
    if (NameExists(folder, kJournalFile)) return true;
    for (std::size_t i = 0; i < kMostFiles; ++i)
        if (NameExists(folder, BackupName(i))) return true;
    return false;
}

bool ReadInterruptedChangeAsBefore(const DataFolder& folder) {
    if (!DataFileExists(folder, kJournalFile)) return false;
    std::optional<std::vector<JournalLine>> lines = ParseJournal(WholeFile(folder, kJournalFile));
    if (!lines) return false;  // cut short: the files were not touched yet
    for (const JournalLine& l : *lines)
        SetStandIn(folder, l.name, l.backup == kNoBackup ? std::string() : WholeFile(folder, l.backup));
    return true;
}

}  // namespace merido::store
