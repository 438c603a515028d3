/*
 * Copies the scroll content's local x to this object once that content has moved, leaving y and z
 * alone.
 */
#include "ui/lists/virtual_scroll_view_content.h"

namespace drevan {

SCHEMA(VirtualScrollViewContent, FIELDS(_backContent));

void VirtualScrollViewContent::OnLateFrame() {
    Vec3 position = object().localPosition();
    if (_backContent->moved() && position.x != _backContent->localPosition().x) {
        position.x = _backContent->localPosition().x;
        object().SetLocalPosition(position);
    }
}

} // namespace drevan
