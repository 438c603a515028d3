/*
 * Runs the choice and editing of a party, from the chosen quest to the launch of its battle.
 * `SelectParty` clones the player's parties into `_parties` and opens the party page; the unit
 * catalogue fills slots of those clones and returns there. `RequestPartySave` sends edited clones,
 * and the player's parties change only when the server accepts. `_partyWay` holds what a feature
 * does differently at launch, after a save and on back. The catalogue also serves deck pages of
 * other modes, in which case `_deckWay` supplies the deck and receives the result.
 */
#include "assets/sound/sound_manager.h"
#include "battle/flow/battle_info.h"
#include "data/run/tutorial_state.h"
#include "engine/scene/objects.h"
#include "home/footer/home_footer_manager.h"
#include "home/home_scene.h"
#include "home/hub/home_manager.h"
#include "lists/catalog/unit_catalog.h"
#include "lists/sorting/item_list_filter_sort_dialog.h"
#include "party/deck/party_manager.h"
#include "party/hub/party_calls.h"
#include "party/hub/party_edit_manager.h"
#include "shell/shared_objects_parties.h"
#include "story/quests/home_info.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/pages/modes/home.h"
#include "units/params/chara_param.h"
#include "units/party/area_fight_party_data.h"
#include "units/party/party_data.h"
#include "units/party/tutorial_parties.h"
#include "units/player/player_data.h"

