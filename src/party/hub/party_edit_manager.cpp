/*
 * Runs the party area by switching between its pages. Page changes go through ChangePartyEditMode,
 * which records the new mode, moves the area to it and hands the page its data and callbacks;
 * those callbacks come back here and start the next change. The deck pages work on clones of the
 * player data's decks, which keeps edits apart from the saved decks. While the deck page reports a
 * difference, leaving by back, footer or the switch to the other deck page asks first, and
 * _headerCallback holds what discards the edit. The chosen unit, materials and deck numbers are
 * shared between pages as fields.
 */
#include "party/hub/party_edit_manager.h"

#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/render/camera.h"
#include "engine/scene/objects.h"
#include "engine/scene/ui_rect.h"
#include "lists/catalog/catalog_list.h"
#include "lists/catalog/unit_catalog.h"
#include "lists/picture_book/party_picture_book.h"
#include "lists/sell/party_sell_unit.h"
#include "party/deck/area_fight_deck_page.h"
#include "party/deck/party_manager.h"
#include "party/growth/party_buildup.h"
#include "party/growth/party_buildup_select.h"
#include "party/growth/party_buildup_top.h"
#include "party/labo/party_labo.h"
#include "party/labo/party_labo_items.h"
#include "party/top/party_top_manager.h"
#include "party/weapon/equip_buildup.h"
#include "ui/dialogs/flexible_dialog.h"
#include "ui/pages/modes/party.h"
#include "ui/pages/page_footer.h"
#include "units/detail/unit_pages.h"
#include "units/params/chara_param.h"
#include "units/party/area_fight_party_data.h"
#include "units/party/party_data.h"
#include "units/player/player_data.h"

