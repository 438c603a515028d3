/*
 * Binds the carousel items to their scene fields and handlers, and lets a tab report its own book
 * when tapped.
 */
#include "story/quests/pages/story_book_items.h"

#include "assets/sound/sound_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"

namespace drevan {

SCHEMA(StoryBookItem, FIELDS(image), HANDLERS(OnClickItem));
SCHEMA(StoryBookLogoItem, FIELDS(bookImage));
SCHEMA(QuestStoryTopItem, FIELDS(_logoImage), HANDLERS(OnClick));

void QuestStoryTopItem::SetData(QuestStoryType type, std::shared_ptr<Texture> logo,
                                Callback<void(QuestStoryType)> onClick) {
    _type = type;
    _onClick = std::move(onClick);
    _logoImage->SetTexture(std::move(logo));
}

// `SetData` must come first: until then the tab has neither book nor callback.
void QuestStoryTopItem::OnClick() {
    Sound().PlaySeOk();
    _onClick(_type);
}

} // namespace drevan
