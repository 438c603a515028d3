/*
 * Makes one text alternate between a base value and its bonus. SetData stores the numbers, writes
 * the base value and, when there is a bonus, starts a StateAnimation on the same object. That
 * animation drives UpdateTextAlpha and, at the end of a round, FinishAnim, which swaps the text
 * and sets up the next round. SetStatusText and SetEmpty are static, so they also serve texts that
 * do not alternate.
 */
#include "units/status/change_status_anim.h"

#include <charconv>

#include "engine/ui/text.h"
#include "ui/animation/state_animation.h"

namespace drevan {

SCHEMA(ChangeStatusAnim);

namespace {

// Panels come in two tones: the story look ("black" values) and the invasion look (white ones). Both of our cards
// are dark, so the story tone is the theme's warm text colour rather than black, and its bonus green is the light one.
constexpr Color kStoryTone = Color::FromBytes(0xF3, 0xEF, 0xE6);
constexpr Color kInvasionTone = Color::FromBytes(0xFF, 0xFF, 0xFF);
constexpr Color kStoryBonus = Color::FromBytes(0x6B, 0xDB, 0x7B);
constexpr Color kInvasionBonus = Color::FromBytes(0x00, 0xff, 0x07);
constexpr Color kSpecialEffect = Color::FromBytes(0xea, 0xff, 0x00);

/// The number a value text shows; a leading "+" is allowed and anything unreadable is 0.
int64_t ShownNumber(const std::string& shown) {
    std::string_view digits = shown;
    if (digits.starts_with('+')) {
        // std::from_chars does not accept a leading plus.
        digits.remove_prefix(1);
    }
    int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc{} && end == digits.data() + digits.size() ? value : 0;
}

} // namespace

Color ChangeStatusAnim::BaseColor(bool isBlackColor) {
    return isBlackColor ? kStoryTone : kInvasionTone;
}

Ref<ChangeStatusAnim> ChangeStatusAnim::CreateChangeStatusAnim(const Ref<Text>& text) {
    return text ? text->object().GetOrAddComponent<ChangeStatusAnim>() : Ref<ChangeStatusAnim>();
}

Ref<StateAnimation> ChangeStatusAnim::CreateAlphaAnim(const Ref<Text>& text) {
    return text ? text->object().GetOrAddComponent<StateAnimation>() : Ref<StateAnimation>();
}

void ChangeStatusAnim::SetData(Ref<Text> text, int baseStatus, int64_t bonusStatus, bool isBlackColor,
                               bool isSpecialEffectBonus) {
    _text = std::move(text);
    _baseStatus = baseStatus;
    _bonusStatus = bonusStatus;
    _isBlackColor = isBlackColor;
    _isSpecialEffectBonus = isSpecialEffectBonus;
    _alphaAnim = CreateAlphaAnim(_text);
    // The animation is missing when the text is, so returning here also guards the dereference of
    // _text below.
    if (!_alphaAnim) {
        return;
    }
    if (_bonusStatus != 0) {
        InitAlphaAnim();
    } else {
        _alphaAnim->SetEnable(false);
    }
    SetStatusText(*_text, _baseStatus, true, true, _isBlackColor, _isSpecialEffectBonus);
}

void ChangeStatusAnim::InitAlphaAnim() {
    _alphaAnim->SetEnable(true);
    // The value is on screen at full alpha from the start, so the first round has no fade-in: 3 s
    // of waiting, then 0.2 s of fading out.
    _alphaAnim->SetData(DURATION, 0, 0, FADE_DURATION, Bind(&ChangeStatusAnim::UpdateTextAlpha),
                        Bind(&ChangeStatusAnim::FinishAnim));
}

void ChangeStatusAnim::FinishAnim() {
    const bool showsBase = ShownNumber(_text->text()) == _baseStatus;
    // The hold time belongs to the text that comes next: the bonus stays for 3 s, the base value
    // for 2 s.
    _alphaAnim->SetData(0, FADE_DURATION, showsBase ? DURATION : BONUS_DURATION, FADE_DURATION,
                        Bind(&ChangeStatusAnim::UpdateTextAlpha), Bind(&ChangeStatusAnim::FinishAnim));
    // Passing false for isInit writes the new text at alpha 0, so the swap is not seen and the
    // fade-in starts from nothing.
    SetStatusText(*_text, showsBase ? _bonusStatus : _baseStatus, !showsBase, false, _isBlackColor,
                  _isSpecialEffectBonus);
}

void ChangeStatusAnim::UpdateTextAlpha(float alpha) {
    if (_text) {
        _text->SetAlpha(alpha);
    }
}

void ChangeStatusAnim::OnEnable() {
    // Showing the object again restarts from the base value, whatever phase it was in. Disable
    // sets the bonus to 0, and that is what makes this test fail afterwards.
    if (_alphaAnim && _text && _bonusStatus != 0) {
        InitAlphaAnim();
        SetStatusText(*_text, _baseStatus, true, true, _isBlackColor, _isSpecialEffectBonus);
    }
}

void ChangeStatusAnim::Disable() {
    if (_alphaAnim) {
        _alphaAnim->SetEnable(false);
    }
    _baseStatus = 0;
    _bonusStatus = 0;
}

void ChangeStatusAnim::SetStatusText(Text& text, int64_t status, bool isBaseStatus, bool isInit, bool isBlackColor,
                                     bool isSpecialEffectBonus) {
    Color color = BaseColor(isBlackColor);
    if (isBaseStatus) {
        text.SetText(std::to_string(status));
        if (isSpecialEffectBonus) {
            color = kSpecialEffect;
        }
    } else {
        text.SetText("+" + std::to_string(status));
        color = isBlackColor ? kStoryBonus : kInvasionBonus;
    }
    text.SetColor(color.WithAlpha(isInit ? 1 : 0));
}

void ChangeStatusAnim::SetEmpty(Text& text, bool isBlackColor) {
    text.SetText("-");
    text.SetColor(BaseColor(isBlackColor));
}

} // namespace drevan
