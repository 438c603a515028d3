#include "invasion/top/invasion_top.h"

#include "api/time/time_manager.h"
#include "assets/sound/sound_manager.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "home/banners/home_banner_infinite_scroll.h"
#include "home/footer/home_footer_manager.h"
#include "home/home_data.h"
#include "home/home_scene.h"
#include "home/top/home_top_manager.h"
#include "invasion/cinematics/pv_manager.h"
#include "invasion/cinematics/tweenner.h"
#include "invasion/map/map_ui.h"
#include "invasion/model/invasion_info.h"
#include "invasion/model/ward_data.h"
#include "invasion/top/invasion_sub_top.h"
#include "pvp/pvp_data.h"
#include "raid/raid_data.h"
#include "shell/game_manager.h"
#include "shell/shared_objects.h"
#include "title/guides/description_manager.h"
#include "title/tutorial/tutorial_manager.h"
#include "title/tutorial/tutorial_state.h"

namespace drevan {

SCHEMA(InvasionTop,
       FIELDS(mapUI, originEventSprite, suddenEventSprite, pvpEventSpriteOpen, pvpEventSpriteClose,
              raidEventSpriteDrevan, raidEventSpriteHuman, raidEventSpriteJestwood, areafightSprite),
       OPTIONAL_FIELDS(subTop, invasionTweener, backLayer, bannerInfiniteScroll, storyButton, battlePlanBadge,
                       battlePlanText),
       HANDLERS(OnClickAllWardUpdate, OnClickStoryButton, OnBattlePlan));

void InvasionTop::Initialize(std::shared_ptr<InvasionInfo> info, TransitAction action,
                             Callback<void()> onOpenAchivement, Callback<void()> onBack) {
    invasionInfo = std::move(info);
    transitActionCallback = std::move(action);
    // TODO(invasion): the event information window that follows the pointer over a marker.
    mapUI->SetEventAvailability([](const WardData& ward) {
        return HomeScene::IsExist() && HomeScene::Instance().HasEventHub(ward.openEventType);
    });
    mapUI->Initialize(invasionInfo, true, false, Bind(&InvasionTop::GetEventSprite), Bind(&InvasionTop::GetFrameAnim),
                      Bind(&InvasionTop::OnClickMapEventIcon), {}, {});
    if (subTop) {
        // After one of its own actions the player comes back to the sub-top as it was left.
        subTop->Initialize(invasionInfo, Bind([this, onOpenAchivement] {
                               isUpdateMenu = false;
                               if (onOpenAchivement) {
                                   onOpenAchivement();
                               }
                           }),
                           Bind([this] {
                               isUpdateMenu = false;
                               HomeScene::Instance().TransitToInvasion(false);
                           }),
                           Bind([this] { isUpdateMenu = false; }));
    }
    // TODO(invasion): the ranking and history actions, once the rankings exist.
    _onBackCallback = std::move(onBack);
    BannerScrollCreate();
}

void InvasionTop::BannerScrollCreate() {
    if (bannerInfiniteScroll && Hub().homeData) {
        bannerInfiniteScroll->SetData(Hub().homeData->HomeBanner, {}, false);
    }
}

void InvasionTop::Open() {
    Super::Open();
    if (backLayer) {
        backLayer->SetActive(true);
    }
    UpdateDisp();
    mapUI->ResetTimeObject();
    if (storyButton) {
        storyButton->SetInteractable(HomeScene::Instance().HasQuestMode(QuestMode::Story));
    }
    if (isUpdateMenu && subTop) {
        subTop->UpdateStatus();
    }
    isUpdateMenu = true;
    if (invasionInfo) {
        Hub().SetMarquee(invasionInfo->UpdateActivityText());
    }
    if (HomeFooterManager::IsExist()) {
        HomeFooterManager::Instance().ChangeBackButtonActive(false);
    }
    // TODO(invasion): the battle-plan badge, and the force reward window at the end of a preparation.
}

void InvasionTop::Close() {
    Super::Close();
    if (backLayer) {
        backLayer->SetActive(false);
    }
    if (const Ref<InvasionPVManager> cinematics = InvasionPVManager::Existing()) {
        cinematics->Stop();
    }
    if (HomeFooterManager::IsExist()) {
        HomeFooterManager::Instance().ChangeBackButtonActive(true);
    }
}

void InvasionTop::BackKeyClose() {
    if (Hub().descriptionManager && Hub().descriptionManager->IsTutorialFromDescription()) {
        return;
    }
    if (GameManager::IsExist() && GameManager::Instance().IsGameStatus(GameManager::GameStatus::InvasionPV)) {
        InvasionPVManager::Instance().OnClickSkip();
        return;
    }
    if (subTop && subTop->IsOpen()) {
        subTop->ForceClose();
        Sound().PlaySeOk();
        return;
    }
    HomeTopManager::OpenApplicationCloseDialog();
}

void InvasionTop::PVStart() {
    if (IsTutorialUser()) {
        return;
    }
    // TODO(invasion): the reached-reward button, and the map indicator's tween.
    const Ref<InvasionPVManager> cinematics = InvasionPVManager::Existing();
    const bool playing =
        cinematics && invasionInfo &&
        cinematics->Run(invasionInfo->UpdateActivityPV(), invasionInfo->GetWardDatas(InvasionUnitState::All));
    if (!playing && invasionTweener) {
        invasionTweener->ResetCinematic();
    }
}

void InvasionTop::SetOffIPVTweenner() {
    if (invasionTweener) {
        invasionTweener->SetOnCinematic();
    }
}

void InvasionTop::SetOnIPVTweenner() {
    if (invasionTweener) {
        invasionTweener->SetOffCinamatic();
    }
}

void InvasionTop::UpdateDisp() {
    mapUI->ForceUpdate();
}

std::shared_ptr<Sprite> InvasionTop::GetEventSprite(const WardData& ward, bool isSubType) const {
    switch (ward.openEventType) {
    case EventCategory::QuestEvent: return ward.isSudden ? suddenEventSprite : originEventSprite;
    case EventCategory::PvPEvent: {
        const auto pvp = ward.eventId.empty() ? nullptr : invasionInfo->GetPVP(ward.eventId.front());
        return pvp && TimeManager::IsOpen(pvp->releaseUtcTime, pvp->expireUtcTime) ? pvpEventSpriteOpen
                                                                                   : pvpEventSpriteClose;
    }
    case EventCategory::RaidEvent: return GetRaidSprite(ward.eventId.empty() ? 0 : ward.eventId.front());
    case EventCategory::AreaFight: return areafightSprite;
    case EventCategory::None:
        if (isSubType && ward.subOpenEventType == EventCategory::RaidEvent) {
            return GetRaidSprite(ward.subEventId.empty() ? 0 : ward.subEventId.front());
        }
        return nullptr;
    default: return nullptr;
    }
}

bool InvasionTop::GetFrameAnim(const WardData& ward, bool isSubType) const {
    if (ward.openEventType == EventCategory::RaidEvent && !ward.eventId.empty()) {
        return GetRaidFrameFlg(ward.eventId.front());
    }
    if (ward.openEventType == EventCategory::None && isSubType && ward.subOpenEventType == EventCategory::RaidEvent &&
        !ward.subEventId.empty()) {
        return GetRaidFrameFlg(ward.subEventId.front());
    }
    return false;
}

std::shared_ptr<Sprite> InvasionTop::GetRaidSprite(int raidId) const {
    const auto raid = invasionInfo->GetRaid(raidId);
    if (!raid) {
        return raidEventSpriteDrevan;
    }
    switch (raid->forceType) {
    case InvasionSide::Drevan: return raidEventSpriteDrevan;
    case InvasionSide::Human: return raidEventSpriteHuman;
    default: return raidEventSpriteJestwood;
    }
}

bool InvasionTop::GetRaidFrameFlg(int raidId) const {
    // A boss on the move.
    constexpr int kMovingAction = 4;
    const auto raid = invasionInfo->GetRaid(raidId);
    return raid && raid->actionId == kMovingAction;
}

void InvasionTop::CloseSubTopMenu() {
    if (subTop) {
        subTop->ForceClose();
    }
}

void InvasionTop::OnClickMapEventIcon(const WardData& ward) {
    if (Hub().descriptionManager && Hub().descriptionManager->IsTutorialFromDescription()) {
        return;
    }
    Sound().PlaySeOk();
    invasionInfo->SetLastSelectWard(ward.wardNumber);
    if (transitActionCallback) {
        const auto action = transitActionCallback;
        action(ward.openEventType);
    }
}

void InvasionTop::OnClickAllWardUpdate() {
    Sound().PlaySeOk();
    HomeScene::Instance().TransitToInvasion(true);
}

void InvasionTop::OnClickStoryButton() {
    HomeScene::Instance().TransitToStory();
}

void InvasionTop::OnBattlePlan() {
    Sound().PlaySeOk();
    HomeScene::Instance().TransitToInvasionForSubMenu(TransitMode::Home_InvasionBoost, false);
}

} // namespace drevan
