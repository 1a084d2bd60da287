// The last few results of a function whose result depends on its key alone. The page and the
// export ask for the same event (an apsis, a declination extreme) on several days in a row;
// it is worked out once and then given again, the very same value.
#pragma once

#include <array>
#include <cstddef>

namespace merido::astro {

template <typename Key, typename Value, std::size_t N = 4>
struct RecentResults {
    struct Entry {
        Key key{};
        Value value{};
    };
    std::array<Entry, N> entries{};
    std::size_t filled = 0;
    std::size_t next = 0;  // the entry replaced next, the oldest

    template <typename Compute>
    Value Get(const Key& key, Compute compute) {
        for (std::size_t i = 0; i < filled; ++i)
            if (entries[i].key == key) return entries[i].value;
        Entry& entry = entries[next];
        entry.value = compute();
        entry.key = key;
        next = (next + 1) % N;
        if (filled < N) ++filled;
        return entry.value;
    }
};

}  // namespace merido::astro
