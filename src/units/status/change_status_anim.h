#pragma once

#include "engine/scene/component.h"

namespace drevan {

class StateAnimation;
class Text;

/// Lives on a value text and alternates the unit's value with its bonus ("+" value, in green), in real time: the value
/// for 3 s, the bonus for 3 s, the value for 2 s, and so on, with short fades between.
class ChangeStatusAnim : public Component {
public:
    static constexpr float FADE_DURATION = 0.2f;
    static constexpr float DURATION = 3.0f;
    static constexpr float BONUS_DURATION = 2.0f;

    /// The one on the text's object, added when missing; none for a missing text.
    static Ref<ChangeStatusAnim> CreateChangeStatusAnim(const Ref<Text>& text);
    static Ref<StateAnimation> CreateAlphaAnim(const Ref<Text>& text);

    /// Shows the base value; with a bonus other than 0 the alternation starts.
    void SetData(Ref<Text> text, int baseStatus, int64_t bonusStatus, bool isBlackColor, bool isSpecialEffectBonus);
    void InitAlphaAnim();
    /// Stops the alternation, so that showing the text again starts nothing.
    void Disable();

    /// A base value is a plain number, yellow for a unit with a special-effect bonus; a bonus is "+" and green.
    static void SetStatusText(Text& text, int64_t status, bool isBaseStatus, bool isInit, bool isBlackColor,
                              bool isSpecialEffectBonus);
    static void SetEmpty(Text& text, bool isBlackColor);
    /// The plain colour of values in the story (`isBlackColor`) or the invasion look.
    static Color BaseColor(bool isBlackColor);

private:
    COMPONENT(ChangeStatusAnim, Component);
    void OnEnable() override;
    void FinishAnim();
    void UpdateTextAlpha(float alpha);

    Ref<StateAnimation> _alphaAnim;
    Ref<Text> _text;
    int _baseStatus = 0;
    int64_t _bonusStatus = 0;
    bool _isBlackColor = false;
    bool _isSpecialEffectBonus = false;
};

} // namespace drevan
