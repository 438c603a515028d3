/*
 * Flattens a parsed document into a tree of object plans, which later code can build from. For
 * each object element, Unfold follows includes and definitions down to an `Object` or a `Panel`
 * and returns layers, innermost first and the place of use last. ApplyLayer then works them into
 * one ObjectPlan in that order, so that what is written at the place of use wins, and sends child
 * objects back through AddObject. Ids are entered in scopes owned by the plan. Plans, components
 * and scopes point at one another, which works because they live in lists whose nodes do not move.
 */
#include "engine/layout/plan.h"

#include "engine/layout/binder.h"
#include "engine/layout/layers.h"
#include "engine/layout/library.h"
#include "engine/layout/placement.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

namespace drevan::layout {
namespace {

/// Deeper than any real screen: something includes or extends itself.
constexpr size_t kMaxDepth = 64;
constexpr std::string_view kComponentPrefix = "this.";

// Guards four separate counts: objects nested in objects, sources followed for one object, styles
// naming styles, and the kinds walked by FindStyle. A depth of 64 still passes and 65 throws.
void CheckDepth(size_t depth, const Place& place) {
    if (depth > kMaxDepth) {
        throw LayoutError(place, "this is made of itself");
    }
}

bool IsPrimitive(const Element& element) {
    return element.tag == "Object" || element.tag == "Panel";
}

// A child whose tag does not start with a capital sets a field of a component, unless the prefix
// marks it as a component type. The cast is needed because std::isupper is undefined for negative
// char values. The tag must not be empty.
bool NamesField(const Element& element) {
    return !std::isupper(static_cast<unsigned char>(element.tag.front())) && !element.tag.starts_with(kComponentPrefix);
}

/// What an include or a defined element stands for.
struct Source {
    // Points into an element that the library holds; Substitute copies it before anything is
    // changed.
    const Element* body = nullptr;
    const Attribute* parameters = nullptr;
};

class Planner {
public:
    Planner(Plan& plan, Library& library) : _plan(plan), _library(library) {}

    bool IsObject(const Element& element) const {
        return IsPrimitive(element) || element.tag == "Include" || _library.FindDefinition(element.tag, element.place);
    }

    void AddObject(Element element, ObjectPlan* parent, size_t depth) {
        CheckDepth(depth, element.place);
        if (!IsObject(element)) {
            throw LayoutError(element.place, fmt::format("<{}> is not an object element", element.tag));
        }
        // The list keeps this reference valid while later siblings are added, and children and
        // scopes store its address.
        ObjectPlan& object = (parent ? parent->children : _plan.roots).emplace_back();
        object.parent = parent;
        // Copied before the element is moved into Unfold, so the plan keeps the tag from the place
        // of use, not the `Object` or `Panel` at the bottom.
        object.own.tag = element.tag;
        object.own.place = element.place;
        for (Element& layer : Unfold(std::move(element), object)) {
            ApplyLayer(layer, object, depth);
        }
    }

private:
    Source SourceOf(const Element& element) const {
        if (element.tag == "Include") {
            const Element& root = _library.Open(element.Require("src")).root;
            return {&root, root.Find("params")};
        }
        const Element* definition = _library.FindDefinition(element.tag, element.place);
        if (!definition) {
            throw LayoutError(element.place, fmt::format("<{}> is not an object element", element.tag));
        }
        definition->Allow({"name", "params"});
        if (definition->children.size() != 1) {
            throw LayoutError(definition->place, "a definition holds exactly one element");
        }
        return {&definition->children.front(), definition->Find("params")};
    }

