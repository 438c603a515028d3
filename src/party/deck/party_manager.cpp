/*
 * Runs the deck page on which the player picks or edits a party, with one card per party in a
 * scrolling row. SetData must come first: it stores the saved and edited parties and sets the page
 * up for the mode, and Open then builds the cards from the edited list. Scrolling moves
 * _selectIndex, which the header, the start button and the swap dialog all use to find the party.
 * Changes to a party are passed to the owner through callbacks.
 */
#include "party/deck/party_manager.h"

#include "assets/sound/sound_manager.h"
#include "battle/flow/battle_info.h"
#include "data/text/localize.h"
#include "engine/scene/objects.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/text.h"
#include "party/swap/party_swap_chara_dialog.h"
#include "party/widgets/party_infinite_scroll.h"
#include "party/widgets/party_item.h"
#include "shell/header/marquee.h"
#include "shell/shared_objects_parties.h"
#include "story/quests/pages/story_switch_button.h"
#include "ui/pages/modes/home.h"
#include "ui/pages/modes/party.h"
#include "units/party/party_data.h"

namespace drevan {

// The required fields are used without a null test; the optional ones are tested or go through
// SafeActive.
SCHEMA(PartyManager, FIELDS(_infiniteScroll, _partySwapCharaDialog, _nextButtonText),
       OPTIONAL_FIELDS(_storySwitchBtn, _teamStoryIconObj, _teamEventIconObj, _teamPvPIconObj, _teamRaidIconObj,
                       _partyNoToggle_StoryImage, _partyNoToggle_InvasionImage, _compactCard),
       HANDLERS(OnPartyUnitSwapMode));

namespace {

/// What each mode of the story deck page is.
struct ModeSettings {
    TransitMode transitMode;
    const char* titleKey;
    const char* marqueeKey;
    const char* startKey;
};

// An unlisted mode gets Transit_None and empty keys, so the result can be read without a check.
ModeSettings SettingsOf(PartyMode mode) {
    switch (mode) {
    case PartyMode::QuestSelect: return {transit::Home_PartySelect, "HO_SRT_TSL_01", "HO_SAL_MQ_01", "HO_TEA_HEN_11"};
    case PartyMode::PvPSelect: return {transit::Home_PvPPartySelect, "", "HO_SAL_MQ_01", "PVP_029"};
    case PartyMode::QuestEdit: return {transit::Party_PartyManager, "HO_TEA_HEN_01", "HO_TEA_HEN_MQ_01", "HO_BTN_06"};
    case PartyMode::PvPEdit:
    case PartyMode::PvPSceneEdit:
    case PartyMode::RaidSceneEdit:
        return {transit::Home_PvPPartySelect, "HO_TEA_HEN_01", "HO_TEA_HEN_MQ_01", "HO_BTN_06"};
    case PartyMode::RaidSelect: return {transit::Home_PvPPartySelect, "", "HO_SAL_MQ_01", "HO_RAID_29"};
    // The event's pages before it are titled as the event, and the header's help button stands in that title's
    // strip: without one it would stand alone over the event's bar.
    case PartyMode::EventSelect: return {transit::Home_PartySelect, "HO_EVE_01", "HO_SAL_MQ_01", "HO_TEA_HEN_11"};
    default: return {transit::Transit_None, "", "", ""};
    }
}

} // namespace

bool PartyManager::IsSelectMode(PartyMode mode) {
    return mode == PartyMode::QuestSelect || mode == PartyMode::PvPSelect || mode == PartyMode::RaidSelect ||
           mode == PartyMode::EventSelect;
}

// Reduces a mode to one of two hub pages. QuestEdit, whose own page is in the party area, and
// unlisted modes both give Home_PartySelect.
TransitMode PartyManager::HubPageOf(PartyMode mode) {
    const TransitMode page = SettingsOf(mode).transitMode;
    return page == transit::Home_PvPPartySelect ? page : transit::Home_PartySelect;
}

bool PartyManager::IsTransitMode(TransitMode transitMode) const {
    // The party area's own deck page would otherwise answer for the story's deck choice before it is ever opened,
    // and open over the hub's page with that mode's title.
    const TransitMode own = SettingsOf(_mode).transitMode;
    // The Transit_None test keeps an unlisted mode from answering a request for Transit_None.
    return _hasDecks && own != transit::Transit_None && own == transitMode;
}

bool PartyManager::IsInvasionUI() const {
    return _mode != PartyMode::QuestSelect && _mode != PartyMode::QuestEdit;
}

std::string PartyManager::titleTextTag() const {
    return SettingsOf(_mode).titleKey;
}

void PartyManager::SetData(Decks partiesData, Decks editPartiesData, int partyIndex, PartyMode mode, bool isEdit) {
    _parties = std::move(partiesData);
    _editParties = std::move(editPartiesData);
    _viewMode = PartyViewMode::CharaStatus;
    _hasDecks = true;
    // The base gets the index and mode before the steps below that depend on _mode and
    // _selectIndex.
    PartyManagerBase::SetData(partyIndex, mode);
    const ModeSettings settings = SettingsOf(mode);
    Marquee::Set(Localize(settings.marqueeKey));
    _nextButtonText->SetText(Localize(settings.startKey));
    // In a select mode the button starts the battle and is enabled from the outset; in an edit
    // mode it depends on whether there are edits.
    _nextButton->SetInteractable(IsSelectMode() || isEdit);
    _partySwapCharaDialog->SetActiveContent(false);
    _partySwapCharaDialog->SetOpenCallback(Bind(&PartyManager::OnPartyUnitSwapMode));
    SetActiveUnitIcons(true);
    InitUI();
    UpdateTeamHeader();
}

void PartyManager::InitUI() {
    const bool storyLook = _mode == PartyMode::QuestSelect || _mode == PartyMode::QuestEdit;
    SafeActive(_partyNoToggle_StoryImage, storyLook);
    SafeActive(_partyNoToggle_InvasionImage, !storyLook);
    if (_storySwitchBtn) {
        _storySwitchBtn->UpdateButton(CurrentBattle().questData.get());
    }
    PartyManagerBase::InitUI();
}

// Ignored in the select modes, where the state of the edits must not disable the start button.
void PartyManager::EnableEditButton(bool isEnable) {
    if (!IsSelectMode()) {
        _nextButton->SetInteractable(isEnable);
    }
}

void PartyManager::SetActiveUnitIcons(bool isActive) {
    _infiniteScroll->SetActiveUnitIcons(isActive);
}

// Compares the lists by position and stops at the first edited party. With lists of 5 and 3 only
// the first 3 pairs are compared, and a pair with a null is skipped.
bool PartyManager::Comparison() const {
    for (size_t i = 0; i < _parties.size() && i < _editParties.size(); ++i) {
        if (_parties[i] && _editParties[i] && PartyData::IsPartyEdit(*_parties[i], *_editParties[i])) {
            return true;
        }
    }
    return false;
}

void PartyManager::Open() {
    InitAnim();
    // The card template has to be chosen before CreateQuestItems fills the scroll with it.
    ChooseCards();
    CreateQuestItems();
    PartyManagerBase::Open();
}

void PartyManager::Close() {
    if (_partySwapCharaDialog->IsContentActive()) {
        _partySwapCharaDialog->Close();
    }
    PartyManagerBase::Close();
}

// While the swap dialog is up, the key closes only that and the page stays; it takes another press
// to leave the page.
void PartyManager::BackKeyClose() {
    if (_partySwapCharaDialog->IsContentActive()) {
        _partySwapCharaDialog->Close();
        Sound().PlaySeOk();
        return;
    }
    if (_onBackCallback) {
        Sound().PlaySeCancel();
        // Runs a copy, so the callable survives if the call replaces _onBackCallback.
        const auto back = _onBackCallback;
        back();
    }
}

void PartyManager::ChooseCards() {
    // Remembers the scroll's original template once, before the compact one can take its place;
    // without it there would be no way back to the normal card.
    if (!_card) {
        _card = _infiniteScroll->itemBase();
    }
    if (_compactCard) {
        _infiniteScroll->SetItemBase(ShowsInvasionHeader() ? _compactCard : _card);
    }
}

void PartyManager::CreateQuestItems() {
    if (_editParties.empty()) {
        return;
    }
    _infiniteScroll->SetDataCatalog(_editParties, _selectIndex, _mode, _viewMode, Bind(&PartyManager::SelectUnit),
                                    Bind([this] { _onUpdateFavorite(_editParties.at(size_t(_selectIndex))->partyNo); }),
                                    Bind(&PartyManager::OnUpdateParty), Bind(&PartyManager::FinishScroll),
                                    Bind(&PartyManager::UpdateScroll));
    _infiniteScroll->GroupItemUpdateData();
    // The index has not changed, but this sets the arrows and reports the party for comparison.
    FinishScroll(_selectIndex);
}

void PartyManager::MoveTo(int index) {
    _selectIndex = index;
    _infiniteScroll->MoveItemForIndex(index, false);
}

void PartyManager::OnClickNextScroll() {
    if (!_editParties.empty() && _selectIndex < int(_editParties.size()) - 1) {
        MoveTo(_selectIndex + 1);
    }
}

void PartyManager::OnClickBackScroll() {
    if (!_editParties.empty() && _selectIndex > 0) {
        MoveTo(_selectIndex - 1);
    }
}

// Runs while the row moves, so the header is rewritten only when the index really changes.
void PartyManager::UpdateScroll(int index) {
    if (index != _selectIndex && IsValidIndex(_editParties, index)) {
        _selectIndex = index;
        UpdateTeamHeader();
    }
}

void PartyManager::FinishScroll(int index) {
    const int count = int(_editParties.size());
    // With 5 parties, index 0 shows the right arrow only, index 4 the left only, and index 2 both.
    _rightArrowObj->SetActive(index + 1 < count);
    _leftArrowObj->SetActive(index > 0);
    ResetArrowAnim();
    if (index != _selectIndex && IsValidIndex(_editParties, index)) {
        _selectIndex = index;
        UpdateTeamHeader();
    }
    // Done even when the index is unchanged: CreateQuestItems and SwapPartyUnit call this with the
    // current index to have the party compared again.
    if (_onActiveComparison && IsValidIndex(_editParties, _selectIndex)) {
        Sound().PlaySeSwipe();
        _onActiveComparison(_editParties[size_t(_selectIndex)]->partyNo);
    }
}

void PartyManager::UpdateTeamHeader() {
    _teamNameInputField->SetText(GetSelectPartyName());
    UpdateTeamIcon();
}

// The marks show only in QuestEdit. Each use is checked separately, so one party can carry several
// marks.
void PartyManager::UpdateTeamIcon() {
    const bool edit = _mode == PartyMode::QuestEdit;
    const auto mark = [&](const Ref<SceneObject>& icon, PartyMode kind) {
        SafeActive(icon, edit && PartyHub().CheckPartyIndex(kind, _selectIndex));
    };
    mark(_teamStoryIconObj, PartyMode::QuestSelect);
    mark(_teamEventIconObj, PartyMode::EventSelect);
    mark(_teamPvPIconObj, PartyMode::PvPSelect);
    mark(_teamRaidIconObj, PartyMode::RaidSelect);
}

void PartyManager::OnClickStart() {
    if (!IsValidIndex(_editParties, _selectIndex)) {
        return;
    }
    // A party with an empty front gets a warning instead, before anything is recorded for the
    // battle.
    if (_editParties[size_t(_selectIndex)]->IsFrontEmptyParty()) {
        return CreateWarningDialog(_mode == PartyMode::QuestSelect);
    }
    // The battle and the party hub both receive the index, counted from 0, before the base carries
    // on with the start. The hub stores it per mode.
    CurrentBattle().partyIndex = _selectIndex;
    CurrentBattle().isPlayStory = _storySwitchBtn && _storySwitchBtn->IsPlayStory();
    PartyHub().SavePartyIndex(_mode, _selectIndex);
    PartyManagerBase::OnClickStart();
}

// Steps from character status to equipment to attachment and back to character status, then has
// the cards refreshed. OnUpdateParty gives a card the view mode set at that moment.
void PartyManager::OnChangeStatus() {
    Sound().PlaySeOk();
    _viewMode = _viewMode == PartyViewMode::CharaStatus   ? PartyViewMode::EquipStatus
                : _viewMode == PartyViewMode::EquipStatus ? PartyViewMode::Attachment
                                                          : PartyViewMode::CharaStatus;
    _infiniteScroll->GroupItemUpdateData();
}

void PartyManager::OnUpdateParty(Ref<PartyItem> item) {
    item->ChangeViewMode(_viewMode);
}

void PartyManager::SelectUnit(SelectPartyUnit unit) {
    _onSelectCallback(unit, _mode);
}

void PartyManager::OnAllSelect() {
    if (!IsValidIndex(_editParties, _selectIndex)) {
        return;
    }
    SelectPartyUnit unit;
    // The owner is given the party's own number, not its position in the list; no single unit is
    // named.
    unit._partyId = _editParties[size_t(_selectIndex)]->partyNo;
    _onAllChangeCallback(unit, _mode);
}

void PartyManager::OnPartyUnitSwapMode() {
    if (!IsValidIndex(_editParties, _selectIndex)) {
        return;
    }
    PartySwapCharaDialog& dialog = *_partySwapCharaDialog;
    dialog.SetData(_editParties[size_t(_selectIndex)], _infiniteScroll->GetPartyItem(_selectIndex), _selectIndex,
                   _viewMode);
    // SetActiveUnitIcons doubles as the close callback, the counterpart to hiding the icons at the
    // end of this method.
    dialog.SetCloseCallback(Bind(&PartyManager::SetActiveUnitIcons));
    dialog.SetPartyMode(_mode);
    dialog.SetSwapCallback(Bind(&PartyManager::SwapPartyUnit));
    dialog.InitAllUnitIcon();
    dialog.SetTargetPos(0);
    dialog.SetActiveContent(true);
    dialog.StandOverCard();
    SetActiveUnitIcons(false);
}

// Exchanges no units itself. It refreshes the cards, has the party compared again, hands the
// dialog the current card and then tells the owner. Inactive positions, or a unit swapped with
// itself, are ignored.
void PartyManager::SwapPartyUnit(int swapUnitIndex, int baseUnitIndex) {
    if (!IsActivePos(swapUnitIndex) || !IsActivePos(baseUnitIndex) || swapUnitIndex == baseUnitIndex) {
        return;
    }
    _infiniteScroll->GroupItemUpdateData();
    FinishScroll(_selectIndex);
    _partySwapCharaDialog->UpdatePartyItem(_infiniteScroll->GetPartyItem(_selectIndex));
    _onFinishSwapCallback();
    // Swap mode goes on after a swap, so the icons are hidden again once the cards have been
    // refreshed.
    SetActiveUnitIcons(false);
}

} // namespace drevan
