#pragma once

#include "areafight/area_fight_pages.h"
#include "party/hub/party_unit_picker.h"
#include "ui/pages/home_modes.h"
#include "ui/pages/quest_modes.h"
#include "ui/pages/transit_mode.h"

#include <optional>

namespace drevan {

class CharaParam;
class CharaParamBase;
class HomeTopManager;
class PartyData;
class PartyManager;
class UnitCatalog;
struct QuestGroupData;

/// The quest hub: one panel that shows, one at a time, the hubs from which every kind of battle starts. Changing the
/// mode opens the mode's registered entry (`QuestModeEntry`), which sets the sub-panel of that mode up and asks the
/// page host for its page; the hub's own modes (its top, the party selection, the catalogue) are registered beside the
/// code that opens them, the PvP's and the area fight's by their pages (`PvPPages`, `AreaFightPages`). The area
/// fight's deck page fills its slots from the hub's catalogue (`AreaFightDeckHub`).
class HomeManager : public PartyUnitPicker, public QuestHub, public AreaFightDeckHub {
public:
    HomeManager() : PartyUnitPicker(PartyMode::QuestSelect) {}
    using QuestMode = drevan::QuestMode;
    using LaunchCallback = Callback<void()>;

    /// Takes the launch actions and fresh copies of the parties; the raid and the area fight start their battles
    /// themselves (`RaidBossTopManager::OnSelectRaid`, `AreaFightPages`).
    void Init(LaunchCallback selectCallback, LaunchCallback pvStartCallback);
    /// `Init`, then opens the mode that the return point asks for.
    void SetData(LaunchCallback selectCallback, LaunchCallback pvStartCallback);
    void ChangeQuestMode(QuestMode mode, bool isTransit);
    QuestMode questMode() const override { return _questMode; }
    QuestMode beforeMode() const override { return _beforeMode; }
    /// Whether this scene has the sub-panel that the mode shows.
    bool HasMode(QuestMode mode) const;

    void OnClickChangeStory() { ChangeQuestMode(QuestMode::Story, true); }
    void OnSelectStoryQuest() override { SelectQuest(PartyMode::QuestSelect); }
    void OnBannerError() override {}
    void OnClickChangeEvent() { ChangeQuestMode(QuestMode::Event, true); }
    void OnClickOpenAchievemnt();
    /// Only the modes that declare themselves `jumpable` (the top, story, event and PvP hubs) can be jumped to.
    void DirectPageJump(QuestMode mode);
    void OnTransitToStory();
    bool OnTransitToEvent();
    /// Runs the action of that door of the hub's top, as its button does after the sound; false when the full unit
    /// box stopped it or there is no top.
    bool OnTransitThrough(HubDoor door);
    void OnClickChangeButton() override;
    void ResetMode() override { _questMode = QuestMode::Top; }
    void OnClickBackButton() override;

    // Party selection and saving (home_manager_party.cpp).
    /// Fresh copies of the player's parties, with nothing edited.
    void ResetPartyData();
    void ResetPartyUnitList();
    /// Also the party editor's save action.
    void ResetUnitList();
    /// A story quest has been chosen: on to its party.
    void SelectQuest(PartyMode mode);
    /// Saves edited parties, then starts the battle of the mode, or goes back to its hub.
    void RequestPartySave(bool isBattleStart);
    void SetUnitComparison();
    void ActivePartyComparison(int partyIndex);
    void UpdateCharaListFavorite(int partyIndex);
    void FinishSwapParty();
    void SelectParty(PartyMode mode, bool keepsDeck, PartyWay way) override;
    /// Gives the party page, or the area fight's deck page, its start action again, after a start that the server
    /// refused.
    void RearmPartyStart() override;

    // A deck page of a mode's own, whose slots the catalogue fills (home_manager_party.cpp).
    void StartDeckChoice(DeckWay way) override;
    CatalogUnits Units() override { return {_editUnitList, _baseUnitList}; }
    void PickDeckUnit(SelectPartyUnit partyUnit, PartyMode mode, bool wholeDeck) override;

    /// Newest group first, standing left and right in turn from the oldest, each arrow pointing at the next.
    static std::vector<QuestGroupData> AlignmentStoryData(std::vector<QuestGroupData> data);

    void Open() override;
    bool isOnTransitMode(TransitMode transitMode) const override;

private:
    COMPONENT(HomeManager, PartyUnitPicker);
    void OnCreate() override;
    void Cleanup() override;
    /// An entry of one of the hub's own modes, which the hub in the scene holds (`present`, always without), opens
    /// and leads back from (nothing without `back`); the rest of `entry` as it is given.
    static QuestModeEntry OwnMode(QuestModeEntry entry, bool (*present)(const HomeManager&),
                                  void (*open)(HomeManager&, bool isTransit), void (*back)(HomeManager&) = nullptr);
    // The hub's own modes, each registered in the source that opens it.
    static const QuestModeEntry::Maker topMode, invasionTopMode, partySelectMode, unitCatalogMode;
    void OpenTop(bool isTransit);
    void OpenInvasionTop(bool isTransit);
    void OnItemView() override;
    void OnItemNotView() override;
    /// Hands the top its doors: each does what the mode that declares it says, and opens while the hub has the mode.
    void SetTopData();
    Ref<SceneObject> ChildObj();
    void SetPartySelect();
    void SetPartyCallbacks();
    // The unit picker of a deck's slot (home_manager_party.cpp).
    void ShowPartyUnitList() override { ChangeQuestMode(QuestMode::UnitCatalog, true); }
    void SetUnitCatalog();
    void OnLongPressUnit(std::shared_ptr<CharaParamBase> unit);
    /// The filter and sort dialog of the picker; closing it shows the picker again.
    void OpenUnitFilterSort();
    void SelectUnit(std::shared_ptr<PartyDataBase> party, std::shared_ptr<CharaParamBase> unit);
    void SelectPartyEdit(std::shared_ptr<PartyDataBase> party);
    void UpdateBaseUnitList(const std::shared_ptr<PartyDataBase>& party);
    /// Back to the deck page that handed the slot over, with the deck marked as edited.
    void ReturnFromUnitCatalog(const std::shared_ptr<PartyDataBase>& party);
    /// Whether the catalogue fills a deck page of a mode's own (`_deckWay`) rather than the hub's parties.
    bool FillsDeckPage() const { return _deckWay.deck && _partyMode == _deckWay.mode; }
    /// The launch of the party mode; false when it has none.
    bool RunLaunch();
    void BackFromPartySelect();

    Ref<HomeTopManager> _homeTop;
    Ref<PartyManager> _partySelect;
    Ref<UnitCatalog> _unitCatalog;

    QuestMode _questMode = QuestMode::Max;
    QuestMode _beforeMode = QuestMode::Max;
    LaunchCallback _onSelect;
    LaunchCallback _pvStartCallback;
    Ref<SceneObject> _childObj;

    Callback<void()> _headerCallback;
    /// What the feature whose party is being chosen does differently.
    PartyWay _partyWay;
    /// The deck page of a mode's own that the catalogue fills, while it is chosen on.
    DeckWay _deckWay;
    std::vector<std::shared_ptr<PartyData>> _parties;
    std::optional<std::vector<std::shared_ptr<CharaParam>>> _baseUnitList;
    std::optional<std::vector<std::shared_ptr<CharaParam>>> _editUnitList;
    bool _isPartyEdit = false;
    bool _isBattleDataInit = true;
};

} // namespace drevan
