/*
 * Builds the facets of basic shapes from one statement. Stacks, tubes, balls and boxes are first
 * described as rings, which Loft joins into bands and closes with caps, while plates are fanned
 * out directly. The items of a stack or tube together form one shape, but each ball or box item
 * makes its own. The order of a triangle's corners decides which way it faces, so much of the care
 * here goes into keeping that order.
 */
#include "pack/cast/primitives.h"

#include <fmt/format.h>

namespace drevan::pack {
namespace {

/// One cross-section of a lofted shape. Its paint is that of the band up to the next.
struct Ring {
    Corner center;
    glm::vec3 side{};
    glm::vec3 front{};
    Paint paint;
};

/// How a ring is walked: the statement's `sides`, `flat`, `round` and `arc`.
struct Outline {
    int sides = 6;
    float from = 0;
    float to = 360;
    float roundness = 1;
    bool open = false;

    // Angle 0 lies on the ring's front axis and 90 degrees on its side axis.
    Corner At(const Ring& ring, int step) const {
        const float angle = glm::radians(glm::mix(from, to, static_cast<float>(step) / static_cast<float>(sides)));
        const auto bulge = [&](float value) {
            // An exponent of 1 gives an ellipse, and 0 pushes a corner at 45 degrees out to the
            // full radii. Values near zero are forced to 0, because a rounding residue raised to
            // the power 0 would become 1.
            return std::abs(value) < 1e-4f ? 0 : std::copysign(std::pow(std::abs(value), roundness), value);
        };
        return {ring.center.position + ring.side * bulge(std::sin(angle)) + ring.front * bulge(std::cos(angle)),
                ring.center.bones};
    }
};

Outline ReadOutline(const Statement& statement) {
    Outline outline;
    outline.sides = static_cast<int>(statement.OptionNumber("sides", 6));
    outline.roundness = statement.OptionNumber("round", 1);
    if (const auto arc = statement.OptionNumbers("arc"); arc.size() == 2) {
        outline.from = arc[0];
        outline.to = arc[1];
        outline.open = true;
    } else if (statement.Has("flat")) {
        // Half a step puts a side at the front instead of a corner: six sides run from 30 to 390
        // degrees.
        outline.from = 180.0f / static_cast<float>(outline.sides);
        outline.to += outline.from;
    }
    return outline;
}

void AddFacet(Facets& facets, const Corner& a, const Corner& b, const Corner& c, Paint paint) {
    const Facet facet{{a, b, c}, paint};
    // Drops triangles without area, such as those where a ring of radius 0 draws two corners
    // together.
    if (glm::length(facet.Normal()) > 1e-5f) {
        facets.push_back(facet);
    }
}

Facets Loft(const std::vector<Ring>& rings, Outline outline) {
    // Needs at least two rings. They are summed so that a first ring of radius 0 still gives an
    // axis. When the path runs against that axis, as in a stack listed from top to bottom, walking
    // the outline backwards keeps the facets facing out.
    const glm::vec3 axis = glm::cross(rings[0].front + rings[1].front, rings[0].side + rings[1].side);
    if (glm::dot(axis, rings[1].center.position - rings[0].center.position) < 0) {
        std::swap(outline.from, outline.to);
    }
    Facets facets;
    for (int step = 0; step < outline.sides; ++step) {
        for (size_t i = 0; i + 1 < rings.size(); ++i) {
            const Corner a = outline.At(rings[i], step);
            const Corner b = outline.At(rings[i], step + 1);
            const Corner c = outline.At(rings[i + 1], step + 1);
            const Corner d = outline.At(rings[i + 1], step);
            AddFacet(facets, a, b, c, rings[i].paint);
            AddFacet(facets, a, c, d, rings[i].paint);
            // An arc leaves the inside in view, so each triangle gets a darker twin wound the
            // other way.
            if (outline.open) {
                AddFacet(facets, a, c, b, rings[i].paint.Darker());
                AddFacet(facets, a, d, c, rings[i].paint.Darker());
            }
        }
    }
    // Closed shapes get a fan at both ends, of four triangles for six sides. The first is wound in
    // reverse, to face away from the last.
    for (int step = 1; !outline.open && step + 1 < outline.sides; ++step) {
        const Ring& first = rings.front();
        const Ring& last = rings.back();
        AddFacet(facets, outline.At(first, 0), outline.At(first, step + 1), outline.At(first, step), first.paint);
        AddFacet(facets, outline.At(last, 0), outline.At(last, step), outline.At(last, step + 1), last.paint);
    }
    return facets;
}

/// Items are `x y z radius [depth radius] [@Bone[+Bone]] [colour]`; bones and colour hold for the rings that follow.
std::vector<Ring> ReadRings(const Statement& statement, const Palette& palette, Paint paint) {
    if (statement.items.size() < 2) {
        statement.Fail("a shape needs at least two rings");
    }
    std::vector<Ring> rings;
    std::array<std::string, 2> bones;
    for (const Phrase& item : statement.items) {
        for (const std::string& word : item.words) {
            // Only words with @ are split at a plus, so "red+" still reaches the palette as a
            // lighter red.
            if (!word.starts_with('@')) {
                paint = palette.Get(word, item);
            } else if (const size_t plus = word.find('+'); plus != std::string::npos) {
                bones = {word.substr(1, plus - 1), word.substr(plus + 1)};
            } else {
                bones = {word.substr(1), ""};
            }
        }
        // With four numbers the ring is as deep as it is wide; 0 10 0 3 2 makes it 3 to the side
        // and 2 to the front.
        const float depth = item.Number(item.numbers.size() > 4 ? 4 : 3);
        rings.push_back({{item.Point(), bones}, {item.Number(3), 0, 0}, {0, 0, depth}, paint});
    }
    return rings;
}

/// Stands each ring across the path, carrying the first ring's sideways axis along so that the tube does not twist.
std::vector<Ring> AcrossPath(std::vector<Ring> rings) {
    // The small z part leaves something to carry when the path runs straight along x: the side
    // axis then becomes z.
    glm::vec3 side(1, 0, 0.01f);
    for (size_t i = 0; i < rings.size(); ++i) {
        // End rings use their one neighbour, inner rings the line between both. Those two
        // positions must differ for a direction to exist.
        const glm::vec3 along = glm::normalize(rings[std::min(i + 1, rings.size() - 1)].center.position -
                                               rings[i > 0 ? i - 1 : 0].center.position);
        side = glm::normalize(side - along * glm::dot(side, along));
        rings[i].side = side * rings[i].side.x;
        rings[i].front = glm::cross(side, along) * rings[i].front.z;
    }
    return rings;
}

Ring LevelRing(glm::vec3 center, glm::vec3 radii, float height, float girth, Paint paint) {
    return {{center + glm::vec3(0, radii.y * height, 0), {}}, {radii.x * girth, 0, 0}, {0, 0, radii.z * girth}, paint};
}

Facets Ball(const Phrase& item, const Outline& outline, Paint paint) {
    const glm::vec3 radii = item.numbers.size() > 4 ? item.Point(3) : glm::vec3(item.Number(3));
    std::vector<Ring> rings;
    // A radius of 10 gives rings at heights -10, -4, 4 and 10 with radii 4, 10, 10 and 4.
    for (const auto& [height, girth] : {std::pair(-1.0f, 0.4f), {-0.4f, 1.0f}, {0.4f, 1.0f}, {1.0f, 0.4f}}) {
        rings.push_back(LevelRing(item.Point(), radii, height, girth, paint));
    }
    return Loft(rings, outline);
}

Facets Box(const Phrase& item, Paint paint) {
    const glm::vec3 half = item.Point(3) / 2.0f;
    // Four corners starting at 45 degrees with roundness 0 land on the full half sizes, so a box
    // of 4 6 2 reaches 2, 3 and 1 each way.
    return Loft({LevelRing(item.Point(), half, -1, 1, paint), LevelRing(item.Point(), half, 1, 1, paint)},
                {.sides = 4, .from = 45, .to = 405, .roundness = 0});
}

/// A fan from the first point. It is seen from +z (from above when it is level), or from both sides with `both`.
Facets Plate(const Statement& statement, Paint paint) {
    Facets facets;
    const auto corner = [&](size_t index) { return Corner{statement.items[index].Point(), {}}; };
    for (size_t i = 1; i + 1 < statement.items.size(); ++i) {
        const Facet facet{{corner(0), corner(i), corner(i + 1)}, paint};
        // The small y part settles level plates, whose normal has no z: one facing up counts as
        // seen.
        const bool facesViewer = glm::dot(facet.Normal(), glm::vec3(0, 0.01f, 1)) > 0;
        if (facesViewer || statement.Has("both")) {
            AddFacet(facets, corner(0), corner(i), corner(i + 1), paint);
        }
        if (!facesViewer || statement.Has("both")) {
            AddFacet(facets, corner(0), corner(i + 1), corner(i), paint);
        }
    }
    return facets;
}

} // namespace

Facets BuildPrimitive(const Statement& statement, const Palette& palette) {
    const std::string& kind = statement.Word(0);
    const Paint paint = palette.Get(statement.Word(1), statement);
    if (kind == "stack") {
        return Loft(ReadRings(statement, palette, paint), ReadOutline(statement));
    }
    if (kind == "tube") {
        return Loft(AcrossPath(ReadRings(statement, palette, paint)), ReadOutline(statement));
    }
    if (kind == "plate") {
        return Plate(statement, paint);
    }
    if (kind != "ball" && kind != "box") {
        statement.Fail(fmt::format("unknown shape '{}'", kind));
    }
    Facets facets;
    for (const Phrase& item : statement.items) {
        Append(facets, kind == "ball" ? Ball(item, ReadOutline(statement), paint) : Box(item, paint));
    }
    return facets;
}

} // namespace drevan::pack
