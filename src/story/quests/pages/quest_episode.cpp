/*
 * Fills a scrolling list with a chapter's open quests, reusing row objects from one call to the
 * next. SetData builds the rows and then picks the one to bring into view; the scroll itself waits
 * for OnLateFrame, since the list may not have finished setting up by then.
 */
#include "story/quests/pages/quest_episode.h"

#include "data/text/localize.h"
#include "story/quests/pages/quest_chapter_item.h"
#include "story/quests/pages/quest_story_episode_item.h"
#include "story/quests/trophies/trophy_dialog.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/lists/scroll_manager.h"

namespace drevan {

SCHEMA(QuestEpisode, FIELDS(_questChapterItem, _scrollManager, _itemTemplate, _content));

void QuestEpisode::SetData(const QuestDataList& datas, int openEpisode, const QuestGroupData& groupData,
                           DifficaltyType difficultyType, OnQuest onClick, Callback<void()> onClickBack) {
    _onSelect = std::move(onClick);
    _onBackCallback = std::move(onClickBack);
    CreateItems(datas, groupData);
    _questChapterItem->SetDataForCatalogMode(groupData, difficultyType);
    // Row 0 is the fallback. The search reads the rows that CreateItems has just built: with
    // quests 1, 2 and 3 open, quest 1 sits at row 2.
    _selectId = 0;
    for (int row = 0; row < _shownCount; ++row) {
        if (_items[row]->data()->id == openEpisode) {
            _selectId = row;
        }
    }
}

void QuestEpisode::CreateItems(const QuestDataList& datas, const QuestGroupData& groupData) {
    // Rows left over from a longer list would otherwise stay visible.
    for (const Ref<QuestStoryEpisodeItem>& item : _items) {
        item->object().SetActive(false);
    }
    const std::string chapterText = Localize("HO_TOP_03", groupData.index);
    _shownCount = 0;
    for (auto quest = datas.rbegin(); quest != datas.rend(); ++quest) {
        if (!(*quest)->IsQuestOpen()) {
            continue;
        }
        // The count moves on for open quests only, so a closed one leaves no gap between rows.
        const Ref<QuestStoryEpisodeItem> item =
            _scrollManager->ShownRow(_items, size_t(_shownCount++), _itemTemplate, _content);
        item->SetData(*quest, chapterText, _onSelect, Bind(&QuestEpisode::OpenTrophyDetailDialog));
    }
}

std::vector<Ref<QuestStoryEpisodeItem>> QuestEpisode::shownItems() const {
    return {_items.begin(), _items.begin() + _shownCount};
}

void QuestEpisode::OnLateFrame() {
    Super::OnLateFrame();
    // Resetting to -1 makes this a single scroll; later frames would otherwise keep pulling the
    // list back to the row.
    if (_selectId >= 0 && _scrollManager->InitFinished()) {
        _scrollManager->ScrollTo(_selectId, true);
        _selectId = -1;
    }
}

void QuestEpisode::OpenTrophyDetailDialog(std::shared_ptr<QuestData> data) {
    if (const Ref<TrophyDialog> dialog = DialogManager::CreateTrophyDialog(); dialog && data) {
        dialog->SetData(*data);
    }
}

} // namespace drevan
