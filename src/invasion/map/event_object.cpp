/*
 * Runs one event marker on the invasion map, from its placement over a ward to its countdown, raid
 * icon, banner and pointer events. SetDisp supplies the ward and the callbacks that the rest
 * relies on, and sets up the parts that depend on the ward's events. UpdateObject then keeps the
 * remaining time current, using an expiry stored between calls. Clicks and pointer moves are
 * passed to the stored callbacks with the ward as argument. Before a ward is set, the handlers do
 * nothing and WardNumber gives -1.
 */
#include "invasion/map/event_object.h"

#include "api/time/time_manager.h"
#include "assets/icons/icon_atlas_manager.h"
#include "engine/animation/tweens.h"
#include "engine/core/random.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "invasion/cinematics/animation_receiver.h"
#include "invasion/map/map_ui.h"
#include "invasion/model/invasion_info.h"
#include "invasion/model/ward_data.h"
#include "invasion/server/raid_data.h"
#include "shell/shared_objects_loaders.h"
#include "story/quests/master/quest_master_holder.h"
#include "story/quests/quest_data.h"
#include "units/master/enemy_unit_info.h"
#include "units/master/master_data_holder.h"
#include "units/master/player_unit_info.h"
#include "units/params/chara_param.h"

namespace drevan {

// The optional parts are tested for null before use, so a marker may lack any of them. `image`,
// `timeText` and `timeObj` are mostly used without a test and have to be present.
SCHEMA(EventObject, FIELDS(image, timeText, timeObj),
       OPTIONAL_FIELDS(button, animationReceiver, frameAlpha, tweenPosY, hpObj, hpGauge, icon, bannerImage,
                       preparationEventObj),
       HANDLERS(OnClickEvent, OnPointerEnter, OnPointerExit));

void EventObject::OnBegin() {
    // Markers bob out of step. A raid's marker and a PvP season's draw their step from the decor's stream, so that the
    // raids and seasons standing on the map change nothing that a battle draws later.
    if (tweenPosY) {
        // IsRaid needs somewhere to write the boss id, but only its answer matters here. The ward
        // must already be set for a raid or season to be recognised; without one the delay comes
        // from the general stream.
        int bossId = 0;
        const bool decor = targetWardData && (IsRaid(*targetWardData, bossId) ||
                                              targetWardData->openEventType == EventCategory::PvPEvent);
        tweenPosY->delay = decor ? Random::Decor::Range(0.0f, 1.0f) : Random::Range(0.0f, 1.0f);
    }
    // Zero counts as expired, so the first UpdateObject asks the ward for its expiry.
    dispExpireTime = 0;
    timeObj->SetActive(false);
}

void EventObject::SetDisp(Ref<SceneObject> anchor, std::shared_ptr<WardData> wardData, WardAction callback,
                          WardAction pointerEnter, WardAction pointerExit, Ref<MapUI> mapUI,
                          const std::map<int, Vec2>& posDic) {
    targetTransform = anchor;
    object().SetPosition(anchor->position());
    // The offset is added in local space after the marker has taken the anchor's world position. A
    // ward without an entry stays exactly on the anchor.
    if (const auto offset = posDic.find(wardData->wardNumber); offset != posDic.end()) {
        object().SetLocalPosition(object().localPosition() + Vec3(offset->second, 0));
    }
    // `wardData` is empty after this move, so the lines below read the ward through
    // `targetWardData`.
    targetWardData = std::move(wardData);
    onClickEventCallback = std::move(callback);
    SetFriendRaid(*targetWardData);
    SetRaidIcon(*targetWardData);
    SetPreparationEventIcon(*targetWardData);
    mapui = mapUI;
    onPointerEnter = std::move(pointerEnter);
    onPointerExit = std::move(pointerExit);
}

void EventObject::SetFriendRaid(const WardData& ward) {
    if (!hpObj) {
        return;
    }
    // The gauge is for a friend's raid, looked up by the first sub-event id, and only while the
    // ward has no main event. In every other case `hpObj` is hidden.
    const bool friendRaid = ward.openEventType == EventCategory::None && ward.IsFriendRaid();
    const auto raid = friendRaid && !ward.subEventId.empty() && SharedInvasion()
                          ? Invasion().GetRaid(ward.subEventId.front())
                          : nullptr;
    hpObj->SetActive(raid != nullptr);
    if (raid && hpGauge) {
        const Vec3 scale = hpGauge->object().localScale();
        const float ratio = float(raid->raidStatus.hp) / float(raid->raidStatus.maxHp);
        // Only the x scale changes: 250 of 1000 hit points gives 0.25. The ratio is discarded when
        // the maximum is not positive, leaving an empty bar.
        hpGauge->object().SetLocalScale({raid->raidStatus.maxHp > 0 ? ratio : 0.0f, scale.y, scale.z});
    }
}

// A main raid event takes precedence, and the sub-event counts only when there is no main event at
// all. `bossId` is the first boss of the quest group and stays 0 whenever the result is false.
bool EventObject::IsRaid(const WardData& wardData, int& bossId) {
    bossId = 0;
    int group = 0;
    if (wardData.openEventType == EventCategory::RaidEvent && !wardData.eventId.empty()) {
        group = wardData.eventId.front();
    } else if (wardData.openEventType == EventCategory::None && wardData.subOpenEventType == EventCategory::RaidEvent &&
               !wardData.subEventId.empty()) {
        group = wardData.subEventId.front();
    } else {
        return false;
    }
    const auto bosses = QuestMasters().GetQuestGroupBossUnits(group);
    if (bosses.empty() || !bosses.front()) {
        return false;
    }
    bossId = bosses.front()->unitID;
    return true;
}

void EventObject::SetRaidIcon(const WardData& ward) {
    if (!icon) {
        return;
    }
    int bossId = 0;
    const bool found = IsRaid(ward, bossId);
    if (found) {
        const CharaParam boss(PlayerUnitInfo::CreatePreviewUnit(bossId, 1, MasterData()));
        IconAtlasManager::SetFaceTexture(icon, boss.icon());
    }
    icon->object().SetActive(found);
}

void EventObject::SetPreparationEventIcon(const WardData& ward) {
    if (!preparationEventObj || !bannerImage) {
        return;
    }
    // Hidden first, so that each early return below leaves the banner off.
    preparationEventObj->SetActive(false);
    const auto info = SharedInvasion();
    if (!info || !info->IsPreparation() || ward.openEventType != EventCategory::QuestEvent || ward.viewEventIndex < 0 ||
        ward.viewEventIndex >= int(ward.eventId.size())) {
        return;
    }
    const int shown = ward.eventId[size_t(ward.viewEventIndex)];
    const auto groups = info->GetEventQuests();
    const auto group = std::ranges::find_if(groups, [shown](const auto& each) { return each && each->id == shown; });
    if (group == groups.end()) {
        return;
    }
    // The native size comes from the texture, so it is set after the texture, inside the callback.
    // The banner object is switched on below without waiting for that callback.
    LoaderHub().PutImageFromUrl((*group)->bannerURL, Bind([this](std::shared_ptr<Texture> texture) {
                                    bannerImage->SetTexture(std::move(texture));
                                    bannerImage->SetNativeSize();
                                }),
                                [] {});
    preparationEventObj->SetActive(true);
    // Disables the image component so the banner stands in its place. SetSprite enables it again,
    // so calling that afterwards brings the sprite back.
    image->SetEnabled(false);
}

void EventObject::SetSprite(std::shared_ptr<Sprite> sprite) {
    image->SetSprite(std::move(sprite));
    image->SetNativeSize();
    image->SetEnabled(true);
}

void EventObject::SetAlpha(bool enable) {
    if (frameAlpha) {
        frameAlpha->SetEnabled(enable);
        frameAlpha->SetValue(1);
    }
}

void EventObject::ResetTimeObject() {
    timeObj->SetActive(false);
}

bool EventObject::IsTimeLimitEvent() const {
    return targetWardData && targetWardData->IsTimeLimitEvent();
}

bool EventObject::IsEnableDispExpireTime() const {
    // The expiry second itself still counts: with 1000 stored, the time 1000 gives true and 1001
    // gives false.
    return dispExpireTime - TimeManager::GetNowUtcTime() >= 0;
}

// Returns true when the ward has no expiry and false while there is a time to show. The ward is
// asked again only once the stored expiry has passed, and `timeObj` is switched on only at that
// point.
bool EventObject::UpdateObject() {
    if (!IsEnableDispExpireTime()) {
        const int expire = targetWardData ? targetWardData->GetEventExpireTime() : 0;
        if (expire == 0) {
            timeObj->SetActive(false);
            return true;
        }
        dispExpireTime = expire;
        timeObj->SetActive(true);
    }
    timeText->SetText(InvasionInfo::GetConvertedRemainingTime(dispExpireTime, false, true));
    return false;
}

void EventObject::SetInteractable(bool interactable) {
    if (button) {
        button->SetInteractable(interactable);
    }
}

// Because the image must be active in the hierarchy, SetHide also makes the marker untappable,
// even with its button still interactable.
bool EventObject::IsTappable() const {
    return button && button->interactable() && button->object().activeInHierarchy() && image &&
           image->object().activeInHierarchy();
}

// Switches the image's object, which is separate from the component's enabled flag that SetSprite
// and the banner change.
void EventObject::SetShow() {
    image->object().SetActive(true);
}

void EventObject::SetHide() {
    image->object().SetActive(false);
}

// Without a receiver the result is null and `endAction` is not called, so a caller must not wait
// for it in that case.
Ref<IPVAnimationEventReceiver> EventObject::SetAnimation(std::shared_ptr<InvasionPVActivity::IPVActivityBase> activity,
                                                         int animIndex, Callback<void()> endAction) {
    if (animationReceiver) {
        animationReceiver->PlayAnimation(std::move(activity), animIndex, std::move(endAction));
    }
    return animationReceiver;
}

void EventObject::ResetAnimation() {
    if (animationReceiver) {
        animationReceiver->StopAnimation();
    }
}

int EventObject::WardNumber() const {
    return targetWardData ? targetWardData->wardNumber : -1;
}

void EventObject::OnClickEvent() {
    // A click that belongs to a map gesture is dropped, so that moving the map does not open the
    // event.
    if (mapui && mapui->IsGesture()) {
        return;
    }
    if (onClickEventCallback && targetWardData) {
        // The local copy keeps the function alive during the call even if the callback leads to
        // SetDisp, which replaces the member.
        const auto action = onClickEventCallback;
        action(*targetWardData);
    }
}

void EventObject::OnPointerEnter() {
    if (onPointerEnter && targetWardData) {
        const auto action = onPointerEnter;
        action(*targetWardData);
    }
}

void EventObject::OnPointerExit() {
    if (onPointerExit && targetWardData) {
        const auto action = onPointerExit;
        action(*targetWardData);
    }
}

} // namespace drevan
