/*
 * Names a friend record's schema fields and builds the leader's parameters on demand.
 */
#include "units/party/friend_data.h"

#include "units/params/chara_param.h"

namespace drevan {

SCHEMA(FriendData,
       FIELDS(userId, name, rank, latestAccessUtcTime, entryUtcTime, leaderUnit, isFriend, gainFriendPoint, exp));

std::shared_ptr<CharaParam> FriendData::UnitData() const {
    // Once built, the same object is returned even if leaderUnit is replaced later.
    if (!unitData && leaderUnit) {
        unitData = std::make_shared<CharaParam>(leaderUnit);
    }
    return unitData;
}

} // namespace drevan
