// What the store knows of a data file between two reads: which file it is, and the blocks a
// read batch keeps of a large one (file_io.cpp reads them; the folder's state holds them while
// the batch lives).
#pragma once

#include <cstdint>

namespace merido::store {

// Which file an open file is: the same while the file is not replaced or changed.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The blocks of a large file read within a read batch, kept while the batch lives.
struct BatchBlocks;

}  // namespace merido::store