namespace drevan {

// The optional pages may be null in a scene that lacks them, which is why each is tested before
// use; the mode is still recorded when its page is missing.
SCHEMA(PartyEditManager, FIELDS(_topManager, _partyManager, _unitCatalog),
       OPTIONAL_FIELDS(_areaFightParty, _partyBuildupTop, _partyBuildup, _partyBuildupSelect, _equipBuildup, _partyLabo,
                       _partyLaboItems, _effectBackCamera, _effectFrontCamera, _effectScaleArea, _partySellUnit,
                       _catalogList, _partyPictureBook));

namespace {

// Gives each deck its own Clone, in the same order, so a deck number finds the same deck in the
// copies as in the source. No entry may be null, as each is dereferenced.
template <class Deck>
std::vector<std::shared_ptr<Deck>> ClonesOf(const std::vector<std::shared_ptr<Deck>>& decks) {
    std::vector<std::shared_ptr<Deck>> copies;
    for (const auto& deck : decks) {
        copies.push_back(deck->Clone());
    }
    return copies;
}

} // namespace

PartyEditManager::PartyEditManager()
    : PartyUnitPicker(PartyMode::QuestEdit), _partyEditMode(transit::Party_PartyEditTop) {}

// Sets the shared fields back to their starting values. The player data's party reset is left out
// while _isPartyEdit is set, and it has to run before the cloning, or the copies would hold the
// decks from before it.
void PartyEditManager::Init(Callback<void()> onSaveCallback) {
    _partyEditMode = transit::Party_PartyEditTop;
    _unitsList = Player().CharaParamList();
    _onSaveCallback = std::move(onSaveCallback);
    if (!_isPartyEdit) {
        Player().ResetAllPartyData();
    }
    _parties = ClonesOf(Player().PartyDatas);
    _areaFightParties = ClonesOf(Player().AreaFightPartyDatas);
    _sellMode = PartySellMode::Chara;
    _buildupSelectMode = BuildupSelectMode::UnitCatalog;
    _catalogMode = CatalogListMode::UnitCatalog;
    _partyMode = PartyMode::QuestEdit;
    // Deck numbers count from 1, so deck 3 is read as _parties[2]; the code that indexes subtracts
    // 1 and checks the range first.
    _partyIndex = Player().userData.currentDeckNo;
    _areaFightPartyIndex = Player().userData.currentAreaFightDeckNo;
    _pictureBookMode = PictureBookMode::None;
}

// Throws the working copies away and takes the unit list afresh from the player data. _isPartyEdit
// is left as it is, unlike in ResetPartyData.
void PartyEditManager::ResetUnitList() {
    Player().ResetPartyPos();
    Player().ResetAreaFightPartyPos();
    _parties = ClonesOf(Player().PartyDatas);
    _areaFightParties = ClonesOf(Player().AreaFightPartyDatas);
    _unitsList = Player().CharaParamList();
    _partyIndex = Player().userData.currentDeckNo;
    _areaFightPartyIndex = Player().userData.currentAreaFightDeckNo;
}

// Returns both deck kinds to the saved state. The positions are reset first so that the clones are
// taken after that change, and clearing _isPartyEdit lets the next Init reset the player data's
// parties again.
void PartyEditManager::ResetPartyData() {
    Player().ResetPartyPos();
    Player().ResetAreaFightPartyPos();
    ResetBattlePartyData();
    ResetAreaFightPartyData();
    _isPartyEdit = false;
}

void PartyEditManager::ResetBattlePartyData() {
    _partyIndex = Player().userData.currentDeckNo;
    _parties = ClonesOf(Player().PartyDatas);
}

void PartyEditManager::ResetAreaFightPartyData() {
    _areaFightPartyIndex = Player().userData.currentAreaFightDeckNo;
    _areaFightParties = ClonesOf(Player().AreaFightPartyDatas);
}

// Hands the unit lists to the two-argument overload, then reclones the decks. OpenPartyEdit and
// OpenAreaFightPartyEdit both come through here, so they start without unsaved edits; returning
// from the unit list skips it and keeps them.
void PartyEditManager::ResetPartyUnitList() {
    ResetPartyUnitList(_editUnitList, _baseUnitList);
    ResetPartyData();
}

void PartyEditManager::OpenPartyTop() {
    ChangePartyEditMode(transit::Party_PartyEditTop);
}

void PartyEditManager::OpenPartyEdit() {
    ResetPartyUnitList();
    ChangePartyEditMode(transit::Party_PartyManager);
}

void PartyEditManager::OpenAreaFightPartyEdit() {
    ResetPartyUnitList();
    ChangePartyEditMode(transit::Party_AreaFightParty);
}

void PartyEditManager::OpenBuildup() {
    ChangePartyEditMode(transit::Party_PartyUnitCatalog);
}

void PartyEditManager::OpenLabo() {
    ChangePartyEditMode(transit::Party_Labo);
}

void PartyEditManager::OpenUnitSell() {
    ChangePartyEditMode(transit::Party_PartySellUnit);
}

void PartyEditManager::OpenUnitList() {
    ChangePartyEditMode(transit::Party_CatalogList);
}

void PartyEditManager::OpenPictureBook() {
    ChangePartyEditMode(transit::Party_PartyPictureBook);
}

void PartyEditManager::OpenAttachmentList() {
    ChangePartyEditMode(transit::Party_PartySetAttachmentSelect);
}

void PartyEditManager::Open() {
    Super::Open();
    IsBackKeyEnable = false;
    if (UnitPages::IsExist()) {
        if (const auto footer = PageFooter::Existing()) {
            footer->ChangeBackButtonActive(true);
        }
    }
}

void PartyEditManager::Close() {
    Super::Close();
}

void PartyEditManager::OnItemView() {
    Super::OnItemView();
    if (!_childObj && !object().children().empty()) {
        _childObj = object().children().front();
    }
    SafeActive(_childObj, true);
}

void PartyEditManager::OnItemNotView() {
    Super::OnItemNotView();
    if (!_childObj && !object().children().empty()) {
        _childObj = object().children().front();
    }
    SafeActive(_childObj, false);
}

bool PartyEditManager::isOnTransitMode(TransitMode mode) const {
    const int value = int(mode);
    // For example, 211 and 213 belong to this area, 212 and 218 do not. A new mode value outside
    // these ranges must be added here.
    return (value >= 200 && value <= 211) || value == 213 || (value >= 219 && value <= 226);
}

void PartyEditManager::TransitTo(TransitMode mode) {
    if (_mpb) {
        _mpb->TransitTo(mode);
    }
}

void PartyEditManager::ShowPartyUnitList() {
    ChangePartyEditMode(transit::Party_UnitList);
}

// The mode is recorded before the page is known to exist, and the one it replaces is kept in
// previous, because the unit list and the material picker need to know where they were opened
// from.
void PartyEditManager::ChangePartyEditMode(TransitMode mode) {
    const TransitMode previous = std::exchange(_partyEditMode, mode);
    switch (mode) {
    case transit::Party_PartyEditTop:
        // Coming back to the top ends a growth session: materials and chosen unit are dropped, and
        // ResetUnitList replaces edited deck copies with fresh ones.
        _materialUnitList.reset();
        _selectUnit = nullptr;
        ResetUnitList();
        if (_topManager) {
            TransitTo(mode);
            _topManager->SetData(Bind(&PartyEditManager::OpenPartyEdit), Bind(&PartyEditManager::OpenBuildup),
                                 Bind(&PartyEditManager::OpenUnitSell), Bind(&PartyEditManager::OpenUnitList),
                                 Bind(&PartyEditManager::OpenAttachmentList), Bind(&PartyEditManager::OpenPictureBook));
        }
        if (_catalogList) {
            _catalogList->PreparePictures();
        }
        break;
    case transit::Party_PartyManager:
        _partyMode = PartyMode::QuestEdit;
        InitBattleBaseUnitList(_baseUnitList, _parties);
        if (_partyManager) {
            SetPartyManagerCallback();
            _partyManager->SetData(Player().PartyDatas, _parties, _partyIndex, _partyMode, _isPartyEdit);
            TransitTo(mode);
        }
        break;
    case transit::Party_UnitList: OpenPartyUnitList(previous); break;
    case transit::Party_PartyUnitCatalog: OpenBuildupUnitCatalog(); break;
    case transit::Party_PartySellUnit:
        if (_partySellUnit) {
            TransitTo(mode);
            _partySellUnit->SetData(_sellMode, Bind(&PartyEditManager::RequestSellUnit),
                                    Bind(&PartyEditManager::RequestSellAttachment),
                                    Bind(&PartyEditManager::OpenSellFilterSort), Bind(&PartyEditManager::OnBackTop));
        }
        break;
    case transit::Party_CatalogList:
        if (_catalogList) {
            TransitTo(mode);
            _catalogList->SetData(_catalogMode, Bind(&PartyEditManager::SelectUnit),
                                  Bind(&PartyEditManager::OpenCatalogFilterSort), Bind(&PartyEditManager::OnBackTop));
        }
        break;
    case transit::Party_PartyPictureBook:
        if (_partyPictureBook) {
            TransitTo(mode);
            // The tab callback stores the open tab, so opening the book again from this field
            // brings that tab back; leaving by the book's back button clears it.
            _partyPictureBook->SetData(_pictureBookMode, Bind(&PartyEditManager::SelectDetailUnit),
                                       Bind(&PartyEditManager::OpenPictureBookUnitFilterSort),
                                       Bind(&PartyEditManager::OpenPictureBookOrderFilterSort),
                                       Bind([this](PictureBookMode tab) { _pictureBookMode = tab; }), Bind([this] {
                                           _pictureBookMode = PictureBookMode::None;
                                           OnBackTop();
                                       }));
        }
        break;
    case transit::Party_PartyBuildupTop:
        _materialUnitList.reset();
        if (_partyBuildupTop) {
            TransitTo(mode);
            _partyBuildupTop->SetData(_selectUnit, Bind(&PartyEditManager::SelectUnit), Bind([this] {
                                          Sound().PlaySeOk();
                                          ChangePartyEditMode(transit::Party_PartyBuildup);
                                      }),
                                      Bind([this] {
                                          Sound().PlaySeOk();
                                          ChangePartyEditMode(transit::Party_EquipBuildup);
                                      }),
                                      Bind([this] {
                                          Sound().PlaySeCancel();
                                          ChangePartyEditMode(transit::Party_PartyUnitCatalog);
                                      }));
        }
        break;
    case transit::Party_EquipBuildup: OpenEquipBuildup(); break;
    case transit::Party_PartyBuildup: OpenPartyBuildup(); break;
    case transit::Party_PartyBuildupSelect:
        if (_partyBuildupSelect) {
            TransitTo(mode);
            // The negated _materialUnitList tells the picker whether this is a first choice. An
            // empty list that was confirmed still counts as a choice: the optional then holds zero
            // units and the flag is false.
            _partyBuildupSelect->SetData(_selectUnit, _unitsList, !_materialUnitList,
                                         Bind([this](std::vector<std::shared_ptr<CharaParamBase>> materials) {
                                             _materialUnitList = std::move(materials);
                                             Sound().PlaySeCancel();
                                             ChangePartyEditMode(transit::Party_PartyBuildup);
                                         }),
                                         {}, Bind([this, previous](std::vector<std::shared_ptr<CharaParamBase>>) {
                                             _materialUnitList.reset();
                                             OpenFilterSort(previous);
                                         }));
        }
        break;
    case transit::Party_Labo: OpenLaboPage(); break;
    case transit::Party_AreaFightParty:
        _partyMode = PartyMode::AreaFightEdit;
        InitAreaFightBaseUnitList(_baseUnitList, _areaFightParties, _selectPartyUnit);
        if (_areaFightParty) {
            SetAreaFightPartyCallback();
            _areaFightParty->SetData(Player().AreaFightPartyDatas, _areaFightParties, _areaFightPartyIndex, _partyMode,
                                     _isPartyEdit);
            TransitTo(mode);
        }
        break;
    default: break;
    }
}

Ref<UiRect> PartyEditManager::EffectScaleArea() {
    return _effectScaleArea ? _effectScaleArea : object().rect();
}

void PartyEditManager::OpenEquipBuildup() {
    // Without a chosen unit nothing is shown, so _selectUnit has to be set before the mode changes
    // to this page.
    if (!_equipBuildup || !_selectUnit) {
        return;
    }
    TransitTo(transit::Party_EquipBuildup);
    // The exchange hands the last result over and leaves None behind, so a result is shown by one
    // opening only.
    _equipBuildup->SetData(_selectUnit, _effectBackCamera, _effectFrontCamera, EffectScaleArea(),
                           Bind(&PartyEditManager::RequestEquipBuildup), Bind([this] {
                               Sound().PlaySeCancel();
                               ChangePartyEditMode(transit::Party_PartyBuildupTop);
                           }),
                           std::exchange(_buildupResult, BuildupResult::None));
}

void PartyEditManager::OpenPartyBuildup() {
    if (!_partyBuildup) {
        return;
    }
    TransitTo(transit::Party_PartyBuildup);
    _partyBuildup->SetData(_selectUnit, _materialUnitList, Bind([this] {
                               Sound().PlaySeOk();
                               ChangePartyEditMode(transit::Party_PartyBuildupSelect);
                           }),
                           Bind([this] { _materialUnitList.reset(); }), Bind(&PartyEditManager::RequestBuildup),
                           Bind([this](int64_t unit, std::vector<ItemData> items) { RequestBuildupItem(unit, items); }),
                           Bind([this](int64_t unit, std::vector<ItemData> items) { RequestResonance(unit, items); }),
                           Bind([this] {
                               Sound().PlaySeCancel();
                               _materialUnitList.reset();
                               ChangePartyEditMode(transit::Party_PartyBuildupTop);
                           }),
                           _effectBackCamera, _effectFrontCamera, EffectScaleArea(), _buildupResult);
    // Cleared once handed over, so reopening the page after the picker does not repeat the result.
    _buildupResult = BuildupResult::None;
}

void PartyEditManager::OpenLaboPage() {
    if (!_partyLabo) {
        return;
    }
    TransitTo(transit::Party_Labo);
    _partyLabo->SetData(_partyLaboItems, Bind(&PartyEditManager::OpenLaboFilterSort), Bind([this] {
                            Sound().PlaySeCancel();
                            ChangePartyEditMode(transit::Party_PartyEditTop);
                        }),
                        _effectBackCamera, _effectFrontCamera, EffectScaleArea());
}

void PartyEditManager::OpenBuildupUnitCatalog() {
    if (!_unitCatalog) {
        return;
    }
    TransitTo(transit::Party_PartyUnitCatalog);
    // The catalog has its own mode type, so the mode is translated on the way in and in both
    // callbacks; anything that is not OrderCatalog becomes UnitCatalog. The mode of the last pick
    // is kept in _buildupSelectMode and brings the catalog back the same way.
    _unitCatalog->SetBuildupData(
        _selectUnit, Bind([this](std::shared_ptr<CharaParam> unit, UnitCatalog::SelectMode mode) {
            SelectBuildupUnit(std::move(unit), mode == UnitCatalog::SelectMode::OrderCatalog
                                                   ? BuildupSelectMode::OrderCatalog
                                                   : BuildupSelectMode::UnitCatalog);
        }),
        Bind(&PartyEditManager::SelectUnit), Bind([this] {
            Sound().PlaySeCancel();
            ChangePartyEditMode(transit::Party_PartyEditTop);
        }),
        Bind([this](UnitCatalog::SelectMode mode) {
            OpenBuildupFilterSort(mode == UnitCatalog::SelectMode::OrderCatalog ? BuildupSelectMode::OrderCatalog
                                                                                : BuildupSelectMode::UnitCatalog);
        }),
        _buildupSelectMode == BuildupSelectMode::OrderCatalog ? UnitCatalog::SelectMode::OrderCatalog
                                                              : UnitCatalog::SelectMode::UnitCatalog);
}

// Fills the catalog for a deck slot. The previous mode decides which deck list and which back
// method are used: the story deck page gives _parties, any other page gives _areaFightParties.
void PartyEditManager::OpenPartyUnitList(TransitMode previous) {
    if (!_unitCatalog) {
        return;
    }
    TransitTo(transit::Party_UnitList);
    // Built only when absent, so the list of an edit already under way is kept when this page
    // opens again.
    if (!_editUnitList) {
        InitEditList(_editUnitList, _baseUnitList);
    }
    std::shared_ptr<PartyDataBase> party;
    Callback<void()> back;
    if (previous == transit::Party_PartyManager) {
        if (IsValidIndex(_parties, _partyIndex - 1)) {
            party = _parties[size_t(_partyIndex - 1)];
        }
        back = Bind(&PartyEditManager::BackPartyManager);
    } else {
        if (IsValidIndex(_areaFightParties, _areaFightPartyIndex - 1)) {
            party = _areaFightParties[size_t(_areaFightPartyIndex - 1)];
        }
        back = Bind(&PartyEditManager::BackAreaFightPartyManager);
    }
    const UnitCatalog::Units& units = *_editUnitList;
    // The previous mode is captured by value because it names the deck page, while _partyEditMode
    // already names the unit list.
    Callback<void()> filter = Bind([this, previous] { OpenFilterSort(previous); });
    // Changing the whole party reports one finished deck through SelectPartyEdit; changing one
    // slot reports a unit and its deck through SelectPartyEditUnit.
    if (_isAllChangeUnit) {
        return _unitCatalog->SetAllChangeParty(units, Bind(&PartyEditManager::SelectUnit),
                                               Bind(&PartyEditManager::SelectPartyEdit), back, std::move(filter),
                                               _selectPartyUnit, party);
    }
    _unitCatalog->SetChangeSingleData(units, Bind(&PartyEditManager::SelectPartyEditUnit),
                                      Bind(&PartyEditManager::SelectUnit), back, std::move(filter), _selectPartyUnit,
                                      party, UnitCatalog::CatalogMode::PartyEdit);
}

// Dereferences the page unchecked, so it is called only after the page has been tested.
void PartyEditManager::SetPartyManagerCallback() {
    SetDeckPageCallback(*_partyManager, &PartyEditManager::RequestPartySave, &PartyEditManager::OpenAreaFightPartyEdit);
}

void PartyEditManager::SetAreaFightPartyCallback() {
    SetDeckPageCallback(*_areaFightParty, &PartyEditManager::RequestAreaFightPartySave,
                        &PartyEditManager::OpenPartyEdit);
}

// The two deck pages differ only in how they save and which page their switch opens.
void PartyEditManager::SetDeckPageCallback(PartyManagerBase& page, void (PartyEditManager::*save)(bool),
                                           void (PartyEditManager::*other)()) {
    page.SetCallback(Bind([this, save] {
                         Sound().PlaySeOk();
                         (this->*save)(true);
                     }),
                     Bind(&PartyEditManager::ChangePartyUnit), Bind(&PartyEditManager::AllChangePartyUnit),
                     Bind(&PartyEditManager::ActivePartyComparison), Bind(&PartyEditManager::UpdateCharaListFavorite),
                     Bind(&PartyEditManager::OnBackTop), Bind([this, other] { SwitchDeckPage(other); }),
                     Bind(&PartyEditManager::FinishSwapParty));
}

void PartyEditManager::SwitchDeckPage(void (PartyEditManager::*open)()) {
    // The other deck page starts from the saved decks, so edits on this one are asked about first.
    if (!DecksEdited()) {
        return (this->*open)();
    }
    Sound().PlaySeCancel();
    // With no stay callback, answering No leaves page and edits as they are.
    AskLeaveUnsaved(Bind([this, open] { (this->*open)(); }), {});
}

// _partyMode, set when a deck page opens, picks the page, so this still names it while the unit
// list is shown. The result is null when the scene has no such page.
Ref<PartyManagerBase> PartyEditManager::DeckPage() const {
    if (_partyMode == PartyMode::AreaFightEdit) {
        return _areaFightParty;
    }
    return _partyManager;
}

// Asks the deck page itself rather than _isPartyEdit, which can also be set by merely showing
// another deck. Without a page there is nothing to ask and the answer is false.
bool PartyEditManager::DecksEdited() const {
    const Ref<PartyManagerBase> page = DeckPage();
    return page && page->Comparison();
}

// Goes by the area's shown mode, not by _partyMode. Without an area-fight page or _mpb the number
// goes to the story decks; it counts from 1 like the others.
void PartyEditManager::SetPickedDeck(int partyId) {
    if (_areaFightParty && _mpb && _areaFightParty->isOnTransitMode(_mpb->transitMode())) {
        _areaFightPartyIndex = partyId;
    } else {
        _partyIndex = partyId;
    }
}

// Passes through the unit catalog first, then stores the unit and goes on to the weapon page. The
// unit must be stored before the second change, since OpenEquipBuildup returns at once without
// one; with a null unit the catalog stays on screen.
void PartyEditManager::ToDirectBuildupUnit(std::shared_ptr<CharaParam> unit) {
    ChangePartyEditMode(transit::Party_PartyUnitCatalog);
    _selectUnit = std::move(unit);
    _buildupSelectMode = BuildupSelectMode::UnitCatalog;
    ChangePartyEditMode(transit::Party_EquipBuildup);
}

// Opens a unit's detail page. The picture book shows units through a mode of its own, so the
// area's current mode is read; a null unit or a scene without UnitPages gets just the sound.
void PartyEditManager::SelectUnit(std::shared_ptr<CharaParamBase> unit) {
    Sound().PlaySeOk();
    if (unit && UnitPages::IsExist()) {
        const bool pictureBook = _mpb && _mpb->transitMode() == transit::Party_PartyPictureBook;
        UnitPages::Instance().OpenUnitDetail(
            *unit, pictureBook ? UnitDetailMode::PicutreBook : UnitDetailMode::PlayerUnit, nullptr);
    }
}

void PartyEditManager::SelectDetailUnit(std::shared_ptr<CharaParamBase> unit) {
    Sound().PlaySeOk();
    SelectUnit(std::move(unit));
}

void PartyEditManager::SelectBuildupUnit(std::shared_ptr<CharaParam> unit, BuildupSelectMode selectMode) {
    Sound().PlaySeOk();
    _selectUnit = std::move(unit);
    _buildupSelectMode = selectMode;
    ChangePartyEditMode(transit::Party_PartyBuildupTop);
}

// The order matters: the slot is changed, the unit lists follow it, the edit state is worked out,
// and only then does the deck page open, since it is filled from this state. The party must not be
// null; a null unit empties the slot.
void PartyEditManager::SelectPartyEditUnit(std::shared_ptr<PartyDataBase> party, std::shared_ptr<CharaParamBase> unit) {
    Sound().PlaySeOk();
    PutIntoSlot(*party, _selectPartyUnit, unit.get());
    UpdateBaseUnitList(party);
    SetUnitComparison();
    ChangePartyEditMode(party->IsBattleParty() ? transit::Party_PartyManager : transit::Party_AreaFightParty);
}

void PartyEditManager::PutIntoSlot(PartyDataBase& party, const SelectPartyUnit& slot, const CharaParamBase* unit) {
    if (!unit) {
        return party.RemoveUnit(slot.position(), slot.support());
    }
    // A slot with _unitId above 0 tries ChangePos, any other AddEmptyPos. Only when that call
    // reports false is the unit added anew, so a unit the party could move is not added a second
    // time.
    const bool moved =
        slot._unitId > 0 ? party.ChangePos(unit->unitInfo, slot) : party.AddEmptyPos(unit->unitInfo, slot);
    if (!moved) {
        party.AddUnit(unit->unitInfo, slot);
    }
}

void PartyEditManager::SelectPartyEdit(std::shared_ptr<PartyDataBase> party) {
    Sound().PlaySeOk();
    UpdateBaseUnitList(party);
    SetUnitComparison();
    ChangePartyEditMode(party->IsBattleParty() ? transit::Party_PartyManager : transit::Party_AreaFightParty);
}

// The deck's own kind chooses the lists, not _partyMode. When the current number has no deck, the
// unit lists stay unchanged.
void PartyEditManager::UpdateBaseUnitList(const std::shared_ptr<PartyDataBase>& party) {
    if (party->IsBattleParty()) {
        if (IsValidIndex(_parties, _partyIndex - 1)) {
            UpdateBattleBaseUnitList(party, _parties[size_t(_partyIndex - 1)], _editUnitList, _baseUnitList);
        }
    } else if (IsValidIndex(_areaFightParties, _areaFightPartyIndex - 1)) {
        UpdateAreaFightBaseUnitList(party, _areaFightParties[size_t(_areaFightPartyIndex - 1)], _editUnitList,
                                    _baseUnitList);
    }
}

// Keeps three things in step: the edited flag, the callback that discards the edit and the footer
// guard. Call it after a deck changes, or leaving could go by an old state.
void PartyEditManager::SetUnitComparison() {
    _isPartyEdit = DecksEdited();
    _headerCallback = _isPartyEdit ? Callback<void()>(Bind(&PartyEditManager::PartyBackSetData)) : nullptr;
    GuardFooter();
}

void PartyEditManager::GuardFooter() {
    // While a party holds unsaved changes, the footer's next tap comes here first, as the back key does.
    const bool edited = DecksEdited();
    PageFooter::SetClickFlash(TopSceneMode::PartyEditTop,
                              edited ? Callback<void()>(Bind(&PartyEditManager::OnFooterLeave)) : nullptr);
}

void PartyEditManager::OnFooterLeave() {
    // The guard goes first, so NextMove is not caught here again; answering No puts it back
    // through GuardFooter.
    PageFooter::SetClickFlash(TopSceneMode::PartyEditTop, nullptr);
    const Callback<void()> leave = Bind([this] {
        if (_headerCallback) {
            // A copy is run, so the callable lives on even if running it replaces _headerCallback.
            const auto discard = _headerCallback;
            discard();
        }
        _headerCallback = nullptr;
        PageFooter::NextMove();
    });
    if (!DecksEdited()) {
        return leave();
    }
    Sound().PlaySeCancel();
    AskLeaveUnsaved(leave, Bind(&PartyEditManager::GuardFooter));
}

void PartyEditManager::ActivePartyComparison(int partyIndex) {
    // Works out the edit from the deck page's comparison first; the deck number is then added with
    // ||. If deck 2 is the saved one and the page reports no change, showing 3 gives true and
    // going back to 2 gives false.
    SetUnitComparison();
    // Showing another deck than the current one is an edit too: saving makes it current.
    if (_partyMode == PartyMode::AreaFightEdit) {
        _areaFightPartyIndex = partyIndex;
        _isPartyEdit = _isPartyEdit || partyIndex != Player().userData.currentAreaFightDeckNo;
        if (_areaFightParty) {
            _areaFightParty->EnableEditButton(_isPartyEdit);
        }
    } else {
        _partyIndex = partyIndex;
        _isPartyEdit = _isPartyEdit || partyIndex != Player().userData.currentDeckNo;
        if (_partyManager) {
            _partyManager->EnableEditButton(_isPartyEdit);
        }
    }
    // Set again because the deck number may have turned _isPartyEdit true after SetUnitComparison
    // chose the callback.
    _headerCallback = _isPartyEdit ? Callback<void()>(Bind(&PartyEditManager::PartyBackSetData)) : nullptr;
}

// Carries the favorite flags from one deck's units to the entries of _unitsList with the same id.
// Empty slots are skipped, and a number without a deck changes nothing.
void PartyEditManager::UpdateCharaListFavorite(int partyIndex) {
    if (!IsValidIndex(_parties, partyIndex - 1)) {
        return;
    }
    for (const auto& copy : _parties[size_t(partyIndex - 1)]->units) {
        if (!copy) {
            continue;
        }
        for (const auto& unit : _unitsList) {
            if (unit->id == copy->id) {
                unit->favorite = copy->favorite;
            }
        }
    }
}

void PartyEditManager::OnBackTop() {
    Sound().PlaySeCancel();
    // Leaving the deck page throws its copies away: a party changed and not saved is asked about first, so that
    // a back key pressed out of habit loses nothing.
    const bool onDeckPage =
        _partyEditMode == transit::Party_PartyManager || _partyEditMode == transit::Party_AreaFightParty;
    if (onDeckPage && DecksEdited()) {
        return AskLeaveUnsaved(Bind(&PartyEditManager::LeaveToTop), {});
    }
    LeaveToTop();
}

// The discard runs before the top opens, and the footer guard is removed so that later taps are no
// longer stopped for a deck that has been left.
void PartyEditManager::LeaveToTop() {
    if (_headerCallback) {
        const auto discard = _headerCallback;
        discard();
    }
    PageFooter::SetClickFlash(TopSceneMode::PartyEditTop, nullptr);
    ChangePartyEditMode(transit::Party_PartyEditTop);
}

// The dialog answers through a callback, so both choices are captured by value. Yes runs leave,
// every other result runs stay, and an empty callback does nothing.
void PartyEditManager::AskLeaveUnsaved(Callback<void()> leave, Callback<void()> stay) {
    DialogManager::CreateDialog(DialogSizeType::S)
        ->CreateYesNoDialog("", Localize("PARTY_LEAVE_UNSAVED"), [leave, stay](int button) {
            const auto then = button == ClickType::Yes ? leave : stay;
            if (then) {
                then();
            }
        });
}

void PartyEditManager::BackPartyManager() {
    Sound().PlaySeCancel();
    // No slot is written and the edited flag keeps its value: backing out only passes the two unit
    // lists through EditListInBaseListClone before the deck page opens.
    EditListInBaseListClone(_editUnitList, _baseUnitList);
    ChangePartyEditMode(transit::Party_PartyManager);
}

void PartyEditManager::BackAreaFightPartyManager() {
    Sound().PlaySeCancel();
    EditListInBaseListClone(_editUnitList, _baseUnitList);
    ChangePartyEditMode(transit::Party_AreaFightParty);
}

void PartyEditManager::FinishSwapParty() {
    EditListInBaseListClone(_editUnitList, _baseUnitList);
}

// Looks for the deck's own number instead of using it as an index, so gaps in the numbers and null
// entries do not matter. The first match wins, and nullptr comes back when there is none.
std::shared_ptr<PartyDataBase>
PartyEditManager::GetPartyBase(const std::vector<std::shared_ptr<PartyDataBase>>& parties, int partyID) {
    for (const auto& party : parties) {
        if (party && party->partyNo == partyID) {
            return party;
        }
    }
    return nullptr;
}

} // namespace drevan
