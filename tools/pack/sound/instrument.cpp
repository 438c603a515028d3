/*
 * Renders notes of one synthetic tone into a buffer of samples. The constructor reads the settings
 * from a phrase's options; AddNote then works in blocks, asking PitchAt and LevelAt for the slow
 * changes once a block, and runs Oscillate's wave through the filters for each sample. The result
 * is added to what the buffer holds, so several tones can sound as one instrument. What changes
 * while a note sounds is local to AddNote, so threads can share a tone.
 */
#include "pack/sound/instrument.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/math.h"
#include "engine/core/strings.h"

namespace drevan::pack {
namespace {

constexpr float kTurn = 2 * kPi;
/// Pitch, level and filters change once in so many samples; the level is ramped in between.
constexpr int kBlock = 16;
/// A decay's length is the time it takes to fall by 60 dB.
constexpr float kDecayExponent = -6.9f;

/// A two-pole filter that stays stable while it is swept.
class Filter {
public:
    void Tune(float hertz, float sharpness) {
        // The cap keeps tan() finite, as it runs to infinity at half the sample rate.
        _gain = std::tan(kPi * std::min(hertz / kSampleRate, 0.45f));
        _damping = 1 / sharpness;
        _scale = 1 / (1 + _gain * (_gain + _damping));
    }
    float Low(float input) { return Run(input).x; }
    // With the damping factored in, a tone right at the tuned frequency keeps its level, however
    // sharp the filter is.
    float Band(float input) { return Run(input).y * _damping; }

private:
    Vec2 Run(float input) {
        const float band = _scale * (_band + _gain * (input - _low));
        const float low = _low + _gain * band;
        _band = 2 * band - _band;
        _low = 2 * low - _low;
        return {low, band};
    }

