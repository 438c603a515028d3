#pragma once

#include "ui/dialogs/dialog_base.h"
#include "units/weapons/weapon_param.h"

#include <memory>

namespace drevan {

class BuildupConfirmLevelItem;
class BuildupConfirmResonanceItem;
class CharaParam;
class ScrollManager;
class Toggle;

/// What every level step of a unit's weapon gives and costs, and what every resonance step brings. It changes
/// nothing. An order unit has two more tabs, for its battle and its area-fight contents.
class BuildupConfirmDialog : public DialogBase {
public:
    NESTED_ENUM(ViewMode, Buildup, Resonance);
    NESTED_ENUM(UnitTypeMode, Battle, AreaFight);

    void SetData(std::shared_ptr<CharaParam> unit, UnitTypeMode unitType);

    void Open() override;
    void Close() override;
    void onClickClose() override { Close(); }
    void onClickNo() override {}
    void onClickYes() override {}
    void OnFrame() override;

    void OnBuildupTab();
    void OnResonanceTab();
    void OnBattleTab();
    void OnAreaFightTab();
    void ChangeTypeMode();
    /// Scrolls both lists at once to where the weapon stands.
    void ResetScrollPos();

    ViewMode mode() const { return _mode; }
    UnitTypeMode typeMode() const { return _typeMode; }
    const std::vector<Ref<BuildupConfirmLevelItem>>& buildupItems() const { return _buildupItems; }
    const std::vector<Ref<BuildupConfirmResonanceItem>>& resonanceItems() const { return _resonanceItems; }
    /// The shown rows of the resonance view, in order.
    int resonanceRowCount() const { return _resonanceRowCount; }
    int buildupRowCount() const { return _buildupRowCount; }

private:
    COMPONENT(BuildupConfirmDialog, DialogBase);
    void CreateBuildupItems();
    void CreateResonanceItems();
    void ChangeMode();
    void InitTypeMode();

    std::shared_ptr<CharaParam> _unit;
    WeaponParam _weapon;
    std::vector<Ref<BuildupConfirmLevelItem>> _buildupItems;
    std::vector<Ref<BuildupConfirmResonanceItem>> _resonanceItems;
    ViewMode _mode = ViewMode::Buildup;
    UnitTypeMode _typeMode = UnitTypeMode::Battle;
    bool _initFlg = false;
    int _buildupRowCount = 0;
    int _resonanceRowCount = 0;

    Ref<SceneObject> _buildupAreaObj;
    Ref<SceneObject> _resonanceAreaObj;
    Ref<ScrollManager> _buildupScrollManager;
    Ref<ScrollManager> _resonanceScrollManager;
    Ref<BuildupConfirmLevelItem> _buildupTemplate;
    Ref<BuildupConfirmResonanceItem> _resonanceTemplate;
    Ref<SceneObject> _buildupContent;
    Ref<SceneObject> _resonanceContent;
    Ref<Toggle> _buildupTab;
    Ref<Toggle> _resonanceTab;
    Ref<SceneObject> _modeTabArea;
    Ref<Toggle> _battleTab;
    Ref<Toggle> _areafightTab;
};

} // namespace drevan
