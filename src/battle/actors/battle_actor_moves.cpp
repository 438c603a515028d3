/*
 * Moves and turns a unit on the field and puts smoke at its feet. Dashes are computed from
 * statStartPosition and the progress through the state, not by adding up steps, so that start
 * point must be set before they run. Both running and turning aim at the point from
 * GetTargetsCenter, and do nothing when it finds none.
 */
#include "battle/actors/battle_actor.h"
#include "battle/commands/attack_command.h"
#include "battle/flow/battle_info.h"
#include "battle/flow/battle_manager.h"
#include "battle/presentation/effects/effect_manager.h"
#include "battle/rules/battle_param.h"
#include "engine/core/random.h"

namespace drevan {
namespace {

const BattleParam::QuestParam& Quest() {
    return CharaActor::battleParam().questParam(CurrentBattle().questCategory);
}

/// Degrees about the up axis from +z towards the point.
float YawTowards(Vec3 from, Vec3 to) {
    // x goes first so that +z is 0 and +x is 90 degrees: atan2(1, 0) is 1.5708, times 57.29578.
    // Height plays no part.
    return std::atan2(to.x - from.x, to.z - from.z) * 57.29578f;
}

// A missing command or defender gives an empty list, for which GetTargetsCenter has no point, so
// the unit stays as it is.
BattleActor::Targets DefenderOf(const std::shared_ptr<AttackCommand>& command) {
    return command && command->defender ? BattleActor::Targets{command->defender} : BattleActor::Targets{};
}

} // namespace

void BattleActor::MoveToHomePosition(float time) {
    position = Lerp(statStartPosition, homePosition, Quest().dashMoveCurve.Evaluate(time));
}

void BattleActor::MoveToTargetPosition() {
    if (const auto command = PeekAttackCommand()) {
        MoveToTargetPosition(DefenderOf(command));
    }
}

void BattleActor::MoveToTargetPosition(const Targets& targetCharas) {
    const std::optional<Vec3> center = GetTargetsCenter(targetCharas);
    if (!center) {
        return;
    }
    // Kept from before the step, because position is overwritten before the yaw is worked out.
    const Vec3 from = position;
    // Stops attackDistance short of the centre on the unit's side of it: from x = 0 towards x = 10
    // with a distance of 2, the goal is x = 8.
    const Vec3 goal = *center - Normalized(*center - position) * Quest().attackDistance;
    const float t = _statFrame / float(Quest().dashFrame);
    position = Lerp(statStartPosition, goal, Quest().dashMoveCurve.Evaluate(t));
    if (stat() == Stat::ShiftDash) {
        // Replaces the height that the Lerp gave, so the jump follows its own curve.
        position.y = Quest().shiftDashHeightCurve.Evaluate(t) * Quest().shiftDashHeight;
    }
    angles = LerpAngles(angles, Vec3(0, YawTowards(from, *center), 0), battleParam().dashAngleLerpRate);
}

// Averages the front-row targets; null and back-row entries are skipped. One target of the unit's
// own side voids the whole group, even after others were summed.
std::optional<Vec3> BattleActor::GetTargetsCenter(const Targets& targetCharas) const {
    Vec3 sum(0);
    int count = 0;
    for (const auto& target : targetCharas) {
        if (!target) {
            continue;
        }
        // A group that holds a friend is no one to run at.
        if (target->side() == side()) {
            return std::nullopt;
        }
        if (target->isFront()) {
            sum += target->position + target->object().forward() * 0.01f;
            ++count;
        }
    }
    // Also keeps the division below from a count of zero.
    if (count == 0) {
        return std::nullopt;
    }
    return sum / float(count);
}

void BattleActor::LookAtTarget() {
    if (const auto command = PeekAttackCommand()) {
        LookAtTarget(DefenderOf(command));
    }
}

void BattleActor::LookAtTarget(const Targets& targetCharas) {
    if (const std::optional<Vec3> center = GetTargetsCenter(targetCharas)) {
        angles = LerpAngles(angles, Vec3(0, YawTowards(position, *center), 0), battleParam().attackAngleLerpRate);
    }
}

// Draws its three random values before looking for the manager, so a call uses up as many with
// effects as without.
void BattleActor::CreateFootSmoke() {
    const float r1 = Random::Range(-0.3f, 0.3f);
    const float r2 = Random::Range(-0.3f, 0.3f);
    const int degrees = Random::Range(0, 360);
    if (const auto manager = EffectManager::Existing()) {
        manager->CreateEffect("eff_bt1201_01", effectRoot(), Vec3(position.x + r1, -0.3f, position.z + r2),
                              RotationAbout(kUp, float(degrees)));
    }
}

void BattleActor::CreateFootSmokeRandom() {
    // Draws of 0 to 29 pass, 30 values in all.
    if (Random::Range(0, 100) <= 29) {
        CreateFootSmoke();
    }
}

void BattleActor::ToBack() {
    _posType = GetBackPosType(_posType);
}

} // namespace drevan
