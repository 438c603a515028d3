/*
 * Checks one friend bonus row: a friend shows the mark and no request button, and a click reaches
 * the callback only when no request to that player is pending. The pending requests come from the
 * shared player data, so they are put there before the row is filled.
 */
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "results/friends/friend_bonus_list_item.h"
#include "shell/shared_objects_startup.h"
#include "support/ui_fixture.h"
#include "units/player/player_data.h"

#include <gtest/gtest.h>

namespace drevan {
namespace {

class FriendRowsTest : public UiFixture {};

std::shared_ptr<FriendData> Player(int64_t id, int isFriend) {
    auto data = std::make_shared<FriendData>();
    data->userId = id;
    data->name = "Ash Maren";
    data->rank = 24;
    data->isFriend = isFriend;
    return data;
}

TEST_F(FriendRowsTest, FriendsShowTheirMarkAndPendingRequestsCannotBeSentAgain) {
    StartupHubPart::Create();
    // The text fields share one Text object because this test reads no text from the row.
    const Ref<SceneObject> root = Build(R"(
        <Panel>
          <FriendBonusListItem _nameText="#text" _rankText="#text" _unitNameText="#text" _unitNameAlias="#text"
              _friendBonusText="#text" _friendIconObj="#friendMark" _selectButtonText="#text"
              _friendRequestButtonObj="#request" _friendRequestButtonText="#text"/>
          <Text id="text"/>
          <Panel id="friendMark"/>
          <Panel id="request"/>
        </Panel>)");
    FriendBonusListItem& row = *root->GetComponentInTree<FriendBonusListItem>();
    int requested = 0;
    row.SetCallback([&requested](Ref<FriendBonusListItem>) { ++requested; });

    row.SetData(Player(1, 1), {}, {});
    EXPECT_TRUE(root->FindInTree("friendMark")->active());
    EXPECT_FALSE(root->FindInTree("request")->active());

    // Qualified because the helper Player above hides the function of the same name in the
    // enclosing namespace.
    drevan::Player().FriendListData = std::make_shared<UserFriendListData>();
    // A separate record from the one given to the row, equal in id, so a pending request cannot be
    // recognised by its pointer.
    drevan::Player().FriendListData->requestList = {Player(2, 0)};
    row.SetData(Player(2, 0), {}, {});
    EXPECT_TRUE(row.isRequest);
    row.OnClickFriendBonusListItem();
    EXPECT_EQ(requested, 0);

    // The same row is filled again, so the pending mark left by player 2 has to be cleared for the
    // click to count.
    row.SetData(Player(3, 0), {}, {});
    EXPECT_FALSE(row.isRequest);
    row.OnClickFriendBonusListItem();
    EXPECT_EQ(requested, 1);
    // Without a leader the ability line keeps its caption and an empty name.
    EXPECT_EQ(BaseFriendItem::CreateFriendBonus(*Player(3, 0)).back(), '\n');
}

} // namespace
} // namespace drevan
