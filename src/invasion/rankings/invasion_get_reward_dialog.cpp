/*
 * Claims rewards for points from the server and shows what was paid. Both kinds of claim end in
 * Finish, which updates the player's belongings, stores the paid lines, reports them and opens the
 * dialog if there are any. The main list shows the stored lines merged by item, and a second
 * dialog over it shows the same lines one by one. A failed request changes nothing here and runs
 * neither callback.
 */
#include "invasion/rankings/invasion_get_reward_dialog.h"

#include "api/gateway.h"
#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/core/format.h"
#include "engine/ui/text.h"
#include "invasion/model/invasion_info.h"
#include "invasion/rankings/ranking_pages.h"
#include "invasion/windows/invasion_contents.h"
#include "ui/pages/page_navigator.h"
#include "ui/widgets/template_create.h"
#include "ui/widgets/text_utility.h"
#include "units/items/item_create.h"
#include "units/items/item_data.h"
#include "units/player/player_data.h"

#include <algorithm>

namespace drevan {

SCHEMA(InvasionGetRewardInfiniteScrollItem, FIELDS(_itemTemplate, _itemText, _numText));
SCHEMA(InvasionGetRewardInfiniteScroll);
SCHEMA(InvasionGetRewardDetialInfiniteScrollItem, FIELDS(_pointText, _itemNameTexts, _itemNumTexts));
SCHEMA(InvasionGetRewardDetialInfiniteScroll);
SCHEMA(InvasionGetRewardDetialDialog, FIELDS(_titleText, scroll), HANDLERS(OnClickClose));
SCHEMA(InvasionGetRewardDialog, FIELDS(_titleText, _bodyText, scroll, _detialButton, _detialDialog),
       HANDLERS(OnClickClose, OnClickDetail, OnClickButton));

InvasionGetRewardInfo::InvasionGetRewardInfo(const InvasionRewardClaim& res)
    : invasionName(res.invasionName), releaseUtcTime(res.releaseUtcTime), expireUtcTime(res.expireUtcTime) {
    for (const InvResReachedRewardNode& node : res.reachRewardList.reachReward) {
        // The points go in as 0, so targetRewardState says nothing about the player's real total.
        // The lists in this dialog read only the threshold and the rewards of a line.
        rewardData.push_back(InvasionRewardData::SetReachedRewardData(node, 0));
    }
}

std::vector<SeverItemData> InvasionGetRewardInfo::MergedItems() const {
    std::vector<InvResRewardItem> merged;
    for (const InvasionRewardNodeData& line : rewardData) {
        for (const InvResRewardItem& reward : line.rewards) {
            // Category and id must both match, so equal ids in two categories stay apart. The
            // level is not compared: 10 of an item at level 1 and 20 of it at level 3 become one
            // entry of 30.
            const auto same = std::ranges::find_if(merged, [&](const InvResRewardItem& item) {
                return item.itemCategory == reward.itemCategory && item.itemId == reward.itemId;
            });
            if (same != merged.end()) {
                same->amount += reward.amount;
            } else {
                merged.push_back({reward.itemCategory, reward.itemId, 1, reward.amount});
            }
        }
    }
    return InvasionGetRewardDialog::ConvertItemDatas(merged);
}

void InvasionGetRewardInfiniteScrollItem::UpdateContent(const SeverItemData& data, Callback<void(int)> onClick,
                                                        Callback<void(SeverItemData)> onClickData) {
    SetData(data);
    Super::UpdateContent(data, std::move(onClick), std::move(onClickData));
}

void InvasionGetRewardInfiniteScrollItem::SetData(const SeverItemData& item) {
    const ItemData data(item);
    // The icon is created once for each row object and refilled on later calls, since a scrolling
    // list reuses its rows. If creation yields nothing, the texts are still set and the next call
    // tries again.
    if (!_itemCreate) {
        const Ref<SceneObject> created = _itemTemplate->Create();
        _itemCreate = created ? created->GetComponentInTree<ItemCreate>() : Ref<ItemCreate>{};
    }
    if (_itemCreate) {
        _itemCreate->SetData(data, false);
    }
    _itemText->SetText(data.name);
    _numText->SetText(TextUtility::GetxNum(item.amount));
}

void InvasionGetRewardInfiniteScroll::SetData(std::vector<SeverItemData> datas) {
    // Init runs only with at least one entry; an empty list resets the scroll instead.
    if (datas.empty()) {
        dataReset();
        return;
    }
    _dataList = std::move(datas);
    Init();
}

void InvasionGetRewardDetialInfiniteScrollItem::UpdateContent(const InvasionRewardNodeData& data,
                                                              Callback<void(int)> onClick,
                                                              Callback<void(InvasionRewardNodeData)> onClickData) {
    SetData(data);
    Super::UpdateContent(data, std::move(onClick), std::move(onClickData));
}

void InvasionGetRewardDetialInfiniteScrollItem::SetData(const InvasionRewardNodeData& rewardData) {
    _pointText->SetText(Localize("HO_RNK_21", rewardData.arrivalValue));
    const size_t shown = std::min(rewardData.rewards.size(), size_t(MAX_VIEW_ITEM));
    // Runs over every label, not just the filled ones, so a reused row loses its old texts. With
    // six labels of each kind and two rewards, k = 0 and 1 are filled and 2 to 5 are blanked. The
    // two label lists may differ in length, hence the separate bounds tests below.
    for (size_t k = 0; k < std::max(_itemNameTexts.size(), _itemNumTexts.size()); ++k) {
        std::string name, amount;
        if (k < shown) {
            const InvResRewardItem& reward = rewardData.rewards[k];
            name = ItemData(reward.itemCategory, reward.itemId, reward.amount, reward.itemLevel).name;
            amount = Format("{0} ", Localize("HO_GSA_12")) + std::to_string(reward.amount);
        }
        if (k < _itemNameTexts.size()) {
            _itemNameTexts[k]->SetText(name);
        }
        if (k < _itemNumTexts.size()) {
            _itemNumTexts[k]->SetText(amount);
        }
    }
}

void InvasionGetRewardDetialInfiniteScroll::SetData(std::vector<InvasionRewardNodeData> datas) {
    if (datas.empty()) {
        dataReset();
        return;
    }
    _dataList = std::move(datas);
    Init();
}

void InvasionGetRewardDetialDialog::SetData(const InvasionGetRewardInfo& rewardInfo) {
    Open();
    _titleText->SetText(Localize("HO_RNK_42"));
    // Clears the lines of an earlier claim before the new ones go in.
    scroll->dataReset();
    scroll->SetData(rewardInfo.rewardData);
}

void InvasionGetRewardDetialDialog::OnClickClose() {
    Sound().PlaySeOk();
    Close();
}

// Passes true to Finish for a claim of everything, which sets the count of waiting rewards to 0
// and shows the button for the single lines.
void InvasionGetRewardDialog::StartGetProcess(int invasionId, Report callback, Callback<void()> open) {
    QvApi::Call_invasion_getreward(
        QvApi::Create_invasion_getreward(invasionId),
        Bind([this, callback, open](bool success, std::shared_ptr<Response_getreward_invasion> res) {
            if (success) {
                Finish(*res, true, callback, open);
            }
        }));
}

// Passes false to Finish, so the count of waiting rewards falls only by the lines paid and the
// button for the single lines stays hidden.
void InvasionGetRewardDialog::StartGetProcess(int invasionId, int rewardId, Report callback, Callback<void()> open) {
    QvApi::Call_invasion_getspecifiedreward(
        QvApi::Create_invasion_getspecifiedreward(invasionId, rewardId),
        Bind([this, callback, open](bool success, std::shared_ptr<Response_getreward_getspecifiedreward> res) {
            if (success) {
                Finish(*res, false, callback, open);
            }
        }));
}

void InvasionGetRewardDialog::Finish(const InvasionRewardClaim& res, bool getAll, const Report& callback,
                                     const Callback<void()>& open) {
    // What was paid is the player's now: the header's currencies and the item counts follow at once.
    if (res.player) {
        // The items travel with the player when there is one; the other branch covers an answer
        // that holds items alone.
        InvasionContents::UpdateUserInfo(res.player, res.items);
    } else if (res.items) {
        Player().SetItemList(res.items);
    }
    const InvasionGetRewardInfo paid(res);
    // Stored because the merged list and the single lines are both built from it after this call
    // has returned.
    _getRewardData = paid;
    if (callback) {
        // Runs before the test for an empty claim, so the caller also hears of a claim that paid
        // nothing. In that case `open` does not run and no dialog appears.
        callback(paid);
    }
    if (paid.rewardData.empty()) {
        return;
    }
    if (const std::shared_ptr<InvasionInfo>& info = SharedInvasion()) {
        // The size is cast to int before subtracting, because unsigned arithmetic would wrap
        // instead of going negative. A count of 3 with one paid line gives 2; a count of 1 with
        // two paid lines gives -1, which is raised to 0.
        info->reachedRewardCount = getAll ? 0 : std::max(0, info->reachedRewardCount - int(paid.rewardData.size()));
    }
    if (open) {
        open();
    }
    OpenDialog(getAll);
}

// Fills the dialog but does not show it; showing is left to the `open` callback, which Finish runs
// just before. _getRewardData must already hold the claim.
void InvasionGetRewardDialog::OpenDialog(bool getAll) {
    _titleText->SetText(Localize("HO_RNK_30"));
    _bodyText->SetText(Localize("HO_RNK_41"));
    SetScrollItem();
    _detialButton->SetActive(getAll);
    // The single lines may still be up from an earlier claim, so they are hidden whichever kind of
    // claim this is.
    _detialDialog->object().SetActive(false);
    if (PageNavigator::IsExist()) {
        PageNavigator::Instance().SetFooterActive(false);
    }
}

void InvasionGetRewardDialog::SetScrollItem() {
    scroll->dataReset();
    scroll->SetData(_getRewardData.MergedItems());
}

SeverItemData InvasionGetRewardDialog::ConvertItemData(const InvResRewardItem& item) {
    // The field order differs between the two types: id, category, amount, level here, against
    // category, id, level, amount where MergedItems builds an entry. Swapping two of these numbers
    // could go unnoticed by the compiler.
    return {item.itemId, item.itemCategory, item.amount, item.itemLevel};
}

std::vector<SeverItemData> InvasionGetRewardDialog::ConvertItemDatas(const std::vector<InvResRewardItem>& items) {
    std::vector<SeverItemData> converted;
    for (const InvResRewardItem& item : items) {
        converted.push_back(ConvertItemData(item));
    }
    return converted;
}

void InvasionGetRewardDialog::OnClickDetail() {
    Sound().PlaySeOk();
    _detialDialog->SetData(_getRewardData);
}

// Also false when there is no such dialog, so CloseDetail and TakeBackKey can be called without a
// test.
bool InvasionGetRewardDialog::IsOpenDetail() const {
    return _detialDialog && _detialDialog->IsOpen();
}

bool InvasionGetRewardDialog::CloseDetail() {
    if (!IsOpenDetail()) {
        return false;
    }
    _detialDialog->Close();
    return true;
}

// With the lines open, the first press closes them and is used up; the next finds nothing open and
// returns false, which leaves the key to the caller.
bool InvasionGetRewardDialog::TakeBackKey() {
    if (!CloseDetail()) {
        return false;
    }
    Sound().PlaySeCancel();
    return true;
}

// Does not close the dialog itself but asks the ranking pages to. Until SetPages has handed them
// over, the button only makes its sound.
void InvasionGetRewardDialog::OnClickClose() {
    Sound().PlaySeOk();
    if (_pages) {
        _pages->CloseGetRewardDialog();
    }
}

} // namespace drevan
