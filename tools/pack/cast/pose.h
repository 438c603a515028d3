#pragma once

#include <glm/gtc/quaternion.hpp>
#include <map>
#include <string>

#include "pack/cast/rig.h"

namespace drevan::pack {

/// Where a figure's body, hands and feet are, as named controls of three numbers; docs/cast.md lists them.
/// A pose may set only some, and is then laid over another. A control that is not set is zero.
class Pose {
public:
    /// Takes `control x y z`. A paired control without its R or L sets both sides.
    void Set(const Phrase& phrase);
    glm::vec3 operator[](const std::string& control) const;

    void Overlay(const Pose& other);
    /// The same pose with left and right exchanged.
    Pose Flipped() const;
    static Pose Mix(const Pose& from, const Pose& to, float amount);

private:
    std::map<std::string, glm::vec3> _controls;
};

/// A pose as the rig holds it.
struct BonePose {
    /// Relative to the parent, by bone index. Bones left to the springs have none.
    std::map<int, glm::quat> rotations;
    glm::vec3 waistPosition{};
};

/// Bends the limbs so that hands and feet are where the pose asks, or as near as they reach.
BonePose Solve(const Pose& pose, const Rig& rig);

} // namespace drevan::pack
