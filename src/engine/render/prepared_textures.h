#pragma once

#include <deque>
#include <memory>

#include "engine/core/function_ref.h"

namespace drevan {

class Texture;

/// Textures about to be shown, in the order they were asked for: decoded on worker threads at once, then sent to
/// the GPU a few a frame before they are first drawn, so that no frame pays for many at a time.
class PreparedTextures {
public:
    /// The game's own.
    static PreparedTextures& Shared();

    /// Starts decoding it. One asked for again, or already sent, is not decoded or sent again.
    void Prepare(const std::shared_ptr<const Texture>& texture);
    bool empty() const { return _waiting.empty(); }
    /// Those still held that are waiting to be sent.
    void ForEachWaiting(FunctionRef<void(const Texture&)> visit) const;

    /// Sends the decoded ones in order while `spent` answers less than `budget` milliseconds: at least one, if it is
    /// decoded. One still being decoded holds back those after it; one no longer held is dropped.
    void Send(double budget, FunctionRef<void(const Texture&)> send, FunctionRef<double()> spent);

private:
    std::deque<std::weak_ptr<const Texture>> _waiting;
};

} // namespace drevan
