#pragma once

#include "engine/scene/component.h"
#include "units/abilities/condition_kind.h"
#include "units/enums/unit_attribute.h"
#include "units/enums/unit_kind.h"
#include "units/status/display_chara_status.h"
#include "units/status/display_equip_status.h"
#include "units/weapons/weapon_param.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace drevan {

class AttachmentIcon;
class CharaParam;
class EquipAttachmentArea;
class Image;
class RawImage;
class StatusDisp;
class StatusIconSprite;
class TemplateCreate;
class Text;

/// What the unit detail pages of a battle share: the unit's status and weapon panels, its skills, and the list of every
/// condition, buff, guard, resistance and weakness on it, with the text of each kind. The list's lines are pooled
/// and reused by position.
class MenuUnitDetailBase : public Component {
public:
    /// The sum of the fixed changes, and the product of the rates, raising and lowering apart.
    struct StateValue {
        float _FixedUpValue = 0;
        float _NonFixedUpValue = 1;
        float _FixedDownValue = 0;
        float _NonFixedDownValue = 1;

        static StateValue Init() { return {}; }
        float upFixed() const { return _FixedUpValue; }
        float upNonFixed() const { return _NonFixedUpValue; }
        float downFixed() const { return _FixedDownValue; }
        float downNonFixed() const { return _NonFixedDownValue; }
        /// One content: `amount` says which way it goes, `value` is what it adds or multiplies by.
        void Accumulate(float amount, float value, bool isFixed);
    };

    /// The text keys of the list's lines by kind, for a rate, a fixed amount and an endless state. An empty key is
    /// a line without text.
    static const std::map<ConditionKind, std::string> _NonFixedTextDic;
    static const std::map<ConditionKind, std::string> _FixedTextDic;
    static const std::map<ConditionKind, std::string> _PermanentTextDic;
    /// The names of the weak points of an attribute and of a side.
    static const std::map<UnitAttribute, std::string> DicLocalizedAttrId;
    static const std::map<UnitKind, std::string> DicLocalizedAffiliId;
    /// Kinds whose rate is shown as a factor rather than a percentage.
    static const std::vector<ConditionKind> rateDisp;

    /// The text key of a list line; an error for a kind that the table lacks.
    static const std::string& GetTagString(ConditionKind kind, bool isFixed);
    /// The permanent text key of a kind; null for a kind without one.
    static const std::string* GetPermanentTag(ConditionKind kind);
    static bool isRateDisp(ConditionKind kind);
    /// An attribute's localised name: 0 and 1 have their own, 2 to 4 one, anything else none.
    static std::string GetAttributeName(int id);

    /// Fills the attachment icons with the weapon's opened attachments, then leaves their row hidden: the attachment
    /// area shows them.
    void CreateAttachment(const CharaParam& unit, const WeaponParam::Slots& equipAttachments);
    /// Makes or reuses the pool line at that place and shows it at the next display position.
    Ref<SceneObject> CreateOtherItem(int itemNum);
    void OnCloseAttachmentDialog();

protected:
    /// The pool line at that place, made from the template when the pool is short of it, shown at `siblingIndex`.
    Ref<SceneObject> ShowPoolLine(int itemNum);
    /// A heading or the separator, made on first use.
    void ShowFixedLine(Ref<SceneObject>& line, const Ref<SceneObject>& lineTemplate, const std::string& textKey);
    void HideFixedLine(const Ref<SceneObject>& line);

    DisplayCharaStatus _dispCharaStatus;
    Ref<Image> _typeImage;
    Ref<Text> _levelMaxText;
    Ref<Text> _skillTitleText;
    Ref<Text> _skillDetailText;
    Ref<SceneObject> _skillChangeButtonsObj;
    Ref<SceneObject> _skill2ChangeButtonsObj;
    Ref<SceneObject> _awakeChangeButtonsObj;
    Ref<Text> _awakeChangeButtonText;
    DisplayEquipStatus _dispEquipStatus;
    Ref<Text> _textAp;
    Ref<Text> _textDur;
    std::vector<Ref<TemplateCreate>> _createAttachmentIcons;
    Ref<SceneObject> _attachmentDialogBg;
    Ref<SceneObject> _statusContent;
    Ref<SceneObject> _statusItemTemplate;
    Ref<SceneObject> _textItemTemplate;
    Ref<SceneObject> _delimiterTemplate;
    Ref<EquipAttachmentArea> _equipAttachmentArea;
    Ref<SceneObject> _abilityInvalidRoot;

    std::vector<Ref<AttachmentIcon>> _setAttachmentIcons;
    std::vector<Ref<SceneObject>> _statusItemList;
    std::vector<bool> _attachmentDispList;
    Ref<StatusDisp> _abillityInvlidDisp;
    std::shared_ptr<const StatusIconSprite> _sprites;
    int _itemNum = 0;
    int siblingIndex = 0;
    int conditionNum = 0;
    Ref<SceneObject> weakText;
    Ref<SceneObject> statusText;
    Ref<SceneObject> delimiterObj;
    Ref<SceneObject> noneText;

private:
    COMPONENT(MenuUnitDetailBase, Component);
};

} // namespace drevan
