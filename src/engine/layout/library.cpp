/*
 * Finds included files and the named declarations of themes. Themes are parsed in the constructor
 * and indexed by a text key, and that index points into documents the library owns for its
 * lifetime. Includes are parsed on first Open and cached until the last Building ends. A lookup
 * tries the declarations of the asking file before the theme index.
 */
#include "engine/layout/library.h"

#include "engine/archives/resources.h"
#include "engine/archives/text_asset.h"

#include <fmt/format.h>

namespace drevan::layout {
namespace {

// The kind is part of the key, so a Color and a Style may share a name: "Style 'big' for Button",
// "Color 'big'". AddTheme also shows the key in its message.
std::string Key(std::string_view kind, std::string_view name, std::string_view element = {}) {
    return fmt::format("{} '{}'{}{}", kind, name, element.empty() ? "" : " for ", element);
}

std::string KeyOf(const Element& declaration) {
    return Key(declaration.tag, declaration.Require("name").value, declaration.ValueOr("for"));
}

std::optional<std::string> ReadResource(const std::string& path) {
    const auto text = Resources::Find<TextAsset>(path);
    return text ? std::optional(text->bytes) : std::nullopt;
}

} // namespace

Library::Library(Reader reader, const std::vector<std::string>& themePaths) : _reader(std::move(reader)) {
    for (const std::string& path : themePaths) {
        const auto text = _reader(path);
        if (!text) {
            throw LayoutError({}, fmt::format("there is no layout '{}'", path));
        }
        // The documents are held by pointer, so growing `_themes` does not move what
        // `_declarations` and the places point at.
        AddTheme(*_themes.emplace_back(ParseDocument(path, std::move(*text))));
    }
}

Library::Building::~Building() {
    // Buildings can overlap, so the count keeps an outer one's includes alive when an inner one
    // ends. References from Open are invalid after the clear.
    if (--_library._building == 0) {
        _library._documents.clear();
    }
}

Library& Library::BuiltIn() {
    // Made on the first call, with the list of themes taken once at that point.
    static Library library(ReadResource, Resources::List(".theme.xml"));
    return library;
}

const Document& Library::Open(const Attribute& path) {
    // A failed read or parse leaves a null entry behind, so the next Open of that path tries
    // again.
    std::unique_ptr<Document>& document = _documents[path.value];
    if (!document) {
        std::optional<std::string> text = _reader(path.value);
        if (!text) {
            throw LayoutError(path.place, fmt::format("there is no layout '{}'", path.value));
        }
        document = ParseDocument(path.value, std::move(*text));
    }
    return *document;
}

const Element* Library::FindDefinition(std::string_view name, const Place& from) const {
    return Find(Key("Define", name), from);
}

const Element* Library::FindColor(std::string_view name, const Place& from) const {
    return Find(Key("Color", name), from);
}

const Element* Library::FindStyle(std::string_view name, std::string_view element, const Place& from) const {
    return Find(Key("Style", name, element), from);
}

void Library::AddTheme(const Document& theme) {
    // ParseDocument has already moved the permitted declarations out of the root, so any child
    // still here is something else.
    if (theme.root.tag != "Theme" || !theme.root.children.empty()) {
        throw LayoutError(theme.root.place, "a theme is a <Theme> that holds only <Color>, <Style> and <Define>");
    }
    for (const Element& declaration : theme.declarations) {
        const auto [entry, added] = _declarations.emplace(KeyOf(declaration), &declaration);
        if (!added) {
            throw LayoutError(declaration.place, fmt::format("{} is already declared at {}", entry->first,
                                                             entry->second->place.ToString()));
        }
    }
}

const Element* Library::Find(const std::string& key, const Place& from) const {
    // A theme's declarations are in the index already, so the scan is for other files. It runs
    // first, which lets a file's private declaration hide a theme's.
    if (from.document && from.document->root.tag != "Theme") {
        for (const Element& declaration : from.document->declarations) {
            if (KeyOf(declaration) == key) {
                return &declaration;
            }
        }
    }
    const auto found = _declarations.find(key);
    return found == _declarations.end() ? nullptr : found->second;
}

} // namespace drevan::layout
