#pragma once

#include <string>

namespace drevan {

class InvResInvasion;
struct QuestSneakResponse;
class Responce_raidquest_sneak;
class Response_areafight_startBattle;
class Response_invasion_sneak;
class Response_pvp_startbattle;

/// Readies `battleInfo` from the server's answer that starts a battle, each in the folder of the mode that starts it.
/// A part of the hub: see `BattleStartHub()`.
struct BattleStartHubPart {
    /// invasion/invasion_hub_part.cpp
    void ApplyInvasionEffectBattle(const Response_invasion_sneak& res);
    /// story/quests/quest_hub_part.cpp: a quest's start and a raid's
    void SetNormalQuestRes(const QuestSneakResponse& res);
    /// raid/raid_calls.cpp
    void SetRaidQuestRes(const Responce_raidquest_sneak& res);
    /// pvp/pvp_data_info_battles.cpp
    void SetPvpQuestRes(const Response_pvp_startbattle& res, const std::string& opponentUserId);
    /// areafight/area_fight_data_info.cpp
    void SetAreaFightRes(const Response_areafight_startBattle& res);
    /// home/home_hub_part.cpp, as it forgets the quest home was to open
    void ResetBattleQuestInfo();
};

/// The hub as `BattleStartHubPart`: include this header alone where a file needs no more of the hub.
BattleStartHubPart& BattleStartHub();

} // namespace drevan
