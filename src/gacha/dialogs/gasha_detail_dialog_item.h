#pragma once

#include "engine/core/enum.h"
#include "engine/scene/component.h"
#include "units/status/display_chara_status.h"
#include "units/status/display_equip_status.h"

#include <memory>

namespace drevan {

class CharaParam;
class EquipAttachmentArea;
class Portrait2DBehavior;
class Text;
class Toggle;

/// The card of one featured unit: portrait, status, weapon with its attachments, abilities and main skill, in the
/// battle or the area-fight figures. Its tab buttons report the tab they stand for; the dialog decides what shows.
class GashaDetailDialogItem : public Component {
public:
    /// The same values as the dialog's tabs.
    NESTED_ENUM(ViewTabMode, Status, AreaFightStatus, Max);

    void InitTab(ViewTabMode mode, Callback<void(ViewTabMode)> action);
    void SetAllData(std::shared_ptr<CharaParam> unit);
    void SetData();
    void ChangeTabMode(ViewTabMode mode);

    void InitStatusArea();
    void InitAreaFightStatusArea();
    void InitEmotion();

    void OnBuildUpConfirm();
    void OnChangeBattleStatus() { ChangeTabCommon(ViewTabMode::Status); }
    void OnChangeAreaFightStatus() { ChangeTabCommon(ViewTabMode::AreaFightStatus); }

    const std::shared_ptr<CharaParam>& data() const { return _data; }
    ViewTabMode tabMode() const { return _tabMode; }

private:
    COMPONENT(GashaDetailDialogItem, Component);
    void ChangeTabCommon(ViewTabMode mode);
    void InitSkill();
    void InitAbilities();

    Ref<Portrait2DBehavior> _portrait;
    DisplayCharaStatus _unitStatus;
    DisplayEquipStatus _weaponStatus;
    std::vector<Ref<SceneObject>> _skillIconObjs;
    Ref<Text> _skillName;
    Ref<Text> _skillText;
    Ref<SceneObject> _emotion;
    Ref<Toggle> _battleTab;
    Ref<Toggle> _areaFightTab;
    Ref<SceneObject> _battleStatusArea;
    Ref<SceneObject> _areaFightStatusArea;
    Ref<SceneObject> _abilityArea;
    Ref<Text> _abilityText;
    Ref<EquipAttachmentArea> _weaponAttachmentArea;

    std::shared_ptr<CharaParam> _data;
    ViewTabMode _tabMode = ViewTabMode::Status;
    Callback<void(ViewTabMode)> _tabChangeAction;
};

} // namespace drevan
