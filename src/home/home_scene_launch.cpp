/*
 * Takes a tap on the party page through to the battle scene. Control runs as a chain of callbacks:
 * a login, the quest token, a second login, the sneak call, and then the jingle, the fade and the
 * prologue or battle. Success at one step starts the next, and the failure branches lead back to a
 * page. The chosen quest is read from the shared battleInfo, while the token travels by capture
 * until OnQuestSneak stores it in AuthInfo.
 */
#include "api/login/login.h"
#include "api/user_auth_info.h"
#include "assets/sound/sound_manager.h"
#include "battle/flow/battle_info.h"
#include "battle/flow/battle_milestone.h"
#include "data/run/tutorial_state.h"
#include "home/home_scene.h"
#include "home/hub/home_manager.h"
#include "invasion/scene/invasion_scene.h"
#include "shell/shared_objects_battle.h"
#include "shell/shared_objects_battle_start.h"
#include "shell/shared_objects_master_data.h"
#include "shell/shared_objects_scenes.h"
#include "story/player/story_data_manager.h"
#include "story/quests/home_info.h"
#include "story/quests/master/quest_info.h"
#include "story/quests/master/quest_master_holder.h"
#include "story/quests/quest_calls.h"
#include "ui/pages/transition_manager.h"
#include "units/params/chara_utill.h"
#include "units/player/player_data.h"

namespace drevan {

Callback<void()> HomeScene::LaunchActions() {
    return Bind(&HomeScene::OnSelectStory);
}

void HomeScene::OnInvasionPV() {
    if (invasionScene) {
        invasionScene->OnInvasionPV();
    }
}

void HomeScene::PlayStartJingle() {
    Sound().StopBgm();
    Sound().PlayJingle(JingleInfoId::BattleStart, jingleStopTime, jingleFadeoutTime);
}

void HomeScene::OnSelectStory() {
    BattleInfo& battle = *BattleHub().battleInfo;
    // The story events are settled before any request goes out. A quest id that the master does
    // not know gives two empty event ids instead of a failure, and a battle without story clears
    // what an earlier one may have set.
    if (battle.isPlayStory) {
        const auto quest = MasterDataHub().questMasterHolder->GetQuestInfo(battle.questId);
        battle.SetStory(quest ? quest->prologueBattleEventID : "", quest ? quest->epilogueBattleEventID : "");
    } else {
        battle.ResetStory();
    }
    QvApi::Boot_Login(Bind([this](BootLoginResultCode result, const std::vector<std::string>&) {
        if (result == BootLoginResultCode::Ok) {
            RequestQuestTokenCreate();
        } else {
            StayOnPartyPage();
        }
    }));
}

void HomeScene::RequestQuestTokenCreate() {
    QvApi::Call_quest_tokenCreate(Request_quest_tokenCreate{},
                                  Bind([this](bool success, std::shared_ptr<Responce_quest_tokenCreate> response) {
                                      if (success) {
                                          RequestQuestSneak(response->questToken);
                                          return;
                                      }
                                      // A refused token leads back to the home top, unlike a
                                      // failed login or sneak, which keep the party page.
                                      // firstDispMode is set before ChangeTopMode because entering
                                      // the quest hub reads it at once.
                                      Player().ResetAllPartyData();
                                      NextHome().firstDispMode = QuestMode::Top;
                                      ChangeTopMode(TopSceneMode::HomeTop);
                                  }));
}

void HomeScene::RequestQuestSneak(const std::string& token) {
    // The token is captured by value in both lambdas, since the reference parameter may be gone by
    // the time an answer arrives.
    QvApi::Boot_Login(Bind([this, token](BootLoginResultCode result, const std::vector<std::string>&) {
        if (result != BootLoginResultCode::Ok) {
            StayOnPartyPage();
            return;
        }
        QvApi::Call_quest_sneak(Request_quest_Sneak(token),
                                Bind([this, token](bool success, std::shared_ptr<Responce_quest_sneak> response) {
                                    if (!success) {
                                        StayOnPartyPage();
                                        return;
                                    }
                                    OnQuestSneak(token, *response);
                                }));
    }));
}

void HomeScene::StayOnPartyPage() {
    // The page stays, and its start, which the tap used up, must work again.
    Player().ResetAllPartyData();
    if (_homeManager) {
        _homeManager->RearmPartyStart();
    }
}

void HomeScene::OnQuestSneak(const std::string& token, const Responce_quest_sneak& response) {
    PlayStartJingle();
    QvApi::AuthInfo().questToken = token;
    QvApi::AuthInfo().questHash = response.hash;
    BattleStartHub().SetNormalQuestRes(response);
    CharaUtill::DeleteKeyFlg();
    TransitionManager::Instance().FadeOutTips(Tips::DispAreaAttr::Battle, FADE_TIME, Bind(&HomeScene::ToPrologue));
    // A tutorial battle gets neither the invasion effect nor a saved milestone. The milestone
    // takes the same token and hash that went into AuthInfo above.
    if (!IsTutorialUser()) {
        BattleStartHub().ApplyInvasionEffectBattle(response);
        BattleMilestone milestone;
        milestone.SetQuestData(BattleHub().battleInfo, token, response.hash);
        milestone.SaveNow();
    }
}

void HomeScene::ToPrologue() {
    // Both ways into battle share this step: PlayStory gets it as its end callback, and without a
    // prologue it is called directly. It stops the music again because PlayStartJingle did so
    // before any story played.
    const auto toBattle = [] {
        Sound().StopBgm();
        SceneHub().OnChangeScene(SceneNames::Home, SceneNames::BattleStandby);
    };
    const BattleInfo& battle = *BattleHub().battleInfo;
    if (battle.isPlayStory && battle.IsPlayCutinStory()) {
        if (const auto quest = MasterDataHub().questMasterHolder->GetQuestInfo(battle.questId);
            quest && quest->HasPrologue()) {
            PlayStory(StoryDataManager::CreatePrologue(*quest), toBattle);
            return;
        }
    }
    toBattle();
}

} // namespace drevan
