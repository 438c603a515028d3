/*
 * Leads the player from the area fight's top page through the deck choice into the battle. The
 * deck page works on clones of the player's decks, which become the player's own once the server
 * has taken the save. A normal match then requests an opponent, a token and the start, one after
 * the other, while a practice match brings its opponent along and makes a single start request.
 * Match type and opponent travel in the shared record `AreaFightHub().areaFightData`, so they must
 * be written there before a request or page reads them.
 */
#include "areafight/area_fight_pages.h"

#include "api/user_auth_info.h"
#include "areafight/area_fight_data_info.h"
#include "areafight/area_fight_milestone.h"
#include "areafight/lobby/deck/area_fight_party_manager.h"
#include "areafight/lobby/practice/area_fight_practice_match_top.h"
#include "areafight/lobby/rankings/area_fight_rankings.h"
#include "areafight/lobby/top/area_fight_top_manager.h"
#include "areafight/server/area_fight_calls.h"
#include "assets/sound/sound_manager.h"
#include "battle/flow/battle_info.h"
#include "data/save/slot_data.h"
#include "invasion/model/invasion_info.h"
#include "invasion/scene/invasion_navigator.h"
#include "party/hub/area_fight_deck_call.h"
#include "party/hub/party_edit_manager.h"
#include "results/rewards/result_scene.h"
#include "shell/shared_objects_area_fight.h"
#include "shell/shared_objects_battle.h"
#include "shell/shared_objects_battle_start.h"
#include "shell/shared_objects_parties.h"
#include "shell/shared_objects_scenes.h"
#include "ui/pages/home_areas.h"
#include "ui/pages/modes/area_fight.h"
#include "ui/pages/quest_modes.h"
#include "ui/pages/transition_manager.h"
#include "units/enums/unit_invasion.h"
#include "units/params/chara_utill.h"
#include "units/party/area_fight_party_data.h"
#include "units/party/practice_match_item.h"
#include "units/player/player_data.h"

