/*
 * Runs the deck page from its data to the start button. SetData stores the decks, and Open then
 * builds the cards from the editable ones, so SetData has to come first. The list reports taps,
 * scroll positions and refreshed cards through the callbacks that CreateItems gives it.
 * _selectIndex ties the page together: UpdateScroll moves it, and the badge, the swap dialog and
 * the start button reach their deck through Shown(). The swap dialog reports back to
 * SwapPartyUnit, which redraws the cards.
 */
#include "areafight/lobby/deck/area_fight_party_manager.h"

#include <algorithm>

#include "areafight/area_fight_data_info.h"
#include "areafight/lobby/deck/area_fight_party_swap_chara_dialog.h"
#include "assets/sound/sound_manager.h"
#include "data/save/save_data.h"
#include "data/text/localize.h"
#include "engine/scene/objects.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/arrange/arranger.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "invasion/header/invasion_header.h"
#include "invasion/model/invasion_info.h"
#include "invasion/scene/invasion_navigator.h"
#include "shell/header/marquee.h"
#include "shell/shared_objects_area_fight.h"
#include "shell/shared_objects_invasion.h"
#include "shell/shared_objects_parties.h"
#include "ui/dialogs/message_box.h"
#include "ui/pages/modes/area_fight.h"
#include "ui/pages/modes/party.h"
#include "ui/pages/page_navigator.h"
#include "ui/widgets/badge.h"
#include "units/party/party_data_base.h"
#include "units/special_effects/special_effect_view_manager.h"

