/*
 * Moves two kinds of marks over the field. One rises in field space and is projected anew each
 * frame, so it follows the camera; the other is projected once and then holds its place on the
 * canvas. `Update` changes the state and `LateUpdate` passes it to the widget.
 */
#include "battle/presentation/effects/battle_effect_marks.h"

#include "battle/presentation/effects/effect_manager.h"
#include "battle/presentation/productions/effect_productions.h"
#include "engine/scene/ui_rect.h"

namespace drevan {
namespace {

BattleView& Battle() {
    return *EffectManager::Instance().battleManager;
}

} // namespace

bool BattleEffectHit::Update() {
    const bool goesOn = BattleEffect::Update();
    // Counted in field units, before projection: frame 30 of 60 adds 0.005, and the last frame
    // nothing.
    _position.y += float(_lifeFrame - _frame) * 0.01f / float(_lifeFrame);
    return goesOn;
}

void BattleEffectHit::LateUpdate() {
    if (_hit) {
        const Vec3 position = Battle().GetCanvasPosition(_position);
        _hit->object().rect()->SetAnchoredPosition(position);
        _hit->object().SetActive(Battle().isFrontOfView(position.z));
    }
}

void BattleEffectHit::Delete() {
    DestroyObjectOf(_hit);
}

BattleUIEffect::BattleUIEffect(Ref<BattleEffectProductionBase> effect, Vec3 position)
    : BattleEffect(-1), _effect(effect), _canvasPosition(Battle().GetCanvasPosition(position)) {}

BattleUIEffect::BattleUIEffect(Ref<BattleEffectProductionBase> effect, Ref<SceneObject> trans, Vec3 offset)
    : BattleEffect(-1), _effect(effect), _transform(trans), _offset(offset) {
    // Hiding the object would reset its animator and lose the direction it was given, so it is only made flat.
    effect->object().SetLocalScale(Vec3(0));
}

bool BattleUIEffect::Update() {
    if (!_effect) {
        return false;
    }
    // Runs at the first step only: restores the scale that the constructor set to zero, then takes
    // the object's place.
    if (const auto followed = std::exchange(_transform, nullptr)) {
        _effect->object().SetLocalScale(Vec3(1));
        _canvasPosition = Battle().GetCanvasPosition(followed->position() + _offset);
    }
    // The base's `Update` is not called, so the animation alone decides when this ends.
    return _effect->IsPlaying();
}

void BattleUIEffect::LateUpdate() {
    if (_effect) {
        _effect->object().rect()->SetAnchoredPosition(GetPosition());
    }
}

void BattleUIEffect::Delete() {
    DestroyObjectOf(_effect);
}

// The margin is 750 / 6 = 125, so a point at x = 40 is shown at 125. Height and depth pass
// unchanged.
Vec3 BattleUIEffect::GetPosition() const {
    constexpr float kMargin = kReferenceCanvas.x / 6;
    return {Clamp(_canvasPosition.x, kMargin, kReferenceCanvas.x - kMargin), _canvasPosition.y, _canvasPosition.z};
}

} // namespace drevan
