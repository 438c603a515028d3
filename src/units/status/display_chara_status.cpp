#include "units/status/display_chara_status.h"

#include "data/text/localize.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "lists/icons/home_unit_icon.h"
#include "lists/icons/icon_array_folder.h"
#include "shell/util/objects.h"
#include "units/master/master_unit_info.h"
#include "units/params/chara_param.h"
#include "units/status/change_status_anim.h"

namespace drevan {

SCHEMA(DisplayCharaStatus,
       OPTIONAL_FIELDS(_unitIcon, _rarityImage, _typeImage, _nameText, _levelTitleText, _levelText, _apTitleText,
                       _apText, _hpTitleText, _hpText, _atkTitleText, _atkText, _brdTitleText, _brdText, _energyText));

namespace {

void SetPlain(const Ref<Text>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

void SetEmpty(const Ref<Text>& text, bool isBlackColor) {
    if (text) {
        ChangeStatusAnim::SetEmpty(*text, isBlackColor);
    }
}

void SetBase(const Ref<Text>& text, int64_t value, bool isBlackColor, bool special) {
    if (text) {
        ChangeStatusAnim::SetStatusText(*text, value, true, true, isBlackColor, special);
    }
}

void DisableAnim(const Ref<ChangeStatusAnim>& anim) {
    if (anim) {
        anim->Disable();
    }
}

void ShowSprite(const Ref<Image>& image, const NamedSprite& sprite) {
    if (image) {
        image->SetEnabled(true);
        sprite.PutOn(image);
    }
}

void HideImage(const Ref<Image>& image) {
    if (image) {
        image->SetEnabled(false);
    }
}

} // namespace

void DisplayCharaStatus::SetTitles() {
    SetPlain(_levelTitleText, Localize("HO_PRM_01"));
    SetPlain(_apTitleText, Localize("HO_PRM_03"));
    SetPlain(_hpTitleText, Localize("HO_PRM_06"));
    SetPlain(_atkTitleText, Localize("HO_PRM_07"));
    SetPlain(_brdTitleText, Localize("HO_PRM_09"));
}

void DisplayCharaStatus::SetData(const std::shared_ptr<CharaParam>& unit, ClickCallback onClick,
                                 UnitCallback onLongPress, bool isPlusAnim, bool isTotalBonus, bool isBlackColor,
                                 bool isSimpleIconView) {
    if (_unitIcon) {
        _unitIcon->object().SetActive(true);
        // The full icon would repeat the level and marks that the block shows itself.
        _unitIcon->SetSimpleData(unit, std::move(onClick), std::move(onLongPress));
    }
    if (unit->masterInfo->CanBattle()) {
        SetPlain(_apText, std::to_string(unit->dispAp()));
        SetPlain(_energyText, std::to_string(unit->dispBrd()));
    } else {
        SetPlain(_apText, "-");
        SetPlain(_energyText, "-");
    }
    SetBaseData(*unit, isPlusAnim, isTotalBonus, isBlackColor);
}

void DisplayCharaStatus::SetBaseData(const CharaParam& unit, bool isPlusAnim, bool isTotalBonus, bool isBlackColor) {
    _isTotalBonus = isTotalBonus;
    const bool canBattle = unit.masterInfo->CanBattle();
    const bool special = unit.isSpecialEffectBonus();
    SetPlain(_nameText, unit.name);
    ShowSprite(_rarityImage, IconArrayFolder::GetRaritySprite(unit.rarity()));
    if (unit.masterInfo->IsBuildup()) {
        ShowSprite(_typeImage, IconArrayFolder::GetTypeSprite(unit.attribute()));
    } else {
        HideImage(_typeImage);
    }
    SetTitles();
    SetPlain(_levelText, unit.level < unit.maxLevel ? std::to_string(unit.level) : Localize("HO_TEA_STR_CHA_TRA_14"));
    if (canBattle) {
        SetBase(_hpText, isTotalBonus ? unit.dispTotalBonusHp() : unit.dispHp(), isBlackColor, special);
        SetBase(_atkText, isTotalBonus ? unit.dispTotalBonusAtk() : unit.dispAtk(), isBlackColor, special);
        SetBase(_brdText, isTotalBonus ? unit.dispTotalBonusDef() : unit.dispDef(), isBlackColor, special);
    } else {
        for (const Ref<Text>* text : {&_apText, &_energyText, &_hpText, &_atkText, &_brdText}) {
            SetEmpty(*text, isBlackColor);
        }
        AlphaAnimDisable(unit, false);
    }
    if (isPlusAnim) {
        InitAllPlusAnim(unit, canBattle, isBlackColor, special);
    }
}

bool DisplayCharaStatus::AlphaAnimDisable(const CharaParam& unit, bool isCanBattle) {
    if (isCanBattle) {
        return false;
    }
    DisableAnim(_hpAlpha);
    DisableAnim(_atkAlpha);
    DisableAnim(_brdAlpha);
    return true;
}

void DisplayCharaStatus::InitAllPlusAnim(const CharaParam& unit, bool isCanBattle, bool isBlackColor,
                                         bool isSpecialEffectBonus) {
    if (AlphaAnimDisable(unit, isCanBattle)) {
        return;
    }
    const auto start = [&](Ref<ChangeStatusAnim>& anim, const Ref<Text>& text, int64_t base, int64_t bonus) {
        anim = ChangeStatusAnim::CreateChangeStatusAnim(text);
        if (anim) {
            anim->SetData(text, int(base), bonus, isBlackColor, isSpecialEffectBonus);
        }
    };
    start(_hpAlpha, _hpText, _isTotalBonus ? unit.dispTotalBonusHp() : unit.dispHp(), unit.bonusHp());
    start(_atkAlpha, _atkText, _isTotalBonus ? unit.dispTotalBonusAtk() : unit.dispAtk(), unit.bonusAtk());
    start(_brdAlpha, _brdText, _isTotalBonus ? unit.dispTotalBonusDef() : unit.dispDef(), unit.bonusDef());
}

void DisplayCharaStatus::Empty(bool isBlackColor) {
    SafeActive(_unitIcon, false);
    SetPlain(_nameText, "");
    HideImage(_rarityImage);
    HideImage(_typeImage);
    SetTitles();
    SetPlain(_levelText, "-");
    for (const Ref<Text>* text : {&_apText, &_hpText, &_atkText, &_brdText, &_energyText}) {
        SetEmpty(*text, isBlackColor);
    }
    DisableAnim(_hpAlpha);
    DisableAnim(_atkAlpha);
    DisableAnim(_brdAlpha);
}

} // namespace drevan
