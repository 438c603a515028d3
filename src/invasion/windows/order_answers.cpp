/*
 * Carries the server's answers into the shared state of the player and the invasion, and copies
 * the units of a result before that state changes.
 */
#include "invasion/windows/order_answers.h"

#include "invasion/model/invasion_info.h"
#include "invasion/server/invasion_records.h"
#include "invasion/server/order_records.h"
#include "shell/shared_objects_user_info.h"
#include "units/params/chara_param.h"
#include "units/player/player_data.h"

namespace drevan {

void UpdateResult(InvasionInfo& info, const std::optional<UserData>& user, const InvResInvasion& invInfo) {
    if (user) {
        UserInfoHub().SetUserInfoData(*user);
    }
    info.UpdateInvasionInfo(invInfo);
    info.UpdateDispatch(invInfo.orders);
}

InvasionCalculation::Units BeforeUnits(const InvOrderResult& result) {
    InvasionCalculation::Units copies;
    for (const auto& unit : Player().CharaParamList()) {
        // With units 7 and 9 owned and bonuses for 9, 7 and 9, the copies are 7, 9, 9.
        for (const InvResUnitBonusResult& bonus : result.unitBonusResult) {
            if (bonus.unitNo == unit->id) {
                copies.push_back(unit->Clone());
            }
        }
    }
    return copies;
}

void UpdateUserInfo(const std::optional<UserData>& player, const ServerItemList& items) {
    if (player) {
        UserData& shared = Player().userData;
        // Only the three currencies are taken over and the rest of the shared record stays,
        // whereas UpdateResult hands on the whole record.
        shared.coin = player->coin;
        shared.jewel = player->jewel;
        shared.purchaseJewel = player->purchaseJewel;
        UserInfoHub().UpdateUserInfo();
    }
    Player().SetItemList(items);
}

} // namespace drevan
