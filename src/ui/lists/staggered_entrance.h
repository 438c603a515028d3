#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/core/ref.h"

namespace drevan {

class SceneObject;
namespace Vosk {
class Tween;
}

/// Slides the rows of a list in one after another, each with its page tween.
class StaggeredEntrance {
public:
    /// In the tweens' phase units.
    static constexpr float INTERVAL_DELAY = 0.1f;
    static constexpr float kFirstEntranceDelay = 0.75f;

    /// Where a row's tween may be.
    enum class Search { OnRow, InTree };

    bool isInitialized() const { return _isInitialized; }

    /// Gives the rows that have a tween their delays, in this order. Only the first entrance waits before its first
    /// row.
    void SetDelay(const std::vector<Ref<SceneObject>>& rows, Search search);
    /// Starts them. `allIn` runs when the last has arrived: never, if there are none.
    void SetOn(Callback<void()> allIn);
    void Stop();

private:
    std::vector<Ref<Vosk::Tween>> m_Animations;
    bool _isInitialized = false;
};

} // namespace drevan
