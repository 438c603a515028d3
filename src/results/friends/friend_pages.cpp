/*
 * Drives the pages of the friend screen: the tab header, one list page shared by three tabs, the
 * search by player id and the detail view. Friend data goes down from page to row to unit icon
 * through the SetData family of calls, and taps come back up through the callbacks handed over in
 * those calls. A list is filtered and sorted when it is set, with the filter read from FiltersHub
 * and the sort from SaveData, so a changed choice shows only after the list is set again. Requests
 * about other players leave through callbacks, while favorites are written straight to SaveData.
 */
#include "results/friends/friend_pages.h"

#include "api/time/time_manager.h"
#include "api/time/time_util.h"
#include "assets/sound/sound_manager.h"
#include "data/save/save_data.h"
#include "data/text/localize.h"
#include "data/text/texts.h"
#include "engine/core/strings.h"
#include "engine/device/desktop.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"
#include "lists/sorting/filter_sort_util.h"
#include "lists/sorting/unit_filter_flg.h"
#include "shell/player/game_params.h"
#include "shell/shared_objects_filters.h"
#include "shell/shared_objects_player.h"
#include "ui/animation/all_alpha_animation.h"
#include "ui/animation/color_animations.h"
#include "ui/dialogs/flexible_dialog.h"
#include "ui/lists/scroll_manager.h"
#include "ui/pages/modes/friend.h"
#include "ui/pages/page_footer.h"
#include "units/attachments/equip_attachment_area.h"
#include "units/icons/home_unit_icon.h"
#include "units/master/master_unit_info.h"
#include "units/params/chara_param.h"
#include "units/player/player_data.h"

