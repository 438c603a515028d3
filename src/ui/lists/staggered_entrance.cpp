/*
 * Gives the tweens of a list's rows growing delays, then starts them all and reports when the last
 * is in. `SetDelay` must come first, as it gathers the tweens that `SetOn` and `Stop` act on.
 */
#include "ui/lists/staggered_entrance.h"

#include "ui/pages/tween.h"

namespace drevan {

void StaggeredEntrance::SetDelay(const std::vector<Ref<SceneObject>>& rows, Search search) {
    m_Animations.clear();
    // The first entrance runs at 0.75, 0.85, 0.95, later ones at 0, 0.1, 0.2. Rows without a tween
    // take up no delay.
    float delay = std::exchange(_isInitialized, true) ? 0 : kFirstEntranceDelay;
    for (const auto& row : rows) {
        const auto tween =
            search == Search::OnRow ? row->GetComponent<Vosk::Tween>() : row->GetComponentInTree<Vosk::Tween>();
        if (tween) {
            tween->delay = delay;
            delay += INTERVAL_DELAY;
            m_Animations.push_back(tween);
        }
    }
}

void StaggeredEntrance::SetOn(Callback<void()> allIn) {
    std::erase_if(m_Animations, [](const auto& tween) { return !tween; });
    // Counted after the gone tweens are dropped, or it would never reach zero. The callbacks share
    // it and keep it alive.
    const auto left = std::make_shared<size_t>(m_Animations.size());
    for (const auto& tween : m_Animations) {
        tween->callWhenTweenIn = [left, allIn] {
            if (*left > 0 && --*left == 0) {
                allIn();
            }
        };
        tween->SetStartIn(tween->type);
    }
}

void StaggeredEntrance::Stop() {
    for (const auto& tween : m_Animations) {
        if (tween) {
            tween->Stop();
        }
    }
}

} // namespace drevan
