/*
 * Covers the friend pages' plain functions without building a page: reading a typed player id,
 * choosing the text for an empty list, making a favourites key and merging an answer into the kept
 * lists.
 */
#include "results/friends/friend_calls.h"
#include "results/friends/friend_pages.h"
#include "ui/pages/modes/friend.h"

#include <gtest/gtest.h>

namespace drevan {
namespace {

TEST(FriendPagesTest, OnlyTwelveDigitsWithoutALeadingZeroNameAPlayer) {
    const struct {
        const char* text;
        std::optional<int64_t> id;
    } cases[] = {
        {"810686221633", 810686221633}, {"012345678901", std::nullopt},
        {"81068622163", std::nullopt},  {"", std::nullopt},
        {"81068622163x", std::nullopt}, {"999999999999", 999999999999},
    };
    // The near misses differ in one respect each: a zero in front, eleven digits instead of
    // twelve, or twelve characters of which the last is a letter.
    for (const auto& [text, id] : cases) {
        EXPECT_EQ(FriendSearchManager::ParseUserId(text), id) << text;
    }
    EXPECT_EQ(FriendUserRequest(810686221633).friendUserId, "810686221633");
}

TEST(FriendPagesTest, EmptyListsSayWhyAndFavouritesShareTheLow32Bits) {
    EXPECT_EQ(FriendListManager::EmptyTextKey(0x3FFE, transit::Friend_ListManager), "HO_TEA_FRD_48");
    EXPECT_EQ(FriendListManager::EmptyTextKey(0x3FFE, transit::Friend_ListApporoval), "HO_TEA_FRD_49");
    EXPECT_EQ(FriendListManager::EmptyTextKey(0x3FFE, transit::Friend_ListRequest), "HO_TEA_FRD_50");
    // With the full filter 0x3FFE the text depends on the list; with one bit cleared, the friend
    // list gets a different text.
    EXPECT_EQ(FriendListManager::EmptyTextKey(0x3FFE - 1024, transit::Friend_ListManager), "HO_TEA_FRD_51");
    EXPECT_EQ(FriendDetail::FavoriteKey((int64_t(7) << 32) + 5), FriendDetail::FavoriteKey(5));
    // The low 32 bits are read as a signed number, so all ones give -1.
    EXPECT_EQ(FriendDetail::FavoriteKey(0xFFFFFFFF), -1);
}

TEST(FriendPagesTest, AResponseReplacesOnlyTheListsItCarries) {
    UserFriendListData lists;
    lists.friendList = {std::make_shared<FriendData>()};
    lists.requestList = {std::make_shared<FriendData>(), std::make_shared<FriendData>()};
    Response_friend_request response;
    // A list that is present but empty clears the two kept requests, while the absent friend list
    // leaves its one entry alone.
    response.requestFriends = FriendDataList{};
    response.Changes().ApplyTo(lists);
    EXPECT_EQ(lists.friendList.size(), 1u);
    EXPECT_TRUE(lists.requestList.empty());
}

} // namespace
} // namespace drevan
