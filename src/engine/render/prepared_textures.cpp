/*
 * Keeps a queue of weak handles to textures, starts their decoding when they are added and hands
 * them on in that order. The caller supplies both the sending and the clock, so the queue itself
 * only decides what goes next and when to stop.
 */
#include "engine/render/prepared_textures.h"

#include <algorithm>

#include "engine/render/texture.h"

namespace drevan {

PreparedTextures& PreparedTextures::Shared() {
    static PreparedTextures shared;
    return shared;
}

void PreparedTextures::Prepare(const std::shared_ptr<const Texture>& texture) {
    if (!texture || texture->isRenderTexture()) {
        return;
    }
    // Finds only those still queued; for one already sent, DecodeAhead is called again.
    const bool waiting = std::ranges::any_of(_waiting, [&](const auto& other) { return other.lock() == texture; });
    if (!waiting) {
        texture->DecodeAhead();
        _waiting.push_back(texture);
    }
}

void PreparedTextures::ForEachWaiting(FunctionRef<void(const Texture&)> visit) const {
    for (const std::weak_ptr<const Texture>& waiting : _waiting) {
        if (const std::shared_ptr<const Texture> texture = waiting.lock()) {
            visit(*texture);
        }
    }
}

void PreparedTextures::Send(double budget, FunctionRef<void(const Texture&)> send, FunctionRef<double()> spent) {
    bool first = true;
    while (!_waiting.empty() && (first || spent() < budget)) {
        const std::shared_ptr<const Texture> texture = _waiting.front().lock();
        if (texture && texture->isDecoding()) {
            return;
        }
        // Removed before the send; an expired handle is dropped without using up the turn that
        // ignores the budget.
        _waiting.pop_front();
        if (texture) {
            send(*texture);
            first = false;
        }
    }
}

} // namespace drevan
