// Makes a template for every effect name of a catalogue; see docs/effects.md.

#include <fmt/format.h>
#include <iterator>
#include <sstream>

#include "engine/core/strings.h"
#include "pack/converter.h"

namespace drevan::pack {
namespace {

// Splits at any run of white space, so padding around the bars makes no empty words.
std::vector<std::string> Words(std::string_view text) {
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}

// A [destination] line holds for the rows below it, until the next one. The row `Spark Glow | ring
// dot | speed="2"` derives Spark.xml and Glow.xml, alike but for the name, with
// looks="effects/looks/ring effects/looks/dot".
void ConvertCatalog(Job& job) {
    std::string destination;
    int number = 0;
    for (const auto& untrimmed : Split(job.text(), '\n')) {
        // Counted before blank lines and comments are skipped, so that a failure names the real
        // line.
        ++number;
        const std::string line(Trim(untrimmed));
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        if (line.starts_with('[') && line.ends_with(']')) {
            destination = line.substr(1, line.size() - 2);
            continue;
        }
        const auto cells = Split(line, '|');
        // Rows above the first heading fail as well, since they have no destination.
        if (cells.size() != 3 || destination.empty()) {
            job.Fail(number, "expected \"names | looks | attributes\" below a [destination]");
        }
        std::string looks;
        for (const std::string& look : Words(cells[1])) {
            looks += " effects/looks/" + look;
        }
        for (const std::string& name : Words(cells[0])) {
            // The third cell goes in as written, so it has to be ready-made XML attributes with
            // their quotes.
            job.Derive(name + ".xml",
                       fmt::format(R"(<Object name="{}" layer="28"><LumoInstance looks="{}" {}/></Object>)", name,
                                   Trim(looks), cells[2]),
                       destination);
        }
    }
}

const Converter catalog({.name = "effect-catalog", .endings = {".effects"}, .convert = ConvertCatalog});

} // namespace
} // namespace drevan::pack
