#pragma once

#include "pack/sound/score.h"

namespace drevan::pack {

/// Samples from -1 to 1: one channel, or left and right.
using Recording = std::vector<std::vector<float>>;

struct MixSettings {
    bool stereo = false;
    /// How much reverberation is added.
    float room = 0;
    /// The mean level of the loudest part, in dB below full scale. Less is taken where the peaks would be too high.
    float loudness = -20;
};

/// What rings on past the end of a loop is folded onto its start, so it has no seam.
Recording MixDown(const Score& score, const MixSettings& settings);

/// An Ogg Vorbis file; the same bytes for the same recording.
std::string EncodeVorbis(const Recording& recording);

} // namespace drevan::pack
