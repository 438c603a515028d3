#pragma once

#include "areafight/match_type.h"
#include "party/hub/party_unit_picker.h"
#include "ui/pages/home_modes.h"
#include "ui/pages/quest_modes.h"
#include "ui/pages/transit_mode.h"
#include "units/party/practice_match_opponent.h"

#include <optional>

namespace drevan {

class AreaFightPartyData;
class AreaFightPartyManager;
class AreaFightPracticeMatchTop;
class AreaFightRankingHistory;
class AreaFightRankingTop;
class AreaFightTopManager;
class CharaParam;
class CharaParamBase;
struct AreaFightOpponentMatch;
namespace PracticeMatch {
struct MatchItem;
}
class HomeTopManager;
class PartyData;
class PartyManager;
class UnitCatalog;
struct QuestGroupData;

/// The quest hub: one panel that shows, one at a time, the hubs from which every kind of battle starts. Changing the
/// mode opens the mode's registered entry (`QuestModeEntry`), which sets the sub-panel of that mode up and asks the
/// page host for its page; the hub's own modes (its top, the party selection, the catalogue, the area-fight pages that
/// it runs) are registered beside the code that opens them, and the PvP's by the PvP (`PvPPages`).
class HomeManager : public PartyUnitPicker, public QuestHub {
public:
    HomeManager() : PartyUnitPicker(PartyMode::QuestSelect) {}
    using QuestMode = drevan::QuestMode;
    using LaunchCallback = Callback<void()>;
    using AreaFightLaunch = Callback<void(AreaFight::MatchType)>;

    /// Takes the launch actions and fresh copies of the parties.
    void Init(LaunchCallback selectCallback, LaunchCallback selectRaidCallback, AreaFightLaunch selectAreaFightCallback,
              LaunchCallback pvStartCallback);
    /// `Init`, then opens the mode that the return point asks for.
    void SetData(LaunchCallback selectCallback, LaunchCallback selectRaidCallback,
                 AreaFightLaunch selectAreaFightCallback, LaunchCallback pvStartCallback);
    void ChangeQuestMode(QuestMode mode, bool isTransit);
    QuestMode questMode() const { return _questMode; }
    QuestMode beforeMode() const { return _beforeMode; }
    bool IsPvPScene() const;
    bool IsRadeScene() const;
    /// Whether this scene has the sub-panel that the mode shows.
    bool HasMode(QuestMode mode) const;

    void OnClickChangeStory() { ChangeQuestMode(QuestMode::Story, true); }
    void OnSelectStoryQuest() override { SelectQuest(PartyMode::QuestSelect); }
    void OnSelectEventQuest() override { SelectQuest(PartyMode::EventSelect); }
    void OnBannerError() override {}
    void OnClickChangeEvent() { ChangeQuestMode(QuestMode::Event, true); }
    void OnClickOpenPvP();
    void OnClickOpenAchievemnt();
    void OnClickOpenRaidBoss();
    void OnClickOpenAreaFight();
    /// The API layer's way back to a fresh PvP top.
    void Reload_PvpTop();
    /// Only the modes that declare themselves `jumpable` (the top, story, event and PvP hubs) can be jumped to.
    void DirectPageJump(QuestMode mode);
    void OnTransitToStory();
    bool OnTransitToEvent();
    bool OnTransitToPvP();
    bool OnTransitToRaid();
    bool OnTransitToAreaFight();
    void OnClickChangeButton() override;
    void ResetMode() override { _questMode = QuestMode::Top; }
    void OnClickBackButton() override;

