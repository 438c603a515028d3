/*
 * Keeps the lists of units in a battle: it creates, updates, finds and deletes them, and hands
 * abilities out among them. The shared actors list holds both sides in order of creation, while
 * _playerActors and _enemyActors hold one side each; Create and DeleteActor keep the three in
 * step. To hand abilities out, a unit's abilities are filtered by kind, GetAbilityTargets turns
 * the range into units, and each target applies the ability to itself. ReviveAbility goes the
 * other way round and gathers for one unit what the others give.
 */
#include "battle/actors/chara_manager.h"
#include "battle/flow/pvp_battle_link.h"

#include "battle/actors/battle_actor.h"
#include "battle/ai/battle_actor_ai.h"
#include "battle/commands/attack_command.h"
#include "battle/conditions/battle_actor_condition.h"
#include "battle/conditions/pvp_area_effect_info.h"
#include "battle/flow/battle_info.h"
#include "battle/flow/battle_manager.h"
#include "battle/rules/game_status.h"
#include "battle/rules/pvp_param_data.h"
#include "engine/archives/object_template.h"
#include "engine/core/random.h"
#include "engine/scene/ui_rect.h"
#include "shell/shared_objects_battle.h"
#include "units/master/master_data_holder.h"
#include "units/params/chara_param.h"

