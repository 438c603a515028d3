#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace drevan {

/// A JSON text read into one array of values, for reading records from. Its texts are views into the text read,
/// or into the document where escapes had to be undone, so the text must outlive it.
///
/// It accepts what RFC 8259 does and nothing else, with a leading byte order mark allowed; a text must be well-formed
/// UTF-8, and a NUL after the value ends the text. A duplicated key keeps the place of its first appearance and the
/// value of its last. An integer that does not fit 64 bits is read as a real; a real beyond a double's range, or
/// nesting deeper than `kDeepest`, is refused.
class JsonDocument {
public:
    enum class Is : uint8_t { Null, Boolean, Integer, Unsigned, Real, Text, Array, Object };
    static constexpr int kDeepest = 200;

    /// Why a text could not be read; `byte` counts from 1 as the text's own bytes do.
    struct Refusal {
        enum class Why : uint8_t { None, NotJson, TooDeep, OutOfRange };
        Why why = Why::None;
        size_t byte = 0;
    };

private:
    /// A text as the node holds it, beside the numbers that it shares its bytes with.
    struct Span {
        const char* data;
        size_t size;
    };

    /// Kept to 40 bytes: a server's answer makes tens of thousands of them, on pages that the system gives afresh.
    struct Node {
        Is is = Is::Null;
        /// A member given again later, whose later value stands in its place.
        bool hidden = false;
        /// One past the last node of its subtree.
        uint32_t end = 0;
        /// For the first appearance of a duplicated key: the node whose value it takes.
        uint32_t valueAt = 0;
        uint32_t keySize = 0;
        const char* keyData = nullptr;
        /// The member of the kind that `is` says.
        union {
            int64_t integer = 0;
            double real;
            Span text;
        };

        std::string_view key() const { return {keyData, keySize}; }
    };

public:
    class Value;
    /// The members of an object or the elements of an array, in the order written.
    class Children {
    public:
        class Iterator {
        public:
            /// A member's key, with the value that it ends with.
            Value operator*() const;
            Iterator& operator++();
            bool operator==(const Iterator& other) const { return _index == other._index; }

        private:
            friend class Children;
            Iterator(const JsonDocument* document, uint32_t index, uint32_t end);
            void SkipHidden();
            const JsonDocument* _document;
            uint32_t _index;
            uint32_t _end;
        };
        Iterator begin() const;
        Iterator end() const;

    private:
        friend class Value;
        Children(const JsonDocument* document, uint32_t first, uint32_t end)
            : _document(document), _first(first), _end(end) {}
        const JsonDocument* _document;
        uint32_t _first;
        uint32_t _end;
    };

    class Value {
    public:
        Is is() const { return node().is; }
        bool isNull() const { return is() == Is::Null; }
        bool isBoolean() const { return is() == Is::Boolean; }
        bool isNumber() const { return is() >= Is::Integer && is() <= Is::Real; }
        bool isText() const { return is() == Is::Text; }
        bool isArray() const { return is() == Is::Array; }
        bool isObject() const { return is() == Is::Object; }
        bool isStructured() const { return isArray() || isObject(); }
        /// "null", "boolean", "number", "string", "array" or "object".
        std::string_view typeName() const;

        bool boolean() const { return node().integer != 0; }
        int64_t integer() const { return node().integer; }
        uint64_t unsignedInteger() const { return uint64_t(node().integer); }
        double real() const { return node().real; }
        std::string_view text() const { return isText() ? std::string_view(node().text.data, node().text.size) : ""; }
        /// A number or a boolean as JSON writes it.
        std::string scalarText() const;

        /// The key of an object's member.
        std::string_view key() const { return node().key(); }
        Children children() const { return {_document, _index + 1, node().end}; }

    private:
        friend class JsonDocument;
        friend class Children;
        Value(const JsonDocument* document, uint32_t index) : _document(document), _index(index) {}
        const Node& node() const { return _document->_nodes[_index]; }
        const JsonDocument* _document;
        uint32_t _index;
    };

    JsonDocument() = default;
    JsonDocument(JsonDocument&& other) noexcept;
    JsonDocument& operator=(JsonDocument&& other) noexcept;
    /// Leaves its storage to the next document parsed on this thread.
    ~JsonDocument();

    /// False, with the reason in `refusal`, when the text is not JSON. Whatever the document held before, moved from
    /// or not, it holds this text alone after.
    [[clang::reinitializes]] bool Parse(std::string_view text);
    const Refusal& refusal() const { return _refusal; }
    Value root() const { return {this, 0}; }

private:
    class Parser;
    struct Storage;
    /// What the last document let go of on this thread, for the next to take.
    static Storage& Kept();

    std::vector<Node> _nodes;
    /// Texts whose escapes were undone, one after another, where the views point. Undoing an escape never lengthens
    /// a text, so the length of the text read is room for all of them, made once, and they never move.
    std::unique_ptr<char[]> _unescaped;
    size_t _unescapedRoom = 0;
    size_t _unescapedSize = 0;
    Refusal _refusal;
};

} // namespace drevan