namespace drevan {

// A layout may lack the bonus badge and the compact card, so both are tested before use.
SCHEMA(AreaFightPartyManager, FIELDS(_infiniteScroll, _partySwapCharaDialog, _nextButtonText),
       OPTIONAL_FIELDS(_specialEffectBonusBadge, _compactCard));

bool AreaFightPartyManager::IsTransitMode(TransitMode transitMode) const {
    // Until SetData has run there are no decks to show, so no transit mode matches, whatever _mode
    // holds.
    if (!_hasDecks) {
        return false;
    }
    switch (_mode) {
    case PartyMode::AreaFightSelect:
        return transitMode == transit::Home_AreaFightParty || transitMode == transit::Home_AreaFightPracticeMatchParty;
    case PartyMode::AreaFightEdit: return transitMode == transit::Party_AreaFightParty;
    default: return false;
    }
}

std::string AreaFightPartyManager::titleTextTag() const {
    return _mode == PartyMode::AreaFightEdit ? "HO_TEA_HEN_01" : "";
}

// Gives the deck at _selectIndex, or null when the index is out of range or its entry is empty.
// The result points into _editParties, so it must not be kept across a SetData, which replaces
// that array.
const std::shared_ptr<AreaFightPartyData>* AreaFightPartyManager::Shown() const {
    return IsValidIndex(_editParties, _selectIndex) && _editParties[size_t(_selectIndex)]
               ? &_editParties[size_t(_selectIndex)]
               : nullptr;
}

void AreaFightPartyManager::SetData(Decks parties, Decks editParties, int partyNo, PartyMode mode, bool isEdit) {
    _parties = std::move(parties);
    _editParties = std::move(editParties);
    _viewMode = ViewMode::BaseStatus;
    _hasDecks = true;
    PartyManagerBase::SetData(partyNo, mode);
    const bool select = mode == PartyMode::AreaFightSelect;
    const bool practice = AreaFight::MatchTypeExtension::IsPractice(AreaFightHub().areaFightData->matchType);
    Marquee::Set(Localize(select ? (practice ? "HO_CONFLICT_MARKER_05" : "HO_SAL_MQ_01") : "HO_TEA_HEN_MQ_01"));
    _nextButtonText->SetText(Localize(select ? "HO_CONFLICT_04" : "HO_BTN_06"));
    // Before a fight the button is live from the start; when editing it follows isEdit, and later
    // EnableEditButton.
    _nextButton->SetInteractable(select || isEdit);
    _partySwapCharaDialog->SetActiveContent(false);
    _partySwapCharaDialog->SetOpenCallback(Bind(&AreaFightPartyManager::OnPartyUnitSwapMode));
    SetActiveUnitIcons(true);
    InitUI();
    UpdateTeamHeader();
    InitSpecialEffectBonusBadge();
}

// Only the legion battle's own deck page shows the invasion header; the party page's editing has none to set.
void AreaFightPartyManager::InitUI() {
    if (_mode == PartyMode::AreaFightSelect && InvasionNavigator::IsExist()) {
        if (const auto header = InvasionNavigator::Instance().invasionHeader()) {
            header->SetTeamSelect();
        }
    }
    PartyManagerBase::InitUI();
}

void AreaFightPartyManager::Open() {
    UpdateTransitMask();
    InitAnim();
    // The template has to be chosen before CreateItems fills the list.
    ChooseCards();
    CreateItems();
    PartyManagerBase::Open();
    CentreInBody();
}

void AreaFightPartyManager::ChooseCards() {
    // The list's own template is remembered once, before SetItemBase can replace it. Reading it at
    // each opening could take the compact card for the usual one.
    if (!_card) {
        _card = _infiniteScroll->itemBase();
    }
    if (_compactCard) {
        _compactCard->object().SetActive(false);
        _infiniteScroll->SetItemBase(ShowsInvasionHeader() ? _compactCard : _card);
    }
}

void AreaFightPartyManager::CentreInBody() {
    // The card stands at the page's foot so that the invasion header takes only the room it lacks; without the header
    // it stands in the middle of the page's body, between the title and the buttons.
    if (IsInvasionUI() || !_headerRoom || !_headerRoom->parent()) {
        return;
    }
    // The layout is brought up to date first, since the sizes read below would otherwise be stale.
    ArrangeNow();
    const float spare = _headerRoom->parent()->rect()->size().y - _headerRoom->rect()->size().y;
    // Half the spare height lifts the card from the foot to the middle: a body of 1000 and a card
    // room of 700 leave 300, so it rises by 150. A room taller than the body gives a negative
    // spare, and the card stays at the foot.
    _headerRoom->rect()->SetAnchoredPosition(Vec2(0, std::max(0.0f, spare / 2)));
}

void AreaFightPartyManager::Close() {
    CloseSwapDialog();
    PartyManagerBase::Close();
}

bool AreaFightPartyManager::CloseSwapDialog() {
    if (!_partySwapCharaDialog->IsContentActive()) {
        return false;
    }
    _partySwapCharaDialog->Close();
    return true;
}

void AreaFightPartyManager::BackKeyClose() {
    // The back key with the swap dialog open closes only the dialog.
    if (CloseSwapDialog()) {
        Sound().PlaySeOk();
        return;
    }
    if (_onBackCallback) {
        Sound().PlaySeCancel();
        // The call runs on a copy, so the callback outlives a change to _onBackCallback made while
        // it runs.
        const auto back = _onBackCallback;
        back();
    }
}

bool AreaFightPartyManager::Comparison() const {
    // Decks are compared by position up to the shorter array, and a pair with an empty entry is
    // skipped. Five stored and four edited decks give four comparisons; the fifth does not count
    // as a change.
    for (size_t i = 0; i < _parties.size() && i < _editParties.size(); ++i) {
        if (_parties[i] && _editParties[i] && AreaFightPartyData::IsPartyEdit(*_parties[i], *_editParties[i])) {
            return true;
        }
    }
    return false;
}

void AreaFightPartyManager::OnClickStart() {
    const auto* shown = Shown();
    if (!shown) {
        return;
    }
    // A deck without a leader in its first place cannot be set up for a fight: nothing is spent for it.
    if (_mode == PartyMode::AreaFightSelect && !(*shown)->IsValid()) {
        Sound().PlaySeCancel();
        MessageBox{.message = Localize("HO_CONFLICT_NO_LEADER"), .buttonKey = "HO_BTN_03"}.Show();
        return;
    }
    // The choice is stored before the base start runs, so that what follows finds the deck. Both
    // places take the index from 0, not the deck number from 1.
    AreaFightHub().areaFightData->partyIndex = _selectIndex;
    PartyHub().SavePartyIndex(_mode, _selectIndex);
    PartyManagerBase::OnClickStart();
}

void AreaFightPartyManager::OnChangeStatus() {
    Sound().PlaySeOk();
    // Three views take turns: BaseStatus, RankStatus, Other, then BaseStatus again. Level is
    // outside the cycle and would stay as it is.
    switch (_viewMode) {
    case ViewMode::BaseStatus: _viewMode = ViewMode::RankStatus; break;
    case ViewMode::RankStatus: _viewMode = ViewMode::Other; break;
    case ViewMode::Other: _viewMode = ViewMode::BaseStatus; break;
    default: break;
    }
    _infiniteScroll->RefreshItems();
}

void AreaFightPartyManager::OnAllSelect() {
    const auto* shown = Shown();
    if (!shown || !_onAllChangeCallback) {
        return;
    }
    SelectPartyUnit select;
    select._partyId = (*shown)->partyNo;
    _onAllChangeCallback(select, _mode);
}

// The page index follows the list as it moves, and settles with it.
void AreaFightPartyManager::OnClickNextScroll() {
    // The last deck has no next one: with five decks this moves from indices 0 to 3 and does
    // nothing at 4.
    if (!_editParties.empty() && _selectIndex < int(_editParties.size()) - 1) {
        _infiniteScroll->MoveItemForIndex(_selectIndex + 1, false);
    }
}

void AreaFightPartyManager::OnClickBackScroll() {
    if (!_editParties.empty() && _selectIndex > 0) {
        _infiniteScroll->MoveItemForIndex(_selectIndex - 1, false);
    }
}

void AreaFightPartyManager::CreateItems() {
    if (_editParties.empty()) {
        return;
    }
    // The favourite callback asks Shown() when it is called, so it reports the deck on view then,
    // not the one shown when the cards were made.
    _infiniteScroll->SetDataCatalog(
        _editParties, _selectIndex, _mode, _viewMode, Bind(&AreaFightPartyManager::SelectUnit), Bind([this] {
            if (const auto* shown = Shown(); shown && _onUpdateFavorite) {
                _onUpdateFavorite((*shown)->partyNo);
            }
        }),
        Bind(&AreaFightPartyManager::OnUpdateParty), Bind(&AreaFightPartyManager::FinishScroll),
        Bind(&AreaFightPartyManager::UpdateScroll));
    _infiniteScroll->RefreshItems();
    // No scroll has ended yet, so the arrows and the comparison callback are brought in line with
    // the first deck by hand.
    FinishScroll(_selectIndex);
}

void AreaFightPartyManager::SetActiveUnitIcons(bool isActive) {
    _infiniteScroll->SetActiveUnitIcons(isActive);
}

void AreaFightPartyManager::UpdateTeamHeader() {
    // A deck that was never named is called as a story party is ("Party 2"): the default name is the story decks'
    // text with the deck's number, stored as the deck's own name, so that a name saved before stays as it was.
    _teamNameInputField->SetText(GetSelectPartyName());
}

void AreaFightPartyManager::InitSpecialEffectBonusBadge() {
    int count = 0;
    const auto* shown = Shown();
    if (_mode == PartyMode::AreaFightSelect && shown && InvasionHub().specialEffectData && SharedInvasion()) {
        for (const AreaFightParty& legion : (*shown)->units) {
            for (const auto& supporter : legion.supporter) {
                // Each matching supporter adds 1 and an empty slot adds 0; leaders are not
                // counted. Three matches across the legions give 3. In edit mode, or without
                // invasion data, the count stays 0 and the badge is hidden.
                count += supporter && InvasionHub().specialEffectData->GetSpecialEffectTarget(
                                          EventCategory::AreaFight, supporter->charaId(), Invasion().beforeWardNumber);
            }
        }
    }
    if (_specialEffectBonusBadge) {
        _specialEffectBonusBadge->SetData(count);
        _specialEffectBonusBadge->object().SetActive(count > 0);
    }
}

std::optional<AreaFightPartyManager::TransitMaskAttr> AreaFightPartyManager::TryGetTransitMask() const {
    if (!PageNavigator::IsExist()) {
        return std::nullopt;
    }
    switch (PageNavigator::Instance().startTransitMode) {
    case transit::Home_AreaFightPracticeMatchParty: return TransitMaskAttr::Practice;
    case transit::Home_AreaFightParty: return TransitMaskAttr::Standard;
    default: return std::nullopt;
    }
}

void AreaFightPartyManager::UpdateTransitMask() {
    // A start from any other transit leaves the bonus button as it was. Bonus is bit 0, so
    // Standard (1 & 1) shows the button and Practice (2 & 1 = 0) hides it.
    if (const auto attr = TryGetTransitMask()) {
        SafeActive(_invasionBonusBtn, IsTransitMask(*attr, TransitMask::Bonus));
    }
}

void AreaFightPartyManager::EnableEditButton(bool isEnable) {
    // The start button before a fight does not depend on edits, so it is left alone.
    if (_mode == PartyMode::AreaFightSelect) {
        return;
    }
    _nextButton->SetInteractable(isEnable);
    if (_nextButtonImage) {
        _nextButtonImage->hittable = isEnable;
    }
}

void AreaFightPartyManager::UpdateScroll(int index) {
    // The list may report the same index repeatedly, and FinishScroll calls here too, so the name
    // and badge are redrawn only when the index changes to a valid one.
    if (index != _selectIndex && IsValidIndex(_editParties, index)) {
        _selectIndex = index;
        UpdateTeamHeader();
        InitSpecialEffectBonusBadge();
    }
}

void AreaFightPartyManager::FinishScroll(int index) {
    const int count = int(_editParties.size());
    // Of five decks, index 0 shows only the right arrow and index 4 only the left; with no decks,
    // index 0 shows neither.
    _rightArrowObj->SetActive(index + 1 < count);
    _leftArrowObj->SetActive(index > 0);
    ResetArrowAnim();
    // The index must settle before Shown() is read below, or the comparison callback could get the
    // deck just left.
    UpdateScroll(index);
    if (_onActiveComparison) {
        if (const auto* shown = Shown()) {
            Sound().PlaySeSwipe();
            _onActiveComparison((*shown)->partyNo);
        }
    }
}

void AreaFightPartyManager::SelectUnit(SelectPartyUnit unit) {
    if (_onSelectCallback) {
        _onSelectCallback(unit, _mode);
    }
}

void AreaFightPartyManager::OnUpdateParty(Ref<AreaFightPartyItem> item) {
    // The catalogue got the view mode of the time it was built, so a refreshed card is given the
    // current one here. This is how OnChangeStatus reaches the cards through RefreshItems.
    item->ChangeViewMode(_viewMode);
}

void AreaFightPartyManager::OnPartyUnitSwapMode() {
    const auto* shown = Shown();
    if (!shown) {
        return;
    }
    AreaFightPartySwapCharaDialog& dialog = *_partySwapCharaDialog;
    // The dialog gets its deck, card and callbacks before it is made active and placed over the
    // card.
    dialog.SetData(*shown, _infiniteScroll->GetPartyItem(_selectIndex), _selectIndex, _viewMode);
    dialog.SetBaseData(_mode, Bind(&AreaFightPartyManager::SwapPartyUnit),
                       Bind(&AreaFightPartyManager::SetActiveUnitIcons));
    dialog.ClearSelection();
    dialog.SetActiveContent(true);
    dialog.StandOverCard();
    // The dialog's slots cover the card's icons, so those are hidden while it is open. The dialog
    // holds this same method as a callback and can show them again.
    SetActiveUnitIcons(false);
}

void AreaFightPartyManager::SwapPartyUnit(int swapUnitIndex, int baseUnitIndex) {
    // Both positions must be valid, or nothing is redrawn and no callback runs. This method moves
    // no units itself; it only brings the page in line with a swap.
    if (!IsActivePos(swapUnitIndex) || !IsActivePos(baseUnitIndex)) {
        return;
    }
    _infiniteScroll->RefreshItems();
    FinishScroll(_selectIndex);
    // The card is looked up again after the refresh instead of relying on the one given when the
    // dialog opened.
    _partySwapCharaDialog->UpdatePartyItem(_infiniteScroll->GetPartyItem(_selectIndex));
    if (_onFinishSwapCallback) {
        _onFinishSwapCallback();
    }
    // The cards have just been redrawn, so their icons are hidden again as they were on opening
    // the dialog.
    SetActiveUnitIcons(false);
}

} // namespace drevan
