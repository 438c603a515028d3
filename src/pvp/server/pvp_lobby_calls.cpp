/*
 * Lists the fields of the lobby records for the wire and makes the reduced copy of the player's
 * state. Nested records such as RateChange and Rewards have a SCHEMA of their own.
 */
#include "pvp/server/pvp_lobby_calls.h"

namespace drevan {

SCHEMA(Response_pvp_getdata::RateChange, FIELDS(isRateConfirmed));
SCHEMA(Response_pvp_getdata,
       FIELDS(pvpId, player, pvpTreasures, rateChange, rankingReward, rateBonusReward, updateInfo, nextReachedReward));
SCHEMA(Request_pvp_save_area, FIELDS(areaNumber));
SCHEMA(Response_pvp_save_area, FIELDS(player));
SCHEMA(Response_pvp_getreward, FIELDS(counterReward, reachedReward, updateInfo));
SCHEMA(MaterialTreasureNo, FIELDS(treasureHaveKind, treasureNo));
SCHEMA(Request_pvp_treasure_mix,
       FIELDS(baseTreasureHaveKind, baseTreasureNo, materialTreasureJson, pvpBattleToken, pvpBattleHash));
SCHEMA(Response_pvp_treasure_mix, FIELDS(pvpTreasures));
SCHEMA(Request_pvp_treasure_open, FIELDS(treasureNo));
SCHEMA(Response_pvp_treasure_open::Rewards, FIELDS(category, id, level, amount));
SCHEMA(Response_pvp_treasure_open::OpenTreasure, FIELDS(treasureId, rewardMasterId, rewards));
SCHEMA(Response_pvp_treasure_open, FIELDS(pvpTreasures, subject, body, openTreasures, itemIcons, player, items, units,
                                          attachments, applyItemEffects, nextReachedReward));

std::shared_ptr<Response_pvp_getdata> Response_pvp_getdata::Copy() const {
    auto copy = std::make_shared<Response_pvp_getdata>();
    copy->pvpId = pvpId;
    copy->player = player;
    // The copy of the player brings the run of wins along, so it is dropped here.
    copy->player.chainBattleStatus.reset();
    for (const PvpTreasureData& treasure : pvpTreasures) {
        // rewardMasterId is left at 0, so the copy cannot be used to look up a cradle's rewards.
        // The rate change, the reward messages and the optional parts also keep their defaults,
        // and HasMessage() is false for both messages.
        copy->pvpTreasures.push_back({.no = treasure.no, .treasureId = treasure.treasureId, .point = treasure.point});
    }
    return copy;
}

} // namespace drevan
