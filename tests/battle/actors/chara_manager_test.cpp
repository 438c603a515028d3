/*
 * Checks the roster that owns the units of a battle: pushing them apart, choosing whose shadow is
 * redrawn, finding them by side and place, telling whether they are idle, giving them screen
 * anchors and spreading their abilities. The tests add units through the fixture and set
 * positions, HP or wait counts by hand. They then call one roster method directly, mostly without
 * stepping, so a result comes from that call and not from a frame of animation. Lists are compared
 * in the order the units were added.
 */
#include "battle/actors/battle_unit_fixture.h"
#include "battle/conditions/ability_content.h"
#include "battle/conditions/battle_actor_condition.h"
#include "engine/archives/object_template.h"
#include "engine/scene/ui_rect.h"
#include "units/master/master_data_holder.h"

namespace drevan {
namespace {

using Roster = BattleUnitFixture;
using Pos = PartyPosType;

// The pair starts 0.4 apart and ends 1.0 apart, so the missing 0.6 is shared equally: a goes from
// 0 to -0.3 and b from 0.4 to 0.7. The back unit stands exactly between them and must neither move
// nor disturb that split.
TEST_F(Roster, FrontUnitsArePushedApartAndTheBackRowIsLeftAlone) {
    const auto a = Add(PlayerSide::First, Pos::Leader, {0, 0, 0, 0});
    const auto b = Add(PlayerSide::Second, Pos::Leader, {0.4f, 0, 0, 180});
    const auto back = Add(PlayerSide::Second, Pos::SubLeader, {0.2f, 0, 0, 180});
    const auto same1 = Add(PlayerSide::First, Pos::Left, {5, 0, 5, 0});
    const auto same2 = Add(PlayerSide::First, Pos::Right, {5, 0, 5, 0});
    // With height counted, the two would be more than 2 apart and would not be pushed at all.
    a->position.y = 2;
    roster->CollideActors();
    EXPECT_NEAR(a->position.x, -0.3f, 1e-5f);
    EXPECT_NEAR(b->position.x, 0.7f, 1e-5f);
    EXPECT_EQ(a->position.y, 2) << "only the floor counts";
    EXPECT_EQ(back->position.x, 0.2f);
    // Two units on one point are treated as a hair apart, and stay on the spot rather than fly off.
    EXPECT_TRUE(std::isfinite(same1->position.x) && std::isfinite(same2->position.x));
}

// Of the waits 4, 9, 1, 7 and 3 the longest are 9, 7 and 4, which are units 1, 3 and 0.
TEST_F(Roster, OnlyTheThreeLongestWaitingShadowsAreRedrawn) {
    const int waits[] = {4, 9, 1, 7, 3};
    std::vector<Ref<BattleActor>> units;
    for (int index = 0; index < 5; ++index) {
        units.push_back(Add(PlayerSide::First, Pos::Leader));
        units.back()->shadowNoUpdateFrame = waits[index];
    }
    const auto hidden = Add(PlayerSide::Second, Pos::SubLeft);
    // The longest wait of all: if the back row took part, this unit would use up one of the three
    // places and unit 0, waiting 4, would drop out.
    hidden->shadowNoUpdateFrame = 99;
    roster->UpdateShadowTextureFlag(false);
    std::vector<bool> redrawn;
    for (const auto& unit : units) {
        redrawn.push_back(unit->isUpdateShadowTexture);
    }
    EXPECT_EQ(redrawn, (std::vector<bool>{true, true, false, true, false}));
    EXPECT_FALSE(hidden->isUpdateShadowTexture) << "the back row is not drawn";
    // With true the limit of three is lifted, so the units waiting 1 and 3 are marked as well.
    roster->UpdateShadowTextureFlag(true);
    EXPECT_TRUE(units[2]->isUpdateShadowTexture && units[4]->isUpdateShadowTexture);
}

TEST_F(Roster, FindsUnitsBySideAndPlace) {
    const auto leader = Add(PlayerSide::First, Pos::Leader);
    const auto helper = Add(PlayerSide::First, Pos::SubLeader);
    const auto subLeft = Add(PlayerSide::First, Pos::SubLeft);
    const auto enemy = Add(PlayerSide::Second, Pos::Leader);
    const auto fallen = Add(PlayerSide::Second, Pos::Left);
    // A fallen unit stays on the roster. It still counts in the plain lists and in the masks
    // below, and drops out of aliveEnemies.
    fallen->SetHp(0);

    EXPECT_EQ(roster->GetActors().size(), 5u);
    EXPECT_EQ(roster->GetActors(PlayerSide::First), (CharaManager::Actors{leader, helper, subLeft}));
    EXPECT_EQ(roster->GetOtherActors(PlayerSide::First), (CharaManager::Actors{enemy, fallen}));
    EXPECT_EQ(roster->GetActor(leader->charaParam->id), leader);
    // An id that no unit has gives an empty reference, as does a place where nobody stands.
    EXPECT_FALSE(roster->GetActor(-5));
    EXPECT_EQ(roster->GetCharaByPosType(Pos::Leader, PlayerSide::Second), enemy);
    EXPECT_FALSE(roster->GetCharaByPosType(Pos::Right, PlayerSide::Second));
    // Two units of this side stand in the back row, and the one behind the leader is returned.
    EXPECT_EQ(roster->GetCharaBack(PlayerSide::First), helper);
    EXPECT_EQ(roster->aliveEnemies(), (CharaManager::Actors{enemy}));
    EXPECT_EQ(roster->enemies(), (CharaManager::Actors{enemy, fallen}));
    EXPECT_EQ(roster->frontPlayers(), (CharaManager::Actors{leader}));
    EXPECT_EQ(roster->playersMask().Count(), 3);
    EXPECT_EQ(roster->enemiesMask().Count(), 2);

    // A pending shift: the leader is to go back, its helper forward.
    leader->EnqueueExchangePosType(Pos::SubLeader);
    helper->EnqueueExchangePosType(Pos::Leader);
    // The exchanged lookups answer as if the queued shift were done, while the plain lookup keeps
    // to the present places until it really happens. Code that mixes the two during a shift would
    // get two different units for one place.
    EXPECT_EQ(roster->GetExchangedCharaByPosType(Pos::Leader, PlayerSide::First), helper);
    EXPECT_EQ(roster->GetExchangedCharaBack(PlayerSide::First), leader);
    EXPECT_EQ(roster->GetCharaByPosType(Pos::Leader, PlayerSide::First), leader);

    // Abilities that reach a side skip fallen friends only on the first side.
    leader->SetHp(0);
    EXPECT_EQ(roster->GetAbilityTargets(helper, AbilityRange::FriendAll), (CharaManager::Actors{helper, subLeft}));
    EXPECT_EQ(roster->GetAbilityTargets(enemy, AbilityRange::FriendAll), (CharaManager::Actors{enemy, fallen}));
    // Seen from the second side, the fallen leader is an enemy of the first side and is skipped
    // here too, while All below still counts both fallen units.
    EXPECT_EQ(roster->GetAbilityTargets(enemy, AbilityRange::EnemyAll), (CharaManager::Actors{helper, subLeft}));
    EXPECT_EQ(roster->GetAbilityTargets(enemy, AbilityRange::Own), (CharaManager::Actors{enemy}));
    EXPECT_EQ(roster->GetAbilityTargets(enemy, AbilityRange::All).size(), 5u);
    // The single-friend range names no fixed set of units, so this lookup gives an empty list for
    // it.
    EXPECT_TRUE(roster->GetAbilityTargets(enemy, AbilityRange::Friend).empty());

    roster->DeleteEnemies();
    // The three left include the first side's leader, although its HP is 0: deletion goes by side,
    // not by life.
    EXPECT_EQ(roster->GetActors().size(), 3u);
    EXPECT_TRUE(roster->Enemies().empty());
    roster->DeleteAllActor();
    EXPECT_TRUE(roster->GetActors().empty());
}

TEST_F(Roster, IsIdleOnlyWhenNoUnitMovesOrHasBegunACommand) {
    const auto a = Add(PlayerSide::First, Pos::Leader);
    const auto b = Add(PlayerSide::Second, Pos::Leader);
    Step();
    EXPECT_TRUE(roster->IsAllCharaIdle());
    const auto command = std::make_shared<AttackCommand>();
    b->EnqueueAttackCommand(command);
    EXPECT_TRUE(roster->IsAllCharaIdle()) << "a queued command that has not begun";
    // Set by hand, since no step runs here that could begin the command.
    command->isKicked = true;
    EXPECT_FALSE(roster->IsAllCharaIdle());
    // The begun command has to go first, or it would keep the roster busy by itself and the last
    // check would prove nothing about the motion.
    b->ClearAttackCommand();
    a->PlayMotion(MotionIndex::Win);
    Step();
    EXPECT_FALSE(roster->IsAllCharaIdle());
}

} // namespace
} // namespace drevan

