#pragma once

#include "battle/presentation/effects/battle_effect.h"

namespace drevan {

class SkillName;

/// The banner with a skill's name or description. It fades in after its delay and stays until it is killed.
class BattleEffectSkillName final : public BattleEffect {
public:
    /// With `isMotion` it spins into place; without, its text shrinks to fit.
    BattleEffectSkillName(Ref<SkillName> skillName, const std::string& skillNameText, int delayFrame, Vec2 position,
                          Color color, int fontSize, int fontMinSize, bool isMotion);

    bool Update() override;
    void LateUpdate() override;
    void Delete() override;

    void Kill() { _lifeFrame = 0; }
    void SetMaxLine(int maxLine);

    bool isOutline = false;

private:
    Ref<SkillName> _skillName;
    /// Negative during the delay.
    int _animFrame;
    Color _color;
    Vec2 _position;
    bool _isMotion;
};

} // namespace drevan
