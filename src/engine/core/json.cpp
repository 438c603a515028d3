#include "engine/core/json.h"

#include "engine/core/json_document.h"

#include <cmath>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace drevan {

namespace {

using Document = nlohmann::ordered_json;
using Kind = Type::Kind;

constexpr int kDeepestNesting = JsonDocument::kDeepest;

bool IsData(const Type& type) {
    if (type.kind == Kind::Reference || type.kind == Kind::Asset || type.kind == Kind::Event) {
        return false;
    }
    return !type.element || IsData(type.element());
}

Document Write(const Type& type, void* value) {
    Document node;
    switch (type.kind) {
    case Kind::Bool: return ReadInteger(type, value) != 0;
    case Kind::Integer:
    case Kind::Enum:
        return type.isSigned ? Document(ReadInteger(type, value)) : Document(uint64_t(ReadInteger(type, value)));
    case Kind::Real: {
        // By way of its shortest text, so that 0.1f is written 0.1. JSON has no infinity or NaN.
        double number = 0;
        ParseValue(TypeOf<double>(), &number, ValueText(type, value));
        return std::isfinite(number) ? Document(number) : Document(ValueText(type, value));
    }
    case Kind::Text: return detail::As<std::string>(value);
    case Kind::Record:
        node = Document::object();
        for (const Field& field : type.schema().fields()) {
            if (IsData(*field.type)) {
                node[std::string(field.name)] = Write(*field.type, field.In(value));
            }
        }
        return node;
    case Kind::List:
        node = Document::array();
        type.forEach(value, [&](const void*, void* element) { node.push_back(Write(type.element(), element)); });
        return node;
    case Kind::Map:
        node = Document::object();
        type.forEach(value, [&](const void* key, void* element) {
            node[ValueText(type.key(), key)] = Write(type.element(), element);
        });
        return node;
    case Kind::Optional:
        type.forEach(value, [&](const void*, void* element) { node = Write(type.element(), element); });
        return node;
    default: return node;
    }
}

/// Fills values from a document. The path to a member that does not fit is put together only as the refusal passes
/// back through the records and lists around it, so that reading what fits costs nothing for it.
class Reader {
public:
    using Node = JsonDocument::Value;

    explicit Reader(JsonOptions options) : _options(options) {}

    void ReadRoot(const Node& node, const Type& type, void* value) {
        if (node.isNull() && !type.clear && type.kind != Kind::Text) {
            throw JsonError("at /: the document is null");
        }
        AtRoot([&] { Read(node, type, value); });
    }

    void ReadRootRecord(const Node& node, const Schema& schema, void* record) {
        AtRoot([&] { ReadRecord(node, schema, record); });
    }

private:
    /// A refusal on its way out, with the keys that lead to it from the innermost.
    struct Misfit {
        std::string reason;
        std::vector<std::string> path;
    };

    [[noreturn]] static void Refuse(std::string reason) { throw Misfit{std::move(reason), {}}; }

    /// Runs `read` over the whole document, and throws a refusal as the `JsonError` that names its path.
    template <class Read>
    static void AtRoot(Read read) {
        try {
            read();
        } catch (const Misfit& misfit) {
            std::string path;
            for (auto step = misfit.path.rbegin(); step != misfit.path.rend(); ++step) {
                path.append("/").append(*step);
            }
            throw JsonError(fmt::format("at {}: {}", path.empty() ? "/" : path, misfit.reason));
        }
    }

    void Read(const Node& node, const Type& type, void* value) {
        if (node.isNull()) {
            ReadNull(type, value);
        } else if (type.kind == Kind::Optional) {
            type.add(value, 0, {}, [&](void* element) { Read(node, type.element(), element); });
        } else if (type.kind == Kind::Record && node.isObject()) {
            ReadRecord(node, type.schema(), value);
        } else if ((type.kind == Kind::List && node.isArray()) || (type.kind == Kind::Map && node.isObject())) {
            ReadElements(node, type, value);
        } else if (!ReadScalar(node, type, value)) {
            Refuse(fmt::format("this {} does not suit the field", node.typeName()));
        }
    }

    void ReadRecord(const Node& node, const Schema& schema, void* record) {
        size_t position = 0;
        for (const Node member : node.children()) {
            try {
                if (const Field* field = DataField(schema, position++, member.key())) {
                    Read(member, *field->type, field->In(record));
                } else if (_options.strict) {
                    Refuse(fmt::format("{} has no such field", schema.name()));
                }
            } catch (Misfit& misfit) {
                misfit.path.emplace_back(member.key());
                throw;
            }
        }
    }

