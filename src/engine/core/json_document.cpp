/*
 * Reads a JSON text in one recursive pass into a flat array of nodes, each parent directly
 * followed by its subtree, and shows that tree through values and iterators that hold a document
 * pointer and node indices. The parser moves a single cursor along the text; a refusal is thrown
 * from where the cursor stands and becomes a false result at the top. Duplicate keys are settled
 * as each object closes, by marks on the nodes that the iterators later obey. Buffers pass from
 * one document to the next through a store that each thread has of its own.
 */
#include "engine/core/json_document.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>
#include <span>
#include <unordered_map>
#include <utility>

namespace drevan {

namespace {

/// Beyond this many members, duplicates are looked for by hashing rather than pair by pair.
constexpr uint32_t kMembersComparedInPairs = 16;

/// Bytes that end the plain run of a text: its quote, an escape, a control character and the start of a sequence.
constexpr auto kEndsPlainText = [] {
    // Indexed by byte value and filled at compile time. 0x7F is left unmarked, since JSON allows
    // it unescaped.
    std::array<bool, 256> ends{};
    for (int c = 0; c < 0x20; ++c) {
        ends[c] = true;
    }
    for (int c = 0x80; c < 0x100; ++c) {
        ends[c] = true;
    }
    ends['"'] = ends['\\'] = true;
    return ends;
}();

// Gives 0 to 15, or -1 for any other byte. Setting bit 0x20 folds upper case onto lower: 'B'
// (0x42) becomes 'b' (0x62) and gives 11.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    c = char(c | 0x20);
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// Writes one to four bytes and leaves `to` past them; U+20AC takes the third branch and becomes E2
// 82 AC. Surrogates are not checked here, because `Escape` has joined or refused them before the
// call.
void AppendUtf8(char*& to, uint32_t code) {
    if (code < 0x80) {
        *to++ = char(code);
    } else if (code < 0x800) {
        *to++ = char(0xC0 | (code >> 6));
        *to++ = char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        *to++ = char(0xE0 | (code >> 12));
        *to++ = char(0x80 | ((code >> 6) & 0x3F));
        *to++ = char(0x80 | (code & 0x3F));
    } else {
        *to++ = char(0xF0 | (code >> 18));
        *to++ = char(0x80 | ((code >> 12) & 0x3F));
        *to++ = char(0x80 | ((code >> 6) & 0x3F));
        *to++ = char(0x80 | (code & 0x3F));
    }
}

} // namespace

class JsonDocument::Parser {
    // With 8-byte pointers: two one-byte fields, 2 bytes of padding, 12 for the three 32-bit
    // numbers, 8 for the key pointer and 16 for the union. A new field keeps this size only if it
    // fits the padding.
    static_assert(sizeof(Node) == 40);

public:
    Parser(JsonDocument& document, std::string_view text) : _document(document), _text(text) {}

    bool Parse() {
        constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
        if (_text.starts_with(kByteOrderMark)) {
            // Only the cursor passes the mark; the text keeps it, so the byte named in a refusal
            // still counts it.
            _at = kByteOrderMark.size();
        }
        try {
            ParseValue({}, 0);
            SkipSpace();
            // `Peek` gives 0 at a NUL as well as at the end, so nothing after a NUL is looked at.
            if (Peek() != 0) {
                Fail();
            }
            return true;
        } catch (const Refusal& refusal) {
            // Nodes read before the refusal stay in the array, possibly with `end` still 0, so
            // `root` is meaningful only after a true result.
            _document._refusal = refusal;
            return false;
        }
    }

private:
    // The cursor must stand on the byte to blame when this is called, as the position is taken
    // from it.
    [[noreturn]] void Fail(Refusal::Why why = Refusal::Why::NotJson) const { throw Refusal{why, _at + 1}; }

    bool AtEnd() const { return _at >= _text.size(); }
    unsigned char Peek() const { return AtEnd() ? 0 : static_cast<unsigned char>(_text[_at]); }

    void SkipSpace() {
        while (!AtEnd() && (_text[_at] == ' ' || _text[_at] == '\n' || _text[_at] == '\r' || _text[_at] == '\t')) {
            ++_at;
        }
    }

    void Expect(std::string_view word) {
        // `substr` clamps at the end of the text, so a cut-off word such as "tru" compares unequal
        // instead of being read past its end.
        if (_text.substr(_at, word.size()) != word) {
            Fail();
        }
        _at += word.size();
    }

