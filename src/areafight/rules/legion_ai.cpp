/*
 * Runs a legion's decisions and movement. In the idle state each update tries a skill first, then
 * an attack, then looks for a target, and last turns the aim into a move that respects the map
 * edges, other legions and the terrain. Searches go through masks of opponents from the character
 * manager, and routes come from the map's navigation manager. A route is kept until its target
 * changes or its end is reached, so it is not planned again on each tick. Leaving the Stay type
 * has to go through OnTriggerAI while the type is still Stay, since that is what frees its cell on
 * the map.
 */
#include "areafight/map/map_manager.h"
#include "areafight/rules/attack_command.h"
#include "areafight/rules/chara_manager.h"
#include "areafight/rules/legion.h"
#include "areafight/rules/rnd.h"
#include "assets/sound/sound_ids.h"
#include "battle/rules/battle_param.h"

#include <cmath>

namespace drevan::AreaFight {

using Global::AI::EventTrigger;

namespace {

// Covers the whole field: positions held within the limits below are at most 1110 apart, the
// diagonal of 666 by 888.
constexpr float kSearchDistance = 3000;
// One more than the radius of 36, so a disc held at this limit stays clear of the zero line.
constexpr float kMapLow = 37;
constexpr float kMapHighX = 703;
constexpr float kMapHighY = 925;

// Squared, to spare a square root where distances are just compared.
float SqrDistance(const Legion& a, const Legion& b) {
    return SqrMagnitude(b.ToPosition() - a.ToPosition());
}

} // namespace

// Setting up.

void Legion::InitAI() {
    // The leader guards its place and the others set out for the opposing leader.
    InitAI(_index == 0 ? AIType::Stay : AIType::OpponentLeader);
}

void Legion::InitAI(AIType type) {
    m_AIType = type;
    // The handlers are added once; a later call changes the type and puts the machine back to
    // idle.
    if (!m_AIState.started()) {
        m_AIState.AddState(State::Idle, [this] { return OnEnterIdle(); }, [this] { return OnUpdateIdle(); });
        m_AIState.AddState(State::Attack, [this] { return OnEnterAttack(); }, [this] { return OnUpdateAttack(); });
        m_AIState.AddState(State::Skill, [this] { return OnEnterSkill(); }, [this] { return OnUpdateSkill(); });
        m_AIState.AddState(State::Dead, [this] { return OnEnterDead(); }, [this] { return OnUpdateDead(); });
    }
    m_AIState.ChangeState(m_AIState.Start(State::Idle));
}

void Legion::ChangeAIType(AIType type) {
    // Comes before the new type is stored, because the trigger acts on the old one: with the order
    // swapped, a legion leaving Stay would keep its cell marked on the map.
    OnTriggerAI(EventTrigger::OnChangeAI);
    m_AIType = type;
}

// States.

Legion::State Legion::OnEnterAttack() {
    ResetAttackFrame();
    return State::Attack;
}

Legion::State Legion::OnEnterDead() {
    PlayVoice(int(VoiceCueId::dead));
    return State::Dead;
}

Legion::State Legion::OnUpdateDead() {
    // Holds the state up to and including frame 20; the kill flag and the icon follow at the first
    // frame after it.
    if (m_AIState.CurrentFrame() <= DELAY_DEAD) {
        return State::Dead;
    }
    _hp->isKilled = true;
    if (IAFUnitIcon* icon = IUnitIcon()) {
        icon->OnDead();
    }
    return State::Idle;
}

Legion::State Legion::OnUpdateIdle() {
    // Counted before the attack test, so this tick is part of the wait. Ticks that end in a skill
    // count too.
    IncrementAttackFrame();
    // A refused request costs the wait: IsSkillFrame has already reset its count, so a new delay
    // is drawn on the next tick. An accepted one skips the attack and the move of this tick.
    if (IsSkillFrame() && IBManager.RequestEventSkill(*this)) {
        return State::Skill;
    }
    // The wait is tested first because CheckInRangeTarget can replace or clear the target, which
    // should not happen while no attack is due.
    if (IsAttackFrame() && CheckInRangeTarget()) {
        ResetAttackFrame();
        OnAttackTarget();
    }
    // Has to come before IsBackStep is read, as the navigation step inside sets it.
    const Vec2 aim = UpdateAIType();
    float speed = Speed();
    if (IsBackStep) {
        speed = speed * 0.5f;
    }
    // The aim gives just the direction. A move speed of 120 walks 2 units a tick, or 1 when
    // stepping back.
    UpdateMove(Normalize(aim) * speed);
    return State::Idle;
}

bool Legion::IsSkillFrame() {
    // Leaders alone, and not player 0's, get their skill from this timer.
    if (_index != 0 || _playerNo == 0) {
        return false;
    }
    // Losing gauge during the wait cancels it, and the next full gauge draws a new delay.
    if (Sp() < SpMax()) {
        SkillKeepFrame = 0;
        return false;
    }
    if (IncrementSkillKeepFrame() == 0) {
        m_SkillDelayFrame.SetValue(Rnd::Range(1, IBManager.GetBattleParam().areaFightSkillDelay));
    }
    const int delay = m_SkillDelayFrame.Value();
    m_SkillDelayFrame.SetValue(delay - 1);
    // Tests the value from before the decrement. A drawn delay of 3 is read as 3, 2, 1, 0 and -1,
    // so the skill is due on the fifth call.
    if (delay < 0) {
        SkillKeepFrame = 0;
        return true;
    }
    return false;
}

void Legion::SkillInvoke() {
    // The fallback search can also find nobody, so the manager may be handed a null target.
    if (!m_TargetChara) {
        m_TargetChara = GetNearestOpponent(kSearchDistance);
    }
    IBManager.OnSkill(*this, m_TargetChara);
}

// Each case acts only for the type the legion has on entry, so callers change the type after the
// call.
void Legion::OnTriggerAI(EventTrigger trigger) {
    NavigationManager& navi = MapNavi();
    switch (trigger) {
    case EventTrigger::OnStart:
        if (m_AIType == AIType::Stay) {
            // Marks the cell the guard stands on; leaving Stay undoes it.
            navi.SetDynamicAttribute(Global::Map::Attr::Throne, ToIntPosition());
        }
        break;
    case EventTrigger::OnDamage:
        if (m_AIType == AIType::Stay) {
            // A guard that is hit gives up its post and hunts; the cell is freed before the type
            // changes.
            OnTriggerAI(EventTrigger::OnChangeAI);
            m_AIType = AIType::Exterminate;
        }
        break;
    case EventTrigger::OnChangeAI:
        if (m_AIType == AIType::Stay) {
            // Spoken only when the side counts more than one legion; a lone one changes silently.
            if (GetAllyCount() > 1) {
                PlayVoice(int(VoiceCueId::start));
            }
            // Finds the marked cell from the current position, which works because UpdateMove does
            // not move a legion on Stay.
            navi.ResetDynamicAttribute(ToIntPosition());
        }
        break;
    }
}

// Targets and routes.

Vec2 Legion::UpdateAIType() {
    TargetSearch search = &Legion::GetNearestOpponent;
    switch (m_AIType) {
    case AIType::Leader: return {0, 0};
    case AIType::OpponentLeader: search = &Legion::GetNearestOpponentLeader; break;
    case AIType::Stay:
        // A guarding leader that is the last counted on its side goes hunting; this tick's search
        // is already the nearest-opponent one it will use.
        if (_index == 0 && IBManager.GetCharaManager().GetAllies(_playerNo, true).Count == 1) {
            OnTriggerAI(EventTrigger::OnChangeAI);
            m_AIType = AIType::Exterminate;
        }
        break;
    case AIType::Exterminate: break;
    }
    UpdateTarget(search);
    return UpdateNavigation();
}

void Legion::UpdateTarget(TargetSearch search) {
    if (IsUpdateTarget()) {
        // May be null, which then clears the target and, in UpdateNavigation, the route.
        Legion* found = (this->*search)(kSearchDistance);
        if (IsChangeTarget(found)) {
            m_TargetChara = found;
        }
    }
}

bool Legion::IsUpdateTarget() const {
    if (!m_TargetChara || m_TargetChara->IsDead()) {
        return true;
    }
    const int mask = m_AIParam.SearchFrame();
    // The search frame serves as a bit mask: with 15 a living target is looked at again at frames
    // 15, 31, 47 and so on, with 0 at every frame. A missing or dead target does not wait for
    // this.
    return (m_AIState.CurrentFrame() & mask) == mask;
}

Vec2 Legion::UpdateNavigation() {
    if (!m_TargetChara) {
        m_Navi.ResetNavigation(nullptr);
        return {0, 0};
    }
    const Vec2 d = m_TargetChara->ToPosition() - MapPosition;
    Vec2 aim(0, 0);
    if (IsAttackRange(*m_TargetChara)) {
        // Backs off only if more than one full step inside its reach. With a range of 100 the
        // reach is 172, and at speed 120 a step is 2: at distance 169 it retreats, at 171 it
        // stands. Without the margin it could step out of range and walk in again.
        if (float(AttackRange() + 72) - Magnitude(d) > float(MoveSpeed()) / 60.0f) {
            IsBackStep = true;
            aim = -d;
        }
        // Lets a target chosen in this tick be struck without waiting for the next; if the idle
        // handler has just attacked, the counter starts from 0 again.
        if (IsAttackFrame() && CheckInRangeTarget()) {
            ResetAttackFrame();
            OnAttackTarget();
        }
        return aim;
    }
    // Costs little while the target is the same, as the existing route is kept even if the target
    // has moved. Reaching the end clears the route's target, and the next call plans anew.
    SetLockOn(m_TargetChara);
    if (m_Navi.IsNavigation()) {
        m_Navi.UpdateNavigation();
    }
    // Asked again because the update above may have reached the end and cleared the route; the
    // legion then gets no aim for this tick.
    return m_Navi.IsNavigation() ? m_Navi.GetAimVector() : Vec2(0, 0);
}

NavigationManager& Legion::MapNavi() const {
    return IBManager.GetMapManager().Navi();
}

void Legion::SetLockOn(Legion* lockOn) {
    if (lockOn == m_Navi.CurrentTarget()) {
        return;
    }
    // Clears first, so that each early return below leaves no route and no target, and the next
    // tick tries again.
    m_Navi.ResetNavigation(nullptr);
    if (!lockOn) {
        return;
    }
    NavigationManager& navi = MapNavi();
    const IVector2 from = ToIntPosition();
    const IVector2 to = lockOn->ToIntPosition();
    std::vector<const AStarNode*> route;
    // With a clear straight line the route search is skipped and two cells are enough.
    if (navi.IsMovableNavigationDirect(MapPosition, lockOn->ToPosition())) {
        const auto on = [](IVector2 cell) {
            return cell.x >= 0 && cell.y >= 0 && cell.x < Global::Map::NUM_MAPCHIP_X &&
                   cell.y < Global::Map::NUM_MAPCHIP_Y;
        };
        // Both cells are used as indices into the node grid, so they are checked against its size
        // first.
        if (!on(from) || !on(to)) {
            return;
        }
        // Destination first, as everywhere in a route; the start cell fills the last place, which
        // SetNavigation skips.
        route = {&navi.Node(to.x, to.y), &navi.Node(from.x, from.y)};
    } else if (navi.FindNavigationRoute(from, to)) {
        route.assign(navi.Path().begin(), navi.Path().end());
    } else {
        return;
    }
    m_Navi.SetNavigation(std::move(route), lockOn);
}

void Legion::OnAttackTarget() {
    // The list is complete before the first hit, so a death during the attack does not change who
    // is struck. The nearest opponents are taken, which need not include m_TargetChara.
    for (Legion* defender : GetAttackRangeOpponents()) {
        // Slots fill from the front, so the first empty one ends the list.
        if (!defender) {
            break;
        }
        IBManager.OnAttack(*this, *defender);
    }
}

// Also repairs the target: a living one in reach is kept, one out of reach gives way to the
// nearest opponent close by, and otherwise the target is cleared. A dead target is cleared without
// a search here; UpdateTarget finds the next.
bool Legion::CheckInRangeTarget() {
    if (!m_TargetChara) {
        return false;
    }
    if (!m_TargetChara->IsDead()) {
        if (IsAttackRange(*m_TargetChara)) {
            return true;
        }
        if (Legion* nearest = GetNearestOpponent(float(AttackRange()) + Radius)) {
            m_TargetChara = nearest;
            return true;
        }
    }
    m_TargetChara = nullptr;
    return false;
}

// Searches.

ActorMask Legion::GetOpponents() const {
    return IBManager.GetCharaManager().GetOpponents(_playerNo, true);
}

ActorMask Legion::GetOpponentsInRange(float distance) const {
    ActorMask opponents = GetOpponents();
    // Takes the squared distance, so that no square root is needed per legion.
    opponents.AddMaskInSqrRange(MapPosition, distance * distance);
    return opponents;
}

ActorMask Legion::GetOpponentsInAttackRange() const {
    ActorMask opponents = GetOpponents();
    // Same reach as IsAttackRange: the range plus the radii of both discs.
    const float reach = float(AttackRange()) + Radius + Radius;
    opponents.AddMaskInSqrRange(MapPosition, reach * reach);
    return opponents;
}

bool Legion::IsAttackRange(const Legion& target) const {
    const float reach = float(AttackRange() + 72);
    return SqrDistance(*this, target) <= reach * reach;
}

Legion* Legion::GetNearestOpponent(float distance) const {
    Legion* nearest = nullptr;
    float best = 0;
    GetOpponentsInRange(distance).ForEach([&](Legion& candidate) {
        const float s = SqrDistance(*this, candidate);
        // The null test takes the first candidate, since best starts at 0. At equal distance the
        // one visited later wins, so the order of the visit affects the result.
        if (!nearest || s <= best) {
            nearest = &candidate;
            best = s;
        }
    });
    return nearest;
}

Legion* Legion::GetNearestFovTarget() const {
    // Cut to whole degrees, so a heading of 100 out of 65535 counts as 0 and 16384 as 90.
    const int degrees = int(float(_rotation) * 360.0f / 65535.0f);
    const float radians = float(degrees) * kDegreesToRadians;
    const Vec2 heading(std::cos(radians), std::sin(radians));
    const float fovRange = float(FovRange());
    float best = fovRange;
    Legion* found = nullptr;
    GetOpponentsInRange(fovRange).ForEach([&](Legion& candidate) {
        const Vec2 d = candidate.ToPosition() - MapPosition;
        const float m = Magnitude(d);
        if (m > best || m > fovRange) {
            return;
        }
        // An opponent on the very same spot has no direction and counts as straight ahead.
        int angle = 0;
        if (m > 0) {
            // Rounding can carry the cosine just past 1.
            const float cosine = Clamp(Dot(d, heading) / (Magnitude(heading) * m), -1.0f, 1.0f);
            // The arc cosine gives no side, just an angle from 0 to half a turn, so left and right
            // of the heading are treated alike.
            angle = int(std::acos(cosine) * 65535.0f / 6.2831855f);
        }
        if (angle < FovMin() || angle > FovMax()) {
            found = &candidate;
            best = m;
        }
    });
    return found;
}

// The distance goes unused; the parameter is there to fit TargetSearch. Any opponent in view comes
// before the leader, who is then taken however far away.
Legion* Legion::GetNearestOpponentLeader(float /*distance*/) const {
    if (Legion* seen = GetNearestFovTarget()) {
        return seen;
    }
    return IBManager.GetCharaManager().GetOpponentLeader(_playerNo);
}

Legion* Legion::GetOpponentLeader() const {
    return IBManager.GetCharaManager().GetOpponentLeader(_playerNo, true);
}

int Legion::GetAllyCount() const {
    return IBManager.GetCharaManager().GetAllies(_playerNo).Count;
}

std::vector<Legion*> Legion::GetAttackRangeOpponents() const {
    const ActorMask candidates = GetOpponentsInAttackRange();
    // No more slots than candidates, so with nobody in reach the list is empty.
    const size_t length = size_t(std::min(candidates.Count, NumMultiAttack()));
    std::vector<Legion*> nearest(length, nullptr);
    std::vector<float> distances(length, 3.4028235e38f);
    candidates.ForEach([&](Legion& candidate) {
        const float s = SqrDistance(*this, candidate);
        for (size_t i = 0; i < length; ++i) {
            // Insertion into a short sorted list. With two slots, squared distances 50, 30, 40
            // give 50, then 30 and 50, then 30 and 40. At a tie the one visited earlier keeps its
            // place.
            if (distances[i] > s) {
                // Shifts from the back so that no entry is overwritten before it is copied; the
                // farthest drops out.
                for (size_t j = length - 1; j > i; --j) {
                    nearest[j] = nearest[j - 1];
                    distances[j] = distances[j - 1];
                }
                nearest[i] = &candidate;
                distances[i] = s;
                break;
            }
        }
    });
    return nearest;
}

// Moving.

void Legion::UpdateRotation(const Legion* target) {
    // Without a target the legion keeps the heading it has.
    if (target) {
        UpdateRotation(target->ToPosition() - MapPosition);
    }
}

void Legion::UpdateMove(Vec2 moveVector) {
    // Ignores both the step and any push; only the heading follows the target.
    if (m_AIType == AIType::Stay) {
        UpdateRotation(m_TargetChara);
        return;
    }
    Vec2 v = moveVector + Velocity;
    const Vec2 p = MapPosition + v;
    if (p.x < kMapLow) {
        // Shortens the move to end exactly on the limit: from x 40 with a step of -10 the goal is
        // 30, so 7 is added and the legion stops at 37.
        v.x += kMapLow - p.x;
    }
    if (p.y < kMapLow) {
        v.y += kMapLow - p.y;
    }
    if (p.x > kMapHighX) {
        v.x += kMapHighX - p.x;
    }
    if (p.y > kMapHighY) {
        v.y += kMapHighY - p.y;
    }
    IBManager.GetCharaManager().GetAllCharas(true).ForEach([&](Legion& other) {
        if (&other == this) {
            return;
        }
        // Measured from where this legion would end up, including the corrections made for others
        // already visited, so the visiting order matters.
        Vec2 d = other.ToPosition() - (MapPosition + v);
        if (Equals(d, {0, 0})) {
            // Two legions on one spot have no direction to part in, so a random nudge supplies
            // one. The draws are separate statements to fix their order; as arguments of one
            // constructor call it would be unspecified.
            const float jitterX = Rnd::value() - 0.5f;
            const float jitterY = Rnd::value() - 0.5f;
            v += Vec2(jitterX, jitterY);
            d = other.ToPosition() - (MapPosition + v);
        }
        const float distance = Magnitude(d);
        if (distance < 72) {
            const Vec2 n = Normalize(d);
            const Vec2 t(n.y, -n.x);
            // Splits the move into a part towards the other legion and a part across it. The first
            // loses the overlap: at distance 70 a part of 3 becomes 1, which leaves them 72 apart.
            // The second is kept, so legions slide past one another.
            v = n * (Dot(n, v) - (72 - distance)) + t * Dot(t, v);
        }
    });
    // The terrain has the last word, after the other legions have bent the move.
    const Vec2 delta = IBManager.GetMapManager().MoveCircle(MapPosition, v, Radius);
    if (!Equals(delta, {0, 0})) {
        MapPosition += delta;
    }
    // Faces the target and not the way it walks, so a legion backing off still looks at its
    // opponent.
    UpdateRotation(m_TargetChara);
}

// Following a route.

const AStarNode* Legion::CharaNavigate::CurrentNode() const {
    if (CurrentNavi.empty() || m_CurrentNaviIndex < 0 || size_t(m_CurrentNaviIndex) >= CurrentNavi.size()) {
        return nullptr;
    }
    return CurrentNavi[size_t(m_CurrentNaviIndex)];
}

void Legion::CharaNavigate::SetCurrentTarget(Legion* target) {
    if (target != m_CurrentTarget) {
        CurrentNaviNum = 0;
    }
    m_CurrentTarget = target;
}

void Legion::CharaNavigate::SetCurrentNaviIndex(int index) {
    if (index != m_CurrentNaviIndex) {
        CurrentNaviFrame = 0;
    }
    m_CurrentNaviIndex = index;
}

void Legion::CharaNavigate::SetNavigation(std::vector<const AStarNode*> route, Legion* target) {
    if (route.size() > 1) {
        // The last cell is the one the legion stands on, so a route of five starts at index 3.
        SetCurrentNaviIndex(int(route.size()) - 2);
        CurrentNavi = std::move(route);
    } else {
        CurrentNavi.clear();
        SetCurrentNaviIndex(-1);
    }
    // Recorded even when the route was too short to keep.
    SetCurrentTarget(target);
}

void Legion::CharaNavigate::UpdateNavigation() {
    const AStarNode* node = CurrentNode();
    if (!node) {
        return;
    }
    const IVector2 cell = AreaFightChara.ToIntPosition();
    // A cell counts as reached once the legion is anywhere in it, and each call moves on by one
    // cell at most.
    if (cell.x == node->X && cell.y == node->Y) {
        SetCurrentNaviIndex(m_CurrentNaviIndex - 1);
        if (m_CurrentNaviIndex < 0) {
            // Past the destination the target is dropped too; if it were kept, SetLockOn would
            // take the finished route as still valid.
            ResetNavigation(nullptr);
        }
    }
}

Vec2 Legion::CharaNavigate::GetAimVector() const {
    const AStarNode* node = CurrentNode();
    if (!node) {
        return {0, 0};
    }
    // Of unit length, or zero when the legion is already at that point; the caller applies the
    // speed.
    return Normalize(Global::Map::ToPosition({node->X, node->Y}) - AreaFightChara.ToPosition());
}

void Legion::CharaNavigate::ResetNavigation(Legion* target) {
    CurrentNavi.clear();
    SetCurrentNaviIndex(-1);
    SetCurrentTarget(target);
}

} // namespace drevan::AreaFight
