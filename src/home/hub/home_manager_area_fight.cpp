/*
 * Takes the player from the area fight's top page to its deck page and saves the decks before a
 * match. Choosing a normal or a practice match prepares fresh state, records the match type in the
 * shared `areaFightData` and changes the hub's mode, whose registered entry then sets the deck
 * page up. The decks exist twice, as the player's stored ones and as the clones in
 * `_areaFightParties`. A start with nothing edited goes straight on to
 * `OnPostRequestAreaFightPartySave`; otherwise the clones are sent first, and the start goes on
 * only once the server has accepted them.
 */
#include "areafight/area_fight_data_info.h"
#include "areafight/lobby/deck/area_fight_party_manager.h"
#include "areafight/lobby/practice/area_fight_practice_match_top.h"
#include "areafight/lobby/rankings/area_fight_rankings.h"
#include "areafight/lobby/top/area_fight_top_manager.h"
#include "assets/sound/sound_manager.h"
#include "home/footer/home_footer_manager.h"
#include "home/home_scene.h"
#include "home/hub/home_manager.h"
#include "invasion/scene/invasion_navigator.h"
#include "party/hub/area_fight_deck_call.h"
#include "party/hub/party_edit_manager.h"
#include "shell/shared_objects_area_fight.h"
#include "shell/shared_objects_parties.h"
#include "ui/pages/modes/area_fight.h"
#include "units/enums/unit_invasion.h"
#include "units/party/area_fight_party_data.h"
#include "units/player/player_data.h"

