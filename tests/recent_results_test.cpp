#include <gtest/gtest.h>

#include <vector>

#include "astro/recent_results.h"

namespace merido::astro {
namespace {

// Every key gets its own value back, whether it is still kept or was pushed out by newer ones
// and worked out again; a kept one is not worked out again.
TEST(RecentResults, EachKeyItsOwnValueThroughEvictions) {
    RecentResults<int, int, 3> recent;
    std::vector<int> computed;
    auto get = [&](int key) {
        return recent.Get(key, [&] {
            computed.push_back(key);
            return 10 * key;
        });
    };
    for (int key : {1, 2, 1, 3, 2, 4, 1, 5, 4, 4, 2}) EXPECT_EQ(get(key), 10 * key) << key;
    // 1, 2, 3 fill the three places; then the oldest goes each time: 4 takes the place of 1,
    // 1 that of 2, 5 that of 3, and 2 that of 4.
    EXPECT_EQ(computed, (std::vector<int>{1, 2, 3, 4, 1, 5, 2}));
}

}  // namespace
}  // namespace merido::astro
