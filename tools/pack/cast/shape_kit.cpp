/*
 * Files `part` blocks by name and turns them into facets on request. Build walks a part's
 * statements in order, takes each shape from a primitive or, through Use, from another part, then
 * binds it to bones, arranges it and appends it. Build and Use call each other, handing down a
 * palette and a depth. A part is looked up only when it is built, so parts may be added in any
 * order before that.
 */
#include "pack/cast/shape_kit.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>
#include <random>

#include "pack/cast/primitives.h"
#include "pack/converter.h"

namespace drevan::pack {
namespace {

// The outermost part has depth 0, so 17 levels pass. A part that uses itself, directly or through
// others, runs into this limit.
constexpr int kMaxNesting = 16;

Facets Repeated(const Facets& facets, float count, const glm::mat4& step) {
    Facets all;
    glm::mat4 matrix(1);
    // The first copy stays in place because the matrix starts as the identity: row=3,10,0,0 puts
    // copies at x = 0, 10 and 20. A fraction in the count is dropped, and a count below 1 gives
    // nothing.
    for (int i = 0; i < static_cast<int>(count); ++i, matrix = step * matrix) {
        Append(all, Transformed(facets, matrix));
    }
    return all;
}

/// Makes each quad a little lighter or darker than its neighbours, the same way every time.
void Mottle(Facets& facets, float amount) {
    std::minstd_rand random(facets.size());
    float shade = 1;
    for (size_t i = 0; i < facets.size(); ++i) {
        // Only even indexes draw a new shade, so facets 0 and 1 share one. With amount 0.2, a draw
        // of 50 gives the factor 0.9.
        shade = i % 2 == 0 ? 1 - amount * static_cast<float>(random() % 100) / 100 : shade;
        facets[i].paint.color *= shade;
    }
}

/// Applies, in this order: scale, turn, at, row, ring, bearing, flip, mirror, mottle.
Facets Arranged(Facets facets, const Statement& statement) {
    const auto aboutY = [](float degrees) { return glm::mat4_cast(Turn({0, degrees, 0})); };
    // The rightmost matrix acts first, so `at` is neither scaled nor turned.
    facets = Transformed(std::move(facets), glm::translate(glm::mat4(1), statement.OptionPoint("at", 0)) *
                                                glm::mat4_cast(Turn(statement.OptionPoint("turn", 0))) *
                                                glm::scale(glm::mat4(1), statement.OptionPoint("scale", 1)));
    if (const auto row = statement.OptionNumbers("row"); row.size() == 4) {
        facets = Repeated(facets, row[0], glm::translate(glm::mat4(1), {row[1], row[2], row[3]}));
    } else if (!row.empty()) {
        statement.Fail("row takes a count and a step: row=3,10,0,0");
    }
    if (const auto ring = statement.OptionNumbers("ring"); !ring.empty()) {
        // A lone count spreads the copies over the full circle: ring=6 steps by 60 degrees.
        facets = Repeated(facets, ring[0], aboutY(ring.size() > 1 ? ring[1] : 360 / ring[0]));
    }
    facets = Transformed(std::move(facets), aboutY(statement.OptionNumber("bearing", 0)));
    if (statement.Has("flip")) {
        facets = Mirrored(std::move(facets));
    }
    if (statement.Has("mirror")) {
        Append(facets, Mirrored(facets));
    }
    // Mottling comes last so that copies made above draw shades of their own.
    Mottle(facets, statement.OptionNumber("mottle", 0));
    return facets;
}

} // namespace

void ShapeKit::Add(const std::vector<Block>& blocks) {
    for (const Block& block : blocks) {
        if (block.Word(0) == "part" && !_parts.emplace(block.Word(1), block).second) {
            block.Fail(fmt::format("there is already a part '{}'", block.Word(1)));
        }
    }
}

void ShapeKit::AddFolder(Job& job, std::string_view folder) {
    for (const std::string& path : job.List(folder)) {
        if (path.ends_with(".shapes")) {
            Add(ParseArtSource(path, job.Read(path)));
        }
    }
}

const Block& ShapeKit::Get(const std::string& name, const Phrase& where) const {
    if (!Has(name)) {
        where.Fail(fmt::format("unknown part '{}'", name));
    }
    return _parts.at(name);
}

Facets ShapeKit::Build(const std::string& name, const Palette& palette, const Phrase& where) const {
    return Build(Get(name, where), palette);
}

// The palette is a copy: a `colours` statement affects the statements below it, including the
// parts they use, but not the caller.
Facets ShapeKit::Build(const Block& part, Palette palette, int depth) const {
    if (depth > kMaxNesting) {
        part.Fail("this part uses itself");
    }
    Facets facets;
    for (const Statement& statement : part.statements) {
        if (statement.Word(0) == "colours") {
            palette.SetAll(statement);
            continue;
        }
        Facets shape = statement.Word(0) == "use" ? Use(statement, palette, depth) : BuildPrimitive(statement, palette);
        for (Facet& facet : shape) {
            facet.isEye |= statement.Has("iris");
        }
        Append(facets, Arranged(Bound(std::move(shape), statement.Option("bone", part.Option("bone"))), statement));
    }
    return facets;
}

Facets ShapeKit::Use(const Statement& statement, const Palette& palette, int depth) const {
    Palette recoloured = palette;
    for (const Phrase& item : statement.items) {
        recoloured.SetAll(item);
    }
    return Build(Get(statement.Word(1), statement), recoloured, depth + 1);
}

} // namespace drevan::pack
