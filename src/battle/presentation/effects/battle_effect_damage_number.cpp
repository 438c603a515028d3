/*
 * Places damage numbers on the canvas, lets them rise and fade, and keeps those of the field from
 * covering one another. `Update` sits out the delay, then advances the life, samples the followed
 * object once, finds a clear place once and adds the rise. `LateUpdate` writes the resulting place
 * and alpha to the widget. Field numbers share one list, which a number joins on its first step
 * after the delay and leaves in `Delete` or its destructor.
 */
#include "battle/presentation/effects/battle_effect_damage_number.h"

#include "battle/presentation/effects/effect_manager.h"
#include "battle/presentation/productions/damage_number.h"
#include "engine/core/random.h"
#include "engine/scene/ui_rect.h"

namespace drevan {

namespace {

/// The numbers shown on the field now, oldest first.
std::vector<const BattleEffectDamageNumber*>& FieldNumbers() {
    // Holds plain pointers that own nothing, so a number must take itself out before it goes.
    static std::vector<const BattleEffectDamageNumber*> shown;
    return shown;
}

/// Between two numbers that stand one above the other.
constexpr float kNumberGap = 4;

} // namespace

BattleEffectDamageNumber::BattleEffectDamageNumber(Ref<DamageNumberPack> damageNumber, const Numbers& numbers,
                                                   int delay)
    : BattleEffect(40), _damageNumber(damageNumber), _alpha(numbers.hpDamageParam.color.a), _delay(delay) {
    damageNumber->Set(numbers.isCritical, numbers.hpDamage, numbers.bpDamage, numbers.hpDamageParam.color,
                      numbers.bpDamageParam.color);
    // The widget stays hidden until `LateUpdate` first runs with the delay over. Its scale is set
    // before any measuring of its place.
    SceneObject& widget = damageNumber->object();
    widget.SetLocalScale({Vec2(numbers.hpDamageParam.scale * kShownScale), 1});
    widget.SetActive(false);
    _canvasPosition = {widget.rect()->anchoredPosition(), 0};
}

BattleEffectDamageNumber::BattleEffectDamageNumber(Ref<DamageNumberPack> damageNumber, Vec3 pos, const Numbers& numbers,
                                                   int delay)
    : BattleEffectDamageNumber(damageNumber, numbers, delay) {
    // Turns on what interface numbers go without: the clamp to the canvas, the depth test and the
    // search for a clear place.
    is2dIconCam = false;
    _canvasPosition = EffectManager::Instance().battleManager->GetCanvasPosition(pos);
}

BattleEffectDamageNumber::BattleEffectDamageNumber(Ref<DamageNumberPack> damageNumber, Ref<SceneObject> trans,
                                                   Vec3 offset, const Numbers& numbers, int delay)
    : BattleEffectDamageNumber(damageNumber, numbers, delay) {
    is2dIconCam = false;
    _canvasPosition = Vec3(0);
    _transform = trans;
    _offset = offset;
}

// Covers an effect that goes without `Delete`; erasing twice does no harm.
BattleEffectDamageNumber::~BattleEffectDamageNumber() {
    std::erase(FieldNumbers(), this);
}

Vec3 BattleEffectDamageNumber::Scatter() {
    return {Random::Range(-0.3f, 0.3f), Random::Range(-0.3f, 0.3f), 0};
}

bool BattleEffectDamageNumber::Update() {
    // The base's `Update` is not reached here, so the delay takes nothing from the life. With a
    // delay of 3, three calls return early and the fourth is the first real step.
    if (_delay > 0) {
        --_delay;
        return true;
    }
    const bool goesOn = BattleEffect::Update();
    // The exchange empties the reference, so later movement of the object no longer moves the
    // number.
    if (const auto followed = std::exchange(_transform, nullptr)) {
        const Vec3 point = followed->position() + Scatter() + _offset;
        _canvasPosition = EffectManager::Instance().battleManager->GetCanvasPosition(point);
    }
    // Has to follow the sampling above, which sets the place to be tested, and the number joins
    // the list only after its search, or it would find itself. The exchange stands last so that
    // the flag flips only when the other conditions hold.
    if (!is2dIconCam && _damageNumber && !std::exchange(_standsClear, true)) {
        StandClear();
        FieldNumbers().push_back(this);
    }
    // The rise slows to nothing: with a life of 40, frame 10 adds 1.5 and frame 40 adds 0.
    _canvasPosition.y += float(_lifeFrame - _frame) * 2 / float(_lifeFrame);
    return goesOn;
}

void BattleEffectDamageNumber::LateUpdate() {
    if (_delay > 0 || !_damageNumber) {
        return;
    }
    const Vec3 position = GetPosition();
    SceneObject& widget = _damageNumber->object();
    widget.rect()->SetAnchoredPosition(position);
    // The fade starts slowly: halfway through the life, 0.875 of the colour's own alpha is left.
    _damageNumber->SetAlpha(
        _alpha * Easing::GetEase(EasingType::CubicIn, float(_frame), float(_lifeFrame), 1, 0, EasingWrap::Clamp));
    widget.SetActive(is2dIconCam || EffectManager::Instance().battleManager->isFrontOfView(position.z));
}

void BattleEffectDamageNumber::Delete() {
    std::erase(FieldNumbers(), this);
    DestroyObjectOf(_damageNumber);
}

// The sum of the steps that `Update` adds from the current frame on. With a life of 40 at frame 20
// that is 20 * 21 / 40 = 10.5.
float BattleEffectDamageNumber::RiseLeft() const {
    const float frames = float(std::max(_lifeFrame - _frame, 0));
    return frames * (frames + 1) / float(_lifeFrame);
}

Rect BattleEffectDamageNumber::Bounds() const {
    const Vec2 half = Vec2(_damageNumber->GetNumberWidth(), _damageNumber->GetNumberHight()) / 2.0f;
    const Vec2 at(GetPosition());
    return Rect::FromCorners(at - half, at + half);
}

void BattleEffectDamageNumber::StandClear() {
    // Below, where the field is, and not up into the plates and counters; a number that has mostly faded may be
    // covered. Each step clears one number and may meet another; there are no more steps than numbers.
    for (size_t step = 0; step <= FieldNumbers().size(); ++step) {
        // Measured again at each step, since the last one moved the number.
        const Rect bounds = Bounds();
        const auto covered = std::ranges::find_if(FieldNumbers(), [&](const BattleEffectDamageNumber* other) {
            return other->_damageNumber && other->frame() * 2 < other->lifeFrame() && other->Bounds().Overlaps(bounds);
        });
        if (covered == FieldNumbers().end()) {
            return;
        }
        // A younger number rises faster: it stands lower by as much as it will gain on the other.
        const float gain = std::max(RiseLeft() - (*covered)->RiseLeft(), 0.0f);
        // With its top at 700, the other's bottom at 680 and a gain of 5, it goes down by 20 + 4 +
        // 5 = 29; once the 5 are gained, the gap of 4 is left.
        _canvasPosition.y -= bounds.max().y - (*covered)->Bounds().min().y + kNumberGap + gain;
    }
}

Vec3 BattleEffectDamageNumber::GetPosition() const {
    const Vec2 size(_damageNumber->GetNumberWidth(), _damageNumber->GetNumberHight());
    if (is2dIconCam) {
        // Shifts by half of what the text exceeds the right edge: a width of 300 over an edge at
        // 100 moves it by 100.
        const float rightEdge = _damageNumber->object().rect()->bounds().max().x;
        return _canvasPosition + kRight * std::max(size.x - rightEdge, 0.0f) / 2.0f;
    }
    // Half the size plus a tenth on each side. A number 200 wide keeps its centre between 120 and
    // 630 across.
    const Vec2 margin = size * 0.6f;
    Vec2 at = glm::min(glm::max(Vec2(_canvasPosition), margin), kReferenceCanvas - margin);
    if (const auto chain = EffectManager::Instance().battleManager->ChainCounterPlace()) {
        if (Rect::FromCorners(at - margin, at + margin).Overlaps(*chain)) {
            // Beside the chain of hits, on the side of the middle of the screen.
            at.x = chain->center().x < kReferenceCanvas.x / 2 ? chain->max().x + margin.x : chain->min().x - margin.x;
        }
    }
    return {at, _canvasPosition.z};
}

} // namespace drevan
