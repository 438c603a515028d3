/*
 * Turns an art source into binary glTF files, one for each model or clip block. ConvertModels
 * first fills a kit from the shared folders and the file's own blocks, then walks the blocks in
 * order. BuildModel assembles meshes and nodes, while BuildClip samples keys once a frame. A rig
 * holds for the blocks after it, so it must stand before the models and clips that need it.
 */
#include <fmt/format.h>

#include "pack/cast/glb_writer.h"
#include "pack/cast/shape_kit.h"
#include "pack/converter.h"

namespace drevan::pack {
namespace {

/// Items are `Class field=value ...`; a field of a record is `record.field`.
nlohmann::json Components(const Statement& statement) {
    nlohmann::json components;
    for (const Phrase& item : statement.items) {
        for (const auto& [key, text] : item.options) {
            std::string path = "/" + key;
            // The key becomes a JSON pointer, so that `a.b` is written to /a/b and the record `a`
            // is made on the way.
            std::ranges::replace(path, '.', '/');
            // With exceptions off, text that is not JSON comes back as discarded and is kept as a
            // string: 3 and true keep their types, and a bare word needs no quotes.
            const auto value = nlohmann::json::parse(text, nullptr, false);
            components[item.Word(0)][nlohmann::json::json_pointer(path)] =
                value.is_discarded() ? nlohmann::json(text) : value;
        }
    }
    return components;
}

/// Stages are seen from within: the facets nearest the middle come first, so that the depth test rejects what stands
/// behind them before it is shaded.
Facets NearestFirst(Facets facets) {
    std::ranges::stable_sort(facets, {}, [](const Facet& facet) {
        const glm::vec3 center = facet.Center();
        // The squared distance from the vertical axis sorts like the distance itself; height plays
        // no part.
        return center.x * center.x + center.z * center.z;
    });
    return facets;
}

std::string BuildModel(const Block& block, const ShapeKit& kit, const Rig& rig) {
    GlbWriter writer(rig, 1);
    // Filled as the statements are read, so colours must stand above the meshes that use them.
    Palette palette;
    for (const Statement& statement : block.statements) {
        if (statement.Word(0) == "colours") {
            palette.SetAll(statement);
        } else if (statement.Word(0) == "mesh") {
            writer.AddMesh(statement.Word(1), NearestFirst(kit.Build(statement.Word(2), palette, statement)));
        } else if (statement.Word(0) == "node") {
            writer.AddNode(statement.Word(1), Turn(statement.OptionPoint("turn", 0)), Components(statement));
        } else {
            statement.Fail(fmt::format("unknown statement '{}'", statement.Word(0)));
        }
    }
    return writer.Finish();
}

/// Statements are `bone | frame angles offset | ...`. A bone holds its last key to the end of the clip.
std::string BuildClip(const Block& block, const Rig& rig) {
    // The last frame counts too: a length of 30 gives frames 0 to 30, which are 31 samples and one
    // second.
    BakedClip clip{block.Word(1), false, static_cast<int>(block.Number(0)) + 1, {}};
    for (const Statement& keys : block.statements) {
        if (keys.items.empty()) {
            keys.Fail("a bone needs keys");
        }
        const int bone = rig.IndexOf(keys.Word(0));
        for (int frame = 0; frame < clip.frameCount; ++frame) {
            const auto now = static_cast<float>(frame);
            const auto next = std::ranges::find_if(keys.items, [&](const Phrase& key) { return key.Number(0) > now; });
            // Before the first key, both ends are that key; after the last, both are the last one.
            // The amount is then 0, which also keeps smoothstep from dividing by an empty range.
            const Phrase& from = next == keys.items.begin() ? *next : *std::prev(next);
            const Phrase& to = next == keys.items.end() ? from : *next;
            // Between keys at 0 and 10, frame 5 gives 0.5 and frame 2 gives 0.104.
            const float amount = &from == &to ? 0 : glm::smoothstep(from.Number(0), to.Number(0), now);
            // The angles are mixed before they become a rotation, so keys of 0 and 360 degrees
            // make a full turn, which a mix of two quaternions would lose.
            clip.tracks[bone].rotations.push_back(Turn(glm::mix(from.Point(1), to.Point(1), amount)));
            // An animated translation replaces the node's own, so the rest offset has to be part
            // of it.
            clip.tracks[bone].positions.push_back(rig.OffsetFromParent(bone) +
                                                  glm::mix(from.Point(4), to.Point(4), amount));
        }
    }
    // The clip's file carries the rig's nodes as well, as the channels refer to them by index.
    GlbWriter writer(rig, 1);
    writer.AddClip(clip);
    return writer.Finish();
}

/// Stages and props, in metres: `model` blocks, with any `part`s, `rig` and `clip`s of their own.
void ConvertModels(Job& job) {
    const std::vector<Block> blocks = ParseArtSource(job.path(), job.text());
    ShapeKit kit;
    kit.AddFolder(job, "cast/_kit");
    kit.AddFolder(job, "stages/_kit");
    kit.Add(blocks);

    // Until a rig block is met the rig is empty, and meshes are written without a skin.
    Rig rig;
    for (const Block& block : blocks) {
        if (block.Word(0) == "rig") {
            rig = Rig::Parse(block);
        } else if (block.Word(0) == "model") {
            job.Emit(job.DestinationOf(block.Word(1)), ".glb", BuildModel(block, kit, rig));
        } else if (block.Word(0) == "clip") {
            job.Emit(Destination::InArchive("motion/" + block.Word(1), block.Word(1)), ".glb", BuildClip(block, rig));
        } else if (block.Word(0) != "part") {
            block.Fail("expected a model, a part, a rig or a clip");
        }
    }
}

const Converter models({.name = "models", .endings = {".models"}, .convert = ConvertModels});

} // namespace
} // namespace drevan::pack