namespace drevan {
namespace {

// Null entries are kept because parties are found by position, number 1 at index 0; leaving one
// out would shift all the later numbers.
std::vector<std::shared_ptr<PartyData>> ClonesOf(const std::vector<std::shared_ptr<PartyData>>& parties) {
    std::vector<std::shared_ptr<PartyData>> clones;
    for (const auto& party : parties) {
        clones.push_back(party ? party->Clone() : nullptr);
    }
    return clones;
}

} // namespace

void HomeManager::ResetPartyData() {
    // Every slot position is rebuilt, the legion decks' too, also where no deck page of theirs was opened.
    Player().ResetPartyPos();
    Player().ResetAreaFightPartyPos();
    _parties = ClonesOf(Player().PartyDatas);
    _isPartyEdit = false;
}

// Goes further than `ResetPartyData`, which leaves the unit lists as they are: the lists are reset
// together with the party clones.
void HomeManager::ResetPartyUnitList() {
    PartyEditManager::ResetPartyUnitList(_editUnitList, _baseUnitList);
    ResetPartyData();
}

void HomeManager::ResetUnitList() {
    ResetPartyData();
    // The catalogue is working on a party from the clones that were just replaced, so it is reset
    // and left for the party page.
    if (_questMode == QuestMode::UnitCatalog) {
        if (_unitCatalog) {
            _unitCatalog->Reset();
        }
        ChangeQuestMode(QuestMode::PartySelect, true);
    }
}

void HomeManager::SelectQuest(PartyMode mode) {
    Sound().PlaySeOk();
    SelectParty(mode, false, {});
}

// Mode, way and party number must all be set before `ChangeQuestMode`, because the entry it opens
// runs `SetPartySelect`, which reads them. With `keepsDeck` the number chosen earlier stays, say
// 3; otherwise the party hub gives the number for this mode.
void HomeManager::SelectParty(PartyMode mode, bool keepsDeck, PartyWay way) {
    ResetPartyUnitList();
    _partyMode = mode;
    _partyWay = std::move(way);
    if (!keepsDeck) {
        _partyIndex = PartyHub().GetPartyIndex(mode);
    }
    ChangeQuestMode(QuestMode::PartySelect, true);
}

void HomeManager::SetPartyCallbacks() {
    _partySelect->SetCallback(Bind([this] {
                                  Sound().PlaySeOk();
                                  // In a mode that is not a select mode the same button only saves
                                  // and starts no battle.
                                  RequestPartySave(PartyManager::IsSelectMode(_partyMode));
                              }),
                              Bind(&HomeManager::ChangePartyUnit), Bind(&HomeManager::AllChangePartyUnit),
                              Bind(&HomeManager::ActivePartyComparison), Bind(&HomeManager::UpdateCharaListFavorite),
                              Bind(&HomeManager::OnClickBackButton), {},
                              IsTutorialUser() ? Callback<void()>{} : Bind(&HomeManager::FinishSwapParty));
}

void HomeManager::SetUnitCatalog() {
    if (!_unitCatalog) {
        return;
    }
    HomeScene::Instance().TransitTo(transit::Home_UnitCatalog);
    // Has to come before `*_editUnitList` is read below, since the list is an optional that may
    // still be empty.
    PartyEditManager::InitEditUnitList(_editUnitList, _baseUnitList);
    // A deck page of a mode's own hands over a slot of one of its own decks.
    std::shared_ptr<PartyDataBase> party;
    if (FillsDeckPage()) {
        party = _deckWay.deck(_partyIndex);
    } else {
        // Party numbers count from 1: with four parties, 1 to 4 give the indices 0 to 3, while 0
        // or 5 gives a null party, which `SelectUnit` and `SelectPartyEdit` ignore.
        party = _partyIndex >= 1 && _partyIndex <= int(_parties.size()) ? _parties[size_t(_partyIndex - 1)] : nullptr;
    }
    const auto& units = *_editUnitList;
    // A change of the whole party comes back as a finished party through `SelectPartyEdit`; a
    // single change comes back as one unit, which `SelectUnit` still has to put into the slot.
    if (_isAllChangeUnit) {
        return _unitCatalog->SetAllChangeParty(
            units, Bind(&HomeManager::OnLongPressUnit), Bind(&HomeManager::SelectPartyEdit),
            Bind(&HomeManager::OnClickBackButton), Bind(&HomeManager::OpenUnitFilterSort), _selectPartyUnit, party);
    }
    _unitCatalog->SetChangeSingleData(units, Bind(&HomeManager::SelectUnit), Bind(&HomeManager::OnLongPressUnit),
                                      Bind(&HomeManager::OnClickBackButton), Bind(&HomeManager::OpenUnitFilterSort),
                                      _selectPartyUnit, party, UnitCatalog::CatalogMode::PartyEdit);
}

void HomeManager::OpenUnitFilterSort() {
    using ViewMode = ItemListFilterSortDialog::ViewMode;
    const Ref<ItemListFilterSortDialog> dialog = DialogManager::CreateItemListFilterSortDialog();
    if (!dialog) {
        return;
    }
    // A deck page of a mode's own chooses the view for its slots.
    const ViewMode mode =
        _deckWay.sortView && _partyMode == _deckWay.mode ? _deckWay.sortView(_selectPartyUnit) : ViewMode::PartyEdit;
    dialog->SetUnitData(mode, Bind([this] { ChangeQuestMode(QuestMode::UnitCatalog, true); }));
}

void HomeManager::OnLongPressUnit(std::shared_ptr<CharaParamBase> unit) {
    Sound().PlaySeOk();
    if (unit) {
        HomeScene::Instance().OpenUnitDetail(*unit, UnitDetailMode::PlayerUnit, nullptr);
    }
}

void HomeManager::SelectUnit(std::shared_ptr<PartyDataBase> party, std::shared_ptr<CharaParamBase> unit) {
    Sound().PlaySeOk();
    if (!party) {
        return;
    }
    PartyEditManager::PutIntoSlot(*party, _selectPartyUnit, unit.get());
    ReturnFromUnitCatalog(party);
}

void HomeManager::ReturnFromUnitCatalog(const std::shared_ptr<PartyDataBase>& party) {
    if (FillsDeckPage()) {
        // Called through a copy, because the action may lead to `StartDeckChoice`, which replaces
        // `_deckWay` and with it the function that is still running.
        const auto chosen = _deckWay.chosen;
        chosen(party, _partyIndex);
        return;
    }
    // The base list and the edit flag are brought up to date before the page opens, as
    // `SetPartySelect` hands both the parties and the flag to it.
    UpdateBaseUnitList(party);
    SetUnitComparison();
    ChangeQuestMode(QuestMode::PartySelect, true);
}

void HomeManager::SelectPartyEdit(std::shared_ptr<PartyDataBase> party) {
    Sound().PlaySeOk();
    if (!party) {
        return;
    }
    ReturnFromUnitCatalog(party);
}

void HomeManager::UpdateBaseUnitList(const std::shared_ptr<PartyDataBase>& party) {
    // Other kinds of party, and a number outside the hub's parties, leave the base list as it is.
    if (party->IsBattleParty() && _partyIndex >= 1 && _partyIndex <= int(_parties.size())) {
        PartyEditManager::UpdateBattleBaseUnitList(party, _parties[size_t(_partyIndex - 1)], _editUnitList,
                                                   _baseUnitList);
    }
}

void HomeManager::SetPartySelect() {
    if (!_partySelect) {
        return;
    }
    SetPartyCallbacks();
    // Keeps an edit already found and adds a change of number: if deck 1 is the current one and
    // the page opens on 2, the party counts as edited, so a start saves the new number first.
    _isPartyEdit = _isPartyEdit || _partyIndex != Player().userData.currentDeckNo;
    if (IsTutorialUser()) {
        const auto tutorialParties = TutorialParties::Instance().GetTutorialPartyData();
        // The tutorial's parties are passed both as the stored and as the edited ones; the
        // player's own parties and their clones stay out of it.
        _partySelect->SetData(tutorialParties, tutorialParties, _partyIndex, _partyMode, _isPartyEdit);
    } else {
        PartyEditManager::InitBattleBaseUnitList(_baseUnitList, _parties);
        _partySelect->SetData(Player().PartyDatas, _parties, _partyIndex, _partyMode, _isPartyEdit);
    }
    HomeScene::Instance().TransitTo(PartyManager::HubPageOf(_partyMode));
}

void HomeManager::RearmPartyStart() {
    // The mode on show decides which page gets its action back; in any mode other than these two
    // nothing is bound.
    if (_deckWay.rearm && _questMode == _deckWay.page) {
        const auto rearm = _deckWay.rearm;
        rearm();
        return;
    }
    if (_partySelect && _questMode == QuestMode::PartySelect) {
        SetPartyCallbacks();
    }
}

bool HomeManager::RunLaunch() {
    // A launch supplied by the feature comes before the hub's own `_onSelect`, which serves only
    // quest and event selection. In other modes without a launch the result is false, and a save
    // then goes on to leave the page. The copy keeps the function alive should it replace
    // `_partyWay` while running.
    Callback<void()> launch = _partyWay.launch;
    if (!launch && (_partyMode == PartyMode::QuestSelect || _partyMode == PartyMode::EventSelect)) {
        launch = _onSelect;
    }
    if (!launch) {
        return false;
    }
    launch();
    return true;
}

void HomeManager::RequestPartySave(bool isBattleStart) {
    // With nothing edited no request is sent: a battle start launches at once, and a plain save
    // does nothing.
    if (!_isPartyEdit) {
        if (isBattleStart) {
            RunLaunch();
        }
        return;
    }
    // The player's parties change only once the server has taken the new ones, so that a refused save is sent again
    // at the next start.
    const auto parties = _parties;
    const int deckNo = _partyIndex;
    // The edited parties stand in the player data only while the request is built, since it is
    // given just the deck number; they are swapped back before the call goes out.
    std::vector<std::shared_ptr<PartyData>> stored = std::exchange(Player().PartyDatas, parties);
    const Request_party_saveParty request(deckNo);
    Player().PartyDatas = std::move(stored);
    QvApi::Call_player_savedeck(request, Bind([this, parties, deckNo, isBattleStart](
                                                  bool success, std::shared_ptr<Responce_party_saveParty> response) {
                                    if (!success) {
                                        // `_isPartyEdit` and the clones are left untouched, so the
                                        // next press sends the same save again.
                                        RearmPartyStart();
                                        return;
                                    }
                                    _isPartyEdit = false;
                                    Player().PartyDatas = parties;
                                    Player().userData.currentDeckNo = deckNo;
                                    Player().ResetPartyPos();
                                    Player().SetPartyData(response->decks);
                                    // Cloned last, after the positions are rebuilt and the
                                    // server's decks applied, so that the working copies match
                                    // what is now stored.
                                    _parties = ClonesOf(Player().PartyDatas);
                                    HomeFooterManager::SetClickFlash(TopSceneMode::HomeTop, {});
                                    // The pending discard action would throw away edits that have
                                    // just been saved, so it is dropped.
                                    _headerCallback = {};
                                    // A launch that ran ends the reply here; without one the page
                                    // is left as after a plain save.
                                    if (isBattleStart && RunLaunch()) {
                                        return;
                                    }
                                    // The flag works once: a discard sets it to false, which keeps
                                    // the chosen quest through the next save that gets this far,
                                    // and it is then set back to true.
                                    if (_isBattleDataInit) {
                                        ClearChosenQuest();
                                    }
                                    _isBattleDataInit = true;
                                    // A feature's own follow-up replaces the return to the story
                                    // hub.
                                    if (const auto saved = _partyWay.saved) {
                                        saved();
                                        return;
                                    }
                                    ChangeQuestMode(QuestMode::Story, true);
                                }));
}

// Sets the edit flag from the page's comparison alone and, if something differs, prepares the
// action that discards the edits; `BackFromPartySelect` runs it. Without a difference the action
// is emptied.
void HomeManager::SetUnitComparison() {
    _isPartyEdit = _partySelect && _partySelect->Comparison();
    _headerCallback = _isPartyEdit ? Bind([this] {
        _isBattleDataInit = false;
        ResetPartyData();
    })
                                   : Callback<void()>{};
}

void HomeManager::ActivePartyComparison(int partyIndex) {
    // Comes first because it overwrites `_isPartyEdit`. The check of the number can then only add
    // to it: with deck 1 stored and deck 2 shown, the flag ends up true even if all units are
    // equal.
    SetUnitComparison();
    _partyIndex = partyIndex;
    if (_partyIndex != Player().userData.currentDeckNo) {
        _isPartyEdit = true;
    }
    if (_partySelect) {
        _partySelect->EnableEditButton(_isPartyEdit);
    }
    // Replaces the action that `SetUnitComparison` has just set, which would be empty when only
    // the number changed. This one resets the parties held by the player before cloning them
    // again.
    _headerCallback = _isPartyEdit ? Bind([this] {
        _isBattleDataInit = false;
        Player().ResetPartyData();
        _parties = ClonesOf(Player().PartyDatas);
    })
                                   : Callback<void()>{};
}

void HomeManager::UpdateCharaListFavorite(int partyIndex) {
    if (partyIndex < 1 || partyIndex > int(_parties.size()) || !_parties[size_t(partyIndex - 1)]) {
        return;
    }
    // The party holds clones, so a favourite mark changed there does not reach the player's units
    // by itself; it is carried over to those with the same `id`.
    const auto units = Player().CharaParamList();
    for (const auto& copy : _parties[size_t(partyIndex - 1)]->units) {
        if (!copy) {
            continue;
        }
        for (const auto& unit : units) {
            if (unit && unit->id == copy->id) {
                unit->favorite = copy->favorite;
            }
        }
    }
}

void HomeManager::FinishSwapParty() {
    PartyEditManager::EditListInBaseListClone(_editUnitList, _baseUnitList);
}

void HomeManager::BackFromPartySelect() {
    // Edits are discarded before any way back is taken, so the next page does not meet the
    // half-edited copies.
    if (_headerCallback) {
        const auto discard = _headerCallback;
        discard();
    }
    // The feature's own way back comes before the mode that was open earlier.
    if (const auto back = _partyWay.back) {
        back();
        return;
    }
    ChangeQuestMode(_beforeMode, true);
}

} // namespace drevan

