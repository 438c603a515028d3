#pragma once

#include "engine/core/strings.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace drevan::layout {

struct Document;
class Scope;

/// Where something was written.
struct Place {
    const Document* document = nullptr;
    int line = 0;

    std::string ToString() const;
};

/// A mistake in a layout file. The message starts with the file and the line.
class LayoutError : public std::runtime_error {
public:
    LayoutError(const Place& place, const std::string& message);
};

/// A name and its value. The value keeps the scope it was written in, so that "#id" means the same wherever it is
/// passed.
struct Attribute {
    std::string name;
    std::string value;
    Place place;
    Scope* scope = nullptr;
};

/// One XML element.
struct Element {
    std::string tag;
    Place place;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    /// What the users of an include have laid over this part of it, innermost first.
    std::vector<Element> edits;

    const Attribute* Find(std::string_view name) const;
    const Attribute& Require(std::string_view name) const;
    std::string ValueOr(std::string_view name, std::string_view fallback = {}) const;
    void Remove(std::string_view name);
    /// Refuses every attribute but the given ones.
    void Allow(std::initializer_list<std::string_view> names) const;
};

/// A parsed file.
struct Document {
    std::string path;
    Element root;
    /// The Style, Define and Color children of the root, which are taken out of it.
    std::vector<Element> declarations;
};

std::unique_ptr<Document> ParseDocument(std::string path, std::string xml);

/// The trimmed parts of `text` between separators; none for a blank text.
std::vector<std::string> SplitAt(std::string_view text, char separator);
/// The items of a list: separated by commas if there are any, else by white space.
std::vector<std::string> SplitItems(std::string_view text);

} // namespace drevan::layout