    void ParseValue(std::string_view key, int depth) {
        SkipSpace();
        const auto index = uint32_t(_document._nodes.size());
        // This reference is good only until another node is added. `Text` and `Expect` add none,
        // but `Object` and `Array` append children and may move the whole array, so they are given
        // the index instead.
        Node& node = _document._nodes.emplace_back();
        node.keyData = key.data();
        node.keySize = uint32_t(key.size());
        switch (Peek()) {
        case '{': Object(index, depth + 1); break;
        case '[': Array(index, depth + 1); break;
        case '"': {
            const std::string_view text = Text();
            node.is = Is::Text;
            node.text = {text.data(), text.size()};
            break;
        }
        case 't':
            Expect("true");
            node.is = Is::Boolean;
            node.integer = 1;
            break;
        case 'f':
            Expect("false");
            node.is = Is::Boolean;
            break;
        case 'n': Expect("null"); break;
        // Whatever starts no other value lands here, the end of the text and a stray ']' included,
        // and is refused unless it is a digit or a minus.
        default: Number(index);
        }
        // Set once the children are in, so that a walk can step over a whole subtree. In
        // [1,[2,3],4] the inner array is node 2 with `end` 5, and the root's children are found at
        // 1, 2 and 5. A scalar's `end` is its own index plus one, which makes its children empty.
        _document._nodes[index].end = uint32_t(_document._nodes.size());
    }

    void Object(uint32_t index, int depth) {
        // The outermost object or array has depth 1, so 200 levels pass and the 201st is refused
        // at its opening bracket. Scalars add no depth.
        if (depth > kDeepest) {
            Fail(Refusal::Why::TooDeep);
        }
        _document._nodes[index].is = Is::Object;
        ++_at;
        SkipSpace();
        if (Peek() == '}') {
            ++_at;
            return;
        }
        // `_members` serves as a stack shared by all open objects. A nested object pushes above
        // this mark and cuts back to its own mark before it returns, so from here up there are
        // only this object's members when it closes.
        const size_t firstMember = _members.size();
        while (true) {
            SkipSpace();
            // This also refuses a comma before the closing brace, since a key must follow each
            // comma.
            if (Peek() != '"') {
                Fail();
            }
            const std::string_view key = Text();
            SkipSpace();
            if (Peek() != ':') {
                Fail();
            }
            ++_at;
            _members.push_back(uint32_t(_document._nodes.size()));
            ParseValue(key, depth);
            SkipSpace();
            if (Peek() == ',') {
                ++_at;
            } else if (Peek() == '}') {
                ++_at;
                break;
            } else {
                Fail();
            }
        }
        MergeDuplicates(std::span(_members).subspan(firstMember));
        _members.resize(firstMember);
    }

    /// Hides every later appearance of a key and points the first at the last one's value.
    void MergeDuplicates(std::span<const uint32_t> members) {
        // In {"a":1,"b":2,"a":3} the members are nodes 1 to 3: node 3 is hidden and node 1 gets
        // `valueAt` 3, so a walk gives "a" with 3, then "b" with 2. Yet another "a" would
        // overwrite `valueAt`, so the last one wins.
        auto& nodes = _document._nodes;
        const auto merge = [&](uint32_t first, uint32_t later) {
            nodes[later].hidden = true;
            nodes[first].valueAt = later;
        };
        if (members.size() <= kMembersComparedInPairs) {
            // A key is compared with those before it only where a sketch of it, its length and three of its bytes,
            // was seen before: two keys that are the same have the same sketch, and a record's keys rarely share one.
            uint64_t sketches = 0;
            for (size_t j = 0; j < members.size(); ++j) {
                const std::string_view key = nodes[members[j]].key();
                // Picks one bit of 64. Different keys may share a bit, which costs only the
                // comparisons below. An empty key has no bytes to index, so it gets bit 0 without
                // looking.
                const uint64_t sketch = key.empty()
                                            ? 1
                                            : uint64_t{1} << ((key.size() * 7 + uint8_t(key[0]) * 3 +
                                                               uint8_t(key[key.size() / 2]) * 5 + uint8_t(key.back())) &
                                                              63);
                if ((sketches & sketch) != 0) {
                    for (size_t i = 0; i < j; ++i) {
                        // Hidden members are passed over so that the match is the first
                        // appearance, the one whose `valueAt` is read.
                        if (!nodes[members[i]].hidden && nodes[members[i]].key() == key) {
                            merge(members[i], members[j]);
                            break;
                        }
                    }
                }
                sketches |= sketch;
            }
            return;
        }
        std::unordered_map<std::string_view, uint32_t> firsts;
        firsts.reserve(members.size());
        for (const uint32_t member : members) {
            // `try_emplace` leaves an existing entry as it is, so `first->second` stays the first
            // appearance however often the key returns.
            if (const auto [first, isNew] = firsts.try_emplace(nodes[member].key(), member); !isNew) {
                merge(first->second, member);
            }
        }
    }

