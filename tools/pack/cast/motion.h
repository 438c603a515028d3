#pragma once

#include "pack/cast/glb_writer.h"
#include "pack/cast/pose.h"
#include "units/codec/motion_script.h"

namespace drevan::pack {

/// Key poses in time. The clip and the script are both made from them, so a hit cannot drift from its swing.
struct Motion {
    struct Key {
        int frame = 0;
        Pose pose;
        /// How the key is arrived at: progress for elapsed time, both from 0 to 1.
        float (*ease)(float) = nullptr;
    };

    Pose At(int frame) const;
    BakedClip Bake(const Rig& rig) const;

    bool loops = false;
    std::vector<Key> keys;
    /// Its `motionName` names the clip too.
    MotionScript script;
};

/// Every motion of every `style` block, its inherited ones included.
std::vector<Motion> BuildMotions(const std::vector<Block>& blocks);

} // namespace drevan::pack
