/*
 * Plays clips through SDL_mixer, with each playback id tied to one mixer channel. Opening the
 * device publishes it as the current one only when both SDL steps succeed; the other members read
 * `_state` unchecked, so they need a device that opened. Starting a playback decodes its clip or
 * takes it from the cache, picks a free channel and records id and samples there; later calls find
 * the channel by that id. A finished channel keeps its record until it is stopped or reused.
 */
#include "engine/audio/sound_device.h"

#include "engine/audio/cue_sheet.h"
#include "engine/core/log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <list>
#include <string>
#include <unistd.h>

namespace drevan {
namespace {

constexpr int kSampleRate = 44100;
// At 44100 frames a second, 512 frames last about 11.6 ms. A larger buffer delays every start and
// level change by more.
constexpr int kBufferFrames = 512;
constexpr int kChannels = 48;
/// Keeps the error stream closed while it lives. The sound libraries print a line of their own for each device that
/// they try and cannot open; the one line that says there is no sound is ours, written after.
class QuietErrors {
public:
    QuietErrors() {
        // Text already buffered must reach the real stream before the descriptor is redirected.
        std::fflush(stderr);
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        // Without `/dev/null` nothing is saved, and -1 tells the destructor that there is nothing
        // to restore.
        _saved = nowhere < 0 ? -1 : fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        if (_saved >= 0) {
            dup2(nowhere, STDERR_FILENO);
        }
        if (nowhere >= 0) {
            close(nowhere);
        }
    }
    ~QuietErrors() {
        if (_saved >= 0) {
            std::fflush(stderr);
            dup2(_saved, STDERR_FILENO);
            close(_saved);
        }
    }
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;

private:
    int _saved = -1;
};

/// Decoded sound kept for the next time: the effects in use and a few pieces of music.
constexpr size_t kCacheBytes = size_t{48} << 20;

SoundDevice* currentDevice = nullptr;

// Maps 0 to 1 onto SDL_mixer's 0 to 128: 0.5 gives 64, and 2.0 is held at 128. Negative levels
// become 0, because `Mix_Volume` takes a negative number as a query and would change nothing.
int MixVolume(float level) {
    return level > 0 ? static_cast<int>(std::lround(std::min(level, 1.0f) * MIX_MAX_VOLUME)) : 0;
}

} // namespace

struct SoundDevice::State {
    struct Decoded {
        std::shared_ptr<const SoundClip> clip;
        std::shared_ptr<Mix_Chunk> samples;
    };
    struct Channel {
        int playback = 0;
        // Shares ownership with the cache, so samples dropped from the cache stay valid while the
        // channel plays them.
        std::shared_ptr<Mix_Chunk> samples;
    };

    /// Most recently played first.
    std::list<Decoded> cache;
    std::array<Channel, kChannels> channels;
    bool paused = false;

    std::shared_ptr<Mix_Chunk> Decode(const std::shared_ptr<const SoundClip>& clip) {
        // Clips are matched by pointer. The entry holds its clip, so that address cannot pass to
        // another clip meanwhile.
        if (const auto found = std::ranges::find(cache, clip, &Decoded::clip); found != cache.end()) {
            cache.splice(cache.begin(), cache, found);
            return found->samples;
        }
        Mix_Chunk* samples = Mix_LoadWAV_RW(SDL_RWFromConstMem(clip->file.data(), int(clip->file.size())), 1);
        if (!samples) {
            Log::Warning("a sound cannot be decoded: {}", Mix_GetError());
        }
        size_t bytes = 0;
        // Runs from the newest entry to the oldest and drops those at which the running total
        // passes the limit: with 30, 10 and 20 MiB the totals are 30, 40 and 60, so the third
        // goes. The new sound is not counted yet.
        std::erase_if(cache, [&bytes](const Decoded& decoded) {
            bytes += decoded.samples ? decoded.samples->alen : 0;
            return bytes > kCacheBytes;
        });
        // A failed decode is cached as null too, so the warning is not repeated while the entry
        // lasts.
        cache.push_front({clip, {samples, Mix_FreeChunk}});
        return cache.front().samples;
    }

    /// -1 when the playback has none.
    int ChannelOf(int playback) const {
        // Unused channels carry id 0, hence the separate test for it. To SDL_mixer -1 means every
        // channel, so callers must check the result before passing it on.
        const auto found = std::ranges::find(channels, playback, &Channel::playback);
        return playback == 0 || found == channels.end() ? -1 : int(found - channels.begin());
    }
};

SoundDevice::SoundDevice() {
    std::string failure;
    {
        const QuietErrors quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            failure = SDL_GetError();
        } else if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) {
            failure = Mix_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    if (!failure.empty()) {
        Log::Warning("no sound: {}", failure);
        return;
    }
    Mix_AllocateChannels(kChannels);
    _state = std::make_unique<State>();
    currentDevice = this;
}

SoundDevice::~SoundDevice() {
    if (_state) {
        // The chunks are freed while the mixer is still open, and the subsystem closes last.
        currentDevice = nullptr;
        StopAll();
        _state.reset();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

SoundDevice* SoundDevice::Current() {
    return currentDevice;
}

void SoundDevice::Start(int playback, const std::shared_ptr<const SoundClip>& clip, float level, bool loop) {
    auto samples = _state->Decode(clip);
    const int channel = Mix_GroupAvailable(-1);
    if (!samples || channel < 0) {
        return;
    }
    Mix_Volume(channel, MixVolume(level));
    Mix_PlayChannel(channel, samples.get(), loop ? -1 : 0);
    // `Mix_Pause(-1)` reaches only channels already in use, so a sound started during a pause is
    // paused by itself.
    if (_state->paused) {
        Mix_Pause(channel);
    }
    _state->channels[channel] = {playback, std::move(samples)};
}

void SoundDevice::SetLevel(int playback, float level) {
    if (const int channel = _state->ChannelOf(playback); channel >= 0) {
        Mix_Volume(channel, MixVolume(level));
    }
}

void SoundDevice::Stop(int playback) {
    if (const int channel = _state->ChannelOf(playback); channel >= 0) {
        Mix_HaltChannel(channel);
        _state->channels[channel] = {};
    }
}

void SoundDevice::StopAll() {
    Mix_HaltChannel(-1);
    _state->channels = {};
}

void SoundDevice::SetPaused(bool paused) {
    if (std::exchange(_state->paused, paused) != paused) {
        (paused ? Mix_Pause : Mix_Resume)(-1);
    }
}

bool SoundDevice::IsSounding(int playback) const {
    const int channel = _state->ChannelOf(playback);
    // A paused channel still counts as playing here.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

} // namespace drevan
