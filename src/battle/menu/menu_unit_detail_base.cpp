/*
 * Holds what a unit detail page needs to build its list: text keys per condition kind, the
 * arithmetic that merges several changes into one value, and the handling of the list's lines.
 * Numbered lines come from a pool that only grows and is reused by index; headings and delimiters
 * are made once and kept by the caller. Both kinds share one parent, and siblingIndex decides
 * their order, so lines have to be requested from top to bottom.
 */
#include "battle/menu/menu_unit_detail_base.h"

#include "data/text/localize.h"
#include "engine/scene/objects.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/widgets/template_create.h"
#include "units/attachments/attachment_data.h"
#include "units/attachments/attachment_icon.h"
#include "units/attachments/equip_attachment_area.h"
#include "units/master/master_data_holder.h"
#include "units/params/chara_param.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace drevan {

SCHEMA(MenuUnitDetailBase,
       FIELDS(_dispCharaStatus, _skillTitleText, _skillDetailText, _skillChangeButtonsObj, _skill2ChangeButtonsObj,
              _awakeChangeButtonsObj, _awakeChangeButtonText, _dispEquipStatus, _textAp, _textDur, _statusContent,
              _statusItemTemplate, _textItemTemplate, _delimiterTemplate, _abilityInvalidRoot),
       OPTIONAL_FIELDS(_typeImage, _levelMaxText, _createAttachmentIcons, _attachmentDialogBg, _equipAttachmentArea));

using enum ConditionKind;

// Text keys for rates and for states that count turns. An empty key gives a line without text,
// while a kind that is absent makes GetTagString throw, so a kind that can be listed needs an
// entry here and in _FixedTextDic.
const std::map<ConditionKind, std::string> MenuUnitDetailBase::_NonFixedTextDic = {
    {Bleed, "SK_BA_1"},
    {Paralysed, "SK_BA_2"},
    {Confused, "SK_BA_3"},
    {AttackUp, "SK_BA_4"},
    {AttackDown, "SK_BA_5"},
    {BreakUp, "SK_BA_6"},
    {BreakDown, "SK_BA_7"},
    {All, ""},
    {Invincible, ""},
    {AbsoluteAvoiddance, ""},
    {AbsoluteDefense, ""},
    {BreakDefUp, "SK_BA_8"},
    {BreakDefDown, "SK_BA_9"},
    {Regenerate, "SK_BA_16"},
    {DefUp, "SK_BA_6"},
    {DefDown, "SK_BA_7"},
    {SkillCut, "SK_BA_19"},
    {AvoidUp, "SK_BA_25"},
    {GuardUp, "SK_BA_26"},
    {BleedRegist, "SK_BA_32"},
    {ParalysedRegist, "SK_BA_33"},
    {ConfusedRegist, "SK_BA_34"},
    {Awake, "SK_BA_30"},
    {BrdCut, "SK_BA_20"},
    {SkillCharge, "SK_BA_35"},
    {WeakeningRegist, "SK_BA_36"},
    {NormBreakUp, "SK_BA_6"},
    {DamageCutAtk, "SK_BA_22"},
    {NewParalysed, "SK_BA_2"},
    {MultiAttackNumUp, "SK_BA_203"},
    {AttackSpeedUp, "SK_BA_200"},
    {MoveSpeedUp, "SK_BA_201"},
    {AttackRangeUp, "SK_BA_202"},
    {CriticalUp, "SK_BA_205"},
    {SpGaugeUp, "SK_BA_205"},
    {MultiAttackNumDown, "SK_BA_112"},
    {AttackSpeedDown, "SK_BA_113"},
    {MoveSpeedDown, "SK_BA_114"},
    {AttackRangeDown, "SK_BA_124"},
    {CriticalDown, "SK_BA_206"},
    {SpGaugeDown, "SK_BA_126"},
    {AvoidDown, "SK_BA_208"},
    {GuardDown, "SK_BA_207"},
    {DefDownInBreaked, "SK_BA_31"},
};