namespace drevan {

SCHEMA(FriendHeader, FIELDS(_friendToggle, _aqpporovalToggle, _requestToggle, _searchToggle, _aqpporovalBadge),
       HANDLERS(OnModeChange));
SCHEMA(FriendListItemInfo, FIELDS(_nameText, _rankText, _rateText, _buttonObj, _buttonText, _displayStatus),
       OPTIONAL_FIELDS(_equipAttachmentArea), HANDLERS(OnSelectFriend));
SCHEMA(FriendListItem, FIELDS(_friendInfo), HANDLERS(OnUnitDetail));
// Members named under OPTIONAL_FIELDS are tested for null before use in this code, while those
// under FIELDS are used without a test. Moving a name from FIELDS to OPTIONAL_FIELDS therefore
// needs a null check at its uses.
SCHEMA(FriendListManager, FIELDS(_scrollManager, _itemTemplate, _content, _friendNumObj, _friendNumText, _emptyText),
       OPTIONAL_FIELDS(_sortButtonText, _allRejectButtonObj), HANDLERS(OnClickBack, OnOpenDialog, OnAllReject));
SCHEMA(FriendSearchManager, FIELDS(_inputField, _playerIDText, _searchButton, _searchButtonAnim),
       OPTIONAL_FIELDS(_userIdText), HANDLERS(OnEndInputText, OnSearchStart, OnIdCopy));
SCHEMA(FriendDetail, FIELDS(_userIdText, _friendReleaseAnim, _friendItem, _friendRequestbuttonObj),
       HANDLERS(OnClickBack, OnClickSelect, OnClickRequest, OnClickFavorite));

namespace {

using namespace transit;

// Player ids read in groups of four, as the title and the transfer page show them.
std::string GroupedUserId(std::string_view id) {
    // With groups of four, "123456789012" reads "1234 5678 9012". OnIdCopy takes these spaces out
    // again, so a different separator has to change in both places.
    return DigitUtil::SetDigit(id, " ", 4);
}

/// Leaving the friend screen from its list or search page: the home top.
void BackToHomeTop() {
    PageFooter::ButtonCallbackStart(TopSceneMode::HomeTop);
}

// Falls back to default-built limits while no game parameters are present. The fallback is static
// because the function returns a reference, which must outlive the call.
const FriendParams& Limits() {
    static const FriendParams none;
    return PlayerHub().gameParams ? PlayerHub().gameParams->friends : none;
}

} // namespace

// At most one toggle is on afterwards; a mode outside these four turns all of them off.
void FriendHeader::ChangeToggle(TransitMode mode) {
    _friendToggle->SetIsOnQuietly(mode == Friend_ListManager);
    _aqpporovalToggle->SetIsOnQuietly(mode == Friend_ListApporoval);
    _requestToggle->SetIsOnQuietly(mode == Friend_ListRequest);
    _searchToggle->SetIsOnQuietly(mode == Friend_FriendSearch);
}

void FriendHeader::ChangeBadge(bool isBadge) {
    _aqpporovalBadge->SetActive(isBadge);
}

void FriendHeader::OnModeChange(int modeIndex) {
    Sound().PlaySeTurnPage();
    // The position in this array is the index the toggles send, in the same order as the first
    // four entries of FriendManager's FriendMode: index 2 opens the sent requests. Reordering one
    // without the other would open the wrong page. An index outside 0 to 3 is ignored, though the
    // sound has already played.
    static constexpr TransitMode pages[] = {Friend_ListManager, Friend_ListApporoval, Friend_ListRequest,
                                            Friend_FriendSearch};
    if (_changeMode && modeIndex >= 0 && modeIndex < int(std::size(pages))) {
        // Called through a local copy, because the callback may lead to the member being replaced
        // or cleared, which would destroy the function while it still runs. The back, dialog,
        // decline-all and select handlers below do the same.
        const auto change = _changeMode;
        change(pages[modeIndex], true);
    }
}

void FriendHeader::OnDestroy() {
    // Dropped before the base teardown, so a toggle event arriving later finds no callback in
    // OnModeChange and goes nowhere.
    _changeMode = nullptr;
    Super::OnDestroy();
}

void FriendListItemInfo::SetNameAndRank() {
    _nameText->SetText(_data->name);
    _rankText->SetText(std::to_string(_data->rank));
}

// Fills a full list row, including last access and button. Null data leaves the row and its
// callbacks as they were.
void FriendListItemInfo::SetFriendData(std::shared_ptr<FriendData> data, TransitMode friendMode,
                                       Callback<void(std::shared_ptr<FriendData>)> onSelect) {
    if (!data) {
        return;
    }
    _data = std::move(data);
    _onSelect = std::move(onSelect);
    SetNameAndRank();
    // A player the server sends without a last access has none to count from: the time since 1970 would show.
    _rateText->SetText(_data->latestAccessUtcTime > 0
                           ? TimeUtil::GetPastTimeString(TimeManager::GetNowUtcTime() - _data->latestAccessUtcTime,
                                                         TimeUtil::TimeStringFlag::All)
                           : std::string());
    SetLeaderUnit(_data);
    const bool hasButton =
        friendMode == Friend_ListManager || friendMode == Friend_ListRequest || friendMode == Friend_ListApporoval;
    _buttonObj->SetActive(hasButton);
    if (hasButton) {
        // The received tab has its own button label; the friend and sent tabs share the other one.
        _buttonText->SetText(Localize(friendMode == Friend_ListApporoval ? "HO_TEA_FRD_42" : "HO_TEA_FRD_28"));
    }
}

void FriendListItemInfo::SetLeaderUnit(const std::shared_ptr<FriendData>& data) {
    if (!data || !data->leaderUnit) {
        return;
    }
    const auto unit = data->UnitData();
    if (_equipAttachmentArea) {
        _equipAttachmentArea->SetData(unit->weapon, nullptr, nullptr);
    }
    // The icon's tap handler reads _onUnitTap when the tap happens, not now, so a handler set
    // after this call still takes effect.
    _displayStatus.SetData(unit, Bind([this](Ref<HomeUnitIcon>, std::shared_ptr<CharaParamBase>) {
                               if (_onUnitTap) {
                                   _onUnitTap();
                               }
                           }),
                           {}, true, true, true, true);
}

// Touches only the unit and the callback; the name, rank, last access and button keep what they
// showed. SetSelectData below also writes the name and rank.
void FriendListItemInfo::SetParamData(std::shared_ptr<FriendData> data,
                                      Callback<void(std::shared_ptr<FriendData>)> onSelect) {
    if (!data) {
        return;
    }
    _data = std::move(data);
    _onSelect = std::move(onSelect);
    SetLeaderUnit(_data);
}

void FriendListItemInfo::SetSelectData(std::shared_ptr<FriendData> data,
                                       Callback<void(std::shared_ptr<FriendData>)> onSelect) {
    if (!data) {
        return;
    }
    _data = std::move(data);
    _onSelect = std::move(onSelect);
    SetNameAndRank();
    SetLeaderUnit(_data);
}

void FriendListItemInfo::OnSelectFriend() {
    if (_onSelect && _data) {
        _onSelect(_data);
    }
}

void FriendListItem::SetData(std::shared_ptr<FriendData> data, bool /*isChangeMode*/, TransitMode friendMode,
                             Callback<void(std::shared_ptr<FriendData>)> onSelect, UnitCallback onCharaDetail) {
    if (!data) {
        return;
    }
    // Kept as a copy because data itself is moved into the row info at the end, and OnUnitDetail
    // needs it later.
    _data = data;
    _friendMode = friendMode;
    _onCharaDetail = std::move(onCharaDetail);
    _friendInfo->Open();
    // A tap on the unit icon travels from the info part to OnUnitDetail here, which hands the unit
    // to the page's callback.
    _friendInfo->SetOnUnitTap(Bind(&FriendListItem::OnUnitDetail));
    _friendInfo->SetFriendData(std::move(data), friendMode, std::move(onSelect));
}

void FriendListItem::OnUnitDetail() {
    Sound().PlaySeOk();
    if (_onCharaDetail && _data && _data->leaderUnit) {
        _onCharaDetail(_data->UnitData());
    }
}

void FriendListManager::Open() {
    Super::Open();
    SetSortCaption();
    // Before the first list arrives, the count shows "-" against the friend capacity. SetData
    // raises _hasList, so later openings keep the real numbers.
    if (!_hasList) {
        _friendNumText->SetText(Localize("HO_TEA_FRD_26", "-", Player().userData.FriendMaxNum()));
    }
}

void FriendListManager::Close() {
    Super::Close();
}

void FriendListManager::BackKeyClose() {
    if (_onBackCallback) {
        const auto back = _onBackCallback;
        back();
    }
}

// The three tabs are one page with different data. SetData uses the same test to decide whether
// the counter shows.
bool FriendListManager::isOnTransitMode(TransitMode mode) const {
    return mode == Friend_ListManager || mode == Friend_ListApporoval || mode == Friend_ListRequest;
}

void FriendListManager::SetSortCaption() {
    if (_sortButtonText) {
        _sortButtonText->SetText(
            FilterSortUtil::GetSortTypeName(FriendSortType(SaveData::Get().GetSort(SortedList::Friend))));
    }
}

void FriendListManager::SetFriendData(const FriendDataList& data, TransitMode mode, bool isInit,
                                      FriendListItem::UnitCallback onCharaDetailCallback, Select onSelectCallback,
                                      Select /*onSecondSelectCallback*/, Callback<void()> openDialogCallback,
                                      Callback<void()> onBackCallback, Callback<void()> onAllRejectCallback) {
    SetData(data, mode, isInit, std::move(onCharaDetailCallback), std::move(onSelectCallback),
            std::move(openDialogCallback), BackToHomeTop, std::move(onAllRejectCallback));
    // Has to follow SetData, which has just stored the way to the home top in the same member. An
    // empty callback here makes the back action do nothing.
    _onBackCallback = std::move(onBackCallback);
}

void FriendListManager::SetData(const FriendDataList& data, TransitMode mode, bool isInit,
                                FriendListItem::UnitCallback onCharaDetailCallback, Select onSelectCallback,
                                Callback<void()> openDialogCallback, Callback<void()> onBackCallback,
                                Callback<void()> onAllRejectCallback) {
    _hasList = true;
    // The received list offers declining every request at once, which no other control reaches.
    _onAllRejectCallback = std::move(onAllRejectCallback);
    _openDialogCallback = std::move(openDialogCallback);
    _onBackCallback = std::move(onBackCallback);
    _selectId = 0;
    const bool counted = isOnTransitMode(mode);
    _friendNumObj->SetActive(counted);
    if (counted) {
        const int capacity = Player().userData.FriendMaxNum();
        const int most = mode == Friend_ListManager     ? capacity
                         : mode == Friend_ListApporoval ? Limits().maxFriendReceive
                                                        : Limits().maxFriendRequest;
        // Full is judged by the friend capacity on every tab.
        const int count = int(data.size());
        // The count is of the list as passed in, before filtering, so hiding friends by a filter
        // does not lower it. With 5 received requests, a receive limit of 20 and a capacity of 50,
        // the text gets 5 and 20, and the first key because 5 is below 50.
        _friendNumText->SetText(Localize(count < capacity ? "HO_TEA_FRD_26" : "HO_TEA_FRD_27", count, most));
    }
    SaveData& save = SaveData::Get();
    const auto sort = FriendSortType(save.GetSort(SortedList::Friend));
    SetSortCaption();
    // Must come before CreateItems and UpdateEmpty, which both work on the filtered and sorted
    // list.
    _data = FilterSortUtil::SetFriendFilterSort(data, FiltersHub().filters.friendFilter, sort,
                                                save.GetSortOrder(SortedList::Friend) > 0);
    CreateItems(std::move(onSelectCallback), std::move(onCharaDetailCallback), mode, isInit);
    UpdateEmpty(_data, mode);
    if (_allRejectButtonObj) {
        // Tests the unfiltered list, so the button stays while a filter hides every request that
        // could still be declined.
        _allRejectButtonObj->SetActive(mode == Friend_ListApporoval && !data.empty() && _onAllRejectCallback);
    }
}

void FriendListManager::CreateItems(Select onSelect, FriendListItem::UnitCallback onCharaDetailCallback,
                                    TransitMode mode, bool /*isInit*/) {
    // Hiding all rows first keeps a shorter list from showing leftovers: going from 5 entries to
    // 3, only rows 0 to 2 are asked for again.
    for (const Ref<FriendListItem>& item : _items) {
        item->object().SetActive(false);
    }
    _scrollManager->StopMovement();
    _selectId = 0;
    for (size_t i = 0; i < _data.size(); ++i) {
        const Ref<FriendListItem> item = _scrollManager->ShownRow(_items, i, _itemTemplate, _content);
        // The callbacks are copied, not moved, since the next row needs them too.
        item->SetData(_data[i], false, mode, onSelect, onCharaDetailCallback);
    }
}

std::string FriendListManager::EmptyTextKey(int filter, TransitMode mode) {
    // An active filter outranks the tab: an empty received list gives the 51 text under a filter
    // and the 49 text without one.
    if (filter != FriendFilterFlg::All) {
        return "HO_TEA_FRD_51";
    }
    switch (mode) {
    case Friend_ListManager: return "HO_TEA_FRD_48";
    case Friend_ListApporoval: return "HO_TEA_FRD_49";
    case Friend_ListRequest: return "HO_TEA_FRD_50";
    default: return "HO_TEA_FRD_51";
    }
}

void FriendListManager::UpdateEmpty(const FriendDataList& viewData, TransitMode mode) {
    _emptyText->object().SetActive(viewData.empty());
    if (viewData.empty()) {
        _emptyText->SetText(Localize(EmptyTextKey(FiltersHub().filters.friendFilter, mode)));
    }
}

void FriendListManager::OnOpenDialog() {
    if (_openDialogCallback) {
        const auto open = _openDialogCallback;
        open();
    }
}

void FriendListManager::OnAllReject() {
    if (_onAllRejectCallback) {
        const auto reject = _onAllRejectCallback;
        reject();
    }
}

void FriendListManager::OnLateFrame() {
    Super::OnLateFrame();
    // _selectId is a pending scroll target, with -1 for none. SetData and CreateItems set it to 0,
    // so a new list starts at its first row once the scroll view is ready. Resetting it afterwards
    // makes the jump happen once and leaves later scrolling to the player.
    if (_selectId >= 0 && _scrollManager->InitFinished()) {
        _scrollManager->ScrollTo(_selectId, true);
        _selectId = -1;
    }
}

std::optional<int64_t> FriendSearchManager::ParseUserId(const std::string& text) {
    if (text.empty() || int(text.size()) < USER_ID_DIGIT) {
        return std::nullopt;
    }
    const auto value = ParseInt64(text);
    // The bound is the smallest twelve-digit number, so leading zeros do not help: "012345678901"
    // is 12345678901 and gives no id.
    if (!value || *value < 100'000'000'000) {
        return std::nullopt;
    }
    return value;
}

void FriendSearchManager::BackKeyClose() {
    if (_onBackCallback) {
        const auto back = _onBackCallback;
        back();
    }
}

void FriendSearchManager::SetData(const std::string& userID, Callback<void(int64_t)> onSearch) {
    _playerIDText->SetText(GroupedUserId(userID));
    _onSearch = std::move(onSearch);
    _onBackCallback = BackToHomeTop;
    if (_userIdText) {
        _userIdText->SetText(Localize("HO_TEA_FRD_13"));
    }
    _inputField->SetText("");
    // Run by hand so that the button and its animation match the field just emptied.
    OnEndInputText(_inputField->text());
}

void FriendSearchManager::OnEndInputText(const std::string& text) {
    // Only the length is checked here; text of the right length that is not a valid id is stopped
    // by ParseUserId in OnSearchStart.
    const bool complete = int(text.size()) == USER_ID_DIGIT;
    _searchButton->SetInteractable(complete);
    _searchButtonAnim->FlashAnim(!complete);
}

void FriendSearchManager::OnSearchStart() {
    Sound().PlaySeOk();
    if (const auto id = ParseUserId(_inputField->text()); id && _onSearch) {
        _onSearch(*id);
    }
}

void FriendSearchManager::OnIdCopy() {
    // The copy is the bare digits, which the search field takes as they are.
    Desktop::SetClipboard(ReplaceAll(_playerIDText->text(), " ", ""));
    const auto dialog = DialogManager::CreateDialog(DialogSizeType::S);
    dialog->SetTextAnchor(TextAlign::Center);
    dialog->CreateCloseDialog("", Localize("HO_MNU_IHT_02"));
}

void FriendDetail::BackKeyClose() {
    if (_onBackCallback) {
        const auto back = _onBackCallback;
        back();
    }
}

// With null data the id text is cleared, but the row keeps its former content, because
// FriendListItem::SetData returns early on null.
void FriendDetail::SetData(std::shared_ptr<FriendData> data, TransitMode friendMode, Callback<void()> onBackCallback,
                           Callback<void()> onSelectCallback, FriendListItem::UnitCallback onDetailCallback) {
    _data = std::move(data);
    _friendMode = friendMode;
    _onBackCallback = std::move(onBackCallback);
    _onSelectCallback = std::move(onSelectCallback);
    _userIdText->SetText(_data ? GroupedUserId(std::to_string(_data->userId)) : "");
    ItemCreate(std::move(onDetailCallback));
    if (friendMode == Friend_FriendSearch) {
        _friendRequestbuttonObj->SetActive(true);
    }
}

// Kept apart from SetData, which leaves _requestCallback alone, so one call serves for every
// player shown later.
void FriendDetail::InitSetData(Callback<void(int64_t)> /*removeCallback*/, Callback<void(int64_t)> requestCallback) {
    _requestCallback = std::move(requestCallback);
}

void FriendDetail::ItemCreate(FriendListItem::UnitCallback onDetailCallback) {
    // The row gets an empty select callback, so its own button does nothing here; selection goes
    // through OnClickSelect.
    _friendItem->SetData(_data, false, _friendMode, {}, std::move(onDetailCallback));
}

void FriendDetail::OnClickSelect() {
    if (_onSelectCallback) {
        const auto select = _onSelectCallback;
        select();
    }
}

void FriendDetail::OnClickRequest() {
    if (_requestCallback && _data) {
        _requestCallback(_data->userId);
    }
}

// Keeps the low 32 bits of the id, read as a signed number: 100000000000 becomes 1215752192, and
// 4294967295 becomes -1. Saved favorites are found by this key, so reading, setting and deleting
// must all use it.
int64_t FriendDetail::FavoriteKey(int64_t userId) {
    return int64_t(int32_t(uint32_t(uint64_t(userId))));
}

void FriendDetail::OnClickFavorite() {
    Sound().PlaySeOk();
    if (!_data) {
        return;
    }
    SaveData& save = SaveData::Get();
    const int64_t key = FavoriteKey(_data->userId);
    // A stored entry counts as a favorite only with a state above 0; a missing entry or one at 0
    // is set to 1 by the other branch.
    if (const auto favorite = save.GetFriendFavorite(key); favorite && favorite->_state > 0) {
        save.DeleteFriendFavorite(key);
        _friendReleaseAnim->FlashAnim(false);
    } else {
        save.SetFriendFavorite(key, 1);
        _friendReleaseAnim->FlashAnim(true);
    }
}

} // namespace drevan
