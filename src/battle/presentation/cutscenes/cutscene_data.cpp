/*
 * Turns cut lengths into start frames and reads keyed graphs at a given frame. It also ties a
 * placement record to a scene object that edits it, and walks a whole cut-scene to let go of its
 * assets. A graph's keys must be in frame order before it is read, which Normalize sees to.
 */
#include "battle/presentation/cutscenes/cutscene_data.h"

#include "assets/loaders/resource_unloader.h"
#include "engine/effects/lumo_instance.h"

namespace drevan::SimpleCutscene {

SCHEMA(CutsceneKeyFrame, FIELDS(frame, value, easingType));
SCHEMA(CutsceneGraph, FIELDS(keyFrames));
SCHEMA(CutsceneActor, FIELDS(actorModel, isUseCutsceneActorModel, weaponModels, isReplaceWeapons, rigData, scaleMode,
                             glarineGraph, weaponVisibleGraph));
SCHEMA(CutsceneActorMotion, FIELDS(actorMotion, weaponMotions, actorMotionWaistPositions));
SCHEMA(CutsceneCut, FIELDS(frame, cameraMotion, actorMotions));
SCHEMA(CutsceneEffect, FIELDS(name, startFrame, endFrame, effectTemplate, attachType, attachActorIndex,
                              attachWeaponIndex, attachName, attachRigData));
SCHEMA(CutsceneCamera, FIELDS(isUseCameraMotionClipPlane, nearClipPlane, farClipPlane));
SCHEMA(CutsceneFade, FIELDS(fadeColor, isFadeOut, isFadeIn, fadeOutFrame, fadeInFrame, fadeOutCurve, fadeInCurve));
SCHEMA(CutsceneEnv, FIELDS(isFloor, fog, fogColor, fogMode, fogDensity, fogStartDistance, fogEndDistance, ambientMode,
                           ambientLight, ambientIntensity, startFade, endFade));
SCHEMA(CutsceneData, FIELDS(actors, cuts, effects, camera, env));
SCHEMA(CutsceneRig);
SCHEMA(CutsceneReplaceActor, FIELDS(actor, weapon, isReplaceWeapon, scaleMode, weaponParentName));
SCHEMA(Cutscene, FIELDS(mainReplaceActor, subReplaceActors, env));

// Takes the first key later than `frame` and the one before it, so the keys must be sorted. With
// even easing, a 1 at frame 0 and a 3 at frame 10 give 2 at frame 5. Of several keys on one frame,
// the last counts.
float CutsceneGraph::GetValue(int frame) const {
    if (keyFrames.empty()) {
        return 0;
    }
    const auto next = std::ranges::find_if(keyFrames, [frame](const auto& key) { return key.frame > frame; });
    if (next == keyFrames.begin()) {
        return next->value;
    }
    const CutsceneKeyFrame& passed = *(next - 1);
    if (next == keyFrames.end()) {
        return passed.value;
    }
    // Here `frame` is at or after the passed key and before the next, so the span given to the
    // easing is at least 1.
    return Easing::GetEase(passed.easingType, float(frame - passed.frame), float(next->frame - passed.frame),
                           passed.value, next->value);
}

void CutsceneGraph::Normalize() {
    std::ranges::stable_sort(keyFrames, {}, &CutsceneKeyFrame::frame);
}

// Cuts of 30 and 20 frames start at 0 and 30; index 2 gives 50, the total, as does any beyond it.
int CutsceneData::GetCutStartFrame(int cutIndex) const {
    int start = 0;
    for (int index = 0; index < cutIndex && index < std::ssize(cuts); ++index) {
        start += cuts[index].frame;
    }
    return start;
}

// Takes the lengths off in turn. With cuts of 30 and 20, frame 35 leaves 5, then -15, so it lies
// in cut 1; frame 50 leaves 0 and gives -1.
int CutsceneData::GetCutIndex(int frame) const {
    for (int index = 0; frame >= 0 && index < std::ssize(cuts); ++index) {
        frame -= cuts[index].frame;
        if (frame < 0) {
            return index;
        }
    }
    return -1;
}

// Missing weapon models, effect templates or actor clips do not count against it.
bool CutsceneData::IsAvailableConvert() const {
    return !cuts.empty() && !actors.empty() &&
           std::ranges::all_of(actors, [](const CutsceneActor& actor) { return actor.actorModel != nullptr; }) &&
           std::ranges::all_of(cuts, [](const CutsceneCut& cut) { return cut.cameraMotion != nullptr; });
}

void CutsceneEffect::Unload() {
    if (effectTemplate && effectTemplate->root()->GetComponent<LumoInstance>()) {
        ResourceUnloader::Unload(effectTemplate);
    }
}

void CutsceneRig::Initialize(std::shared_ptr<CutsceneRigData> data) {
    rigData = std::move(data);
    // The object takes the record's placement first; otherwise the next OnFrame would overwrite
    // the record with wherever the object stood.
    rigData->Set(object());
}

void CutsceneRig::OnFrame() {
    if (rigData) {
        *rigData = CutsceneRigData::Of(object());
    }
}

} // namespace drevan::SimpleCutscene

namespace drevan::ResourceUnloader {

void UnloadCutscene(SimpleCutscene::CutsceneData& cutsceneData) {
    for (SimpleCutscene::CutsceneActor& actor : cutsceneData.actors) {
        Unload(actor.actorModel);
        std::ranges::for_each(actor.weaponModels, [](auto& model) { Unload(model); });
    }
    // Effects go through their own Unload, which passes over templates that are empty or have no
    // LumoInstance at the root.
    std::ranges::for_each(cutsceneData.effects, &SimpleCutscene::CutsceneEffect::Unload);
    for (SimpleCutscene::CutsceneCut& cut : cutsceneData.cuts) {
        Unload(cut.cameraMotion);
        for (SimpleCutscene::CutsceneActorMotion& motion : cut.actorMotions) {
            Unload(motion.actorMotion);
            std::ranges::for_each(motion.weaponMotions, [](auto& clip) { Unload(clip); });
        }
    }
}

} // namespace drevan::ResourceUnloader
