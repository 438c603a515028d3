/*
 * Draws a unit's gauges from the numbers it is handed. SetDispStaminaGauge fills a row of
 * segments, or the single bar where there is no row, while SetDispBreakGauge draws on the bar
 * alone and runs its colour warnings. The segments' backgrounds exist only after
 * SetStaminaGaugeMax has run; later calls change just how many of them show.
 */
#include "battle/hud/gauge_ui.h"

#include "engine/scene/objects.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/image.h"
#include "ui/animation/color_animations.h"

namespace drevan {

SCHEMA(StaminaGaugeUI, FIELDS(overGaugeColor, gauges), OPTIONAL_FIELDS(staminaBackgroungGauge));
SCHEMA(GaugeUI, FIELDS(isDummy),
       OPTIONAL_FIELDS(skillGauge, subActionUI, staminaGauge, backStamingaGauge, nearBreakColorAnim,
                       maxBreakColorAnim));

void StaminaGaugeUI::CreateGauge(int maxStamina) {
    if (!staminaBackgroungGauge) {
        return;
    }
    if (gaugeBgArray.empty()) {
        // Stops at the shorter of MaxNum and the segment list, so a larger `maxStamina` shows
        // every background and adds none.
        for (int i = 0; i < MaxNum && i < std::ssize(gauges); ++i) {
            const Ref<Image> segment = gauges[size_t(i)];
            const Ref<SceneObject> background = SceneObject::Create("GaugeBg", object());
            const Ref<UiRect> rect = background->AddComponent<UiRect>();
            background->AddComponent<Image>()->SetSprite(staminaBackgroungGauge);
            // Behind the segments.
            background->MakeFirstSibling();
            rect->Place(segment->object().rect()->anchorMin(), segment->object().rect()->anchorMax(),
                        segment->object().rect()->pivot(), segment->object().rect()->anchoredPosition(),
                        segment->object().rect()->sizeDelta());
            background->SetLocalRotation(segment->object().localRotation());
            gaugeBgArray.push_back(background);
        }
    }
    for (int i = 0; i < std::ssize(gaugeBgArray); ++i) {
        gaugeBgArray[size_t(i)]->SetActive(i < maxStamina);
    }
}

void StaminaGaugeUI::SetDispStamina(int stamina, int) {
    const int n = int(gauges.size());
    if (n == 0) {
        return;
    }
    for (int i = 0; i < n; ++i) {
        // Points are dealt out evenly and the remainder goes to the first segments: 7 points over
        // 5 segments give two layers to the first two and one to the rest.
        const int layers = stamina / n + (i < stamina % n ? 1 : 0);
        const Ref<Image>& segment = gauges[size_t(i)];
        segment->object().SetActive(layers > 0);
        if (layers > 0 && !overGaugeColor.empty()) {
            // Layers past the end of the palette keep its last colour: with 3 colours, 5 layers
            // take entry 2.
            const int colour = std::min(layers, int(overGaugeColor.size())) - 1;
            segment->SetColor(overGaugeColor[size_t(colour)]);
        }
    }
}

void GaugeUI::SetSkillGaugeActive(bool active) {
    SafeActive(skillGauge, active);
}

void GaugeUI::SetDispSkillGauge(float fill) {
    if (skillGauge) {
        skillGauge->SetAmount(fill);
    }
}

void GaugeUI::SetSubActionUI(bool flg) {
    SafeActive(subActionUI, flg);
}

void GaugeUI::SetStaminaGaugeMax(int maxStamina) {
    if (staminaGauge) {
        _dispBpMax = maxStamina;
        staminaGauge->CreateGauge(maxStamina);
    }
}

void GaugeUI::SetDispStaminaGauge(int stamina, int maxStamina) {
    if (staminaGauge) {
        staminaGauge->SetDispStamina(stamina, maxStamina);
    } else if (backStamingaGauge) {
        backStamingaGauge->SetAmount(float(stamina) / float(maxStamina));
    }
}

void GaugeUI::SetDispBreakGauge(int bp, int maxBp, bool) {
    if (!backStamingaGauge) {
        return;
    }
    backStamingaGauge->SetAmount(float(bp) / float(maxBp));
    // A dummy gauge still shows its fill but skips the warnings.
    if (isDummy) {
        return;
    }
    const float fill = backStamingaGauge->amount();
    // Acts only when `on` differs from `playing`, so calling this with every update does not
    // restart a running animation. Stopping one also puts the bar back to white, clearing the tint
    // it was left with.
    const auto warn = [&](const Ref<ColorAnimaiton>& anim, bool& playing, bool on) {
        if (!anim) {
            return;
        }
        if (on && !playing) {
            anim->Play(false);
            playing = true;
        } else if (!on && playing) {
            playing = false;
            anim->Pause(true);
            backStamingaGauge->SetColor(kWhite);
        }
    };
    // At 25 of 100 the first warning runs, at 100 of 100 the second, and between the two
    // thresholds neither.
    warn(nearBreakColorAnim, isPlayedNearColorAnim, fill <= 0.3f);
    warn(maxBreakColorAnim, isPlayedMaxColorAnim, fill >= 1);
}

} // namespace drevan
