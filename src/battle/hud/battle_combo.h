#pragma once

#include "engine/scene/component.h"

#include <optional>

namespace drevan {

class AllAlphaAnimation;
class Image;
class ImageNumberCreate;
class PositionAnimation;
class ScaleAnimation;
class Text;

/// The chain count in digits, which pops as it grows, with the damage and skill-gauge multipliers it grants.
class BattleCombo final : public Component {
public:
    /// Every frame, with the chain count as it is shown.
    void SetCombo(bool isDispCombo, int comboCount);
    void ResetCombo();
    /// Stands the panel where `point` stands (its anchors, pivot, size and place), sliding in from beyond the
    /// nearer side; without a point, where the layout has it.
    void StandAt(const Ref<UiRect>& point);
    Ref<UiRect> getComboTextRect() const { return _comboTextRect; }
    /// It is shown, or sliding in.
    bool isShown() const { return _isDispCombo; }
    /// Raised when the count reaches a multiple of the effect interval; the screen clears it as it plays the effect.
    bool IsComboEffect = false;

private:
    COMPONENT(BattleCombo, Component);
    void OnBegin() override;
    void OnFrame() override;
    void OnFixedStep() override;
    void PlaySlide(bool isReverse);
    void JumpSlide(bool shown);

    Ref<UiRect> _transformCombo;
    Ref<ImageNumberCreate> _comboCountImageNum;
    std::vector<Ref<Image>> _imageComboBgs;
    Ref<PositionAnimation> _posAnimation;
    /// Fades the panel in and out with its slide, which is short enough to stay on the screen.
    Ref<AllAlphaAnimation> _fadeAnimation;
    Ref<Text> _damageBonusValue;
    Ref<ScaleAnimation> _damageBonusUpAnim;
    Ref<Text> _skillBonusValue;
    Ref<ScaleAnimation> _skillBonusUpAnim;
    Ref<UiRect> _comboTextRect;
    struct Place {
        Vec2 anchorMin, anchorMax, pivot, size, hidden, shown;
    };
    std::optional<Place> _layoutPlace;
    bool _isDispCombo = false;
    int _comboCount = 0;
    float _comboScale = 1;
    float _digitScale = 1;
    float _dispDamageBonus = 0;
    float _dispSkillBonus = 0;
};

} // namespace drevan
