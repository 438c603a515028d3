#pragma once

#include "pack/sound/instrument.h"

namespace drevan::pack {

using Instruments = std::map<std::string, Instrument>;

struct Note {
    const Instrument* instrument;
    /// Semitones; 69 is A4.
    float pitch;
    double start;
    float seconds;
    float level;
    /// -1 is left and 1 right.
    float pan;
};

/// The notes of a `sound` or `music` block.
struct Score {
    std::vector<Note> notes;
    /// The length of a piece of music; 0 for a sound, which ends when it has died away.
    double loopSeconds = 0;

    /// `shift` is in semitones.
    static Score Read(const Block& block, const Instruments& instruments, float shift);
};

} // namespace drevan::pack
