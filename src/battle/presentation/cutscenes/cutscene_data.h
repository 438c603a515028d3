#pragma once

#include "battle/presentation/models/local_placement.h"
#include "engine/animation/animation_clip.h"
#include "engine/archives/object_template.h"
#include "engine/core/curve.h"
#include "engine/render/atmosphere.h"
#include "shell/easing.h"

// The frames of a cut-scene are sixtieths of a second.
namespace drevan::SimpleCutscene {

using CutsceneRigData = LocalPlacement;

struct CutsceneKeyFrame {
    int frame = 0;
    float value = 0;
    /// Of the way to the next key; by default the value holds until then.
    EasingType easingType = EasingType::StartValue;
    RECORD(CutsceneKeyFrame);
};

/// A number over the frames of a whole cut-scene.
struct CutsceneGraph {
    std::vector<CutsceneKeyFrame> keyFrames;

    /// 0 with no keys. The first and last values hold outside them.
    float GetValue(int frame) const;
    /// Sorts the keys by frame; equal ones keep their order.
    void Normalize();
    RECORD(CutsceneGraph);
};

/// A role, played by a model of the cut-scene's own or by a unit that is handed to the player.
struct CutsceneActor {
    /// The size of such a unit: that of its model, or its own relative to the first actor's.
    NESTED_ENUM(ScaleMode, ScaleByOne, ScaleByMainActor);

    std::shared_ptr<ObjectTemplate> actorModel;
    bool isUseCutsceneActorModel = false;
    // One entry for each weapon slot.
    std::vector<std::shared_ptr<ObjectTemplate>> weaponModels;
    /// Not 0: the slot is played by the unit's first weapon.
    std::vector<int> isReplaceWeapons;
    CutsceneRigData rigData;
    ScaleMode scaleMode = ScaleMode::ScaleByOne;
    CutsceneGraph glarineGraph;
    /// A weapon shows above 0.5.
    std::vector<CutsceneGraph> weaponVisibleGraph;
    RECORD(CutsceneActor);
};

/// What one actor does in one cut. Whatever has no clip is hidden.
struct CutsceneActorMotion {
    std::shared_ptr<AnimationClip> actorMotion;
    std::vector<std::shared_ptr<AnimationClip>> weaponMotions;
    /// In the world, for each frame of the cut: a unit of any height keeps to the authored path.
    std::vector<Vec3> actorMotionWaistPositions;
    RECORD(CutsceneActorMotion);
};

struct CutsceneCut {
    /// Its length.
    int frame = 0;
    std::shared_ptr<AnimationClip> cameraMotion;
    /// By actor.
    std::vector<CutsceneActorMotion> actorMotions;
    RECORD(CutsceneCut);
};

ENUM(EffectAttachType, Scene, Actor, Weapon);

/// An effect that runs from `startFrame` through `endFrame`.
struct CutsceneEffect {
    std::string name;
    int startFrame = 0;
    int endFrame = 0;
    std::shared_ptr<ObjectTemplate> effectTemplate;
    EffectAttachType attachType = EffectAttachType::Scene;
    int attachActorIndex = 0;
    int attachWeaponIndex = 0;
    std::string attachName;
    CutsceneRigData attachRigData;

    /// Lets go of the effect's template, whose looks go with it once nothing else shows them.
    void Unload();
    RECORD(CutsceneEffect);
};

struct CutsceneCamera {
    /// Off, the two planes below apply.
    bool isUseCameraMotionClipPlane = false;
    float nearClipPlane = 0.1f;
    float farClipPlane = 10000;
    RECORD(CutsceneCamera);
};

/// A fade into or out of the cut-scene, for its caller to play.
struct CutsceneFade {
    Color fadeColor = kWhite;
    bool isFadeOut = true;
    bool isFadeIn = true;
    int fadeOutFrame = 20;
    int fadeInFrame = 10;
    Curve fadeOutCurve = Curve::Linear(0, 0, 1, 1);
    Curve fadeInCurve = Curve::Linear(0, 1, 1, 0);

    int FadeOutFrame() const { return isFadeOut ? fadeOutFrame : 0; }
    int FadeInFrame() const { return isFadeIn ? fadeInFrame : 0; }
    RECORD(CutsceneFade);
};

struct CutsceneEnv {
    bool isFloor = false;
    bool fog = false;
    /// Also the camera's background.
    Color fogColor = kBlack;
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0;
    float fogStartDistance = 0;
    float fogEndDistance = 0;
    // Stored, but not applied.
    int ambientMode = 0;
    Color ambientLight = kTransparent;
    float ambientIntensity = 0;

    CutsceneFade startFade;
    CutsceneFade endFade;
    RECORD(CutsceneEnv);
};

/// A short film played with the battle's units: the asset "cs_ID" of the archive "cutscene/cs_ID".
struct CutsceneData : Asset {
    std::vector<CutsceneActor> actors;
    std::vector<CutsceneCut> cuts;
    std::vector<CutsceneEffect> effects;
    CutsceneCamera camera;
    CutsceneEnv env;

    int GetTotalFrame() const { return GetCutStartFrame(int(cuts.size())); }
    int GetCutStartFrame(int cutIndex) const;
    /// -1 for a frame outside every cut.
    int GetCutIndex(int frame) const;
    /// Whether it has cuts and actors, each with its camera motion or model.
    bool IsAvailableConvert() const;
    RECORD(CutsceneData);
};

/// For authoring: a unit of the battle that stands in for one of the scene's figures.
struct CutsceneReplaceActor {
    NESTED_ENUM(ScaleMode, ScaleByOne, ScaleByMainActor);

    Ref<SceneObject> actor;
    Ref<SceneObject> weapon;
    bool isReplaceWeapon = false;
    ScaleMode scaleMode = ScaleMode::ScaleByOne;
    std::string weaponParentName;
    RECORD(CutsceneReplaceActor);
};

/// For authoring: the scene in which a cut-scene is made, with the units that stand in and the environment that the
/// asset takes over. The player reads the asset, never this.
class Cutscene : public Component {
public:
    CutsceneReplaceActor mainReplaceActor;
    std::vector<CutsceneReplaceActor> subReplaceActors;
    CutsceneEnv env;

private:
    COMPONENT(Cutscene, Component);
};

/// For authoring: moving its object edits the record.
class CutsceneRig : public Component {
public:
    std::shared_ptr<CutsceneRigData> rigData;

    void Initialize(std::shared_ptr<CutsceneRigData> data);

private:
    COMPONENT(CutsceneRig, Component);
    void OnFrame() override;
};

} // namespace drevan::SimpleCutscene

namespace drevan::ResourceUnloader {

/// Lets go of the models, effects and clips that the cut-scene names.
void UnloadCutscene(SimpleCutscene::CutsceneData& cutsceneData);

} // namespace drevan::ResourceUnloader
