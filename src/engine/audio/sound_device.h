#pragma once

#include <memory>

namespace drevan {

struct SoundClip;

/// The loudspeaker. While one exists, playbacks are heard; nothing else depends on it. Playbacks are named by id.
class SoundDevice {
public:
    /// A machine with no sound output gets a warning, and `Current` stays null.
    SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    static SoundDevice* Current();

    /// A clip that cannot be decoded is silent, with a warning.
    void Start(int playback, const std::shared_ptr<const SoundClip>& clip, float level, bool loop);
    void SetLevel(int playback, float level);
    void Stop(int playback);
    void StopAll();
    void SetPaused(bool paused);
    bool IsSounding(int playback) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace drevan
