#pragma once

#include "engine/layout/markup.h"

#include <functional>
#include <map>
#include <optional>

namespace drevan::layout {

/// The files that layouts draw on: includes, and the styles, elements and colours of the themes. Each is parsed once.
class Library {
public:
    /// Gives the text of the file at a path, if there is one.
    using Reader = std::function<std::optional<std::string>(const std::string& path)>;

    Library(Reader reader, const std::vector<std::string>& themePaths);

    /// The library over the built-in resources.
    static Library& BuiltIn();

    /// The file that `path` names. Throws if there is none. An include stays parsed while a `Building` lasts, a theme
    /// for as long as the library.
    const Document& Open(const Attribute& path);

    /// Keeps the includes opened while it lasts; when the last one ends, those that are no theme are let go, since the
    /// objects and records built from them keep nothing of their text.
    class Building {
    public:
        explicit Building(Library& library) : _library(library) { ++_library._building; }
        Building(const Building&) = delete;
        Building& operator=(const Building&) = delete;
        ~Building();

    private:
        Library& _library;
    };

    // These look among the private declarations of the file that `from` is in, then in the themes.
    const Element* FindDefinition(std::string_view name, const Place& from) const;
    const Element* FindColor(std::string_view name, const Place& from) const;
    /// `element` is what the style is declared `for`; empty for a style that suits any element.
    const Element* FindStyle(std::string_view name, std::string_view element, const Place& from) const;

private:
    void AddTheme(const Document& theme);
    const Element* Find(const std::string& key, const Place& from) const;

    Reader _reader;
    std::map<std::string, std::unique_ptr<Document>> _documents;
    std::vector<std::unique_ptr<Document>> _themes;
    std::map<std::string, const Element*> _declarations;
    int _building = 0;
};

} // namespace drevan::layout
