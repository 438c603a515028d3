/*
 * Fills the dialog in one pass each time a quest is set. SetData opens it first, then InitTrophy
 * hides the rows, shows one for each trophy it finds and sets the all-clear line, while ShowReward
 * handles the widgets a layout may lack. The quest itself is not kept, so a later change to its
 * data shows only after another SetData.
 */
#include "story/quests/trophies/trophy_dialog.h"

#include "data/text/localize.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"
#include "story/quests/quest_data.h"
#include "ui/widgets/text_utility.h"
#include "units/items/item_create.h"

namespace drevan {

SCHEMA(TrophyDialog, FIELDS(_allClearToggle, _allClealrText, _clearTrophyObjs, _clearToggles, _clealrTexts),
       OPTIONAL_FIELDS(_rewardCreates, _allClearRewardCreate, _rewardCountTexts, _allClearCountText));

void TrophyDialog::SetData(const QuestData& data) {
    Open();
    InitTrophy(data);
}

void TrophyDialog::Open() {
    OpenAtOnce(ButtonMode::Close);
    object().rect()->SetSizeDelta({0, 0});
}

void TrophyDialog::Close() {
    CloseAtOnce();
}

void TrophyDialog::InitTrophy(const QuestData& data) {
    for (const Ref<SceneObject>& row : _clearTrophyObjs) {
        // Hidden first, so that rows filled for an earlier quest with more trophies do not stay on
        // screen.
        row->SetActive(false);
    }
    // A quest is expected to have no more trophies than the dialog has rows.
    const size_t rows =
        std::min({data.trophyDatas.size(), _clearTrophyObjs.size(), _clearToggles.size(), _clealrTexts.size()});
    // The shortest list sets the count, which keeps i valid in all four: three trophies in a
    // layout of two rows show two.
    for (size_t i = 0; i < rows; ++i) {
        // A trophy without a row leaves its row hidden.
        if (!data.trophyDatas[i]) {
            continue;
        }
        const QuestTrophyInfo& trophy = *data.trophyDatas[i];
        _clearTrophyObjs[i]->SetActive(true);
        _clearToggles[i]->SetIsOnQuietly(data.IsTrophyClear(trophy.id));
        _clealrTexts[i]->SetText(Localize(trophy.nameTag));
        // Only the first item stands for the trophy's reward; further ones are not shown.
        const DropItemInfo* reward = trophy.itemInfos.empty() ? nullptr : &trophy.itemInfos.front();
        ShowReward(i, reward ? std::optional(ItemData(reward->category, reward->content, reward->count, 0))
                             : std::nullopt);
    }
    _allClearToggle->SetIsOnQuietly(data.IsAllTrophyClear());
    _allClealrText->SetText(Localize("HO_STR_16"));
    const ItemData jewels(ItemKind::Stone, 0, data.achivementCrearJewelNum, 0);
    if (_allClearRewardCreate) {
        _allClearRewardCreate->SetData(jewels, false);
    }
    if (_allClearCountText) {
        _allClearCountText->SetText(TextUtility::GetxNum(jewels.num));
    }
}

void TrophyDialog::ShowReward(size_t row, const std::optional<ItemData>& item) {
    // A trophy without a reward shows none.
    if (row < _rewardCreates.size()) {
        // Icons and counts are checked apart, since a layout may have one list without the other.
        // A row without a reward is hidden and its count emptied, or it would keep what an earlier
        // quest put there.
        _rewardCreates[row]->object().SetActive(item.has_value());
        if (item) {
            _rewardCreates[row]->SetData(*item, false);
        }
    }
    if (row < _rewardCountTexts.size()) {
        _rewardCountTexts[row]->SetText(item ? TextUtility::GetxNum(item->num) : std::string());
    }
}

} // namespace drevan
