/*
 * Fills the weapon block of a unit's status display from a `CharaParam`, and skips each part the
 * layout leaves out. `SetData` is the entry: it writes the texts, then hands over to
 * `InitAllPlusAnim` when the caller wants values and bonuses to alternate. A unit without a weapon
 * goes to `Empty` instead, and one that cannot fight keeps its weapon's name and levels but has
 * its AP and durability emptied. `_isTotalBonus` carries the chosen mode from `SetData` to the
 * animations.
 */
#include "units/status/display_equip_status.h"

#include "assets/icons/icon_atlas_manager.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "units/master/master_unit_info.h"
#include "units/params/chara_param.h"
#include "units/status/change_status_anim.h"

namespace drevan {

// `_apAlpha`, `_energyAlpha` and `_isTotalBonus` are not listed because they are set while
// running, not by the layout.
SCHEMA(DisplayEquipStatus, OPTIONAL_FIELDS(_iconIamge, _nameText, _typeText, _buildUpCountText, _maxbuildUpCountText,
                                           _resonanceText, _apText, _energyText));

namespace {

void SetPlain(const Ref<Text>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

} // namespace

void DisplayEquipStatus::SetData(const CharaParam& cp, bool isPlusAnim, bool isTotalBonus, bool isBlackColor) {
    // Stored before the animations start, since `InitAllPlusAnim` takes no such argument and must
    // show the same base values as the texts below.
    _isTotalBonus = isTotalBonus;
    const bool canBattle = cp.masterInfo->CanBattle();
    // An ID of 0 stands for no weapon, so nothing further is read from it.
    if (cp.weapon.ID() == 0) {
        return Empty(isBlackColor);
    }
    const bool special = cp.isSpecialEffectBonus();
    if (_iconIamge) {
        _iconIamge->object().SetActive(true);
        IconAtlasManager::SetWeaponIcon(_iconIamge, cp.weapon.icon());
    }
    SetPlain(_nameText, cp.weapon.Name());
    SetPlain(_typeText, cp.weapon.GetTypeString());
    SetPlain(_buildUpCountText, std::to_string(cp.weapon.Level));
    SetPlain(_maxbuildUpCountText, std::to_string(cp.weapon.MaxLevel()));
    SetPlain(_resonanceText, cp.weapon.ResonanceText());
    if (canBattle) {
        if (_apText) {
            ChangeStatusAnim::SetStatusText(*_apText, isTotalBonus ? cp.dispTotalBonusAp() : cp.dispAp(), true, true,
                                            isBlackColor, special);
        }
        if (_energyText) {
            ChangeStatusAnim::SetStatusText(*_energyText, isTotalBonus ? cp.dispTotalBonusBrd() : cp.dispBrd(), true,
                                            true, isBlackColor, special);
        }
    } else {
        for (const Ref<Text>* text : {&_apText, &_energyText}) {
            if (*text) {
                ChangeStatusAnim::SetEmpty(**text, isBlackColor);
            }
        }
        // Alternations left from an earlier unit would otherwise go on writing over the emptied
        // texts.
        AlphaAnimDisable(cp, false);
    }
    if (isPlusAnim) {
        InitAllPlusAnim(cp, canBattle, isBlackColor, special);
    }
}

// Returns true when the unit cannot fight, which tells `InitAllPlusAnim` to start nothing. For a
// unit that can fight it touches no animation.
bool DisplayEquipStatus::AlphaAnimDisable(const CharaParam&, bool isCanBattle) {
    if (isCanBattle) {
        return false;
    }
    for (const Ref<ChangeStatusAnim>* anim : {&_apAlpha, &_energyAlpha}) {
        if (*anim) {
            (*anim)->Disable();
        }
    }
    return true;
}

void DisplayEquipStatus::InitAllPlusAnim(const CharaParam& unit, bool isCanBattle, bool isBlackColor,
                                         bool isSpecialEffectBonus) {
    if (AlphaAnimDisable(unit, isCanBattle)) {
        return;
    }
    // The animation is kept in the member passed by reference, so that `AlphaAnimDisable` and
    // `Empty` can stop it later. No animation may come back, and then the text simply keeps its
    // value.
    const auto start = [&](Ref<ChangeStatusAnim>& anim, const Ref<Text>& text, int base, int64_t bonus) {
        anim = ChangeStatusAnim::CreateChangeStatusAnim(text);
        if (anim) {
            anim->SetData(text, base, bonus, isBlackColor, isSpecialEffectBonus);
        }
    };
    start(_apAlpha, _apText, _isTotalBonus ? unit.dispTotalBonusAp() : unit.dispAp(), unit.bonusAp());
    start(_energyAlpha, _energyText, _isTotalBonus ? unit.dispTotalBonusBrd() : unit.dispBrd(), unit.bonusBrd());
}

void DisplayEquipStatus::Empty(bool isBlackColor) {
    if (_iconIamge) {
        _iconIamge->object().SetActive(false);
    }
    for (const Ref<Text>* text : {&_nameText, &_typeText, &_buildUpCountText, &_maxbuildUpCountText}) {
        SetPlain(*text, "");
    }
    for (const Ref<Text>* text : {&_apText, &_energyText}) {
        if (*text) {
            ChangeStatusAnim::SetEmpty(**text, isBlackColor);
        }
    }
    for (const Ref<ChangeStatusAnim>* anim : {&_apAlpha, &_energyAlpha}) {
        if (*anim) {
            (*anim)->Disable();
        }
    }
}

} // namespace drevan
