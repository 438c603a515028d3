#pragma once

#include "battle/rules/quest_enums.h"
#include "ui/guides/tutorial_button_event.h"

namespace drevan {

class Image;
class Texture;
class RawImage;

/// One cover of the story-book carousel.
class StoryBookItem : public TutorialButtonEvent {
public:
    void SetData(Callback<void()> onClick) { onClickButton = std::move(onClick); }
    void OnClickItem() { onClickButton(); }
    void Cleanup() override {}

    Ref<Image> image;
    Callback<void()> onClickButton;

private:
    COMPONENT(StoryBookItem, TutorialButtonEvent);
};

/// The title of a book, over its cover.
class StoryBookLogoItem : public Component {
public:
    Ref<RawImage> bookImage;

private:
    COMPONENT(StoryBookLogoItem, Component);
};

/// A tab that turns the carousel to its book.
class QuestStoryTopItem : public Component {
public:
    void SetData(QuestStoryType type, std::shared_ptr<Texture> logo, Callback<void(QuestStoryType)> onClick);
    void OnClick();
    QuestStoryType type() const { return _type; }

private:
    COMPONENT(QuestStoryTopItem, Component);

    Ref<RawImage> _logoImage;
    QuestStoryType _type = QuestStoryType::None;
    Callback<void(QuestStoryType)> _onClick;
};

} // namespace drevan