namespace drevan {

// A scene may leave out some of these pages, which is why the methods that open one check it
// first.
SCHEMA(AreaFightPages,
       OPTIONAL_FIELDS(_areaFightTop, _areaFightParty, _areaFightRankingTop, _areaFightHistory, _areaFightPractice));

namespace {

// The fade into a battle, as every start from the home scene fades.
constexpr float fadeTime = 0.5f;

// A null deck stays in the list as null, so that the decks after it keep their places and so their
// numbers.
AreaFightPages::Decks ClonesOf(const AreaFightPages::Decks& decks) {
    AreaFightPages::Decks clones;
    for (const auto& deck : decks) {
        clones.push_back(deck ? deck->Clone() : nullptr);
    }
    return clones;
}

// The hub whose catalogue fills the decks, when the scene has one.
AreaFightDeckHub* DeckHub() {
    return AreaFightDeckHub::IsExist() ? &AreaFightDeckHub::Instance() : nullptr;
}

void ChangeQuestMode(QuestMode mode) {
    if (PageNavigator::IsExist()) {
        PageNavigator::Instance().ChangeQuestMode(mode, true);
    }
}

} // namespace

Ref<AreaFightPages> AreaFightPages::InScene() {
    return AreaPanel<AreaFightPages>();
}

bool AreaFightPages::HasTop() const {
    return bool(_areaFightTop);
}

bool AreaFightPages::HasPartySelect() const {
    return bool(_areaFightParty);
}

void AreaFightPages::OnClickOpenAreaFight() {
    // Set before the mode changes, so that whatever opens the top already finds the request.
    AreaFightHub().areaFightData->isRequestAreaFightTop = true;
    ChangeQuestMode(QuestMode::AreaFightTop);
}

void AreaFightPages::OpenAreaFightTop() {
    if (!_areaFightTop) {
        return;
    }
    if (PageNavigator::IsExist()) {
        PageNavigator::Instance().DispHeaderFooter(true);
    }
    _areaFightTop->SetPracticeMatchTop(_areaFightPractice);
    // The top page's four ways on, in this order: the deck page of a normal match, that of a
    // practice match, the ranking and the history.
    _areaFightTop->SetData(
        Bind(&AreaFightPages::AreaFightPartySelect), Bind(&AreaFightPages::AreaFightPracticeMatchPartySelect),
        Bind(&AreaFightPages::AreaFightRankingSelect), Bind(&AreaFightPages::AreaFightHistorySelect));
}

void AreaFightPages::AreaFightRankingSelect(int areaFightId, Callback<void()> onBack) {
    if (_areaFightRankingTop) {
        _areaFightRankingTop->SetData(areaFightId, std::move(onBack));
    }
}

void AreaFightPages::AreaFightHistorySelect(Callback<void()> onBack) {
    if (!_areaFightHistory) {
        return;
    }
    // The ways back nest: back from the ranking reopens the history with the same `onBack`, and
    // back from the history runs `onBack` itself. It is copied rather than moved, because both
    // callbacks need it.
    _areaFightHistory->SetData(onBack, Bind([this, onBack](int areaFightId) {
                                   AreaFightRankingSelect(areaFightId,
                                                          Bind([this, onBack] { AreaFightHistorySelect(onBack); }));
                               }));
}

// Begins a new deck choice. Edits that were not saved are lost here, as the clones are made again
// from the player's decks.
void AreaFightPages::ResetAreaFightPartySelect(AreaFight::MatchType matchType) {
    // Comes before the cloning, so that the clones copy the decks as this call leaves them.
    Player().ResetAreaFightPartyPos();
    _areaFightParties = ClonesOf(Player().AreaFightPartyDatas);
    // The catalogue offers copies of the owned units, bound to these decks when the deck page first shows.
    if (AreaFightDeckHub* hub = DeckHub()) {
        hub->StartDeckChoice({
            .deck = Bind([this](int partyNo) -> std::shared_ptr<PartyDataBase> {
                // Looked up at each call instead of being captured once: `_areaFightParties` is
                // assigned anew after a save, and a pointer kept from before would dangle.
                const auto* deck = EditedDeck(partyNo);
                return deck ? *deck : nullptr;
            }),
            .chosen = Bind(&AreaFightPages::TakeCatalogChoice),
            .rearm = Bind(&AreaFightPages::SetAreaFightPartyCallbacks),
            // A deck's supporters sort by their support, its other slots as a leader's.
            .sortView =
                [](const SelectPartyUnit& slot) {
                    return slot.IsSupporter() ? FilterSortViewMode::PartySupportEdit
                                              : FilterSortViewMode::PartyLeaderEdit;
                },
        });
    }
    _isAreaFightPartyEdit = false;
    // `ResetOpponent` also sets the match type to Normal, so the wanted type has to be written
    // after it. In the other order a practice match would turn into a normal one.
    AreaFightHub().areaFightData->ResetOpponent();
    AreaFightHub().areaFightData->matchType = matchType;
    _areaFightPartyIndex = PartyHub().GetPartyIndex(PartyMode::AreaFightSelect);
}

void AreaFightPages::AreaFightPartySelect() {
    Sound().PlaySeOk();
    ResetAreaFightPartySelect(AreaFight::MatchType::Normal);
    ChangeQuestMode(QuestMode::AreaFightPartySelect);
}

// The formation dialog's OK has sounded already.
void AreaFightPages::AreaFightPracticeMatchPartySelect(const PracticeMatch::MatchItem& match) {
    ResetAreaFightPartySelect(AreaFight::MatchType::Practice);
    // Must follow the reset above, which clears the opponent: in the other order the match would
    // have none.
    AreaFightHub().areaFightData->ApplyOpponent(AreaFight::MatchType::Practice, match.DispType, match.OpponentData());
    ChangeQuestMode(QuestMode::AreaFightPartySelect);
}

// Arms the deck page's buttons. It runs when the page is shown, again after the answer to a save,
// and whenever the catalogue calls its `rearm`. `_areaFightParty` must be set.
void AreaFightPages::SetAreaFightPartyCallbacks() {
    // Makes both pick callbacks, which differ only in `wholeDeck`. The hub is looked up at the
    // pick, not when the callback is made, and without a hub the pick does nothing.
    const auto pick = [](bool wholeDeck) {
        return [wholeDeck](SelectPartyUnit partyUnit, PartyMode mode) {
            if (AreaFightDeckHub* hub = DeckHub()) {
                hub->PickDeckUnit(partyUnit, mode, wholeDeck);
            }
        };
    };
    _areaFightParty->SetCallback(Bind([this] {
                                     Sound().PlaySeOk();
                                     // The match type is read at the press, not at the binding, so
                                     // the callback follows a type that was set later.
                                     RequestAreaFightPartySave(AreaFightHub().areaFightData->matchType);
                                 }),
                                 pick(false), pick(true), Bind(&AreaFightPages::ActiveAreaFightComparison), {},
                                 QuestHub::Action(&QuestHub::OnClickBackButton), {}, {});
}

void AreaFightPages::SetAreaFightPartySelect() {
    if (!_areaFightParty) {
        return;
    }
    SetAreaFightPartyCallbacks();
    // The base list is built only while the hub has none. A return from the catalogue passes here
    // too, and must keep the list that `TakeCatalogChoice` worked on.
    if (AreaFightDeckHub* hub = DeckHub(); hub && !hub->Units().base) {
        PartyEditManager::InitAreaFightBaseUnitList(hub->Units().base, _areaFightParties, {});
    }
    // The page gets the player's stored decks beside the edited clones, together with the flag
    // that says whether something already counts as edited.
    _areaFightParty->SetData(Player().AreaFightPartyDatas, _areaFightParties, _areaFightPartyIndex,
                             PartyMode::AreaFightSelect, _isAreaFightPartyEdit);
    if (PageNavigator::IsExist()) {
        PageNavigator::Instance().TransitTo(
            AreaFight::MatchTypeExtension::IsPractice(AreaFightHub().areaFightData->matchType)
                ? transit::Home_AreaFightPracticeMatchParty
                : transit::Home_AreaFightParty);
    }
}

// The way back depends on the match type in the shared record: a normal match returns through the
// quest mode, a practice match by a direct transition to its own top page.
void AreaFightPages::BackFromPartySelect() {
    if (!AreaFight::MatchTypeExtension::IsPractice(AreaFightHub().areaFightData->matchType)) {
        ChangeQuestMode(QuestMode::AreaFightTop);
    } else if (PageNavigator::IsExist()) {
        PageNavigator::Instance().TransitTo(transit::Home_AreaFightPracticeMatchTop);
    }
}

std::shared_ptr<AreaFightPartyData>* AreaFightPages::EditedDeck(int partyNo) {
    // Deck numbers count from 1: with three decks, 3 gives the element at 2, while 0 and 4 give
    // null. The pointer leads into `_areaFightParties` and is good only until that list is
    // assigned again.
    return partyNo >= 1 && partyNo <= int(_areaFightParties.size()) ? &_areaFightParties[size_t(partyNo - 1)] : nullptr;
}

void AreaFightPages::TakeCatalogChoice(const std::shared_ptr<PartyDataBase>& party, int partyNo) {
    // The catalogue edited its own copy of the deck: that copy becomes the deck page's.
    if (AreaFightDeckHub* hub = DeckHub()) {
        if (auto* deck = EditedDeck(partyNo)) {
            const AreaFightDeckHub::CatalogUnits units = hub->Units();
            PartyEditManager::UpdateAreaFightBaseUnitList(party, *deck, units.edit, units.base);
        }
    }
    // Set even when no hub or deck was found above, and before the mode changes, because
    // `SetAreaFightPartySelect` passes the flag on to the page.
    _isAreaFightPartyEdit = true;
    ChangeQuestMode(QuestMode::AreaFightPartySelect);
}

void AreaFightPages::ActiveAreaFightComparison(int partyNo) {
    // This is a deck number, not a position in the list: it is compared with
    // `currentAreaFightDeckNo` and sent as the deck to save.
    _areaFightPartyIndex = partyNo;
    // Choosing another deck counts as an edit by itself. With deck 1 stored, choosing 2 sets the
    // flag, and going back to 1 clears it unless the page's `Comparison` is true.
    _isAreaFightPartyEdit =
        (_areaFightParty && _areaFightParty->Comparison()) || partyNo != Player().userData.currentAreaFightDeckNo;
}

void AreaFightPages::RequestAreaFightPartySave(AreaFight::MatchType matchType) {
    // The deck number is not stored before the server has taken it: a save that fails is sent again at the next start.
    const bool edited = _isAreaFightPartyEdit || (_areaFightParty && _areaFightParty->Comparison()) ||
                        _areaFightPartyIndex != Player().userData.currentAreaFightDeckNo;
    // Unchanged decks need no request and go straight to the step that follows a save.
    if (!edited) {
        OnPostRequestAreaFightPartySave(matchType);
        return;
    }
    // The list and the number are copied, so that the answer is applied to what was sent even if
    // the members have been assigned anew by then. The decks in the list are shared with the page,
    // not cloned.
    const auto decks = _areaFightParties;
    const int deckNo = _areaFightPartyIndex;
    // The request is given just a deck number, so the edited decks take the place of the player's
    // while it is built. The stored ones return before the call is made, and a save that fails
    // leaves them as the player's decks.
    auto stored = std::exchange(Player().AreaFightPartyDatas, decks);
    const Request_areaFightParty_saveParty request(deckNo);
    Player().AreaFightPartyDatas = std::move(stored);
    QvApi::Call_player_saveAreaFightDeck(
        request, Bind([this, decks, deckNo, matchType](bool success,
                                                       std::shared_ptr<Responce_areaFightParty_saveParty> response) {
            // The edited decks and the flag stay as they are, so the next press sends the save
            // again. The buttons must be armed anew for that press.
            if (!success) {
                SetAreaFightPartyCallbacks();
                return;
            }
            // The order matters: the sent decks become the player's, the server's answer is
            // applied over them, and only then are new clones made, so that the page goes on from
            // the result.
            _isAreaFightPartyEdit = false;
            Player().AreaFightPartyDatas = decks;
            Player().userData.currentAreaFightDeckNo = deckNo;
            Player().ResetAreaFightPartyPos();
            Player().SetAreaFightPartyData(response->areaFightDecks);
            _areaFightParties = ClonesOf(Player().AreaFightPartyDatas);
            SetAreaFightPartyCallbacks();
            OnPostRequestAreaFightPartySave(matchType);
        }));
}

void AreaFightPages::OnPostRequestAreaFightPartySave(AreaFight::MatchType matchType) {
    // A practice match got its opponent in `AreaFightPracticeMatchPartySelect` and can start. A
    // normal one has to ask the server for an opponent first.
    if (AreaFight::MatchTypeExtension::IsPractice(matchType)) {
        _onSelectAreaFight(matchType);
        return;
    }
    RequestAreaFightMatching();
}

void AreaFightPages::RequestAreaFightMatching() {
    QvApi::Call_areafight_matching(
        Request_areafight_matching(), Bind([this](bool success, std::shared_ptr<Response_areafight_matching> response) {
            // A matching that brings no opponent starts nothing; the deck page takes its start again.
            if (!success || response->opponents.empty()) {
                if (AreaFightDeckHub* hub = DeckHub()) {
                    hub->RearmPartyStart();
                }
                return;
            }
            // Only the first opponent of the answer is used. It must be stored before the start
            // goes on, because `RequestAreaFightBattleStart` reads the opponent's id from the
            // shared record and would send 0 without it.
            SetAreaFightOpponentDeck(AreaFight::MatchType::Normal, PracticeMatchUtility::MatchOpponent::Standard,
                                     response->opponents.front());
            _onSelectAreaFight(AreaFight::MatchType::Normal);
        }));
}

void AreaFightPages::SetAreaFightOpponentDeck(AreaFight::MatchType matchType,
                                              PracticeMatchUtility::MatchOpponent opponentType,
                                              const AreaFightOpponentMatch& opponent) {
    AreaFightHub().areaFightData->ApplyOpponent(matchType, opponentType, opponent);
}

// The battle's token and hash travel in the records of the quest, as the battle and the result read them there.

void AreaFightPages::OnSelectAreaFight(AreaFight::MatchType matchType) {
    if (AreaFight::MatchTypeExtension::IsPractice(matchType)) {
        RequestAreaFightPracticeMatchStart();
    } else {
        RequestAreaFightTokenCreate();
    }
}

// Where a failed practice start, token request or battle start ends: the party data is reset and
// the deck page takes its start again. The opponent stays in the shared record.
void AreaFightPages::StayOnPartyPage() {
    Player().ResetAllPartyData();
    if (AreaFightDeckHub* hub = DeckHub()) {
        hub->RearmPartyStart();
    }
}

// Sends the list that the opponent was chosen from, not the opponent's id, and uses nothing of the
// answer but its success. No token, hash or milestone is kept on this path, in line with
// `IsEnableMilestone`.
void AreaFightPages::RequestAreaFightPracticeMatchStart() {
    QvApi::Call_areafight_practicestartbattle(
        Request_areafight_practicestartbattle(AreaFightHub().areaFightData->opponentType),
        Bind([this](bool success, std::shared_ptr<Response_areafight_practicestartBattle>) {
            if (!success) {
                StayOnPartyPage();
                return;
            }
            ResultScene::PlayStartJingle();
            TransitionManager::Instance().FadeOutTips(Tips::DispAreaAttr::AreaFight, fadeTime,
                                                      Bind(&AreaFightPages::StartAreaFightBattle));
        }));
}

void AreaFightPages::RequestAreaFightTokenCreate() {
    QvApi::Call_areafight_tokenCreate(
        Request_areafight_tokenCreate(Request_areafight_tokenCreate::TokenType::Start, ""),
        Bind([this](bool success, std::shared_ptr<Response_areafight_tokenCreate> response) {
            if (!success) {
                StayOnPartyPage();
                return;
            }
            // The token travels as an argument and is stored only when the start succeeds, so a
            // refused start leaves the earlier token and hash in place.
            RequestAreaFightBattleStart(response->areaFightBattleToken);
        }));
}

void AreaFightPages::RequestAreaFightBattleStart(const std::string& token) {
    const AreaFightDataInfo& areaFight = *AreaFightHub().areaFightData;
    Request_areafight_startBattle request;
    request.invasionId = Invasion().invasionId;
    // Goes through the hub because `areaFight` is const here, while this call may search for the
    // open fight and write its ids into the record. The id is 0 when the selected ward has none
    // open.
    request.areaFightId = AreaFightHub().areaFightData->CurrentAreaFightId();
    request.areaNumber = Invasion().GetSelectedWardNumber();
    request.opponentUserId = areaFight.opponentUserId();
    request.areaFightBattleToken = token;
    QvApi::Call_areafight_startbattle(
        request, Bind([this, token](bool success, std::shared_ptr<Response_areafight_startBattle> response) {
            if (!success) {
                StayOnPartyPage();
                return;
            }
            QvApi::AuthInfo().questToken = token;
            QvApi::AuthInfo().questHash = response->areaFightBattleHash;
            Player().SetItemList(response->items);
            // Has to come before the milestone is saved: the milestone points to this same record,
            // and would otherwise store it without the new hash.
            BattleStartHub().SetAreaFightRes(*response);
            CharaUtill::DeleteKeyFlg();
            AreaFightMilestone milestone;
            // This also writes the token into the shared record, which the battle goes on using,
            // so the call does more than prepare the save.
            milestone.SetAreaFightData(BattleHub().battleInfo, AreaFightHub().areaFightData, token,
                                       response->areaFightBattleHash);
            // Saved before the fade begins, so that a game that ends during the fade already has
            // its record to resume from.
            milestone.Save(SlotData::LoadSlotInfo(), Invasion().GetInvasionId());
            ResultScene::PlayStartJingle();
            TransitionManager::Instance().FadeOutTips(Tips::DispAreaAttr::AreaFight, fadeTime,
                                                      Bind(&AreaFightPages::StartAreaFightBattle));
        }));
}

// Both kinds of match arrive here from their fade. The current battle is switched to an area fight
// before the scene changes, so that the next scene finds it so.
void AreaFightPages::StartAreaFightBattle() {
    CurrentBattle().ToAreaFightBattle();
    SceneHub().OnChangeScene(SceneNames::Home, SceneNames::AreaFightStandby);
}

namespace {

// The mode entry that holds this function is made at program start, before there is a scene, so
// the pages are looked up at the call. Without them nothing opens, and `back` is not run.
void OpenHistory(Callback<void()> back) {
    if (const Ref<AreaFightPages> pages = AreaFightPages::InScene()) {
        pages->AreaFightHistorySelect(std::move(back));
    }
}

// The legion battle's top: a return to the home scene into it goes through the invasion's state, to the battle's
// season; the hub top's door asks for the top's data again. Its past battles open from elsewhere with the way back
// given.
const QuestModeEntry::Maker
    areaFightTopMode(PagesMode<AreaFightPages>({.mode = QuestMode::AreaFightTop,
                                                .eventHub = EventCategory::AreaFight,
                                                .returnTo =
                                                    [] {
                                                        // The season to return to is the `areaFightId` last
                                                        // written to the shared record. Without a navigator
                                                        // in the scene the return does nothing.
                                                        if (InvasionNavigator::IsExist()) {
                                                            InvasionNavigator::Instance().TransitToInvasion(
                                                                EventCategory::AreaFight,
                                                                AreaFightHub().areaFightData->areaFightId, 0);
                                                        }
                                                    },
                                                .door = HubDoor::AreaFight,
                                                .enter = &AreaFightPages::OnClickOpenAreaFight,
                                                .history = &OpenHistory},
                                               &AreaFightPages::HasTop, &AreaFightPages::OpenAreaFightTop));
// The deck page before a match, and its way back.
const QuestModeEntry::Maker areaFightPartySelectMode(PagesMode<AreaFightPages>(
    {.mode = QuestMode::AreaFightPartySelect, .back = PanelBack(&AreaFightPages::BackFromPartySelect)},
    &AreaFightPages::HasPartySelect, &AreaFightPages::SetAreaFightPartySelect));

} // namespace
} // namespace drevan
