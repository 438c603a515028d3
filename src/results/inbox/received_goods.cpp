/*
 * Brings the player's data in line with a server answer, in an order that matters: the unit count
 * is compared while the old list is still in place, and the decks are reset after the new lists
 * are set.
 */
#include "results/inbox/received_goods.h"

#include "data/save/save_data.h"
#include "shell/shared_objects_user_info.h"
#include "units/master/player_unit_info.h"
#include "units/params/chara_utill.h"
#include "units/player/player_data.h"

#include <algorithm>

namespace drevan {

void ApplyReceivedGoods(const ReceivedGoods& goods) {
    CharaUtill::DeleteKeyFlg();
    PlayerData& player = Player();
    if (!goods.units.empty() && player.GetUnitListCount() != int(goods.units.size())) {
        int newest = SaveData::Get().GetNewUnit();
        // Starting from the saved time, the mark can only move forward: saved 100 with units from
        // 90 and 130 gives 130. A null unit counts as 0.
        for (const auto& unit : goods.units) {
            newest = std::max(newest, unit ? unit->getUtcTime : 0);
        }
        SaveData::Get().SetNewUnit(newest);
    }
    UserData& user = Player().userData;
    user.jewel = goods.jewel;
    user.coin = goods.coin;
    user.friendPoint = goods.friendPoint;
    UserInfoHub().UpdateUserInfo();
    player.SetItemList(goods.items);
    player.SetUnitList(goods.units);
    player.ResetAreaFightPartyData();
    player.ResetPartyData();
}

} // namespace drevan
