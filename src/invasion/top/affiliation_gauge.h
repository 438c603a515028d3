#pragma once

#include "engine/scene/component.h"
#include "invasion/model/invasion_condition.h"

namespace drevan {

class PositionTween;
class RawImage;
class ScaleTween;
class Slider;
class Text;
class TweenAlphaShadow;
struct ForceSetting;
struct WardData;

/// The two sides' gauge of the invasion: the Pelm share of the points as a slider, and each side's points, which
/// count up to their new totals.
class AffiliationGauge : public Component {
public:
    NESTED_ENUM(SymbolCharaPos, None, High, Low, Menu);
    static constexpr float SymbolSize = 256.0f;
    static constexpr float LowPositionY = -30.0f;
    /// The emphasised symbol grows from the other scale to this one; the other shrinks back to its own.
    static constexpr float SelectSymbolScale = 1.5f;
    static constexpr float NonSelectSymbolScale = 1.3f;
    static constexpr float MenuSymbolSize = 358.0f;

    /// The sides' symbols, from the addresses the server gives.
    void Initialize(const std::vector<ForceSetting>& forceSettings, float size);
    void SetSymbol(SymbolCharaPos symbolPos);
    void SetText(bool disp);
    void SetPoint(const std::vector<std::shared_ptr<WardData>>& wardDatas);
    void SetPoint(const WardData& wardData);
    void SetPoint(uint64_t drevan, uint64_t human);
    /// The texts count from the old totals up to the new ones.
    void SetPoint(uint64_t drevan, uint64_t drevanAddPoint, uint64_t human, uint64_t humanAddPoint);
    /// Ignored unless above 0.
    void SetPointSpeed(float sec);
    void SetDisp(const std::string& suffix);
    /// The bar only; the texts stay as they are.
    void SetDispSimple();
    void SetSymbolPosition(float y, float gx, float hx);
    void SetDrevanPointText(uint64_t point) { SetPointText(*drevanText, point); }
    void SetHumanPointText(uint64_t point) { SetPointText(*humanText, point); }
    /// Emphasises one side's symbol: it grows and glows, and the other shrinks and greys.
    void SetTweenTarget(InvasionSide affiliation);
    /// The player's side symbol slides in to its place, or out to the side.
    void SetPositionTween(bool isInTween);
    void SetGaugeDisableColor();
    void SetGaugeEnable(bool enable);
    /// Where each side's symbol stands.
    Ref<RawImage> drevanGraphic() const { return drevanGraph; }
    Ref<RawImage> humanGraphic() const { return humanGraph; }
    /// Grey during a preparation.
    void UpdateGaugeColor();
    float targetValue() const { return _targetValue; }

private:
    COMPONENT(AffiliationGauge, Component);
    void OnFrame() override;
    void SetPointText(Text& text, uint64_t point) const;
    /// Counts one side on; true once it shows its total.
    bool CountSide(Text& text, uint64_t point, uint64_t added, uint64_t& shown, float& elapsed) const;

    Ref<Slider> slider;
    Ref<Text> drevanText;
    Ref<Text> humanText;
    Ref<RawImage> drevanGraph;
    Ref<RawImage> humanGraph;
    Ref<SceneObject> drevanSymbol;
    Ref<SceneObject> humanSymbol;
    Ref<SceneObject> drevanSymbolText;
    Ref<SceneObject> humanSymbolText;
    Ref<ScaleTween> drevanObjScaleTween;
    Ref<ScaleTween> humanObjScaleTween;
    Ref<PositionTween> drevanObjPositionTween;
    Ref<PositionTween> humanObjPositionTween;
    Ref<TweenAlphaShadow> drevanObjAlphaTween;
    Ref<TweenAlphaShadow> humanObjAlphaTween;
    Ref<SceneObject> gaugeObj;
    Ref<SceneObject> bgImage;

    InvasionCondition condition;
    uint64_t drevanAddPointValue = 0;
    uint64_t humanAddPointValue = 0;
    uint64_t targetDrevanTextValue = 0;
    uint64_t targetHomanTextValue = 0;
    float _targetValue = 0.5f;
    float gaugeSpeed = 1;
    float addDrevanNumTime = 0;
    float addHumanNumTime = 0;
    std::string suffixText;
};

} // namespace drevan
