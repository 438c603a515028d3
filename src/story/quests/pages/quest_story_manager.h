#pragma once

#include "story/quests/quest_data.h"
#include "ui/pages/home_ui_base.h"
#include "ui/pages/transit_mode.h"

#include <array>

namespace drevan {

class Camera;
class NewStoryReleaseDialog;
class QuestChapter;
class QuestChapterTab;
class QuestEpisode;
class QuestHeader;
class QuestStoryTop;

/// The host of the story-quest pages: the books, a book's chapter map and a chapter's episodes. It remembers the
/// difficulty and tab of each book, finds its way back to the quest fought last, announces what that battle opened,
/// and hands a chosen episode to the quest hub.
class QuestStoryManager : public HomeUIBase {
public:
    NESTED_ENUM(QuestStoryMode, Top, Chapter, Catalog, Detail, Friend, Max);

    static constexpr int NUM_STORY_CHAPTER = 20;

    /// `onClickBack` is not kept: the pages have their own way back.
    void SetData(QuestGroupDataList questData, Callback<void()> onClickBack, Callback<void()> selectCallBack);
    void OnClickBack();
    void ChangeStoryMode(QuestStoryMode mode, int openEpisode);
    void InitChapterTab(QuestStoryType storyType);
    /// The chapter tab that holds the quest, else the one that holds the quest fought last.
    static int CalcTabIndex(const std::vector<QuestGroupDataDx>& groups, int questId, int battleQuestId);
    /// The chapter index of the first chapter that holds the quest; 0 for none.
    static int GetIndexInQuestGroupDataDx(const std::vector<QuestGroupDataDx>& groups, int questId);
    /// Which difficulties the chapter has, then which of them the master data has for it: six values, 1 or 0.
    std::vector<int> GetDifficultyTabState(const QuestGroupData& chapter) const;

    void OpenStoryChapter(QuestStoryType storyType);
    void OpenCatalog(int id);
    void ChangeChapterTab(int index);
    void ChangeDifficulty(DifficaltyType type);
    void ConfirmBattle(std::shared_ptr<QuestData> episode);
    void OpenDetail(int index);
    void UpdateStoryChapterTab(int tabIndex);
    static void ResetInfo();
    void ReleaseEffect();

    // What the last battle released (quest_story_manager_release.cpp).
    void CheckOpenReleaseDialog();
    bool CheckPlayUnlockEffect();
    bool IsExistNewReleaseDialog() const;
    bool IsExistNewUnlockEffect() const;
    bool IsExistNewReleaseDifficultyTab() const;
    bool IsExistNewReleaseChapterTab() const;
    bool IsExistNewRelease() const;
    void SetPlayingEffect(bool isPlay);
    /// Whether the player holds, and has cleared, every chapter of the difficulty that the server offers.
    bool SerachFinishQuest(int difficulty) const;

    QuestStoryMode StoryMode() const { return _storyMode; }
    QuestStoryType storyType() const { return _storyType; }
    const std::shared_ptr<QuestGroupData>& chapterData() const { return _chapterData; }
    int GetStoryStartIndex() const { return (int(_storyType) - 1) * NUM_STORY_CHAPTER + 1; }
    DifficaltyType SelectedDifficultyTab() const { return _selectedDifficultyTab[BookSlot()]; }
    void SetSelectedDifficultyTab(DifficaltyType type) { _selectedDifficultyTab[BookSlot()] = type; }
    int SelectedTabIndex() const { return _selectedTabIndex[BookSlot()]; }
    void SetSelectedTabIndex(int index) { _selectedTabIndex[BookSlot()] = index; }
    int releaseQuestId() const { return _releaseQuestId; }
    bool IsPlayingEffect() const { return _isPlayingEffect; }
    bool IsReleaseDialogOpen() const { return _isReleaseDialogOpen; }
    void SetReleaseDialogOpen(bool isOpen) { _isReleaseDialogOpen = isOpen; }
    const Ref<UiRect>& EffectScaleCanvas() const { return _effectScaleCanvas; }
    /// Its own, else the home scene's camera behind the interface.
    Ref<Camera> EffectCamera() const;
    const QuestGroupDataList& questData() const { return _questData; }

    bool isOnTransitMode(TransitMode mode) const override;
    void Open() override;
    void Close() override;

private:
    COMPONENT(QuestStoryManager, HomeUIBase);

    size_t BookSlot() const { return std::clamp<size_t>(size_t(_storyType), 0, _selectedTabIndex.size() - 1); }
    void TransitTo(TransitMode mode);
    bool QusetSearch(int questId);
    bool CheckNewDifficulty(int clearedId);
    static bool HoldsAny(const QuestGroupData& group, int questId);
    void CreateNotOpenDialog(int difficulty);
    Routine PlayUnlockEffect();

    Ref<QuestStoryTop> _questTop;
    Ref<QuestChapter> _questChapter;
    Ref<QuestEpisode> _questEpisode;
    Ref<QuestHeader> _questHeader;
    Ref<QuestChapterTab> _questChapterTab;
    Ref<NewStoryReleaseDialog> m_newStoryReleaseDialog;
    Ref<UiRect> _effectScaleCanvas;
    /// The home scene's camera behind the interface, which draws the unlock effects.
    Ref<Camera> _effectCamera;

    QuestGroupDataList _questData;
    std::shared_ptr<QuestGroupData> _chapterData;
    QuestStoryType _storyType = QuestStoryType::First;
    Callback<void()> _onSelect;
    QuestStoryMode _storyMode = QuestStoryMode::Top;
    /// By story book, 1 to 3.
    std::array<DifficaltyType, 4> _selectedDifficultyTab{DifficaltyType::Normal, DifficaltyType::Normal,
                                                         DifficaltyType::Normal, DifficaltyType::Normal};
    std::array<int, 4> _selectedTabIndex{};
    int _releaseQuestId = 0;
    bool _releaseFirstChapter = false;
    bool _isReleaseDialogOpen = false;
    bool _isPlayingEffect = false;
};

} // namespace drevan
