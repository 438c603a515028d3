#pragma once

namespace drevan {

/// One playing of a cue. It follows the engine's unscaled clock, so it ends on time with or without a sound device.
struct Playback {
    enum class Status { Prep = 1, Playing, Removed };

    /// 0 when nothing was played. Never reused.
    int id = 0;

    /// `Prep` in the frame it was started in; `Removed` once it has ended or faded out, and for id 0.
    Status status() const;
    bool sounding() const { return status() != Status::Removed; }
    void Stop() const;
};

} // namespace drevan
