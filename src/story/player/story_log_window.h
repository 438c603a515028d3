#pragma once

#include "ui/pages/modes/story.h"
#include "ui/pages/ui_base.h"

namespace drevan {

class ScrollView;
class StoryDataManager;
class Text;

/// The messages of the story so far.
class StoryLogWindow : public UIBase {
public:
    /// Lists the events up to and including `index`, scrolled to the last.
    void SetData(const StoryDataManager& datas, int index, Callback<void()> closeCallback);
    void OnClick();

    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Story_LogWindow; }
    void BackKeyClose() override { OnClick(); }

private:
    COMPONENT(StoryLogWindow, UIBase);
    void CreateItems(const StoryDataManager& datas, int index);
    Routine ScroolTo();

    Ref<ScrollView> _scrollView;
    Ref<Text> _itemTemplate;
    Ref<SceneObject> _content;
    int _nameFontSize = 35;
    std::vector<Ref<Text>> _items;
};

} // namespace drevan