    /// Follows includes and definitions down to a plain object, gathering a layer or more from each.
    Layers Unfold(Element element, ObjectPlan& object) {
        Layers layers;
        while (true) {
            // The element is moved away on the next line, but its tag, place and `src` are still
            // needed, so they are kept here without children and edits.
            const Element head{element.tag, element.place, element.attributes, {}, {}};
            Layers own = WithStyles(std::move(element));
            // Deeper sources go in front. If `<Card>` is defined as a `<Panel>`, the panel's
            // layers end up before those of the `<Card>` element and are overridden by them.
            layers.insert(layers.begin(), std::make_move_iterator(own.begin()), std::make_move_iterator(own.end()));
            if (IsPrimitive(head)) {
                object.hasRect = head.tag == "Panel";
                return layers;
            }
            // The object gains one scope for each source followed, so their number is the depth of
            // the chain.
            CheckDepth(object.innerScopes.size(), head.place);
            const Source source = SourceOf(head);
            if (head.tag == "Include") {
                // Left in place, `src` would later be looked up as a component field and fail. The
                // same goes for `params` below.
                TakeAttribute(layers, "src");
            }
            Scope& scope = _plan.scopes.emplace_back();
            // Added in the order followed, which is the order in which Scope::Resolve searches
            // them for a part.
            object.innerScopes.push_back(&scope);
            element = Substitute(*source.body, TakeArguments(layers, source.parameters, head, scope), scope);
            element.Remove("params");
            HandEditsToParts(layers, element, scope);
            FillSlot(layers, element, [this](const Element& child) { return IsObject(child); });
        }
    }

    /// The element and its edits, each preceded by the styles it names.
    Layers WithStyles(Element element) {
        const Element head{element.tag, element.place, element.attributes, {}, {}};
        // Taken out before the element is moved, so that the edits become layers of their own
        // after it and override it. Their styles are looked up by the tag of the edited element.
        Layers edits = std::exchange(element.edits, {});
        Layers layers;
        AppendStyled(std::move(element), head, layers, 0);
        for (Element& edit : edits) {
            AppendStyled(std::move(edit), head, layers, 0);
        }
        return layers;
    }

    // Puts the styles in front of the layer that names them, depth first. If a layer has the
    // styles `a b` and `b` names `c`, the order is a, c, b, layer, and the layer's own values win.
    void AppendStyled(Element layer, const Element& head, Layers& layers, size_t depth) {
        CheckDepth(depth, layer.place);
        if (const Attribute* names = layer.Find("style")) {
            for (const std::string& name : SplitWords(names->value)) {
                Element style = Substitute(FindStyle(name, head, names->place), {}, _plan.scopes.emplace_back());
                // `name` and `for` select the style. If `name` stayed, it would become the name of
                // the styled object.
                style.Remove("name");
                style.Remove("for");
                AppendStyled(std::move(style), head, layers, depth + 1);
            }
            // Removed only after the loop, because `names` points into this layer.
            layer.Remove("style");
        }
        layers.push_back(std::move(layer));
    }

    /// Prefers a style for the element itself, then one for what it is made from, then one for any element.
    const Element& FindStyle(const std::string& name, const Element& head, const Place& place) const {
        const Element* kind = &head;
        // Leaves by returning a match, by reaching a primitive, or by an error from CheckDepth or
        // SourceOf.
        for (size_t depth = 0;; ++depth) {
            CheckDepth(depth, place);
            if (const Element* style = _library.FindStyle(name, kind->tag, place)) {
                return *style;
            }
            if (IsPrimitive(*kind)) {
                break;
            }
            kind = SourceOf(*kind).body;
        }
        if (const Element* style = _library.FindStyle(name, "", place)) {
            return *style;
        }
        throw LayoutError(place, fmt::format("there is no style '{}' for <{}>", name, head.tag));
    }

