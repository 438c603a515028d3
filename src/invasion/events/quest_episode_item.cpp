/*
 * Shows one quest as a toggle with its difficulty picture and its lock, clear and trophy marks,
 * and passes clicks on to a callback. SetData tells apart a row without data, a locked one and an
 * open one. OnClick tests the stored data again, so a locked row answers with a dialog that names
 * quests to clear and never reaches the callback.
 */
#include "invasion/events/quest_episode_item.h"

#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/core/format.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "story/quests/master/quest_master_holder.h"
#include "story/quests/pages/quest_boss_type.h"
#include "story/quests/quest_data.h"
#include "story/quests/quest_utill.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/flexible_dialog.h"
#include "units/icons/icon_array_folder.h"

namespace drevan {

SCHEMA(QuestEpisodeItem, FIELDS(_toggle, _clearObj, _onImage, _achievmentClearToggle, _bossType, _lockedImage),
       HANDLERS(OnClick));

void QuestEpisodeItem::SetData(std::shared_ptr<QuestData> data, Ref<ToggleGroup> toggleGroup, DifficaltyType, int index,
                               OnQuest onClick) {
    _questData = std::move(data);
    _index = index;
    _onClickCallback = std::move(onClick);
    if (!_questData) {
        _clearObj->SetActive(false);
        return;
    }
    IconArrayFolder::GetQuestDifficultySprite(_questData->questIndex).PutOn(_onImage);
    const bool locked = IsLocked();
    _lockedImage->SetActive(locked);
    _achievmentClearToggle->object().SetActive(!locked);
    _bossType->object().SetActive(!locked);
    // The toggle leaves its group before it is switched off, so the change doesn't touch the
    // group's choice. The trophy and boss marks are already hidden, which is why they can go
    // unfilled.
    if (locked) {
        _toggle->SetGroup(nullptr);
        _toggle->SetIsOnQuietly(false);
        _toggle->SetInteractable(false);
        _clearObj->SetActive(false);
        return;
    }
    _toggle->SetGroup(toggleGroup);
    _toggle->SetInteractable(true);
    _clearObj->SetActive(_questData->isCleared > 0);
    const auto& trophies = _questData->trophyDatas;
    // A quest without trophies must not look complete, though 0 >= 0 would hold. With three
    // trophies, the mark needs three cleared ones.
    _achievmentClearToggle->SetIsOnQuietly(!trophies.empty() &&
                                           _questData->clearedTrophyList.size() >= trophies.size());
    _bossType->SetData(*_questData);
}

void QuestEpisodeItem::OnClick() {
    Sound().PlaySeOk();
    if (!_questData) {
        return;
    }
    if (IsLocked()) {
        CreateLockDialog();
        return;
    }
    if (_onClickCallback) {
        _onClickCallback(_questData, _index);
    }
}

void QuestEpisodeItem::ChangeToggle(bool isActive) {
    // Halves the picture's colour instead of its alpha, so an inactive row looks darker but not
    // transparent.
    _onImage->SetColor(isActive ? Color(1, 1, 1, 1) : Color(0.5f, 0.5f, 0.5f, 1));
}

bool QuestEpisodeItem::IsLocked() const {
    // Only unlock type 3 counts as locked; a row without data does not.
    return _questData && _questData->unlockType == 3;
}

// Needs quest data, which OnClick has checked before it calls this.
void QuestEpisodeItem::CreateLockDialog() const {
    const auto info = QuestMasters().GetQuestInfo(_questData->id);
    std::string lines;
    for (const int id : info ? info->openingNext : std::vector<int>()) {
        const auto before = id > 0 ? QuestMasters().GetQuestInfo(id) : nullptr;
        if (!before) {
            continue;
        }
        // The break goes before each line but the first, so two quests give one break and none at
        // the end. If no quest was found, the dialog opens with an empty list.
        if (!lines.empty()) {
            lines += '\n';
        }
        lines += Format("{0} {1}", Localize(before->nameTag()), QuestUtill::GetDifficultString(before->questIndex));
    }
    const Ref<FlexibleDialog> dialog = DialogManager::CreateDialog(DialogSizeType::S);
    dialog->SetTextAnchor(TextAlign::Center);
    dialog->CreateCloseDialog("", Localize("HO_QUEST_RELEASE_01", lines), Localize("HO_BTN_04"), {});
}

} // namespace drevan
