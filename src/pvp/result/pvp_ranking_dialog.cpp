/*
 * Shows the ranking of one PvP season in tabs: top places, places near the player, friends, and
 * the rewards by place. SetData resets the state left by the previous season, loads the pictures
 * of the places and then opens the first tab. ShowTab asks the server through FetchRanking or
 * FetchReward, and both finish with SetInfo, SetTitle and SetList, which read the fields that the
 * answer filled. Because answers arrive later, they are checked against the tab that is current by
 * then. The index of the player's row is kept per tab and drives the scrolling to it.
 */
#include "pvp/result/pvp_ranking_dialog.h"

#include "api/time/time_manager.h"
#include "assets/archive/asset_bundle_load_manager.h"
#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "pvp/pvp_data_info.h"
#include "pvp/result/pvp_reward_dialogs.h"
#include "shell/game_manager.h"
#include "shell/header/marquee.h"
#include "ui/pages/modes/pvp.h"
#include "ui/pages/page_navigator.h"
#include "units/icons/home_unit_icon.h"
#include "units/master/master_data_holder.h"
#include "units/master/player_unit_info.h"
#include "units/params/chara_param.h"

#include <cmath>

namespace drevan {

SCHEMA(PvPRankingItem,
       FIELDS(_rankObjs, _rankNumImage, _rankingText, _userNameText, _winLoseText, _medalText, _myUserImage,
              _unitIconRoot, _unitIconTemplate),
       OPTIONAL_FIELDS(_myUserIcon));
SCHEMA(PvPRankingInfiniteScrollItem, FIELDS(rankingItem));
SCHEMA(PvPRankingInfiniteScroll);
SCHEMA(PvPRankingDialog,
       FIELDS(_headerText, _pvpNameText, _notJoinText, _myRankNumberText, _myRank, _aggregateText, _infiniteScroll,
              _rewardInfiniteScroll, _tabToggles),
       OPTIONAL_FIELDS(_content),
       HANDLERS(OnClickTopRankingTab, OnClickMyRankingTab, OnClickFriendTab, OnClickRewardTab, OnClickMyRankingButton));

// A row.

std::shared_ptr<CharaParam> PvPRankingItem::GetCharaParam(int unitId, int level) {
    // A ranker whose unit the game data does not know shows no icon.
    if (!MasterData().masterUnitInfos.Find(unitId)) {
        return nullptr;
    }
    // The preview unit is built from the id and level alone, so rankers' units need not belong to
    // the player. If none can be made, the result is null and the caller leaves the icon unfilled.
    const auto owned = PlayerUnitInfo::CreatePreviewUnit(unitId, level, MasterData());
    return owned ? std::make_shared<CharaParam>(owned) : nullptr;
}

void PvPRankingItem::SetData(const PvPRankingItemData& data) {
    const PvpRankerData& user = data.userData;
    _rankNum = user.place;
    _rankTex = data.rankTextuer;
    // Rows are reused while scrolling, so the decorations and the number picture of the former
    // ranker are switched off before this one's are chosen.
    for (const auto& decoration : _rankObjs) {
        decoration->SetActive(false);
    }
    _rankNumImage->object().SetActive(false);
    if (_rankNum >= 1 && _rankNum <= 3) {
        // Places 1 to 3 map to indexes 0 to 2, so second place uses entry 1 in both lists. Each
        // list is checked for its own length, as the decorations come from the scene and the
        // pictures from the dialog.
        const size_t place = size_t(_rankNum - 1);
        if (place < _rankObjs.size()) {
            _rankObjs[place]->SetActive(true);
        }
        // A picture that did not load leaves the number image hidden.
        if (place < _rankTex.size() && _rankTex[place]) {
            _rankNumImage->SetTexture(_rankTex[place]);
            _rankNumImage->SetNativeSize();
            _rankNumImage->object().SetActive(true);
        }
    }
    _userNameText->SetText(user.name);
    // A place below 1 means that the ranker has no place: a fixed text stands in for wins and
    // losses and a dash for the medals.
    if (_rankNum < 1) {
        _rankingText->SetText("");
        _winLoseText->SetText(Localize("HO_PVP_RNK_04"));
        _medalText->SetText("-");
    } else {
        // The first three places are shown by picture, so the written place appears from the
        // fourth on.
        _rankingText->object().SetActive(_rankNum > 3);
        _rankingText->SetText(Localize("HO_PVP_CSO_OPY_RNK_01", _rankNum));
        _winLoseText->SetText(Localize("HO_PVP_RNK_03", user.winNum, user.loseNum));
        _medalText->SetText(Localize("HO_PVP_06", Format("{0:#,0}", user.medals)));
    }
    // The row carries the player's own entry beside the ranker's, so it can recognise the player
    // by user id without asking the dialog.
    const bool mine = user.userId == data.myData.userId;
    _myUserImage->SetActive(mine);
    if (_myUserIcon) {
        _myUserIcon->SetActive(mine);
    }
    // The icon is rebuilt on each fill; without this the icon of the former ranker would remain
    // under the new one.
    if (_unitIconObj) {
        Destroy(_unitIconObj);
    }
    _unitIconObj = Instantiate(_unitIconTemplate, _unitIconRoot);
    _unitIconObj->SetActive(true);
    _unitIconObj->rect()->SetAnchoredPosition({0, 0});
    _unitIconObj->SetLocalScale(Vec3(1));
    if (const auto icon = _unitIconObj->GetComponentInTree<HomeUnitIcon>(Include::Inactive)) {
        if (const auto unit = GetCharaParam(user.unitId, 1)) {
            icon->SetData(unit, false, false, HomeUnitIcon::IconMode::Ranking);
        }
    }
}

void PvPRankingInfiniteScrollItem::UpdateContent(const PvPRankingItemData& data, Callback<void(int)> onClick,
                                                 Callback<void(PvPRankingItemData)> onClickData) {
    // The row is filled before the base class takes over, since the callbacks are moved into that
    // call.
    rankingItem->SetData(data);
    Super::UpdateContent(data, std::move(onClick), std::move(onClickData));
}

// The dialog.

void PvPRankingDialog::SetData(int pvpId, Callback<void()> onBackCalback, RankingType openTab) {
    _onBack = std::move(onBackCalback);
    _currentPvpId = pvpId;
    const auto season = SharedPvP() ? PvP().CurrentPvP() : nullptr;
    // The season counts as a record when there is no current season, when another id was asked
    // for, or when the current season's time window does not include now. An ended season is
    // therefore a record even while it is still the current one.
    _isHistory =
        !season || season->pvpId != pvpId ||
        !PvPDataInfo::IsWithinTheTime(TimeManager::GetNowUtcTime(), season->releaseUtcTime, season->expireUtcTime);
    _isAggregate = false;
    _headerText->SetText("");
    _pvpNameText->SetText("");
    _notJoinText->SetActive(false);
    _myRank->SetActive(false);
    _aggregateText->SetActive(false);
    _infiniteScroll->ResetData();
    _rewardInfiniteScroll->ResetData();
    // The rewards are kept for one season only. Clearing this flag makes the reward tab ask again
    // for the new id.
    _rankingRewardRequested = false;
    // This allows SetList a single jump to the player's own reward range after opening.
    _rankingFirstOpen = true;
    // An index of -1 stands for no row of the player, and the scrolling and the button test for
    // it.
    _topRankIndex = _nearRankIndex = -1;
    _currentRankingType = openTab;
    SwitchToggle();
    // A past season offers neither the places near the player nor the friends, so these tabs are
    // hidden and blocked; a running season brings them back.
    for (const RankingType type : {RankingType::My, RankingType::Friend}) {
        if (size_t(type) < _tabToggles.size()) {
            _tabToggles[size_t(type)]->object().SetActive(!_isHistory);
            _tabToggles[size_t(type)]->SetInteractable(!_isHistory);
        }
    }
    // The tab is chosen only after the pictures load, which may take frames.
    StartRoutine(LoadPlaceImages(Bind([this, openTab] { ShowTab(openTab); })));
}

Routine PvPRankingDialog::LoadPlaceImages(Callback<void()> then) {
    // Once loaded, the pictures are used again and the continuation runs at once, without waiting
    // a frame.
    if (!_numberTex.empty()) {
        then();
        co_return;
    }
    // Input stays off across the waits below, so no tab can be tapped while the pictures are still
    // missing.
    GameManager::Instance().SetEventSystem(false);
    std::vector<std::shared_ptr<Texture>> loaded(textureNameList.size());
    // The loads run one after another, and each result goes into the slot of its name. That order
    // matters, since the rows look up the picture by place minus one.
    for (size_t i = 0; i < textureNameList.size(); ++i) {
        co_await AssetBundleLoadManager::LoadTextureText(
            std::string(textureNameList[i]), [&loaded, i](std::shared_ptr<Texture> texture) { loaded[i] = texture; });
    }
    // The member is filled only after the last load, so the test at the top does not mistake a
    // half-loaded set for a complete one.
    _numberTex = std::move(loaded);
    GameManager::Instance().SetEventSystem(true);
    then();
}

void PvPRankingDialog::OnClickTopRankingTab() {
    Sound().PlaySeTurnPage();
    // This tab goes through the loader again; with the pictures present that leads straight to
    // ShowTab.
    StartRoutine(LoadPlaceImages(Bind([this] { ShowTab(RankingType::Top); })));
}

void PvPRankingDialog::OnClickMyRankingTab() {
    Sound().PlaySeTurnPage();
    ShowTab(RankingType::My);
}

void PvPRankingDialog::OnClickFriendTab() {
    Sound().PlaySeTurnPage();
    ShowTab(RankingType::Friend);
}

void PvPRankingDialog::OnClickRewardTab() {
    Sound().PlaySeTurnPage();
    ChangeTab(RankingType::Reward);
}

void PvPRankingDialog::ChangeTab(RankingType type) {
    // A second tap on the open reward tab does nothing, whereas the ranking tabs fetch their list
    // again on each tap.
    if (type == RankingType::Reward && _currentRankingType == RankingType::Reward) {
        return;
    }
    ShowTab(type);
}

void PvPRankingDialog::ShowTab(RankingType type) {
    _currentRankingType = type;
    if (type == RankingType::Reward) {
        FetchReward();
    } else {
        FetchRanking();
    }
}

void PvPRankingDialog::SwitchToggle() {
    // The value of the tab type is also the index of its toggle, so the order of the toggles in
    // the scene must follow the enum.
    if (size_t(_currentRankingType) < _tabToggles.size()) {
        _tabToggles[size_t(_currentRankingType)]->SetIsOnQuietly(true);
    }
}

void PvPRankingDialog::FetchRanking() {
    _infiniteScroll->ResetData();
    _rewardInfiniteScroll->ResetData();
    SwitchToggle();
    // The tab is remembered by value, because _currentRankingType may change before the answer
    // comes.
    const RankingType asked = _currentRankingType;
    // The cast relies on both enums giving the same number to the same ranking.
    PvPDataInfo::RequestPvPRanking(_currentPvpId, PvPRankingType(int(asked)),
                                   Bind([this, asked](std::shared_ptr<Response_pvp_ranking> answer) {
                                       // An answer for a tab that the player has left is dropped,
                                       // or it would overwrite the list of the tab now shown.
                                       if (asked != _currentRankingType) {
                                           return;
                                       }
                                       _pvpName = answer->pvpName;
                                       _userRankNum = answer->myRanking.place;
                                       // No rankers and no place for the player together are taken
                                       // as a ranking still without results. An empty list with a
                                       // place, as can happen among friends, does not count.
                                       _isAggregate = answer->ranking.empty() && answer->myRanking.place == 0;
                                       itemDataList.clear();
                                       if (_isHistory) {
                                           itemDataList.push_back({answer->myRanking, answer->myRanking, _numberTex});
                                       }
                                       for (size_t i = 0; i < answer->ranking.size(); ++i) {
                                           const PvpRankerData& entry = answer->ranking[i];
                                           itemDataList.push_back({entry, answer->myRanking, _numberTex});
                                           if (entry.userId == answer->myRanking.userId) {
                                               // This is the place in the list, not the rank: on a
                                               // list starting at rank 48, a player ranked 50
                                               // stands at index 2.
                                               SetRankIndex(asked, int(i));
                                           }
                                       }
                                       // The record pins the player's own row first.
                                       if (_isHistory) {
                                           // This must follow the loop, since it replaces the
                                           // index found there, which does not count the extra
                                           // first row.
                                           SetRankIndex(asked, 0);
                                       }
                                       SetInfo();
                                       SetTitle();
                                       SetList();
                                   }));
}

void PvPRankingDialog::FetchReward() {
    // The rewards were already fetched for this season, so the tab is redrawn from the kept rows.
    if (_rankingRewardRequested) {
        SetInfo();
        SetTitle();
        SetList();
        return;
    }
    _rankingRewardData.clear();
    PvPDataInfo::RequestPvPRankingRewardList(
        _currentPvpId, Bind([this](std::shared_ptr<Response_pvp_rankingRewardList> answer) {
            _userRankNum = answer->myPlace;
            _rankingRewardData = PvPReward::MakeRankingRows(*answer);
            _rankingRewardRequested = true;
            // The index is the row whose range covers the player's place, and SetList needs it to
            // be set before it scrolls.
            _rewardIndex = PvPReward::MarkRankRange(_rankingRewardData, _userRankNum);
            // The rows are kept even if another tab has been opened meanwhile, but they are drawn
            // only on the reward tab.
            if (_currentRankingType == RankingType::Reward) {
                SetInfo();
                SetTitle();
                SetList();
            }
        }));
}

void PvPRankingDialog::SetInfo() {
    // Three cases exclude each other: no results yet hides both the place and the notice, no place
    // shows the notice, and a place shows its number.
    if (_isAggregate) {
        _myRank->SetActive(false);
        _notJoinText->SetActive(false);
    } else if (_userRankNum < 1) {
        _myRank->SetActive(false);
        _notJoinText->SetActive(true);
    } else {
        _myRank->SetActive(true);
        _myRankNumberText->SetText(GetRankngString(_userRankNum, true, "HO_PVP_71"));
        _notJoinText->SetActive(false);
    }
}

void PvPRankingDialog::SetTitle() {
    const char* key = _isHistory ? "HO_PVP_REC_01" : "HO_PVP_RWA_01";
    _headerText->SetText(Localize(key));
    // The header bar's title stands over the page's heading: it says the same, where it showed through another.
    if (PageNavigator::IsExist()) {
        PageNavigator::Instance().SetWindowText(key);
    }
    // The season's name is shown only for a record; a running season leaves the line empty.
    _pvpNameText->SetText(_isHistory ? _pvpName : "");
}

void PvPRankingDialog::SetList() {
    _infiniteScroll->ResetData();
    _rewardInfiniteScroll->ResetData();
    if (_currentRankingType == RankingType::Reward) {
        _infiniteScroll->object().SetActive(false);
        _rewardInfiniteScroll->object().SetActive(true);
        _aggregateText->SetActive(false);
        if (!_rankingRewardData.empty()) {
            _rewardInfiniteScroll->SetData(_rankingRewardData);
            // Only the first showing jumps to the player's range. If no range matches, the flag
            // stays set and nothing scrolls.
            if (_rankingFirstOpen && _rewardIndex >= 0) {
                _rewardInfiniteScroll->SimpleMoveItemInRect(_rewardIndex);
                _rankingFirstOpen = false;
            }
        }
        return;
    }
    _rewardInfiniteScroll->object().SetActive(false);
    _infiniteScroll->object().SetActive(!_isAggregate);
    _aggregateText->SetActive(_isAggregate);
    // The list is hidden in this state, so there is nothing to fill or to scroll.
    if (_isAggregate) {
        return;
    }
    _infiniteScroll->SetData(itemDataList);
    // The friends' list stays at its start, and so does a list without the player's row.
    if (_currentRankingType != RankingType::Friend && PlayerIndex() >= 0) {
        SetCenterMyRankingItem();
        // The rows slide in again from where the player's row stands.
        _infiniteScroll->InitScroll(true);
    }
}

// Friend and Reward are ignored: the friends' list keeps no index, and the reward index is set
// directly by FetchReward.
void PvPRankingDialog::SetRankIndex(RankingType type, int index) {
    if (type == RankingType::Top) {
        _topRankIndex = index;
    } else if (type == RankingType::My) {
        _nearRankIndex = index;
    }
}

int PvPRankingDialog::PlayerIndex() const {
    switch (_currentRankingType) {
    case RankingType::Reward: return _rewardIndex;
    case RankingType::My: return _nearRankIndex;
    case RankingType::Top: return _topRankIndex;
    default: return -1;
    }
}

Ref<InfiniteScrollBase> PvPRankingDialog::ShownList() const {
    // Both branches are converted to the base type, because the conditional needs one common type
    // for the two lists.
    return _currentRankingType == RankingType::Reward ? Ref<InfiniteScrollBase>(_rewardInfiniteScroll)
                                                      : Ref<InfiniteScrollBase>(_infiniteScroll);
}

void PvPRankingDialog::SetCenterMyRankingItem() {
    const int index = PlayerIndex();
    if (index >= 0) {
        ShownList()->SimpleMoveItemInRect(index);
    }
}

void PvPRankingDialog::OnClickMyRankingButton() {
    const int index = PlayerIndex();
    // Without a row to go to, the button stays silent as well as still.
    if (index >= 0) {
        Sound().PlaySeOk();
        SetCenterMyRankingItem();
    }
}

// The offset puts the middle of the item at the middle of the view and is then held within the
// content. With a view of 600, items of 100, a space of 10 and content of 1090, index 5 gives 50 +
// 550 - 300 = 300. Index 1 gives -140 and becomes 0, while index 9 gives 740 and is cut to 1090 -
// 600 = 490.
float PvPRankingDialog::CenterPosition(float viewSize, float itemSize, float spaceSize, float contentSize, int index) {
    const float y = itemSize * 0.5f + ((itemSize + spaceSize) * float(index) - viewSize * 0.5f);
    if (y < 0) {
        return 0;
    }
    return std::min(y, contentSize - viewSize);
}

void PvPRankingDialog::SetCenterItem(float viewSize, float itemSize, float spaceSize, const Ref<SceneObject>& content,
                                     int index) {
    const auto target = _content ? _content : content;
    if (!target) {
        return;
    }
    const auto rect = target->rect();
    const float y = CenterPosition(viewSize, itemSize, spaceSize, content->rect()->height(), index);
    // Only the vertical position changes; the horizontal one is read back and kept.
    rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
}

void PvPRankingDialog::Open() {
    Super::Open();
    Marquee::Disable();
}

void PvPRankingDialog::Close() {
    Super::Close();
    // Emptying the list also makes the next SetData load the pictures again, since emptiness is
    // the sign that they are missing.
    _numberTex.clear();
}

bool PvPRankingDialog::isOnTransitMode(TransitMode mode) const {
    // The top page's rewards by place open the ranking's reward tab under the mode of the rewards.
    return mode == transit::PvP_PvPRankingDialog || (mode == transit::PvP_Reward && _shownForRewards);
}

void PvPRankingDialog::BackKeyClose() {
    if (_onBack) {
        _onBack();
    }
}

} // namespace drevan
