#pragma once

#include "engine/audio/playback.h"
#include "engine/core/service.h"

#include <memory>
#include <vector>

namespace drevan {

struct SoundClip;

/// Keeps the time and the fades of every playback, and mirrors them on the sound device when there is one.
class Mixer : public Service {
public:
    struct Request {
        std::shared_ptr<const SoundClip> clip;
        float volume = 1;
        bool loop = false;
        float fadeInSeconds = 0;
    };

    ~Mixer() override;

    Playback Start(Request request);
    /// A fade that is already under way is only ever shortened.
    void Stop(Playback playback, float fadeOutSeconds);
    void SetVolume(Playback playback, float volume);
    Playback::Status StatusOf(Playback playback) const;
    /// The volume with the fades applied; 0 once the playback is removed.
    float LevelOf(Playback playback) const;

    void RunPhase(FramePhase phase) override;

private:
    struct Voice : Request {
        int id = 0;
        double elapsed = 0;
        float fade = 1;
        /// The change of `fade` in a second.
        float fadeRate = 0;

        float level() const { return volume * fade; }
        bool over() const;
    };

    Voice* Find(Playback playback);
    const Voice* Find(Playback playback) const;

    std::vector<Voice> _voices;
    int _lastId = 0;
};

} // namespace drevan
