/*
 * Turns the start of a touch into one small effect at the finger. OnFrame compares the stored
 * touch state with the new one, and a change to Began moves `_rect` to the touch and has the UI
 * effect manager draw there.
 */
#include "battle/presentation/effects/tap_effect_manager.h"

#include "battle/presentation/effects/ui_vfx_manager.h"
#include "engine/device/input.h"
#include "engine/render/camera.h"
#include "engine/scene/ui_rect.h"
#include "shell/shared_objects_battle_managers.h"

namespace drevan {

SCHEMA(TapEffectManager, FIELDS(_camera, _canvasRect, _rect));

TapEffectManager::TouchInfo TapEffectManager::GetTouch() {
    return Input::primaryPressed()    ? TouchInfo::Began
           : Input::primaryHeld()     ? TouchInfo::Moved
           : Input::primaryReleased() ? TouchInfo::Ended
                                      : TouchInfo::None;
}

Vec3 TapEffectManager::GetTouchPosition() {
    return Input::fingers().empty() ? Vec3(0) : Vec3(Input::pointerPosition(), 0);
}

void TapEffectManager::DispCamera(bool enable) {
    _camera->SetEnabled(enable);
}

bool TapEffectManager::IsDispCamera() const {
    return _camera->enabled();
}

void TapEffectManager::OnFrame() {
    // The exchange stores the new state and yields the old one, so a held finger gives no second
    // effect. While the camera is off the state is not updated.
    if (!_camera->enabled() || std::exchange(_touchInfo, GetTouch()) == GetTouch() || _touchInfo != TouchInfo::Began) {
        return;
    }
    const Vec2 viewport(_camera->ScreenToViewport(GetTouchPosition()));
    // The viewport runs from 0 to 1 and the anchor is the centre: 0.75 across a canvas 1000 wide
    // gives (0.75 - 0.5) * 1000 = 250.
    _rect->SetAnchoredPosition((viewport - 0.5f) * _canvasRect->size());
    BattleManagersHub().uiVFXManager->CreateEffect(BuildInUIVFXNames::Tap_Effect, *_camera, *_rect,
                                                   UIVFXLayer::TapEffectUI, 0.2f, false);
}

} // namespace drevan
