/*
 * Makes units for use outside a battle and adapts CharaActor's steps to them. Each factory adds
 * its own component type and hands it to CreateCharaActor, so the overrides already work during
 * set-up.
 */
#include "battle/presentation/characters/view_actor.h"

#include "battle/presentation/models/weapon.h"
#include "battle/presentation/springs/weapon_physics_parts.h"
#include "engine/animation/animator.h"
#include "units/master/master_unit_resource_info.h"
#include "units/params/chara_param.h"

namespace drevan {

SCHEMA(ViewActor);
SCHEMA(EditorActor);

Ref<ViewActor> ViewActor::CreateViewActor(Ref<SceneObject> parent, std::shared_ptr<CharaParam> cp,
                                          bool useOriginalCharaScale) {
    const auto actor = SceneObject::Create(cp->name)->AddComponent<ViewActor>();
    // Has to be set before CreateCharaActor, because InitializeModel asks GetBaseModelHeight while
    // that call runs.
    actor->_useOriginalCharaScale = useOriginalCharaScale;
    CreateCharaActor(actor, parent, std::move(cp));
    actor->OnChangeMotion(MotionIndex::Idle);
    return actor;
}

void ViewActor::ForceUpdate() {
    OnFrame();
    OnLateFrame();
}

void ViewActor::ResetWeaponMountPoints() {
    // Time 0 and the evaluation put the bones in the state's first pose, from which the mount
    // points are then set up.
    animator()->Play(animator()->currentState().pathHash, 0, 0);
    animator()->Evaluate();
    InitializeWeaponMountPoints(modelIndex());
}

void ViewActor::SetDisablePhysics() {
    // Each weapon's own wind, so that one call takes off the physics of every weapon and not of one alone.
    for (const auto& weapon : weapons) {
        if (const auto wind = weapon ? weapon->object().GetComponentInTree<WeaponPhysicsWind>() : nullptr) {
            wind->Destroy();
        }
    }
}

float ViewActor::GetBaseModelHeight(BaseModelType baseModelType) const {
    // Returning the unit's own height makes the ratio in InitializeModel 1, as in 180 / 180.
    return _useOriginalCharaScale ? charaParam->resourceInfo->height : Super::GetBaseModelHeight(baseModelType);
}

void ViewActor::UpdateMotionScript() {
    // The copy keeps both calls on one player, even if a command changes currentMSPlayer.
    if (const Player player = currentMSPlayer; player && IsUseMotionScript) {
        player->CastFrameCommands(*this, {}, motionFrame);
        player->FrameUpdate(*this, motionFrame);
    }
}

Ref<EditorActor> EditorActor::CreateViewerActor(Ref<SceneObject> parent, std::shared_ptr<CharaParam> cp) {
    const auto actor = SceneObject::Create(cp->name)->AddComponent<EditorActor>();
    CreateCharaActor(actor, parent, std::move(cp));
    return actor;
}

} // namespace drevan
