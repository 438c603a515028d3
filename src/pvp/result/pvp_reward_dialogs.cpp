/*
 * Shows PvP rewards in three pieces: a row with its item icons, a dialog for one reached reward,
 * and a page with ranking, arrival and cradle tabs. A tab's data goes through UpdateData, which
 * shows what is already held or asks PvPDataInfo for it. An answer is stored in the page whatever
 * tab is open, and shown only if its own tab is still the chosen one. Ranking and arrival rows
 * carry a state and rewards, which PvPRewardItem turns into marks, counts and icons.
 * PvPReward::SetData has to run first, since it sets the callbacks, the tab and the id and marks
 * the tabs as not yet fetched.
 */
#include "pvp/result/pvp_reward_dialogs.h"

#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"
#include "invasion/model/invasion_info.h"
#include "invasion/model/ward_data.h"
#include "pvp/pvp_data_info.h"
#include "pvp/result/pvp_cradle_dialogs.h"
#include "ui/pages/modes/pvp.h"
#include "ui/pages/page_navigator.h"
#include "units/items/item_create.h"

namespace drevan {

// _itemCreate is optional, so SetData checks both its size and the single entry before it uses an
// icon; a row without icons still shows its counts.
SCHEMA(PvPRewardItem, FIELDS(_compensationNumberText, _userPlaceFrame, _complateIcon, _rewardNumObj, _numText),
       OPTIONAL_FIELDS(_itemCreate), HANDLERS(OnClickItem));
SCHEMA(PvPArrivalCompensationInfiniteScroll);
SCHEMA(PvPRankingRewardInfiniteScroll);
SCHEMA(PvPArrivalCompensationDialog, FIELDS(_userMedal, _subTitle, _rewardText), OPTIONAL_FIELDS(_gainMedal));
// _tabToggles and _infoObj are indexed by the value of RewardType, so their order in the layout
// must follow that enum.
SCHEMA(PvPReward,
       FIELDS(_rankingInfiniteScroll, _arrivalInfiniteScroll, _cradleInfiniteScroll, _headerText, _PvPTitle, _infoObj,
              _tabToggles, _playerNotJoinText, _playerRank, _playerRankNumber, _nowMedalText, _nextMedalText,
              _cradleListBg),
       HANDLERS(OnClickRanking, OnClickCompensation, OnClickCradle, OnClickRankingDialog, OnClickRankingInfo,
                OnClickArrivalInfo, OnClickClose));

// A row of rewards.

std::string PvPRewardItem::HeaderText(const PvPRewardData& data) {
    if (data.type == PvPRewardData::RewardType::Medale) {
        return Localize("HO_PVP_06", data.arrivalMedal);
    }
    // A range of one place gets the single-place text: 1 to 1 names place 1, while 2 to 10 names
    // both ends, the smaller number first.
    if (data.minRank == data.maxRank) {
        return Localize("HO_PVP_CSO_OPY_RNK_01", data.minRank);
    }
    return Localize("HO_PVP_RAW_RNK_02", data.minRank, data.maxRank);
}

// The row may have shown other data before, so each state sets both marks, including the one it
// hides.
void PvPRewardItem::SetData(const PvPRewardData& data) {
    _data = data;
    _compensationNumberText->SetText(HeaderText(data));
    using State = PvPRewardData::RewardState;
    switch (data.state) {
    case State::Default:
        _userPlaceFrame->SetActive(false);
        _complateIcon->SetActive(false);
        break;
    case State::UserPosition:
        // The frame marks the player's place among the rankings only. MakeArrivalRows gives
        // UserPosition to the next medal target too, and that row then looks like a Default one.
        _userPlaceFrame->SetActive(data.type == PvPRewardData::RewardType::Ranking);
        _complateIcon->SetActive(false);
        break;
    case State::Completed:
        _complateIcon->SetActive(true);
        _userPlaceFrame->SetActive(false);
        break;
    }
    // Empties the slots left from earlier data. A slot without a reward stays nullopt, which is
    // how OnClickItem knows to ignore a press on it.
    _itemData.assign(_numText.size(), std::nullopt);
    for (size_t slot = 0; slot < _numText.size(); ++slot) {
        // The layout's count texts set the number of slots: with 3 texts and 2 rewards the third
        // slot is hidden, and with 4 rewards the fourth is not shown.
        const bool has = slot < data.rewards.size();
        if (slot < _rewardNumObj.size()) {
            _rewardNumObj[slot]->SetActive(has);
        }
        if (!has) {
            continue;
        }
        const PvP_rewards& reward = data.rewards[slot];
        // The reference stays valid for the rest of the pass, because the vector already has its
        // full size and emplace fills a slot in place.
        const ItemData& item =
            _itemData[slot].emplace(reward.itemCategory, reward.itemId, reward.amount, reward.itemLevel);
        // The slot's count is written plain, without grouping, as the rewards page lays it out.
        _numText[slot]->SetText(std::to_string(reward.amount));
        if (slot < _itemCreate.size() && _itemCreate[slot]) {
            const auto& icon = _itemCreate[slot];
            icon->SetData(item, false);
            // Captures the slot number and not the item, so a press looks up what the slot holds
            // at that moment. The three callbacks below all lead here.
            const Callback<void()> open = Bind([this, slot] { OnClickItem(int(slot)); });
            icon->SetOnClickCallback([open](auto&&...) { open(); }, [open](auto&&...) { open(); },
                                     [open](const ItemData&) { open(); }, {});
        }
    }
}

void PvPRewardItem::UpdateContent(const PvPRewardData& data, Callback<void(int)> onClick,
                                  Callback<void(PvPRewardData)> onClickData) {
    Super::UpdateContent(data, std::move(onClick), std::move(onClickData));
    SetData(data);
}

void PvPRewardItem::OnClickItem(int slot) {
    // The negative check comes first, as the cast to size_t would turn -1 into a huge index.
    if (slot < 0 || size_t(slot) >= _itemData.size() || !_itemData[size_t(slot)]) {
        return;
    }
    const ItemData& item = *_itemData[size_t(slot)];
    // Compares by the numeric order of ItemKind: a category placed after Various opens no detail,
    // so the order of that enum matters here.
    if (int(item.category) > int(ItemKind::Various)) {
        return;
    }
    if (item.IsKind(ItemKind::Unit)) {
        Sound().PlaySeWindowOpen();
    }
    ShowPvPRewardDetail(item);
}

// The reached reward.

void PvPArrivalCompensationDialog::CreatDialog(const CounterReward& rewardData, int currentMedalNum,
                                               Callback<void()> onCallBack) {
    _onCallBack = std::move(onCallBack);
    _userMedal->SetText(Format("{0:#,0}", currentMedalNum));
    _subTitle->SetText(rewardData.subject);
    _rewardText->SetText(rewardData.body);
    Open();
}

void PvPArrivalCompensationDialog::onClickClose() {
    // A second press while the dialog is closing does nothing.
    if (isClosing()) {
        return;
    }
    // Takes the callback out before running it, so it runs at most once for each CreatDialog, and
    // one set anew from inside the call is not wiped afterwards. It runs before Close.
    const auto next = std::exchange(_onCallBack, {});
    if (next) {
        next();
    }
    Close();
}

// The rewards page.

PvPReward::ArrivalRows PvPReward::MakeArrivalRows(const Response_pvp_reachedRewardList& response) {
    // Builds the arrival rows and finds the player's row. With 150 medals and targets 100, 200 and
    // 300 the states become Completed, UserPosition and Default, userIndex is 1 and nextMedals is
    // 50.
    ArrivalRows made;
    const int medals = response.myMedals;
    using State = PvPRewardData::RewardState;
    for (const auto& each : response.reachedRewardList) {
        made.rows.push_back({.type = PvPRewardData::RewardType::Medale,
                             .state = medals >= each.medals ? State::Completed : State::Default,
                             .arrivalMedal = each.medals,
                             .rewards = each.rewards});
    }
    int next = -1;
    for (size_t i = 0; i < made.rows.size(); ++i) {
        const int target = made.rows[i].arrivalMedal;
        // Looks for the smallest target still above the medals, not the first one met, so the
        // search itself does not depend on the order of the rows.
        if (target > medals && (next < 0 || target < made.rows[size_t(next)].arrivalMedal)) {
            next = int(i);
        }
    }
    if (next >= 0) {
        made.userIndex = next;
        made.rows[size_t(next)].state = State::UserPosition;
        made.nextMedals = made.rows[size_t(next)].arrivalMedal - medals;
    }
    // With targets in ascending order, reaching the last one means that no next target was found;
    // the player's row is then the last. With 300 medals in the example above userIndex is 2, and
    // nextMedals keeps its initial value.
    if (!made.rows.empty() && medals >= made.rows.back().arrivalMedal) {
        made.userIndex = int(made.rows.size()) - 1;
    }
    return made;
}

// The state is left at its default here, since the player's range is marked separately by
// MarkRankRange.
std::vector<PvPRewardData> PvPReward::MakeRankingRows(const Response_pvp_rankingRewardList& response) {
    std::vector<PvPRewardData> rows;
    for (const auto& range : response.rankingRewardList) {
        rows.push_back({.type = PvPRewardData::RewardType::Ranking,
                        .maxRank = range.maxPlace,
                        .minRank = range.minPlace,
                        .rewards = range.rewards});
    }
    return rows;
}

// Both ends of a range count as inside, and the first match wins: for ranges 1 to 1, 2 to 10 and
// 11 to 100, place 7 marks the second row and gives 1. Without a match no row changes and the
// result is -1, which callers take as nothing to scroll to.
int PvPReward::MarkRankRange(std::vector<PvPRewardData>& rows, int place) {
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].minRank <= place && place <= rows[i].maxRank) {
            rows[i].state = PvPRewardData::RewardState::UserPosition;
            return int(i);
        }
    }
    return -1;
}

