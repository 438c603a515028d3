/*
 * Builds a battle unit, binds it into a battle and runs its work for each step and frame. `Create`
 * makes a unit with conditions, status and models but no battle manager; `Initialize` then
 * supplies the manager, side, slot and starting gauges. After that, `UpdateLogic` advances the
 * state machine and the status effects, while the frame methods release deferred break effects and
 * keep the visuals in line with the state. Several methods accept a missing manager and fall back
 * to base values or null.
 */
#include "battle/actors/battle_actor.h"

#include "battle/ai/battle_actor_ai.h"

#include "battle/actors/chara_manager.h"
#include "battle/camera/battle_camera_controller.h"
#include "battle/conditions/battle_actor_condition.h"
#include "battle/flow/battle_manager.h"
#include "battle/presentation/effects/battle_effect.h"
#include "battle/presentation/models/model_manager.h"
#include "battle/rules/battle_param.h"
#include "battle/rules/game_status.h"
#include "engine/archives/object_template.h"
#include "engine/core/log.h"
#include "engine/render/mesh_drawer.h"
#include "units/params/chara_param.h"

namespace drevan {

SCHEMA(BattleActor);

const std::map<UnitAttribute, int> BattleActor::dic_trigger_attr = {
    {UnitAttribute::Strength, 2}, {UnitAttribute::Speed, 3}, {UnitAttribute::Wizdom, 1},
    {UnitAttribute::Dark, 4},     {UnitAttribute::Light, 5},
};

// The order is the lookup: a damage type's number picks the entry, so type 4 plays `Break` and
// type 8 plays `Buff`. Reordering either list changes which motion a hit plays.
BattleActor::BattleActor()
    : damageMotions{Motion::SmallDamage, Motion::LargeDamage, Motion::Shield,      Motion::Avoid, Motion::Break,
                    Motion::LargeDamage, Motion::LargeDamage, Motion::SmallDamage, Motion::Buff} {}

Ref<BattleActor> BattleActor::Create(Ref<SceneObject> parent, std::shared_ptr<CharaParam> cp) {
    const auto actor = SceneObject::Create(cp->name)->AddComponent<BattleActor>();
    try {
        // Comes first because `UpdateLogic` and `SetVFXVisible` use `_condition` without a null
        // check.
        actor->InitConditions();
        actor->SetCharaStatus(std::make_shared<CharaStatus>(*cp));
        actor->SetupModels(parent, *actor->charaStatus()->charaParam);
        for (const MultiModel& model : actor->multiModels) {
            if (model.root) {
                SetupBattleComponents(*model.root);
            }
        }
        actor->SetupShadow(parent, cp->name);
    } catch (...) {
        // The object already exists in the scene, so a failed setup has to remove it before the
        // error goes on to the caller.
        DestroyNow(actor->object());
        throw;
    }
    return actor;
}

void BattleActor::InitConditions() {
    _condition = std::make_shared<BattleActorCondition>(Ref<BattleActor>(this));
}

// Merges the local bounds of the drawers, then centres a cube on the result. A merged size of (1,
// 2, 0.5) with scale 2 gives a side of 2 * 2 = 4.
void BattleActor::SetupBoundingBox(SceneObject& model, float scale) {
    const auto drawers = model.GetComponentsInTree<SkinnedMeshDrawer>();
    std::optional<Box> bounds;
    for (const auto& drawer : drawers) {
        // A drawer without vertices adds nothing to the measurement, but the second loop still
        // gives it the cube.
        if (!drawer->mesh || drawer->mesh->vertices().empty()) {
            continue;
        }
        const Box local = drawer->localBounds();
        if (bounds) {
            bounds->min = glm::min(bounds->min, local.min);
            bounds->max = glm::max(bounds->max, local.max);
        } else {
            bounds = local;
        }
    }
    const Box found = bounds.value_or(Box{});
    const Vec3 size = found.size();
    const float side = std::max({size.x, size.y, size.z}) * scale;
    const Box cube = Box::Around(found.center(), Vec3(side));
    for (const auto& drawer : drawers) {
        drawer->SetLocalBounds(cube);
    }
}

void BattleActor::Initialize(int index, Vec4 slotInfo, std::shared_ptr<PlayerStatus> status,
                             std::shared_ptr<CharaStatus> chara, Ref<BattleManager> manager) {
    _battleManager = manager;
    // Read before the move: inside one call the order of arguments is not fixed, so `status` could
    // already be empty when its side is read.
    const PlayerSide itsSide = status->side;
    SetPlayerStatus(std::move(status), itsSide);
    SetCharaStatus(chara);
    chara->SetOwner(Ref<CharaStatus::Owner>(this));
    charaIndex = index;
    InitializeActor(charaParam);
    _posType = charaParam->posType;
    _isHelper = _posType == PartyPosType::SubLeader;
    InitializePosition(slotInfo);
    chara->RecoverAp();
    RecoverBp(1.0f, false);
    RecoverBpBodyParts();
    InitializeBodyParts();
    InitAttachMentCount(false, false);
    InitializeStateMachineStat();
    currentMotion = MotionIndex::Entry;
    comboCount.count = 0;
}

// Drops any exchanged place by reading the position type from the parameters again. `_isHelper`
// and the queued exchanges stay as they are.
void BattleActor::ResetPosition(Vec4 slotInfo) {
    _posType = charaParam->posType;
    InitializePosition(slotInfo);
}

// Dereferences the manager and the roster unchecked; where either may be absent, ask `hasRoster`
// first.
CharaManager& BattleActor::charaManager() const {
    return *battleManager()->charaManager();
}

bool BattleActor::hasRoster() const {
    return battleManager() && battleManager()->charaManager();
}

Ref<SceneObject> BattleActor::effectRoot() const {
    return battleManager() ? battleManager()->EffectRoot() : nullptr;
}

void BattleActor::AdjustHomePosition(bool randomShift) {
    if (battleManager()) {
        battleManager()->AdjustHomePosition(Ref<BaseActor>(this), randomShift);
    }
}

// Only the figure's part depends on visibility. A hidden unit still advances its state and its
// effects, so it cannot get stuck halfway through a state.
void BattleActor::UpdateLogic() {
    if (isVisible) {
        Super::UpdateLogic();
        if (isDeadStat()) {
            glarineRatio = 0;
        }
        targetIdleBlend1 = charaStatus()->hpNode.IsDyingDisp() ? 1.0f : 0.0f;
        targetIdleBlend2 = _condition->isDebuff() ? 1.0f : 0.0f;
    }
    UpdateStat();
    if (IsUpdateStatusEffect()) {
        statusEffectQueue.UpdateStatusEffect();
    }
}

// During `PlayerSkill` the queue is not advanced, and its entries wait for the next battle state.
bool BattleActor::IsUpdateStatusEffect() const {
    return !battleManager() || battleManager()->CurrentState() != BattleState::PlayerSkill;
}

void BattleActor::UpdateMotionScript() {
    Super::UpdateMotionScript();
    // The local copy keeps both calls on one player, even if a frame command changes
    // `currentMSPlayer`.
    if (const Player player = currentMSPlayer) {
        player->CastFrameCommands(*this, targets, motionFrame);
        player->FrameUpdate(*this, motionFrame);
    }
}

void BattleActor::UpdatePhysics() {
    Super::UpdatePhysics();
    if (stat() != Stat::Leave && root()) {
        // Each step removes 5% of the remaining offset: 1.0 becomes 0.95, then 0.9025, about half
        // after 14 steps. In `Leave` this pull would draw the departing figure back.
        root()->SetLocalPosition(Lerp(root()->localPosition(), Vec3(0), 0.05f));
    }
}

void BattleActor::OnCreate() {
    Super::OnCreate();
    ai = object().AddComponent<BattleActorAI>();
    ai->actor = Ref<BattleActor>(this);
}

void BattleActor::OnFrame() {
    BreakEffectUpdate();
    Super::OnFrame();
    SetVFXVisible(isGameVisible());
}

void BattleActor::OnLateFrame() {
    Super::OnLateFrame();
    if (bossAuraEffect && bossAuraEffect->lumo() && transformWaist()) {
        SceneObject& aura = bossAuraEffect->lumo()->object();
        aura.SetPosition(transformWaist()->position());
        aura.SetLocalScale(transformWaist()->worldScale());
    }
}

void BattleActor::OnDestroy() {
    Super::OnDestroy();
    DestroyBodyParts();
}

Color BattleActor::shadowColor() const {
    return battleManager() ? battleManager()->shadowColor : Super::shadowColor();
}

Vec3 BattleActor::shadowAngle() const {
    return battleManager() ? battleManager()->shadowAngles : Super::shadowAngle();
}

Color BattleActor::circleShadowColor() const {
    return battleParam().circleShadowColor();
}

bool BattleActor::isBrandelInvisibleStat() const {
    switch (stat()) {
    case Stat::BlowOff:
    case Stat::BlowOffLanding:
    case Stat::Win:
    case Stat::Dead:
    case Stat::Vanished: return true;
    default: return false;
    }
}

// A unit outside the front is hidden unless it is in a dead shift or leaving. A nonzero
// `shiftDashWait` hides even a front unit.
bool BattleActor::isGameVisible() const {
    return isVisible && shiftDashWait == 0 && (isFront() || isDeadShift || isLeave);
}

void BattleActor::SetVFXVisible(bool visible) {
    _condition->SetVFXVisible(visible);
}

// Waits in two stages held in `effectstat`: at 0 for the command queue to empty, at 1 for the idle
// camera. Once at 1, a newly queued command no longer holds the actions back.
void BattleActor::BreakEffectUpdate() {
    if (breakEffectAction.empty()) {
        return;
    }
    if (effectstat == 0) {
        if (HasAttackCommand()) {
            return;
        }
        effectstat = 1;
    }
    if (const Ref<BattleCameraController> camera = BattleCameraController::Existing(); camera && !camera->isIdleCam()) {
        return;
    }
    // Empties the member before running anything, so an action that adds another neither disturbs
    // this loop nor runs in it; the new one waits for a later call.
    const auto actions = std::exchange(breakEffectAction, {});
    for (const auto& action : actions) {
        action();
    }
    effectstat = 0;
}

} // namespace drevan
