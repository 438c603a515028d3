#pragma once

#include "engine/core/callback.h"
#include "engine/core/curve.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace drevan {

class BaseActor;
class CharaActor;
class Image;
class RawImage;

namespace SimpleCutscene {
class CutsceneManager;
struct CutsceneFade;
} // namespace SimpleCutscene

/// Shows the battle's cut-scenes over the field, with their fades: a leader's finishing skill the first time in a
/// battle that the leader uses it, and a boss's entrance. A tap skips to the end fade. The battle waits meanwhile.
class BattleCutscene final : public Component {
public:
    static constexpr const char* LeaderFinish = "finish";
    static constexpr const char* BossEntrance = "boss";

    /// Fetches both; one that cannot be had is never played.
    Routine Load();
    /// Borrows the units, which play the cut-scene's roles in order, and calls back once they are given back. False,
    /// with no call, when that cut-scene is not loaded or another is playing.
    bool Play(const std::string& cutsceneId, std::vector<Ref<CharaActor>> actors, Callback<void()> onEnd);
    bool IsPlaying() const { return _isPlaying; }
    void OnClickSkip();

private:
    COMPONENT(BattleCutscene, Component);
    Routine Run(std::string cutsceneId, std::vector<Ref<CharaActor>> actors, Callback<void()> onEnd);
    /// Blends the fade's colour from one side to the other along one of its curves, a frame at a time.
    Routine Fade(Color color, Curve curve, int frames);

    Ref<SimpleCutscene::CutsceneManager> _player;
    /// Covers the screen while a cut-scene plays, and takes the taps.
    Ref<SceneObject> _root;
    Ref<RawImage> _picture;
    Ref<Image> _fade;
    bool _isPlaying = false;
    /// The player has asked for the end fade.
    bool _isEndFade = false;
};

} // namespace drevan
