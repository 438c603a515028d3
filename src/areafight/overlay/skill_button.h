#pragma once

#include "engine/core/callback.h"
#include "ui/input/pointer_event_ui.h"

#include <optional>

namespace drevan {

class IAFManagedUI;
class Image;
class LumoInstance;
class RawImage;
class Text;
class UiRect;

namespace AreaFight {
class Legion;
}

/// What the overlay reads of the skill button while it names the skill.
class ISkillButton {
public:
    NESTED_ENUM(Phase, Idle, Press, Hold, SkillDrag, SkillStart);

    virtual ~ISkillButton() = default;
    virtual AreaFight::Legion* ManagedChara() const = 0;
    virtual Phase CurrentPhase() const = 0;
};

/// The leader's skill: the button shows the leader's face and skill gauge, and a copy of it, dragged (or flung) up
/// past a line with a full gauge, fires the skill. The real button moves its dummy copy's container; the copy is
/// what the player sees rise.
class SkillButton final : public PointerEventUI,
                          public ISkillButton,
                          public PointerDownListener,
                          public PointerUpListener,
                          public DragListener {
public:
    using Phase = ISkillButton::Phase;

    static constexpr float GRAY_COLOR_RATE = 0.5f;
    static constexpr float ENABLE_COLOR_RATE = 1;
    /// The copy above this line fires the skill.
    static constexpr float SkillLine = 270;

    void SetLegion(AreaFight::Legion* legion);
    void SetManagedUI(IAFManagedUI* managed) { managedUI = managed; }
    void SetDummyRoot(Ref<SceneObject> root) { dummyRoot = root; }
    void SetChara(AreaFight::Legion* legion) { leader = legion; }
    bool IsEqualChara(const AreaFight::Legion* legion) const { return leader == legion; }
    void SetScale(float src, float dst) {
        scale = src;
        targetScale = dst;
    }
    void SetDispSkill();
    void SetFaceImage(const std::string& iconId);
    bool IsSetCharacter() const { return isSetCharacter; }
    void SetIsSetCharacter(bool value) { isSetCharacter = value; }
    float skillPointRatio() const;
    bool IsUseSkillPointRatio() const;
    AreaFight::Legion* ManagedChara() const override { return leader; }
    Phase CurrentPhase() const override { return phase; }
    /// Where the full gauge's effects stand: over the button, and over its gauge.
    Ref<UiRect> RectTransform() const { return rectObject; }
    Ref<UiRect> RectSkillGauge() const;
    bool IsButtonActive() const;
    float positionY() const { return position.y; }
    float lastVelocityPerFrame() const { return lastVelocity; }

    /// Press (true), release (false) and drag (no value), for the skill's name window.
    Callback<void(std::optional<bool>)> onButtonEvent;
    /// The request to fire; by default the leader's own manager's.
    Callback<void(AreaFight::Legion&)> onInvoke;
    /// Makes the full gauge's effects over the button's rectangles.
    Callback<Ref<LumoInstance>(const std::string& name, Ref<UiRect> rect, float scale)> createEffect;

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    /// The drag of one event, in canvas units and game seconds: what `OnDrag` does once past the threshold.
    void DragBy(float deltaY, float now);

private:
    COMPONENT(SkillButton, PointerEventUI);
    void OnBegin() override;
    void OnFixedStep() override;
    void OnFrame() override;
    void Invoke();
    void OnButtonEvent(std::optional<bool> pressed);
    void FireSkill(float velocityShare);
    void ShowFullLook();
    void ShowNotFullLook();

    Ref<SceneObject> dummyRoot;
    Ref<RawImage> rawImageFace;
    Ref<Image> gauge;
    Ref<Text> SkillText;
    Ref<UiRect> rectObject;
    Ref<SceneObject> fullGlow;
    Ref<LumoInstance> eff_skill;
    Ref<LumoInstance> eff_skillarrow;
    bool isDispDeadIcon = false;

    Phase phase = Phase::Idle;
    float scale = 1;
    float targetScale = 1;
    Vec2 position{0};
    Vec2 dragPosition{0};
    float pressTime = 0;
    float lastTime = 0;
    float velocity = 0;
    float lastVelocity = 0;
    AreaFight::Legion* leader = nullptr;
    IAFManagedUI* managedUI = nullptr;
    bool isSetCharacter = true;
    bool _fullShown = false;
};

} // namespace drevan
