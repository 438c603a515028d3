#pragma once

#include "ui/dialogs/dialog_base.h"
#include "units/status/display_chara_status.h"
#include "units/status/display_equip_status.h"

#include <memory>
#include <vector>

namespace drevan {

class Button;
class CharaParam;
class CharaParamBase;
class EquipAttachmentArea;
class HomeUnitIcon;
class Text;
class UnitInfiniteScroll;
struct QuestData;

/// Chooses the leader unit that other players see, among the player's order units, and saves it.
class LeaderSelectDialog : public DialogBase {
public:
    NESTED_ENUM(ViewMode, Leader, SelectUnit);

    /// Opens on the stored leader.
    void Init();
    /// Opens on `leaderId` as the choice, against the stored leader.
    void Reload(int64_t leaderId, ViewMode mode);
    void ChangeMode(ViewMode mode);
    void SetData(const QuestData&) { Open(); }
    bool IsOpen() const;

    void Open() override;
    void Close() override;
    void BackKeyClose() override { Super::BackKeyClose(); }
    void onClickClose() override { Close(); }
    void onClickNo() override {}
    void onClickYes() override {}

    void OnClickChangeUnit();
    void OnClickConnect();
    void SelectUnit(Ref<HomeUnitIcon> unitIcon, std::shared_ptr<CharaParamBase> unit);
    void OnLongUnit(std::shared_ptr<CharaParamBase> unit);

    ViewMode mode() const { return _mode; }
    int64_t afterLeaderUnitId() const { return _afterLeaderUnitId; }
    int64_t baseLeaderUnitId() const { return _baseLeaderUnitId; }
    /// The order units on offer.
    std::vector<std::shared_ptr<CharaParam>> Candidates() const;

private:
    COMPONENT(LeaderSelectDialog, DialogBase);
    void LoadUnits();
    void ShowLeader();
    void ShowUnitList();
    void RequestChangeLeader();

    Ref<SceneObject> _leaderArea;
    DisplayCharaStatus _leaderStatus;
    DisplayEquipStatus _equipStaus;
    Ref<EquipAttachmentArea> _equipAttachment;
    Ref<Text> _bonusText;
    Ref<Button> _changeButton;
    Ref<Button> _connectButton;
    Ref<SceneObject> _selectArea;
    Ref<UnitInfiniteScroll> _unitScroll;
    /// Says why the list is missing when the player has no order unit.
    Ref<SceneObject> _noUnitText;
    ViewMode _mode = ViewMode::Leader;
    std::vector<std::shared_ptr<CharaParam>> _unitList;
    int64_t _baseLeaderUnitId = 0;
    int64_t _afterLeaderUnitId = 0;
};

} // namespace drevan
