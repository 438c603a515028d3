#pragma once

#include "invasion/events/quest_episode_item.h"

namespace drevan {

class FitContent;
class Grid;

/// Lays an event's quests out in a grid, then switches the grid off so that the rows keep their places.
class QuestEpisodeCreate : public Component {
public:
    Ref<QuestEpisodeItem> AddEpisode(std::shared_ptr<QuestData> data, Ref<ToggleGroup> group,
                                     DifficaltyType difficultyType, int index, QuestEpisodeItem::OnQuest onClick);
    void LayoutEnabled();
    /// Takes effect a frame later, once the grid has placed the rows.
    void LayoutDisabled();

private:
    COMPONENT(QuestEpisodeCreate, Component);
    void OnFrame() override;

    Ref<Grid> _layoutGroup;
    Ref<FitContent> _sizeFitter;
    Ref<QuestEpisodeItem> _itemTemplate;
    bool _layoutChange = false;
    bool _layoutEnabled = false;
    int _changeFrame = 0;
};

} // namespace drevan
