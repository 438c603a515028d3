/*
 * Checks that story groups given in any order are laid out by falling index, on alternating sides,
 * each with an arrow towards the side of the next group.
 */
#include "home/hub/home_manager.h"
#include "story/quests/quest_data.h"

#include <gtest/gtest.h>

namespace drevan {
namespace {

using Pos = QuestStoryPosType;
using Arrow = QuestStoryArrowType;

std::vector<QuestGroupData> Groups(std::initializer_list<int> indexes) {
    std::vector<QuestGroupData> groups;
    for (const int index : indexes) {
        groups.emplace_back().index = index;
    }
    return groups;
}

TEST(StoryGroups, NewestFirstStandingInTurnWithArrowsToTheNext) {
    struct Case {
        std::vector<QuestGroupData> groups;
        std::vector<int> order;
        std::vector<Pos> places;
        std::vector<Arrow> arrows;
    };
    // The sides alternate back from the oldest group, which stands on the left: three groups start
    // on the left, four on the right. An arrow names the side of the following group, so the last
    // has None. An empty input gives an empty layout.
    const Case cases[] = {
        {Groups({1, 2, 3}), {3, 2, 1}, {Pos::Left, Pos::Right, Pos::Left}, {Arrow::Right, Arrow::Left, Arrow::None}},
        {Groups({2, 4, 1, 3}),
         {4, 3, 2, 1},
         {Pos::Right, Pos::Left, Pos::Right, Pos::Left},
         {Arrow::Left, Arrow::Right, Arrow::Left, Arrow::None}},
        {{}, {}, {}, {}},
    };
    for (const Case& test : cases) {
        const auto laid = HomeManager::AlignmentStoryData(test.groups);
        ASSERT_EQ(laid.size(), test.order.size());
        for (size_t i = 0; i < laid.size(); ++i) {
            EXPECT_EQ(laid[i].index, test.order[i]) << i;
            EXPECT_EQ(laid[i].posType, test.places[i]) << i;
            EXPECT_EQ(laid[i].arrowType, test.arrows[i]) << i;
        }
    }
}

} // namespace
} // namespace drevan
