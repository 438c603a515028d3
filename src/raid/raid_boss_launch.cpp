/*
 * Starts a raid fight from the home scene as a chain of server calls: log in, ask for a start
 * token, log in again, then enter the quest with that token. Every later step runs in the callback
 * of the one before it, and the battle's shared records are written once the entry call has
 * succeeded. The token is passed by hand through the chain and lands in the login records together
 * with the hash of the answer. The scene changes last, from the callback given to the fade.
 */
#include "api/login/login.h"
#include "api/user_auth_info.h"
#include "battle/flow/battle_info.h"
#include "battle/flow/battle_milestone.h"
#include "data/run/tutorial_state.h"
#include "invasion/model/invasion_info.h"
#include "raid/raid_boss_top_manager.h"
#include "raid/raid_calls.h"
#include "raid/raid_data_info.h"
#include "results/rewards/result_scene.h"
#include "shell/shared_objects_battle.h"
#include "shell/shared_objects_battle_start.h"
#include "shell/shared_objects_pvp.h"
#include "shell/shared_objects_raid.h"
#include "shell/shared_objects_scenes.h"
#include "shell/shared_objects_user_info.h"
#include "story/quests/home_info.h"
#include "ui/pages/page_navigator.h"
#include "ui/pages/transition_manager.h"
#include "units/params/chara_utill.h"
#include "units/player/player_data.h"

namespace drevan {

// The raid's battle start, once its party is chosen and saved. The raid's battle tokens and hashes travel in the
// records of the quest, as the battle and the result read them there.

namespace {

constexpr float fadeTime = 0.5f;

} // namespace

void RaidBossTopManager::OnSelectRaid() {
    QvApi::Boot_Login(Bind([this](BootLoginResultCode result, const std::vector<std::string>&) {
        if (result == BootLoginResultCode::Ok) {
            RequestRaidTokenCreate();
        }
    }));
}

void RaidBossTopManager::RequestRaidTokenCreate() {
    Request_raid_token_create request;
    request.tokenType = "0";
    QvApi::Call_raid_token_create(
        request, Bind([this](bool success, std::shared_ptr<Response_raid_token_create> response) {
            // Without a token there is no fight to enter, so the party data is reset and the
            // player goes back to the top of home, if the page navigator exists.
            if (!success) {
                Player().ResetAllPartyData();
                NextHome().firstDispMode = QuestMode::Top;
                if (PageNavigator::IsExist()) {
                    PageNavigator::Instance().ChangeTopMode(TopSceneMode::HomeTop);
                }
                return;
            }
            RaidDataInfo& raid = *RaidHub().raidInfo;
            // The raid may be gone by the time the token arrives; its event id is then sent as 0
            // and the answer to the entry call decides.
            const auto current = raid.CurrentRaid();
            RequestRaidQuestSneak(raid.raidId, current ? current->adventRaidId : 0, Invasion().GetSelectedWardNumber(),
                                  raid.raidLevel, response->raidBattleToken);
        }));
}

void RaidBossTopManager::RequestRaidQuestSneak(int raidId, int adventId, int areaNumber, int level,
                                               const std::string& token) {
    // The lambda copies its arguments, token included, because it runs after this method has
    // returned.
    QvApi::Boot_Login(Bind([this, raidId, adventId, areaNumber, level, token](BootLoginResultCode result,
                                                                              const std::vector<std::string>&) {
        if (result != BootLoginResultCode::Ok) {
            return;
        }
        QvApi::Call_raidquest_sneak(
            Request_raidquest_Sneak(raidId, adventId, areaNumber, level, token),
            Bind([this, token](bool success, std::shared_ptr<Responce_raidquest_sneak> response) {
                if (success) {
                    OnRaidSneak(token, *response);
                }
            }));
    }));
}

void RaidBossTopManager::OnRaidSneak(const std::string& token, const Responce_raidquest_sneak& response) {
    ResultScene::PlayStartJingle();
    // The token and the hash are kept as a pair: the result page later reads this hash back to
    // report the fight.
    QvApi::AuthInfo().questToken = token;
    QvApi::AuthInfo().questHash = response.hash;
    UserInfoHub().UpdateUserInfo();
    PvPHub().KeepPastUserData();
    BattleStartHub().SetRaidQuestRes(response);
    CharaUtill::DeleteKeyFlg();
    // Deck numbers count from one and party indexes from zero, so deck 3 becomes index 2.
    CurrentBattle().partyIndex = Player().userData.currentDeckNo - 1;
    TransitionManager::Instance().FadeOutTips(Tips::DispAreaAttr::Battle, fadeTime,
                                              Bind(&RaidBossTopManager::StartRaidBattle));
    // A tutorial user gets neither the invasion effects nor a saved milestone.
    if (!IsTutorialUser()) {
        BattleStartHub().ApplyInvasionEffectBattle(response);
        BattleMilestone milestone;
        milestone.SetRaidData(BattleHub().battleInfo, RaidHub().raidInfo, token, response.hash);
        milestone.SaveNow();
    }
}

void RaidBossTopManager::StartRaidBattle() {
    // The battle is turned into a raid before the scene changes, so the standby scene finds it
    // set.
    CurrentBattle().ToRaidBattle();
    SceneHub().OnChangeScene(SceneNames::Home, SceneNames::BattleStandby);
}

} // namespace drevan
