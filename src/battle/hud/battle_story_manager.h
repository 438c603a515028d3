#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

namespace drevan {

class AlphaTween;
class UIBase;

/// Plays a story file over the running battle, such as a boss's words before and after the fight.
class BattleStoryManager final : public Component {
public:
    /// The battle marks a story as coming before it starts, and waits while this holds.
    bool IsNowPlaying() const { return _isNowPlaying; }
    void ReserveStoryState() { _isNowPlaying = true; }
    void ClearStoryState() { _isNowPlaying = false; }
    void SetRootActive(bool active);
    void StartTween();
    /// `callback` runs once the story has ended; at once for no file.
    void PlayStory(const std::string& fileName, Callback<void()> callback);

private:
    COMPONENT(BattleStoryManager, Component);
    void OnStoryEnd(Callback<void()> callback);

    Ref<SceneObject> m_Root;
    /// The story page, which `BattleStoryLink` plays.
    Ref<UIBase> m_StoryManager;
    Ref<AlphaTween> m_BgTween;
    bool _isNowPlaying = false;
};

} // namespace drevan
