#pragma once

#include "battle/presentation/effects/battle_effect.h"
#include "battle/rules/damage_number_param.h"

namespace drevan {

class DamageNumberPack;

/// A number that rises and fades, after a delay in which it does not show.
class BattleEffectDamageNumber final : public BattleEffect {
public:
    /// Of the piece's own size, times the scale that the numbers' parameters give.
    static constexpr float kShownScale = 0.4f;

    struct Numbers {
        int64_t hpDamage = 0;
        int bpDamage = 0;
        DamageNumberParam hpDamageParam{};
        DamageNumberParam bpDamageParam{};
        bool isCritical = false;
    };

    /// At a point of the field.
    BattleEffectDamageNumber(Ref<DamageNumberPack> damageNumber, Vec3 pos, const Numbers& numbers, int delay);
    /// Where an object is when the delay ends.
    BattleEffectDamageNumber(Ref<DamageNumberPack> damageNumber, Ref<SceneObject> trans, Vec3 offset,
                             const Numbers& numbers, int delay);
    /// Where the widget already stands, on a rectangle of the interface.
    BattleEffectDamageNumber(Ref<DamageNumberPack> damageNumber, const Numbers& numbers, int delay);
    ~BattleEffectDamageNumber() override;
    BattleEffectDamageNumber(const BattleEffectDamageNumber&) = delete;
    BattleEffectDamageNumber& operator=(const BattleEffectDamageNumber&) = delete;

    /// A small random step, which keeps numbers at one place apart.
    static Vec3 Scatter();

    bool Update() override;
    void LateUpdate() override;
    void Delete() override;
    /// Moved so that all of the number is on screen.
    Vec3 GetPosition() const;

private:
    /// Where it is drawn on the canvas, all of it.
    Rect Bounds() const;
    /// How far it still rises by the end of its life.
    float RiseLeft() const;
    /// Down, clear of the field's numbers already shown, so that two hits that land together do not cover each other.
    void StandClear();

    Ref<DamageNumberPack> _damageNumber;
    Vec3 _canvasPosition{0};
    /// Until it has been sampled.
    Ref<SceneObject> _transform;
    Vec3 _offset{0};
    float _alpha;
    bool is2dIconCam = true;
    bool _standsClear = false;
    int _delay;
};

} // namespace drevan
