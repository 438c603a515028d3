#include "areafight/area_fight_data_info.h"
#include "areafight/deck/area_fight_party_data.h"
#include "areafight/server/area_fight_calls.h"
#include "invasion/effects/special_effect_view_manager.h"
#include "invasion/model/invasion_info.h"
#include "invasion/server/invasion_records.h"
#include "pvp/pvp_data_info.h"
#include "raid/raid_calls.h"
#include "shell/player/player_data.h"
#include "shell/shared_objects_area_fight.h"
#include "shell/shared_objects_battle.h"
#include "shell/shared_objects_battle_start.h"
#include "shell/shared_objects_invasion.h"
#include "shell/shared_objects_player.h"
#include "shell/shared_objects_pvp.h"

namespace drevan {

void InvasionHubPart::ApplyGetInvasionInfo(const InvResInvasion& resInvasion) {
    invasionInfo->Initialize(resInvasion);
    specialEffectData->Reload(resInvasion.statusEffect);
}

void BattleStartHubPart::SetRaidQuestRes(const Responce_raidquest_sneak& res) {
    SetNormalQuestRes(res);
    BattleHub().battleInfo->raidLevel = res.raidLevel;
    BattleHub().battleInfo->raidBoost = res.raidBoost;
    BattleHub().battleInfo->questId = res.questId;
    BattleHub().battleInfo->questKind = QuestKind(res.questKind);
    BattleHub().battleInfo->raidBossParam = std::make_shared<RaidBossParam>(res.damageRate, res.raidHp, res.raidMaxHp);
}

void BattleStartHubPart::SetPvpQuestRes(const Response_pvp_startbattle& res, const std::string& opponentUserId) {
    PvPHub().pvpInfo->ApplyBattle(res, opponentUserId);
    BattleHub().battleInfo->targetAchieveList = res.targetAchieveIdList;
    BattleHub().battleInfo->questKind = QuestKind::Normal;
}

int PvPHubPart::GetPvPAreaNumber(bool isPlayer) const {
    return isPlayer ? BattleHub().battleInfo->invasionBattleInfo.wardNumber : pvpInfo->pvpOpponentData.areaNumber;
}

void AreaFightHubPart::ApplyAreaFightGetPlayerData(const Response_areafight_getdata& res) {
    areaFightData->playerData = res.player;
}

void BattleStartHubPart::SetAreaFightRes(const Response_areafight_startBattle& res) {
    AreaFightHub().areaFightData->ApplyBattle(res);
    AreaFightHub().areaFightData->SetInvasionEffects(*InvasionHub().invasionInfo, res);
}

std::shared_ptr<AreaFightPartyData> AreaFightHubPart::GetAreaFightPartyData() const {
    const auto& decks = PlayerHub().playerData->AreaFightPartyDatas;
    const auto index = size_t(areaFightData->partyIndex);
    return index < decks.size() ? decks[index]->Clone() : nullptr;
}

} // namespace drevan
