/*
 * Lays out an enemy's attachment row, recolours its slots as attachments break or revive, and
 * spawns the matching 2D effects. BreakAttachmentUI hands back the icons it touched, so a caller
 * can pass them to BreakAttachmentUIEffect, which shows nothing until Initialize has given it a
 * camera and a target. Each effect name is a template that takes a trigger number for screen, icon
 * or UI. The two icon controllers forward their handlers to an effect component and do nothing
 * while it is unset.
 */
#include "battle/hud/break_attachment_ui.h"

#include "assets/icons/icon_atlas_manager.h"
#include "battle/actors/battle_actor.h"
#include "battle/presentation/effects/effect_manager.h"
#include "engine/core/format.h"
#include "engine/effects/lumo_instance.h"
#include "engine/effects/lumo_system.h"
#include "engine/render/camera.h"
#include "engine/scene/objects.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "shell/shared_objects_master_data.h"
#include "units/abilities/ability_info.h"
#include "units/attachments/attachment_info.h"
#include "units/icons/icon_array_folder.h"
#include "units/master/master_data_holder.h"
#include "units/params/chara_param.h"

namespace drevan {

SCHEMA(BreakAttachmentUI, FIELDS(_abilityIconList, _abilityBreakIconList, _frameImages));
SCHEMA(BreakAttachmentUIEffect);
SCHEMA(BreakAttachmentIconAnimController, FIELDS(image),
       HANDLERS(PlayBreakEffect, PlayResurrectionEffect, PlayResurrectionUIEffect));
SCHEMA(AwakeAttachmentIconAnimController, FIELDS(iconImage), HANDLERS(PlayAwakeScreen, PlayAwakeUIEffect));

// The row on the plate.

std::vector<Ref<RawImage>> BreakAttachmentUI::InitAttachmentIcon(const BattleActor& actor, const CharaStatus&,
                                                                 bool isAwake, int) {
    // Every slot's name is emptied first, so a slot the new form does not use reports an empty
    // string and not the name of the previous layout.
    _abilityIconNames.assign(_abilityIconList.size(), "");
    for (const Ref<Image>& mark : _abilityBreakIconList) {
        mark->object().SetActive(false);
    }
    std::vector<Ref<RawImage>> awakeIcons;
    const CharaParam& param = *actor.charaParam;
    const auto& abilities = isAwake ? param.awakeAbilityInfos : param.breakAbilityInfos;
    for (size_t i = 0; i < _abilityIconList.size(); ++i) {
        const Ref<RawImage>& icon = _abilityIconList[i];
        // The frame list may be shorter than the icon list; a slot past its end goes without a
        // frame.
        const Ref<Image> frame = i < _frameImages.size() ? _frameImages[i] : nullptr;
        // A slot must pass three tests: it is below the actor's limit, inside the ability list,
        // and its ability is not null. With three icons, three abilities and a limit of 2, the
        // third icon is hidden.
        const bool used = int(i) < actor.attachmentCountMax && i < abilities.size() && abilities[i];
        icon->object().SetActive(used);
        if (frame) {
            frame->object().SetActive(used);
        }
        if (!used) {
            continue;
        }
        // The icon objects are reused from layout to layout, so this takes off the grey that Tint
        // gives a broken slot.
        icon->SetColor(kWhite);
        const AbilityInfo& ability = *abilities[i];
        const std::string name = MasterDataHub().masterDataHolder->GetAttachmentIconName(ability).main;
        IconAtlasManager::SetAttachmentIcon(icon, name);
        _abilityIconNames[i] = name;
        if (isAwake) {
            awakeIcons.push_back(icon);
        }
        if (frame) {
            frame->SetColor(kWhite);
            const auto attachment = MasterDataHub().masterDataHolder->GetAttachmentInfo(ability.id);
            // A rarity the frames do not have takes the first frame.
            IconArrayFolder::GetRaritySprite(Rarity(attachment ? attachment->rarity : 0)).PutOn(frame);
        }
    }
    return awakeIcons;
}

// Breaking and reviving share this and differ only in colour and mark. The icon list alone decides
// which indices are valid; frames and marks are checked separately because their lists may be
// shorter. With three icons, index -1 or 3 changes nothing and returns null.
Ref<RawImage> BreakAttachmentUI::Tint(int index, Color color, bool broken) {
    if (index < 0 || size_t(index) >= _abilityIconList.size()) {
        return nullptr;
    }
    const size_t i = size_t(index);
    _abilityIconList[i]->SetColor(color);
    if (i < _frameImages.size()) {
        _frameImages[i]->SetColor(color);
    }
    if (i < _abilityBreakIconList.size()) {
        _abilityBreakIconList[i]->object().SetActive(broken);
    }
    return _abilityIconList[i];
}

Ref<RawImage> BreakAttachmentUI::BreakedAttachment(int index) {
    return Tint(index, kGray, true);
}

Ref<RawImage> BreakAttachmentUI::ResurrectionAttachment(int index) {
    return Tint(index, kWhite, false);
}

std::string BreakAttachmentUI::GetAbilityIconName(int index) const {
    return index >= 0 && size_t(index) < _abilityIconNames.size() ? _abilityIconNames[size_t(index)] : "";
}

// The effects.

void BreakAttachmentUIEffect::Initialize(Ref<Camera> camera, Ref<UiRect> target) {
    cameraUI = camera;
    targetTransform = target;
}

// The trigger fills the template's placeholder: BreakEffect with TriggerIcon gives
// eff_bu_at_brk02_01. The result can be null, so whoever goes on to move or rename the effect has
// to test it.
Ref<LumoInstance> BreakAttachmentUIEffect::Create(const char* effect, int trigger) {
    if (!cameraUI || !targetTransform || !EffectManager::IsExist()) {
        return nullptr;
    }
    return EffectManager::Instance().CreateEffect(Format(effect, trigger), cameraUI, targetTransform,
                                                  UIVFXLayer::BattleMainFrontOfUI, 1, false, 0);
}

// Accepts null for both, which lets the play methods chain it straight onto Create. The camera
// needs no test of its own here: Create returns null without one, so an effect that arrives
// implies a camera.
void BreakAttachmentUIEffect::MoveOver(const Ref<LumoInstance>& effect, const Ref<RawImage>& image) {
    if (effect && image) {
        effect->object().SetLocalPosition(LumoSystem::PointOver(image->object(), *cameraUI));
    }
}

void BreakAttachmentUIEffect::PlayBreakIcon(const Ref<RawImage>& image) {
    MoveOver(Create(BreakEffect, TriggerIcon), image);
}

void BreakAttachmentUIEffect::PlayResurrectionIcon(const Ref<RawImage>& image) {
    MoveOver(Create(RevEffect, TriggerIcon), image);
}

void BreakAttachmentUIEffect::PlayAwakeIcons(const std::vector<Ref<RawImage>>& images) {
    for (const Ref<RawImage>& image : images) {
        MoveOver(Create(AwakeEffect, TriggerIcon), image);
    }
}

void BreakAttachmentUIEffect::PlayBreakScreen() {
    Create(BreakEffect, TriggerScreen);
}

void BreakAttachmentUIEffect::PlayResurrectionScreen(float x, float y) {
    if (const Ref<LumoInstance> effect = Create(RevEffect, TriggerScreen)) {
        SceneObject& made = effect->object();
        made.SetName(made.name() + "Screen");
        // Only x and y come from the caller. The depth stays as the effect was created with, so it
        // keeps its place in front of or behind other things.
        made.SetPosition({x, y, made.position().z});
    }
}

// Unlike the break and resurrection screens, which make a single effect, this makes one for each
// icon and places it over that icon.
void BreakAttachmentUIEffect::PlayAwakeScreen(const std::vector<Ref<RawImage>>& images) {
    for (const Ref<RawImage>& image : images) {
        MoveOver(Create(AwakeEffect, TriggerScreen), image);
    }
}

void BreakAttachmentUIEffect::PlayResurrectionUI() {
    if (const Ref<LumoInstance> effect = Create(RevEffect, TriggerUI)) {
        effect->object().SetName(effect->object().name() + "UI");
    }
}

void BreakAttachmentUIEffect::PlayAwakeUI() {
    Create(AwakeEffect, TriggerUI);
}

// The icon productions.

void BreakAttachmentIconAnimController::SetAttachmentIcon(const std::string& iconName) {
    IconAtlasManager::SetAttachmentIcon(image, iconName);
}

// The place is remembered even when it is outside the table, because PlayResurrectionUIEffect
// reads it later; the root then stays where it was. Place 1 moves the root to x -200, place 2 to x
// 200.
void BreakAttachmentIconAnimController::SetPosition(int pos) {
    posIndex = pos;
    static constexpr std::array kPlaces = {Vec3(0), Vec3(-200, 0, 0), Vec3(200, 0, 0)};
    if (root && pos >= 0 && size_t(pos) < kPlaces.size()) {
        root->SetLocalPosition(kPlaces[size_t(pos)]);
    }
}

void BreakAttachmentIconAnimController::PlayBreakEffect() {
    if (breakAttachmentUIEffect) {
        breakAttachmentUIEffect->PlayBreakScreen();
    }
}

void BreakAttachmentIconAnimController::PlayResurrectionEffect() {
    if (breakAttachmentUIEffect && root) {
        // Read at the moment of the call, so the effect appears at the icon's current place.
        const Vec3 at = root->position();
        breakAttachmentUIEffect->PlayResurrectionScreen(at.x, at.y);
    }
}

void BreakAttachmentIconAnimController::PlayResurrectionUIEffect() {
    // Only the middle icon starts the HUD effect, so three icons reviving together give one and
    // not three. posIndex begins at -1, so nothing plays until SetPosition has been called with 0.
    if (breakAttachmentUIEffect && posIndex == 0) {
        breakAttachmentUIEffect->PlayResurrectionUI();
    }
}

// Names go to the icons in order, and names past the last icon are ignored.
void AwakeAttachmentIconAnimController::SetAwakeAttachmentIcon(const std::vector<std::string>& names) {
    for (size_t i = 0; i < iconImage.size(); ++i) {
        if (i < names.size()) {
            IconAtlasManager::SetAttachmentIcon(iconImage[i], names[i]);
        } else {
            iconImage[i]->object().SetActive(false);
        }
    }
}

void AwakeAttachmentIconAnimController::PlayAwakeScreen() {
    if (breakAttachmentUIEffect) {
        breakAttachmentUIEffect->PlayAwakeScreen(iconImage);
    }
}

void AwakeAttachmentIconAnimController::PlayAwakeUIEffect() {
    if (breakAttachmentUIEffect) {
        breakAttachmentUIEffect->PlayAwakeUI();
    }
}

} // namespace drevan
