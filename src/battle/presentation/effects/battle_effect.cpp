/*
 * Ends a particle effect when its life is over, after an optional fade, or when its instance is
 * gone; StartFadeout cuts the life short and Update then lowers the opacity.
 */
#include "battle/presentation/effects/battle_effect.h"

#include "engine/scene/objects.h"

namespace drevan {

bool BattleEffectLumo::Update() {
    if (!BattleEffect::Update()) {
        if (_fadeOutEasing == EasingType::Null) {
            return false;
        }
        if (_lumo) {
            _lumo->Opacity = Easing::GetEase(_fadeOutEasing, float(_currentFadeOutFrame), float(_fadeOutFrame), 1, 0);
        }
        // A fade of 10 sets the opacity for steps 0 to 9 and ends the effect on the tenth tick.
        if (++_currentFadeOutFrame >= _fadeOutFrame) {
            return false;
        }
    }
    return bool(_lumo);
}

void BattleEffectLumo::SetAutoRelease(bool isAutoRelease) {
    if (_lumo) {
        _lumo->IsAutoRelease = isAutoRelease;
    }
}

void BattleEffectLumo::KickTrigger(int triggerNo) {
    if (_lumo) {
        _lumo->KickTrigger(triggerNo);
    }
}

void BattleEffectLumo::SetEffectVisible(bool isVisible) {
    SafeActive(_lumo, isVisible);
}

void BattleEffectLumo::StartFadeout(EasingType fadeOutEasing, int fadeOutFrame) {
    // Makes the base Update return false from the next tick, even for an endless effect.
    _lifeFrame = _frame;
    _fadeOutEasing = fadeOutEasing;
    _fadeOutFrame = fadeOutFrame;
    _currentFadeOutFrame = 0;
}

} // namespace drevan
