#pragma once

#include <vector>

#include "pack/cast/art_source.h"

namespace drevan::pack {

inline constexpr int kSampleRate = 44100;

/// One oscillator with its envelope and filters. docs/sound.md explains the options.
class Tone {
public:
    /// `throat` scales the formants.
    Tone(const Phrase& source, float throat);

    /// Adds a note, held for `seconds`, to the start of `samples`, which grows to hold its release.
    void AddNote(float hertz, float seconds, std::vector<float>& samples) const;

private:
    enum class Wave { Sine, Triangle, Saw, Square, Noise };

    /// Absent numbers are 0.
    using Numbers = glm::vec3;

    float PitchAt(float time, float seconds) const;
    float LevelAt(float time, float seconds) const;
    float Oscillate(float phase, float step, uint32_t& noise) const;

    Wave _wave;
    float _ratio, _level, _attack, _decay, _release, _bend;
    Numbers _glide, _vibrato, _tremolo, _fm, _low, _band, _formants;
};

using Instrument = std::vector<Tone>;

/// Fails on an option that is not among the blank-separated `known`.
void AllowOptions(const Phrase& phrase, std::string_view known);

} // namespace drevan::pack
