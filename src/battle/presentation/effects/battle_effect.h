#pragma once

#include "engine/core/callback.h"
#include "engine/effects/lumo_instance.h"
#include "shell/easing.h"

namespace drevan {

/// A live effect, which `EffectManager` steps once a logic tick. It owns the object that it shows.
class BattleEffect {
public:
    explicit BattleEffect(int lifeFrame = 0) : _lifeFrame(lifeFrame) {}
    virtual ~BattleEffect() = default;

    /// True while it goes on.
    virtual bool Update() { return _lifeFrame < 0 || ++_frame < _lifeFrame; }
    /// After each frame's animation.
    virtual void LateUpdate() {}
    virtual void Delete() {}
    std::shared_ptr<BattleEffect> AfterEffect() { return afterEffect(*this); }

    /// Negative for an endless one.
    int lifeFrame() const { return _lifeFrame; }
    int frame() const { return _frame; }
    float frameRate() const { return float(_frame) / float(_lifeFrame); }
    bool isLifeOver() const { return _lifeFrame >= 0 && _frame >= _lifeFrame; }

    /// It belongs to a unit or a banner, and outlasts `DeleteAllWithoutAttached`.
    bool isAttached = false;
    bool isStopPause = false;
    bool isAutoRemove = true;
    /// Makes the effect that follows when this one is removed at its end.
    Callback<std::shared_ptr<BattleEffect>(BattleEffect&)> afterEffect;

protected:
    static void DestroyObjectOf(Ref<Component> shown) {
        if (shown) {
            Destroy(shown->object());
        }
    }

    int _lifeFrame;
    int _frame = 0;
};

/// A particle effect. An endless one lasts as long as its instance.
class BattleEffectLumo : public BattleEffect {
public:
    BattleEffectLumo() = default;
    BattleEffectLumo(Ref<LumoInstance> lumo, int lifeFrame) : BattleEffect(lifeFrame), _lumo(lumo) {}

    bool Update() override;
    void Delete() override { DestroyObjectOf(_lumo); }

    Ref<LumoInstance> lumo() const { return _lumo; }
    bool isAutoRelease() const { return _lumo && _lumo->IsAutoRelease; }
    // These do nothing once the instance is gone.
    void SetAutoRelease(bool isAutoRelease);
    void KickTrigger(int triggerNo);
    void SetEffectVisible(bool isVisible);
    void StartFadeout(EasingType fadeOutEasing, int fadeOutFrame);

private:
    Ref<LumoInstance> _lumo;
    EasingType _fadeOutEasing = EasingType::Null;
    int _fadeOutFrame = 0;
    int _currentFadeOutFrame = 0;
};

} // namespace drevan
