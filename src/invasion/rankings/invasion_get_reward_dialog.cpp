#include "invasion/rankings/invasion_get_reward_dialog.h"

#include "api/gateway.h"
#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/ui/text.h"
#include "home/home_scene.h"
#include "invasion/model/invasion_info.h"
#include "invasion/scene/invasion_scene.h"
#include "invasion/windows/invasion_contents.h"
#include "shell/shared_objects_invasion.h"
#include "shell/util/template_create.h"
#include "units/items/item_create.h"
#include "units/items/item_data.h"

#include <algorithm>

namespace drevan {

SCHEMA(InvasionGetRewardInfiniteScrollItem, FIELDS(_itemTemplate, _itemText, _numText));
SCHEMA(InvasionGetRewardInfiniteScroll);
SCHEMA(InvasionGetRewardDialog, FIELDS(_titleText, _bodyText, scroll), HANDLERS(OnClickClose));

InvasionGetRewardInfo::InvasionGetRewardInfo(const Response_getreward_invasion& res)
    : invasionName(res.invasionName), releaseUtcTime(res.releaseUtcTime), expireUtcTime(res.expireUtcTime) {
    for (const InvResReachedRewardNode& node : res.reachRewardList.reachReward) {
        rewardData.push_back(InvasionRewardData::SetReachedRewardData(node, 0));
    }
}

std::vector<SeverItemData> InvasionGetRewardInfo::MergedItems() const {
    std::vector<SeverItemData> merged;
    for (const InvasionRewardNodeData& line : rewardData) {
        for (const InvResRewardItem& reward : line.rewards) {
            const auto same = std::ranges::find_if(merged, [&](const SeverItemData& item) {
                return item.category == reward.itemCategory && item.itemId == reward.itemId;
            });
            if (same != merged.end()) {
                same->amount += reward.amount;
            } else {
                merged.push_back({reward.itemId, reward.itemCategory, reward.amount, 1});
            }
        }
    }
    return merged;
}

void InvasionGetRewardInfiniteScrollItem::UpdateContent(const SeverItemData& data, Callback<void(int)> onClick,
                                                        Callback<void(SeverItemData)> onClickData) {
    SetData(data);
    Super::UpdateContent(data, std::move(onClick), std::move(onClickData));
}

void InvasionGetRewardInfiniteScrollItem::SetData(const SeverItemData& item) {
    const ItemData data(item);
    if (!_itemCreate) {
        const Ref<SceneObject> created = _itemTemplate->Create();
        _itemCreate = created ? created->GetComponentInTree<ItemCreate>() : Ref<ItemCreate>{};
    }
    if (_itemCreate) {
        _itemCreate->SetData(data, false);
    }
    _itemText->SetText(data.name);
    _numText->SetText(Localize("HO_GSA_12") + std::to_string(item.amount));
}

void InvasionGetRewardInfiniteScroll::SetData(std::vector<SeverItemData> datas) {
    if (datas.empty()) {
        dataReset();
        return;
    }
    _dataList = std::move(datas);
    Init();
}

void InvasionGetRewardDialog::StartGetProcess(int invasionId, Report callback, Callback<void()> open) {
    QvApi::Call_invasion_getreward(
        QvApi::Create_invasion_getreward(invasionId),
        Bind([this, callback, open](bool success, std::shared_ptr<Response_getreward_invasion> res) {
            if (success) {
                Finish(InvasionGetRewardInfo(*res), true, callback, open);
            }
        }));
}

void InvasionGetRewardDialog::StartGetProcess(int invasionId, int rewardId, Report callback, Callback<void()> open) {
    QvApi::Call_invasion_getspecifiedreward(
        QvApi::Create_invasion_getspecifiedreward(invasionId, rewardId),
        Bind([this, callback, open](bool success, std::shared_ptr<Response_getreward_getspecifiedreward> res) {
            if (success) {
                Finish(InvasionGetRewardInfo(*res), false, callback, open);
            }
        }));
}

void InvasionGetRewardDialog::Finish(const InvasionGetRewardInfo& paid, bool getAll, const Report& callback,
                                     const Callback<void()>& open) {
    _getRewardData = paid;
    if (callback) {
        callback(paid);
    }
    if (paid.rewardData.empty()) {
        return;
    }
    if (const std::shared_ptr<InvasionInfo>& info = InvasionHub().invasionInfo) {
        info->reachedRewardCount = getAll ? 0 : std::max(0, info->reachedRewardCount - int(paid.rewardData.size()));
    }
    if (open) {
        open();
    }
    OpenDialog(getAll);
}

void InvasionGetRewardDialog::OpenDialog(bool) {
    _titleText->SetText(Localize("HO_RNK_30"));
    _bodyText->SetText(Localize("HO_RNK_41"));
    scroll->dataReset();
    scroll->SetData(_getRewardData.MergedItems());
    if (HomeScene::IsExist()) {
        HomeScene::Instance().SetFooterActive(false);
    }
}

void InvasionGetRewardDialog::OnClickClose() {
    Sound().PlaySeOk();
    if (HomeScene::IsExist()) {
        if (const Ref<InvasionScene> scene = HomeScene::Instance().GetInvasionScene()) {
            scene->GetInvasionContents()->CloseGetRewardDialog();
        }
    }
}

} // namespace drevan
