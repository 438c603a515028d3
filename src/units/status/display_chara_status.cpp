/*
 * Fills a status block with one unit's data (icon, face, names, experience, sprites and values) or
 * blanks it. The SetData overloads set the icon and pass what all units have in common to
 * SetBaseData. For the area fight a second step then overwrites HP, attack and defence and fills
 * that fight's own values and ranks. Alternating values run through ChangeStatusAnim components,
 * which are kept in members so that a later fill can stop them.
 */
#include "units/status/display_chara_status.h"

#include "assets/icons/icon_atlas_manager.h"
#include "data/text/localize.h"
#include "engine/scene/objects.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "shell/debug_log.h"
#include "shell/shared_objects_area_fight.h"
#include "ui/widgets/template_create.h"
#include "units/icons/home_unit_icon.h"
#include "units/icons/icon_array_folder.h"
#include "units/icons/unit_rank_text.h"
#include "units/master/area_fight_master_holder.h"
#include "units/master/master_unit_info.h"
#include "units/params/area_fight_chara_param.h"
#include "units/params/chara_param.h"
#include "units/status/change_status_anim.h"

namespace drevan {

// A layout may leave these out, which is why the helpers below test a reference before they use
// it.
SCHEMA(DisplayCharaStatus,
       OPTIONAL_FIELDS(_unitIconPrefab, _unitIcon, _faceImage, _frameImage, _nameText, _aliasText, _rarityImage,
                       _genderImage, _raceImage, _typeImage, _levelTitleText, _levelText, _apTitleText, _apText,
                       _hpTitleText, _hpText, _atkTitleText, _atkText, _brdTitleText, _brdText, _energyText,
                       _expTitleText, _expText, _expNextText, _expSlider, _atkSpeedText, _atkSpeedRankText,
                       _moveSpeedText, _moveSpeedRankText, _atkRangeText, _atkRangeRankText, _skillChargeText,
                       _skillChargeRankText, _knocbackHpText, _knocbackAtkText, _knocbackAtkRankText, _multiAtkText));

namespace {

using ParamType = AreaFightParamInfo::ParamType;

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

// Writes at full alpha, which also undoes an alpha of 0 left by a fade.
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
        // HideImage may have switched the image off for the previous unit.
        image->SetEnabled(true);
        sprite.PutOn(image);
    }
}

void HideImage(const Ref<Image>& image) {
    if (image) {
        image->SetEnabled(false);
    }
}

void SetRank(const Ref<UnitRankText>& rank, ParamType type, int value) {
    // Without the area fight's master data the rank keeps what it shows.
    if (rank && AreaFightHub().areaFightMasterHolder) {
        // DisableRanks may have run for the previous unit, so the rank is enabled before it gets
        // its data.
        rank->Enable();
        rank->SetData(AreaFightHub().areaFightMasterHolder->GetRankTextData(type, value));
    }
}

