#pragma once

#include "units/master/player_unit_info.h"

namespace drevan {

class CharaParam;

/// Another player: a friend, one who asks to be, or one who was found.
struct FriendData {
    /// The leader's parameters, built on first need; null without a leader.
    std::shared_ptr<CharaParam> UnitData() const;

    int64_t userId = 0;
    std::string name;
    int rank = 0;
    int latestAccessUtcTime = 0;
    int entryUtcTime = 0;
    std::shared_ptr<PlayerUnitInfo> leaderUnit;
    int isFriend = 0;
    int gainFriendPoint = 0;
    int exp = 0;
    RECORD(FriendData);

private:
    mutable std::shared_ptr<CharaParam> unitData;
};

using FriendDataList = std::vector<std::shared_ptr<FriendData>>;

/// The player's friends, the requests received and the requests sent.
struct UserFriendListData {
    std::string playerId;
    FriendDataList friendList;
    FriendDataList approvalList;
    FriendDataList requestList;
};

} // namespace drevan
