#pragma once

#include "engine/audio/playback.h"
#include "engine/core/callback.h"

namespace drevan {

/// Watches one playback and reports its end. Its owner calls `Update` every frame.
class SoundPlayBackController {
public:
    explicit SoundPlayBackController(Playback playback = {}, Callback<void()> callback = {})
        : _playback(playback), _callback(std::move(callback)) {}

    void Update() {
        if (IsEnable() && !IsPlaying()) {
            // The callback may replace this controller, so it comes last.
            Reset();
            Callback<void()>{_callback}();
        }
    }
    bool IsEnable() const { return _playback.id != 0; }
    bool IsPlaying() const { return _playback.sounding(); }
    /// Forgets the playback without calling back.
    void Reset() { _playback = {}; }
    void Stop() const { _playback.Stop(); }

private:
    Playback _playback;
    Callback<void()> _callback;
};

} // namespace drevan
