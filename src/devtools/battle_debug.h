#pragma once

#include "engine/scene/component.h"

#include <memory>
#include <string>
#include <vector>

namespace drevan {

class CharaParam;
class Dropdown;
class InputField;
class Text;
class Toggle;
struct DebugPartyParam;
struct MasterUnitInfo;

/// One row of the debug battle launcher: a unit of the party and its values.
struct InputDebugParty {
    Ref<Text> name;
    Ref<InputField> id;
    Ref<InputField> level;
    Ref<InputField> equipLevel;
    Ref<InputField> equipResonance;
    Ref<InputField> firstAbility;
    Ref<InputField> secondAbility;
    RECORD(InputDebugParty);
};

/// The developers' battle launcher of the `DebugBattle` scene: a mission id and a row for each unit of the party,
/// starting from the developer party, start a battle without the quest screens.
class BattleCheatUI;

class BattleDebug : public Component {
public:
    static constexpr const char* debugPartyParamsResourcePath = "Param/DebugPartyParam";

    void PressStart();
    void PressTitle();
    void OnSetPartyUnitID();
    /// Shows the battle values of the rows' units in the unit editor.
    void OnShowUnitValues();
    void OnServerSettings_Open();
    void OnServerSettings_Apply();
    void OnServerSettings_Close();
    void OnAccountDeleteTry();
    void OnAccountDeleteExecute();
    void OnAccountDeleteCancel();
    std::string GetUnitName(int unitId);

    int partyIndex = 0;

private:
    COMPONENT(BattleDebug, Component);
    void OnBegin() override;
    Routine ListUnits();

    std::vector<InputDebugParty> inputDebugParty = std::vector<InputDebugParty>(4);
    Ref<Text> warningText;
    Ref<InputField> missionIdText;
    Ref<SceneObject> serverDialog;
    Ref<Dropdown> idListDropdown;
    Ref<InputField> serverUrl;
    Ref<SceneObject> confirmDialog;
    std::vector<std::shared_ptr<const MasterUnitInfo>> _unitMasterList;
    std::shared_ptr<DebugPartyParam> _partyParam;
    Ref<BattleCheatUI> _unitEditor;
};

/// A panel of a unit's battle values, chosen from a quest list or a PvP list, with a way from the standby scene into
/// the battle.
class BattleCheatUI : public Component {
public:
    void Open();
    Routine Init();
    void Close();
    void OnChangeToggle();
    /// False for no unit; otherwise adds the unit's option to one of the lists.
    bool AddSeleson(int position, const std::shared_ptr<CharaParam>& unit, bool isQuest);
    static std::string PosName(int position);
    void OnChangeUnit_quest();
    void OnChangeUnit_pvp();
    void SetCurrentParams(const std::shared_ptr<CharaParam>& unit);
    /// 0 for an empty field.
    int GetVal(int index) const;
    void Update_hpBonus() { GetVal(4); }
    void Update_AtkBonus() { GetVal(5); }
    void Update_brkBonus() { GetVal(6); }
    void Update_brkDfBonus() { GetVal(7); }
    void OnGoToBattle();

    std::shared_ptr<CharaParam> selectedCharaParam;
    std::vector<std::shared_ptr<CharaParam>> unit_quest_dic, unit_pvp_dic;

private:
    COMPONENT(BattleCheatUI, Component);

    Ref<Dropdown> unitSelect_quest, unitSelect_pvp;
    Ref<Toggle> switch_quest, switch_pvp;
    std::vector<Ref<InputField>> dataValue;
};

} // namespace drevan
