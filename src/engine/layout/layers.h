#pragma once

#include "engine/layout/parameters.h"

namespace drevan::layout {

/// The elements that together describe one object: what it is defined as, its styles, the element as written, and the
/// edits of those who include it. Later layers override earlier ones.
using Layers = std::vector<Element>;

/// Removes the attribute from every layer and gives the one that counts.
std::optional<Attribute> TakeAttribute(Layers& layers, std::string_view name);

/// Takes the arguments for the parameters that `declaration` lists (none if it is null) out of the layers.
Variables TakeArguments(Layers& layers, const Attribute* declaration, const Element& user, Scope& scope);

/// Moves the `part.name="..."` attributes and <Edit> children that name a part of `body` onto that part.
void HandEditsToParts(Layers& layers, Element& body, const Scope& scope);

/// Replaces the <Slot> of `body`, if it has one, with the objects among the layers' children.
void FillSlot(Layers& layers, Element& body, const std::function<bool(const Element&)>& isObject);

} // namespace drevan::layout
