/*
 * Stores poses as named controls and solves them into bone rotations for a rig. The solver first
 * records turns in the figure's space: the trunk, then the right limbs, then the left, since the
 * left hand may be tied to the right one. Limbs are bent by finding where the middle joint must
 * lie between two fixed lengths. At the end the turns are made relative to each bone's parent.
 */
#include "pack/cast/pose.h"

#include <fmt/format.h>
#include <set>

#include "pack/cast/facets.h"

namespace drevan::pack {
namespace {

const std::set<std::string> kSingleControls = {"hips", "pelvis", "chest", "head", "lift", "tumble", "hold"};
/// Written for the right side; the left reads them in a mirror.
const std::set<std::string> kPairedControls = {"hand", "aim", "foot", "toe", "fin", "tip"};

// In a mirror across x = 0 a turn about x keeps its sense while turns about y and z reverse, so 10
// 20 30 becomes 10 -20 -30.
glm::vec3 MirroredAngles(glm::vec3 degrees) {
    return {degrees.x, -degrees.y, -degrees.z};
}

/// Works down the rig, keeping each posed bone's place and turn in the figure's space.
class Solver {
public:
    Solver(const Pose& pose, const Rig& rig) : _pose(pose), _rig(rig) {}

    BonePose Run() {
        const int waist = _rig.IndexOf("Waist");
        _turns[waist] = Turn(_pose["pelvis"]);
        _turns[_rig.IndexOf("Spine1")] = Turn(_pose["chest"]);
        _turns[_rig.IndexOf("Head")] = Turn(_pose["head"]);
        PoseSide("R", 1);
        PoseSide("L", -1);

        BonePose result;
        for (const auto& [bone, turn] : _turns) {
            result.rotations[bone] = glm::inverse(TurnOf(_rig.bones[bone].parent)) * turn;
        }
        // Tumble and lift come in after the limbs are solved, so hands and feet travel with the
        // body. Hips is already part of PlaceOf, so moving the hips bends the legs while the feet
        // stay put.
        result.rotations[waist] = Turn(_pose["tumble"]) * result.rotations[waist];
        result.waistPosition = _rig.OffsetFromParent(waist) + _pose["hips"] + _pose["lift"];
        return result;
    }

private:
    glm::quat TurnOf(int bone) const { return _turns.contains(bone) ? _turns.at(bone) : glm::quat(1, 0, 0, 0); }

    // Climbs to the waist, so it works only for the waist and bones below it; turns of the bones
    // on the way must already be set.
    glm::vec3 PlaceOf(int bone) const {
        if (bone == _rig.IndexOf("Waist")) {
            return _rig.bones[bone].position + _pose["hips"];
        }
        const int parent = _rig.bones[bone].parent;
        return PlaceOf(parent) + TurnOf(parent) * _rig.OffsetFromParent(bone);
    }

    void PoseSide(const std::string& side, float sign) {
        const auto bone = [&](const char* name) { return _rig.IndexOf(name + side); };
        const auto offset = [&](const char* control) { return _pose[control + side] * glm::vec3(sign, 1, 1); };
        const auto turn = [&](const char* control) {
            return Turn(sign > 0 ? _pose[control + side] : MirroredAngles(_pose[control + side]));
        };
        const glm::quat chest = TurnOf(_rig.IndexOf("Spine1"));

        // Turning the pole by the toe's y keeps the knee pointing the way the foot does.
        const glm::vec3 knee = Turn({0, sign * _pose["toe" + side].y, 0}) * glm::vec3(0, 0.2f, 1);
        Reach(bone("Foot"), _rig.bones[bone("Foot")].position + offset("foot"), knee, 1);
        _turns[bone("Foot")] = turn("toe");

        glm::vec3 hand = PlaceOf(bone("Arm")) + offset("hand");
        // The hold control blends from the free hand to a point on the right hand's z axis: x is
        // the share, y the distance. With 1 5 0 the left hand aims 5 units out from the right.
        if (sign < 0) {
            const int right = _rig.IndexOf("HandR");
            hand = glm::mix(hand, PlaceOf(right) + TurnOf(right) * glm::vec3(0, 0, _pose["hold"].y), _pose["hold"].x);
        }
        Reach(bone("Hand"), hand, chest * glm::vec3(sign * 0.6f, -0.5f, -0.7f), -1);
        _turns[bone("Hand")] = turn("aim");

        _turns[bone("Fin")] = chest * turn("fin");
        _turns[bone("FinTip")] = _turns[bone("Fin")] * turn("tip");
    }

