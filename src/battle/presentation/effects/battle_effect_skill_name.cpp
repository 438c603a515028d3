/*
 * Shows a skill's text and animates it from a clock of its own, which starts at minus the delay.
 * `Update` advances that clock, and `LateUpdate` derives alpha, scale and turn from it afresh each
 * time. The life given is -1, and `Kill` sets it to 0.
 */
#include "battle/presentation/effects/battle_effect_skill_name.h"

#include "battle/presentation/productions/effect_productions.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/mesh_effects.h"
#include "engine/ui/text.h"

namespace drevan {

BattleEffectSkillName::BattleEffectSkillName(Ref<SkillName> skillName, const std::string& skillNameText, int delayFrame,
                                             Vec2 position, Color color, int fontSize, int fontMinSize, bool isMotion)
    : BattleEffect(-1),
      _skillName(skillName),
      _animFrame(-delayFrame),
      _color(color),
      _position(position),
      _isMotion(isMotion) {
    // Lets the banner outlast `EffectManager::DeleteAllWithoutAttached`.
    isAttached = true;
    Text& text = *skillName->text;
    text.SetText(skillNameText);
    text.SetFontSize(fontSize);
    text.SetBestFit(!isMotion);
    text.SetMinSize(fontMinSize);
    text.SetMaxSize(fontSize);
    skillName->SetColor(color.WithAlpha(0));
}

bool BattleEffectSkillName::Update() {
    ++_animFrame;
    return BattleEffect::Update();
}

void BattleEffectSkillName::LateUpdate() {
    if (isLifeOver() || !_skillName) {
        return;
    }
    // The clamp holds the end values, so the banner rests once its ticks have run out.
    const auto ease = [this](EasingType type, float ticks, float from, float to) {
        return Easing::GetEase(type, float(_animFrame), ticks, from, to, EasingWrap::Clamp);
    };
    UiRect& rect = *_skillName->rectTransform;
    rect.SetAnchoredPosition(_position);

    // With a delay of 10 the clock needs ten steps to reach 0; at 3 the alpha is 0.6, and from 5
    // on it is 1.
    const float alpha = _animFrame < 0 ? 0 : ease(EasingType::Linear, 5, 0, 1);
    _skillName->SetColor(_color.WithAlpha(alpha));
    _skillName->outline->SetEnabled(isOutline);
    // Cubed, the outline lags behind the text: 0.216 when the text is at 0.6.
    _skillName->outline->color.a = alpha * alpha * alpha;
    if (_isMotion) {
        rect.object().SetLocalScale({Vec2(ease(EasingType::SinIn, 30, 5, 1)), 1});
        rect.object().SetLocalEuler({0, 0, ease(EasingType::SinIn, 30, 45, 0)});
    }
}

void BattleEffectSkillName::Delete() {
    DestroyObjectOf(_skillName);
}

void BattleEffectSkillName::SetMaxLine(int maxLine) {
    const Text& text = *_skillName->text;
    // Two lines at a maximum size of 30 allow 60 at most; a shorter text keeps its own height.
    _skillName->rectTransform->SetHeight(std::min(float(maxLine * text.maxSize()), text.PreferredHeight()));
}

} // namespace drevan
