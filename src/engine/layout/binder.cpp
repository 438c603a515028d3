/*
 * Fills records from layout markup by walking the elements and the schema side by side. Attributes
 * go to BindText and child elements to BindElement; both choose by the kind of the field's type
 * and recurse into nested values. Errors carry their place in the layout, and fields written
 * before one stay written. A record may be bound in several layers, so CheckReferences is a step
 * of its own, for when the last layer is in.
 */
#include "engine/layout/binder.h"

#include "engine/core/event.h"
#include "engine/layout/references.h"
#include "engine/layout/values.h"

#include <fmt/format.h>

namespace drevan::layout {
namespace {

using Kind = Type::Kind;

size_t Count(const Type& type, void* container) {
    size_t count = 0;
    type.forEach(container, [&](const void*, void*) { ++count; });
    return count;
}

void Append(const Type& type, void* list, size_t index, const Place& place, Type::Filler fill) {
    if (!type.add(list, index, "", fill)) {
        throw LayoutError(place, fmt::format("this list has room for {} items", index));
    }
}

/// Fills an optional's value, keeping what an earlier layer has put there.
void FillOptional(const Type& type, void* holder, Type::Filler fill) {
    if (Count(type, holder) == 0) {
        type.add(holder, 0, "", fill);
    } else {
        type.forEach(holder, [&](const void*, void* value) { fill(value); });
    }
}

/// The name by which an item of that type may be written in place of <Item>.
std::string_view ItemName(const Type& type) {
    // An optional goes by the name of what it holds. Items that are not records get an empty name,
    // which leaves them the tag Item.
    return type.kind == Kind::Optional ? ItemName(type.element())
           : type.kind == Kind::Record ? type.schema().name()
                                       : "";
}

class Binder {
public:
    explicit Binder(const Surroundings& surroundings) : _surroundings(surroundings) {}

    // Attributes are written before children, so when a list is given both ways, a child named
    // after the field replaces what the attribute put there, while loose items add to it.
    void BindRecord(const Schema& schema, void* record, const Element& element) const {
        for (const Attribute& attribute : element.attributes) {
            const Field& field = RequireField(schema, attribute.name, attribute.place);
            if (const size_t dot = attribute.name.find('.'); dot != std::string::npos) {
                // The attribute colors.pressed becomes an element colors with the single attribute
                // pressed. A longer path loses one name at each level of the recursion.
                Element nested{attribute.name.substr(0, dot), attribute.place, {attribute}, {}, {}};
                nested.attributes.front().name.erase(0, dot + 1);
                BindElement(*field.type, field.In(record), nested);
            } else {
                BindText(*field.type, field.In(record), attribute);
            }
        }
        for (const Element& child : element.children) {
            if (const Field* list = FindListOf(schema, child.tag)) {
                // Nothing clears the list on this path, so the item goes behind those already
                // there, including any from an earlier layer.
                AddItem(*list->type, list->In(record), Count(*list->type, list->In(record)), child);
            } else {
                const Field& field = RequireField(schema, child.tag, child.place);
                BindElement(*field.type, field.In(record), child);
            }
        }
    }

private:
    static const Field& RequireField(const Schema& schema, std::string_view name, const Place& place) {
        if (const Field* field = FindField(schema, name)) {
            return *field;
        }
        throw LayoutError(place, fmt::format("{} has no field '{}'", schema.name(), name));
    }

    /// The first list of records of the type that `tag` names: such items need no element around them.
    static const Field* FindListOf(const Schema& schema, std::string_view tag) {
        for (const Field& field : schema.fields()) {
            // A field that bears the tag's own name wins, or its element would be taken for a list
            // item.
            if (field.type->kind == Kind::List && ItemName(field.type->element()) == tag && !FindField(schema, tag)) {
                return &field;
            }
        }
        return nullptr;
    }

    void BindElement(const Type& type, void* value, const Element& element) const {
        if (type.kind == Kind::Optional) {
            FillOptional(type, value, [&](void* inner) { BindElement(type.element(), inner, element); });
        } else if (element.Find("value") && !(type.kind == Kind::Record && FindField(type.schema(), "value"))) {
            element.Allow({"value"});
            if (!element.children.empty()) {
                throw LayoutError(element.place, "an element with a value has no children");
            }
            BindText(type, value, element.Require("value"));
        } else if (type.kind == Kind::Record) {
            BindRecord(type.schema(), value, element);
        } else if (type.kind == Kind::List || type.kind == Kind::Map) {
            element.Allow({});
            // A list or map written as an element replaces its earlier content, while optionals
            // and records are filled in place.
            type.clear(value);
            for (size_t index = 0; index < element.children.size(); ++index) {
                AddItem(type, value, index, element.children[index]);
            }
        } else {
            throw LayoutError(element.place, fmt::format("<{}> needs 'value'", element.tag));
        }
    }

    // The item is a copy because a map entry loses its key before it is bound; left in, the key
    // would be looked up as a field of a record.
    void AddItem(const Type& type, void* container, size_t index, Element item) const {
        if (item.tag != "Item" && item.tag != ItemName(type.element())) {
            throw LayoutError(item.place, fmt::format("expected <Item>, not <{}>", item.tag));
        }
        const auto fill = [&](void* value) { BindElement(type.element(), value, item); };
        if (type.kind == Kind::List) {
            return Append(type, container, index, item.place, fill);
        }
        const Attribute key = item.Require("key");
        item.Remove("key");
        const size_t before = Count(type, container);
        // A key that is already there shows in the count: 3 entries before and still 3 after mean
        // that nothing new went in, and the key is refused.
        if (!type.add(container, index, key.value, fill) || Count(type, container) == before) {
            RefuseValue(key, "a key that this map can hold and does not have yet");
        }
    }