    float _gain = 0, _damping = 1, _scale = 1, _band = 0, _low = 0;
};

/// Rounds off a wave's jump, which would otherwise fold back as false low notes.
float Edge(float phase, float step) {
    // A saw drops from 1 to -1 where the phase wraps. Within one step of that point this gives 1
    // just before it and -1 just after, fading to 0 a step away, so the corrected saw passes
    // through 0. The step must stay below 0.5, or the two zones overlap.
    const float distance = phase < step ? phase / step - 1 : phase > 1 - step ? (phase - 1) / step + 1 : 0;
    return distance * std::abs(distance);
}

glm::vec3 NumbersOf(const Phrase& source, const std::string& key) {
    std::vector<float> numbers = source.OptionNumbers(key);
    numbers.resize(3);
    return {numbers[0], numbers[1], numbers[2]};
}

/// From x to y (if given), evenly in pitch.
float Sweep(glm::vec3 range, float progress) {
    // From 8 to 2, half way gives 8 * 0.25^0.5 = 4.
    return range.y > 0 ? range.x * std::pow(range.y / range.x, progress) : range.x;
}

} // namespace

void AllowOptions(const Phrase& phrase, std::string_view known) {
    const std::vector<std::string> names = SplitWords(known);
    for (const auto& [key, value] : phrase.options) {
        if (std::ranges::find(names, key) == names.end()) {
            phrase.Fail("there is no option '" + key + "' here");
        }
    }
}

// _decay must be declared before _release, whose default takes it over: a struck tone then rings
// on after the note ends instead of stopping within 0.05 s. The lower bounds keep LevelAt from
// dividing by 0.
Tone::Tone(const Phrase& source, float throat)
    : _ratio(source.OptionNumber("ratio", 1)),
      _level(source.OptionNumber("level", 1)),
      _attack(std::max(source.OptionNumber("attack", 0.003f), 0.0005f)),
      _decay(source.OptionNumber("decay", 0)),
      _release(std::max(source.OptionNumber("release", _decay > 0 ? _decay : 0.05f), 0.005f)),
      _bend(source.OptionNumber("bend", 0)),
      _glide(NumbersOf(source, "glide")),
      _vibrato(NumbersOf(source, "vibrato")),
      _tremolo(NumbersOf(source, "tremolo")),
      _fm(NumbersOf(source, "fm")),
      _low(NumbersOf(source, "low")),
      _band(NumbersOf(source, "band")),
      _formants(NumbersOf(source, "formants") * throat) {
    // An option read above must be listed here too, or phrases that use it fail.
    AllowOptions(source, "ratio level attack decay release bend glide vibrato tremolo fm low band formants");
    // In the order of Wave, as the position found becomes the value.
    constexpr std::array<std::string_view, 5> kWaves = {"sine", "triangle", "saw", "square", "noise"};
    const auto wave = std::ranges::find(kWaves, source.Word(0));
    if (wave == kWaves.end()) {
        source.Fail("there is no wave '" + source.Word(0) + "'");
    }
    _wave = static_cast<Wave>(wave - kWaves.begin());
}

float Tone::PitchAt(float time, float seconds) const {
    // The bend reaches its full size at the note's end and stays there; the glide starts _glide.x
    // semitones off and fades away; the vibrato takes a quarter of a second to reach its full
    // depth.
    const float semitones = _bend * std::min(time / seconds, 1.0f) +
                            (_glide.y > 0 ? _glide.x * std::exp(-time / _glide.y) : 0) +
                            _vibrato.y * std::min(time * 4, 1.0f) * std::sin(kTurn * _vibrato.x * time);
    return std::exp2(semitones / 12);
}

float Tone::LevelAt(float time, float seconds) const {
    const float rise = std::min(time / _attack, 1.0f);
    // Stays 1 while the note is held, then falls to 0 over the release. It is squared below, so
    // half way through a quarter of the level is left.
    const float fall = Clamp01(1 - (time - seconds) / _release);
    const float decay = _decay > 0 ? std::exp(kDecayExponent * std::max(time - _attack, 0.0f) / _decay) : 1;
    const float flutter = 1 - _tremolo.y * (0.5f - 0.5f * std::cos(kTurn * _tremolo.x * time));
    return _level * rise * fall * fall * decay * flutter;
}

float Tone::Oscillate(float phase, float step, uint32_t& noise) const {
    const auto saw = [step](float at) { return 2 * at - 1 - Edge(at, step); };
    switch (_wave) {
    case Wave::Sine: return std::sin(kTurn * phase);
    case Wave::Triangle: return 4 * std::abs(Wrap(phase + 0.75f, 1) - 0.5f) - 1;
    case Wave::Saw: return saw(phase);
    // Two saws half a turn apart add up to flat steps: at 0.25 it is -0.5 - 0.5 = -1, and at 0.75
    // it is 1.
    case Wave::Square: return saw(phase) - saw(Wrap(phase + 0.5f, 1));
    // Uses the upper 24 bits, because the lowest bits of such a generator repeat soon.
    default: noise = noise * 1664525u + 1013904223u; return static_cast<float>(noise >> 8) / (1 << 23) - 1;
    }
}

void Tone::AddNote(float hertz, float seconds, std::vector<float>& samples) const {
    const float length = std::min(seconds + _release, _decay > 0 ? _attack + _decay : INFINITY);
    const auto blocks = static_cast<size_t>(length * kSampleRate / kBlock) + 1;
    // Never shrinks, since an earlier tone may have left a longer note.
    samples.resize(std::max(samples.size(), blocks * kBlock));
    Filter low, band;
    std::array<Filter, 3> formants;
    for (int index = 0; index < 3; ++index) {
        formants[index].Tune(_formants[index], 4 + 2 * float(index));
    }
    float phase = 0, modulator = 0, level = 0;
    // Seeded by the pitch, so that the same note gives the same noise.
    auto noise = static_cast<uint32_t>(hertz * 97);
    for (size_t block = 0; block < blocks; ++block) {
        // The block's end, which is where the ramp arrives.
        const float time = float((block + 1) * kBlock) / kSampleRate;
        const float pitch = hertz * _ratio * PitchAt(time, seconds);
        const float step = std::min(pitch / kSampleRate, 0.45f);
        const float ramp = (LevelAt(time, seconds) - level) / kBlock;
        // From radians to turns, as phases run from 0 to 1.
        const float depth = _fm.y / kTurn * (_fm.z > 0 ? std::exp(kDecayExponent * time / _fm.z) : 1);
        low.Tune(pitch * Sweep(_low, std::min(time / seconds, 1.0f)), 0.7f);
        band.Tune(pitch * Sweep(_band, std::min(time / seconds, 1.0f)), _band.z > 0 ? _band.z : 1);
        for (float& sample : std::span(samples).subspan(block * kBlock, kBlock)) {
            float value =
                Oscillate(depth != 0 ? Wrap(phase + depth * std::sin(kTurn * modulator), 1) : phase, step, noise);
            value = _low.x > 0 ? low.Low(value) : value;
            value = _band.x > 0 ? band.Band(value) : value;
            if (_formants.x > 0) {
                value = formants[0].Band(value) + 0.6f * formants[1].Band(value) + 0.3f * formants[2].Band(value);
            }
            sample += value * (level += ramp);
            phase += step - std::floor(phase + step);
            modulator += step * _fm.x - std::floor(modulator + step * _fm.x);
        }
    }
}

} // namespace drevan::pack
