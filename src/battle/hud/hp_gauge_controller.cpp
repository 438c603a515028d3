/*
 * Shows a raid boss's HP one layer at a time over a ring of bar slots. Two cursors run round the
 * ring: `index` marks the slot whose HP bar is in play, and `damageIndex` the slot whose damage
 * bar is draining, which follows behind. SetHpGauge moves the first and records how far the damage
 * bar has to fall; UpdateDamage, called per frame, does the falling and moves the second.
 * Initialize resets both cursors but not the layer count, so SetNowTargetGauge has to set that
 * before the first SetHpGauge.
 */
#include "battle/hud/hp_gauge_controller.h"

#include "battle/rules/battle_param.h"
#include "engine/ui/image.h"
#include "shell/shared_objects_battle_data.h"

namespace drevan {

SCHEMA(HpGaugeController, FIELDS(imageBg, imageHpBarList, imageDamageBarList),
       OPTIONAL_FIELDS(minFillAmount, gaugeWaitFrame, gaugeSpeedFrame));

const RaidBossHpGaugeParam& HpGaugeController::Param() {
    static const RaidBossHpGaugeParam none;
    return BattleDataHub().battleParam ? BattleDataHub().battleParam->raidHpGaugeParam : none;
}

int HpGaugeController::GetNowGauge(int64_t hp, int64_t) const {
    const int64_t layer = Param().oneGaugeValue;
    if (layer <= 0 || hp <= 0) {
        return 1;
    }
    // With layers of 1000, 2001 HP counts as 3 layers and 2000 as 2.
    return int(std::max<int64_t>(1, (hp + layer - 1) / layer));
}

void HpGaugeController::Initialize() {
    const std::vector<Color>& colours = Param().gaugeColor;
    for (size_t i = 0; i < SlotCount() && !colours.empty(); ++i) {
        imageHpBarList[i]->SetColor(colours[i % colours.size()]);
    }
    gaugeDistance.assign(SlotCount(), 0);
    // The damage bars' order is recorded as the layout left it: a later call would find it turned.
    if (sibling.empty()) {
        for (const Ref<Image>& bar : imageDamageBarList) {
            sibling.push_back(bar->object().siblingIndex());
        }
    }
    // Only the layer in play holds a fill: the slots above it in the drawing would cover its losses.
    index = 0;
    damageIndex = 0;
    for (size_t i = 0; i < SlotCount(); ++i) {
        const float fill = i == 0 ? 1.0f : 0.0f;
        imageHpBarList[i]->SetAmount(fill);
        if (i < imageDamageBarList.size()) {
            imageDamageBarList[i]->SetAmount(fill);
        }
    }
}

void HpGaugeController::SetNowTargetGauge(int64_t hp, int64_t hpMax) {
    // Without this, the first SetHpGauge would take the difference from the old count for a lost
    // layer and step on a slot.
    nowTargetGauge = GetNowGauge(hp, hpMax);
}

void HpGaugeController::SetGaugeDistance(size_t slot, float value) {
    if (slot < gaugeDistance.size()) {
        gaugeDistance[slot] = value;
    }
}

void HpGaugeController::SetHpGauge(int64_t hp, int64_t hpMax) {
    const size_t n = SlotCount();
    if (n == 0 || imageDamageBarList.size() < n) {
        return;
    }
    if (gaugeDistance.size() != n) {
        gaugeDistance.assign(n, 0);
    }
    const int64_t layer = std::max<int64_t>(1, Param().oneGaugeValue);
    const int layers = GetNowGauge(hp, hpMax);
    const int64_t rest = hp % layer;
    // No remainder means a full layer, not an empty one: 2000 HP in layers of 1000 is two layers
    // with the front one at 1000.
    const int64_t value = rest == 0 ? layer : rest;
    if (layers != nowTargetGauge) {
        nowTargetGauge = layers;
        imageHpBarList[size_t(index)]->SetAmount(0);
        // The slot being left has lost all its HP, so its damage bar must fall by everything it
        // still shows.
        SetGaugeDistance(size_t(index), imageDamageBarList[size_t(index)]->amount());
        index = int((size_t(index) + 1) % n);
        imageHpBarList[size_t(index)]->SetAmount(1);
        imageDamageBarList[size_t(index)]->SetAmount(1);
    }
    // Living HP never draws thinner than `minFillAmount`: at 0.01, 1 HP of a 1000 layer shows 0.01
    // instead of 0.001. Only zero HP empties the bar.
    const float fill =
        hp == 0 ? 0 : (hp > 0 ? std::clamp(float(value) / float(layer), minFillAmount, 1.0f) : minFillAmount);
    const Ref<Image>& bar = imageHpBarList[size_t(index)];
    // Only a changed fill restarts the wait, so repeated calls with the same HP do not hold the
    // damage bar back.
    if (bar->amount() != fill) {
        bar->SetAmount(fill);
        waitFrame = 0;
        SetGaugeDistance(size_t(index), imageDamageBarList[size_t(index)]->amount() - fill);
    }
    UpdateSibling();
}

void HpGaugeController::UpdateSibling() {
    const size_t n = SlotCount();
    if (n == 0 || imageDamageBarList.size() < n) {
        return;
    }
    for (size_t i = 0; i < n && i < sibling.size(); ++i) {
        // The draining slot takes the first recorded place and the others follow round the ring:
        // with three slots and `damageIndex` 1, the order is 1, 2, 0.
        imageDamageBarList[(i + size_t(damageIndex)) % n]->object().SetSiblingIndex(sibling[i]);
    }
    const std::vector<Color>& colours = Param().gaugeColor;
    const int count = int(colours.size());
    if (count == 0) {
        return;
    }
    // Colours are tied to the layers left, so the last layers look the same whatever the boss
    // started with. With 3 colours, layers 3, 2 and 1 take entries 0, 1 and 2. The count can drop
    // below zero for slots past the last layer, hence the wrap.
    const auto colourIndex = [count](int layerNumber) {
        int t = layerNumber % count;
        if (t < 0) {
            t += count;
        }
        return (count - t) % count;
    };
    for (size_t i = 0; i < n; ++i) {
        imageHpBarList[(size_t(index) + i) % n]->SetColor(colours[size_t(colourIndex(nowTargetGauge - int(i)))]);
    }
    if (imageBg) {
        // The background wears the next layer's colour, or black when no layer lies beneath.
        imageBg->SetColor(nowTargetGauge < 2 ? kBlack : colours[size_t((colourIndex(nowTargetGauge) + 1) % count)]);
    }
}

void HpGaugeController::UpdateDamage() {
    ++waitFrame;
    const size_t n = SlotCount();
    if (n == 0 || imageDamageBarList.size() < n) {
        return;
    }
    const size_t slot = size_t(damageIndex) % n;
    const float hpFill = imageHpBarList[slot]->amount();
    const Ref<Image>& damage = imageDamageBarList[slot];
    if (damage->amount() == hpFill || waitFrame <= gaugeWaitFrame) {
        return;
    }
    const float step = slot < gaugeDistance.size() ? gaugeDistance[slot] / float(std::max(1, gaugeSpeedFrame)) : 0;
    // The gap is spread over `gaugeSpeedFrame` calls: 0.5 over 40 is 0.0125 a call. The lower
    // bound lands the bar exactly on the HP fill, which the equality tests rely on, and lifts it
    // at once when HP has risen above it.
    damage->SetAmount(std::max(hpFill, damage->amount() - step));
    // An emptied bar hands the draining over to the next slot.
    if (damage->amount() == 0) {
        damageIndex = int((slot + 1) % n);
    }
}

} // namespace drevan
