/*
 * Loads figures, weapons, motions and stages from the packed content directory and checks that
 * data and art agree. Nothing is packed here, so the content must have been packed before these
 * tests run. The lists and tables in the archives drive the first two tests, which follow the
 * names found there to further archives. Much of what they check is held together only by names,
 * of nodes, motions and archives.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/codec/obfuscated_text.h"
#include "engine/archives/archive.h"
#include "engine/archives/object_template.h"
#include "engine/archives/text_asset.h"
#include "engine/core/build_info.h"
#include "engine/core/strings.h"
#include "engine/render/atmosphere.h"
#include "engine/render/gltf/gltf_clips.h"
#include "engine/render/mesh_drawer.h"
#include "engine/scene/engine.h"
#include "units/codec/motion_script_table.h"

namespace drevan {
namespace {

/// Checks the sample cast, as packed, against what the battle takes for granted.
class PackedCastTest : public testing::Test {
protected:
    // Throws when the archive or the asset is lacking, so callers use the result without a null
    // check and the failing test names what it missed. The archive is let go on return; the asset
    // lives on by itself.
    template <typename T>
    static std::shared_ptr<T> Load(const std::string& archive, const std::string& asset) {
        const auto file = Archive::Open(BuildInfo::PackedContentDirectory() / "archives" / (archive + ".zip"));
        const auto loaded = file ? file->Load<T>(asset) : nullptr;
        if (!loaded) {
            throw std::runtime_error(archive + " lacks " + asset);
        }
        return loaded;
    }

    static std::string Bytes(const std::string& archive, const std::string& asset) {
        return Load<TextAsset>(archive, asset)->bytes;
    }

    // The archive has the document's name in lower case, and the asset has the name as given. The
    // bytes are encoded, so they are decoded before parsing.
    static nlohmann::json Document(const std::string& name) {
        return nlohmann::json::parse(ObfuscatedText::Decode(Bytes(ToLower(name), name)));
    }

    Engine engine;
};

TEST_F(PackedCastTest, EveryFigureAndWeaponHasTheNodesThatAreAskedForByName) {
    const auto mounts = Document("WeaponMappings")["weaponMappings"][0]["list"];
    const auto parts = Document("BodyPartMappings")["bodyPartMappings"];
    std::istringstream weapons(Bytes("idlist", "WeaponIconImageList"));
    int count = 0;
    for (std::string weapon; weapons >> weapon; ++count) {
        SCOPED_TRACE(weapon);
        // Figure and weapon share all but the first letter of their names: a weapon w12 would
        // belong to figure c12.
        const std::string model = "c" + weapon.substr(1);
        const auto figure = Load<ObjectTemplate>("chara/" + model, model)->Instantiate();
        // The weapon is put under the figure before the nodes are gathered, so the names of both
        // land in one set.
        Load<ObjectTemplate>("weapon/" + weapon, weapon)->Instantiate(figure);

        std::set<std::string> nodes;
        // Inactive nodes count too, since they can be asked for later. A name that occurs twice
        // fails here, because a search by name could then find the wrong node.
        figure->ForEachInTree(Include::Inactive,
                              [&](SceneObject& node) { EXPECT_TRUE(nodes.insert(node.name()).second) << node.name(); });
        std::vector<std::string> wanted = {"Chr_root", "Chr_Waist", "Chr_Spine1", "Chr_Head"};
        // Adds the value of each key in each row to the wanted names. A row without the key
        // throws, which ends the test.
        const auto want = [&](const nlohmann::json& rows, std::initializer_list<const char*> keys) {
            for (const auto& row : rows) {
                for (const char* key : keys) {
                    wanted.push_back(row.at(key));
                }
            }
        };
        want(mounts, {"weaponTransform", "charaTransform"});
        want(parts, {"transformName"});
        // This document is parsed as it is, without the decoding that Document does.
        want(nlohmann::json::parse(Bytes("chara/" + model, "ssd_" + model))["bones"],
             {"transformName", "refChildTransformName", "childConstraintA"});
        for (const std::string& name : wanted) {
            EXPECT_TRUE(nodes.contains(name)) << name;
        }

        const auto body = figure->FindInTree("Body")->GetComponent<SkinnedMeshDrawer>();
        EXPECT_EQ(body->materials.size(), 2) << "the body and the eyes";
        // The lowest point of the posed body is within 2 centimetres of the ground, so the figure
        // neither floats nor sinks.
        EXPECT_NEAR(body->PosedBounds().min.y, 0, 0.02f);
    }
    // An empty or shortened list would pass the loop above without checking much; this catches it.
    EXPECT_GE(count, 16);
}

TEST_F(PackedCastTest, EveryStyleCanFightAndHitsWithinItsClips) {
    MotionScriptTable scripts;
    ReadMotionScripts(Bytes("motionscript", "ms"), scripts);
    for (const auto& [name, script] : scripts) {
        SCOPED_TRACE(name);
        const GltfClip clip = ReadGltfClips(Bytes("motion/" + name, script->motionName)).at(0);
        // Timings are frames at 30 per second and the length is in seconds: in a clip of 0.5
        // seconds both must come before frame 15.
        EXPECT_LT(static_cast<float>(std::max(script->hitTiming, script->branchFrame)), clip.length * 30);
        EXPECT_TRUE(std::ranges::is_sorted(script->frameCommands, {}, &MSFrameCommand::executionFrame));
        for (const GltfTrack& track : clip.tracks) {
            // A looping clip must end where it starts, or it jumps at the seam. The raw four
            // numbers are compared, so a rotation that ends on the negated quaternion fails,
            // although it is the same rotation.
            EXPECT_TRUE(!clip.loops || glm::distance(track.values.front(), track.values.back()) < 0.001f) << track.node;
        }
    }
    for (const std::string style : {"blade", "heavy", "claw", "lash", "giant", "gun", "cast"}) {
        SCOPED_TRACE(style);
        // Looks up a script such as blade_attack1. A lacking one throws and ends the test for the
        // remaining styles as well.
        const auto script = [&](const char* motion) { return *scripts.at(style + "_" + motion); };
        for (const char* motion : {"attack1", "attack2", "attack3", "finish", "strike", "support"}) {
            EXPECT_GT(script(motion).hitTiming, 0) << motion;
        }
        for (const char* motion : {"attack1", "attack2"}) {
            // The branch into the next attack must come after the hit, or going on early would
            // skip the blow.
            EXPECT_GT(script(motion).branchFrame, script(motion).hitTiming) << motion;
        }
        // Holds both ways: gun and cast attack from where they stand, and the other five styles
        // must move.
        EXPECT_EQ(script("attack1").moveType == MotionScript::MoveType::NONE, style == "gun" || style == "cast");
        EXPECT_EQ(script("charge").actionType, MotionScript::ActionType::STANCE);
        EXPECT_EQ(script("support").actionType, MotionScript::ActionType::STANCE);
    }
}

TEST_F(PackedCastTest, EveryStageHasItsRootAndItsOwnAir) {
    for (const std::string number : {"0001", "0002", "0003"}) {
        const auto stage = Load<ObjectTemplate>("bg/bg" + number, "Scenes/SceneBg" + number)->Instantiate();
        EXPECT_TRUE(stage->FindChild("BgRoot")->GetComponent<MeshDrawer>());
        EXPECT_TRUE(Atmosphere::Current().fog.enabled);
        // Put away before the next stage loads, so that the fog of this one does not answer for
        // the next.
        stage->SetActive(false);
    }
}

} // namespace
} // namespace drevan
