/*
 * Plays one role of a cut-scene, on models of its own or on a borrowed battle unit. The
 * constructor picks the body and weapons and keeps in _store what it changes on the unit; Pose
 * then shows the clips and visibility of a frame. CorrectWaist has to follow the animation, which
 * would otherwise overwrite it. RestoreActor ends the role: it destroys the role's own models and
 * gives the unit its things back. Weapon models, replace flags, graphs and clips are matched by
 * slot number.
 */
#include "battle/presentation/cutscenes/cutscene_actor_anim_data.h"

#include "battle/motion/animator_extensions.h"
#include "battle/presentation/characters/base_actor.h"
#include "battle/presentation/models/weapon.h"
#include "battle/presentation/springs/simple_spring_manager.h"
#include "engine/render/mesh_drawer.h"

namespace drevan::SimpleCutscene {
namespace {

// Integer division drops the odd frame: 6 and 7 both give 6.
int PosedFrame(int frameInCut) {
    return frameInCut / 2 * 2;
}

/// The lists of an asset need not be as long as each other.
template <class T>
T EntryOf(const std::vector<T>& list, size_t index) {
    // Past the end the default stands in: an empty clip, or a flag of 0, which means the slot
    // isn't replaced.
    return index < list.size() ? list[index] : T();
}

Ref<Animator> CreateModel(const std::shared_ptr<ObjectTemplate>& model,
                          const std::shared_ptr<AnimatorController>& controller) {
    if (!model) {
        return nullptr;
    }
    const auto animator = model->Instantiate()->GetOrAddComponent<Animator>();
    animator->SetController(controller);
    return animator;
}

void SetVisible(SceneObject& root, bool isVisible) {
    for (const auto& drawer : root.GetComponentsInTree<MeshDrawer>()) {
        drawer->SetEnabled(isVisible);
    }
}

} // namespace

void SampleClip(Animator& animator, const std::shared_ptr<AnimationClip>& clip, int frameInCut) {
    const float seconds = float(PosedFrame(frameInCut)) / Clock::kFrameRate;
    // The controller's one slot for a clip is filled first, so that the state played next shows
    // this clip.
    AnimatorExtensions::OverrideMotion(animator, CutsceneActorAnimData::InitialClipName, clip);
    // Play takes a share of the clip, not seconds. At 60 frames a second, frame 31 is posed as 30,
    // or 0.5 s, which is 0.25 of a clip of 2 s. A clip with no length stays at its start.
    animator.Play("motion", 0, clip->duration() > 0 ? seconds / clip->duration() : 0);
}

// The number of weapon slots comes from weaponModels, so even a replaced slot needs an entry
// there. A role with its own body can still borrow the unit's weapon.
CutsceneActorAnimData::CutsceneActorAnimData(const CutsceneActor& role, Ref<BaseActor> unit, float mainActorScale,
                                             const std::shared_ptr<AnimatorController>& controller)
    : _role(&role), _battleActor(unit), _weaponAnimators(role.weaponModels.size()) {
    if (role.isUseCutsceneActorModel) {
        _actorAnimator = CreateModel(role.actorModel, controller);
        if (_actorAnimator) {
            role.rigData.Set(_actorAnimator->object());
        }
    } else if (unit) {
        BorrowBody(mainActorScale, controller);
    }
    if (_actorAnimator) {
        _glarine.Initialize(_actorAnimator->object());
    }

    for (size_t slot = 0; slot < _weaponAnimators.size(); ++slot) {
        if (!IsReplaced(slot)) {
            _weaponAnimators[slot] = CreateModel(role.weaponModels[slot], controller);
        } else if (unit && unit->hasWeapon()) {
            _weaponAnimators[slot] = unit->weapon1()->animator;
            // Each replaced slot borrows the same weapon1. From the second on, it already has the
            // cut-scene's controller, and storing that would lose the one to give back.
            if (!_store.weaponController) {
                _store.weaponController = _weaponAnimators[slot]->controller();
            }
            _weaponAnimators[slot]->SetController(controller);
        }
    }
}

void CutsceneActorAnimData::BorrowBody(float mainActorScale, const std::shared_ptr<AnimatorController>& controller) {
    SceneObject& unit = _battleActor->object();
    _store.parent = unit.parent();
    _store.siblingIndex = unit.siblingIndex();
    // Saved before the rig data, the controller and the scale touch the unit, since RestoreActor
    // puts this pose back.
    _store.pose.Save(unit, Include::Inactive);
    _actorAnimator = _battleActor->animator();
    _store.controller = _actorAnimator->controller();
    _actorAnimator->SetController(controller);

    _role->rigData.Set(unit);
    SceneObject& model = _actorAnimator->object();
    const bool relative = _role->scaleMode == CutsceneActor::ScaleMode::ScaleByMainActor;
    // Dividing keeps units in proportion to the main actor: at a main scale of 1.2, a model at 1.2
    // becomes 1 and one at 0.9 becomes 0.75.
    model.SetLocalScale(relative ? model.localScale() / mainActorScale : Vec3(1));
    if (const auto springs = _battleActor->simpleSpringManager()) {
        _store.springsEnabled = springs->enabled();
        // Running springs would move bones that the clip has to pose.
        springs->SetEnabled(false);
    }
}

bool CutsceneActorAnimData::IsReplaced(size_t slot) const {
    return EntryOf(_role->isReplaceWeapons, slot) != 0;
}

// Clips are sampled by the frame in the cut, but the graphs are read at `frame`. A body without a
// clip is hidden and keeps its last pose.
void CutsceneActorAnimData::Pose(const CutsceneActorMotion& motion, int frame, int frameInCut) {
    if (_actorAnimator && motion.actorMotion) {
        SampleClip(*_actorAnimator, motion.actorMotion, frameInCut);
    }
    _glarine.SetRatio(_role->glarineGraph.GetValue(frame));
    if (_role->isUseCutsceneActorModel && _actorAnimator) {
        SetVisible(_actorAnimator->object(), motion.actorMotion != nullptr);
    } else if (!_role->isUseCutsceneActorModel && _battleActor) {
        _battleActor->SetVisibility(motion.actorMotion != nullptr);
    }

    for (size_t slot = 0; slot < _weaponAnimators.size(); ++slot) {
        const auto& animator = _weaponAnimators[slot];
        const auto clip = EntryOf(motion.weaponMotions, slot);
        // A weapon needs both a clip and a graph value above 0.5; at exactly 0.5 it is hidden. The
        // clip is sampled even while it is hidden.
        const bool shown = clip && EntryOf(_role->weaponVisibleGraph, slot).GetValue(frame) > 0.5f;
        if (animator && clip) {
            SampleClip(*animator, clip, frameInCut);
        }
        // A unit that has been handed to a cut-scene would keep its weapon hidden if it were asked itself.
        if (IsReplaced(slot) && _battleActor && _battleActor->hasWeapon()) {
            _battleActor->BaseActor::SetWeaponsVisibility(shown, false);
        } else if (animator) {
            SetVisible(animator->object(), shown);
        }
    }
}

void CutsceneActorAnimData::CorrectWaist(const CutsceneActorMotion& motion, int frameInCut) const {
    const auto& path = motion.actorMotionWaistPositions;
    if (!motion.actorMotion || path.empty() || !_battleActor) {
        return;
    }
    if (const auto waist = _battleActor->root()->FindInTree("Chr_Waist")) {
        // The path is read by posed frame, so it keeps step with the clip, and its last entry
        // holds from there on: with 10 entries, frame 13 becomes 12 and then 9.
        waist->SetPosition(path[Clamp(PosedFrame(frameInCut), 0, int(path.size()) - 1)]);
    }
}

Ref<SceneObject> CutsceneActorAnimData::FindAttachPoint(const CutsceneEffect& effect) const {
    const bool onWeapon = effect.attachType == EffectAttachType::Weapon;
    // A weapon index past the list gives an empty animator instead of reading outside it.
    return BaseActor::SearchTransform(onWeapon ? EntryOf(_weaponAnimators, effect.attachWeaponIndex) : _actorAnimator,
                                      effect.attachName);
}

// Weapons come first, because a role without a body may still have some and the body's part
// returns early.
void CutsceneActorAnimData::RestoreActor() {
    for (size_t slot = 0; slot < _weaponAnimators.size(); ++slot) {
        if (const auto& animator = _weaponAnimators[slot]; animator && IsReplaced(slot)) {
            animator->SetController(_store.weaponController);
        } else if (animator) {
            Destroy(animator->object());
        }
    }
    if (!_actorAnimator) {
        return;
    }
    // A body of the role's own has nothing in _store to give back, so it is just destroyed.
    if (_role->isUseCutsceneActorModel) {
        return Destroy(_actorAnimator->object());
    }
    _battleActor->object().SetParent(_store.parent);
    // The index counts among the children of the parent, so the parent has to be back first.
    _battleActor->object().SetSiblingIndex(_store.siblingIndex);
    _actorAnimator->SetController(_store.controller);
    if (const auto springs = _battleActor->simpleSpringManager()) {
        springs->SetEnabled(_store.springsEnabled);
    }
    // Goes last, so that it overwrites what the clips and the change of parent left on the unit.
    _store.pose.Restore();
}

} // namespace drevan::SimpleCutscene
