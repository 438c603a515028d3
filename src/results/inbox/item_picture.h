#pragma once

#include "engine/core/ref.h"

namespace drevan {

class HomeUnitIcon;
class Image;
class ItemData;

// TODO(gear): an ItemCreate, once it exists, pictures every kind of thing on its own.
/// Shows a unit's face on `unitIcon`, or anything else on `image` from the item atlas, and hides the other.
void ShowItemPicture(const ItemData& item, const Ref<Image>& image, const Ref<HomeUnitIcon>& unitIcon);

} // namespace drevan
