#pragma once

#include "story/quests/quest_data.h"
#include "ui/pages/home_ui_base.h"
#include "ui/pages/modes/quest.h"

#include <array>
#include <map>

namespace drevan {

class QuestChapterItem;
class QuestStoryManager;
class ScreenScaler;
class TripleArrow;

/// Per difficulty, one trophy mark for each chapter tab.
using ChapterTrophyMarks = std::map<DifficaltyType, std::vector<bool>>;

/// The chapter map of a story book: four chapter panels of one tab, joined by arrows. Locked chapters that the
/// master data has stand after the open ones.
class QuestChapter : public HomeUIBase {
public:
    NESTED_ENUM(ChapterStatus, Unknown, Selectable, Lock);

    static constexpr int NUM_PANEL = 4;
    static constexpr int NUM_CHAPTER_TAB = 5;

    /// The chapters of a book at a difficulty, in chapter order.
    static std::vector<QuestGroupDataDx> GetNowStoryTypeData(const QuestGroupDataList& datas, DifficaltyType levelType,
                                                             QuestStoryType storyType);
    /// The tab counts of the player's and of the master's chapters, by `ChapterTabCount`.
    static std::vector<int> GetChapterCount(const QuestGroupDataList& datas, QuestStoryType storyType,
                                            ChapterTrophyMarks& trophyDic);
    /// A tab is marked when its four chapters are complete and every trophy of theirs is won.
    static std::vector<bool> GetTrophyState(const std::vector<QuestGroupDataDx>& dataDx);

    void SetData(DifficaltyType levelType, QuestStoryType storyType, int selectedTab,
                 const std::vector<QuestGroupDataDx>& groupDataDx, Callback<void(int)> onClick, Callback<void()> onBack,
                 int releaseQuestId);
    /// Plays the release of the chapter that the release quest opens.
    void PlayEffect();
    void ReleaseEffect();
    void ResetArrow() { _chapterArrowAnime = {}; }

    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Home_QuestStoryChapter; }
    std::string titleTextTag() const override { return "HO_STR_01"; }
    void BackKeyClose() override;

private:
    COMPONENT(QuestChapter, HomeUIBase);

    void CreateItems(const std::vector<QuestGroupDataDx>& groupDataDx, int tabIndex);
    Ref<QuestChapterItem> ItemAt(int k);
    void DrawArrows(const std::array<ChapterStatus, NUM_PANEL>& status, int releaseArrow);

    Ref<SceneObject> _chapterRoot;
    Ref<QuestChapterItem> _itemTemplate;
    std::vector<Vec2> _position;
    std::vector<Ref<SceneObject>> _chapterArrow;
    std::vector<Ref<TripleArrow>> _tripleArrow;
    Ref<UiRect> _questStoryChapterBasePosition;
    Ref<QuestStoryManager> _questStoryManager;

    std::vector<Ref<QuestChapterItem>> _items;
    DifficaltyType _levelType = DifficaltyType::Normal;
    QuestStoryType _storyType = QuestStoryType::First;
    std::array<bool, NUM_PANEL - 1> _chapterArrowAnime{};
    int _releaseQuestId = 0;
    Callback<void(int)> _onClick;
};

} // namespace drevan
