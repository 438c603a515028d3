#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace drevan {

/// Base of a manager that lays a scene over the open ones, which are hidden meanwhile, and takes it away again.
class SceneViewManager : public Component {
public:
    enum class Attr { None = 0, BgmMute = 1, All = 65535 };

    /// Seconds of the fades.
    static constexpr float TIME_PLAY_IN = 0.5f;
    static constexpr float TIME_PLAY_IN_BACK = 0.25f;

    /// Leaves the screen covered: the new scene fades itself in.
    Routine PushOrderScene(std::string sceneName, SceneMode mode, Attr attr);
    Routine PostOrder(std::string sceneName, Attr attr);

    /// The active roots of every loaded scene.
    static std::vector<Ref<SceneObject>> GetActiveSceneObjects();
    /// Ramps the music in real time.
    static Routine SetBGMVolume(float volume, float seconds);
    static bool IsAttr(Attr attr, Attr bit) { return (int(attr) & int(bit)) != 0; }

private:
    COMPONENT(SceneViewManager, Component);
    /// Covers the screen, and with `BgmMute` ramps the music beside that.
    Routine Cover(float seconds, Attr attr, float volume);
    void ShowSceneObjects(bool shown) const;

    std::vector<Ref<SceneObject>> _sceneObjects;
    float _volume = 1;
};

} // namespace drevan