    // Party selection and saving (home_manager_party.cpp).
    /// Fresh copies of the player's parties, with nothing edited.
    void ResetPartyData();
    void ResetPartyUnitList();
    /// Also the party editor's save action.
    void ResetUnitList();
    /// A story or event quest has been chosen: on to its party.
    void SelectQuest(PartyMode mode);
    /// Saves edited parties, then starts the battle of the mode, or goes back to its hub.
    void RequestPartySave(bool isBattleStart);
    void SetUnitComparison();
    void ActivePartyComparison(int partyIndex);
    void UpdateCharaListFavorite(int partyIndex);
    void FinishSwapParty();
    void OnClickRaidPartyEditButton() override;
    void RaidPartySelect() override;
    void SelectParty(PartyMode mode, bool keepsDeck, PartyWay way) override;
    void SetAreaFightOpponentDeck(AreaFight::MatchType matchType, PracticeMatchUtility::MatchOpponent opponentType,
                                  const AreaFightOpponentMatch& opponent);
    /// A practice match starts at once; a ranked one first asks for an opponent.
    void OnPostRequestAreaFightPartySave(AreaFight::MatchType matchType);
    void RequestAreaFightMatching();
    /// Gives the party page its start action again, after a start that the server refused.
    void RearmPartyStart();

    // The area fight (home_manager_area_fight.cpp).
    /// The top page's start: the deck page for a ranked match.
    void AreaFightPartySelect();
    /// Saves the decks when they were edited, then goes on to the match.
    void RequestAreaFightPartySave(AreaFight::MatchType matchType);

    /// The PvP's history of past seasons, with its own way back: it moved to the PvP's pages (`PvPPages`), which the
    /// scene reaches through here.
    void OpenPvPHistory(bool isFromPvpTop, Callback<void()> back);

    /// The past legion battles; a chosen one opens its ranking, whose back opens the history again.
    void AreaFightHistorySelect(Callback<void()> onBack);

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
    static const QuestModeEntry::Maker topMode, invasionTopMode, partySelectMode, unitCatalogMode, areaFightTopMode,
        areaFightPartySelectMode;
    void OpenTop(bool isTransit);
    void OpenInvasionTop(bool isTransit);
    void OnItemView() override;
    void OnItemNotView() override;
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
    /// The launch of the party mode; false when it has none.
    bool RunLaunch();
    void BackFromPartySelect();
    void OpenAreaFightTop();
    void SetAreaFightPartySelect();
    void SetAreaFightPartyCallbacks();
    void ResetAreaFightPartySelect(AreaFight::MatchType matchType);
    void ActiveAreaFightComparison(int partyNo);
    void AreaFightRankingSelect(int areaFightId, Callback<void()> onBack);
    /// A practice opponent was confirmed: the deck page for a practice match against them.
    void AreaFightPracticeMatchPartySelect(const PracticeMatch::MatchItem& match);

    Ref<HomeTopManager> _homeTop;
    Ref<PartyManager> _partySelect;
    Ref<AreaFightTopManager> _areaFightTop;
    Ref<AreaFightPartyManager> _areaFightPartySelect;
    Ref<AreaFightRankingTop> _areaFightRanking;
    Ref<AreaFightRankingHistory> _areaFightHistory;
    Ref<AreaFightPracticeMatchTop> _areaFightPractice;
    Ref<UnitCatalog> _unitCatalog;

    QuestMode _questMode = QuestMode::Max;
    QuestMode _beforeMode = QuestMode::Max;
    LaunchCallback _onSelect;
    LaunchCallback _onSelectRaid;
    AreaFightLaunch _onSelectAreaFight;
    LaunchCallback _pvStartCallback;
    Ref<SceneObject> _childObj;

    Callback<void()> _headerCallback;
    /// What the feature whose party is being chosen does differently.
    PartyWay _partyWay;
    std::vector<std::shared_ptr<PartyData>> _parties;
    std::optional<std::vector<std::shared_ptr<CharaParam>>> _baseUnitList;
    std::optional<std::vector<std::shared_ptr<CharaParam>>> _editUnitList;
    bool _isPartyEdit = false;
    std::vector<std::shared_ptr<AreaFightPartyData>> _areaFightParties;
    int _areaFightPartyNo = 1;
    bool _isAreaFightPartyEdit = false;
    bool _isBattleDataInit = true;
};

} // namespace drevan
