/*
 * Makes quest rows from a template and has a grid and a size fitter place them until the layout is
 * switched off. LayoutDisabled only notes the request and its frame; OnFrame carries it out.
 */
#include "invasion/events/quest_episode_create.h"

#include "engine/core/clock.h"
#include "engine/ui/arrange/fit_content.h"
#include "engine/ui/arrange/grid.h"

namespace drevan {

SCHEMA(QuestEpisodeCreate, FIELDS(_layoutGroup, _sizeFitter, _itemTemplate));

Ref<QuestEpisodeItem> QuestEpisodeCreate::AddEpisode(std::shared_ptr<QuestData> data, Ref<ToggleGroup> group,
                                                     DifficaltyType difficultyType, int index,
                                                     QuestEpisodeItem::OnQuest onClick) {
    const Ref<QuestEpisodeItem> item = Instantiate(_itemTemplate, object());
    item->object().SetName(_itemTemplate->object().name() + std::to_string(index));
    item->SetData(std::move(data), std::move(group), difficultyType, index, std::move(onClick));
    item->object().SetActive(true);
    return item;
}

void QuestEpisodeCreate::LayoutEnabled() {
    // Cancels a switch-off that is still waiting, so that OnFrame doesn't undo the enabling below.
    _layoutChange = false;
    _layoutEnabled = true;
    _layoutGroup->SetEnabled(true);
    _sizeFitter->SetEnabled(true);
}

void QuestEpisodeCreate::LayoutDisabled() {
    _layoutChange = true;
    _layoutEnabled = false;
    _changeFrame = Clock::frame();
}

void QuestEpisodeCreate::OnFrame() {
    // The frame must be strictly later: a request made in frame 120 takes effect in 121 at the
    // earliest. Clearing the flag makes each request act once.
    if (_layoutChange && !_layoutEnabled && Clock::frame() > _changeFrame) {
        _layoutChange = false;
        _layoutGroup->SetEnabled(false);
        _sizeFitter->SetEnabled(false);
    }
}

} // namespace drevan
