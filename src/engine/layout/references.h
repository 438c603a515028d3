#pragma once

#include "engine/layout/binder.h"

namespace drevan::layout {

/// The objects or components that "#id", "#slot*", "#this" or a template's path names; none for "none".
std::vector<Tracked*> ResolveTargets(const Attribute& attribute, const Surroundings& surroundings);

/// Points a `Ref` field at `target`, or at the component of its object that has the field's type.
void SetReference(const Type& type, void* field, Tracked* target, const Attribute& attribute);

void BindAsset(const Type& type, void* field, const Attribute& attribute, const Surroundings& surroundings);

/// Wires "OnClose; #page.Select(2)" to an event, in place of what was wired before.
void BindEvent(EventBase& event, const Attribute& attribute, const Surroundings& surroundings);

} // namespace drevan::layout
