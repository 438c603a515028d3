/*
 * Keeps a list of the converters and picks one by name or by file ending. A Converter enters
 * itself from its constructor, before main for constants at namespace scope. Nothing removes it
 * again, so it has to outlive all lookups.
 */
#include "pack/converter.h"

#include <fmt/format.h>

#include "pack/fingerprint.h"

namespace drevan::pack {
namespace {

std::vector<const Converter*>& Registry() {
    // Created on first use, so it is there whichever source file is initialized first.
    static std::vector<const Converter*> converters;
    return converters;
}

std::string_view FolderOf(std::string_view sourceFile) {
    constexpr std::string_view root = "tools/pack/";
    const size_t start = sourceFile.rfind(root);
    // "/src/tools/pack/cast/a.cpp" gives "cast"; a file directly in tools/pack/ gives an empty
    // name.
    const std::string_view below = start == std::string_view::npos ? "" : sourceFile.substr(start + root.size());
    const size_t slash = below.find('/');
    return slash == std::string_view::npos ? "" : below.substr(0, slash);
}

} // namespace

ContentError::ContentError(std::string_view file, int line, std::string_view message)
    : std::runtime_error(line > 0 ? fmt::format("{}:{}: {}", file, line, message)
                                  : fmt::format("{}: {}", file, message)) {}

Converter::Converter(Definition definition, std::source_location where)
    : _definition(std::move(definition)), _fingerprint(FingerprintOf(FolderOf(where.file_name()))) {
    // Tested before registering, so the converter cannot find itself and a refused one leaves no
    // pointer behind.
    if (Named(_definition.name)) {
        throw std::logic_error("two converters are named " + _definition.name);
    }
    Registry().push_back(this);
}

const Converter* Converter::Named(std::string_view name) {
    const auto found = std::ranges::find_if(Registry(), [&](auto* each) { return each->_definition.name == name; });
    return found == Registry().end() ? nullptr : *found;
}

const Converter* Converter::ForFile(std::string_view fileName) {
    const Converter* best = nullptr;
    size_t longest = 0;
    for (const Converter* converter : Registry()) {
        for (const std::string& ending : converter->_definition.endings) {
            // For "a.unit.json", ".unit.json" beats ".json". Between equal endings the converter
            // registered first stays.
            if (fileName.ends_with(ending) && (!best || ending.size() > longest)) {
                best = converter;
                longest = ending.size();
            }
        }
    }
    return best;
}

} // namespace drevan::pack