namespace drevan {

void HomeManager::StartDeckChoice(DeckWay way) {
    PartyEditManager::ResetPartyUnitList(_editUnitList, _baseUnitList);
    // Read before `way` is moved from below. Once `_partyMode` equals the mode in `_deckWay`,
    // `FillsDeckPage` sends the catalogue to this deck, provided that `deck` is set.
    _partyMode = way.mode;
    _partyWay = {};
    _deckWay = std::move(way);
}

void HomeManager::PickDeckUnit(SelectPartyUnit partyUnit, PartyMode mode, bool wholeDeck) {
    if (wholeDeck) {
        AllChangePartyUnit(partyUnit, mode);
    } else {
        ChangePartyUnit(partyUnit, mode);
    }
}

const QuestModeEntry::Maker HomeManager::partySelectMode(OwnMode(
    {.mode = QuestMode::PartySelect}, [](const HomeManager& hub) { return bool(hub._partySelect); },
    [](HomeManager& hub, bool) { hub.SetPartySelect(); }, [](HomeManager& hub) { hub.BackFromPartySelect(); }));
const QuestModeEntry::Maker HomeManager::unitCatalogMode(OwnMode(
    {.mode = QuestMode::UnitCatalog}, [](const HomeManager& hub) { return bool(hub._unitCatalog); },
    [](HomeManager& hub, bool) { hub.SetUnitCatalog(); },
    [](HomeManager& hub) {
        // Leaving the picker without a choice drops whatever it changed in its copies.
        if (hub._baseUnitList) {
            PartyEditManager::InitEditList(hub._editUnitList, hub._baseUnitList);
        }
        // `SelectParty` does not clear `_deckWay`, so a set `deck` alone does not show where the
        // picker was opened from; the mode before it must be the deck page too. Otherwise the way
        // back is the party page.
        const bool deckPage = hub._deckWay.deck && hub._beforeMode == hub._deckWay.page;
        hub.ChangeQuestMode(deckPage ? hub._deckWay.page : QuestMode::PartySelect, true);
    }));

} // namespace drevan
