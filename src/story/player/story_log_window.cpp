/*
 * Fills a scrolling list with the messages up to the current event and moves to the last one a
 * frame later. Closing the window calls back whoever opened it, which lets the story go on.
 */
#include "story/player/story_log_window.h"

#include <fmt/core.h>

#include "assets/sound/sound_manager.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/text.h"
#include "story/player/story_data_manager.h"

namespace drevan {

SCHEMA(StoryLogWindow, FIELDS(_scrollView, _itemTemplate, _content, _nameFontSize), HANDLERS(OnClick));

void StoryLogWindow::SetData(const StoryDataManager& datas, int index, Callback<void()> closeCallback) {
    _onBackCallback = std::move(closeCallback);
    CreateItems(datas, index);
    StartRoutine(ScroolTo());
}

void StoryLogWindow::CreateItems(const StoryDataManager& datas, int index) {
    // An index counts from 0, so index 2 gives three rows, but never more than there are events.
    const int count = std::min(index + 1, int(datas._eventList.size()));
    // Rows are kept and reused; new ones are made only when the list outgrows them.
    while (std::ssize(_items) < count) {
        _items.push_back(Instantiate(_itemTemplate, _content));
    }
    // Runs over all rows, not just `count`, so that those left from a longer list are hidden.
    for (int i = 0; i < std::ssize(_items); ++i) {
        _items[i]->object().SetActive(i < count);
        if (i < count) {
            const StoryTextData& data = datas._eventList[i]->_textData;
            const std::string name = data.getName();
            // Without a name the heading is empty, but its line break stays.
            const std::string heading = name.empty() ? "" : fmt::format("<size={}>【{}】</size>", _nameFontSize, name);
            _items[i]->SetText(heading + "\n" + data.getText() + "\n");
        }
    }
}

Routine StoryLogWindow::ScroolTo() {
    // Out of sight until the list has its height.
    _scrollView->object().SetLocalScale({0, 1, 1});
    co_await NextFrame();
    _scrollView->SetNormalizedPosition(kAxisY, 0);
    _scrollView->object().SetLocalScale(Vec3(1));
}

void StoryLogWindow::OnClick() {
    Sound().PlaySeCancel();
    Close();
    _onBackCallback();
}

} // namespace drevan
