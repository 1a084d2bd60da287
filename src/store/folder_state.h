// What the store keeps of one data folder while it reads it: the read batch's copies of its
// files and its names, the stand-ins that are read in place of a file, and the memos of the
// searches. Private to the store; the folder owns it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "store/file_identity.h"

namespace merido::store {

// Orders names as their upper case would, without making it.
struct NameLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return static_cast<unsigned char>(base::AsciiUpper(x)) < static_cast<unsigned char>(base::AsciiUpper(y));
        });
    }
};

// The memos of the keyed files and of the markings, defined where they are used.
struct SearchMemo;
struct MarkingBoundaries;
void DestroyMemo(SearchMemo* memo);
void DestroyMemo(MarkingBoundaries* memo);
// What the run found of the soundness of the folder's files, defined with the checks.
struct FolderSoundness;
void DestroyMemo(FolderSoundness* memo);
struct MemoDeleter {
    template <typename Memo>
    void operator()(Memo* memo) const {
        DestroyMemo(memo);
    }
};

using FileContents = std::map<std::string, std::shared_ptr<const std::string>, NameLess>;  // by name, any spelling

// What a read batch holds of a file: its content, or the blocks read of it.
struct BatchedFile {
    std::shared_ptr<const std::string> content;
    std::shared_ptr<BatchBlocks> blocks;
    FileIdentity identity;
};

struct FolderState {
    // Content read in place of a file's own: the built-in rows of a missing table while the folder
    // is read only, or what could be read of a damaged file.
    FileContents standIns;
    int batchDepth = 0;
    std::uint64_t generation = 0;
    std::map<std::string, BatchedFile, NameLess> contents;  // the batch's copies and blocks, by name
    // The folder's names, once a name was not found under its own spelling; dropped with every
    // write of the program, which may create, rename or remove a file.
    std::optional<std::vector<std::string>> folderNames;
    // The folder's lock as this process holds it: the lock file's descriptor, how many locks of
    // the process share it, and whether it is the exclusive one.
    int lockFd = -1;
    int lockDepth = 0;
    bool lockExclusive = false;
    std::unique_ptr<SearchMemo, MemoDeleter> searchMemo;
    std::unique_ptr<MarkingBoundaries, MemoDeleter> markingBoundaries;
    std::unique_ptr<FolderSoundness, MemoDeleter> soundness;
};

}  // namespace merido::store
