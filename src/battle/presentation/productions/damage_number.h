#pragma once

#include "battle/presentation/productions/effect_productions.h"

namespace drevan {

/// The numbers of one hit: HP damage, break damage, and the mark of a critical hit.
class DamageNumberPack final : public EffectProductionBase {
public:
    /// A number of 0 is hidden. For a fresh copy only: the mark moves on from where it is.
    void Set(bool isCritical, int64_t hpDamage, int bpDamage, Color hpDamageColor, Color bpDmageColor);
    /// Of the HP number alone.
    void SetAlpha(float alpha);
    float GetNumberWidth() const;
    float GetNumberHight() const;

private:
    COMPONENT(DamageNumberPack, EffectProductionBase);
    void ClearResourceInternal() override { ReleasePicture(critical); }

    Ref<Text> textDamageNumber;
    Ref<SceneObject> hpDamageObj;
    Ref<Text> textBreakNumber;
    Ref<SceneObject> bpDamageObj;
    Ref<Graphic> critical;
    Ref<SceneObject> criticalObj;
};

} // namespace drevan