    // Components come first, since loose attributes and field children can belong to a component
    // that this same layer adds. Child objects are added last.
    void ApplyLayer(Element& layer, ObjectPlan& object, size_t depth) {
        if (const Attribute* id = layer.Find("id")) {
            // The id goes to the scope of the file or definition that wrote it, so one object can
            // have different ids in different scopes.
            id->scope->Add(*id, {&object, nullptr});
        }
        std::vector<const ComponentPlan*> mentioned;
        for (const Element& child : layer.children) {
            if (child.tag == "Edit") {
                throw LayoutError(child.place, fmt::format("there is no part '{}'", child.Require("part").value));
            }
            if (child.tag != "Slot" && !IsObject(child) && !NamesField(child)) {
                AddComponent(child, object, mentioned);
            }
        }
        for (const Attribute& attribute : layer.attributes) {
            if (IsObjectAttribute(attribute.name)) {
                SetObjectAttribute(object.own, attribute);
            } else {
                // Wrapped in an element without a tag, so that a loose attribute joins the
                // component's settings in layer order, like any other setting.
                OwnerOf(attribute.name, object, attribute.place).push_back({"", attribute.place, {attribute}, {}, {}});
            }
        }
        for (Element& child : layer.children) {
            if (NamesField(child)) {
                OwnerOf(child.tag, object, child.place).push_back({"", child.place, {}, {child}, {}});
            } else if (IsObject(child)) {
                AddObject(std::move(child), &object, depth + 1);
            }
        }
    }

    /// Merges into a component of that type from an earlier layer, unless this layer has already done so.
    static void AddComponent(Element element, ObjectPlan& object, std::vector<const ComponentPlan*>& mentioned) {
        const std::string type =
            element.tag.substr(element.tag.starts_with(kComponentPrefix) ? kComponentPrefix.size() : 0);
        const Schema* schema = &ComponentSchema(type, element.place);
        // Two components of one type in a layer stay two, because the first is in `mentioned` when
        // the second is looked up. In the next layer the first again meets the first, and the
        // second the second.
        auto component = std::ranges::find_if(object.components, [&](const ComponentPlan& each) {
            return each.schema == schema && std::ranges::find(mentioned, &each) == mentioned.end();
        });
        if (component == object.components.end()) {
            component = object.components.insert(component, {schema, element.place, {}, nullptr});
        }
        mentioned.push_back(&*component);
        if (const Attribute* id = element.Find("id")) {
            id->scope->Add(*id, {&object, &*component});
            // The id is already in the scope; left here it would count as one of the component's
            // settings.
            element.Remove("id");
        }
        const Layers edits = std::exchange(element.edits, {});
        component->settings.push_back(std::move(element));
        component->settings.insert(component->settings.end(), edits.begin(), edits.end());
    }

    /// The settings of the first component that has the field.
    static Layers& OwnerOf(const std::string& field, ObjectPlan& object, const Place& place) {
        for (ComponentPlan& component : object.components) {
            if (FindField(*component.schema, field)) {
                return component.settings;
            }
        }
        throw LayoutError(place, fmt::format("<{}> has no attribute '{}'", object.own.tag, field));
    }

    Plan& _plan;
    Library& _library;
};

} // namespace

// A `Scene` element makes no object itself: its children become the roots. Any other root becomes
// the single root object. Moving the returned plan keeps the pointers inside it valid, as moving a
// std::list does not move its nodes.
Plan MakePlan(const Document& document, Library& library) {
    Plan plan;
    Planner planner(plan, library);
    Element root = ExpandRoot(document, plan.scopes.emplace_back());
    if (root.tag != "Scene") {
        planner.AddObject(std::move(root), nullptr, 0);
        return plan;
    }
    root.Allow({"name"});
    for (Element& child : root.children) {
        planner.AddObject(std::move(child), nullptr, 0);
    }
    return plan;
}

Element ExpandRoot(const Document& document, Scope& scope) {
    Layers none;
    Element root =
        Substitute(document.root, TakeArguments(none, document.root.Find("params"), document.root, scope), scope);
    root.Remove("params");
    FillSlot(none, root, [](const Element&) { return false; });
    return root;
}

// For `title icon=` this is true, because `title` has no fallback; without a `params` attribute it
// is false.
bool NeedsArguments(const Document& document) {
    const Attribute* declaration = document.root.Find("params");
    return declaration &&
           std::ranges::any_of(ParseParameters(*declaration), [](const Parameter& each) { return !each.fallback; });
}

} // namespace drevan::layout
