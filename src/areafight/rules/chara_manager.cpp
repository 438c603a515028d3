/*
 * Keeps the legions of a fight and answers who is on which side, alive or leading, as sets of bits
 * over the roster. A set is computed once and points back to the list, so it must not outlive the
 * roster and does not follow later deaths or moves. ApplyAbilities uses the sets to hand a side's
 * abilities to their targets, while the update methods walk the roster itself. Places are bits of
 * an int, so the roster has to fit its width.
 */
#include "areafight/rules/chara_manager.h"

namespace drevan::AreaFight {

// Sets of legions.

const ActorMask ActorMask::Null;

namespace {

// No value accepts both; otherwise true asks for the living and false for the dead.
bool LifeMatches(const Legion& legion, std::optional<bool> isAlive) {
    return !isAlive || *isAlive == !legion.IsDead();
}

} // namespace

// A set without a roster holds its one legion in Single, and i is not used.
Legion& ActorMask::Iterator::actor() const {
    return actorMask->Actors ? *(*actorMask->Actors)[size_t(i)] : *actorMask->Single;
}

// Shifts at least once, then on over the gaps, with i counting the shifts. For the mask 1010 in
// binary, begin stops at i = 1 and next at i = 3; the following step leaves m at 0, the end.
void ActorMask::Iterator::next() {
    do {
        m >>= 1;
        ++i;
    } while (m != 0 && (m & 1) == 0);
}

ActorMask::ActorMask(const LegionList& list) : Actors(&list) {
    for (size_t i = 0; i < list.size(); ++i) {
        Mask |= 1 << i;
        ++Count;
    }
}

ActorMask::ActorMask(const LegionList& list, int playerNo, int comp, std::optional<bool> isAlive) : Actors(&list) {
    using Vosk::CompType::Type;
    // The two comparisons of every query, without the general one's dispatch.
    const auto sides = [comp, playerNo](int side) {
        switch (Type(comp)) {
        case Type::Equals: return side == playerNo;
        case Type::NotEquals: return side != playerNo;
        default: return Vosk::CompType::ExecuteCompare(Type(comp), side, playerNo);
        }
    };
    for (size_t i = 0; i < list.size(); ++i) {
        const Legion& legion = *list[i];
        if (sides(legion.PlayerNo()) && LifeMatches(legion, isAlive)) {
            Mask |= 1 << i;
            ++Count;
        }
    }
}

ActorMask::ActorMask(const LegionList& list, std::optional<bool> isLeader, std::optional<bool> isAlive)
    : Actors(&list) {
    for (size_t i = 0; i < list.size(); ++i) {
        const Legion& legion = *list[i];
        // The leader is whoever stands in place 0 when the set is made.
        if (LifeMatches(legion, isAlive) && (!isLeader || *isLeader == (legion.Index() == 0))) {
            Mask |= 1 << i;
            ++Count;
        }
    }
}

Legion* ActorMask::operator[](int index) const {
    if (!Actors) {
        // A single legion is returned for whatever index; the empty set gives null.
        return Single;
    }
    int seen = 0;
    for (auto it = begin(); !it.isEnd(); it.next()) {
        if (seen++ == index) {
            return &it.actor();
        }
    }
    return nullptr;
}

ActorMask::Iterator ActorMask::begin() const {
    Iterator it{unsigned(Mask), 0, this};
    while (it.m != 0 && (it.m & 1) == 0) {
        it.m >>= 1;
        ++it.i;
    }
    return it;
}

void ActorMask::AddMaskInSqrRange(Vec2 pos, float sqrDistance) {
    if (!Actors) {
        return;
    }
    // The iterator walks its own copy of the bits, so clearing them in Mask does not disturb the
    // walk. Count has to fall with each bit.
    for (auto it = begin(); !it.isEnd(); it.next()) {
        if (SqrMagnitude(it.actor().ToPosition() - pos) > sqrDistance) {
            Mask &= ~(1 << it.i);
            --Count;
        }
    }
}

void ActorMask::AddMaskInAttackRange(Vec2 pos, float distance) {
    // Squared as a whole: a distance of 3 and a radius of 1 would reach 4, compared as 16.
    const float reach = distance + Legion::Radius;
    AddMaskInSqrRange(pos, reach * reach);
}

// The roster.

Legion& CharaManager::CreateLegion(IAFManagedChara& managed, int playerNo, const AreaFightParty& slot) {
    auto legion = std::make_unique<Legion>(managed, playerNo);
    legion->InitUnits(slot);
    return AddLegion(std::move(legion));
}

// The list owns the legions through pointers, so references to them stay valid as it grows.
Legion& CharaManager::AddLegion(std::unique_ptr<Legion> legion) {
    return *m_Legions.emplace_back(std::move(legion));
}

ActorMask CharaManager::GetAllCharas(std::optional<bool> isAlive) const {
    // No side is numbered -1, so unequal to it means everyone.
    return ExtractMask(-1, CompType::NotEquals, isAlive);
}

ActorMask CharaManager::GetAllies(int playerNo, std::optional<bool> isAlive) const {
    return ExtractMask(playerNo, CompType::Equals, isAlive);
}

ActorMask CharaManager::GetOpponents(int playerNo, std::optional<bool> isAlive) const {
    return ExtractMask(playerNo, CompType::NotEquals, isAlive);
}

ActorMask CharaManager::ExtractMask(int playerNo, CompType comp, std::optional<bool> isAlive) const {
    return ActorMask(m_Legions, playerNo, int(comp), isAlive);
}

ActorMask CharaManager::GetLeaders() const {
    return ActorMask(m_Legions, true, std::nullopt);
}

Legion* CharaManager::GetLeader(int playerNo, CompType comp, std::optional<bool> isAlive) const {
    // Kept in a variable: the iterator refers to its set.
    const ActorMask candidates = ExtractMask(playerNo, comp, isAlive);
    for (auto it = candidates.begin(); !it.isEnd(); it.next()) {
        if (it.actor().Index() == 0) {
            return &it.actor();
        }
    }
    return nullptr;
}

ActorMask CharaManager::GetAbilityTargets(Legion& actor, AbilityInfo::Range range) const {
    switch (range) {
    // Own takes the actor even if dead; the other ranges take only the living.
    case AbilityInfo::Range::Own: return ActorMask(actor);
    case AbilityInfo::Range::FriendAll: return GetAllies(actor.PlayerNo(), true);
    case AbilityInfo::Range::EnemyAll: return GetOpponents(actor.PlayerNo(), true);
    case AbilityInfo::Range::All: return GetAllCharas(true);
    default: return ActorMask::Null;
    }
}

void CharaManager::ApplyAbilities(int playerNo) {
    // Two passes: abilities can reach allies, so all of the side's must be applied before any of
    // its legions works out its maximum HP.
    const ActorMask side = GetAllies(playerNo);
    side.ForEach([this](Legion& legion) { ApplyAbility(legion); });
    side.ForEach([](Legion& legion) { OnTriggerStart(legion); });
}

void CharaManager::OnTriggerStart(Legion& legion) {
    const int start[] = {0};
    // The trigger comes first, so that what it changes counts in the maximum HP and knockback HP
    // set after it.
    legion.OnTrigger(AbilityTrigger::Kind::StartUp, start);
    legion.ApplyMaxHp();
    legion.ResetKnockbackHp();
}

void CharaManager::ApplyAbility(Legion& actor) {
    using Kind = AbilityInfo::Kind;
    // Abilities go out kind by kind in this order, whatever their order in the legion's list.
    for (const Kind kind : {Kind::Buff, Kind::Anti, Kind::Support, Kind::Guard, Kind::Multiple}) {
        ApplyAbilityInternal(kind, actor);
    }
}

void CharaManager::ApplyAbilityInternal(AbilityInfo::Kind kind, Legion& actor) {
    // A copy: a target may be the actor itself, whose list does not change, but the walk should not depend on that.
    const auto abilities = actor.GetAbilityInfos();
    for (const auto& ability : abilities) {
        if (!ability || ability->kind != kind) {
            continue;
        }
        const ActorMask targets = GetAbilityTargets(actor, ability->range);
        if (targets.Count == 0) {
            return;
        }
        targets.ForEach([&](Legion& target) { target.ApplyAbility(&actor, ability); });
    }
}

void CharaManager::FixedUpdateLegions() {
    for (const auto& legion : m_Legions) {
        // A dead legion keeps updating until its death has been shown.
        if (!legion->IsDeadDisp()) {
            legion->FixedUpdate();
        }
    }
}

void CharaManager::OnEndTurn() {
    for (const auto& legion : m_Legions) {
        if (!legion->IsDead()) {
            legion->OnEndTurn();
        }
    }
}

bool CharaManager::FixedUpdateDeadDispLegions() {
    bool any = false;
    for (const auto& legion : m_Legions) {
        if (legion->IsDead() && !legion->IsDeadDisp()) {
            legion->FixedUpdate();
            any = true;
        }
    }
    return any;
}

} // namespace drevan::AreaFight
