#pragma once

#include "story/quests/pages/quest_chapter.h"
#include "ui/pages/modes/quest.h"
#include "ui/pages/ui_base.h"

namespace drevan {

class ChapterTab;

/// Positions in the list of tab counts: the tabs that the player's chapters fill, then those that the master's do.
ENUM(ChapterTabCount, Normal, Hard, Hell, MasterNormal, MasterHard, MasterHell);

/// The numbered tabs above the chapter map, four chapters to a tab.
class QuestChapterTab : public UIBase {
public:
    static constexpr int NUM_DIFFICULTY = 3;
    static constexpr int NUM_PANEL = 4;
    static constexpr int NUM_CHAPTER_TAB = 5;

    static int GetChapterTabCount(int chapterCount);
    /// Trailing chapters without Hell quests open no tab.
    static int GetChapterTabCountForHell(const std::vector<QuestGroupDataDx>& dataDx);

    void InitChapterTabCount(std::vector<int> chapterCount, ChapterTrophyMarks trophyList);
    /// The tab, lowered to the last one that the difficulty has; -1 when it has none.
    int AdjustTabIndex(DifficaltyType type, int tabIndex) const;
    void SetChapterTab(DifficaltyType difficulty, int selectedTabIndex, Callback<void(int)> onClick);
    void DeleteChapterTab();
    bool IsSameTransitMode() const;
    /// The unlock of the newly released tab.
    void PlayEffect();

    const std::vector<int>& chapterTabCount() const { return _chapterTabCount; }
    Ref<ChapterTab> TabAt(int index) const;

    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Home_QuestStoryChapter; }
    void Close() override;

private:
    COMPONENT(QuestChapterTab, UIBase);

    Ref<SceneObject> _chapterTabRoot;
    /// Normal, Hard, Hell.
    std::vector<Ref<ChapterTab>> _tabTemplates;
    Ref<SceneObject> _frameImageTransform;
    Ref<QuestStoryManager> _questStoryManager;

    std::array<Ref<ChapterTab>, NUM_CHAPTER_TAB> _chapterTab;
    DifficaltyType _lastDifficulty = DifficaltyType::None;
    std::vector<int> _chapterTabCount = std::vector<int>(6, 0);
    ChapterTrophyMarks _trophyList;
    Callback<void(int)> _onClick;
};

} // namespace drevan
