#pragma once

#include "battle/presentation/effects/battle_effect.h"

namespace drevan {

class BattleEffectProductionBase;
class Effect2DProduction;

/// A word such as "Guard" that rises from a point of the field.
class BattleEffectHit final : public BattleEffect {
public:
    BattleEffectHit(Ref<Effect2DProduction> hit, Vec3 position) : BattleEffect(60), _hit(hit), _position(position) {}

    bool Update() override;
    void LateUpdate() override;
    void Delete() override;

private:
    Ref<Effect2DProduction> _hit;
    Vec3 _position;
};

/// Holds an animated piece where a point of the field was on screen, until its animation ends.
class BattleUIEffect final : public BattleEffect {
public:
    BattleUIEffect(Ref<BattleEffectProductionBase> effect, Vec3 position);
    /// The object is measured once, at the first step.
    BattleUIEffect(Ref<BattleEffectProductionBase> effect, Ref<SceneObject> trans, Vec3 offset);

    bool Update() override;
    void LateUpdate() override;
    void Delete() override;
    /// Kept off the outer sixths of the canvas.
    Vec3 GetPosition() const;

private:
    Ref<BattleEffectProductionBase> _effect;
    Vec3 _canvasPosition{0};
    Ref<SceneObject> _transform;
    Vec3 _offset{0};
};

} // namespace drevan
