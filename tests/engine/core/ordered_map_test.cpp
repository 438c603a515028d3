/*
 * Takes one map through replacing, a refused insertion, erasing and adding again: 9 and 5 keep
 * their places, while 1 comes back last.
 */
#include "engine/core/ordered_map.h"

#include <gmock/gmock.h>

namespace drevan {

TEST(OrderedMap, ReplacingKeepsThePlaceAndAddingAgainGoesLast) {
    using testing::Pair;
    OrderedMap<int, std::string> map{{9, "a"}, {1, "b"}, {5, "c"}};
    map.insert_or_assign(9, "replaced");
    EXPECT_FALSE(map.try_emplace(5, "ignored").second);
    EXPECT_TRUE(map.erase(1));
    EXPECT_THROW(map.at(1), std::out_of_range);
    map[1] += "again";
    EXPECT_THAT(map, testing::ElementsAre(Pair(9, "replaced"), Pair(5, "c"), Pair(1, "again")));
}

} // namespace drevan
