#pragma once

#include "battle/presentation/cutscenes/cutscene_actor_anim_data.h"

#include <map>

namespace drevan {
class Camera;
class LumoInstance;
class MeshDrawer;
class RenderTexture;
class Texture;
} // namespace drevan

namespace drevan::SimpleCutscene {

/// The stage that is made for each play.
class CutsceneRoot : public Component {
public:
    /// With an animator and a `MayaCameraConverter`.
    Ref<Camera> mainCamera;

private:
    COMPONENT(CutsceneRoot, Component);
};

/// Plays cut-scenes into a texture, a frame for each fixed step. Its caller loads one, runs `Play`, shows the texture,
/// plays the fades and calls `End`. The layout is "battle/cutscenes/player".
class CutsceneManager : public Component {
public:
    bool CheckLoad(const std::string& cutsceneId) const { return _cutsceneAssets.contains(cutsceneId); }
    /// Calls back whether or not it was found.
    void RuntimeLoad(const std::string& cutsceneId, Callback<void()> callback);
    Routine Load(std::string cutsceneId, Callback<void()> callback);
    void Add(const std::string& cutsceneId, std::shared_ptr<CutsceneData> data) { _cutsceneAssets[cutsceneId] = data; }
    /// Throws when it is not loaded.
    const std::shared_ptr<CutsceneData>& GetCutsceneData(const std::string& cutsceneId) const;
    void UnloadAll();

    /// Unit i, which may be none, plays actor i. `fadeStartCallback` asks for the end fade, once.
    Routine Play(std::string cutsceneId, std::shared_ptr<RenderTexture> renderTexture, int cullingMask,
                 std::vector<Ref<BaseActor>> dstBattleActors, Callback<void()> fadeStartCallback);
    /// Starts the end fade now; false when it has begun already.
    bool Skip();
    /// Gives the units back. It does nothing until the play has ended.
    void End();

    bool isPlaying() const { return _isPlaying; }
    bool isEnd() const { return _isEnd; }
    bool isFinish() const { return !_isPlaying || _isEnd; }
    /// The next to play.
    int currentFrame() const { return _currentFrame; }

    void SetFloorTexture(std::shared_ptr<Texture> texture);
    /// The fog stays when the cut-scene is over.
    static void SetEnv(Camera& camera, const CutsceneData& cutscene);

private:
    COMPONENT(CutsceneManager, Component);
    void OnCreate() override { floorRoot->SetActive(false); }
    void OnFixedStep() override { ++_fixedFrame; }
    void OnLateFrame() override;

    void BuildStage(std::shared_ptr<RenderTexture> renderTexture, int cullingMask,
                    const std::vector<Ref<BaseActor>>& units);
    Ref<LumoInstance> CreateEffect(const CutsceneEffect& effect) const;
    /// False when the play is over.
    bool Step(bool pose);
    void Pose(int frame);
    /// Visits each actor with its motion in the cut of that frame, and the frame within that cut.
    void ForEachActor(int frame, FunctionRef<void(CutsceneActorAnimData&, const CutsceneActorMotion&, int)> visit);
    bool StartEndFade();

    Ref<SceneObject> floorRoot;
    Ref<MeshDrawer> floorRenderer;
    /// With a state "motion" that plays the placeholder "InitialClip0".
    std::shared_ptr<AnimatorController> animatorController;
    Ref<CutsceneRoot> cutsceneTemplate;

    std::map<std::string, std::shared_ptr<CutsceneData>> _cutsceneAssets;
    std::shared_ptr<CutsceneData> _cutscene;
    Ref<CutsceneRoot> _cutsceneRoot;
    std::vector<CutsceneActorAnimData> _actorAnimDatas;
    /// By effect; empty for one without a template.
    std::vector<Ref<LumoInstance>> _lumos;
    Callback<void()> _fadeStartCallback;
    int _currentFrame = 0;
    /// Fixed steps not yet played.
    int _fixedFrame = 0;
    int _skipFrame = 0;
    bool _isPlaying = false;
    bool _isEnd = false;
    bool _isEnableSkip = false;
    bool _isSkip = false;
};

} // namespace drevan::SimpleCutscene
