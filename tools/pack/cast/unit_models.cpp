/*
 * Packs figures and weapons as GLB models, with the JSON that goes with them. A figure is put
 * together from the parts its looks name, and its springs are worked out from the same facets and
 * rig as its mesh. A weapon comes as a ready shape and gets a small rig of its own. WeaponRig and
 * the mapping both walk kMountBones, which keeps the bone names of the two in step.
 */
#include "pack/cast/unit_models.h"

#include "pack/cast/glb_writer.h"
#include "pack/converter.h"

namespace drevan::pack {
namespace {

using Json = nlohmann::json;

// Each name must also be a bone of the figure's rig, where WeaponRig looks up its position.
constexpr std::array kMountBones = {"GripR", "GripL", "FinR", "FinL", "FinTipR", "FinTipL"};

Rig WeaponRig(const Rig& figure) {
    Rig rig{figure.source, "Wpn_", {{"root", -1, {}}}};
    for (const char* name : kMountBones) {
        // All mounts hang directly from the root, bone 0, whatever their parents are in the
        // figure.
        rig.bones.push_back({name, 0, figure.bones[figure.IndexOf(name)].position});
    }
    return rig;
}

Json ToJson(glm::vec3 value) {
    return {{"x", value.x}, {"y", value.y}, {"z", value.z}};
}

bool Follows(const Facets& facets, const std::string& bone) {
    return std::ranges::any_of(facets, [&](const Facet& facet) {
        return std::ranges::any_of(facet.corners,
                                   [&](const Corner& corner) { return std::ranges::count(corner.bones, bone); });
    });
}

/// A spring for each bone that has a child named "...End" and carries some of the figure.
Json Springs(const Facets& figure, const Rig& rig) {
    // Starts as an array so that a figure without springs gets [] and not null.
    Json bones = Json::array();
    for (int end = 0; end < std::ssize(rig.bones); ++end) {
        const int bone = rig.bones[end].parent;
        // The name is tested first because a root's parent is -1, which must not be used as an
        // index.
        if (!rig.bones[end].name.ends_with("End") || !Follows(figure, rig.bones[bone].name)) {
            continue;
        }
        // An end bone must lie apart from its parent, as a zero reach has no direction to
        // normalize.
        const glm::vec3 reach = rig.OffsetFromParent(end) * kCentimetre;
        bones.push_back({
            {"transformName", rig.NodeName(bone)},
            {"refChildTransformName", rig.NodeName(end)},
            {"boneAxis", ToJson(glm::normalize(reach))},
            {"radius", 0.04},
            {"stiffnessForce", 0.013},
            {"dragForce", 0.11},
            {"springForce", ToJson({0, -0.001f, 0})},
            {"isGroundCollision", true},
            // Tethered near its resting place, it cannot swing through the body, however fast the figure moves.
            {"childConstraintA", rig.NodeName(rig.bones[bone].parent)},
            {"childConstraintOffsetA",
             ToJson(rig.OffsetFromParent(bone) * kCentimetre + reach + glm::vec3(0, 0, -0.2f))},
            {"childConstraintRadius", 0.27},
        });
    }
    return {{"bones", bones}, {"wind", {{"direction", ToJson({0.003f, -0.002f, -0.002f})}}}, {"springType", 0}};
}

} // namespace

void PackFigure(Job& job, const CastMember& member, const ShapeKit& kit, const Rig& rig) {
    Facets figure;
    for (const std::string& look : member.looks) {
        // A look without a part of that name is passed over without an error.
        if (kit.Has(look)) {
            Append(figure, kit.Build(look, member.palette, member.source));
        }
    }
    GlbWriter writer(rig, kCentimetre);
    writer.AddMesh("Body", figure, member.palette.Get("glow", member.source));

    const std::string name = member.Named("c");
    job.Emit(Destination::InArchive("chara/" + name, name, member.onDemand), ".glb", writer.Finish());
    job.Emit(Destination::InArchive("chara/" + name, "ssd_" + name, member.onDemand), ".json",
             Springs(figure, rig).dump());
}

void PackWeapon(Job& job, const CastMember& member, Facets shape, const Rig& rig) {
    if (member.carry != CastMember::Carry::Worn) {
        // The shape's origin lands on the right grip. A worn weapon keeps the place and bones it
        // came with.
        shape = Bound(Moved(std::move(shape), rig.bones[rig.IndexOf("GripR")].position), "GripR");
    }
    if (member.carry == CastMember::Carry::Pair) {
        // Mirroring follows the move; the other way round, both copies would be moved to the same
        // grip.
        Append(shape, Mirrored(shape));
    }
    GlbWriter writer(WeaponRig(rig), kCentimetre);
    writer.AddMesh("Wpn_Mesh", shape);

    const std::string name = member.Named("w");
    job.Emit(Destination::InArchive("weapon/" + name, name, member.onDemand), ".glb", writer.Finish());
}

void PackWeaponMappings(Job& job, const Rig& rig) {
    const Rig weapon = WeaponRig(rig);
    Json list;
    for (const char* name : kMountBones) {
        list.push_back({{"weaponTransform", weapon.prefix + name}, {"charaTransform", rig.prefix + name}});
    }
    Json asset;
    // Indexing a null value creates the object or array on the way, giving
    // {"weaponMappings":[{"list":[...]}]}.
    asset["weaponMappings"][0]["list"] = list;
    job.Derive("WeaponMappings.json", asset.dump(), "archive=weaponmappings container");
}

} // namespace drevan::pack