    void Array(uint32_t index, int depth) {
        if (depth > kDeepest) {
            Fail(Refusal::Why::TooDeep);
        }
        _document._nodes[index].is = Is::Array;
        ++_at;
        SkipSpace();
        if (Peek() == ']') {
            ++_at;
            return;
        }
        while (true) {
            ParseValue({}, depth);
            SkipSpace();
            if (Peek() == ',') {
                ++_at;
            } else if (Peek() == ']') {
                ++_at;
                return;
            } else {
                Fail();
            }
        }
    }

    /// From the opening quote past the closing one. A text with no escape is a view into the text read.
    std::string_view Text() {
        const size_t start = ++_at;
        SkipPlainText();
        if (Peek() == '"') {
            return _text.substr(start, _at++ - start);
        }
        // Taken at most once in a parse, because the room then covers the whole text; a second
        // allocation would leave the views already handed out dangling. A byte of 0x80 or more
        // leads here just as an escape does, so such a text is also copied into the document.
        if (_document._unescapedRoom < _text.size()) {
            _document._unescaped = std::make_unique_for_overwrite<char[]>(_text.size());
            _document._unescapedRoom = _text.size();
        }
        char* const unescaped = _document._unescaped.get() + _document._unescapedSize;
        char* to = std::copy(_text.data() + start, _text.data() + _at, unescaped);
        while (true) {
            const unsigned char c = Peek();
            if (AtEnd() || c < 0x20) {
                Fail();
            } else if (c == '"') {
                ++_at;
                // The size is moved on only when the text is complete, and the next copied text
                // starts right behind this one.
                _document._unescapedSize = size_t(to - _document._unescaped.get());
                return {unescaped, size_t(to - unescaped)};
            } else if (c == '\\') {
                Escape(to);
            } else {
                Sequence(to);
            }
            const size_t plain = _at;
            SkipPlainText();
            to = std::copy(_text.data() + plain, _text.data() + _at, to);
        }
    }

    /// Past the bytes that a text holds as they stand.
    void SkipPlainText() {
        const char* const end = _text.data() + _text.size();
        const char* at = _text.data() + _at;
        while (at != end && !kEndsPlainText[static_cast<unsigned char>(*at)]) {
            ++at;
        }
        _at = size_t(at - _text.data());
    }

    void Escape(char*& to) {
        ++_at;
        const char c = char(Peek());
        ++_at;
        switch (c) {
        case '"': *to++ = '"'; break;
        case '\\': *to++ = '\\'; break;
        case '/': *to++ = '/'; break;
        case 'b': *to++ = '\b'; break;
        case 'f': *to++ = '\f'; break;
        case 'n': *to++ = '\n'; break;
        case 'r': *to++ = '\r'; break;
        case 't': *to++ = '\t'; break;
        case 'u': {
            uint32_t code = CodeUnit();
            // A low surrogate is valid only as the second half of a pair, which is read below.
            if (code >= 0xDC00 && code <= 0xDFFF) {
                Fail();
            }
            if (code >= 0xD800 && code <= 0xDBFF) {
                if (_text.substr(_at, 2) != "\\u") {
                    Fail();
                }
                _at += 2;
                const uint32_t low = CodeUnit();
                if (low < 0xDC00 || low > 0xDFFF) {
                    Fail();
                }
                // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 =
                // 0x1F600.
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            }
            AppendUtf8(to, code);
            break;
        }
        // Steps back so that the refusal names the character after the backslash.
        default: --_at; Fail();
        }
    }

    uint32_t CodeUnit() {
        uint32_t code = 0;
        for (int i = 0; i < 4; ++i, ++_at) {
            const int digit = AtEnd() ? -1 : HexDigit(_text[_at]);
            if (digit < 0) {
                Fail();
            }
            code = code << 4 | uint32_t(digit);
        }
        return code;
    }