namespace drevan {
namespace {

TEST_F(Roster, GivesEachUnitAScreenAnchorOfItsOwn) {
    const auto root = SceneObject::Create("Anchors")->AddComponent<UiRect>();
    const auto anchor = std::make_shared<ObjectTemplate>(SceneObject::CreateTemplate("Anchor"));
    anchor->root()->AddComponent<UiRect>();
    // Root and template must be in place before a unit is added, because the anchor is expected as
    // soon as Add returns. Two units then mean two children under the root.
    roster->charaUIPositionRoot = root;
    roster->charaUIPositionTemplate = anchor;
    const auto a = Add(PlayerSide::First, Pos::Leader);
    const auto b = Add(PlayerSide::Second, Pos::Leader);
    ASSERT_TRUE(a->charaUIPosition && b->charaUIPosition);
    EXPECT_NE(a->charaUIPosition, b->charaUIPosition);
    EXPECT_EQ(root->object().childCount(), 2);
}

} // namespace
} // namespace drevan

namespace drevan {
namespace {

/// The first ability of the game's own table with that kind and reach.
std::shared_ptr<const AbilityInfo> FindAbility(AbilityInfo::Kind kind, AbilityRange range) {
    // Takes the first match in table order, and just those abilities whose trigger is Always, so
    // that applying one needs no further event. Returns null when the table has no such row, which
    // callers must check.
    for (const auto& row : MasterData().abilityInfos) {
        if (row->kind == kind && row->range == range && row->trigger.kind == AbilityTriggerKind::Always) {
            return row;
        }
    }
    return nullptr;
}

TEST_F(Roster, AUnitsAbilitiesReachTheUnitsOfTheirRange) {
    const auto support = FindAbility(AbilityInfo::Kind::Support, AbilityRange::FriendAll);
    ASSERT_TRUE(support) << "the sample content has a support ability for a whole side";
    const auto param = Unit(kRowan);
    // Replaces the unit's own abilities, so that the counts of 1 below can come from this ability
    // alone.
    param->abilityInfos = {support};
    const auto holder = Add(PlayerSide::First, Pos::Leader, param);
    const auto friendly = Add(PlayerSide::First, Pos::Left);
    const auto fallen = Add(PlayerSide::First, Pos::Right);
    const auto enemy = Add(PlayerSide::Second, Pos::Leader);
    // Has to fall before the abilities are applied, as the reach is worked out from who is alive
    // at that moment.
    fallen->SetHp(0);

    roster->ApplyAbility(holder);
    const auto supports = [](const Ref<BattleActor>& unit) {
        return unit->battleActorCondition().GetSupportContents().size();
    };
    EXPECT_EQ(supports(holder), 1u);
    EXPECT_EQ(supports(friendly), 1u);
    EXPECT_EQ(supports(fallen), 0u) << "the first side's fallen are out of reach";
    EXPECT_EQ(supports(enemy), 0u);
    EXPECT_EQ(holder->charaStatus()->GetHpMax(), holder->GetMaxHp()) << "the maximum follows the abilities";

    // A revived unit takes again what the others' standing abilities give it.
    fallen->SetHp(1);
    // The unit needs HP again before this call. Its count then goes from 0 to 1, taken from the
    // holder's ability, which is not applied anew to the others here.
    roster->ReviveAbility(fallen);
    EXPECT_EQ(supports(fallen), 1u);
}

TEST_F(Roster, AnEventsStandingAbilityIsAnnouncedAndItsBuffWaitsForItsTrigger) {
    const auto unit = Add(PlayerSide::First, Pos::Leader);
    const auto support = FindAbility(AbilityInfo::Kind::Support, AbilityRange::FriendAll);
    // Yields an iterator, so it is compared with end() before it is dereferenced.
    const auto buff = std::ranges::find_if(MasterData().abilityInfos, [](const auto& row) {
        return row->kind == AbilityInfo::Kind::Buff && row->parameters.buffInfo();
    });
    ASSERT_TRUE(support && buff != MasterData().abilityInfos.end());
    unit->ApplyInvationAbility(*buff, PlayerSide::First, 0, Pos::Leader, false, false, -1);
    // The buff goes first, while the list is still empty. The single entry found later can
    // therefore belong to nothing but the support ability.
    EXPECT_TRUE(unit->battleActorCondition().GetContentPlayList().empty());
    unit->ApplyInvationAbility(support, PlayerSide::First, 0, Pos::Leader, false, false, -1);
    ASSERT_EQ(unit->battleActorCondition().GetContentPlayList().size(), 1u);
    // The size check above guards the index, and the support ability just applied is what makes
    // the entry an AbilityContent.
    const auto& announced =
        static_cast<const BattleActorCondition::AbilityContent&>(*unit->battleActorCondition().GetContentPlayList()[0]);
    EXPECT_EQ(announced.abilityInfo(), support);
}

} // namespace
} // namespace drevan
