/*
 * Takes the server's answers about the invasion, raids, PvP and the area fight into the records
 * that the hub shares between scenes. The records lean on one another: the area fight's start
 * reads its effects from the invasion as last stored, and the PvP start also writes to
 * `battleInfo`.
 */
#include "areafight/area_fight_data_info.h"
#include "areafight/deck/area_fight_party_data.h"
#include "areafight/server/area_fight_calls.h"
#include "invasion/effects/special_effect_view_manager.h"
#include "invasion/model/invasion_info.h"
#include "invasion/server/invasion_records.h"
#include "pvp/pvp_data_info.h"
#include "raid/raid_calls.h"
#include "shell/player/player_data.h"
#include "shell/shared_objects.h"

namespace drevan {

void SharedObjects::ApplyGetInvasionInfo(const InvResInvasion& resInvasion) {
    invasionInfo->Initialize(resInvasion);
    specialEffectData->Reload(resInvasion.statusEffect);
}

void SharedObjects::SetRaidQuestRes(const Responce_raidquest_sneak& res) {
    // The common quest start comes first, so that the raid's own values written below are the ones
    // that stay.
    SetNormalQuestRes(res);
    battleInfo->raidLevel = res.raidLevel;
    battleInfo->raidBoost = res.raidBoost;
    battleInfo->questId = res.questId;
    battleInfo->questKind = QuestKind(res.questKind);
    battleInfo->raidBossParam = std::make_shared<RaidBossParam>(res.damageRate, res.raidHp, res.raidMaxHp);
}

void SharedObjects::SetPvpQuestRes(const Response_pvp_startbattle& res, const std::string& opponentUserId) {
    pvpInfo->ApplyBattle(res, opponentUserId);
    battleInfo->targetAchieveList = res.targetAchieveIdList;
    // `battleInfo` is shared by the modes, so the kind is set here too: a raid's kind left from an
    // earlier battle would otherwise remain.
    battleInfo->questKind = QuestKind::Normal;
}

int SharedObjects::GetPvPAreaNumber(bool isPlayer) const {
    // The two sides come from different records: the player's number from the invasion's battle
    // info, the opponent's from the PvP data.
    return isPlayer ? battleInfo->invasionBattleInfo.wardNumber : pvpInfo->pvpOpponentData.areaNumber;
}

void SharedObjects::ApplyAreaFightGetPlayerData(const Response_areafight_getdata& res) {
    areaFightData->playerData = res.player;
}

void SharedObjects::SetAreaFightRes(const Response_areafight_startBattle& res) {
    areaFightData->ApplyBattle(res);
    areaFightData->SetInvasionEffects(*invasionInfo, res);
}

std::shared_ptr<AreaFightPartyData> SharedObjects::GetAreaFightPartyData() const {
    const auto& decks = playerData->AreaFightPartyDatas;
    // The cast turns a negative index into a huge one, so the single comparison below refuses it
    // as well. With three decks, 2 gives a clone of the last one, while 3 and -1 give null, which
    // callers have to expect.
    const auto index = size_t(areaFightData->partyIndex);
    return index < decks.size() ? decks[index]->Clone() : nullptr;
}

} // namespace drevan
