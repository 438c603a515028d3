/*
 * Makes a state of each listed clip and answers whether the state being entered, or else the
 * current one, is still running.
 */
#include "engine/animation/clip_player.h"

namespace drevan {

SCHEMA(ClipPlayer, FIELDS(_clips));

bool ClipPlayer::isPlaying() {
    const StateStatus state = IsFading() ? nextState() : currentState();
    return state.pathHash != 0 && (state.loop || state.normalizedTime < 1);
}

void ClipPlayer::OnDataChanged() {
    // The states must be added before the base class runs, as it turns `_written` into the
    // controller.
    for (const auto& clip : std::exchange(_clips, {})) {
        if (clip) {
            animation::State& state = _written.states.emplace_back();
            state.name = clip->assetName();
            state.clip = clip;
        }
    }
    Super::OnDataChanged();
}

} // namespace drevan
