/*
 * Parses XML text into a Document of plain Elements that own their strings. ParseDocument has
 * pugixml parse the buffer in place, and Reader then copies the tree, deriving line numbers from
 * where names lie in that buffer. Last, the root's declarations are separated from its other
 * children. Mistakes are thrown as a LayoutError carrying the Place at which they were found.
 */
#include "engine/layout/markup.h"

#include <algorithm>
#include <fmt/format.h>
#include <pugixml.hpp>

namespace drevan::layout {
namespace {

// Bounds the recursion of Read: the root has depth 0, and an element at depth 101 is refused
// before its children are visited.
constexpr int kMaxDepth = 100;

/// Turns pugixml's tree into ours. The text is parsed in place, so a name's address gives its line.
class Reader {
public:
    Reader(const Document& document, const std::string& text) : _document(document), _start(text.data()) {
        for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
            _lineEnds.push_back(static_cast<ptrdiff_t>(at));
        }
    }

    Place PlaceAt(ptrdiff_t offset) const {
        // The line is one more than the number of newlines before the offset. With newlines at 5
        // and 9, offset 7 gives 1 + 1 = 2, and offset 5, the first newline itself, still gives 1.
        return {&_document, 1 + static_cast<int>(std::ranges::lower_bound(_lineEnds, offset) - _lineEnds.begin())};
    }

    Element Read(pugi::xml_node node, int depth = 0) const {
        Element element;
        element.tag = node.name();
        element.place = PlaceAt(node.name() - _start);
        if (depth > kMaxDepth) {
            throw LayoutError(element.place, "elements are nested too deeply");
        }
        for (pugi::xml_attribute attribute : node.attributes()) {
            const Place place = PlaceAt(attribute.name() - _start);
            // pugixml accepts repeated attributes, so they are refused here; Find would otherwise
            // see just the first.
            if (element.Find(attribute.name())) {
                throw LayoutError(place, fmt::format("'{}' is given twice", attribute.name()));
            }
            // The scope stays null until Substitute copies the element.
            element.attributes.push_back({attribute.name(), attribute.value(), place, nullptr});
        }
        for (pugi::xml_node child : node.children()) {
            // The default parse options drop comments and blank text, so what is left is real text
            // or CDATA. It has no name to locate, hence the parent's place in the message.
            if (child.type() != pugi::node_element) {
                throw LayoutError(element.place, fmt::format("stray text in <{}>", element.tag));
            }
            element.children.push_back(Read(child, depth + 1));
        }
        return element;
    }

private:
    const Document& _document;
    const char* _start;
    std::vector<ptrdiff_t> _lineEnds;
};

} // namespace

std::string Place::ToString() const {
    return fmt::format("{}.xml:{}", document ? document->path : "?", line);
}

LayoutError::LayoutError(const Place& place, const std::string& message)
    : std::runtime_error(place.ToString() + ": " + message) {}

// The pointer leads into `attributes` and is void once that vector changes.
const Attribute* Element::Find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

const Attribute& Element::Require(std::string_view name) const {
    if (const Attribute* attribute = Find(name)) {
        return *attribute;
    }
    throw LayoutError(place, fmt::format("<{}> needs '{}'", tag, name));
}

std::string Element::ValueOr(std::string_view name, std::string_view fallback) const {
    const Attribute* attribute = Find(name);
    return attribute ? attribute->value : std::string(fallback);
}

void Element::Remove(std::string_view name) {
    std::erase_if(attributes, [&](const Attribute& attribute) { return attribute.name == name; });
}

void Element::Allow(std::initializer_list<std::string_view> names) const {
    for (const Attribute& attribute : attributes) {
        if (std::ranges::find(names, attribute.name) == names.end()) {
            throw LayoutError(attribute.place, fmt::format("<{}> has no attribute '{}'", tag, attribute.name));
        }
    }
}

std::unique_ptr<Document> ParseDocument(std::string path, std::string xml) {
    // On the heap because places point back at the document, and its address must hold when
    // ownership passes to the caller.
    auto document = std::make_unique<Document>();
    document->path = std::move(path);
    // Must come before the parse, which rewrites the buffer: the line ends are collected from the
    // untouched text.
    const Reader reader(*document, xml);
    pugi::xml_document tree;
    // Naming the encoding rules out a conversion into another buffer, which would make the name
    // offsets meaningless.
    const auto result = tree.load_buffer_inplace(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        throw LayoutError(reader.PlaceAt(result.offset), result.description());
    }
    if (const pugi::xml_node second = tree.document_element().next_sibling()) {
        throw LayoutError(reader.PlaceAt(second.offset_debug()), "a file has one root element");
    }
    document->root = reader.Read(tree.document_element());

    std::vector<Element> children;
    for (Element& child : document->root.children) {
        // Applies to direct children of the root; a Style deeper down stays where it is.
        const bool declares = child.tag == "Style" || child.tag == "Define" || child.tag == "Color";
        (declares ? document->declarations : children).push_back(std::move(child));
    }
    document->root.children = std::move(children);
    return document;
}

std::vector<std::string> SplitAt(std::string_view text, char separator) {
    std::vector<std::string> parts;
    while (!Trim(text).empty()) {
        // Both clamps serve the last part, which has no separator after it. "a,,b" gives "a", ""
        // and "b", while "a," gives just "a", because a blank rest ends the loop.
        const size_t end = std::min(text.find(separator), text.size());
        parts.emplace_back(Trim(text.substr(0, end)));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return parts;
}

std::vector<std::string> SplitItems(std::string_view text) {
    // One comma switches the whole list: "red blue" is two items, but "red blue, green" is "red
    // blue" and "green".
    return text.find(',') == std::string_view::npos ? SplitWords(text) : SplitAt(text, ',');
}

} // namespace drevan::layout