    /// One well-formed UTF-8 sequence of two to four bytes: no overlong form, no surrogate, nothing past U+10FFFF.
    void Sequence(char*& to) {
        const unsigned char lead = Peek();
        int more = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2;
            // Only the first byte after the lead has a narrowed range: E0 80 would be overlong, ED
            // A0 a surrogate and, below, F4 90 past U+10FFFF. The loop's step resets the range to
            // 80..BF for the bytes that follow.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            Fail();
        }
        const size_t start = _at++;
        for (int i = 0; i < more; ++i, ++_at, low = 0x80, high = 0xBF) {
            if (AtEnd() || Peek() < low || Peek() > high) {
                Fail();
            }
        }
        to = std::copy(_text.data() + start, _text.data() + _at, to);
    }

    void Number(uint32_t index) {
        const size_t start = _at;
        const bool negative = Peek() == '-';
        _at += negative;
        const size_t firstDigit = _at;
        // Summed as they are passed, which is all that an integer of up to 19 digits needs: they fit 64 bits.
        uint64_t magnitude = 0;
        // A leading zero ends the integer part, so in "01" the 1 is left for the caller, which
        // refuses it.
        if (Peek() == '0') {
            ++_at;
        } else if (Peek() >= '1' && Peek() <= '9') {
            for (; Peek() >= '0' && Peek() <= '9'; ++_at) {
                magnitude = magnitude * 10 + (Peek() - '0');
            }
        } else {
            Fail();
        }
        constexpr size_t kDigitsThatFit = 19;
        // The largest 19-digit number is below 2^64, about 1.8e19. With more digits the sum may
        // have wrapped, and it is then not used.
        const bool fits = _at - firstDigit <= kDigitsThatFit;
        bool integral = true;
        if (Peek() == '.') {
            ++_at;
            RequireDigits();
            integral = false;
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++_at;
            _at += Peek() == '+' || Peek() == '-';
            RequireDigits();
            integral = false;
        }
        const char* first = _text.data() + start;
        const char* last = _text.data() + _at;
        Node& node = _document._nodes[index];
        if (integral && fits && !negative) {
            node.is = Is::Unsigned;
            node.integer = int64_t(magnitude);
            return;
        }
        // Only negative numbers get here. The bound admits -9223372036854775808, whose magnitude
        // is one more than INT64_MAX; subtracting in unsigned arithmetic avoids a signed overflow.
        if (integral && fits && magnitude <= uint64_t(INT64_MAX) + 1) {
            node.is = Is::Integer;
            node.integer = int64_t(0 - magnitude);
            return;
        }
        // Settles what the sum could not: 18446744073709551615 has 20 digits but still fits, while
        // 18446744073709551616 fails here and goes on to be a real.
        if (integral) {
            if (negative) {
                if (std::from_chars(first, last, node.integer).ec == std::errc()) {
                    node.is = Is::Integer;
                    return;
                }
            } else if (uint64_t number = 0; std::from_chars(first, last, number).ec == std::errc()) {
                node.is = Is::Unsigned;
                node.integer = int64_t(number);
                return;
            }
        }
        node.is = Is::Real;
        if (std::from_chars(first, last, node.real).ec != std::errc()) {
            // Out of range, which for a tiny number only means that it rounds to zero.
            node.real = std::strtod(std::string(first, last).c_str(), nullptr);
        }
        // `strtod` gives infinity for a number such as 1e400, which is refused here, whereas
        // 1e-400 has become 0 and passes.
        if (!std::isfinite(node.real)) {
            Fail(Refusal::Why::OutOfRange);
        }
    }

    void SkipDigits() {
        while (Peek() >= '0' && Peek() <= '9') {
            ++_at;
        }
    }

    void RequireDigits() {
        if (Peek() < '0' || Peek() > '9') {
            Fail();
        }
        SkipDigits();
    }

    JsonDocument& _document;
    std::string_view _text;
    size_t _at = 0;
    /// The members of the objects open, each object's after those of the one it lies in.
    std::vector<uint32_t> _members;
};

/// A server's answer of thousands of records takes a few megabytes of nodes, which the system would give back as the
/// document ends and give afresh, page by page, to the next: each thread keeps the largest storage let go of, up to a
/// bound, for the next document that it parses.
struct JsonDocument::Storage {
    // The bound of 4 MiB holds for each of the two buffers separately; at 40 bytes a node it is
    // 104857 nodes.
    static constexpr size_t kLargestKept = 4 << 20;

    std::vector<Node> nodes;
    std::unique_ptr<char[]> unescaped;
    size_t unescapedRoom = 0;
};

// Being per thread, the store needs no lock. A document leaves its buffers to the thread that
// destroys it, which need not be the one that parsed it.
JsonDocument::Storage& JsonDocument::Kept() {
    thread_local Storage kept;
    return kept;
}

