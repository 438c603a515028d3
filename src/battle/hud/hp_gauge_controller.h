#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace drevan {

class Image;
struct RaidBossHpGaugeParam;

/// A raid boss's HP as stacked layers of a fixed amount each, in colours that take turns: the layer in play drains,
/// and the one beneath shows through. The layers take turns over a few bar slots.
class HpGaugeController final : public Component {
public:
    /// Colours the slots and starts again from the first, the only one full: the others stand empty.
    void Initialize();
    /// Counts the layers for the HP, without drawing.
    void SetNowTargetGauge(int64_t hp, int64_t hpMax);
    /// Moves on by at most one slot a call.
    void SetHpGauge(int64_t hp, int64_t hpMax);
    /// Each frame: the damage bar in its turn drains after a wait, and hands over to the next slot once empty.
    void UpdateDamage();
    /// Layers still holding HP: hp over the layer value, rounded up, at least 1.
    int GetNowGauge(int64_t hp, int64_t hpMax) const;
    void SetGaugeDistance(size_t slot, float value);
    /// Redraws the slots' order and colours for the layer in play.
    void UpdateSibling();

    int nowTargetGaugeCount() const { return nowTargetGauge; }
    int currentIndex() const { return index; }
    int currentDamageIndex() const { return damageIndex; }
    Ref<Image> HpBar(size_t slot) const { return imageHpBarList.at(slot); }
    Ref<Image> DamageBar(size_t slot) const { return imageDamageBarList.at(slot); }
    Ref<Image> Background() const { return imageBg; }

private:
    COMPONENT(HpGaugeController, Component);
    static const RaidBossHpGaugeParam& Param();
    size_t SlotCount() const { return imageHpBarList.size(); }

    Ref<Image> imageBg;
    std::vector<Ref<Image>> imageHpBarList;
    std::vector<Ref<Image>> imageDamageBarList;
    float minFillAmount = 0.01f;
    int index = 0;
    int damageIndex = 0;
    int waitFrame = 0;
    int gaugeWaitFrame = 40;
    int gaugeSpeedFrame = 40;
    std::vector<float> gaugeDistance;
    int nowTargetGauge = 1;
    std::vector<int> sibling;
};

} // namespace drevan
