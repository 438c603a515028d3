#pragma once

#include "engine/scene/component.h"
#include "ui/widgets/base_anim_controller.h"

#include <string>
#include <vector>

namespace drevan {

class BattleActor;
class Camera;
class CharaStatus;
class Image;
class LumoInstance;
class RawImage;
class UiRect;

/// The row of an enemy's attachments on its plate: an icon in a rarity frame for each slot, greyed with a broken mark
/// once broken.
class BreakAttachmentUI final : public Component {
public:
    /// Lays the row out for the unit's current form and clears every broken mark. Returns the icons of the awake
    /// form, which an awakening animates; none otherwise. `index` is not used.
    std::vector<Ref<RawImage>> InitAttachmentIcon(const BattleActor& actor, const CharaStatus& status, bool isAwake,
                                                  int index);
    /// Each returns the slot's icon, or null for a slot the row does not have.
    Ref<RawImage> BreakedAttachment(int index);
    Ref<RawImage> ResurrectionAttachment(int index);
    std::string GetAbilityIconName(int index) const;
    const std::vector<std::string>& GetAbilityIconNames() const { return _abilityIconNames; }

private:
    COMPONENT(BreakAttachmentUI, Component);
    Ref<RawImage> Tint(int index, Color color, bool broken);

    std::vector<Ref<RawImage>> _abilityIconList;
    std::vector<Ref<Image>> _abilityBreakIconList;
    std::vector<Ref<Image>> _frameImages;
    std::vector<std::string> _abilityIconNames;
};

/// The 2D effects of breaking, reviving and awakening attachments, each on the screen, on an icon or on the HUD.
class BreakAttachmentUIEffect final : public Component {
public:
    static constexpr auto AwakeEffect = "eff_bu_at_awk0{0}_01";
    static constexpr auto BreakEffect = "eff_bu_at_brk0{0}_01";
    static constexpr auto RevEffect = "eff_bu_at_rev0{0}_01";
    static constexpr int TriggerScreen = 1;
    static constexpr int TriggerIcon = 2;
    static constexpr int TriggerUI = 3;

    void Initialize(Ref<Camera> camera, Ref<UiRect> target);
    void PlayBreakIcon(const Ref<RawImage>& image);
    void PlayResurrectionIcon(const Ref<RawImage>& image);
    void PlayAwakeIcons(const std::vector<Ref<RawImage>>& images);
    void PlayBreakScreen();
    void PlayResurrectionScreen(float x, float y);
    void PlayAwakeScreen(const std::vector<Ref<RawImage>>& images);
    void PlayResurrectionUI();
    void PlayAwakeUI();

private:
    COMPONENT(BreakAttachmentUIEffect, Component);
    /// Null when the effect does not exist or nothing is set up to show it.
    Ref<LumoInstance> Create(const char* effect, int trigger);
    void MoveOver(const Ref<LumoInstance>& effect, const Ref<RawImage>& image);

    Ref<Camera> cameraUI;
    Ref<UiRect> targetTransform;
};

/// The production of one broken or revived attachment icon; its timeline calls the effects.
class BreakAttachmentIconAnimController final : public BaseAnimController {
public:
    void SetBreakAttachmentUIEffect(Ref<BreakAttachmentUIEffect> effect) { breakAttachmentUIEffect = effect; }
    void SetAttachmentIcon(const std::string& iconName);
    /// The three slots of the production: 0 in the middle, 1 left, 2 right.
    void SetPosition(int pos);
    void PlayBreakEffect();
    void PlayResurrectionEffect();
    void PlayResurrectionUIEffect();

private:
    COMPONENT(BreakAttachmentIconAnimController, BaseAnimController);

    Ref<RawImage> image;
    int posIndex = -1;
    Ref<BreakAttachmentUIEffect> breakAttachmentUIEffect;
};

/// The production of an awakening's attachment icons; its timeline calls the effects.
class AwakeAttachmentIconAnimController final : public BaseAnimController {
public:
    void SetBreakAttachmentUIEffect(Ref<BreakAttachmentUIEffect> effect) { breakAttachmentUIEffect = effect; }
    /// Icons beyond the names are hidden.
    void SetAwakeAttachmentIcon(const std::vector<std::string>& names);
    void PlayAwakeScreen();
    void PlayAwakeUIEffect();

private:
    COMPONENT(AwakeAttachmentIconAnimController, BaseAnimController);

    std::vector<Ref<RawImage>> iconImage;
    Ref<BreakAttachmentUIEffect> breakAttachmentUIEffect;
};

} // namespace drevan
