/*
 * Fills one catalogue row from a quest and reports a press with the row's index, whether it
 * arrives through OnClick or OnEndPress.
 */
#include "invasion/events/quest_event_catalog_item.h"

#include "engine/ui/text.h"
#include "story/quests/quest_data.h"

namespace drevan {

SCHEMA(QuestEventCatalogItem, FIELDS(_replayObj, _newObj, _nameText), HANDLERS(OnClick));

void QuestEventCatalogItem::SetData(int index, std::shared_ptr<QuestData> data, Callback<void(int)> onClick) {
    _index = index;
    _questData = std::move(data);
    _onClickCallback = std::move(onClick);
    // A null quest leaves the old name and marks, though index and callback are already replaced.
    if (!_questData) {
        return;
    }
    _nameText->SetText(_questData->name);
    _newObj->SetActive(_questData->isNew);
    _replayObj->SetActive(_questData->isStory);
}

void QuestEventCatalogItem::OnClick() {
    if (_onClickCallback) {
        _onClickCallback(_index);
    }
}

void QuestEventCatalogItem::OnEndPress() {
    Super::OnEndPress();
    OnClick();
}

} // namespace drevan
