/*
 * Shows the two sides' points as a slider and two texts that move to their new values over several
 * frames. A `SetPoint` call only stores the totals and the gains in them; `SetDisp` then works out
 * the slider's target, sets the texts back to the totals before the gains and enables the
 * component. `OnFrame` moves everything on until slider and texts have arrived, then disables the
 * component. `SetPoint` therefore has to come before `SetDisp`. The symbols are scaled, lit and
 * slid by tweens of their own, apart from this cycle.
 */
#include "invasion/top/affiliation_gauge.h"

#include "engine/animation/tweens.h"
#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphic.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "invasion/model/invasion_info.h"
#include "invasion/model/ward_data.h"
#include "shell/shared_objects_exists.h"
#include "shell/shared_objects_loaders.h"
#include "ui/animation/float_tweens.h"

namespace drevan {

SCHEMA(AffiliationGauge, FIELDS(slider, drevanText, humanText),
       OPTIONAL_FIELDS(drevanGraph, humanGraph, drevanSymbol, humanSymbol, drevanSymbolText, humanSymbolText,
                       drevanObjScaleTween, humanObjScaleTween, drevanObjPositionTween, humanObjPositionTween,
                       drevanObjAlphaTween, humanObjAlphaTween, gaugeObj, bgImage, gaugeSpeed));

namespace {

const Color kSymbolGrey(0.5f, 0.5f, 0.5f, 1);

// The ends are set before the restart, so that the run begins with the new values. A missing tween
// is skipped, as these parts are optional.
void ScaleSymbol(const Ref<ScaleTween>& tween, Vec3 from, Vec3 to) {
    if (tween) {
        tween->from = from;
        tween->to = to;
        tween->SetEnabled(true);
        tween->Restart();
    }
}

/// The chosen side's symbol glows in white; the other's is grey and plain.
void LightSymbol(const Ref<TweenAlphaShadow>& glow, const Ref<RawImage>& graph, bool chosen) {
    if (glow) {
        glow->SetEnabled(chosen);
        glow->SetEnableCachedShadows(chosen);
    }
    if (graph) {
        graph->SetColor(chosen ? kWhite : kSymbolGrey);
        graph->SetEnabled(true);
    }
}

} // namespace

void AffiliationGauge::Initialize(const std::vector<ForceSetting>& forceSettings, float size) {
    for (const ForceSetting& setting : forceSettings) {
        // Any side other than `Drevan` is taken as the human one.
        const Ref<RawImage> graph = setting.affliation == InvasionSide::Drevan ? drevanGraph : humanGraph;
        if (!graph || setting.symbolUrl.empty()) {
            continue;
        }
        LoaderHub().PutImageFromUrl(
            setting.symbolUrl,
            [graph, size](std::shared_ptr<Texture> texture) {
                // The texture arrives through a callback, so the graph is tested again before use.
                if (graph) {
                    graph->SetTexture(std::move(texture));
                    graph->object().rect()->SetSize(Vec2(size));
                }
            },
            [] {});
    }
}

void AffiliationGauge::SetSymbol(SymbolCharaPos symbolPos) {
    switch (symbolPos) {
    case SymbolCharaPos::Low: SetSymbolPosition(LowPositionY, 0, 0); break;
    case SymbolCharaPos::None:
        // The background goes along with both symbols. `High` and `Menu` fall to the default and
        // change nothing.
        for (const Ref<SceneObject>& symbol : {drevanSymbol, humanSymbol, bgImage}) {
            if (symbol) {
                symbol->SetActive(false);
            }
        }
        break;
    default: break;
    }
}

void AffiliationGauge::SetSymbolPosition(float y, float gx, float hx) {
    if (drevanSymbol) {
        drevanSymbol->rect()->SetAnchoredPosition(Vec2(gx, y));
    }
    if (humanSymbol) {
        humanSymbol->rect()->SetAnchoredPosition(Vec2(hx, y));
    }
}

void AffiliationGauge::SetText(bool disp) {
    for (const Ref<SceneObject>& text : {drevanSymbolText, humanSymbolText}) {
        if (text) {
            text->SetActive(disp);
        }
    }
}

void AffiliationGauge::SetPoint(const std::vector<std::shared_ptr<WardData>>& wardDatas) {
    // Starts from an empty condition, so that repeated calls do not pile the wards' points up.
    condition = {};
    for (const auto& ward : wardDatas) {
        condition.AddWardCondition(ward->condition);
    }
    // With no gain stored, `SetDisp` puts the texts at the full totals at once and there is
    // nothing to count.
    drevanAddPointValue = humanAddPointValue = 0;
}

void AffiliationGauge::SetPoint(const WardData& wardData) {
    condition = {};
    condition.AddWardCondition(wardData.condition);
    drevanAddPointValue = humanAddPointValue = 0;
}

void AffiliationGauge::SetPoint(uint64_t drevan, uint64_t human) {
    condition.drevanPoint = drevan;
    condition.humanPoint = human;
    drevanAddPointValue = humanAddPointValue = 0;
}

// The first of each pair is the total before the gain. With 1000 and 500, the stored total is 1500
// and `SetDisp` starts the text at 1000.
void AffiliationGauge::SetPoint(uint64_t drevan, uint64_t drevanAddPoint, uint64_t human, uint64_t humanAddPoint) {
    condition.drevanPoint = drevan + drevanAddPoint;
    condition.humanPoint = human + humanAddPoint;
    drevanAddPointValue = drevanAddPoint;
    humanAddPointValue = humanAddPoint;
}

void AffiliationGauge::SetPointSpeed(float sec) {
    // The value is the number of seconds a count takes, and `CountSide` divides by it, so 0 must
    // not get in.
    if (sec > 0) {
        gaugeSpeed = sec;
    }
}

void AffiliationGauge::SetDispSimple() {
    const uint64_t drevan = condition.drevanPoint;
    const uint64_t human = condition.humanPoint;
    // The human share: 300 points against 100 for the humans gives 0.25. Testing for equal points
    // first also covers 0 to 0, which would otherwise divide by zero.
    _targetValue = drevan == human ? 0.5f : float(human) / float(drevan + human);
    SetEnabled(true);
}

void AffiliationGauge::SetDisp(const std::string& suffix) {
    suffixText = suffix;
    SetDispSimple();
    // The gain is part of the stored total, so the unsigned difference cannot drop below zero as
    // long as both are set together.
    targetDrevanTextValue = condition.drevanPoint - drevanAddPointValue;
    targetHomanTextValue = condition.humanPoint - humanAddPointValue;
    SetPointText(*drevanText, targetDrevanTextValue);
    SetPointText(*humanText, targetHomanTextValue);
    // Both counts begin anew; time left from an earlier run would make the texts jump ahead.
    addDrevanNumTime = addHumanNumTime = 0;
    UpdateGaugeColor();
}

void AffiliationGauge::SetTweenTarget(InvasionSide affiliation) {
    const bool drevan = affiliation == InvasionSide::Drevan;
    // The depth stays 1: a flat scale would leave nothing to map a point back through.
    const Vec3 small(NonSelectSymbolScale, NonSelectSymbolScale, 1);
    const Vec3 large(SelectSymbolScale, SelectSymbolScale, 1);
    // The chosen symbol grows from small; the other shrinks from where it stands.
    ScaleSymbol(drevan ? drevanObjScaleTween : humanObjScaleTween, small, large);
    // Starts from the scale the symbol has now, so a change of side halfway through a tween causes
    // no jump.
    const Ref<ScaleTween>& other = drevan ? humanObjScaleTween : drevanObjScaleTween;
    if (other) {
        ScaleSymbol(other, other->value(), small);
    }
    LightSymbol(drevanObjAlphaTween, drevanGraph, drevan);
    LightSymbol(humanObjAlphaTween, humanGraph, !drevan);
}

void AffiliationGauge::SetPositionTween(bool isInTween) {
    // The two tests come first so that `Invasion()` is not reached without a hub or a shared
    // invasion. In that case the human symbol is the one that moves.
    const bool drevan = HubExists() && SharedInvasion() && Invasion().GetAffiliation() == InvasionSide::Drevan;
    const Ref<PositionTween>& tween = drevan ? drevanObjPositionTween : humanObjPositionTween;
    if (!tween) {
        return;
    }
    // Starting from the present position lets a slide be turned round midway without a jump.
    tween->from = tween->value();
    tween->to = isInTween ? Vec3(0) : Vec3(drevan ? -200.0f : 200.0f, 0, 0);
    tween->SetEnabled(true);
    tween->Restart();
}

void AffiliationGauge::SetGaugeEnable(bool enable) {
    if (gaugeObj) {
        gaugeObj->SetActive(enable);
    }
}

void AffiliationGauge::SetGaugeDisableColor() {
    if (gaugeObj) {
        for (const Ref<Graphic>& graphic : gaugeObj->GetComponentsInTree<Graphic>()) {
            graphic->SetColor(kSymbolGrey);
        }
    }
}

void AffiliationGauge::UpdateGaugeColor() {
    if (HubExists() && SharedInvasion() && Invasion().IsPreparation()) {
        SetGaugeDisableColor();
    }
}

void AffiliationGauge::SetPointText(Text& text, uint64_t point) const {
    text.SetText(Format("{0:#,0}{1}", point, suffixText));
}

// `shown` keeps the old total during the whole count and takes the new one only at the end; the
// number on screen is derived from it each time. Once the two are equal, further calls leave the
// text alone.
bool AffiliationGauge::CountSide(Text& text, uint64_t point, uint64_t added, uint64_t& shown, float& elapsed) const {
    if (point == shown) {
        return true;
    }
    elapsed += Clock::delta();
    if (elapsed >= gaugeSpeed) {
        shown = point;
        SetPointText(text, point);
        return true;
    }
    // The gain is spread evenly over the time: from 1000 with a gain of 500 over 2 seconds, the
    // text reads 1125 after half a second.
    SetPointText(text, shown + uint64_t(elapsed * float(added) / gaugeSpeed));
    return false;
}

void AffiliationGauge::OnFrame() {
    // Covers half of the remaining gap on each frame: from 0.5 towards 0.25 it goes to 0.375, then
    // 0.3125.
    slider->SetValue(slider->value() + (_targetValue - slider->value()) * 0.5f);
    // Both sides are counted before the test below. Inside it, the short-circuit of `&&` could
    // hold one side back until the other is done.
    const bool drevanDone =
        CountSide(*drevanText, condition.drevanPoint, drevanAddPointValue, targetDrevanTextValue, addDrevanNumTime);
    const bool humanDone =
        CountSide(*humanText, condition.humanPoint, humanAddPointValue, targetHomanTextValue, addHumanNumTime);
    if (NearlyEqual(slider->value(), _targetValue) && drevanDone && humanDone) {
        // Halving only comes close to the target, so the last small step is made here before the
        // updates stop.
        slider->SetValue(_targetValue);
        SetEnabled(false);
    }
}

} // namespace drevan
