#include "title/resume/title_area_fight_milestone.h"

#include "api/errors/error_dialogs.h"
#include "api/response_code.h"
#include "api/user_auth_info.h"
#include "areafight/area_fight_data_info.h"
#include "areafight/area_fight_milestone.h"
#include "assets/sound/sound_manager.h"
#include "battle/flow/battle_info.h"
#include "data/run/tutorial_state.h"
#include "data/save/slot_data.h"
#include "data/text/localize.h"
#include "engine/ui/text.h"
#include "shell/shared_objects_area_fight.h"
#include "shell/shared_objects_battle.h"
#include "shell/shared_objects_scenes.h"
#include "shell/title_restart.h"
#include "title/login/title_login_screen.h"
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

SCHEMA(TitleAreaFightMilestone, FIELDS(_loginScreen, _dialog01, _text01, _dialog02, _text02),
       HANDLERS(OnAreaFightMilestoneYes, OnAreaFightMilestoneNo, OnAreaFightMilestone2Yes, OnAreaFightMilestone2No));

void TitleAreaFightMilestone::Open() {
    const std::optional<AreaFightMilestone> milestone = LoadMilestone();
    if (IsTutorialUser() || !milestone || !milestone->areaFightDataInfo) {
        OnNextScene();
    } else {
        StartAPI(*milestone);
    }
}

void TitleAreaFightMilestone::StartAPI(const AreaFightMilestone& milestone) {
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
                DeleteAndGoHome();
            } else {
                // The record is kept: the next launch asks about it again.
                StartRoutine(QvApi::AfterErrorDialog(ReloadTitle));
            }
        }));
}

void TitleAreaFightMilestone::OpenDialog1() {
    _loginScreen->Close();
    TransitionManager::Instance().ChangeLoadingEnabled(false);
    TransitionManager::Instance().ChangeBgEnabled(false);
    object().SetActive(true);
    _dialog01->SetActive(true);
    _dialog02->SetActive(false);
    _text01->SetText(Localize(TEXT_01));
}

void TitleAreaFightMilestone::OpenDialog2() {
    _dialog01->SetActive(false);
    _dialog02->SetActive(true);
    _text02->SetText(Localize(TEXT_02));
}

void TitleAreaFightMilestone::OnAreaFightMilestoneNo() {
    if (!isEnd) {
        Sound().PlaySeCancel();
        OpenDialog2();
    }
}

void TitleAreaFightMilestone::OnAreaFightMilestone2No() {
    if (!isEnd) {
        Sound().PlaySeCancel();
        OpenDialog1();
    }
}

void TitleAreaFightMilestone::OnAreaFightMilestoneYes() {
    Leave(ToAreaFight);
}

void TitleAreaFightMilestone::OnAreaFightMilestone2Yes() {
    Leave(DeleteAndGoHome);
}

void TitleAreaFightMilestone::Leave(void (*then)()) {
    if (std::exchange(isEnd, true)) {
        return;
    }
    Sound().PlaySeOk();
    TransitionManager::Instance().ChangeBgEnabled(true);
    TransitionManager::Instance().FadeOutTips(Tips::DispAreaAttr::AreaFight, 0.5f, [then] {
        TransitionManager::Instance().ChangeLoadingEnabled(true);
        then();
    });
}

void TitleAreaFightMilestone::ToAreaFight() {
    std::optional<AreaFightMilestone> milestone = LoadMilestone();
    if (!milestone || !milestone->IsValid()) {
        DeleteAndGoHome();
        return;
    }
    ++milestone->usageCount;
    BattleHub().battleInfo = milestone->battleInfo;
    AreaFightHub().areaFightData = milestone->areaFightDataInfo;
    BattleHub().battleInfo->isMilestone = true;
    milestone->Save(SlotData::LoadSlotInfo(), milestone->invasionId);
    BattleHub().battleInfo->ToAreaFightBattle();
    SceneHub().OnChangeScene(SceneNames::Title, SceneNames::AreaFightStandby);
}

} // namespace drevan
