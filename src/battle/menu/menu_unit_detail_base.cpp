#include "battle/menu/menu_unit_detail_base.h"

#include "data/master/master_data_holder.h"
#include "data/text/localize.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/util/objects.h"
#include "shell/util/template_create.h"
#include "units/attachments/attachment_data.h"
#include "units/attachments/attachment_icon.h"
#include "units/attachments/equip_attachment_area.h"
#include "units/params/chara_param.h"

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>

namespace drevan {

SCHEMA(MenuUnitDetailBase,
       FIELDS(_dispCharaStatus, _skillTitleText, _skillDetailText, _skillChangeButtonsObj, _skill2ChangeButtonsObj,
              _awakeChangeButtonsObj, _awakeChangeButtonText, _dispEquipStatus, _textAp, _textDur, _statusContent,
              _statusItemTemplate, _textItemTemplate, _delimiterTemplate, _abilityInvalidRoot),
       OPTIONAL_FIELDS(_typeImage, _levelMaxText, _createAttachmentIcons, _attachmentDialogBg, _equipAttachmentArea));

namespace {

using enum ConditionKind;

/// A kind's texts: the key of its rate, of its fixed amount and of its endless form. A missing key is no entry.
struct KindTexts {
    ConditionKind kind;
    std::optional<std::string> nonFixed;
    std::optional<std::string> fixed;
    std::optional<std::string> permanent;
};

const std::vector<KindTexts>& TextTable() {
    static const std::vector<KindTexts> table = {
        {Bleed, "SK_BA_1", "SK_BA_1", "SK_BA_38"},
        {Paralysed, "SK_BA_2", "SK_BA_2", "SK_BA_37"},
        {Confused, "SK_BA_3", "SK_BA_3", ""},
        {AttackUp, "SK_BA_4", "SK_BA_10", {}},
        {AttackDown, "SK_BA_5", "SK_BA_11", {}},
        {BreakUp, "SK_BA_6", "SK_BA_13", {}},
        {BreakDown, "SK_BA_7", "SK_BA_12", {}},
        {All, "", "", {}},
        {Invincible, "", "", {}},
        {AbsoluteAvoiddance, "", "", {}},
        {AbsoluteDefense, "", "", {}},
        {BreakDefUp, "SK_BA_8", "SK_BA_14", {}},
        {BreakDefDown, "SK_BA_9", "SK_BA_15", {}},
        {Regenerate, "SK_BA_16", "SK_BA_16", {}},
        {DefUp, "SK_BA_6", "SK_BA_21", {}},
        {DefDown, "SK_BA_7", "SK_BA_22", {}},
        {SkillCut, "SK_BA_19", "SK_BA_23", {}},
        {AvoidUp, "SK_BA_25", "SK_BA_25", {}},
        {GuardUp, "SK_BA_26", "SK_BA_26", {}},
        {BleedRegist, "SK_BA_32", "SK_BA_27", {}},
        {ParalysedRegist, "SK_BA_33", "SK_BA_28", {}},
        {ConfusedRegist, "SK_BA_34", "SK_BA_29", {}},
        {Awake, "SK_BA_30", "SK_BA_30", "SK_BA_39"},
        {BrdCut, "SK_BA_20", "SK_BA_24", {}},
        {SkillCharge, "SK_BA_35", "SK_BA_35", {}},
        {WeakeningRegist, "SK_BA_36", "SK_BA_36", {}},
        {NormBreakUp, "SK_BA_6", "SK_BA_13", {}},
        // A fixed damage cut has no text of its own: its line shows none rather than failing the list.
        {DamageCutAtk, "SK_BA_22", "", {}},
        {NewParalysed, "SK_BA_2", "SK_BA_2", "SK_BA_37"},
        {MultiAttackNumUp, "SK_BA_203", "SK_BA_203", {}},
        {AttackSpeedUp, "SK_BA_200", "", {}},
        {MoveSpeedUp, "SK_BA_201", "", {}},
        {AttackRangeUp, "SK_BA_202", "", {}},
        {CriticalUp, "SK_BA_205", "SK_BA_205", {}},
        {SpGaugeUp, "SK_BA_205", "", {}},
        {MultiAttackNumDown, "SK_BA_112", "SK_BA_112", {}},
        {AttackSpeedDown, "SK_BA_113", "", {}},
        {MoveSpeedDown, "SK_BA_114", "", {}},
        {AttackRangeDown, "SK_BA_124", "", {}},
        {CriticalDown, "SK_BA_206", "SK_BA_125", {}},
        {SpGaugeDown, "SK_BA_126", "", {}},
        {AvoidDown, "SK_BA_208", "SK_BA_126", {}},
        {GuardDown, "SK_BA_207", "SK_BA_126", {}},
        {DefDownInBreaked, "SK_BA_31", "SK_BA_31", {}},
    };
    return table;
}

const KindTexts* TextsOf(ConditionKind kind) {
    const auto& table = TextTable();
    const auto found = std::ranges::find(table, kind, &KindTexts::kind);
    return found == table.end() ? nullptr : &*found;
}

constexpr ConditionKind kRateDisp[] = {AttackUp,        AttackDown,  DefUp,         DefDown,       AttackSpeedUp,
                                       AttackSpeedDown, MoveSpeedUp, MoveSpeedDown, AttackRangeUp, AttackRangeDown,
                                       SpGaugeUp,       SpGaugeDown, SkillCharge};

} // namespace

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

const std::string& MenuUnitDetailBase::GetTagString(ConditionKind kind, bool isFixed) {
    const KindTexts* texts = TextsOf(kind);
    const std::optional<std::string>* key = texts ? (isFixed ? &texts->fixed : &texts->nonFixed) : nullptr;
    if (!key || !*key) {
        throw std::out_of_range("no list text for the condition kind " + std::to_string(int(kind)));
    }
    return **key;
}

const std::string* MenuUnitDetailBase::GetPermanentTag(ConditionKind kind) {
    const KindTexts* texts = TextsOf(kind);
    return texts && texts->permanent ? &*texts->permanent : nullptr;
}

bool MenuUnitDetailBase::isRateDisp(ConditionKind kind) {
    return std::ranges::find(kRateDisp, kind) != std::end(kRateDisp);
}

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

void MenuUnitDetailBase::CreateAttachment(const CharaParam&, const WeaponParam::Slots& equipAttachments) {
    for (size_t i = 0; i < _setAttachmentIcons.size(); ++i) {
        const Ref<AttachmentIcon>& icon = _setAttachmentIcons[i];
        if (!icon) {
            continue;
        }
        icon->object().SetActive(true);
        if (i < equipAttachments.size()) {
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

Ref<SceneObject> MenuUnitDetailBase::CreateOtherItem(int itemNum) {
    return ShowPoolLine(itemNum);
}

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
    line->SetSiblingIndex(siblingIndex++);
}

void MenuUnitDetailBase::HideFixedLine(const Ref<SceneObject>& line) {
    SafeActive(line, false);
}

} // namespace drevan
