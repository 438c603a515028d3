/*
 * Tracks every started sound as a voice and steers the sound device from that list. A `Playback`
 * is just an id, looked up again on each call. In the Deliver phase the voices age and fade, their
 * levels go to the device, and those that are over leave the list. Without a device the voices
 * still run their course, so their status goes on changing.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/cue_sheet.h"
#include "engine/audio/sound_device.h"
#include "engine/core/clock.h"
#include "engine/scene/engine.h"

#include <algorithm>

namespace drevan {

Playback::Status Playback::status() const {
    const auto* mixer = FindService<Mixer>();
    return mixer ? mixer->StatusOf(*this) : Status::Removed;
}

void Playback::Stop() const {
    if (auto* mixer = FindService<Mixer>()) {
        mixer->Stop(*this, 0);
    }
}

bool Mixer::Voice::over() const {
    // The sign of the rate matters, because a fade-in also starts at 0. `elapsed` is in seconds: a
    // clip of 2000 milliseconds is over at 2.0 unless it loops.
    return (fadeRate < 0 && fade <= 0) || (!loop && elapsed * 1000 >= clip->milliseconds);
}

Mixer::~Mixer() {
    if (auto* device = SoundDevice::Current()) {
        device->StopAll();
    }
}

Playback Mixer::Start(Request request) {
    Voice& voice = _voices.emplace_back(Voice{std::move(request), ++_lastId});
    if (voice.fadeInSeconds > 0) {
        voice.fade = 0;
        // The rate is per second: a fade-in of 0.5 seconds gives 2.
        voice.fadeRate = 1 / voice.fadeInSeconds;
    }
    if (auto* device = SoundDevice::Current()) {
        device->Start(voice.id, voice.clip, voice.level(), voice.loop);
    }
    return {voice.id};
}

void Mixer::Stop(Playback playback, float fadeOutSeconds) {
    if (Voice* voice = Find(playback); voice && fadeOutSeconds > 0) {
        // A second stop can hasten a fade-out but not slow it: with -0.5 under way, a request for
        // 4 seconds asks for -0.25 and changes nothing.
        voice->fadeRate = std::min(voice->fadeRate, -1 / fadeOutSeconds);
        return;
    }
    std::erase_if(_voices, [&](const Voice& voice) { return voice.id == playback.id; });
    if (auto* device = SoundDevice::Current()) {
        // Sent even when no voice was found, since a clip that ran out here may still be sounding
        // on the device.
        device->Stop(playback.id);
    }
}

void Mixer::SetVolume(Playback playback, float volume) {
    if (Voice* voice = Find(playback)) {
        // The device gets the new level in the next Deliver phase that is not paused.
        voice->volume = volume;
    }
}

Playback::Status Mixer::StatusOf(Playback playback) const {
    const Voice* voice = Find(playback);
    if (!voice) {
        return Playback::Status::Removed;
    }
    return voice->elapsed > 0 ? Playback::Status::Playing : Playback::Status::Prep;
}

float Mixer::LevelOf(Playback playback) const {
    const Voice* voice = Find(playback);
    return voice ? voice->level() : 0;
}

void Mixer::RunPhase(FramePhase phase) {
    if (phase != FramePhase::Deliver) {
        return;
    }
    auto* device = SoundDevice::Current();
    const bool paused = Engine::current() && Engine::current()->paused();
    if (device) {
        device->SetPaused(paused);
    }
    // Leaving here keeps voices from ageing or fading during a pause.
    if (paused) {
        return;
    }
    const float delta = Clock::unscaledDelta();
    for (Voice& voice : _voices) {
        voice.elapsed += delta;
        voice.fade = std::clamp(voice.fade + voice.fadeRate * delta, 0.0f, 1.0f);
        // A clip that runs out is left to end on the device, which is a buffer behind.
        if (device && voice.fadeRate < 0 && voice.over()) {
            device->Stop(voice.id);
        } else if (device) {
            device->SetLevel(voice.id, voice.level());
        }
    }
    std::erase_if(_voices, [](const Voice& voice) { return voice.over(); });
}

Mixer::Voice* Mixer::Find(Playback playback) {
    // `as_const` selects the const overload; without it this would call itself without end.
    return const_cast<Voice*>(std::as_const(*this).Find(playback));
}

const Mixer::Voice* Mixer::Find(Playback playback) const {
    const auto found = std::ranges::find(_voices, playback.id, &Voice::id);
    return found == _voices.end() ? nullptr : &*found;
}

} // namespace drevan
