/*
 * Plays a loaded cut-scene as a coroutine. Load fills a table by id; Play builds a stage from the
 * data and the units, then steps one cut-scene frame for each fixed step and poses at most once
 * per rendered frame. Skip and the natural ending share one flag that lets the end fade start
 * once. Play only marks the end: stage, effects and units stay until End is called.
 */
#include "battle/presentation/cutscenes/cutscene_manager.h"

#include "assets/archive/asset_bundle_load_manager.h"
#include "battle/camera/maya_camera_converter.h"
#include "battle/presentation/characters/base_actor.h"
#include "engine/animation/animator.h"
#include "engine/archives/resources.h"
#include "engine/effects/lumo_instance.h"
#include "engine/effects/lumo_system.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_drawer.h"

namespace drevan::SimpleCutscene {

SCHEMA(CutsceneRoot, FIELDS(mainCamera));
SCHEMA(CutsceneManager, FIELDS(floorRoot, floorRenderer, animatorController, cutsceneTemplate));

namespace {

// A stopped effect is both invisible and frozen, so it has not moved on by the time it is started.
void SetRunning(LumoInstance& effect, bool running) {
    effect.Opacity = effect.PlaySpeed = running ? 1 : 0;
}

} // namespace

void CutsceneManager::RuntimeLoad(const std::string& cutsceneId, Callback<void()> callback) {
    StartRoutine(Load(cutsceneId, callback));
}

// The id is taken by value, since the coroutine may outlive the caller's string. An id already
// loaded calls back without waiting.
Routine CutsceneManager::Load(std::string cutsceneId, Callback<void()> callback) {
    if (!CheckLoad(cutsceneId)) {
        const std::string name = "cs_" + cutsceneId;
        const std::string archive = AssetBundleNames::CutsceneABNPrefix + name;
        co_await AssetBundleLoadManager::LoadCutScene<CutsceneData>(archive, name, [&](auto cutscene) {
            if (cutscene) {
                Add(cutsceneId, cutscene);
            }
        });
        AssetBundleManager::UnloadAssetBundle(archive);
    }
    callback();
}

const std::shared_ptr<CutsceneData>& CutsceneManager::GetCutsceneData(const std::string& cutsceneId) const {
    return _cutsceneAssets.at(cutsceneId);
}

void CutsceneManager::UnloadAll() {
    for (const auto& [id, cutscene] : std::exchange(_cutsceneAssets, {})) {
        ResourceUnloader::UnloadCutscene(*cutscene);
    }
    if (_cutscene) {
        ResourceUnloader::UnloadCutscene(*_cutscene);
    }
    Resources::ReleaseUnused();
}

// Call it before Play: BuildStage looks for the texture once, when it decides whether the floor
// shows.
void CutsceneManager::SetFloorTexture(std::shared_ptr<Texture> texture) {
    floorRenderer->OwnMaterial()->SetTexture(std::move(texture));
}

void CutsceneManager::SetEnv(Camera& camera, const CutsceneData& cutscene) {
    const bool planesAreAnimated = cutscene.camera.isUseCameraMotionClipPlane;
    const auto lens = camera.GetComponent<MayaCameraConverter>();
    lens->isEnableNearClipPlane = lens->isEnableFarClipPlane = planesAreAnimated;
    lens->isEnableFieldOfView = true;
    if (!planesAreAnimated) {
        camera.nearPlane = cutscene.camera.nearClipPlane;
        camera.farPlane = cutscene.camera.farClipPlane;
    }
    const CutsceneEnv& env = cutscene.env;
    camera.clear = CameraClear::Color;
    camera.background = env.fogColor;
    Atmosphere::Current().fog = {env.fog,        env.fogMode,          env.fogColor,
                                 env.fogDensity, env.fogStartDistance, env.fogEndDistance};
}

Routine CutsceneManager::Play(std::string cutsceneId, std::shared_ptr<RenderTexture> renderTexture, int cullingMask,
                              std::vector<Ref<BaseActor>> dstBattleActors, Callback<void()> fadeStartCallback) {
    // Looked up before anything changes, so an id that is not loaded throws and leaves an earlier
    // play as it was.
    const auto cutscene = GetCutsceneData(cutsceneId);
    // An earlier play that was never ended still holds its units.
    _isEnd = true;
    // End acts only when both _isPlaying and _isEnd are set, hence the forced flag; with no play
    // open it returns at once.
    End();
    _cutscene = cutscene;
    _isPlaying = _isEnableSkip = true;
    _isEnd = _isSkip = false;
    _skipFrame = _currentFrame = 0;
    _fadeStartCallback = fadeStartCallback;
    BuildStage(renderTexture, cullingMask, dstBattleActors);
    LumoSystem::SetFixedStep(Clock::kFixedStep);
    // An effect comes with its data, so there is nothing more to wait for.
    co_await NextFrame();

    // OnFixedStep also counts outside a play and during the wait above; starting from 1 drops
    // those steps and plays frame 0 now.
    _fixedFrame = 1;
    for (bool playing = cutscene->GetTotalFrame() > 0; playing;) {
        LumoSystem::SetFixedStep(float(_fixedFrame) * Clock::kFixedStep);
        // With 3 steps waiting after a slow frame, Step runs three times and only the call that
        // brings the count to 0 poses. With none waiting, nothing is played until a later frame.
        while (playing && _fixedFrame > 0) {
            playing = Step(--_fixedFrame == 0);
        }
        if (playing) {
            co_await NextFrame();
        }
    }
    _isEnd = true;
}

void CutsceneManager::BuildStage(std::shared_ptr<RenderTexture> renderTexture, int cullingMask,
                                 const std::vector<Ref<BaseActor>>& units) {
    _cutsceneRoot = Instantiate(cutsceneTemplate);
    _cutsceneRoot->object().SetActive(true);
    const float mainActorScale = !units.empty() && units[0] ? units[0]->heightScale() : 1;
    for (size_t index = 0; index < _cutscene->actors.size(); ++index) {
        const Ref<BaseActor> unit = index < units.size() ? units[index] : nullptr;
        cullingMask |= unit ? unit->layerMask() | unit->weaponLayerMask() : 0;
        _actorAnimDatas.emplace_back(_cutscene->actors[index], unit, mainActorScale, animatorController);
    }

    Camera& camera = *_cutsceneRoot->mainCamera;
    camera.target = std::move(renderTexture);
    camera.layerMask = cullingMask;
    SetEnv(camera, *_cutscene);
    camera.GetComponent<Animator>()->SetController(animatorController);
    floorRoot->SetActive(_cutscene->env.isFloor && floorRenderer->OwnMaterial()->texture());
    // Effects come after the actors, whose attach points they look up. One without a template is
    // still pushed, as an empty reference, so that _lumos and the effects share their indices.
    for (const CutsceneEffect& effect : _cutscene->effects) {
        _lumos.push_back(CreateEffect(effect));
    }
}

Ref<LumoInstance> CutsceneManager::CreateEffect(const CutsceneEffect& effect) const {
    if (!effect.effectTemplate) {
        return nullptr;
    }
    const auto actor = size_t(effect.attachActorIndex);
    // A negative index turns into a huge size_t and fails the comparison, so the effect is made
    // without a parent, as for Scene.
    const bool attached = effect.attachType != EffectAttachType::Scene && actor < _actorAnimDatas.size();
    const auto object =
        effect.effectTemplate->Instantiate(attached ? _actorAnimDatas[actor].FindAttachPoint(effect) : nullptr);
    effect.attachRigData.Set(*object);
    const auto lumo = object->GetComponent<LumoInstance>();
    SetRunning(*lumo, false);
    return lumo;
}

// With 100 frames and a fade-out of 20, the fade starts at frame 80. A skip before frame 30 is
// stepped still plays 19 frames, 30 to 48, and ends on the twentieth step; without a fade-out it
// ends on the first.
bool CutsceneManager::Step(bool pose) {
    const int total = _cutscene->GetTotalFrame();
    const int fadeLength = _cutscene->env.endFade.FadeOutFrame();
    if (_currentFrame >= total - fadeLength) {
        StartEndFade();
    }
    if (_isSkip && ++_skipFrame >= fadeLength) {
        return false;
    }
    if (pose) {
        Pose(_currentFrame);
    }
    for (size_t index = 0; index < _lumos.size(); ++index) {
        const CutsceneEffect& effect = _cutscene->effects[index];
        // Tested by equality, so each frame must pass through here even when it is not posed. An
        // effect from 10 through 19 is switched off at 20.
        if (_lumos[index] && (_currentFrame == effect.startFrame || _currentFrame == effect.endFrame + 1)) {
            SetRunning(*_lumos[index], _currentFrame == effect.startFrame);
        }
    }
    return ++_currentFrame < total;
}

void CutsceneManager::ForEachActor(int frame,
                                   FunctionRef<void(CutsceneActorAnimData&, const CutsceneActorMotion&, int)> visit) {
    static const CutsceneActorMotion offStage;
    const int cut = _cutscene->GetCutIndex(frame);
    const auto& motions = _cutscene->cuts.at(cut).actorMotions;
    for (size_t index = 0; index < _actorAnimDatas.size(); ++index) {
        visit(_actorAnimDatas[index], index < motions.size() ? motions[index] : offStage,
              frame - _cutscene->GetCutStartFrame(cut));
    }
}

void CutsceneManager::Pose(int frame) {
    const int cut = _cutscene->GetCutIndex(frame);
    if (const auto& clip = _cutscene->cuts.at(cut).cameraMotion) {
        SampleClip(*_cutsceneRoot->mainCamera->GetComponent<Animator>(), clip,
                   frame - _cutscene->GetCutStartFrame(cut));
    }
    ForEachActor(frame, [frame](auto& actor, auto& motion, int inCut) { actor.Pose(motion, frame, inCut); });
}

void CutsceneManager::OnLateFrame() {
    // Step has already moved _currentFrame on, so the last frame stepped is one less; at 0 none
    // has been stepped yet.
    if (_isPlaying && _currentFrame > 0) {
        ForEachActor(_currentFrame - 1,
                     [](auto& actor, auto& motion, int inCut) { actor.CorrectWaist(motion, inCut); });
    }
}

bool CutsceneManager::StartEndFade() {
    // The flag also means that the fade has not begun. It is cleared before the callback, which
    // therefore runs once per play even if it calls Skip itself.
    if (!std::exchange(_isEnableSkip, false)) {
        return false;
    }
    _fadeStartCallback();
    return true;
}

bool CutsceneManager::Skip() {
    // Must come before StartEndFade, which clears _isEnableSkip. Once the natural fade has begun,
    // _isSkip stays false and the play runs to its last frame.
    _isSkip = _isSkip || _isEnableSkip;
    return StartEndFade();
}

void CutsceneManager::End() {
    if (!_isPlaying || !_isEnd) {
        return;
    }
    for (; !_actorAnimDatas.empty(); _actorAnimDatas.pop_back()) {
        _actorAnimDatas.back().RestoreActor();
    }
    for (const auto& effect : std::exchange(_lumos, {})) {
        if (effect) {
            Destroy(effect->object());
        }
    }
    LumoSystem::SetFixedStep(std::nullopt);
    floorRoot->SetActive(false);
    DestroyNow(_cutsceneRoot->object());
    _cutscene.reset();
    _isPlaying = _isEnableSkip = false;
}

} // namespace drevan::SimpleCutscene
