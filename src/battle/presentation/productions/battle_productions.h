#pragma once

#include "battle/presentation/effects/ui_vfx_layer.h"
#include "ui/widgets/base_anim_controller.h"

namespace drevan {

class Camera;
class Image;
class Text;
class LumoInstance;
struct Sprite;

/// Where a production plays its particle effect.
struct EffectPlace {
    Ref<Camera> uiCamera;
    Ref<UiRect> target;
    UIVFXLayer layer = UIVFXLayer::BattleMainFrontOfUI;
    float scale = 1;

    /// None when the effect has no template, or the place is gone.
    Ref<LumoInstance> Play(const std::string& effectName, Vec3 offset = Vec3(0)) const;
};

/// A production that hides at its end, so that it can be played again.
class BaseDontDestroyAnimController : public BaseAnimController {
public:
    void OnFinish() override;

private:
    COMPONENT(BaseDontDestroyAnimController, BaseAnimController);
};

/// An announcement that is one particle effect, and ends when that has gone. Its template is stored inactive.
class EffectAnimController final : public BaseAnimController {
public:
    void SetEffectName(std::string effectname) { effectName = std::move(effectname); }
    void SetTransform(EffectPlace place) { _place = place; }
    void OnStart() override;

private:
    COMPONENT(EffectAnimController, BaseAnimController);
    void OnFrame() override;

    std::string effectName;
    EffectPlace _place;
    Ref<LumoInstance> lumo;
};

/// The screen of a failed quest.
class GameFailedAnimController final : public BaseAnimController {
public:
    void SetGameFailedStop(Callback<void()> callback) { stopCallback = std::move(callback); }
    /// The animation calls it where it comes to rest.
    void OnAnimationStop() { CallAndForget(stopCallback); }

private:
    COMPONENT(GameFailedAnimController, BaseAnimController);

    Callback<void()> stopCallback;
};

/// Announces which wave of how many begins. A number of more than two digits is ignored.
class NumberAnimController final : public BaseAnimController {
public:
    NESTED_ENUM(NumberType, Red, Black);

    const std::vector<std::shared_ptr<Sprite>>& GetSprites(NumberType numType) const;
    void SetImageArea(int num, NumberType numType);
    void SetImageAllArea(int num, NumberType numType) { ShowDigits(allAreaImage, num, numType); }
    /// The effect plays over the number, whatever the target.
    void SetEffectDate(EffectPlace place) { _place = place; }
    void PlayEffect();

private:
    COMPONENT(NumberAnimController, BaseAnimController);
    void ShowDigits(const std::vector<Ref<Image>>& slots, int num, NumberType numType) const;

    /// Two slots each, the ones first.
    std::vector<Ref<Image>> areaImage;
    std::vector<Ref<Image>> allAreaImage;
    std::vector<std::shared_ptr<Sprite>> numberSpritesRed;
    std::vector<std::shared_ptr<Sprite>> numberSpritesBlack;
    EffectPlace _place;
    bool _hasTwoDigits = false;
};

/// The screen of a won quest. A tap or the back key ends it early.
class QuestClearAnimController final : public BaseAnimController {
public:
    NESTED_ENUM(EdgeAttr, L = 1, R, LR, T, U = 8, TU = 12, ALL = 15);

    static bool IsAttr(EdgeAttr attr, EdgeAttr comp) { return (int(attr) & int(comp)) == int(comp); }
    void SetEffectDate(EffectPlace place) { _place = place; }
    void SetEnable(EdgeAttr attr);
    /// A raid that ran out of turns has not beaten its boss: the screen tells the damage dealt, not a victory.
    void SetRaidEscape(int64_t damageDealt);
    void PlayEffect() { _place.Play("eff_bu_cm_qtc01_01"); }
    void OnClickQuestClear();
    bool OnBackkeyClose() override;

private:
    COMPONENT(QuestClearAnimController, BaseAnimController);

    Ref<SceneObject> _edgeL, _edgeR, _edgeT, _edgeU;
    Ref<Text> _title, _note;
    Ref<SceneObject> _cup;
    EffectPlace _place;
};

} // namespace drevan
