#pragma once

#include "engine/audio/playback.h"
#include "engine/scene/component.h"

namespace drevan {

/// Plays the cues of one registered sheet, several at once. Its sounds end when it is destroyed.
class SoundSource : public Component {
public:
    enum class Status { Stop, Prep, Playing, PlayEnd, Error };

    /// With a fader the source plays one cue at a time: a new one fades in while the old one fades out.
    struct Fader {
        int inMilliseconds = 0;
        int outMilliseconds = 0;
    };

    std::string sheetName;
    bool loop = false;
    std::optional<Fader> fader;

    float volume() const { return _volume; }
    /// Also changes the sounds that are under way.
    void SetVolume(float volume);
    /// For the choice among a cue's takes, which never draws from the game's random source.
    void SetSeed(unsigned seed) { _seed = seed; }

    /// The empty playback, and the status `Error`, when the sheet has no such cue.
    Playback Play(std::string_view cueName);
    /// Ends every sound, through the fader if there is one. The status is `Stop` at once.
    void Stop();

    /// Of the cue played last.
    Status status() const;
    bool sounding() const { return status() == Status::Prep || status() == Status::Playing; }
    const std::string& cueName() const { return _cueName; }
    /// The playing of the cue played last, or the empty playback.
    Playback lastPlayback() const { return _playbacks.empty() ? Playback() : _playbacks.back(); }

private:
    COMPONENT(SoundSource, Component);
    void OnDestroy() override;

    std::vector<Playback> _playbacks;
    std::string _cueName;
    Status _status = Status::Stop;
    float _volume = 1;
    unsigned _seed = 0;
};

} // namespace drevan