    /// Turns the two bones above `end`, with their joint towards `pole`. `bend` is 1 for a knee and -1 for an elbow.
    void Reach(int end, glm::vec3 target, glm::vec3 pole, float bend) {
        const int lower = _rig.bones[end].parent;
        const int upper = _rig.bones[lower].parent;
        const float a = glm::length(_rig.OffsetFromParent(lower));
        const float b = glm::length(_rig.OffsetFromParent(end));

        const glm::vec3 span = target - PlaceOf(upper);
        const glm::vec3 along = glm::length(span) > 1e-3f ? glm::normalize(span) : glm::vec3(0, -1, 0);
        // A target out of reach is pulled in: two bones of 30 stretch to at most 59.94, which
        // leaves a slight bend to fix the hinge.
        const float distance = glm::clamp(glm::length(span), 0.2f * (a + b), 0.999f * (a + b));
        const glm::vec3 out = glm::normalize(pole - along * glm::dot(pole, along));
        // Law of cosines: for two bones of 30 and a distance of 48, the joint lies 24 along the
        // line and sqrt(900 - 576) = 18 out from it.
        const float toJoint = (a * a - b * b + distance * distance) / (2 * distance);
        const glm::vec3 joint = along * toJoint + out * std::sqrt(std::max(a * a - toJoint * toJoint, 0.0f));

        // The sign brings the hinge out near +x both for a knee bending forward and for an elbow
        // bending back, to match the rest hinge below; otherwise the bones would roll half a turn.
        const glm::vec3 hinge = glm::cross(out, along) * bend;
        _turns[upper] = Basis(joint, hinge) * glm::inverse(Basis(_rig.OffsetFromParent(lower), {1, 0, 0}));
        _turns[lower] =
            Basis(along * distance - joint, hinge) * glm::inverse(Basis(_rig.OffsetFromParent(end), {1, 0, 0}));
    }

    // The y axis follows the bone and x is the hinge made square to it, so the two must not be
    // parallel.
    static glm::quat Basis(glm::vec3 direction, glm::vec3 hinge) {
        const glm::vec3 y = glm::normalize(direction);
        const glm::vec3 z = glm::normalize(glm::cross(hinge, y));
        return glm::quat_cast(glm::mat3(glm::cross(y, z), y, z));
    }

    const Pose& _pose;
    const Rig& _rig;
    std::map<int, glm::quat> _turns;
};

} // namespace

void Pose::Set(const Phrase& phrase) {
    const std::string& name = phrase.Word(0);
    const bool sided = name.ends_with('R') || name.ends_with('L');
    if (kPairedControls.contains(name)) {
        _controls[name + "R"] = _controls[name + "L"] = phrase.Point();
    } else if (sided ? kPairedControls.contains(name.substr(0, name.size() - 1)) : kSingleControls.contains(name)) {
        _controls[name] = phrase.Point();
    } else {
        phrase.Fail(fmt::format("unknown control '{}'", name));
    }
}

glm::vec3 Pose::operator[](const std::string& control) const {
    const auto found = _controls.find(control);
    return found != _controls.end() ? found->second : glm::vec3(0);
}

void Pose::Overlay(const Pose& other) {
    for (const auto& [name, value] : other._controls) {
        _controls[name] = value;
    }
}

Pose Pose::Flipped() const {
    Pose flipped;
    for (auto [key, value] : _controls) {
        std::string name = key;
        // Paired values are written for the right side, so changing the letter mirrors them
        // without touching the numbers. The hold control is a share and a distance, and stays as
        // it is.
        if (!kSingleControls.contains(name)) {
            name.back() = name.back() == 'R' ? 'L' : 'R';
        } else if (name == "hips" || name == "lift") {
            value.x = -value.x;
        } else if (name != "hold") {
            value = MirroredAngles(value);
        }
        flipped._controls[name] = value;
    }
    return flipped;
}

Pose Pose::Mix(const Pose& from, const Pose& to, float amount) {
    Pose mixed = from;
    // The overlay only gathers the names from both poses; the values are then recomputed, with a
    // missing control as zero. A 10 found only in the second pose gives 2.5 at an amount of 0.25.
    mixed.Overlay(to);
    for (auto& [name, value] : mixed._controls) {
        value = glm::mix(from[name], to[name], amount);
    }
    return mixed;
}

BonePose Solve(const Pose& pose, const Rig& rig) {
    return Solver(pose, rig).Run();
}

} // namespace drevan::pack
