/*
 * Stores the callback a list's child runs on pointer release; setting another replaces it.
 */
#include "ui/lists/scroll_manager_item.h"

namespace drevan {

SCHEMA(ScrollManagerItem);

void ScrollManagerItem::SetOnBeginDragCallback(Callback<void(Ref<ScrollManagerItem>)> callback) {
    _onBeginDragCallback = std::move(callback);
}

} // namespace drevan
