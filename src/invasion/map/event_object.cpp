#include "invasion/map/event_object.h"

#include "api/time/time_manager.h"
#include "engine/animation/tweens.h"
#include "engine/core/random.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "invasion/map/map_ui.h"
#include "invasion/model/invasion_info.h"
#include "invasion/model/ward_data.h"

namespace drevan {

SCHEMA(EventObject, FIELDS(image, timeText, timeObj), OPTIONAL_FIELDS(button, frameAlpha, tweenPosY),
       HANDLERS(OnClickEvent, OnPointerEnter, OnPointerExit));

void EventObject::OnBegin() {
    // Markers bob out of step.
    if (tweenPosY) {
        tweenPosY->delay = Random::Range(0.0f, 1.0f);
    }
    dispExpireTime = 0;
    timeObj->SetActive(false);
}

void EventObject::SetDisp(Ref<SceneObject> anchor, std::shared_ptr<WardData> wardData, WardAction callback,
                          WardAction pointerEnter, WardAction pointerExit, Ref<MapUI> mapUI,
                          const std::map<int, Vec2>& posDic) {
    targetTransform = anchor;
    object().SetPosition(anchor->position());
    if (const auto offset = posDic.find(wardData->wardNumber); offset != posDic.end()) {
        object().SetLocalPosition(object().localPosition() + Vec3(offset->second, 0));
    }
    targetWardData = std::move(wardData);
    onClickEventCallback = std::move(callback);
    // TODO(raid): the raid HP gauge, the boss's face and, in a preparation, the quest banner.
    mapui = mapUI;
    onPointerEnter = std::move(pointerEnter);
    onPointerExit = std::move(pointerExit);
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
    return dispExpireTime - TimeManager::GetNowUtcTime() >= 0;
}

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

void EventObject::SetShow() {
    image->object().SetActive(true);
}

void EventObject::SetHide() {
    image->object().SetActive(false);
}

int EventObject::WardNumber() const {
    return targetWardData ? targetWardData->wardNumber : -1;
}

void EventObject::OnClickEvent() {
    if (mapui && mapui->IsGesture()) {
        return;
    }
    if (onClickEventCallback && targetWardData) {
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
