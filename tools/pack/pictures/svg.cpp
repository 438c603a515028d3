// Vector art: one picture or a sheet of them, drawn as textures or as the sprites of an atlas.

#include "engine/core/strings.h"
#include "pack/pictures/atlas.h"
#include "pack/pictures/bitmap.h"
#include "pack/text.h"

namespace drevan::pack {
namespace {

constexpr int MaxTextureSize = 4096;

bool IsSheetPicture(pugi::xml_node node) {
    return node.name() == std::string_view("svg") && node.attribute("id");
}

std::vector<float> Numbers(std::string_view text) {
    // Commas and spaces both divide: "0,0 24 24" gives four numbers. Reading stops at the first
    // thing that is no number, so the list can come out short.
    std::istringstream stream(ReplaceAll(text, ",", " "));
    return {std::istream_iterator<float>(stream), {}};
}

/// A document of the picture alone, with what the sheet shares among its pictures.
std::string Isolate(pugi::xml_node picture, float width, float height) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_copy(picture);
    // Only fills gaps, so whoever comes first wins: the picture's own attributes, then the
    // defaults below, then those of the sheet. The sheet's viewBox is therefore never inherited.
    const auto setDefault = [&](const char* name, const std::string& value) {
        if (!root.attribute(name)) {
            root.append_attribute(name) = value.c_str();
        }
    };
    setDefault("xmlns", "http://www.w3.org/2000/svg");
    setDefault("xmlns:xlink", "http://www.w3.org/1999/xlink");
    setDefault("viewBox", fmt::format("0 0 {} {}", width, height));
    root.remove_attribute("x");
    root.remove_attribute("y");

    // A picture that is the root has the document itself as its parent, and nothing to inherit.
    if (const pugi::xml_node sheet = picture.parent(); sheet.type() == pugi::node_element) {
        for (const pugi::xml_attribute inherited : sheet.attributes()) {
            setDefault(inherited.name(), inherited.value());
        }
        // Inside defs, shared shapes and gradients can be referred to but are not drawn by
        // themselves.
        pugi::xml_node shared = root.prepend_child("defs");
        for (const pugi::xml_node child : sheet.children()) {
            if (!IsSheetPicture(child)) {
                shared.append_copy(child);
            }
        }
    }
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return text.str();
}

std::string Draw(pugi::xml_node picture, float scale, int maxSize) {
    std::vector<float> box = Numbers(picture.attribute("viewBox").value());
    // A missing viewBox counts as zeros, so a picture that has no width or height either fails the
    // check below.
    box.resize(4);
    const float width = picture.attribute("width").as_float(box[2]);
    const float height = picture.attribute("height").as_float(box[3]);
    const auto pixels = [&](float size) {
        const float scaled = std::round(size * scale);
        // Written as a negation so that NaN fails too. A width of 24 at scale 2 gives 48 pixels; a
        // scale of 0 gives 0 and is refused.
        if (!(scaled >= 1 && scaled <= static_cast<float>(maxSize))) {
            throw std::runtime_error(fmt::format("width and height times scale must be from 1 to {}", maxSize));
        }
        return static_cast<int>(scaled);
    };
    return Bitmap::FromSvg(Isolate(picture, width, height), pixels(width), pixels(height)).ToPng();
}

std::array<float, 4> BorderOf(pugi::xml_node picture, float scale) {
    const std::vector<float> numbers = Numbers(picture.attribute("data-border").as_string("0"));
    if (numbers.size() != 1 && numbers.size() != 4) {
        throw std::runtime_error("data-border takes one number or four");
    }
    std::array<float, 4> border{};
    for (size_t side = 0; side < border.size(); ++side) {
        // One number serves all sides, since side % 1 is 0; of four, each side takes its own. "3"
        // at scale 2 gives 6 all round.
        border[side] = numbers[side % numbers.size()] * scale;
    }
    return border;
}

void ConvertPicture(Job& job, pugi::xml_node picture, const std::string& name, int line) {
    std::vector<std::string> names = SplitWords(picture.attribute("data-names").value());
    names.insert(names.begin(), name);
    const std::optional<std::string> atlas = job.Option("atlas");
    // Text that is no number becomes 0, which Draw then refuses. Sprites of an atlas are drawn at
    // twice their size unless told otherwise.
    const float scale = ParseFloat(job.Option("scale").value_or(atlas ? "2" : "1")).value_or(0);

    if (atlas) {
        // One piece carries all the names, so the picture takes up space in the atlas only once.
        const AtlasSprite sprite{names, line, scale, BorderOf(picture, scale),
                                 Draw(picture, scale, AtlasSprite::MaxSize)};
        job.Contribute(job.Option("archive") ? job.DestinationOf(*atlas) : Destination::BuiltIn(*atlas),
                       sprite.ToPiece());
        return;
    }
    const std::string png = Draw(picture, scale, MaxTextureSize);
    // Outside an atlas each name gets an asset of its own with the same bytes, drawn once.
    for (const std::string& each : names) {
        job.Emit(job.DestinationOf(each), ".png", png);
    }
}

void ConvertSvg(Job& job) {
    pugi::xml_document document;
    ParseXml(job.path(), job.text(), document);
    const pugi::xml_node root = document.document_element();
    const bool isSheet = root.find_child(IsSheetPicture);
    // A sheet yields its svg children, another document its root element, which then goes by the
    // name of the job.
    for (const pugi::xml_node picture : isSheet ? root.children("svg") : document.children(root.name())) {
        const int line = LineAt(job.text(), picture.offset_debug());
        try {
            ConvertPicture(job, picture, isSheet ? picture.attribute("id").value() : job.name(), line);
        } catch (const std::runtime_error& error) {
            // Draw and BorderOf know nothing of lines, so their errors get the line of the picture
            // here.
            job.Fail(line, error.what());
        }
    }
}

// MergeAtlas reads the pieces that ConvertPicture contributes, so the two belong to the same
// converter.
const Converter svg({.name = "svg", .endings = {".svg"}, .convert = ConvertSvg, .merge = MergeAtlas});

} // namespace
} // namespace drevan::pack
