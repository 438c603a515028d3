#pragma once

#include "story/quests/quest_data.h"
#include "ui/pages/home_ui_base.h"
#include "ui/pages/modes/quest.h"

namespace drevan {

class QuestChapterItem;
class QuestStoryEpisodeItem;
class ScrollManager;

/// The episodes of one chapter at one difficulty under the chapter's panel, the newest at the top.
class QuestEpisode : public HomeUIBase {
public:
    using OnQuest = Callback<void(std::shared_ptr<QuestData>)>;

    /// Scrolls to the quest `openEpisode`, or to the top when the chapter does not have it.
    void SetData(const QuestDataList& datas, int openEpisode, const QuestGroupData& groupData,
                 DifficaltyType difficultyType, OnQuest onClick, Callback<void()> onClickBack);
    void OpenTrophyDetailDialog(std::shared_ptr<QuestData> data);

    /// The rows in use, from the top.
    std::vector<Ref<QuestStoryEpisodeItem>> shownItems() const;

    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Home_QuestStoryEpisode; }
    std::string titleTextTag() const override { return "HO_STR_01"; }
    void BackKeyClose() override { _onBackCallback(); }
    void OnLateFrame() override;

private:
    COMPONENT(QuestEpisode, HomeUIBase);
    void CreateItems(const QuestDataList& datas, const QuestGroupData& groupData);

    Ref<QuestChapterItem> _questChapterItem;
    Ref<ScrollManager> _scrollManager;
    Ref<QuestStoryEpisodeItem> _itemTemplate;
    Ref<SceneObject> _content;

    OnQuest _onSelect;
    std::vector<Ref<QuestStoryEpisodeItem>> _items;
    int _shownCount = 0;
    /// The row to scroll to; -1 when done.
    int _selectId = -1;
};

} // namespace drevan