// The quest hub's way into the area fight: its top page, and the deck page before a match.
namespace drevan {
namespace {

// A null deck stays as a null entry, so the clones keep the length and order of the source and a
// position means the same deck in both.
std::vector<std::shared_ptr<AreaFightPartyData>>
ClonesOf(const std::vector<std::shared_ptr<AreaFightPartyData>>& decks) {
    std::vector<std::shared_ptr<AreaFightPartyData>> clones;
    for (const auto& deck : decks) {
        clones.push_back(deck ? deck->Clone() : nullptr);
    }
    return clones;
}

} // namespace

void HomeManager::OpenAreaFightTop() {
    if (!_areaFightTop) {
        return;
    }
    HomeScene::Instance().DispHeaderFooter(true);
    _areaFightTop->SetPracticeMatchTop(_areaFightPractice);
    _areaFightTop->SetData(Bind(&HomeManager::AreaFightPartySelect),
                           Bind(&HomeManager::AreaFightPracticeMatchPartySelect),
                           Bind(&HomeManager::AreaFightRankingSelect), Bind(&HomeManager::AreaFightHistorySelect));
}

void HomeManager::AreaFightRankingSelect(int areaFightId, Callback<void()> onBack) {
    if (_areaFightRanking) {
        _areaFightRanking->SetData(areaFightId, std::move(onBack));
    }
}

// A past battle chosen in the history opens its ranking, whose back opens the history again.
void HomeManager::AreaFightHistorySelect(Callback<void()> onBack) {
    if (!_areaFightHistory) {
        return;
    }
    // `onBack` is captured by value in both callbacks, so each round from history to ranking and
    // back carries the first back action along, and leaving the history still leads to where it
    // was first opened from.
    _areaFightHistory->SetData(onBack, Bind([this, onBack](int areaFightId) {
                                   AreaFightRankingSelect(areaFightId,
                                                          Bind([this, onBack] { AreaFightHistorySelect(onBack); }));
                               }));
}

// The preparation that both match types share. The decks are cloned anew, so changes from an
// earlier visit that were not saved are dropped.
void HomeManager::ResetAreaFightPartySelect(AreaFight::MatchType matchType) {
    Player().ResetAreaFightPartyPos();
    _areaFightParties = ClonesOf(Player().AreaFightPartyDatas);
    // The unit list offers copies of the owned units, bound to these decks when the deck page first shows.
    PartyEditManager::ResetPartyUnitList(_editUnitList, _baseUnitList);
    _isAreaFightPartyEdit = false;
    // Clears the opponent of an earlier match; a practice match applies its own only after this
    // method has returned.
    AreaFightHub().areaFightData->ResetOpponent();
    AreaFightHub().areaFightData->matchType = matchType;
    _partyMode = PartyMode::AreaFightSelect;
    // Emptied so that the launch, back and saved actions of an earlier party selection do not stay
    // in force for this one.
    _partyWay = {};
    _areaFightPartyNo = PartyHub().GetPartyIndex(PartyMode::AreaFightSelect);
}

void HomeManager::AreaFightPartySelect() {
    Sound().PlaySeOk();
    ResetAreaFightPartySelect(AreaFight::MatchType::Normal);
    ChangeQuestMode(QuestMode::AreaFightPartySelect, true);
}

// The formation dialog's OK has sounded already.
void HomeManager::AreaFightPracticeMatchPartySelect(const PracticeMatch::MatchItem& match) {
    ResetAreaFightPartySelect(AreaFight::MatchType::Practice);
    // Has to follow the reset above, which clears the opponent data again.
    AreaFightHub().areaFightData->ApplyOpponent(AreaFight::MatchType::Practice, match.DispType, match.OpponentData());
    ChangeQuestMode(QuestMode::AreaFightPartySelect, true);
}

// Runs when the deck page opens and again after each save reply, whether the server accepted or
// refused.
void HomeManager::SetAreaFightPartyCallbacks() {
    _areaFightPartySelect->SetCallback(Bind([this] {
                                           Sound().PlaySeOk();
                                           // The match type is read when the button is pressed,
                                           // not when the action is bound, so it is the one last
                                           // written to the shared data.
                                           RequestAreaFightPartySave(AreaFightHub().areaFightData->matchType);
                                       }),
                                       Bind(&HomeManager::ChangePartyUnit), Bind(&HomeManager::AllChangePartyUnit),
                                       Bind(&HomeManager::ActiveAreaFightComparison), {},
                                       Bind(&HomeManager::OnClickBackButton), {}, {});
}

void HomeManager::SetAreaFightPartySelect() {
    if (!_areaFightPartySelect) {
        return;
    }
    SetAreaFightPartyCallbacks();
    // Built only while the list is empty; a return to the deck page with a filled list keeps what
    // is there.
    if (!_baseUnitList) {
        PartyEditManager::InitAreaFightBaseUnitList(_baseUnitList, _areaFightParties, {});
    }
    _areaFightPartySelect->SetData(Player().AreaFightPartyDatas, _areaFightParties, _areaFightPartyNo,
                                   PartyMode::AreaFightSelect, _isAreaFightPartyEdit);
    // Normal and practice matches share the mode and the panel and differ here only in the page
    // that is shown.
    HomeScene::Instance().TransitTo(AreaFight::MatchTypeExtension::IsPractice(AreaFightHub().areaFightData->matchType)
                                        ? transit::Home_AreaFightPracticeMatchParty
                                        : transit::Home_AreaFightParty);
}

// A change of deck alone counts as an edit: with deck 1 stored, moving to deck 2 sets the flag
// even if no unit differs, and moving back to 1 clears it unless `Comparison` reports a change.
void HomeManager::ActiveAreaFightComparison(int partyNo) {
    _areaFightPartyNo = partyNo;
    _isAreaFightPartyEdit = (_areaFightPartySelect && _areaFightPartySelect->Comparison()) ||
                            partyNo != Player().userData.currentAreaFightDeckNo;
}

void HomeManager::RequestAreaFightPartySave(AreaFight::MatchType matchType) {
    // The deck number is not stored before the server has taken it: a save that fails is sent again at the next start.
    const bool edited = _isAreaFightPartyEdit || (_areaFightPartySelect && _areaFightPartySelect->Comparison()) ||
                        _areaFightPartyNo != Player().userData.currentAreaFightDeckNo;
    if (!edited) {
        OnPostRequestAreaFightPartySave(matchType);
        return;
    }
    // The reply arrives later, when the members may already hold something else, so it works on
    // the decks and the number as they were sent. The copied vector points to the same deck
    // objects.
    const auto decks = _areaFightParties;
    const int deckNo = _areaFightPartyNo;
    // The request is given only the deck number, so the edited decks stand in the player data just
    // while it is built. The stored ones are back before the call goes out, which leaves the
    // player unchanged if the server refuses.
    auto stored = std::exchange(Player().AreaFightPartyDatas, decks);
    const Request_areaFightParty_saveParty request(deckNo);
    Player().AreaFightPartyDatas = std::move(stored);
    QvApi::Call_player_saveAreaFightDeck(
        request, Bind([this, decks, deckNo, matchType](bool success,
                                                       std::shared_ptr<Responce_areaFightParty_saveParty> response) {
            if (!success) {
                SetAreaFightPartyCallbacks();
                return;
            }
            _isAreaFightPartyEdit = false;
            // The order matters: the sent decks become the stored ones, their positions are
            // rebuilt, the server's answer is applied, and only then are new clones taken, so that
            // the working copies start from the final state.
            Player().AreaFightPartyDatas = decks;
            Player().userData.currentAreaFightDeckNo = deckNo;
            Player().ResetAreaFightPartyPos();
            Player().SetAreaFightPartyData(response->areaFightDecks);
            _areaFightParties = ClonesOf(Player().AreaFightPartyDatas);
            SetAreaFightPartyCallbacks();
            OnPostRequestAreaFightPartySave(matchType);
        }));
}

// A return to the home scene into the legion battle's top goes through the invasion's state, to the battle's season.
const QuestModeEntry::Maker HomeManager::areaFightTopMode(OwnMode(
    {.mode = QuestMode::AreaFightTop,
     .eventHub = EventCategory::AreaFight,
     .returnTo =
         [] {
             if (InvasionNavigator::IsExist()) {
                 InvasionNavigator::Instance().TransitToInvasion(EventCategory::AreaFight,
                                                                 AreaFightHub().areaFightData->areaFightId, 0);
             }
         }},
    [](const HomeManager& hub) { return bool(hub._areaFightTop); },
    [](HomeManager& hub, bool) { hub.OpenAreaFightTop(); }));
const QuestModeEntry::Maker HomeManager::areaFightPartySelectMode(OwnMode(
    {.mode = QuestMode::AreaFightPartySelect}, [](const HomeManager& hub) { return bool(hub._areaFightPartySelect); },
    [](HomeManager& hub, bool) { hub.SetAreaFightPartySelect(); },
    [](HomeManager& hub) {
        // A practice deck was reached from the practice page, which still holds its opponents.
        if (AreaFight::MatchTypeExtension::IsPractice(AreaFightHub().areaFightData->matchType)) {
            // Goes straight to the page rather than through `ChangeQuestMode`, so the top is not
            // set up again on the way.
            HomeScene::Instance().TransitTo(transit::Home_AreaFightPracticeMatchTop);
        } else {
            hub.ChangeQuestMode(QuestMode::AreaFightTop, true);
        }
    }));

} // namespace drevan