void PvPReward::SetData(Callback<void()> onBack, Callback<void(int)> onClickRankingButton, RewardType openTabType,
                        bool record, int pvpId) {
    _onBack = std::move(onBack);
    _onClickRankingButtonCallback = std::move(onClickRankingButton);
    _rewardType = openTabType;
    _isRecord = record;
    _pvpId = pvpId;
    // Forces a new request for each tab, as the id or the record mode may differ from the last
    // opening.
    _rankingRewardRequested = _arrivalRewardRequested = _cradleBonusRequested = false;
    _userRankIndex = -1;
    _userMedalsNum = -1;
    // Lets the ranking and arrival lists scroll to the player's row once more after this opening.
    _rankingFirstOpen = _arrivalFirstOpen = true;

    _nowMedalText->SetText("");
    _nextMedalText->SetText("");
    _PvPTitle->SetText("");
    _playerRank->SetActive(false);
    _playerNotJoinText->SetActive(false);
    _rankingInfiniteScroll->ResetData();
    _arrivalInfiniteScroll->ResetData();
    _cradleInfiniteScroll->dataReset();
    for (const auto& info : _infoObj) {
        info->SetActive(false);
    }
    UpdateTabButtons();
    UpdateData();
}

void PvPReward::UpdateTabButtons() {
    // A record has no cradle tab to choose; ChangeTab refuses it as well, so the two conditions
    // must stay in step.
    if (const size_t cradle = size_t(RewardType::Cradle); cradle < _tabToggles.size()) {
        _tabToggles[cradle]->SetInteractable(!_isRecord);
    }
    if (size_t(_rewardType) < _tabToggles.size()) {
        _tabToggles[size_t(_rewardType)]->SetIsOnQuietly(true);
    }
}

