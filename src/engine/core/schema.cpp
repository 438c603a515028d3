/*
 * Collects the schemas that types register and answers lookups by name. Registration stores only a
 * function, and the schema itself is built when that function is first called. Each schema holds a
 * flat copy of its base's members followed by its own, which lets a backward search find the most
 * derived one. Handler calls go through the same lookup.
 */
#include "engine/core/schema.h"

#include "engine/core/log.h"

#include <algorithm>
#include <unordered_map>

namespace drevan {

namespace {

// A local static exists from its first use, so registrations in other source files can run during
// static initialization in whatever order.
std::vector<const Schema& (*)()>& Registered() {
    static std::vector<const Schema& (*)()> schemas;
    return schemas;
}

/// The last one wins, so that a class can take over a name from its base.
template <class Member>
const Member* FindLast(const std::vector<Member>& members, std::string_view name) {
    const auto found = std::find_if(members.rbegin(), members.rend(), [&](const Member& m) { return m.name == name; });
    return found == members.rend() ? nullptr : &*found;
}

} // namespace

Schema::Registration::Registration(const Schema& (*schema)()) {
    Registered().push_back(schema);
}

Schema::Schema(const Outline& outline, std::initializer_list<Members> members) : _outline(outline) {
    if (outline.base) {
        _fields = outline.base->_fields;
        _handlers = outline.base->_handlers;
        for (Field& field : _fields) {
            // Inherited offsets are relative to the base part. With that part at 16, a base field
            // at 8 ends up at 24 in the derived object.
            field.offset += outline.baseOffset;
        }
        for (Handler& handler : _handlers) {
            handler.selfOffset += outline.baseOffset;
        }
    }
    for (const Members& group : members) {
        _fields.insert(_fields.end(), group.fields);
        _handlers.insert(_handlers.end(), group.handlers);
    }
}

const Schema* Schema::Find(std::string_view name) {
    // Built on the first call and kept, so a schema registered after that is not found here.
    static const auto byName = [] {
        std::unordered_map<std::string_view, const Schema*> schemas;
        for (const Schema* schema : All()) {
            // Plain records have neither factory and are left out. On a clash, `emplace` keeps the
            // schema that was registered first.
            if ((schema->_outline.newComponent || schema->_outline.newAsset) &&
                !schemas.emplace(schema->name(), schema).second) {
                Log::Error("two components or assets are named {}", schema->name());
            }
        }
        return schemas;
    }();
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

std::vector<const Schema*> Schema::All() {
    std::vector<const Schema*> schemas;
    for (const auto schema : Registered()) {
        schemas.push_back(&schema());
    }
    return schemas;
}

const Field* Schema::FindField(std::string_view name) const {
    return FindLast(_fields, name);
}

const Handler* Schema::FindHandler(std::string_view name) const {
    return FindLast(_handlers, name);
}

bool SchemaObject::CallHandler(std::string_view name, const HandlerArgument& argument) {
    const Schema& own = schema();
    const Handler* handler = own.FindHandler(name);
    if (!handler) {
        return false;
    }
    try {
        // An inherited handler expects a pointer to the base part, which `selfOffset` reaches.
        handler->invoke(static_cast<char*>(schemaData()) + handler->selfOffset, argument);
    } catch (...) {
        ReportCurrentException(fmt::format("{}::{}", own.name(), handler->name));
    }
    // True means that the handler was found, even if it threw and the exception was only reported.
    return true;
}

void detail::ThrowBadArgument(std::string_view text) {
    throw Fault(fmt::format("unsuitable argument \"{}\"", text));
}

} // namespace drevan
