#pragma once

#include "story/quests/quest_data.h"
#include "ui/pages/home_ui_base.h"
#include "ui/pages/modes/invasion.h"
#include "ui/pages/way_back.h"

namespace drevan {

class QuestEventChapter;
class QuestEventEpisode;

/// The host of the event-quest pages: it takes the events of the selected ward, shows their list or goes straight to
/// the quests of the only one, finds the quest fought last again, and hands a chosen quest to the quest hub. Where its
/// back leads is kept on the stack of screens, across the party select of a chosen quest.
class QuestEventManager : public HomeUIBase, public WayBack {
public:
    NESTED_ENUM(QuestStoryode, Chapter, Catalog, Friend, Max);

    QuestEventManager();

    void SetData(Callback<void()> onClickBack, Callback<void()> onSelect, Callback<void()> onBannerError);
    void OnClickBack();
    /// `id` is the `index` of the event chosen in the list.
    void OpenCatalog(int id);
    void ConfirmBattle(std::shared_ptr<QuestData> episodeData);
    void ChangeStoryMode(QuestStoryode mode, int openEpisode);

    QuestStoryode storyMode() const { return _storyMode; }
    const QuestGroupDataList& questData() const { return _questData; }
    const std::shared_ptr<QuestGroupData>& chapterData() const { return _chapterData; }

    bool isOnTransitMode(TransitMode mode) const override;
    bool ShowsMode(TransitMode mode) const override { return isOnTransitMode(mode); }
    void Open() override;

private:
    COMPONENT(QuestEventManager, HomeUIBase);
    void SetBackTransitMode(TransitMode previous);
    bool QusetSearch(int questId);
    bool QusetGroupSearch(int groupId);
    static bool IsDailyLimitOver(const QuestGroupData& group);
    void TransitTo(TransitMode mode);

    Ref<QuestEventChapter> _questChapter;
    Ref<QuestEventEpisode> _questEpisode;

    QuestGroupDataList _questData;
    std::shared_ptr<QuestGroupData> _chapterData;
    Callback<void()> _onClickBack;
    Callback<void()> _onSelect;
    Callback<void()> _onBannerError;
    int _chapterIndex = -1;
    bool _isReloadInvasionTop = false;
    QuestStoryode _storyMode = QuestStoryode::Chapter;
};

} // namespace drevan