void PvPReward::ChangeTab(RewardType type) {
    // Choosing the open tab again neither plays the sound nor rebuilds the list, which would lose
    // its scroll position.
    if (type == _rewardType || (type == RewardType::Cradle && _isRecord)) {
        return;
    }
    Sound().PlaySeTurnPage();
    _rewardType = type;
    UpdateTabButtons();
    UpdateData();
}

// A record asks for the id given to SetData. Otherwise the id is the first event of the selected
// ward, or 0 when there is no invasion, no selected ward or no event on it.
int PvPReward::AskedPvpId() const {
    if (_isRecord) {
        return _pvpId;
    }
    if (!SharedInvasion()) {
        return 0;
    }
    const auto ward = Invasion().GetSelectedWardData();
    return ward && ward->eventId.size() > 0 ? ward->GetEventId(0) : 0;
}

void PvPReward::UpdateData() {
    // These flags turn true when the answer arrives, not when it is requested. An empty answer
    // therefore counts as fetched, while a tab chosen again before its answer comes sends another
    // request.
    const bool fetched = _rewardType == RewardType::Ranking   ? _rankingRewardRequested
                         : _rewardType == RewardType::Arrival ? _arrivalRewardRequested
                                                              : _cradleBonusRequested;
    if (fetched) {
        Show();
    } else {
        Fetch();
    }
}