/// Starts the alternation of one value; the text's component is kept in `anim`. The value and its bonus take turns in
/// the one text ("347", then a green "+37") on a fixed rhythm: the status rows' own form, which shows no sum.
void StartPlusAnim(Ref<ChangeStatusAnim>& anim, const Ref<Text>& text, int64_t base, int64_t bonus, bool isBlackColor,
                   bool special) {
    // A text has one such component, so filling the block again reuses it and replaces its
    // numbers. A missing text leaves `anim` empty, which DisableAnim accepts.
    anim = ChangeStatusAnim::CreateChangeStatusAnim(text);
    if (anim) {
        anim->SetData(text, int(base), bonus, isBlackColor, special);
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

void DisplayCharaStatus::CreateUnitIcon() {
    // Called on every fill, but an icon that the layout already holds, or that an earlier call
    // made, is kept.
    if (_unitIcon || !_unitIconPrefab) {
        return;
    }
    if (const Ref<SceneObject> icon = _unitIconPrefab->Create()) {
        _unitIcon = icon->GetComponentInTree<HomeUnitIcon>(Include::Inactive);
    }
}

// The unit must not be null, unlike in the overloads that take a pointer for the area fight. AP
// and energy get their numbers here, because SetBaseData can only blank them.
void DisplayCharaStatus::SetData(const std::shared_ptr<CharaParam>& unit, ClickCallback onClick,
                                 UnitCallback onLongPress, bool isPlusAnim, bool isTotalBonus, bool isBlackColor,
                                 bool isSimpleIconView) {
    CreateUnitIcon();
    if (_unitIcon) {
        _unitIcon->object().SetActive(true);
        // The block shows the level and the marks itself.
        if (isSimpleIconView) {
            _unitIcon->SetSimpleData(unit, std::move(onClick), std::move(onLongPress));
        } else {
            _unitIcon->SetIconOnlyData(unit, std::move(onClick), std::move(onLongPress), true, true);
        }
    }
    if (unit->masterInfo->CanBattle()) {
        SetPlain(_apText, std::to_string(unit->dispAp()));
        // The energy text shows dispBrd(), whereas _brdText shows dispDef() in SetBaseData; do not
        // pair them by name.
        SetPlain(_energyText, std::to_string(unit->dispBrd()));
    } else {
        SetPlain(_apText, "-");
        SetPlain(_energyText, "-");
    }
    SetBaseData(*unit, isPlusAnim, isTotalBonus, isBlackColor);
}

void DisplayCharaStatus::SetBaseData(const CharaParamBase& unit, bool isPlusAnim, bool isTotalBonus,
                                     bool isBlackColor) {
    // Stored before anything else, since InitAllPlusAnim and SetAreaFightLeaderBase read it later.
    _isTotalBonus = isTotalBonus;
    const bool canBattle = unit.masterInfo->CanBattle();
    const bool special = unit.isSpecialEffectBonus();
    if (_faceImage) {
        try {
            _faceImage->object().SetActive(true);
            IconAtlasManager::SetFaceTexture(_faceImage, unit.icon());
        } catch (const std::exception& error) {
            // A face that cannot be shown leaves the rest of the block to fill.
            DebugLog::LogWarning(error.what());
        }
    }
    SetPlain(_nameText, unit.name);
    SetPlain(_aliasText, unit.alias);
    SetPlain(_expTitleText, Localize("HO_PRM_04"));
    // Below the level cap, exp counts towards nextLevelExp: with 30 of 120 the texts read "30" and
    // "90" and the slider stands at 0.25. A nextLevelExp of 0 puts the slider at 0 instead of
    // dividing by it.
    if (unit.level < unit.maxLevel) {
        SetPlain(_expText, std::to_string(unit.exp));
        SetPlain(_expNextText, std::to_string(unit.nextLevelExp - unit.exp));
        if (_expSlider) {
            _expSlider->SetValueQuietly(unit.nextLevelExp > 0 ? float(unit.exp) / float(unit.nextLevelExp) : 0);
        }
    } else {
        // At the cap nextLevelExp stands in for the experience, the remainder is a dash and the
        // bar is full.
        SetPlain(_expText, std::to_string(unit.nextLevelExp));
        SetPlain(_expNextText, "-");
        if (_expSlider) {
            _expSlider->SetValueQuietly(1);
        }
    }

    ShowSprite(_rarityImage, IconArrayFolder::GetRaritySprite(unit.rarity()));
    ShowSprite(_frameImage, IconArrayFolder::GetFrameSprite(unit.rarity()));
    // Other has no gender mark. The image has to be hidden, or it would keep the previous unit's
    // sprite; the same goes for race and type below.
    if (unit.gender() == UnitInfo::Gender::Other) {
        HideImage(_genderImage);
    } else {
        ShowSprite(_genderImage, IconArrayFolder::GetGenderSprite(unit.gender()));
    }
    if (unit.masterInfo->IsBuildup()) {
        ShowSprite(_raceImage, IconArrayFolder::GetRaceSprite(unit.kind()));
        ShowSprite(_typeImage, IconArrayFolder::GetTypeSprite(unit.attribute()));
    } else {
        HideImage(_raceImage);
        HideImage(_typeImage);
    }

    SetTitles();
    // At the cap a localised text replaces the number.
    SetPlain(_levelText, unit.level < unit.maxLevel ? std::to_string(unit.level) : Localize("HO_TEA_STR_CHA_TRA_14"));
    if (canBattle) {
        SetBase(_hpText, isTotalBonus ? unit.dispTotalBonusHp() : unit.dispHp(), isBlackColor, special);
        SetBase(_atkText, isTotalBonus ? unit.dispTotalBonusAtk() : unit.dispAtk(), isBlackColor, special);
        SetBase(_brdText, isTotalBonus ? unit.dispTotalBonusDef() : unit.dispDef(), isBlackColor, special);
    } else {
        // AP and energy are included, so the dashes that SetData wrote for such a unit also get
        // the colour of the current look.
        for (const Ref<Text>* text : {&_apText, &_energyText, &_hpText, &_atkText, &_brdText}) {
            SetEmpty(*text, isBlackColor);
        }
        // Stops alternations left over from the previous unit, which would otherwise write numbers
        // over the dashes.
        AlphaAnimDisable(unit, false);
    }
    if (isPlusAnim) {
        // Comes after the plain values because it takes over the same three texts. For a unit that
        // cannot battle it returns without starting anything.
        InitAllPlusAnim(unit, canBattle, isBlackColor, special);
    }
}

// Returns whether the alternations were stopped, which tells InitAllPlusAnim to start none. With
// isCanBattle true it touches nothing.
bool DisplayCharaStatus::AlphaAnimDisable(const CharaParamBase&, bool isCanBattle) {
    if (isCanBattle) {
        return false;
    }
    DisableAnim(_hpAlpha);
    DisableAnim(_atkAlpha);
    DisableAnim(_brdAlpha);
    DisableAnim(_multiAtkAlpha);
    return true;
}

void DisplayCharaStatus::InitAllPlusAnim(const CharaParamBase& unit, bool isCanBattle, bool isBlackColor,
                                         bool isSpecialEffectBonus) {
    if (AlphaAnimDisable(unit, isCanBattle)) {
        return;
    }
    // Makes the same choice as SetBaseData, because an alternation writes its base value at once
    // and would otherwise change the number just shown.
    const bool total = _isTotalBonus;
    StartPlusAnim(_hpAlpha, _hpText, total ? unit.dispTotalBonusHp() : unit.dispHp(), unit.bonusHp(), isBlackColor,
                  isSpecialEffectBonus);
    StartPlusAnim(_atkAlpha, _atkText, total ? unit.dispTotalBonusAtk() : unit.dispAtk(), unit.bonusAtk(), isBlackColor,
                  isSpecialEffectBonus);
    StartPlusAnim(_brdAlpha, _brdText, total ? unit.dispTotalBonusDef() : unit.dispDef(), unit.bonusDef(), isBlackColor,
                  isSpecialEffectBonus);
}

// The area fight.

void DisplayCharaStatus::SetUnitIcon(const std::shared_ptr<CharaParamBase>& unit) {
    CreateUnitIcon();
    if (!_unitIcon) {
        return;
    }
    // A null unit hides the icon, and the next real unit brings it back.
    _unitIcon->object().SetActive(bool(unit));
    if (unit) {
        _unitIcon->SetAreaFightData(unit);
    }
}

void DisplayCharaStatus::SetData(const AreaFightLeaderParam* unit, bool isPlusAnim, bool isTotalBonus,
                                 bool isBlackColor) {
    // The icon takes a shared pointer while the caller only lends a plain one, so the unit is
    // copied. Later changes to the caller's unit do not reach the icon.
    SetUnitIcon(unit ? std::make_shared<AreaFightLeaderParam>(*unit) : nullptr);
    if (unit) {
        SetBaseData(*unit, isPlusAnim, isTotalBonus, isBlackColor);
    }
    // Must follow SetBaseData: it replaces HP, attack and defence with the leader's figures and
    // reads the _isTotalBonus stored there. It also runs for a null unit, to blank the area-fight
    // values.
    SetAreaFightLeaderBase(unit, isPlusAnim, false, isBlackColor);
}

void DisplayCharaStatus::SetData(const AreaFightSupportParam* unit, bool isPlusAnim, bool isTotalBonus,
                                 bool isBlackColor) {
    SetUnitIcon(unit ? std::make_shared<AreaFightSupportParam>(*unit) : nullptr);
    if (unit) {
        SetBaseData(*unit, isPlusAnim, isTotalBonus, isBlackColor);
    }
    // Comes second for the same reason: hp(), atk() and def() replace the numbers that SetBaseData
    // wrote.
    SetAreaFightSupportBase(unit, isBlackColor);
}

void DisplayCharaStatus::SetAreaFightData(const AreaFightCharaParam& unit, bool isPlusAnim, bool isTotalBonus,
                                          bool isBlackColor) {
    // A pointer dynamic_cast gives null for a class that does not match, so a unit that is neither
    // leader nor support goes on as a null support and ends in AraeFightEmpty.
    if (const auto* leader = dynamic_cast<const AreaFightLeaderParam*>(&unit)) {
        SetData(leader, isPlusAnim, isTotalBonus, isBlackColor);
    } else {
        SetData(dynamic_cast<const AreaFightSupportParam*>(&unit), isPlusAnim, isTotalBonus, isBlackColor);
    }
}

void DisplayCharaStatus::SetAreaFightLeaderBase(const AreaFightLeaderParam* unit, bool isPlusAnim, bool,
                                                bool isBlackColor) {
    if (!unit) {
        return AraeFightEmpty(isBlackColor);
    }
    const bool total = _isTotalBonus;
    SetBase(_hpText, total ? unit->leaderDispHp() : unit->hp(), isBlackColor, false);
    SetBase(_atkText, total ? unit->leaderDispAtk() : unit->atk(), isBlackColor, false);
    SetBase(_brdText, total ? unit->leaderDispDef() : unit->def(), isBlackColor, false);
    if (isPlusAnim) {
        // Takes over any alternation that SetBaseData began on these texts, now with the leader's
        // numbers and without the special-effect colour.
        InitAllAreafightPlusAnim(*unit, isBlackColor);
    }
    // Speeds, range, charge and knockback do not depend on _isTotalBonus and do not alternate; the
    // multi-attack number does both.
    SetPlain(_atkSpeedText, std::to_string(unit->leaderDispAtkSpeed()));
    SetPlain(_moveSpeedText, std::to_string(unit->leaderDispMoveSpeed()));
    SetPlain(_atkRangeText, std::to_string(unit->leaderDispRange()));
    SetPlain(_skillChargeText, std::to_string(unit->leaderDispSkillCharge()));
    SetPlain(_knocbackHpText, std::to_string(unit->leaderDispKnockbackHp()));
    SetPlain(_knocbackAtkText, std::to_string(unit->areaFightKnockbackPower()));
    SetBase(_multiAtkText, total ? unit->leaderDispMultiAttackNum() : unit->areaFightMultiAttackNum(), isBlackColor,
            false);
    // A rank is worked out from the same figure that its text shows, so change the two together.
    SetRank(_atkSpeedRankText, ParamType::AttackSpeed, unit->leaderDispAtkSpeed());
    SetRank(_moveSpeedRankText, ParamType::MoveSpeed, unit->leaderDispMoveSpeed());
    SetRank(_atkRangeRankText, ParamType::AttackRange, unit->leaderDispRange());
    SetRank(_skillChargeRankText, ParamType::SkillGaugeCharge, unit->leaderDispSkillCharge());
    SetRank(_knocbackAtkRankText, ParamType::KnockbackPower, unit->areaFightKnockbackPower());
}

void DisplayCharaStatus::InitAllAreafightPlusAnim(const AreaFightLeaderParam& unit, bool isBlackColor) {
    if (AlphaAnimDisable(unit, true)) {
        return;
    }
    StartPlusAnim(_hpAlpha, _hpText, unit.leaderDispHp(), unit.bonusLeaderHp(), isBlackColor, false);
    StartPlusAnim(_atkAlpha, _atkText, unit.leaderDispAtk(), unit.bonusLeaderAtk(), isBlackColor, false);
    StartPlusAnim(_brdAlpha, _brdText, unit.leaderDispDef(), unit.bonusLeaderDef(), isBlackColor, false);
    // A fourth alternation that InitAllPlusAnim does not have; AlphaAnimDisable and Empty
    // therefore stop _multiAtkAlpha as well.
    StartPlusAnim(_multiAtkAlpha, _multiAtkText, unit.leaderDispMultiAttackNum(), unit.bonusLeaderMultiAttackNum(),
                  isBlackColor, false);
}

void DisplayCharaStatus::SetAreaFightSupportBase(const AreaFightSupportParam* unit, bool isBlackColor) {
    if (!unit) {
        return AraeFightEmpty(isBlackColor);
    }
    SetBase(_hpText, unit->hp(), isBlackColor, false);
    SetBase(_atkText, unit->atk(), isBlackColor, false);
    SetBase(_brdText, unit->def(), isBlackColor, false);
    // A support unit shows dashes for these values, and its ranks are switched off below.
    for (const Ref<Text>* text : {&_atkSpeedText, &_moveSpeedText, &_atkRangeText, &_skillChargeText, &_knocbackHpText,
                                  &_knocbackAtkText, &_multiAtkText}) {
        SetPlain(*text, "-");
    }
    DisableRanks(isBlackColor);
}

// SetRank enables a rank again when the next leader is shown.
void DisplayCharaStatus::DisableRanks(bool isBlackColor) {
    for (const Ref<UnitRankText>* rank :
         {&_atkSpeedRankText, &_moveSpeedRankText, &_atkRangeRankText, &_skillChargeRankText, &_knocbackAtkRankText}) {
        if (*rank) {
            (*rank)->Disable(isBlackColor);
        }
    }
}

// HP, attack and defence are not touched here; Empty blanks them itself before it calls this.
void DisplayCharaStatus::AraeFightEmpty(bool isBlackColor) {
    for (const Ref<Text>* text :
         {&_atkSpeedText, &_atkRangeText, &_skillChargeText, &_knocbackHpText, &_knocbackAtkText, &_multiAtkText}) {
        SetEmpty(*text, isBlackColor);
    }
    SetPlain(_moveSpeedText, "-");
    DisableRanks(isBlackColor);
}

void DisplayCharaStatus::Empty(bool isBlackColor) {
    SafeActive(_unitIcon, false);
    if (_faceImage) {
        _faceImage->object().SetActive(false);
    }
    SetPlain(_nameText, "");
    SetPlain(_aliasText, "");
    for (const Ref<Image>* image : {&_rarityImage, &_frameImage, &_raceImage, &_genderImage, &_typeImage}) {
        HideImage(*image);
    }
    // The titles stay in an empty block; only the values turn into dashes.
    SetTitles();
    SetPlain(_levelText, "-");
    for (const Ref<Text>* text : {&_apText, &_hpText, &_atkText, &_brdText, &_energyText}) {
        SetEmpty(*text, isBlackColor);
    }
    AraeFightEmpty(isBlackColor);
    // Without these stops a running alternation would put the old unit's numbers back over the
    // dashes at its next swap.
    DisableAnim(_hpAlpha);
    DisableAnim(_atkAlpha);
    DisableAnim(_brdAlpha);
    DisableAnim(_multiAtkAlpha);
}

} // namespace drevan
