/*
 * Resolves the text of reference, asset and event attributes and stores the result in component
 * fields. ResolveTargets turns a path or an id into built objects or components; SetReference fits
 * one such target to a field's type, and BindEvent uses the same lookup for the targets of its
 * calls. The `built` pointers of the plans must be set beforehand, since ids and handlers are
 * resolved to what they point at.
 */
#include "engine/layout/references.h"

#include "engine/archives/object_template.h"
#include "engine/core/event.h"
#include "engine/core/service.h"
#include "engine/layout/plan.h"
#include "engine/layout/values.h"
#include "engine/scene/component.h"

#include <fmt/format.h>

namespace drevan::layout {
namespace {

/// References are weak, so the templates that layouts point at are kept here.
struct ReferencedTemplates : Service {
    std::set<std::shared_ptr<Asset>> kept;
};

SceneObject* FindTemplate(const Attribute& path, const Surroundings& surroundings) {
    // The cast yields null both for a missing asset and for one of another type, so one check
    // covers both.
    const auto found =
        std::dynamic_pointer_cast<ObjectTemplate>(surroundings.findAsset(path.value, typeid(ObjectTemplate)));
    if (!found) {
        RefuseValue(path, "'#id', or the path of a layout");
    }
    GetService<ReferencedTemplates>().kept.insert(found);
    // The raw pointer outlives this function because the template has just been added to `kept`.
    return found->root().get();
}

// A component is asked only for itself, while an object offers its components in list order and
// the first with the handler wins. Returns null if there is none.
Component* ComponentWithHandler(Tracked& target, std::string_view handler) {
    if (auto* component = dynamic_cast<Component*>(&target)) {
        return component->schema().FindHandler(handler) ? component : nullptr;
    }
    for (const auto& component : dynamic_cast<SceneObject&>(target).componentList()) {
        if (component->schema().FindHandler(handler)) {
            return component.get();
        }
    }
    return nullptr;
}

/// One call of an event attribute, taken apart.
struct Call {
    std::string target;
    std::string handler;
    std::string argument;
};

// `#page.Select(2)` gives the target `#page`, the handler `Select` and the argument `2`. The
// brackets are cut off first, so a dot inside the argument is not taken for the one after the
// target. Without a leading `#` the target stays empty.
Call ParseCall(std::string_view text, const Attribute& attribute) {
    Call call;
    if (const size_t open = text.find('('); open != std::string_view::npos) {
        if (!text.ends_with(')')) {
            RefuseValue(attribute, "a closing bracket");
        }
        call.argument = text.substr(open + 1, text.size() - open - 2);
        text = text.substr(0, open);
    }
    if (const size_t dot = text.find('.'); text.starts_with('#') && dot != std::string_view::npos) {
        call.target = text.substr(0, dot);
        text.remove_prefix(dot + 1);
    }
    call.handler = text;
    return call;
}

/// Each target that the call names; if it names none, the nearest component that lists the handler.
std::vector<Component*> Receivers(const Call& call, const Attribute& attribute, const Surroundings& surroundings) {
    if (call.target.empty()) {
        // Starts at the object itself and goes up through its parents, so a nearer handler hides
        // one further out.
        for (const ObjectPlan* object = surroundings.object; object; object = object->parent) {
            if (Component* receiver = ComponentWithHandler(*object->built, call.handler)) {
                return {receiver};
            }
        }
        throw LayoutError(attribute.place, fmt::format("no component here or above has a handler '{}'", call.handler));
    }
    std::vector<Component*> receivers;
    for (Tracked* target :
         ResolveTargets({attribute.name, call.target, attribute.place, attribute.scope}, surroundings)) {
        // A null receiver is stored and then caught at once: if an id stands for several targets,
        // each of them must have the handler.
        if (!receivers.emplace_back(ComponentWithHandler(*target, call.handler))) {
            throw LayoutError(attribute.place, fmt::format("'{}' has no handler '{}'", call.target, call.handler));
        }
    }
    return receivers;
}

} // namespace

std::vector<Tracked*> ResolveTargets(const Attribute& attribute, const Surroundings& surroundings) {
    const std::string_view text = attribute.value;
    if (text == "none") {
        return {};
    }
    if (!text.starts_with('#')) {
        return {FindTemplate(attribute, surroundings)};
    }
    // Handled before the scope lookup, as Scope::Add refuses `this` as an id.
    if (text == "#this" && surroundings.object) {
        return {surroundings.object->built};
    }
    std::vector<Tracked*> targets;
    for (const Target& target : attribute.scope->Resolve(text.substr(1), attribute.place)) {
        // An id given to a component leads to that component, any other id to its object. The cast
        // gives both branches a common pointer type.
        targets.push_back(target.component ? static_cast<Tracked*>(target.component->built) : target.object->built);
    }
    return targets;
}

// Tries the target itself, then its object, then the object's components in order, and stops at
// the first that the field accepts. A reference to a component can therefore end up at its object
// or at a sibling.
void SetReference(const Type& type, void* field, Tracked* target, const Attribute& attribute) {
    if (type.setReference(field, target)) {
        return;
    }
    const auto* component = dynamic_cast<Component*>(target);
    SceneObject& object = component ? component->object() : dynamic_cast<SceneObject&>(*target);
    if (type.setReference(field, &object)) {
        return;
    }
    for (const auto& candidate : object.componentList()) {
        if (type.setReference(field, candidate.get())) {
            return;
        }
    }
    throw LayoutError(attribute.place, fmt::format("'{}' has no {}", attribute.value, TypeName(*type.target)));
}

void BindAsset(const Type& type, void* field, const Attribute& attribute, const Surroundings& surroundings) {
    const bool none = attribute.value == "none";
    const std::shared_ptr<Asset> asset = none ? nullptr : surroundings.findAsset(attribute.value, *type.target);
    // The field is set before the result is judged. A null asset is accepted only if the attribute
    // says `none`; otherwise it is reported as missing.
    if (!type.setAsset(field, asset) || (!asset && !none)) {
        throw LayoutError(attribute.place, fmt::format("there is no {} '{}'", TypeName(*type.target), attribute.value));
    }
}

void BindEvent(EventBase& event, const Attribute& attribute, const Surroundings& surroundings) {
    // Cleared before anything is parsed, so if a later call throws, the event holds just the calls
    // bound before it.
    event.boundCalls.clear();
    for (const std::string& text : SplitAt(attribute.value == "none" ? "" : attribute.value, ';')) {
        const Call call = ParseCall(text, attribute);
        for (Component* receiver : Receivers(call, attribute, surroundings)) {
            // FindHandler cannot return null here, since Receivers lets through only components
            // that have the handler.
            if (!receiver->schema().FindHandler(call.handler)->accepts(call.argument)) {
                throw LayoutError(attribute.place, fmt::format("{} cannot take '{}'", call.handler, call.argument));
            }
            event.boundCalls.push_back({receiver, call.handler, call.argument});
        }
    }
}

} // namespace drevan::layout
