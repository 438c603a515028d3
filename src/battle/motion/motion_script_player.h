#pragma once

#include "engine/core/ref.h"
#include "units/codec/motion_script.h"

#include <memory>

namespace drevan {

class CharaActor;

/// Sets off the effects, sounds, voices and eye glow of one motion script as its motion plays.
class MotionScriptPlayer {
public:
    /// With no script it does nothing.
    explicit MotionScriptPlayer(std::shared_ptr<const MotionScript> ms) : body(std::move(ms)) {}

    std::shared_ptr<const MotionScript> body;

    /// Lets every command fire again.
    void Reset() { _castFrameCommandIndex = 0; }
    /// Fires the commands that have become due, each once.
    void CastFrameCommands(CharaActor& owner, const std::vector<Ref<CharaActor>>& targets, float frame);
    template <class Actor>
    void CastFrameCommands(CharaActor& owner, const std::vector<Ref<Actor>>& targets, float frame) {
        CastFrameCommands(owner, std::vector<Ref<CharaActor>>(targets.begin(), targets.end()), frame);
    }
    /// Applies the commands that last.
    void FrameUpdate(CharaActor& owner, float frame) const;

private:
    size_t _castFrameCommandIndex = 0;
};

} // namespace drevan