// Until the answer arrives nothing is redrawn, so the previous tab's contents stay in view.
void PvPReward::Fetch() {
    const int pvpId = AskedPvpId();
    switch (_rewardType) {
    case RewardType::Ranking:
        _rankingRewardData.clear();
        PvPDataInfo::RequestPvPRankingRewardList(pvpId,
                                                 Bind([this](std::shared_ptr<Response_pvp_rankingRewardList> answer) {
                                                     _pvpName = answer->pvpName;
                                                     _userRankNum = answer->myPlace;
                                                     _rankingRewardData = MakeRankingRows(*answer);
                                                     _rankingRewardRequested = true;
                                                     // Needs the new rows and the new place, and has to
                                                     // come before Show, so that the list receives rows
                                                     // already marked.
                                                     _userRankIndex = MarkRankRange(_rankingRewardData, _userRankNum);
                                                     // The player may have changed tabs while waiting.
                                                     // The data is kept for later, but drawing it now
                                                     // would redo the list of another tab.
                                                     if (_rewardType == RewardType::Ranking) {
                                                         Show();
                                                     }
                                                 }));
        break;
    case RewardType::Arrival:
        _arrivalRewardData.clear();
        PvPDataInfo::RequestPvPArrivalRewardList(pvpId,
                                                 Bind([this](std::shared_ptr<Response_pvp_reachedRewardList> answer) {
                                                     // Place 0 stands for a player who has not taken
                                                     // part; SetInfo then writes dashes instead of medal
                                                     // counts.
                                                     _isJoin = answer->myPlace != 0;
                                                     _pvpName = answer->pvpName;
                                                     _userMedalsNum = answer->myMedals;
                                                     ArrivalRows made = MakeArrivalRows(*answer);
                                                     _arrivalRewardData = std::move(made.rows);
                                                     _userArrivalIndex = made.userIndex;
                                                     _nextMedalsNum = made.nextMedals;
                                                     _arrivalRewardRequested = true;
                                                     if (_rewardType == RewardType::Arrival) {
                                                         Show();
                                                     }
                                                 }));
        break;
    case RewardType::Cradle:
        _cradleBonusData.clear();
        PvPDataInfo::RequestPvPCradleRewardList(pvpId,
                                                Bind([this](std::shared_ptr<Response_pvp_cradleRewardList> answer) {
                                                    _pvpName = answer->pvpName;
                                                    // Cleared again although Fetch has done so: two
                                                    // requests can be under way, and since the rows are
                                                    // appended, a second answer with 5 rewards would
                                                    // otherwise leave 10.
                                                    _cradleBonusData.clear();
                                                    for (const PvP_rewards& reward : answer->rewards) {
                                                        _cradleBonusData.push_back({reward});
                                                    }
                                                    _cradleBonusRequested = true;
                                                    if (_rewardType == RewardType::Cradle) {
                                                        Show();
                                                    }
                                                }));
        break;
    }
}

void PvPReward::Show() {
    SetInfo();
    InitList();
    SetHeader();
}

void PvPReward::SetInfo() {
    for (size_t i = 0; i < _infoObj.size(); ++i) {
        _infoObj[i]->SetActive(i == size_t(_rewardType));
    }
    if (_rewardType == RewardType::Ranking) {
        // Places start at 1, so a place of 0 shows the not-joined text instead of a number.
        const bool ranked = _userRankNum >= 1;
        _playerRank->SetActive(ranked);
        _playerNotJoinText->SetActive(!ranked);
        if (ranked) {
            _playerRankNumber->SetText(std::to_string(_userRankNum));
        }
    } else if (_rewardType == RewardType::Arrival) {
        _nowMedalText->SetText(_isJoin ? Localize("HO_PVP_06", Format("{0:#,0}", _userMedalsNum)) : "-");
        _nextMedalText->SetText(_isJoin ? Localize("HO_PVP_06", Format("{0:#,0}", _nextMedalsNum)) : "-");
    }
}

