/*
 * Settles at the title what becomes of an area fight left on record. Without a usable record Open
 * goes straight home; otherwise the server is asked, and only its success opens the first
 * question. No to that question leads to the one about giving up, and No there leads back. Yes to
 * either fades the page out, then enters the recorded fight or deletes the record and goes home.
 */
#include "title/resume/title_area_fight_milestone.h"

#include "api/errors/error_dialogs.h"
#include "api/response_code.h"
#include "api/user_auth_info.h"
#include "areafight/area_fight_data_info.h"
#include "areafight/area_fight_milestone.h"
#include "battle/flow/battle_info.h"
#include "data/run/tutorial_state.h"
#include "data/save/slot_data.h"
#include "shell/shared_objects_area_fight.h"
#include "shell/shared_objects_battle.h"
#include "shell/shared_objects_scenes.h"
#include "shell/title_restart.h"
#include "ui/dialogs/message_box.h"
#include "ui/pages/transition_manager.h"
#include "ui/tips/tips.h"

namespace drevan {
namespace {

std::optional<AreaFightMilestone> LoadMilestone() {
    return AreaFightMilestone::Load(SlotData::LoadSlotInfo());
}

void DeleteMilestone() {
    AreaFightMilestone::Delete(SlotData::LoadSlotInfo());
}

void OnNextScene() {
    SceneHub().OnChangeScene(SceneNames::Title, SceneNames::Home);
}

void DeleteAndGoHome() {
    DeleteMilestone();
    OnNextScene();
}

} // namespace

SCHEMA(TitleAreaFightMilestone,
       HANDLERS(OnAreaFightMilestoneYes, OnAreaFightMilestoneNo, OnAreaFightMilestone2Yes, OnAreaFightMilestone2No));

void TitleAreaFightMilestone::Open() {
    const std::optional<AreaFightMilestone> milestone = LoadMilestone();
    // A record without its area fight data counts as none, because StartAPI reads the fight's id
    // from that data.
    if (IsTutorialUser() || !milestone || !milestone->areaFightDataInfo) {
        OnNextScene();
    } else {
        StartAPI(*milestone);
    }
}

void TitleAreaFightMilestone::StartAPI(const AreaFightMilestone& milestone) {
    // Set before the request, whose own arguments carry the hash but not the token.
    QvApi::AuthInfo().questToken = milestone.token;
    QvApi::AuthInfo().questHash = milestone.hash;
    AreaFightDataInfo::RequestAreaFightBattlemilestone(
        milestone.invasionId, milestone.areaFightDataInfo->areaFightId, milestone.hash,
        Bind([this](ResponseCode code, std::shared_ptr<QvApiResponseBase>) {
            using enum ResponseCode;
            if (code == SUCCESS) {
                OpenDialog1();
            } else if (code == API_RES_AREA_FIGHT_BATTLE_MILESTONE_INVALID ||
                       code == API_RES_AREA_FIGHT_BATTLE_MILESTONE_NOT_OPEN) {
                // The match can no longer be resumed, so the record goes too; otherwise each
                // launch would ask the server about it again.
                DeleteAndGoHome();
            } else {
                // The record is kept: the next launch asks about it again.
                StartRoutine(QvApi::AfterErrorDialog(ReloadTitle));
            }
        }));
}

void TitleAreaFightMilestone::OnAreaFightMilestoneNo() {
    AskGiveUp();
}

void TitleAreaFightMilestone::OnAreaFightMilestone2No() {
    AskResume();
}

void TitleAreaFightMilestone::OnAreaFightMilestoneYes() {
    Leave(ToAreaFight);
}

void TitleAreaFightMilestone::OnAreaFightMilestone2Yes() {
    Leave(DeleteAndGoHome);
}

// `then` is a plain function and the only thing the fade's callback captures, so nothing in it
// depends on this page still being there when the fade ends.
void TitleAreaFightMilestone::Leave(void (*then)()) {
    if (!TakeChoice()) {
        return;
    }
    TransitionManager::Instance().ChangeBgEnabled(true);
    TransitionManager::Instance().FadeOutTips(Tips::DispAreaAttr::AreaFight, 0.5f, [then] {
        TransitionManager::Instance().ChangeLoadingEnabled(true);
        then();
    });
}

void TitleAreaFightMilestone::ToAreaFight() {
    // Read again because the page keeps no copy. A record that is gone or not valid by now is
    // deleted, and the player goes home.
    std::optional<AreaFightMilestone> milestone = LoadMilestone();
    if (!milestone || !milestone->IsValid()) {
        DeleteAndGoHome();
        return;
    }
    // Raised on the loaded copy, so it lasts only through the Save below, which comes before the
    // scene change. A first resume stores 1, a second 2, even if the fight is cut short.
    ++milestone->usageCount;
    BattleHub().battleInfo = milestone->battleInfo;
    AreaFightHub().areaFightData = milestone->areaFightDataInfo;
    BattleHub().battleInfo->isMilestone = true;
    milestone->Save(SlotData::LoadSlotInfo(), milestone->invasionId);
    BattleHub().battleInfo->ToAreaFightBattle();
    SceneHub().OnChangeScene(SceneNames::Title, SceneNames::AreaFightStandby);
}

} // namespace drevan
