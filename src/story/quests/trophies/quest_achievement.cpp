/*
 * Fills a panel of reward slots from a quest's trophies, with an optional last line for clearing
 * them all. `SetData` stores the quest and redraws everything: all slots are hidden, then those
 * with something to show are filled. The parts of a slot are found by the same position in several
 * parallel lists, any of which may be too short or hold an empty entry.
 */
#include "story/quests/trophies/quest_achievement.h"

#include "data/text/localize.h"
#include "engine/ui/text.h"
#include "story/quests/quest_data.h"
#include "ui/widgets/text_utility.h"
#include "units/items/item_create.h"
#include "units/items/item_data.h"

namespace drevan {

SCHEMA(QuestAchievement,
       OPTIONAL_FIELDS(_rewardObjs, _rewardTexts, _itemTextObjs, _itemTexts, _itemCreates, _clearObjs));

namespace {

template <class T>
Ref<T> At(const std::vector<Ref<T>>& slots, size_t slot) {
    // An empty reference past the end lets the callers treat a missing part and an unset one
    // alike.
    return slot < slots.size() ? slots[slot] : Ref<T>();
}

void ShowDetail(const ItemData& item) {
    ItemData::ShowItemData(item);
}

} // namespace

void QuestAchievement::SetData(std::shared_ptr<QuestData> data, bool isAllClearReward) {
    // A null quest leaves the panel showing what it had.
    if (!data) {
        return;
    }
    _data = std::move(data);
    _isAllClearDisp = isAllClearReward;
    Init();
}

void QuestAchievement::HideSlot(size_t slot) {
    for (const Ref<SceneObject>& part : {At(_rewardObjs, slot), At(_itemTextObjs, slot), At(_clearObjs, slot)}) {
        if (part) {
            part->SetActive(false);
        }
    }
    if (const Ref<ItemCreate> icon = At(_itemCreates, slot)) {
        icon->object().SetActive(false);
    }
}

void QuestAchievement::ShowSlot(size_t slot, const ItemData& item, const std::string& description, bool cleared,
                                bool withPress) {
    if (const Ref<ItemCreate> icon = At(_itemCreates, slot)) {
        icon->object().SetActive(true);
        icon->SetData(item, false);
        if (withPress) {
            // The callbacks hold copies of `item`, since they run after this call, when the
            // caller's item is gone.
            icon->SetOnClickCallback([item](Ref<HomeUnitIcon>, auto) { ShowDetail(item); },
                                     [item](auto) { ShowDetail(item); },
                                     [](const ItemData& shown) { ShowDetail(shown); }, {});
        } else {
            // An icon is used again for the next quest, so the press actions of an earlier one
            // must be cleared.
            icon->SetOnClickCallback({}, {}, {}, {});
        }
    }
    if (const Ref<SceneObject> part = At(_itemTextObjs, slot)) {
        part->SetActive(true);
    }
    if (const Ref<Text> count = At(_itemTexts, slot)) {
        count->SetText(TextUtility::GetxNum(item.num));
    }
    if (const Ref<SceneObject> part = At(_rewardObjs, slot)) {
        part->SetActive(true);
    }
    if (const Ref<Text> reward = At(_rewardTexts, slot)) {
        reward->SetText(description);
    }
    if (const Ref<SceneObject> mark = At(_clearObjs, slot)) {
        mark->SetActive(cleared);
    }
}

void QuestAchievement::Init() {
    for (size_t slot = 0; slot < MaxAchievementNum; ++slot) {
        // Slots skipped below would otherwise keep the previous quest's reward.
        HideSlot(slot);
    }
    bool allCleared = true;
    const auto& trophies = _data->trophyDatas;
    for (size_t i = 0; i < trophies.size() && i < MaxAchievementNum; ++i) {
        // A trophy without a row or without a reward has nothing to show, and does not keep the all-clear mark
        // away.
        if (!trophies[i] || trophies[i]->itemInfos.empty() || trophies[i]->itemInfos.front().count <= 0) {
            continue;
        }
        const QuestTrophyInfo& trophy = *trophies[i];
        const DropItemInfo& reward = trophy.itemInfos.front();
        const ItemData item(reward.category, reward.content, reward.count, 0);
        const bool cleared = _data->IsTrophyClear(trophy.id);
        // It starts as true, so a quest with no trophy to show has its all-clear line marked as
        // cleared.
        allCleared = allCleared && cleared;
        ShowSlot(i, item, Localize(trophy.nameTag), cleared, true);
    }
    if (!_isAllClearDisp || _data->achivementCrearJewelNum < 1) {
        return;
    }
    const ItemData jewels(ItemKind::Stone, 0, _data->achivementCrearJewelNum, 0);
    // This line takes the last slot, over any trophy placed there, and its icon does not react to
    // a press.
    ShowSlot(MaxAchievementNum - 1, jewels, Localize("HO_STR_16"), allCleared, false);
}

} // namespace drevan
