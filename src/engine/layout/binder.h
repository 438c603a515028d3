#pragma once

#include "engine/core/schema.h"
#include "engine/layout/markup.h"

#include <functional>
#include <typeindex>

namespace drevan::layout {

class Library;
struct ObjectPlan;

/// Finds an asset that a layout names; null when there is none of that type.
using AssetFinder = std::function<std::shared_ptr<Asset>(const std::string& name, std::type_index type)>;

/// What the names in a value are looked up in.
struct Surroundings {
    Library& library;
    const AssetFinder& findAsset;
    /// The object whose component is being bound; null in a data asset.
    ObjectPlan* object = nullptr;
};

/// Writes the attributes and children of `element` into the fields of a record.
void BindRecord(const Schema& schema, void* record, const Element& element, const Surroundings& surroundings);

/// Throws for a reference that the schema requires and that is still empty.
void CheckReferences(const Schema& schema, void* record, const Place& place);

/// The schema of a component that can be made. Throws if there is none of that name.
const Schema& ComponentSchema(std::string_view name, const Place& place);

/// The field that a name ("color", "_color", "colors.pressed") starts with, or null.
const Field* FindField(const Schema& schema, std::string_view name);

} // namespace drevan::layout
