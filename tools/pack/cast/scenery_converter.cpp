/*
 * Splits a sheet of pictures into separate files, after replacing its generated elements with real
 * shapes. Each such element gets its own scatter, which turns its attributes and seed into SVG
 * text that is parsed back into the tree at the same spot. The random numbers must be drawn in a
 * fixed order, since an added or moved draw changes what follows it in that element.
 */
#include <fmt/format.h>
#include <pugixml.hpp>
#include <random>
#include <sstream>

#include "pack/cast/icon_grid.h"
#include "pack/converter.h"

namespace drevan::pack {
namespace {

/// Draws the things that are too many to write by hand. The same seed gives the same picture everywhere.
class Scatter {
public:
    explicit Scatter(pugi::xml_node node) : _node(node), _random(node.attribute("seed").as_uint(1)) {}

    /// A row of houses from `x` over `width`, whose roofs reach up to `rise` above `y` and whose walls run `depth`
    /// below.
    std::string Skyline() {
        const float size = Value("house", 100);
        const float bottom = Value("y") + Value("depth", 400);
        std::string walls, windows;
        // Starts half a house early, so the left edge cuts through a house, and the last one may
        // run past the right edge. The house size must be above zero for x to move on; 100 gives
        // widths from 60 to 130.
        for (float x = Value("x") - size / 2; x < Value("x") + Value("width");) {
            const float width = size * Between(0.6f, 1.3f);
            const float top = Value("y") - Value("rise") * Between(0, 1);
            // The roof is one unit wider than the step to the next house, so that neighbours
            // overlap and no gap shows.
            walls += fmt::format("M{:.0f} {:.0f}V{:.0f}{}V{:.0f}z", x, bottom, top, Roof(width + 1, size), bottom);
            windows += Windows(x, top, width, size);
            x += width;
        }
        return fmt::format(R"(<path d="{}" fill="{}"/><path d="{}" fill="{}"/>)", walls,
                           _node.attribute("fill").value(), windows, _node.attribute("light").as_string("#e0a040"));
    }

    /// `count` specks in a rectangle: dots of radius up to `size`, drawn out sideways by `stretch` into ripples.
    std::string Specks() {
        std::string svg;
        for (int i = 0; i < _node.attribute("count").as_int(); ++i) {
            // Position and radius are drawn in statements of their own, as C++ leaves the order of
            // function arguments open. The call below holds a single draw, so its order cannot
            // matter.
            const float x = Value("x") + Value("width") * Between(0, 1);
            const float y = Value("y") + Value("height") * Between(0, 1);
            const float radius = Value("size", 2) * Between(0.4f, 1);
            svg += fmt::format(
                R"(<ellipse cx="{:.0f}" cy="{:.0f}" rx="{:.1f}" ry="{:.1f}" fill="{}" opacity="{:.2f}"/>)", x, y,
                radius * Value("stretch", 1), radius, _node.attribute("fill").value(), Between(0.2f, 0.85f));
        }
        return svg;
    }

private:
    float Value(const char* name, float fallback = 0) const { return _node.attribute(name).as_float(fallback); }
    // Gives one of a thousand steps, from low to just below high. The C++ standard fixes the
    // engine's numbers but not those of its distributions, so a standard distribution here could
    // change the pictures between platforms.
    float Between(float low, float high) { return low + (high - low) * static_cast<float>(_random() % 1000) / 1000; }

    // The relative steps must add up to the width across and to zero in height, so that the wall
    // that follows comes down in the right place. About 40 houses in a hundred get a gable, 12 a
    // tower and 48 a sloped roof with a chimney.
    std::string Roof(float width, float size) {
        const float kind = Between(0, 1);
        if (kind < 0.4f) {
            return fmt::format("l{0:.0f} {1:.0f}l{0:.0f} {2:.0f}", width / 2, -size * 0.4f, size * 0.4f);
        }
        if (kind < 0.52f) {
            return fmt::format("h{0:.0f}v{1:.0f}l{2:.0f} {3:.0f}l{2:.0f} {4:.0f}v{5:.0f}h{0:.0f}", width * 0.3f,
                               -size * 0.4f, width * 0.2f, -size * 0.7f, size * 0.7f, size * 0.4f);
        }
        return fmt::format("l{0:.0f} {1:.0f}h{0:.0f}v{1:.0f}h{0:.0f}v{2:.0f}h{3:.0f}l{0:.0f} {2:.0f}", width * 0.14f,
                           -size * 0.18f, size * 0.18f, width * 0.44f);
    }

    std::string Windows(float x, float top, float width, float size) {
        std::string path;
        const float pitch = size * 0.24f;
        for (int row = 0; row < 7; ++row) {
            // For a house size of 100 the pitch is 24, so a wall 100 wide holds int(4.17 - 0.5) =
            // 3 columns.
            for (int column = 0; column < static_cast<int>(width / pitch - 0.5f); ++column) {
                // The draw comes first and so happens even for cells below the wall's foot;
                // swapping the two tests would alter the houses that follow. At a pitch of 24 a
                // wall 150 high has room for five rows, as 5 * 28.8 = 144.
                if (Between(0, 1) < Value("lit", 0.15f) &&
                    pitch * 1.2f * static_cast<float>(row + 1) < Value("y") + Value("depth", 400) - top) {
                    path += fmt::format("M{:.0f} {:.0f}h{:.0f}v{:.0f}h{:.0f}z",
                                        x + pitch * (static_cast<float>(column) + 0.6f),
                                        top + pitch * (1.2f * static_cast<float>(row) + 0.4f), pitch * 0.36f,
                                        pitch * 0.55f, -pitch * 0.36f);
                }
            }
        }
        return path;
    }

    pugi::xml_node _node;
    std::mt19937 _random;
};

std::string Printed(pugi::xml_node node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return text.str();
}

/// A sheet of large pictures, each with its own `data-pack` line, that may use `<skyline>` and `<specks>`.
void ConvertScenery(Job& job) {
    pugi::xml_document document;
    if (const auto result = document.load_string(job.text().c_str()); !result) {
        job.Fail(0, result.description());
    }
    for (const pugi::xpath_node& found : document.select_nodes("//skyline | //specks")) {
        pugi::xml_node node = found.node();
        const std::string svg =
            std::string_view(node.name()) == "skyline" ? Scatter(node).Skyline() : Scatter(node).Specks();
        // The group goes in beside the old element before that is removed, which keeps its place
        // in the drawing order. Attributes of the old element, such as a transform, are not
        // carried over.
        node.parent().insert_child_after("g", node).append_buffer(svg.data(), svg.size());
        node.parent().remove_child(node);
    }
    const pugi::xml_node root = document.document_element();
    for (const pugi::xml_node picture : root.children("svg")) {
        // The sheet's shared defs are copied into each picture so that references to them still
        // resolve there; if there are none, nothing is printed.
        std::string elements = Printed(root.child("defs"));
        for (const pugi::xml_node child : picture.children()) {
            elements += Printed(child);
        }
        job.Derive(fmt::format("{}.svg", picture.attribute("id").value()),
                   SvgFile(picture.attribute("width").as_int(), picture.attribute("height").as_int(), elements),
                   picture.attribute("data-pack").value());
    }
}

const Converter scenery({.name = "scenery", .endings = {".scenery.svg"}, .convert = ConvertScenery});

} // namespace
} // namespace drevan::pack
