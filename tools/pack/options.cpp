/*
 * Finds the `pack:` comments near the top of a file and turns the file into sources, each with its
 * own options. ExpandOptions walks the lines, PackComment cuts the options out of a line, and
 * AddForLanguages multiplies a source whose options contain "{lang}". A file without such a
 * comment keeps the options it came with.
 */
#include "pack/options.h"

#include "engine/core/strings.h"
#include "pack/text.h"

namespace drevan::pack {
namespace {

constexpr int LinesSearched = 10;

std::optional<std::string_view> PackComment(std::string_view line) {
    for (const std::string_view opening : {"<!-- pack:", "// pack:", "# pack:"}) {
        if (const size_t start = line.find(opening); start != std::string_view::npos) {
            line.remove_prefix(start + opening.size());
            // Without a closing mark, find answers npos and the rest of the line is taken.
            return line.substr(0, line.find("-->"));
        }
    }
    return std::nullopt;
}

void AddForLanguages(Source source, std::vector<Source>& sources) {
    if (source.options.find("{lang}") == std::string::npos) {
        sources.push_back(std::move(source));
        return;
    }
    const auto isTagged = [&](std::string_view language) {
        return FileNameOf(source.path).find(fmt::format(".{}.", language)) != std::string_view::npos;
    };
    // With "en" among the Languages, title.en.svg makes a source for "en" alone, while title.svg
    // makes one for each language.
    const bool isForAll = std::ranges::none_of(Languages, isTagged);
    for (const std::string_view language : Languages) {
        if (isForAll || isTagged(language)) {
            sources.emplace_back(source).options = ReplaceAll(source.options, "{lang}", language);
        }
    }
}

} // namespace

std::vector<Source> ExpandOptions(const Source& file) {
    std::vector<Source> sources;
    std::string_view rest = file.text;
    for (int line = 1; line <= LinesSearched && !rest.empty(); ++line) {
        // On a last line without a line break, npos gives way to the last character, so `end`
        // covers the whole rest and is never 0.
        const size_t end = std::min(rest.find('\n'), rest.size() - 1) + 1;
        if (const auto options = PackComment(rest.substr(0, end))) {
            AddForLanguages({file.path, file.text, std::string(*options), file.path, line}, sources);
        }
        rest.remove_prefix(end);
    }
    if (sources.empty()) {
        AddForLanguages(file, sources);
    }
    return sources;
}

std::string_view FileNameOf(std::string_view path) {
    // Without a separator, npos + 1 wraps to 0 and the whole path is the name.
    return path.substr(path.find_last_of("/>") + 1);
}

} // namespace drevan::pack