    void BindText(const Type& type, void* value, const Attribute& attribute) const {
        switch (type.kind) {
        case Kind::Reference: return BindReference(type, value, attribute);
        case Kind::Asset: return BindAsset(type, value, attribute, _surroundings);
        case Kind::Event: return BindEvent(*static_cast<EventBase*>(value), attribute, _surroundings);
        case Kind::List: return BindList(type, value, attribute);
        case Kind::Optional:
            // The word none empties an optional, so an attribute cannot give it as the text of an
            // optional string.
            if (attribute.value == "none") {
                return type.clear(value);
            }
            return FillOptional(type, value, [&](void* inner) { BindText(type.element(), inner, attribute); });
        default:
            // Colours are recognised by the address of their type description, so this relies on
            // TypeOf returning the same object each time.
            if (&type == &TypeOf<Color>()) {
                *static_cast<Color*>(value) = ReadColor(attribute, _surroundings.library);
            } else {
                ReadPlain(type, value, attribute);
            }
        }
    }

    void BindReference(const Type& type, void* field, const Attribute& attribute) const {
        const std::vector<Tracked*> targets = ResolveTargets(attribute, _surroundings);
        if (targets.size() > 1) {
            RefuseValue(attribute, "a single target");
        }
        // No target writes null; whether the field may stay empty is left to CheckReferences.
        SetReference(type, field, targets.empty() ? nullptr : targets.front(), attribute);
    }

    // Replaces the whole list. A plain item takes one slot, while a reference with a star takes
    // one for each target found: a plain item and then a star with 3 targets fill indexes 0 to 3,
    // and a star that yields no targets adds nothing.
    void BindList(const Type& type, void* list, const Attribute& attribute) const {
        const Type& element = type.element();
        type.clear(list);
        size_t index = 0;
        Attribute item = attribute;
        for (std::string& text : SplitItems(attribute.value)) {
            item.value = std::move(text);
            if (element.kind != Kind::Reference || item.value.find('*') == std::string::npos) {
                Append(type, list, index++, item.place, [&](void* value) { BindText(element, value, item); });
                continue;
            }
            for (Tracked* target : ResolveTargets(item, _surroundings)) {
                Append(type, list, index++, item.place,
                       [&](void* value) { SetReference(element, value, target, item); });
            }
        }
    }

    const Surroundings& _surroundings;
};

/// The path of the first empty reference in a value, if there is one. A list of references may have gaps.
std::optional<std::string> FindUnbound(const Type& type, void* value) {
    std::optional<std::string> found;
    if (type.kind == Kind::Reference && !type.getReference(value)) {
        // An empty path means the value itself. Each record on the way back puts its field name in
        // front, which gives .icon and then .row.icon.
        found = "";
    } else if (type.kind == Kind::Record) {
        for (const Field& field : type.schema().fields()) {
            if (const auto inner = field.optional ? std::nullopt : FindUnbound(*field.type, field.In(value))) {
                return fmt::format(".{}{}", field.name, *inner);
            }
        }
    } else if (type.forEach) {
        bool anyBound = false;
        type.forEach(value, [&](const void*, void* element) {
            // Only the first path is kept, and it carries no index. An empty container reports
            // nothing.
            const auto inner = FindUnbound(type.element(), element);
            anyBound = anyBound || !inner;
            found = found ? found : inner;
        });
        // One bound reference excuses the gaps in a list of references. Records in a list get no
        // such leave: a single incomplete one is reported.
        if (anyBound && type.element().kind == Kind::Reference) {
            found.reset();
        }
    }
    return found;
}

} // namespace

void BindRecord(const Schema& schema, void* record, const Element& element, const Surroundings& surroundings) {
    Binder(surroundings).BindRecord(schema, record, element);
}

void CheckReferences(const Schema& schema, void* record, const Place& place) {
    std::vector<std::string> unbound;
    // Takes the first gap of each field before throwing, so one message can name several fields.
    for (const Field& field : schema.fields()) {
        if (const auto inner = field.optional ? std::nullopt : FindUnbound(*field.type, field.In(record))) {
            unbound.push_back(std::string(field.name) + *inner);
        }
    }
    if (!unbound.empty()) {
        throw LayoutError(place, fmt::format("{} needs {}", schema.name(), Join(unbound, ", ")));
    }
}

const Schema& ComponentSchema(std::string_view name, const Place& place) {
    const Schema* schema = Schema::Find(name);
    // A schema that cannot make a component is reported just like a name that does not exist.
    if (!schema || !schema->outline().newComponent) {
        throw LayoutError(place, fmt::format("unknown element <{}>", name));
    }
    return *schema;
}

const Field* FindField(const Schema& schema, std::string_view name) {
    // The name colors.pressed is cut to colors and tried as it stands, then as _colors, so an
    // exact match wins.
    name = name.substr(0, name.find('.'));
    const Field* exact = schema.FindField(name);
    return exact ? exact : schema.FindField("_" + std::string(name));
}

} // namespace drevan::layout
