#pragma once

#include <string>

namespace drevan {

class InvResInvasion;
class Responce_quest_sneak;
class Responce_raidquest_sneak;
class Response_areafight_startBattle;
class Response_invasion_sneak;
class Response_pvp_startbattle;

/// Readies `battleInfo` from the server's answer that starts a battle (shared_objects_responses.cpp). A part of the
/// hub: see `BattleStartHub()`.
struct BattleStartHubPart {
    void ApplyInvasionEffectBattle(const Response_invasion_sneak& res);
    void SetNormalQuestRes(const Responce_quest_sneak& res);
    void SetRaidQuestRes(const Responce_raidquest_sneak& res);
    void SetPvpQuestRes(const Response_pvp_startbattle& res, const std::string& opponentUserId);
    void SetAreaFightRes(const Response_areafight_startBattle& res);
    void ResetBattleQuestInfo();
};

/// The hub as `BattleStartHubPart`: include this header alone where a file needs no more of the hub.
BattleStartHubPart& BattleStartHub();

} // namespace drevan