// A fixed damage cut has no text of its own: its line shows none rather than failing the list.
const std::map<ConditionKind, std::string> MenuUnitDetailBase::_FixedTextDic = {
    {Bleed, "SK_BA_1"},
    {Paralysed, "SK_BA_2"},
    {Confused, "SK_BA_3"},
    {AttackUp, "SK_BA_10"},
    {AttackDown, "SK_BA_11"},
    {BreakUp, "SK_BA_13"},
    {BreakDown, "SK_BA_12"},
    {All, ""},
    {Invincible, ""},
    {AbsoluteAvoiddance, ""},
    {AbsoluteDefense, ""},
    {BreakDefUp, "SK_BA_14"},
    {BreakDefDown, "SK_BA_15"},
    {Regenerate, "SK_BA_16"},
    {DefUp, "SK_BA_21"},
    {DefDown, "SK_BA_22"},
    {SkillCut, "SK_BA_23"},
    {AvoidUp, "SK_BA_25"},
    {GuardUp, "SK_BA_26"},
    {BleedRegist, "SK_BA_27"},
    {ParalysedRegist, "SK_BA_28"},
    {ConfusedRegist, "SK_BA_29"},
    {Awake, "SK_BA_30"},
    {BrdCut, "SK_BA_24"},
    {SkillCharge, "SK_BA_35"},
    {WeakeningRegist, "SK_BA_36"},
    {NormBreakUp, "SK_BA_13"},
    {DamageCutAtk, ""},
    {NewParalysed, "SK_BA_2"},
    {MultiAttackNumUp, "SK_BA_203"},
    {AttackSpeedUp, ""},
    {MoveSpeedUp, ""},
    {AttackRangeUp, ""},
    {CriticalUp, "SK_BA_205"},
    {SpGaugeUp, ""},
    {MultiAttackNumDown, "SK_BA_112"},
    {AttackSpeedDown, ""},
    {MoveSpeedDown, ""},
    {AttackRangeDown, ""},
    {CriticalDown, "SK_BA_125"},
    {SpGaugeDown, ""},
    {AvoidDown, "SK_BA_126"},
    {GuardDown, "SK_BA_126"},
    {DefDownInBreaked, "SK_BA_31"},
};

// Used for states without a turn limit. Unlike the two tables above, a missing kind is allowed:
// GetPermanentTag returns null for it.
const std::map<ConditionKind, std::string> MenuUnitDetailBase::_PermanentTextDic = {
    {Bleed, "SK_BA_38"}, {Paralysed, "SK_BA_37"}, {Confused, ""}, {Awake, "SK_BA_39"}, {NewParalysed, "SK_BA_37"},
};

const std::map<UnitAttribute, std::string> MenuUnitDetailBase::DicLocalizedAttrId = {
    {UnitAttribute::Strength, "BAT_WEA_TYP_01"}, {UnitAttribute::Speed, "BAT_WEA_TYP_02"},
    {UnitAttribute::Wizdom, "BAT_WEA_TYP_03"},   {UnitAttribute::Dark, "BAT_WEA_TYP_04"},
    {UnitAttribute::Light, "BAT_WEA_TYP_05"},
};

// For a kind with an empty key the weakness line shows its icon without a name.
const std::map<UnitKind, std::string> MenuUnitDetailBase::DicLocalizedAffiliId = {
    {UnitKind::Drevan, "BAT_WEA_POW_01"},
    {UnitKind::Investigator, "BAT_WEA_POW_02"},
    {UnitKind::Kestrin, ""},
    {UnitKind::General, ""},
    {UnitKind::Other, ""},
};

// Kinds whose rate is shown as the factor itself; SetCreateItems multiplies the rest by 100. At
// 1.25, AttackUp shows 1.25 and GuardUp 125.
const std::vector<ConditionKind> MenuUnitDetailBase::rateDisp = {
    AttackUp,      AttackDown,    DefUp,           DefDown,   AttackSpeedUp, AttackSpeedDown, MoveSpeedUp,
    MoveSpeedDown, AttackRangeUp, AttackRangeDown, SpGaugeUp, SpGaugeDown,   SkillCharge,
};

// `amount` chooses the side and `value` is what is added or multiplied; they differ when a skill
// scales its effect. Fixed amounts are split around 0 and rates around 1, and an amount exactly on
// the split changes nothing. Rates of 1.5 and 0.5 end up as up 1.5 and down 0.5, not as 0.75.
void MenuUnitDetailBase::StateValue::Accumulate(float amount, float value, bool isFixed) {
    if (isFixed) {
        if (amount > 0) {
            _FixedUpValue += value;
        } else if (amount < 0) {
            _FixedDownValue += value;
        }
    } else if (amount > 1) {
        _NonFixedUpValue *= value;
    } else if (amount < 1) {
        _NonFixedDownValue *= value;
    }
}

// The reference points into a static table, so callers may keep its address. Throwing on an
// unknown kind keeps it distinct from a kind that is known but has no text.
const std::string& MenuUnitDetailBase::GetTagString(ConditionKind kind, bool isFixed) {
    const auto& table = isFixed ? _FixedTextDic : _NonFixedTextDic;
    const auto found = table.find(kind);
    if (found == table.end()) {
        throw std::out_of_range("no list text for the condition kind " + std::to_string(int(kind)));
    }
    return found->second;
}