    /// The field of data that a record's member at `position` names, or null. The records of a list name their
    /// members alike and in the same order, so that the fields found for one serve the next, a key compared each.
    const Field* DataField(const Schema& schema, size_t position, std::string_view key) {
        if (&schema != _knownSchema) {
            _knownSchema = &schema;
            _knownMembers.clear();
        }
        if (position < _knownMembers.size() && _knownMembers[position].key == key) {
            return _knownMembers[position].field;
        }
        const Field* field = schema.FindField(key);
        if (field && !IsData(*field->type)) {
            field = nullptr;
        }
        if (position < _knownMembers.size()) {
            _knownMembers[position] = {key, field};
        } else if (position == _knownMembers.size()) {
            _knownMembers.push_back({key, field});
        }
        return field;
    }

    static void ReadNull(const Type& type, void* value) {
        if (type.clear) {
            type.clear(value);
        } else if (type.kind == Kind::Text) {
            detail::As<std::string>(value).clear();
        }
    }

    static bool ReadScalar(const Node& node, const Type& type, void* value) {
        using Is = JsonDocument::Is;
        if (node.isText()) {
            return ParseValue(type, value, node.text());
        }
        if (node.isStructured() || type.kind > Kind::Enum) {
            return false;
        }
        if (type.kind == Kind::Text || (node.is() == Is::Unsigned && node.unsignedInteger() > INT64_MAX)) {
            return ParseValue(type, value, node.scalarText());
        }
        if (node.is() != Is::Real) {
            return WriteInteger(type, value, node.integer());
        }
        if (type.kind != Kind::Real) {
            return WriteInteger(type, value, ToInt64(node.real()));
        }
        WriteReal(type, value, node.real());
        return true;
    }

    void ReadElements(const Node& node, const Type& type, void* container) {
        type.clear(container);
        if (type.reserve) {
            // A server's list runs to thousands of records: grown one at a time, they would be moved at each doubling.
            size_t count = 0;
            for ([[maybe_unused]] const Node item : node.children()) {
                ++count;
            }
            type.reserve(container, count);
        }
        // A list's elements have no key: only a refusal names their place.
        const bool keyed = node.isObject();
        size_t index = 0;
        for (const Node item : node.children()) {
            try {
                const bool added = type.add(container, index, keyed ? item.key() : std::string_view(),
                                            [&](void* to) { Read(item, type.element(), to); });
                if (!added && (_options.strict || type.kind == Kind::Map)) {
                    Refuse("no such element");
                }
            } catch (Misfit& misfit) {
                misfit.path.push_back(keyed ? std::string(item.key()) : std::to_string(index));
                throw;
            }
            ++index;
        }
    }

    struct KnownMember {
        std::string_view key;
        const Field* field;
    };

    JsonOptions _options;
    /// The members of the last record read, of this schema, and the fields that they named.
    const Schema* _knownSchema = nullptr;
    std::vector<KnownMember> _knownMembers;
};

/// Parses the whole text before anything is read from it, so that a text that is not JSON changes nothing.
JsonDocument Parse(std::string_view text) {
    text = text.substr(0, text.find_last_not_of('\0') + 1);
    JsonDocument document;
    if (document.Parse(text)) {
        return document;
    }
    switch (document.refusal().why) {
    case JsonDocument::Refusal::Why::TooDeep: throw JsonError("the JSON is nested too deeply");
    case JsonDocument::Refusal::Why::OutOfRange: throw JsonError("a number in the JSON is out of range");
    // The text is not quoted, since it may hold a secret.
    default: throw JsonError(fmt::format("not JSON at byte {}", document.refusal().byte));
    }
}

} // namespace

std::string WriteJson(const Type& type, const void* value, JsonOptions options) {
    return Write(type, const_cast<void*>(value))
        .dump(options.pretty ? 2 : -1, ' ', false, Document::error_handler_t::replace);
}

void ReadJson(std::string_view text, const Type& type, void* value, JsonOptions options) {
    const JsonDocument document = Parse(text);
    Reader(options).ReadRoot(document.root(), type, value);
}

void ReadJson(std::string_view text, const Schema& schema, void* record, JsonOptions options) {
    const JsonDocument document = Parse(text);
    if (!document.root().isObject()) {
        throw JsonError("the document is not an object");
    }
    Reader(options).ReadRootRecord(document.root(), schema, record);
}

bool IsJsonTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size() && depth <= kDeepestNesting; ++i) {
        if (text[i] == '"') {
            inString = !inString;
        } else if (inString) {
            i += text[i] == '\\';
        } else {
            depth += (text[i] == '[' || text[i] == '{') - (text[i] == ']' || text[i] == '}');
        }
    }
    return depth > kDeepestNesting;
}

} // namespace drevan