// Resets the three lists and fills only the chosen one, after its object has been made active.
// Without data the list stays empty, and for cradles the background stays hidden too.
void PvPReward::InitList() {
    for (const Ref<Component> list : {Ref<Component>(_rankingInfiniteScroll), Ref<Component>(_arrivalInfiniteScroll),
                                      Ref<Component>(_cradleInfiniteScroll)}) {
        list->SetEnabled(true);
    }
    _rankingInfiniteScroll->ResetData();
    _arrivalInfiniteScroll->ResetData();
    _cradleInfiniteScroll->dataReset();
    _cradleListBg->SetActive(false);
    _rankingInfiniteScroll->object().SetActive(_rewardType == RewardType::Ranking);
    _arrivalInfiniteScroll->object().SetActive(_rewardType == RewardType::Arrival);
    _cradleInfiniteScroll->object().SetActive(_rewardType == RewardType::Cradle);
    switch (_rewardType) {
    case RewardType::Cradle:
        if (!_cradleBonusData.empty()) {
            _cradleInfiniteScroll->SetData(_cradleBonusData);
            _cradleListBg->SetActive(true);
        }
        break;
    case RewardType::Arrival:
        if (!_arrivalRewardData.empty()) {
            _arrivalInfiniteScroll->SetData(_arrivalRewardData);
            // Scrolls to the player's row only the first time after SetData. The flag is cleared
            // only once there was a row to go to, and later moves are left to OnClickArrivalInfo.
            if (_arrivalFirstOpen && _userArrivalIndex >= 0) {
                _arrivalInfiniteScroll->SimpleMoveItemInRect(_userArrivalIndex);
                _arrivalFirstOpen = false;
            }
        }
        break;
    case RewardType::Ranking:
        if (!_rankingRewardData.empty()) {
            _rankingInfiniteScroll->SetData(_rankingRewardData);
            if (_rankingFirstOpen && _userRankIndex >= 0) {
                _rankingInfiniteScroll->SimpleMoveItemInRect(_userRankIndex);
                _rankingFirstOpen = false;
            }
        }
        break;
    }
}

void PvPReward::SetHeader() {
    const char* key = _isRecord ? "HO_PVP_REC_01" : "HO_PVP_RWA_01";
    _headerText->SetText(Localize(key));
    // The header bar's title stands over the page's heading: it says the same, where it showed through another.
    if (PageNavigator::IsExist()) {
        PageNavigator::Instance().SetWindowText(key);
    }
    // Only a record names its PvP here, from the name in the latest answer, which is why SetHeader
    // runs from Show and not from SetData.
    _PvPTitle->SetText(_isRecord ? _pvpName : "");
}

void PvPReward::OnClickRankingDialog() {
    if (_onClickRankingButtonCallback) {
        _onClickRankingButtonCallback(_pvpId);
    }
}

void PvPReward::OnClickRankingInfo() {
    // Without a row for the player the button is silent and the list stays where it is.
    if (_userRankIndex >= 0) {
        Sound().PlaySeOk();
        _rankingInfiniteScroll->SimpleMoveItemInRect(_userRankIndex);
    }
}

void PvPReward::OnClickArrivalInfo() {
    if (_userArrivalIndex >= 0) {
        Sound().PlaySeOk();
        _arrivalInfiniteScroll->SimpleMoveItemInRect(_userArrivalIndex);
    }
}

void PvPReward::OnClickClose() {
    Sound().PlaySeCancel();
}

bool PvPReward::isOnTransitMode(TransitMode mode) const {
    return mode == transit::PvP_Reward && _shownForRewards;
}

void PvPReward::BackKeyClose() {
    // Unlike the dialog's callback this one is kept after use, so it runs on each call until
    // SetData replaces it.
    if (_onBack) {
        _onBack();
    }
}

} // namespace drevan
