#pragma once

#include "ui/lists/scroll_manager_item.h"

namespace drevan {

class Text;
struct QuestData;

/// A plain quest row for an event's catalogue: its name, and marks for new and for a story to replay.
class QuestEventCatalogItem : public ScrollManagerItem {
public:
    /// `onClick` gets `index`.
    void SetData(int index, std::shared_ptr<QuestData> data, Callback<void(int)> onClick);
    void OnClick();
    void OnEndPress() override;

private:
    COMPONENT(QuestEventCatalogItem, ScrollManagerItem);

    Ref<SceneObject> _replayObj;
    Ref<SceneObject> _newObj;
    Ref<Text> _nameText;

    int _index = 0;
    std::shared_ptr<QuestData> _questData;
    Callback<void(int)> _onClickCallback;
};

} // namespace drevan