// Null means no entry, and an empty string means an entry without text; callers have to check for
// both.
const std::string* MenuUnitDetailBase::GetPermanentTag(ConditionKind kind) {
    const auto found = _PermanentTextDic.find(kind);
    return found == _PermanentTextDic.end() ? nullptr : &found->second;
}

bool MenuUnitDetailBase::isRateDisp(ConditionKind kind) {
    return std::ranges::find(rateDisp, kind) != rateDisp.end();
}

// Ids 2 to 4 share one text, and an unknown id gives an empty one.
std::string MenuUnitDetailBase::GetAttributeName(int id) {
    switch (id) {
    case 0: return Localize("BAT_MENU_06");
    case 1: return Localize("BAT_MENU_07");
    case 2:
    case 3:
    case 4: return Localize("BAT_MENU_08");
    default: return {};
    }
}

// Icon i belongs to slot i; slots beyond the icons are ignored. _attachmentDispList is indexed
// with the same i, so it has to be at least as long as _setAttachmentIcons.
void MenuUnitDetailBase::CreateAttachment(const CharaParam&, const WeaponParam::Slots& equipAttachments) {
    for (size_t i = 0; i < _setAttachmentIcons.size(); ++i) {
        const Ref<AttachmentIcon>& icon = _setAttachmentIcons[i];
        if (!icon) {
            continue;
        }
        icon->object().SetActive(true);
        if (i < equipAttachments.size()) {
            // A slot whose attachment has no master row gives the icon no new data.
            if (const auto row = MasterData().GetAttachmentInfo(equipAttachments[i].attachmentId)) {
                icon->SeDetailtDialogData(std::make_shared<AttachmentData>(row));
            }
        }
        _attachmentDispList[i] = false;
    }
    for (size_t i = 0; i < _setAttachmentIcons.size(); ++i) {
        SafeActive(_setAttachmentIcons[i], _attachmentDispList[i]);
    }
    SafeActive(_attachmentDialogBg, false);
}

void MenuUnitDetailBase::OnCloseAttachmentDialog() {
    SafeActive(_attachmentDialogBg, false);
}

// An index outside the pool appends a line, which lands at that index only if it equals the pool
// size. Callers therefore count up from 0 without gaps. The sibling index is read but not advanced
// here, so the caller has to raise it after each line.
Ref<SceneObject> MenuUnitDetailBase::ShowPoolLine(int itemNum) {
    Ref<SceneObject> line;
    if (itemNum >= 0 && itemNum < int(_statusItemList.size())) {
        line = _statusItemList[size_t(itemNum)];
    } else {
        line = Instantiate(_statusItemTemplate, _statusContent);
        line->SetLocalPosition(Vec3(0));
        line->SetLocalScale(Vec3(1));
        _statusItemList.push_back(line);
    }
    line->SetActive(true);
    line->SetSiblingIndex(siblingIndex);
    return line;
}

// Takes from the same pool as the conditions; the caller then fills the line with a weakness.
Ref<SceneObject> MenuUnitDetailBase::CreateOtherItem(int itemNum) {
    return ShowPoolLine(itemNum);
}

// `line` is the caller's own field and is filled on first use, so later calls reuse the same
// object. The text is set only at that moment: a different textKey on a later call has no effect.
// An empty key leaves the template's text alone.
void MenuUnitDetailBase::ShowFixedLine(Ref<SceneObject>& line, const Ref<SceneObject>& lineTemplate,
                                       const std::string& textKey) {
    if (!line) {
        line = Instantiate(lineTemplate, _statusContent);
        line->SetLocalPosition(Vec3(0));
        line->SetLocalScale(Vec3(1));
        if (!textKey.empty()) {
            if (const auto text = line->GetComponentInTree<Text>(Include::Inactive)) {
                text->SetText(Localize(textKey));
            }
        }
    }
    line->SetActive(true);
    // Unlike ShowPoolLine, this advances siblingIndex itself; a caller that also raised it would
    // leave a gap.
    line->SetSiblingIndex(siblingIndex++);
}

// Callers may pass a line that was never made, such as the weakness heading when the first enemy
// shown has no weaknesses. siblingIndex stays as it is, since a hidden line takes no place in the
// count.
void MenuUnitDetailBase::HideFixedLine(const Ref<SceneObject>& line) {
    SafeActive(line, false);
}

} // namespace drevan
