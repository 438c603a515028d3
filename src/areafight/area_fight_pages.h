#pragma once

#include "areafight/match_type.h"
#include "data/save/party_mode.h"
#include "engine/scene/component.h"
#include "lists/sorting/filter_sort_view_mode.h"
#include "ui/pages/home_modes.h"
#include "ui/pages/scene_interface.h"
#include "units/party/party_data_base.h"
#include "units/party/practice_match_opponent.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace drevan {

class AreaFightPartyData;
class AreaFightPartyManager;
class AreaFightPracticeMatchTop;
class AreaFightRankingHistory;
class AreaFightRankingTop;
class AreaFightTopManager;
class CharaParam;
struct AreaFightOpponentMatch;
namespace PracticeMatch {
struct MatchItem;
}

/// What the area fight's deck page needs of the quest hub, whose unit catalogue fills the slots of its decks: the hub
/// registers it while it is in the scene.
class AreaFightDeckHub : public SceneInterface<AreaFightDeckHub> {
public:
    /// Absent differs from empty: an absent list is made anew, an empty one is kept.
    using UnitList = std::optional<std::vector<std::shared_ptr<CharaParam>>>;

    /// How the catalogue fills the decks of a page of its own, in place of the hub's parties.
    struct DeckWay {
        /// The party mode in which the page hands its slots over.
        PartyMode mode = PartyMode::AreaFightSelect;
        /// The page's mode, to which the catalogue's back returns.
        QuestMode page = QuestMode::AreaFightPartySelect;
        /// The page's copy of the deck of that number (from 1); null out of range.
        Callback<std::shared_ptr<PartyDataBase>(int partyNo)> deck;
        /// The catalogue put its choice into that copy: the page takes it and shows itself again.
        Callback<void(const std::shared_ptr<PartyDataBase>& party, int partyNo)> chosen;
        /// Gives the page its start action again, after a start that the server refused.
        Callback<void()> rearm;
        /// The view of the catalogue's sort dialog for the slot being filled.
        Callback<FilterSortViewMode(const SelectPartyUnit& slot)> sortView;
    };
    /// The catalogue fills the page's decks from now on, from fresh copies of the owned units.
    virtual void StartDeckChoice(DeckWay way) = 0;
    /// The catalogue's copies of the owned units (`edit`) and the units they copy, to which the decks point (`base`).
    struct CatalogUnits {
        UnitList& edit;
        UnitList& base;
    };
    virtual CatalogUnits Units() = 0;
    /// The catalogue for one slot of a deck, or for the whole deck or support group.
    virtual void PickDeckUnit(SelectPartyUnit partyUnit, PartyMode mode, bool wholeDeck) = 0;
    /// Gives the page its start action again while it is shown, after a start that the server refused.
    virtual void RearmPartyStart() = 0;

protected:
    ~AreaFightDeckHub() = default;
};

/// The area fight's pages in the home scene and the roads between them: its top, with the practice page that the top
/// opens, the rankings and past battles, the deck page before a match with the decks it edits, their save and the
/// matching, and the start of the battle. It declares the quest hub's modes of its top and its deck page, and reaches
/// the scene only through the page host, the invasion's navigator and the hub's catalogue (`AreaFightDeckHub`).
class AreaFightPages : public Component {
public:
    using Decks = std::vector<std::shared_ptr<AreaFightPartyData>>;
    /// What the deck page's start leads to once the decks are saved and the opponent is known.
    using AreaFightLaunch = Callback<void(AreaFight::MatchType)>;

    /// The scene's one, empty in a scene without the area fight.
    static Ref<AreaFightPages> InScene();

    bool HasTop() const;
    bool HasPartySelect() const;
    /// The hub top's button: the top, fetched afresh.
    static void OnClickOpenAreaFight();
    void OpenAreaFightTop();
    void AreaFightRankingSelect(int areaFightId, Callback<void()> onBack);
    /// The past battles; a chosen one opens its ranking, whose back opens the history again.
    void AreaFightHistorySelect(Callback<void()> onBack);

    // The deck page.
    /// The top page's start: the deck page for a ranked match.
    void AreaFightPartySelect();
    /// A practice opponent was confirmed: the deck page for a practice match against them.
    void AreaFightPracticeMatchPartySelect(const PracticeMatch::MatchItem& match);
    void SetAreaFightPartySelect();
    void SetAreaFightPartyCallbacks();
    /// The back of the deck page: a practice deck was reached from the practice page, which still holds its opponents.
    void BackFromPartySelect();
    /// The copy of the deck of that number (from 1) that the page edits; null out of range.
    std::shared_ptr<AreaFightPartyData>* EditedDeck(int partyNo);
    /// Saves the decks when they were edited, then goes on to the match.
    void RequestAreaFightPartySave(AreaFight::MatchType matchType);
    /// A practice match starts at once; a ranked one first asks for an opponent.
    void OnPostRequestAreaFightPartySave(AreaFight::MatchType matchType);
    void RequestAreaFightMatching();
    void SetAreaFightOpponentDeck(AreaFight::MatchType matchType, PracticeMatchUtility::MatchOpponent opponentType,
                                  const AreaFightOpponentMatch& opponent);

    // The start of a match, once the opponent is known.
    /// A practice match needs no token and leaves no resume record.
    void OnSelectAreaFight(AreaFight::MatchType matchType);
    void RequestAreaFightPracticeMatchStart();
    void RequestAreaFightTokenCreate();
    void RequestAreaFightBattleStart(const std::string& token);
    void StartAreaFightBattle();

private:
    COMPONENT(AreaFightPages, Component);
    void ResetAreaFightPartySelect(AreaFight::MatchType matchType);
    void ActiveAreaFightComparison(int partyNo);
    /// The catalogue's choice went into the copy of a deck, which counts as edited until saved.
    void TakeCatalogChoice(const std::shared_ptr<PartyDataBase>& party, int partyNo);
    /// A start the server refused: the deck page stays, and its start, which the tap used up, works again.
    void StayOnPartyPage();

    Ref<AreaFightTopManager> _areaFightTop;
    Ref<AreaFightPartyManager> _areaFightParty;
    Ref<AreaFightRankingTop> _areaFightRankingTop;
    Ref<AreaFightRankingHistory> _areaFightHistory;
    Ref<AreaFightPracticeMatchTop> _areaFightPractice;

    /// The launch of a match, which the deck page's start runs: the road of its match type (`OnSelectAreaFight`).
    AreaFightLaunch _onSelectAreaFight = Bind(&AreaFightPages::OnSelectAreaFight);
    Decks _areaFightParties;
    int _areaFightPartyIndex = 1;
    bool _isAreaFightPartyEdit = false;
};

} // namespace drevan
