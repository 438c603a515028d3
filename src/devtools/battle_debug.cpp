/*
 * Drives two developer screens: a launcher that starts a battle from typed values, and a panel
 * that shows the battle values of units. The launcher writes the mission and its sessions into the
 * shared battle info, the units and their deck into the player data, and then changes the scene.
 * The panel holds its units in lists that run parallel to the options of its dropdowns, so a
 * selected index finds the unit directly. The launcher fills the panel's quest list from its own
 * rows, after the panel has emptied itself.
 */
#include "devtools/devtools_build.h"
#if DREVAN_DEVTOOLS

#include "devtools/battle_debug.h"

#include "api/addresses.h"
#include "api/boot_info.h"
#include "api/login/login.h"
#include "battle/drops/session_setting.h"
#include "battle/flow/battle_info.h"
#include "data/run/scene_names.h"
#include "data/save/local_saved_objects.h"
#include "data/text/localize.h"
#include "devtools/battle_tracker.h"
#include "engine/archives/resources.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"
#include "shell/shared_objects_battle.h"
#include "shell/shared_objects_exists.h"
#include "shell/shared_objects_master_data.h"
#include "shell/shared_objects_player.h"
#include "shell/shared_objects_scenes.h"
#include "story/quests/master/quest_master_holder.h"
#include "ui/pages/transition_manager.h"
#include "units/master/master_data_holder.h"
#include "units/master/player_unit_info.h"
#include "units/params/chara_param.h"
#include "units/party/debug_party_param.h"
#include "units/party/party_data.h"
#include "units/player/player_data.h"

