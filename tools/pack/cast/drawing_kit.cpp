/*
 * Loads SVG documents, indexes their top-level groups by id, and draws a named piece as plain SVG
 * for a given sitter. Drawing is one recursive walk: Piece looks up a node, Children filters what
 * is inside, and Element copies it or replaces it with other pieces. All of them append to one
 * string, so the order of calls is the order of the output. The documents stay in the kit because
 * the indexed nodes point into them.
 */
#include "pack/cast/drawing_kit.h"

#include <fmt/format.h>

#include "pack/converter.h"

namespace drevan::pack {

/// Copies pieces out as plain SVG, following their includes and filling in the sitter's colours.
class DrawingKit::Painter {
public:
    Painter(const DrawingKit& kit, const Sitter& sitter) : _kit(kit), _sitter(sitter) {}

    /// What a group hands down to the elements inside it.
    struct Manner {
        /// Only the children of a look that are on this layer are drawn.
        std::string_view layer;
        /// One colour for everything: a silhouette.
        std::string_view flat;
        // Darkens the colours; set for the flipped copy of an element whose mirror attribute says
        // so.
        bool shaded = false;
        int depth = 0;
    };

    // The manner is passed by value, so depth counts the nesting along one path and not the pieces
    // drawn in total. Pieces that include each other end in this error at level 17 rather than
    // recursing without end.
    void Piece(const std::string& name, Manner manner) {
        if (!_kit.Has(name) || ++manner.depth > kMaxNesting) {
            _sitter.source.Fail(fmt::format("cannot draw the piece '{}'", name));
        }
        Children(_kit._pieces.at(name), manner);
    }

    std::string svg;

private:
    static constexpr int kMaxNesting = 16;

    // Skips text and comments, elements for another layer, and those whose mood attribute lacks
    // the sitter's mood. An element with neither attribute is always drawn.
    void Children(pugi::xml_node parent, Manner manner) {
        for (const pugi::xml_node child : parent.children()) {
            const std::string_view layer = child.attribute("layer").value();
            const std::string_view moods = child.attribute("mood").value();
            if (child.type() != pugi::node_element || (!layer.empty() && layer != manner.layer) ||
                (!moods.empty() && moods.find(_sitter.mood) == std::string_view::npos)) {
                continue;
            }
            Element(child, manner);
            if (const pugi::xml_attribute mirror = child.attribute("mirror")) {
                Manner other = manner;
                other.shaded = std::string_view(mirror.value()) == "shaded";
                // Flips around x = 0, so a mirrored element has to be drawn with its axis of
                // symmetry there.
                svg += R"svg(<g transform="scale(-1 1)">)svg";
                Element(child, other);
                svg += "</g>";
            }
        }
    }

    // The tags piece, looks and slot do not appear in the result; what they stand for takes their
    // place. A flat colour set here replaces the inherited one for everything inside.
    void Element(pugi::xml_node node, Manner manner) {
        const std::string_view tag = node.name();
        if (const pugi::xml_attribute flat = node.attribute("flat")) {
            manner.flat = flat.value();
        }
        if (tag == "piece") {
            Piece(node.attribute("name").value(), manner);
        } else if (tag == "looks") {
            manner.layer = node.attribute("on").value();
            for (const std::string& look : _sitter.looks) {
                // A look without a piece in this kit is passed over, whereas a piece included by
                // name must exist.
                if (_kit.Has(look)) {
                    Piece(look, manner);
                }
            }
        } else if (tag == "slot") {
            const auto found = _sitter.slots.find(node.attribute("name").value());
            // Finished SVG has its own colours, so a slot stays empty inside a silhouette.
            svg += found != _sitter.slots.end() && manner.flat.empty() ? found->second : "";
        } else {
            svg += fmt::format("<{}", tag);
            Attributes(node, manner);
            svg += '>';
            Children(node, manner);
            svg += fmt::format("</{}>", tag);
        }
    }

    void Attributes(pugi::xml_node node, const Manner& manner) {
        for (const pugi::xml_attribute attribute : node.attributes()) {
            const std::string_view name = attribute.name();
            std::string value = attribute.value();
            // The value none and url references are kept even in a silhouette. A gradient still
            // turns flat, because its stop-color values pass through here.
            if ((name == "fill" || name == "stroke" || name == "stop-color") && value != "none" &&
                !value.starts_with("url")) {
                const Paint paint = _sitter.palette.Get(manner.flat.empty() ? value : manner.flat, _sitter.source);
                value = (manner.shaded ? paint.Darker() : paint).Hex();
            }
            // These steer the drawing and are not part of SVG.
            if (name != "layer" && name != "mood" && name != "mirror" && name != "flat") {
                svg += fmt::format(R"( {}="{}")", name, value);
            }
        }
    }

    const DrawingKit& _kit;
    const Sitter& _sitter;
};

void DrawingKit::Add(const std::string& file, const std::string& text) {
    // A deque does not move its elements when it grows at the end, so nodes from earlier documents
    // stay valid.
    pugi::xml_document& document = _documents.emplace_back();
    if (const auto result = document.load_string(text.c_str()); !result) {
        const auto line = std::count(text.begin(), text.begin() + std::min(result.offset, std::ssize(text)), '\n');
        throw ContentError(file, static_cast<int>(line) + 1, result.description());
    }
    // Only direct children of the root become pieces, and their ids must be unique across all the
    // files added.
    for (const pugi::xml_node piece : document.document_element().children("g")) {
        if (!_pieces.emplace(piece.attribute("id").value(), piece).second) {
            throw ContentError(file, 0, fmt::format("there is already a piece '{}'", piece.attribute("id").value()));
        }
    }
}

void DrawingKit::AddFolder(Job& job, std::string_view folder) {
    for (const std::string& path : job.List(folder)) {
        if (path.ends_with(".svg")) {
            Add(path, job.Read(path));
        }
    }
}

std::string DrawingKit::Draw(const std::string& name, const Sitter& sitter) const {
    Painter painter(*this, sitter);
    // Starts with no layer, so children that name one are left out until a looks element sets it.
    painter.Piece(name, {});
    return std::move(painter.svg);
}

} // namespace drevan::pack