namespace drevan {
namespace {

using Kind = AbilityInfo::Kind;

/// The order in which a unit's abilities are applied.
constexpr std::array kAbilityKinds{Kind::Buff, Kind::Anti, Kind::Support, Kind::Guard, Kind::Sleep, Kind::Multiple};

/// Front units closer than this on the floor are pushed apart.
constexpr float kCollideDistance = 1.0f;

// Gives the first match in list order and skips empty entries; null means that no unit matched.
template <class Test>
Ref<BattleActor> FirstOf(const CharaManager::Actors& actors, Test test) {
    for (const auto& actor : actors) {
        if (actor && test(*actor)) {
            return actor;
        }
    }
    return nullptr;
}

/// The AI of a unit: its row's, or in PvP the one that the list gives its attribute.
int AIIdOf(const BattleActor& actor, const Ref<BattleManager>& bm) {
    if (bm && bm->IsPvP()) {
        const PvPBattleLink* pvp = PvPBattleLink::Get();
        // Without a link or its parameters, a PvP unit falls back to its row's AI.
        if (const PvPParamData* tuning = pvp ? pvp->ParamData() : nullptr) {
            return tuning->aiListData.GetValue(actor.ActorAttribute(), PvPAIList::Param::AIID);
        }
    }
    return actor.charaParam->ai;
}

} // namespace

SCHEMA(CharaManager, FIELDS(charaUIPositionRoot, charaUIPositionTemplate));

Ref<BattleActor> CharaManager::Create(std::shared_ptr<PlayerStatus> playerStatus,
                                      std::shared_ptr<CharaStatus> charaStatus, Ref<SceneObject> root,
                                      Vec4 slotPosition, Ref<BattleManager> bm) {
    Actors& sideList = playerStatus->side == PlayerSide::First ? _playerActors : _enemyActors;
    const Ref<BattleActor> actor = BattleActor::Create(root, charaStatus->charaParam);
    // The index is the list's size before the unit is added, so the first unit gets 0 and the
    // index matches the unit's place in the list at that time.
    actor->Initialize(int(actors->size()), slotPosition, playerStatus, charaStatus, bm);
    // The AI is set up after the unit, because AIIdOf reads the unit's attribute and parameters.
    if (actor->ai) {
        actor->ai->Initialize(AIIdOf(*actor, bm));
    }
    actors->push_back(actor);
    sideList.push_back(actor);
    if (charaUIPositionTemplate && charaUIPositionRoot) {
        const Ref<SceneObject> anchor =
            charaUIPositionTemplate->Instantiate(Ref<SceneObject>(&charaUIPositionRoot->object()));
        actor->charaUIPosition = anchor->GetComponent<UiRect>();
    }
    return actor;
}

void CharaManager::UpdateLogic() {
    // Units may join or leave while they run.
    for (size_t index = 0; index < actors->size(); ++index) {
        // The entry is copied, since the list may move its storage when a unit joins during the
        // update.
        if (const Ref<BattleActor> actor = (*actors)[index]) {
            actor->UpdateLogic();
        }
    }
    // Runs after the units have moved, so that the pushes work on this update's positions.
    CollideActors();
}

void CharaManager::CollideActors() {
    const Actors& all = *actors;
    for (size_t i = 0; i < all.size(); ++i) {
        for (size_t j = i + 1; j < all.size(); ++j) {
            if (!all[i] || !all[j] || !all[i]->isFront() || !all[j]->isFront()) {
                continue;
            }
            BattleActor& a = *all[i];
            BattleActor& b = *all[j];
            const Vec3 apart(b.position.x - a.position.x, 0, b.position.z - a.position.z);
            // The lower bound avoids a division by zero for two units on the same spot, whose push
            // then comes out as zero.
            const float distance = std::max(glm::length(apart), 0.00001f);
            if (distance < kCollideDistance) {
                // Each unit takes half of the missing distance: at 0.6 apart, both move by 0.2 and
                // end 1 apart. Height is left out.
                const Vec3 push = apart * ((kCollideDistance - distance) * 0.5f / distance);
                a.position -= push;
                b.position += push;
            }
        }
    }
}

void CharaManager::UpdateShadowTextureFlag(bool isForceUpdate) {
    for (const auto& actor : *actors) {
        // visibleActors is a member used as scratch space. It has to be empty at this point, which
        // the clear at the end ensures.
        if (actor && actor->isGameVisible()) {
            visibleActors.push_back(actor);
        }
    }
    // Units with the highest shadowNoUpdateFrame come first, and ties keep list order. Values of
    // 4, 0, 7, 7 and 1 give the three places to 7, 7 and 4; a forced update takes all five.
    std::ranges::stable_sort(visibleActors, std::greater{},
                             [](const Ref<BattleActor>& actor) { return actor->shadowNoUpdateFrame; });
    const size_t count = isForceUpdate ? visibleActors.size() : std::min<size_t>(visibleActors.size(), 3);
    for (size_t index = 0; index < count; ++index) {
        visibleActors[index]->isUpdateShadowTexture = true;
    }
    visibleActors.clear();
}

void CharaManager::InitializeShadowReceiver() {
    for (const Actors* list : {&_playerActors, &_enemyActors}) {
        for (const auto& actor : *list) {
            if (actor) {
                actor->InitializeShadowReceiver();
            }
        }
    }
}

void CharaManager::DeleteActor(Actors& list) {
    for (const auto& actor : list) {
        // The list being walked must not be *actors itself, since entries are erased from that one
        // inside the loop.
        std::erase(*actors, actor);
        if (actor) {
            Destroy(actor->object());
        }
    }
    list.clear();
}

void CharaManager::DeleteAllActor() {
    DeleteActor(_enemyActors);
    DeleteActor(_playerActors);
    // Clears whatever was in neither side list.
    actors->clear();
}

Ref<BattleActor> CharaManager::GetActor(int64_t id) const {
    return FirstOf(*actors, [id](const BattleActor& actor) { return actor.charaParam->id == id; });
}

Ref<BattleActor> CharaManager::GetBossEnemy() const {
    return FirstOf(_enemyActors, [](const BattleActor& actor) { return actor.charaParam->isBoss(); });
}

Ref<BattleActor> CharaManager::GetCharaByPosType(PartyPosType postype, PlayerSide side) const {
    return FirstOf(*actors,
                   [&](const BattleActor& actor) { return actor.posType() == postype && actor.side() == side; });
}

Ref<BattleActor> CharaManager::GetExchangedCharaByPosType(PartyPosType postype, PlayerSide side) const {
    return FirstOf(
        *actors, [&](const BattleActor& actor) { return actor.exchangedPosType() == postype && actor.side() == side; });
}

Ref<BattleActor> CharaManager::GetCharaBack(PlayerSide side) const {
    return FirstOf(*actors, [&](const BattleActor& actor) { return actor.side() == side && !actor.isFront(); });
}

// Goes by exchangedPosType(), while GetCharaBack goes by whether the unit is in front now.
Ref<BattleActor> CharaManager::GetExchangedCharaBack(PlayerSide side) const {
    return FirstOf(*actors, [&](const BattleActor& actor) {
        return actor.side() == side && actor.exchangedPosType() == PartyPosType::SubLeader;
    });
}

CharaManager::Actors CharaManager::ExtractActors(PlayerSide side, std::optional<bool> isAlive,
                                                 std::optional<bool> isFront) const {
    // A separate list, so the caller can go on using it while units join or leave.
    Actors result;
    for (const Ref<BattleActor> actor : ExtractActorsMask(side, isAlive, isFront)) {
        result.push_back(actor);
    }
    return result;
}

ActorMask CharaManager::ExtractActorsMask(PlayerSide side, std::optional<bool> isAlive,
                                          std::optional<bool> isFront) const {
    return ActorMask(actors, side, isAlive, isFront);
}

bool CharaManager::IsAllCharaIdle() const {
    for (const auto& actor : *actors) {
        if (!actor) {
            continue;
        }
        if (!actor->isIdleStat() && !actor->isDeadStat()) {
            return false;
        }
        // An idle unit still counts as busy while the command at its front has been kicked.
        if (const auto head = actor->PeekAttackCommand(); head && head->isKicked) {
            return false;
        }
    }
    return true;
}

void CharaManager::ResetConditions() {
    for (const auto& actor : players()) {
        actor->ResetCondition(true);
    }
    for (const auto& actor : enemies()) {
        actor->ResetCondition(true);
    }
}

void CharaManager::ApplyAbilities(bool isPlayerSide) {
    // The enemy side gets only its own abilities; the invasion abilities below go to players.
    if (!isPlayerSide) {
        for (const auto& actor : enemies()) {
            ApplyAbility(actor);
        }
        return;
    }
    const std::vector<int> invasionAbilities =
        BattleHub().battleInfo ? CurrentBattle().invasionBattleInfo.abilityIds : std::vector<int>{};
    for (const auto& actor : players()) {
        for (const int id : invasionAbilities) {
            // The server may name an ability that this client's tables do not have.
            const auto info = id != 0 ? MasterData().GetAbilityInfo(id) : nullptr;
            if (info) {
                actor->ApplyInvationAbility(info, actor->side(), 0, actor->BasePosType(), false, false, -1);
            }
        }
    }
    // A second loop, so that each player has the invasion abilities before any player's own
    // abilities are handed out.
    for (const auto& actor : players()) {
        ApplyAbility(actor);
    }
}

void CharaManager::ApplyAbility(Ref<BattleActor> actor) {
    for (const Kind kind : kAbilityKinds) {
        ApplyAbilityInternal(kind, actor, false, false);
    }
    // Comes last, when this unit's abilities of the listed kinds have been handed out.
    actor->ApplyMaxHp();
}

void CharaManager::ApplyAbilityInternal(AbilityInfo::Kind kind, Ref<BattleActor> actor, bool breakAttachment,
                                        bool isAwake) {
    const CharaParam& param = *actor->charaParam;
    // One of three sets is chosen: the normal abilities when breakAttachment is false, the
    // awakened set for an awakened unit that has one, and otherwise the break set. isAwake alone
    // has no effect on the choice.
    const bool useAwake = breakAttachment && isAwake && !param.awakeAbilityInfos.empty();
    const std::map<int, int>& slots = !breakAttachment ? param.normalSlotIDs
                                      : useAwake       ? param.awakeAbilitySlotIDs
                                                       : param.breakSlotIDs;
    const BattleActor::Abilities abilities = !breakAttachment ? actor->GetAbilityInfos()
                                             : useAwake       ? param.awakeAbilityInfos
                                                              : param.breakAbilityInfos;
    for (const auto& ability : abilities) {
        if (!ability || ability->kind != kind) {
            continue;
        }
        const auto slot = slots.find(ability->id);
        // An ability without a slot entry uses slot 0.
        const int slotId = slot != slots.end() ? slot->second : 0;
        // The target applies the ability, but the side, slot and place passed along are the
        // source's, so they identify the giver and not the receiver.
        for (const auto& target : GetAbilityTargets(actor, ability->range)) {
            target->ApplyAbility(actor, ability, actor->side(), slotId, actor->BasePosType(), breakAttachment, isAwake,
                                 -1);
        }
    }
}

void CharaManager::ApplyBreakAbility(PlayerSide playerSide) {
    for (const auto& actor : playerSide == PlayerSide::Second ? enemies() : players()) {
        for (const Kind kind : kAbilityKinds) {
            ApplyAbilityInternal(kind, actor, true, actor->isAwaking());
        }
    }
}

void CharaManager::ApplyBreakOrDead() {
    for (size_t index = 0; index < actors->size(); ++index) {
        const Ref<BattleActor> actor = (*actors)[index];
        if (actor && (actor->charaStatus()->bp() <= 0 || actor->charaStatus()->isDead())) {
            BattleActorCondition::RemoveAllActorAbilityes(*actor);
        }
    }
}

void CharaManager::ReviveAbility(Ref<BattleActor> actor) {
    // Walks a copy, so that applying abilities may change the list. The unit's own abilities are
    // not handed out here.
    const Actors others = *actors;
    for (const auto& other : others) {
        if (!other || other == actor) {
            continue;
        }
        for (const Kind kind : kAbilityKinds) {
            ReceiveAbilityActor(actor, other, kind);
        }
    }
}

void CharaManager::ReceiveAbilityActor(Ref<BattleActor> receiveactor, Ref<BattleActor> actor, AbilityInfo::Kind kind) {
    BattleActor::Abilities ofKind;
    for (const auto& ability : actor->GetAbilityInfos()) {
        if (ability && ability->kind == kind) {
            ofKind.push_back(ability);
        }
    }
    const std::map<int, int>& slots = actor->charaParam->normalSlotIDs;
    // Kinds other than Multiple go straight through with the source's normal slots.
    if (kind != Kind::Multiple) {
        InternalReceiveAbilityActor(receiveactor, actor, ofKind, slots);
        return;
    }
    // A Multiple ability is replaced by its members, which take its slot. With slot 3 and ids 12,
    // -1, 0 and 15, the members are 12 and 15, both under slot 3. An id that the tables lack is
    // left out.
    for (const auto& multiple : ofKind) {
        const AbilityInfo::MultipleInfo* info = multiple->parameters.multipleInfo();
        if (!info) {
            continue;
        }
        const auto own = slots.find(multiple->id);
        const int slotId = own != slots.end() ? own->second : 0;
        std::map<int, int> memberSlots;
        BattleActor::Abilities members;
        for (const int id : info->getIds()) {
            if (id == -1 || id == 0) {
                continue;
            }
            memberSlots[id] = slotId;
            if (auto member = MasterData().GetAbilityInfo(id)) {
                members.push_back(std::move(member));
            }
        }
        InternalReceiveAbilityActor(receiveactor, actor, members, memberSlots);
    }
}

void CharaManager::InternalReceiveAbilityActor(Ref<BattleActor> receiveactor, Ref<BattleActor> actor,
                                               const std::vector<std::shared_ptr<const AbilityInfo>>& abilities,
                                               const std::map<int, int>& slotIDs) {
    for (const auto& ability : abilities) {
        const auto slot = slotIDs.find(ability->id);
        const int slotId = slot != slotIDs.end() ? slot->second : 0;
        for (const auto& target : GetAbilityTargets(actor, ability->range)) {
            // The targets are listed only to learn whether the range reaches receiveactor.
            // Abilities with a trigger other than Always are not handed over, nor are those of a
            // unit in break.
            if (target == receiveactor && ability->trigger.kind == AbilityTriggerKind::Always &&
                !actor->charaStatus()->isBreak()) {
                receiveactor->ApplyAbility(actor, ability, actor->side(), slotId, actor->BasePosType(), false,
                                           actor->isAwaking(), -1);
            }
        }
    }
}

CharaManager::Actors CharaManager::GetAbilityTargets(Ref<BattleActor> actor, AbilityRange range) const {
    // Sides are relative to the unit that has the ability: for a second-side unit, EnemyAll gives
    // the players. The result is a copy, so applying abilities may change the lists.
    const auto sideOf = [this](PlayerSide side) { return side == PlayerSide::First ? players() : enemies(); };
    switch (range) {
    case AbilityRange::Own: return {actor};
    case AbilityRange::FriendAll: return sideOf(actor->side());
    case AbilityRange::EnemyAll: return sideOf(actor->opponentSide());
    case AbilityRange::All: return *actors;
    // A range without a case of its own reaches nobody.
    default: return {};
    }
}

void CharaManager::ApplyPvPAreaEffect(bool isPlayerAreaInfo) {
    PvPBattleLink* pvp = PvPBattleLink::Get();
    if (!pvp || !BattleHub().battleInfo) {
        return;
    }
    using EffectKind = PvPAreaEffectInfo::Kind;
    for (const auto& effect : pvp->AreaEffects(isPlayerAreaInfo)) {
        // Kinds without gauges, and empty gauge lists, start at 0.
        int start = 0;
        const PvPAreaEffectParamGauges* gauges = nullptr;
        if (effect->effect_kind == EffectKind::SkillGauge) {
            gauges = effect->effect_param.skillGauge();
        } else if (effect->effect_kind == EffectKind::ShiftMemory) {
            gauges = effect->effect_param.shiftMemory();
        }
        if (gauges && !gauges->gauges.empty()) {
            // Drawn once per effect, so the units share the same start. The upper bound is
            // excluded: three gauges give an index of 0 to 2.
            start = gauges->gauges[size_t(Random::Range(0, int(gauges->gauges.size())))];
        }
        const Actors all = *actors;
        // Units of both sides get the effect; isPlayerAreaInfo tells them whose it is.
        for (const auto& actor : all) {
            if (actor) {
                actor->ApplyPvPAreaEffect(effect, isPlayerAreaInfo, start);
            }
        }
    }
}

} // namespace drevan