namespace drevan {

SCHEMA(InputDebugParty, FIELDS(name, id, level, equipLevel, equipResonance, firstAbility, secondAbility));
SCHEMA(BattleDebug,
       FIELDS(inputDebugParty, warningText, missionIdText, serverDialog, idListDropdown, serverUrl, confirmDialog),
       OPTIONAL_FIELDS(_unitEditor),
       HANDLERS(PressStart, PressTitle, OnSetPartyUnitID, OnShowUnitValues, OnServerSettings_Open,
                OnServerSettings_Apply, OnServerSettings_Close, OnAccountDeleteTry, OnAccountDeleteExecute,
                OnAccountDeleteCancel));
SCHEMA(BattleCheatUI, FIELDS(unitSelect_quest, unitSelect_pvp, switch_quest, switch_pvp, dataValue),
       HANDLERS(Open, Close, OnChangeToggle, OnChangeUnit_quest, OnChangeUnit_pvp, Update_hpBonus, Update_AtkBonus,
                Update_brkBonus, Update_brkDfBonus, OnGoToBattle));

namespace {

/// A whole number of at least 1, or none.
std::optional<int> Positive(const Ref<InputField>& field) {
    // Text that is no number and a number below 1 both end as none, so callers need a single test.
    const auto value = ParseInt(Trim(field->text()));
    return value && *value >= 1 ? value : std::nullopt;
}

} // namespace

void BattleDebug::OnBegin() {
    TransitionManager::Instance().StartTransition(TransitionManager::TransitionType::Fade, Transition::Mode::In, 0.5f);
    _unitMasterList = MasterData().masterUnitInfos.rows();
    _partyParam = Resources::Load<DebugPartyParam>(debugPartyParamsResourcePath);
    // Stops at the shorter of the two lists and does nothing without the resource; rows beyond the
    // end keep what they hold.
    for (size_t i = 0; i < inputDebugParty.size() && _partyParam && i < _partyParam->partyInfo.size(); ++i) {
        const DebugPartyUnit& slot = _partyParam->partyInfo[i];
        InputDebugParty& row = inputDebugParty[i];
        row.name->SetText(GetUnitName(slot.unitID));
        row.id->SetText(std::to_string(slot.unitID));
        row.level->SetText(std::to_string(slot.unitLevel));
        row.equipLevel->SetText(std::to_string(slot.equipLevel));
        row.equipResonance->SetText(std::to_string(slot.equipResonance));
        row.firstAbility->SetText(std::to_string(slot.firstAbility));
        row.secondAbility->SetText(std::to_string(slot.secondAbility));
    }
    warningText->SetText("");
}

std::string BattleDebug::GetUnitName(int unitId) {
    if (_unitMasterList.empty()) {
        _unitMasterList = MasterData().masterUnitInfos.rows();
    }
    return "";
}

// Fills the shared battle info step by step while it checks the inputs. The player's units and
// decks are touched only after every row has passed, so a refused start leaves them alone.
void BattleDebug::PressStart() {
    if (!HubExists()) {
        return;
    }
    BattleInfo& battle = *BattleHub().battleInfo;
    battle.partyIndex = partyIndex;
    const auto missionId = ParseInt(Trim(missionIdText->text()));
    if (!missionId) {
        warningText->SetText(Localize("DEV_BATTLE_NEED_MISSION"));
        return;
    }
    battle.questId = *missionId;
    // Any index but 0 and 1 falls back to 0. The deck is later stored under this corrected index,
    // not under the member `partyIndex`.
    if (battle.partyIndex != 0 && battle.partyIndex != 1) {
        battle.partyIndex = 0;
    }
    // No server rolls the waves of this battle: each takes the first enemy group that its wave may have.
    const auto quest = QuestMasters().GetQuestInfo(*missionId);
    if (!quest) {
        warningText->SetText(Localize("DEV_BATTLE_NEED_MISSION"));
        return;
    }
    battle.questGroupIndex = quest->questGroup;
    // The order numbers below come from the size of this list, so sessions of an earlier start
    // must be gone first.
    battle.sessionSettingList.clear();
    for (const int sessionId : quest->GetSessionIds()) {
        const auto session = QuestMasters().GetSessionInfo(sessionId);
        const auto groups = session ? session->GetValidEnemyGroupIds() : std::vector<int>();
        // A session without a record or a valid group is left out and the order closes up: if the
        // second of three has none, the other two get orders 1 and 2.
        if (!groups.empty()) {
            battle.sessionSettingList.push_back({.enemyGroupId = groups.front(),
                                                 .sessionId = sessionId,
                                                 .sessionType = 1,
                                                 .order = int(battle.sessionSettingList.size()) + 1});
        }
    }
    ServerUnitList units;
    for (size_t k = 0; k < inputDebugParty.size(); ++k) {
        const auto id = Positive(inputDebugParty[k].id);
        const auto level = Positive(inputDebugParty[k].level);
        // One blank, non-positive or unknown entry refuses the whole start, so each row needs a
        // known unit and a level.
        if (!id || !level || !MasterData().masterUnitInfos.Find(*id)) {
            warningText->SetText(Localize("DEV_BATTLE_NEED_VALUES"));
            return;
        }
        auto unit = PlayerUnitInfo::CreatePreviewUnit(*id, 1, MasterData());
        unit->level = *level;
        // Positions count from 1 while rows count from 0: the first row stands at position 1.
        unit->posInParty.at(0) = int(k) + 1;
        units.push_back(std::move(unit));
    }
    auto& player = PlayerHub().playerData;
    // The launcher can run before there is player data, so an empty one is made to hold the units.
    if (!player) {
        player = std::make_shared<PlayerData>();
    }
    player->SetUnitList(units);
    // The battle's party is the deck it is given, so the rows become that deck, in their places.
    auto deck = std::make_shared<PartyData>(true);
    // Read only after SetUnitList, so that the deck is built from the units of this start.
    const auto& params = player->CharaParamList();
    // Bounded by both lists; places of the deck beyond the last unit keep what the new deck gave
    // them.
    for (size_t k = 0; k < params.size() && k < deck->units.size(); ++k) {
        deck->units[k] = params[k];
    }
    // Grows the list only when it is too short, so other decks stay. With index 1 and an empty
    // list it becomes two entries long.
    if (player->PartyDatas.size() <= size_t(battle.partyIndex)) {
        player->PartyDatas.resize(size_t(battle.partyIndex) + 1);
    }
    player->PartyDatas[size_t(battle.partyIndex)] = deck;
    // A debug battle keeps its log of commands.
    BattleTracker::Initialize();
    BattleTracker::Clear();
    BattleTracker::SetDumping(true);
    SceneHub().OnChangeScene("DebugBattle", SceneNames::BattleMain);
}

void BattleDebug::PressTitle() {
    SceneHub().OnChangeScene("DebugBattle", SceneNames::Title);
}

void BattleDebug::OnSetPartyUnitID() {
    // Stops at the first row without a positive number; the rows after it are not reached. Whether
    // the unit exists is not tested here but in PressStart.
    for (InputDebugParty& row : inputDebugParty) {
        const auto id = Positive(row.id);
        if (!id) {
            warningText->SetText(Localize("DEV_BATTLE_NEED_UNIT"));
            return;
        }
        row.name->SetText(GetUnitName(*id));
        warningText->SetText("");
    }
}

void BattleDebug::OnShowUnitValues() {
    if (_unitEditor) {
        _unitEditor->Open();
        // The units cannot be added right away, because the routine that Open starts would clear
        // them again.
        StartRoutine(ListUnits());
    }
}

Routine BattleDebug::ListUnits() {
    // The editor empties its lists at the end of the frame in which it opens.
    co_await EndOfFrame();
    // Both routines wait for the same end of frame. The extra frame lets the panel's Init finish,
    // whichever of the two resumes first.
    co_await NextFrame();
    for (size_t k = 0; k < inputDebugParty.size(); ++k) {
        const auto id = Positive(inputDebugParty[k].id);
        const auto level = Positive(inputDebugParty[k].level);
        // Unlike in PressStart, a bad row is passed over in silence and the others are still
        // shown.
        if (!id || !level || !MasterData().masterUnitInfos.Find(*id)) {
            continue;
        }
        auto unit = CharaParam::CreateWithDispBonus(PlayerUnitInfo::CreatePreviewUnit(*id, *level, MasterData()));
        // The option and the list entry are added as a pair, or the indices drift apart. If the
        // second row was skipped, index 1 is the third row's unit in both, still labelled with
        // position 3.
        if (_unitEditor->AddSeleson(int(k) + 1, unit, true)) {
            _unitEditor->unit_quest_dic.push_back(unit);
        }
    }
    // Shows the values of the current selection without waiting for the user to change it.
    _unitEditor->OnChangeUnit_quest();
}

void BattleDebug::OnServerSettings_Open() {
    const std::string userId = LocalSavedObjects::RetrieveUserId();
    auto options = idListDropdown->options();
    auto found = std::ranges::find(options, userId);
    // The stored user id is added only if the list lacks it. A new option goes to the end, hence
    // the last index; a known one is selected where it stands.
    if (found == options.end()) {
        idListDropdown->AddOption(userId);
        idListDropdown->SetValue(int(idListDropdown->options().size()) - 1);
    } else {
        idListDropdown->SetValue(int(found - options.begin()));
    }
    serverUrl->SetText(QvApi::GetDefaultUrl());
    serverDialog->SetActive(true);
}

void BattleDebug::OnServerSettings_Apply() {
    // The typed address is not used: a notice takes its place, until the dialog is opened again
    // and shows the default address.
    serverUrl->SetText(Localize("DEV_BATTLE_RETIRED"));
}

void BattleDebug::OnServerSettings_Close() {
    serverDialog->SetActive(false);
}

void BattleDebug::OnAccountDeleteTry() {
    confirmDialog->SetActive(true);
}

void BattleDebug::OnAccountDeleteExecute() {
    confirmDialog->SetActive(false);
    // The entry is deleted before Initialize runs, so that the API starts without it.
    Preferences::Delete("init01");
    QvApi::Initialize();
    SceneHub().OnChangeScene("DebugBattle", SceneNames::Title);
}

void BattleDebug::OnAccountDeleteCancel() {
    confirmDialog->SetActive(false);
}

void BattleCheatUI::Open() {
    // A panel that is already showing keeps its lists and its selection.
    if (object().activeInHierarchy()) {
        return;
    }
    object().SetActive(true);
    StartRoutine(Init());
}

Routine BattleCheatUI::Init() {
    unitSelect_quest->ClearOptions();
    unitSelect_pvp->ClearOptions();
    co_await EndOfFrame();
    // Units put into these lists between Open and this point are lost, so whoever fills them has
    // to wait until it has passed.
    unit_quest_dic.clear();
    unit_pvp_dic.clear();
}

// Empties the unit lists at once, while the dropdowns keep their options until the next Open.
void BattleCheatUI::Close() {
    object().SetActive(false);
    unit_quest_dic.clear();
    unit_pvp_dic.clear();
}

void BattleCheatUI::OnChangeToggle() {
    // Only `switch_quest` decides: the PvP list shows whenever it is off.
    const bool quest = switch_quest->isOn();
    unitSelect_quest->object().SetActive(quest);
    unitSelect_pvp->object().SetActive(!quest);
}

std::string BattleCheatUI::PosName(int position) {
    switch (position) {
    case 1: return Localize("DEV_POS_LEAD");
    case 2: return Localize("DEV_POS_LEFT");
    case 3: return Localize("DEV_POS_RIGHT");
    case 4: return Localize("DEV_POS_BACK");
    default: return "N/A";
    }
}

// Adds just the option. On true the caller must push the same unit into the matching list; on
// false it must not.
bool BattleCheatUI::AddSeleson(int position, const std::shared_ptr<CharaParam>& unit, bool isQuest) {
    if (!unit) {
        return false;
    }
    (isQuest ? unitSelect_quest : unitSelect_pvp)
        ->AddOption(Localize("DEV_UNIT_ROW", PosName(position), unit->alias, unit->name));
    return true;
}

void BattleCheatUI::OnChangeUnit_quest() {
    // A negative value turns into a very large size_t, so the one comparison below rejects both a
    // missing selection and an index past the end.
    const size_t index = size_t(unitSelect_quest->value());
    if (index < unit_quest_dic.size()) {
        SetCurrentParams(unit_quest_dic[index]);
    }
}

void BattleCheatUI::OnChangeUnit_pvp() {
    const size_t index = size_t(unitSelect_pvp->value());
    if (index < unit_pvp_dic.size()) {
        SetCurrentParams(unit_pvp_dic[index]);
    }
}

void BattleCheatUI::SetCurrentParams(const std::shared_ptr<CharaParam>& unit) {
    // Set for null too, which drops the selection but leaves the figures shown before.
    selectedCharaParam = unit;
    if (!unit) {
        return;
    }
    // Fields 0 to 3 and 8 show the unit, while 4 to 7 are the ones the Update handlers read. `at`
    // throws if there are fewer than nine fields.
    dataValue.at(0)->SetText(std::to_string(unit->hp()));
    dataValue.at(1)->SetText(std::to_string(unit->atk()));
    dataValue.at(2)->SetText(std::to_string(unit->brk()));
    dataValue.at(3)->SetText(std::to_string(unit->brd()));
    dataValue.at(8)->SetText(std::to_string(unit->def()));
}

int BattleCheatUI::GetVal(int index) const {
    const std::string& text = dataValue.at(size_t(index))->text();
    // Text that does not parse as a number counts as 0, like an empty field.
    return text.empty() ? 0 : ParseInt(Trim(text)).value_or(0);
}

void BattleCheatUI::OnGoToBattle() {
    // The press does nothing unless the scene, the login and the master data are all in place.
    if (SceneNames::GetActiveScene() == "Battle" && BootInfo::Get().misc.isLoggedIn &&
        MasterDataHub().isMasterDataLoaded) {
        SceneHub().OnChangeScene("BattleStandby", SceneNames::BattleMain);
    }
}

} // namespace drevan

#endif