// The heap buffers change owner without moving, so texts already viewed stay valid. Values and
// iterators hold the document's address, however, and do not follow the move. The room must drop
// to 0 with the buffer gone, or a later parse into `other` would write through a null pointer.
JsonDocument::JsonDocument(JsonDocument&& other) noexcept
    : _nodes(std::move(other._nodes)),
      _unescaped(std::move(other._unescaped)),
      _unescapedRoom(std::exchange(other._unescapedRoom, 0)),
      _unescapedSize(std::exchange(other._unescapedSize, 0)),
      _refusal(other._refusal) {}

JsonDocument& JsonDocument::operator=(JsonDocument&& other) noexcept {
    _nodes = std::move(other._nodes);
    _unescaped = std::move(other._unescaped);
    _unescapedRoom = std::exchange(other._unescapedRoom, 0);
    _unescapedSize = std::exchange(other._unescapedSize, 0);
    _refusal = other._refusal;
    return *this;
}

JsonDocument::~JsonDocument() {
    Storage& kept = Kept();
    // Only a larger buffer replaces the kept one; the swap hands the smaller one to this document,
    // which frees it.
    if (_nodes.capacity() > kept.nodes.capacity() && _nodes.capacity() * sizeof(Node) <= Storage::kLargestKept) {
        _nodes.clear();
        kept.nodes.swap(_nodes);
    }
    if (_unescapedRoom > kept.unescapedRoom && _unescapedRoom <= Storage::kLargestKept) {
        kept.unescaped.swap(_unescaped);
        std::swap(kept.unescapedRoom, _unescapedRoom);
    }
}

bool JsonDocument::Parse(std::string_view text) {
    // Cleared before the swap below, so that the kept vector never holds nodes, only capacity.
    _nodes.clear();
    _unescapedSize = 0;
    _refusal = {};
    Storage& kept = Kept();
    if (kept.nodes.capacity() > _nodes.capacity()) {
        kept.nodes.swap(_nodes);
    }
    if (kept.unescapedRoom > _unescapedRoom) {
        kept.unescaped.swap(_unescaped);
        std::swap(kept.unescapedRoom, _unescapedRoom);
    }
    // A row of a record in a server's answer takes about this much text.
    _nodes.reserve(text.size() / 10 + 1);
    return Parser(*this, text).Parse();
}

std::string_view JsonDocument::Value::typeName() const {
    switch (is()) {
    case Is::Null: return "null";
    case Is::Boolean: return "boolean";
    case Is::Text: return "string";
    case Is::Array: return "array";
    case Is::Object: return "object";
    default: return "number";
    }
}

// A text comes back unchanged; null, an array or an object gives an empty string, as `text` does
// for them.
std::string JsonDocument::Value::scalarText() const {
    switch (is()) {
    case Is::Boolean: return boolean() ? "true" : "false";
    case Is::Integer: return std::to_string(integer());
    // The node stores the bits in a signed field, where 18446744073709551615 is -1, so they are
    // converted back first.
    case Is::Unsigned: return std::to_string(unsignedInteger());
    // The shortest text that reads back as the same double, as the writer gives it.
    case Is::Real: return nlohmann::json(real()).dump();
    default: return std::string(text());
    }
}

JsonDocument::Children::Iterator JsonDocument::Children::begin() const {
    return {_document, _first, _end};
}

JsonDocument::Children::Iterator JsonDocument::Children::end() const {
    return {_document, _end, _end};
}

JsonDocument::Children::Iterator::Iterator(const JsonDocument* document, uint32_t index, uint32_t end)
    : _document(document), _index(index), _end(end) {
    SkipHidden();
}

void JsonDocument::Children::Iterator::SkipHidden() {
    // The bound is tested first because `_end` may be one past the last node. A hidden member is
    // skipped with its whole subtree.
    while (_index < _end && _document->_nodes[_index].hidden) {
        _index = _document->_nodes[_index].end;
    }
}

JsonDocument::Value JsonDocument::Children::Iterator::operator*() const {
    const uint32_t valueAt = _document->_nodes[_index].valueAt;
    // Zero can mean "no other value" because node 0 is the root, which is never a member.
    return {_document, valueAt ? valueAt : _index};
}

JsonDocument::Children::Iterator& JsonDocument::Children::Iterator::operator++() {
    // Moves on from the member's own place, not from the value it borrowed, so members between the
    // two are still visited.
    _index = _document->_nodes[_index].end;
    SkipHidden();
    return *this;
}

} // namespace drevan
