#pragma once

#include "engine/layout/markup.h"

namespace drevan {
class SceneObject;
}

namespace drevan::layout {

/// Whether the attribute belongs to an object itself rather than to one of its components.
bool IsObjectAttribute(std::string_view name);

/// Sets such an attribute, in place of an earlier value.
void SetObjectAttribute(Element& own, const Attribute& attribute);

/// Positions, turns and scales an object, and gives a UI object its rectangle.
void PlaceObject(SceneObject& object, const Element& own, bool hasRect);

/// Tells the rows and columns what size the object wants. Call it once its own components and its parent's are there.
void AddSizeHints(SceneObject& object, const Element& own);

} // namespace drevan::layout
