#pragma once

#include "engine/layout/markup.h"
#include "engine/layout/scope.h"

#include <list>

namespace drevan {
class Component;
class SceneObject;
class Schema;
} // namespace drevan

namespace drevan::layout {

class Library;

/// A component to be made.
struct ComponentPlan {
    const Schema* schema = nullptr;
    Place place;
    /// Its fields as attributes and children, in the order in which they override one another.
    std::vector<Element> settings;
    Component* built = nullptr;
};

/// An object to be made, with every include, definition and style worked in.
struct ObjectPlan {
    /// The tag as it was written, and the attributes that belong to the object itself: name, placement and so on.
    Element own;
    bool hasRect = false;
    ObjectPlan* parent = nullptr;
    std::list<ComponentPlan> components;
    std::list<ObjectPlan> children;
    /// The ids of the files and definitions it is made from, outermost first.
    std::vector<Scope*> innerScopes;
    SceneObject* built = nullptr;
};

/// What one file comes to.
struct Plan {
    std::list<ObjectPlan> roots;
    std::list<Scope> scopes;
};

/// Works out the objects of a template or a scene.
Plan MakePlan(const Document& document, Library& library);

/// The root of `document` with its repeats unrolled and its parameters at their defaults.
Element ExpandRoot(const Document& document, Scope& scope);

/// Whether the file has a parameter without a default, and so can only be included.
bool NeedsArguments(const Document& document);

} // namespace drevan::layout
