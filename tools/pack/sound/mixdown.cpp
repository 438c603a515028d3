/*
 * Plays a score into one or two channels and brings the result to the wanted loudness. PlayNotes
 * mixes the notes, AddRoom adds echoes to each channel, and then Fold closes a loop or Trim
 * shortens a sound that has died away. The echoes must come before that, so that they too are
 * folded or trimmed. The gain comes last, because it is measured on the finished samples.
 */
#include "pack/sound/mixdown.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace drevan::pack {
namespace {

using Samples = std::vector<float>;

/// Leaves room for the encoder's overshoot, and for sounds that play together.
constexpr float kHighestPeak = 0.5f;
constexpr float kRoomSeconds = 1.6f;

size_t SamplesIn(double seconds) {
    return static_cast<size_t>(std::llround(seconds * kSampleRate));
}

Recording PlayNotes(const Score& score, bool stereo) {
    Recording recording(stereo ? 2 : 1);
    // A note that recurs with the same instrument, pitch and length is rendered once; level and
    // pan are applied when it is mixed in.
    std::map<std::tuple<const Instrument*, float, float>, Samples> played;
    for (const Note& note : score.notes) {
        Samples& samples = played[{note.instrument, note.pitch, note.seconds}];
        for (const Tone& tone : samples.empty() ? std::span(*note.instrument) : std::span<const Tone>()) {
            tone.AddNote(440 * std::exp2((note.pitch - 69) / 12), note.seconds, samples);
        }
        const size_t start = SamplesIn(note.start);
        for (size_t side = 0; side < recording.size(); ++side) {
            Samples& channel = recording[side];
            // Keeps the power even from left to right: in the middle both sides get sqrt(0.5),
            // about 0.71, and at pan 1 they get 0 and 1.
            const float gain = note.level * (stereo ? std::sqrt(Clamp01(0.5f + (side ? 0.5f : -0.5f) * note.pan)) : 1);
            channel.resize(std::max(channel.size(), start + samples.size()));
            for (size_t i = 0; i < samples.size(); ++i) {
                channel[start + i] += gain * samples[i];
            }
        }
    }
    return recording;
}

/// Damped echoes of unrelated lengths, smeared. `spread` lengthens them, so that the two sides differ.
void AddRoom(Samples& samples, float amount, size_t spread) {
    samples.resize(samples.size() + SamplesIn(kRoomSeconds));
    Samples wet(samples.size());
    for (const size_t length : {1621, 1877, 2099, 2381, 2647, 2903, 3217, 3511, 3847, 4153}) {
        Samples line(length + spread);
        // Makes each line fall by 60 dB in kRoomSeconds whatever its length: 2099 of 70560 samples
        // gives a feedback of about 0.81.
        const float feedback = std::pow(0.001f, float(line.size()) / float(SamplesIn(kRoomSeconds)));
        float damped = 0;
        for (size_t i = 0, at = 0; i < samples.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
            wet[i] += line[at];
            // Takes more from high tones on each pass, so the echoes grow duller as they fade.
            damped += 0.55f * (line[at] - damped);
            line[at] = samples[i] + feedback * damped + 1e-12f; // Numbers near zero are slow.
        }
    }
    for (const size_t length : {587, 353, 149}) {
        Samples line(length + spread);
        for (size_t i = 0; i < wet.size(); ++i) {
            float& held = line[i % line.size()];
            const float fed = wet[i] + 0.5f * held;
            // An all-pass filter: it returns what it held, less half of what it takes in, which
            // spreads the echoes in time without favouring any pitch.
            wet[i] = std::exchange(held, fed) - 0.5f * fed;
        }
    }
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] += amount / 4 * wet[i];
    }
}

void Fold(Samples& samples, size_t length) {
    for (size_t i = length; i < samples.size(); ++i) {
        // With a length of 100, sample 250 lands on 50, so a tail longer than the loop goes round
        // several times.
        samples[i % length] += samples[i];
    }
    samples.resize(length);
}

float PeakOf(const Recording& recording) {
    float peak = 0;
    for (const Samples& channel : recording) {
        for (const float sample : channel) {
            peak = std::max(peak, std::abs(sample));
        }
    }
    return peak;
}

/// Cuts what is too quiet to hear from the end, with a fade.
void Trim(Recording& recording) {
    const float floor = PeakOf(recording) * 0.006f;
    size_t length = 1;
    for (const Samples& channel : recording) {
        const auto last =
            std::find_if(channel.rbegin(), channel.rend(), [floor](float x) { return std::abs(x) > floor; });
        // The longest channel decides, so that both end up equally long, as LoudestLevel and
        // EncodeVorbis expect.
        length = std::max(length, size_t(channel.rend() - last));
    }
    const size_t fade = SamplesIn(0.02);
    for (Samples& channel : recording) {
        channel.resize(length + fade);
        for (size_t i = 0; i < fade; ++i) {
            channel[length + i] *= float(fade - i) / float(fade);
        }
    }
}

// The root mean square of the loudest window, from a running sum that gains the newest square and
// loses the one that leaves. A recording shorter than the window is still divided by the whole
// window, so one of half its length counts with half its power.
float LoudestLevel(const Recording& recording, size_t window) {
    double sum = 0, loudest = 0;
    for (size_t i = 0; i < recording.front().size(); ++i) {
        for (const Samples& channel : recording) {
            sum +=
                double(channel[i]) * channel[i] - (i >= window ? double(channel[i - window]) * channel[i - window] : 0);
        }
        loudest = std::max(loudest, sum);
    }
    return static_cast<float>(std::sqrt(loudest / double(window * recording.size())));
}

} // namespace

Recording MixDown(const Score& score, const MixSettings& settings) {
    Recording recording = PlayNotes(score, settings.stereo);
    const bool loops = score.loopSeconds > 0;
    for (size_t side = 0; side < recording.size(); ++side) {
        if (settings.room > 0) {
            AddRoom(recording[side], settings.room, side * 37);
        }
        if (loops) {
            Fold(recording[side], SamplesIn(score.loopSeconds));
        }
    }
    if (!loops) {
        Trim(recording);
    }
    const float level = LoudestLevel(recording, SamplesIn(loops ? 3 : 0.1));
    // At -20 dB the target is 0.1. A level of 0.05 then asks for a gain of 2, but a peak of 0.4
    // allows only 0.5 / 0.4 = 1.25, which is taken.
    const float gain = std::min(std::pow(10.0f, settings.loudness / 20) / level, kHighestPeak / PeakOf(recording));
    for (Samples& channel : recording) {
        for (float& sample : channel) {
            // Silence has a level and a peak of 0, which makes the gain infinite.
            sample *= std::isfinite(gain) ? gain : 0;
        }
    }
    return recording;
}

} // namespace drevan::pack
