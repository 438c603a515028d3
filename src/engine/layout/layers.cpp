/*
 * Merges the layers that describe an object into the body it is built from. Arguments are taken
 * out of the layers first to last, so the last value counts. Edits aimed at inner parts move onto
 * those parts, one level of the path at a time, and objects among the layers' children replace the
 * body's slot. What finds no taker stays in its layer.
 */
#include "engine/layout/layers.h"

#include "engine/layout/scope.h"

#include <algorithm>
#include <fmt/format.h>

namespace drevan::layout {
namespace {

// Depth first and including `element` itself, so the first match in document order wins if an id
// occurs twice.
Element* FindPart(Element& element, std::string_view id) {
    if (element.ValueOr("id") == id) {
        return &element;
    }
    for (Element& child : element.children) {
        if (Element* part = FindPart(child, id)) {
            return part;
        }
    }
    return nullptr;
}

/// Whether `id` is a part of `body`, present or omitted.
bool HandOver(const std::string& id, Element edit, Element& body, const Scope& scope) {
    if (Element* part = FindPart(body, id)) {
        // Appended, because later edits override earlier ones.
        part->edits.push_back(std::move(edit));
        return true;
    }
    // An edit for an omitted part counts as handed over and is dropped; with an unknown id, false
    // leaves it in its layer.
    return scope.IsOmitted(id);
}

bool HandOverAttribute(const Attribute& attribute, Element& body, const Scope& scope) {
    const size_t dot = attribute.name.find('.');
    if (dot == std::string::npos) {
        return false;
    }
    Element edit{"Edit", attribute.place, {attribute}, {}, {}};
    // Splits at the first dot only: "door.handle.color" puts an Edit with "handle.color" on
    // `door`, and the rest is split when that edit is handed on in turn.
    edit.attributes.front().name.erase(0, dot + 1);
    return HandOver(attribute.name.substr(0, dot), std::move(edit), body, scope);
}

bool HandOverElement(const Element& element, Element& body, const Scope& scope) {
    if (element.tag != "Edit") {
        return false;
    }
    const std::string& path = element.Require("part").value;
    const size_t slash = path.find('/');
    Element edit = element;
    const auto part = std::ranges::find(edit.attributes, "part", &Attribute::name);
    // With part="a" the attribute is dropped and the edit goes onto `a`. With part="a/b" it
    // becomes part="b" inside a new Edit for `a`, so the next level finds `b` among that Edit's
    // children.
    if (slash == std::string::npos) {
        edit.attributes.erase(part);
    } else {
        part->value.erase(0, slash + 1);
        edit = Element{"Edit", element.place, {}, {std::move(edit)}, {}};
    }
    return HandOver(path.substr(0, slash), std::move(edit), body, scope);
}

/// The element that has a <Slot> among its children.
Element* FindSlotHolder(Element& element) {
    // Gives the parent rather than the slot, since FillSlot has to erase the slot from the
    // parent's children.
    for (Element& child : element.children) {
        if (Element* holder = child.tag == "Slot" ? &element : FindSlotHolder(child)) {
            return holder;
        }
    }
    return nullptr;
}

/// A slot's attributes are defaults for the first object put into it, and its id is a second name for that object.
void Inherit(Element& first, const Element& slot) {
    Layers edits = slot.edits;
    for (const Attribute& attribute : slot.attributes) {
        if (attribute.name == "id") {
            // Passed as an edit so that the object's own id attribute is left untouched.
            edits.insert(edits.begin(), Element{"Edit", slot.place, {attribute}, {}, {}});
        } else if (!first.Find(attribute.name)) {
            first.attributes.insert(first.attributes.begin(), attribute);
        }
    }
    // The slot's edits go in front, so those already on the object override them.
    first.edits.insert(first.edits.begin(), edits.begin(), edits.end());
}

} // namespace

std::optional<Attribute> TakeAttribute(Layers& layers, std::string_view name) {
    std::optional<Attribute> last;
    for (Element& layer : layers) {
        if (const Attribute* attribute = layer.Find(name)) {
            // Copied before Remove destroys the attribute that the pointer refers to.
            last = *attribute;
            layer.Remove(name);
        }
    }
    return last;
}

// A given value wins over the fallback, and a parameter with neither is an error. For "title
// size=12" with title="A" in one layer and "B" in a later one, title is "B" and size is "12". A
// given value keeps its own scope, while a fallback gets `scope`.
Variables TakeArguments(Layers& layers, const Attribute* declaration, const Element& user, Scope& scope) {
    Variables arguments;
    for (const Parameter& parameter : declaration ? ParseParameters(*declaration) : std::vector<Parameter>()) {
        if (std::optional<Attribute> given = TakeAttribute(layers, parameter.name)) {
            arguments[parameter.name] = std::move(*given);
        } else if (parameter.fallback) {
            arguments[parameter.name] = {parameter.name, *parameter.fallback, declaration->place, &scope};
        } else {
            throw LayoutError(user.place, fmt::format("<{}> needs '{}'", user.tag, parameter.name));
        }
    }
    return arguments;
}

void HandEditsToParts(Layers& layers, Element& body, const Scope& scope) {
    for (Element& layer : layers) {
        // The predicate does the handing over and returns true once the entry may go; erase_if
        // calls it once per entry, so no edit is handed over twice.
        std::erase_if(layer.attributes, [&](const Attribute& each) { return HandOverAttribute(each, body, scope); });
        std::erase_if(layer.children, [&](const Element& each) { return HandOverElement(each, body, scope); });
    }
}

void FillSlot(Layers& layers, Element& body, const std::function<bool(const Element&)>& isObject) {
    Element* holder = FindSlotHolder(body);
    if (!holder) {
        return;
    }
    std::vector<Element> objects;
    for (Element& layer : layers) {
        std::vector<Element> others;
        for (Element& child : layer.children) {
            (isObject(child) ? objects : others).push_back(std::move(child));
        }
        layer.children = std::move(others);
    }
    const auto slot = std::ranges::find(holder->children, "Slot", &Element::tag);
    // The slot's own children are the default content; if there are none either, the slot simply
    // disappears.
    if (objects.empty()) {
        objects = slot->children;
    }
    if (!objects.empty()) {
        Inherit(objects.front(), *slot);
    }
    // The objects go in where the slot was, so its siblings keep their order. Inherit must run
    // before this, while the slot still exists.
    holder->children.insert(holder->children.erase(slot), std::make_move_iterator(objects.begin()),
                            std::make_move_iterator(objects.end()));
}

} // namespace drevan::layout
