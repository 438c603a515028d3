/*
 * Fills the strip of weak-point marks and gives each mark a stored action that swaps its hidden
 * sprite for the icon of the weakness. WeakpointsUI::SetData reuses or copies marks and hands each
 * one the unit and the battle screen before its data, because the mark's own SetData already reads
 * the unit. Revealing a mark runs the stored action, so attribute and condition icons are looked
 * up at that moment. When the unit changes form, marks without a fixed attribute are shown or
 * hidden again by that form's flags.
 */
#include "battle/hud/weak_points_ui.h"

#include "assets/loaders/sprites.h"
#include "battle/actors/battle_actor.h"
#include "battle/commands/damage_calculation.h"
#include "battle/conditions/breakdown/status_icon_sprite.h"
#include "battle/hud/battle_ui.h"
#include "battle/hud/status_icon.h"
#include "battle/rules/chara_status.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/image.h"
#include "units/icons/icon_array_folder.h"
#include "units/params/chara_param.h"

namespace drevan {

SCHEMA(WeakPointUI, FIELDS(image));
SCHEMA(WeakpointsUI, FIELDS(_markTemplate, _rootObj, _baseImage, _weakImage));

namespace {

using WeakType = EnemyUnitInfo::WeakType;

constexpr auto kHiddenSprite = "icon_weakpoint";

} // namespace

void WeakPointUI::SetData(const EnemyUnitInfo::Weak& weakpoint) {
    // The sprite already on the image is the fallback if the hidden one below does not load.
    hatenaSprite = image->sprite();
    data = weakpoint;
    switch (data.type) {
    case WeakType::Attribute:
        // A point of 0 means no fixed attribute: the icon then comes from the unit's attribute at
        // the time the action runs, so it can differ from one reveal to the next.
        funcChangeImage = [this] {
            const UnitInfo::Attribute attribute = data.point != 0 ? UnitInfo::Attribute(data.point) : AntiAttribute();
            IconArrayFolder::GetTypeSprite(attribute).PutOn(image);
        };
        break;
    case WeakType::Condition:
        funcChangeImage = [this] {
            // Without a battle screen or its icon table, the mark keeps the sprite it has.
            if (battleui && battleui->battleUIResourceManager()) {
                if (const auto& sprites = battleui->battleUIResourceManager()->statusIcons()) {
                    image->SetSprite(sprites->GetSprite(ConditionKind(data.point)));
                }
            }
        };
        break;
    case WeakType::Affiliation: {
        // The side is fixed now: a later change of the unit does not move it.
        const UnitKind side = data.GetAffiliation(actor && actor->charaParam ? actor->charaParam->kind() : UnitKind{});
        funcChangeImage = [this, side] { IconArrayFolder::GetRaceSprite(side).PutOn(image); };
        break;
    }
    default: funcChangeImage = nullptr; break;
    }
    if (const std::shared_ptr<Sprite> hidden = LoadBattleUISprite(kHiddenSprite)) {
        hatenaSprite = hidden;
        image->SetSprite(hidden);
    }
}

// Takes the first attribute of the list. icon_attr is also the memory: with no unit or an empty
// list the previous result is returned, which is Strength at the start.
UnitInfo::Attribute WeakPointUI::AntiAttribute() {
    if (actor) {
        const std::vector<UnitAttribute> strong = DamageCalculation::GetBadAttribute(actor->ActorAttribute());
        if (!strong.empty()) {
            icon_attr = strong.front();
        }
    }
    return icon_attr;
}

void WeakPointUI::ChangeIcon() {
    if (!object().active()) {
        object().SetActive(true);
    }
    StartRoutine(ChangeIconLater());
}

Routine WeakPointUI::ChangeIconLater() {
    co_await Frames(2);
    // The action is read after the wait, so if SetData runs within those two frames, the new
    // weakness is the one shown.
    if (funcChangeImage) {
        funcChangeImage();
    }
}

void WeakPointUI::TypeChangeWeakPointReturn(int index, bool is_awaked) {
    // Marks with a fixed attribute, a condition or a side do not depend on the form and keep their
    // present sprite.
    if (data.type != WeakType::Attribute || data.point != 0 || !actor) {
        return;
    }
    const CharaStatus& status = *actor->charaStatus();
    const std::vector<bool>& flags = is_awaked ? status.dispAwakeWeakFlg : status.dispWeakFlg;
    // An index beyond the flags counts as not yet revealed. With flags {true, false}, mark 0 shows
    // its icon at once, while marks 1 and 2 go back to the hidden sprite.
    if (index >= 0 && size_t(index) < flags.size() && flags[size_t(index)]) {
        if (funcChangeImage) {
            funcChangeImage();
        }
    } else {
        ReturnHatena();
    }
}

void WeakPointUI::ReturnHatena() {
    image->SetSprite(hatenaSprite);
}

void WeakpointsUI::SetData(const std::vector<EnemyUnitInfo::Weak>& weakpoints) {
    // Marks are kept for reuse, never destroyed here. Going from four weaknesses to two switches
    // all four off, then only the first two on again.
    for (const Ref<SceneObject>& mark : objs) {
        mark->SetActive(false);
    }
    _weakImage->SetActive(!weakpoints.empty());
    _baseImage->SetActive(!weakpoints.empty());
    if (weakpoints.empty()) {
        return;
    }
    for (size_t i = 0; i < weakpoints.size(); ++i) {
        if (i >= objs.size()) {
            objs.push_back(Instantiate(_markTemplate, _rootObj));
        }
        const Ref<SceneObject>& mark = objs[i];
        mark->SetActive(true);
        if (const Ref<WeakPointUI> ui = mark->GetComponent<WeakPointUI>()) {
            ui->SetBattleActor(_actor);
            ui->SetBattleUI(_battleUi);
            ui->SetData(weakpoints[i]);
        }
    }
    if (const Ref<UiRect> rect = _baseImage->rect()) {
        // Three weaknesses give 32 * 3 + 4 = 100.
        rect->SetWidth(ICON_WIDTH * float(weakpoints.size()) + 4);
    }
}

Ref<WeakPointUI> WeakpointsUI::GetObj(const EnemyUnitInfo::Weak& weak) const {
    for (const Ref<SceneObject>& mark : objs) {
        const Ref<WeakPointUI> ui = mark->GetComponent<WeakPointUI>();
        if (ui && ui->IsSetData(weak)) {
            return ui;
        }
    }
    return nullptr;
}

void WeakpointsUI::TypeChangeWeakPointReturn(bool is_awaking) {
    int index = 0;
    for (const Ref<SceneObject>& mark : objs) {
        if (const Ref<WeakPointUI> ui = mark->GetComponent<WeakPointUI>()) {
            // The index also advances for marks that ignore the call, so it stays the mark's place
            // in the strip, which is what the flags are looked up by.
            ui->TypeChangeWeakPointReturn(index++, is_awaking);
        }
    }
}

} // namespace drevan
