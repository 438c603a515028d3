#include "areafight/fight_fixture.h"
#include "areafight/overlay/area_fight_panels.h"
#include "areafight/overlay/area_fight_unit_detail.h"
#include "areafight/rules/rnd.h"
#include "areafight/scene/area_fight_field.h"
#include "assets/sound/sound_ids.h"
#include "battle/hud/status_icon.h"
#include "battle/presentation/effects/effect_names.h"
#include "battle/rules/battle_master_tables.h"
#include "battle/rules/battle_param.h"
#include "engine/archives/object_template.h"
#include "engine/scene/scene_object.h"
#include "support/packed_layouts.h"
#include "units/master/area_fight_master_holder.h"
#include "units/master/master_data_holder.h"

#include <set>

namespace drevan {
namespace {

using namespace AreaFight;
using Legion = AreaFight::Legion;
using Kind = ConditionKind;
using Type = AttackCommand::CommandType;

/// Two small sides on an open field, set up to the start of the fight. Rows of our own go into the master tables.
class AreaFightRulesTest : public AreaFightFightFixture {
protected:
    static MapInfo OpenMap() {
        MapInfo map;
        for (int x = 0; x < 10; ++x) {
            for (int y = 0; y < 13; ++y) {
                map.m_Map(x, y) = x == 0 || x == 9 || y == 0 || y == 12 ? 1 : 0;
            }
        }
        return map;
    }

    /// Leaders of the given units at level 30, one legion for each, on the quay unless a map is given.
    AreaFightManager& Fight(std::vector<int> player, std::vector<int> opponent, std::optional<MapInfo> map = {},
                            AreaFightScreen* screen = nullptr) {
        AreaFightRecording recording;
        recording.hash = "rule";
        for (size_t i = 0; i < player.size(); ++i) {
            recording.player.push_back({int(i) + 1, {player[i], 30}, {}});
        }
        for (size_t i = 0; i < opponent.size(); ++i) {
            recording.opponent.push_back({int(i) + 1, {opponent[i], 30}, {}});
        }
        const Stage& stage = LoadStage(1);
        fight.emplace(recording.MakeSetup(tables, map ? *map : *stage.mapInfo, *stage.mapBgInfo, 0), screen);
        while (!fight->IsBriefing()) {
            fight->FixedUpdate();
        }
        fight->OnPressPopEnd();
        while (!fight->IsPlayGame()) {
            fight->FixedUpdate();
        }
        return *fight;
    }

    Legion& At(int playerNo, int originIndex) {
        for (const auto& legion : fight->charaManagerRef().Legions()) {
            if (legion->PlayerNo() == playerNo && legion->OriginIndex() == originIndex) {
                return *legion;
            }
        }
        throw std::out_of_range("no such legion");
    }

    /// A condition row of our own: a fixed amount or a rate.
    int PutCondition(Kind kind, float amount, bool fixed = true, int group = 0) {
        ConditionInfo row;
        row.id = nextId++;
        row.kind = kind;
        row.group = group ? group : row.id;
        row.calcType = fixed ? BaseInfo::CalcType::Fixed : BaseInfo::CalcType::Ratio;
        row.amount = amount;
        masters->Part<BattleMasterTables>().conditionInfos.Put(row);
        return row.id;
    }

    std::shared_ptr<const SkillInfo> MakeSkill(SkillInfo::Kind kind, SkillInfo::Target target,
                                               std::vector<std::string> args, int hitCount = 1) {
        auto skill = std::make_shared<SkillInfo>();
        skill->id = nextId++;
        skill->kind = kind;
        skill->target = target;
        skill->hitCount = hitCount;
        skill->paramArgs = std::move(args);
        skill->Initialize();
        masters->skillInfos.Put(*skill);
        return skill;
    }

    /// Puts a condition on the legion as a buff skill of `turns` ticks would.
    void PutOn(Legion& legion, int conditionId, int turns = 600) {
        const auto skill = MakeSkill(SkillInfo::Kind::Buff, SkillInfo::Target::Own,
                                     {std::to_string(conditionId), "100", std::to_string(turns)});
        legion.ApplySkill(skill, legion);
    }

    static std::shared_ptr<const AbilityInfo> MakeAbility(AbilityInfo::Kind kind, AbilityInfo::Range range,
                                                          std::string param, std::vector<int> args,
                                                          AbilityTrigger::Kind trigger = AbilityTrigger::Kind::Always,
                                                          std::vector<int> triggerValues = {}) {
        auto ability = std::make_shared<AbilityInfo>();
        ability->id = nextId++;
        ability->kind = kind;
        ability->range = range;
        ability->param = std::move(param);
        ability->args = std::move(args);
        ability->trigger.kind = trigger;
        ability->trigger.srcValues = std::move(triggerValues);
        ability->Initialize();
        return ability;
    }

    /// How many points of knock-back resistance the legion has left, found by taking them one by one.
    static int ResistanceLeft(Legion& legion) {
        int left = 0;
        while (!legion.IsKnockbackStatus()) {
            legion.OnKnockbackDamage(1);
            ++left;
        }
        return left;
    }

    static inline int nextId = 90000;
    std::optional<AreaFightManager> fight;
};

// Hits.

TEST_F(AreaFightRulesTest, AHitIsSettledByItsRollsInOrderAndDrawsOnlyWhatItRolls) {
    struct Case {
        const char* name;
        Type type;
        float avoid, critical, guard;
        DamageActionType expected;
        uint64_t draws;
    };
    const Case cases[] = {
        {"avoided", Type::Attack, 100, 0, 0, DamageActionType::Avoid, 1},
        {"a skill is never avoided", Type::Skill, 100, 0, 0, DamageActionType::Normal, 2 + 3},
        {"critical", Type::Bullet, 0, 100, 100, DamageActionType::Critical, 2 + 3},
        {"guarded", Type::Attack, 0, -100, 100, DamageActionType::Shield, 3 + 3},
        {"plain", Type::Attack, 0, -100, 0, DamageActionType::Normal, 3 + 3},
        {"no hit", Type::AttackNoHit, 100, 100, 100, DamageActionType::Normal, 0},
    };
    for (const Case& c : cases) {
        Fight({1}, {9});
        Legion& attacker = At(0, 0);
        Legion& defender = At(1, 0);
        PutOn(defender, PutCondition(Kind::AvoidUp, c.avoid));
        PutOn(defender, PutCondition(Kind::GuardUp, c.guard));
        PutOn(attacker, PutCondition(Kind::CriticalUp, c.critical));
        const AttackCommand command(&attacker, &defender, Global::Chara::HitType::Slash, c.type, 1, 0);
        const uint64_t before = Rnd::DrawCount();
        const auto result = DamageCalculation::DamageCalc(command, attacker.GetAtk());
        EXPECT_EQ(result.damageActionType, c.expected) << c.name;
        EXPECT_EQ(Rnd::DrawCount() - before, c.draws) << c.name;
        const bool lands = c.expected != DamageActionType::Avoid && c.type != Type::AttackNoHit;
        EXPECT_EQ(result.damage() > 0, lands) << c.name;
        // The knock-back resistance shakes by the shield rate on a guarded hit, and fully on any other that lands.
        const int knockback = DamageCalculation::damageParam().areaFightKnockbackDamage;
        EXPECT_EQ(result.knockbackDamage(), !lands                                   ? 0
                                            : c.expected == DamageActionType::Shield ? int(0.4f * float(knockback))
                                                                                     : knockback)
            << c.name;
    }
}

// A hit's effect takes its own trigger for a critical or a plain hit, each in a stronger form on a favourable
// attribute; a guarded or avoided hit takes none.
TEST(AreaFightHitResult, AHitsEffectTriggerFollowsItsOutcomeAndAFavourableAttribute) {
    struct Case {
        DamageActionType action;
        float attributeRate;
        int trigger;
    };
    for (const auto& [action, rate, trigger] :
         {Case{DamageActionType::Critical, 1.5f, 4}, Case{DamageActionType::Critical, 1, 2},
          Case{DamageActionType::Normal, 1.5f, 3}, Case{DamageActionType::Normal, 1, 1},
          Case{DamageActionType::Normal, 0.5f, 1}, Case{DamageActionType::Shield, 1.5f, 0},
          Case{DamageActionType::Avoid, 1.5f, 0}}) {
        DamageCalculation::Result result;
        result.damageActionType = action;
        result.attributeRate = rate;
        EXPECT_EQ(result.GetHitKickTrigger(), trigger) << int(action) << " " << rate;
    }
}

TEST_F(AreaFightRulesTest, ACriticalHitIgnoresDefenceAndAPlainOneAgainstMoreDefenceDealsOne) {
    Fight({1}, {9});
    Legion& attacker = At(0, 0);
    Legion& defender = At(1, 0);
    PutOn(defender, PutCondition(Kind::DefUp, 100000));
    PutOn(attacker, PutCondition(Kind::CriticalUp, -100, true, 776));
    const AttackCommand plain(&attacker, &defender, Global::Chara::HitType::Slash, Type::Attack, 1, 0);
    EXPECT_EQ(DamageCalculation::DamageCalc(plain, attacker.GetAtk()).damage(), 1);
    PutOn(attacker, PutCondition(Kind::CriticalUp, 100, true, 776));
    const auto critical = DamageCalculation::DamageCalc(plain, attacker.GetAtk());
    ASSERT_EQ(critical.damageActionType, DamageActionType::Critical);
    EXPECT_GT(critical.damage(), int(attacker.GetAtk()));
}

TEST_F(AreaFightRulesTest, AHitThatEmptiesTheKnockBackResistancePushesTheDefenderAway) {
    Fight({1}, {9});
    Legion& attacker = At(0, 0);
    Legion& defender = At(1, 0);
    defender.OnKnockbackDamage(defender.GetKnockbackHp() - 1);
    AttackCommand hit(&attacker, &defender, Global::Chara::HitType::Slash, Type::Attack, 1, 0);
    hit.damageResult = DamageCalculation::DamageCalc(hit, 1);
    const int64_t hp = defender.Hp().hp();
    fight->CalculateDamage(hit);
    EXPECT_EQ(defender.Hp().hp(), hp - hit.damageResult->damage());
    const Vec2 away = Normalize(defender.ToPosition() - attacker.ToPosition()) * float(attacker.KnockbackPower());
    EXPECT_TRUE(AreaFight::Equals(defender.Velocity, away));
    EXPECT_FALSE(defender.IsKnockbackStatus());
    EXPECT_EQ(defender.GetAIType(), Legion::AIType::Exterminate) << "a hit wakes a leader that held its post";
}

// A hit pushes its defender only once the hit has used up the defender's knock-back resistance; the push runs straight
// away from the attacker at the attacker's power, dies down by a tenth a tick, and ends at a wall or another legion.
TEST_F(AreaFightRulesTest, AKnockBackComesWhenTheResistanceRunsOutAndStopsAtAWallOrALegion) {
    enum class Beyond { Nothing, Wall, Legion };
    struct Case {
        const char* name;
        int resistanceLeft;
        int knockbackDamage;
        bool kills;
        Beyond beyond;
        bool pushed;
    };
    const Case cases[] = {
        {"the resistance outlasts the hit", 10, 4, false, Beyond::Nothing, false},
        {"the hit takes the last of it", 4, 4, false, Beyond::Nothing, true},
        {"the hit is more than is left", 1, 10, false, Beyond::Nothing, true},
        {"a hit that kills pushes nothing", 1, 10, true, Beyond::Nothing, false},
        {"into a wall", 1, 10, false, Beyond::Wall, true},
        {"into another legion", 1, 10, false, Beyond::Legion, true},
    };
    constexpr Vec2 kFrom(200, 480);
    constexpr Vec2 kAt(300, 480);
    // The wall's cell (6, 6) spans 444 to 518 across, over the defender's row; the other legion stands at 450.
    constexpr float kWallFace = 6 * 74;
    constexpr Vec2 kOther(450, 480);
    for (const Case& c : cases) {
        MapInfo map = OpenMap();
        if (c.beyond == Beyond::Wall) {
            map.m_Map(6, 6) = 1;
        }
        Fight({1}, {9, 10}, map);
        Legion& attacker = At(0, 0);
        Legion& defender = At(1, 1);
        Legion& other = At(1, 0);
        attacker.MapPosition = kFrom;
        defender.MapPosition = kAt;
        other.MapPosition = c.beyond == Beyond::Legion ? kOther : Vec2(200, 850);
        const int full = defender.GetKnockbackHp();
        ASSERT_GE(full, c.resistanceLeft) << c.name;
        defender.OnKnockbackDamage(full - c.resistanceLeft);

        AttackCommand hit(&attacker, &defender, Global::Chara::HitType::Slash, Type::Attack, 1, 0);
        hit.damageResult.emplace();
        hit.damageResult->_damage.SetValue(c.kills ? int(defender.Hp().hp()) : 1);
        hit.damageResult->_knockbackDamage.SetValue(c.knockbackDamage);
        fight->CalculateDamage(hit);

        const float power = float(attacker.KnockbackPower());
        ASSERT_GT(power, 0) << c.name;
        EXPECT_TRUE(AreaFight::Equals(defender.Velocity, c.pushed ? Vec2(power, 0) : Vec2(0, 0))) << c.name;
        // A push fills the resistance again; a hit that kills leaves it as it was.
        const int resistance = c.kills ? c.resistanceLeft : c.pushed ? full : c.resistanceLeft - c.knockbackDamage;
        EXPECT_EQ(ResistanceLeft(defender), resistance) << c.name;

        // The push's own share of each tick: it dies down, then carries the legion.
        float slide = 0;
        Vec2 velocity = defender.Velocity;
        for (int tick = 0; tick < 60; ++tick) {
            defender.UpdateVelocity();
            defender.UpdateMove({0, 0});
            velocity = velocity * Legion::DECAY_VELOCITY_RATIO;
            slide += velocity.x;
        }
        EXPECT_NEAR(defender.MapPosition.y, kAt.y, 1e-3) << c.name;
        switch (c.beyond) {
        case Beyond::Nothing: EXPECT_NEAR(defender.MapPosition.x, kAt.x + slide, 0.01f) << c.name; break;
        case Beyond::Wall: EXPECT_NEAR(defender.MapPosition.x, kWallFace - Legion::Radius, 0.05f) << c.name; break;
        case Beyond::Legion:
            EXPECT_NEAR(defender.MapPosition.x, kOther.x - 72, 0.05f) << c.name;
            EXPECT_EQ(other.MapPosition, kOther) << "the legion in the way is not pushed in its turn";
            break;
        }
    }
}

// What a hit shows, the panels among it, reads the HP that the hit leaves.
TEST_F(AreaFightRulesTest, AHitIsShownWithTheHpItLeaves) {
    struct Seen : AreaFightScreen {
        void OnHit(const AttackCommand& command) override { hp = command.defender->Hp().hp(); }
        int64_t hp = -1;
    } screen;
    Fight({1}, {9}, {}, &screen);
    Legion& attacker = At(0, 0);
    Legion& defender = At(1, 0);
    PutOn(attacker, PutCondition(Kind::CriticalUp, 100));
    AttackCommand hit(&attacker, &defender, Global::Chara::HitType::Slash, Type::Attack, 1, 0);
    hit.damageResult = DamageCalculation::DamageCalc(hit, attacker.GetAtk());
    ASSERT_GT(hit.damageResult->damage(), 0);
    const int64_t before = defender.Hp().hp();
    fight->CalculateDamage(hit);
    EXPECT_EQ(screen.hp, before - hit.damageResult->damage());
}

// The edge tint follows the HP of all the player's legions, the fallen too, and the count of foes left only the
// opponent's side: a hit on either side touches only its own.
TEST_F(AreaFightRulesTest, TheTintFollowsThePlayersHpAndTheCountTheFoesLeft) {
    struct Seen : AreaFightScreen {
        void UpdateDamageIndicator(int64_t hp, int64_t maxHp) override { tint.emplace_back(hp, maxHp); }
        void SetRemainEnemy(int remain) override { remains.push_back(remain); }
        std::vector<std::pair<int64_t, int64_t>> tint;
        std::vector<int> remains;
    } screen;
    Fight({1, 2}, {9, 10}, {}, &screen);
    const auto strike = [&](Legion& defender, int damage) {
        screen.tint.clear();
        screen.remains.clear();
        Legion& attacker = At(defender.IsMyPlayer() ? 1 : 0, 0);
        AttackCommand hit(&attacker, &defender, Global::Chara::HitType::Slash, Type::Attack, 1, 0);
        hit.damageResult = DamageCalculation::DamageCalc(hit, 1);
        hit.damageResult->_damage.SetValue(damage);
        fight->CalculateDamage(hit);
    };
    Legion& second = At(0, 1);
    strike(second, int(second.Hp().hp()));
    const int64_t leaderHp = At(0, 0).Hp().hp();
    EXPECT_THAT(screen.tint, testing::ElementsAre(std::pair(leaderHp, At(0, 0).MaxHp() + second.MaxHp())));
    EXPECT_TRUE(screen.remains.empty());
    Legion& theirs = At(1, 1);
    strike(theirs, int(theirs.Hp().hp()));
    EXPECT_TRUE(screen.tint.empty());
    EXPECT_THAT(screen.remains, testing::ElementsAre(1));
}

// A selected legion that falls hands its side's selection to its leader, unless it is the leader itself.
TEST_F(AreaFightRulesTest, AFallenSelectedLegionHandsTheSelectionToItsLeader) {
    Fight({1}, {9, 10});
    Legion& attacker = At(0, 0);
    Legion& leader = At(1, 0);
    Legion& second = At(1, 1);
    const auto fell = [&](Legion& defender) {
        fight->SetSelectedLegion(defender);
        AttackCommand hit(&attacker, &defender, Global::Chara::HitType::Slash, Type::Attack, 1, 0);
        hit.damageResult = DamageCalculation::DamageCalc(hit, 1);
        hit.damageResult->_damage.SetValue(int(defender.Hp().hp()));
        fight->CalculateDamage(hit);
        ASSERT_TRUE(defender.IsDead());
    };
    fell(second);
    EXPECT_EQ(fight->selectedLegion(1), &leader);
    fell(leader);
    EXPECT_EQ(fight->selectedLegion(1), &leader) << "a fallen leader stays selected";
}

// The panel's defence-up icon stands for a defence-up condition of the legion's own: a defence raised by another
// condition alone shows none.
TEST_F(AreaFightRulesTest, TheDefenceUpIconNeedsADefenceUpCondition) {
    Fight({1}, {9});
    Legion& legion = At(0, 0);
    PutOn(legion, PutCondition(Kind::BreakUp, 1.5f, false));
    ASSERT_TRUE(legion.legionCondition().isInvested(Kind::DefUp)) << "the defence is raised";
    EXPECT_FALSE(AreaFightPanelController::ShowsCondition(legion.legionCondition(), Kind::DefUp));
    PutOn(legion, PutCondition(Kind::DefUp, 1.5f, false));
    EXPECT_TRUE(AreaFightPanelController::ShowsCondition(legion.legionCondition(), Kind::DefUp));
}

// The panel shows sixteen of the conditions in force at a time, in the status icons' order; with more, the next page
// starts at the seventeenth, and after the last the pages go round to the top.
TEST_F(AreaFightRulesTest, ThePanelShowsSixteenConditionsAPageAndGoesRoundToTheTop) {
    Fight({1}, {9});
    Legion& legion = At(0, 0);
    std::vector<int> inForce;
    for (const Kind kind : StatusIcon::kinds) {
        if (inForce.size() == 18) {
            break;
        }
        PutOn(legion, PutCondition(kind, 1.5f, false));
        if (AreaFightPanelController::ShowsCondition(legion.legionCondition(), kind)) {
            inForce.push_back(int(kind));
        }
    }
    ASSERT_EQ(inForce.size(), 18u);
    const auto overlay = PackedLayouts().Load<ObjectTemplate>("areafight/overlay/area_fight_ui");
    ASSERT_TRUE(overlay);
    const Ref<SceneObject> root = overlay->Instantiate(nullptr);
    const Ref<SceneObject> player = root->FindInTree("PlayerPanel");
    // The attributes' pictures are the hub's, which a fight alone lacks.
    for (const char* type : {"type", "supType0", "supType1"}) {
        DestroyNow(player->FindInTree(type));
    }
    const Ref<AreaFightPanelController> panel = player->GetComponent<AreaFightPanelController>();
    panel->Init(nullptr);
    panel->SetData(&legion);
    const std::vector<int> first(inForce.begin(), inForce.begin() + 16);
    const std::vector<int> second(inForce.begin() + 16, inForce.end());
    EXPECT_EQ(panel->shownKinds(), first);
    EXPECT_TRUE(panel->isPaging());
    panel->FadeInIcons();
    EXPECT_EQ(panel->shownKinds(), second);
    panel->FadeInIcons();
    EXPECT_EQ(panel->shownKinds(), first);
    panel->SetData(&legion);
    EXPECT_EQ(panel->shownKinds(), first) << "a new selection starts at the top";
}

// The tuning's bullet range is the farthest reach that still strikes in melee; one more and the blow flies.
TEST_F(AreaFightRulesTest, AReachOfJustTheBulletRangeStrikesInMeleeAndOneMoreShoots) {
    const std::shared_ptr<const BattleParam> tuning = tables.battleParam;
    Fight({2}, {9});
    const int reach = At(0, 0).GetAttackRange();
    for (const int beyond : {0, 1}) {
        auto changed = std::make_shared<BattleParam>(*tuning);
        changed->areaFightBulletRange = reach - beyond;
        tables.battleParam = changed;
        Fight({2}, {9});
        const auto command = fight->OnAttack(At(0, 0), At(1, 0));
        EXPECT_EQ(command->attackCommandType, beyond ? Type::Bullet : Type::Attack) << beyond;
        EXPECT_EQ(fight->bullets().size(), size_t(beyond));
        tables.battleParam = tuning;
    }
}

TEST_F(AreaFightRulesTest, ABulletWhoseDefenderFellOnTheWayAppliesNothing) {
    Fight({2}, {9, 10});
    Legion& attacker = At(0, 0);
    Legion& defender = At(1, 1);
    const auto bullet = fight->OnAttack(attacker, defender);
    ASSERT_EQ(bullet->attackCommandType, Type::Bullet) << "unit 2 reaches farther than a melee blow";
    ASSERT_EQ(fight->bullets().size(), 1u);
    defender.OnDamage(int(defender.Hp().hp()));
    for (int tick = 0; tick < BulletEffect::kFlightTicks && !fight->bullets().empty(); ++tick) {
        fight->FixedUpdate();
    }
    EXPECT_TRUE(fight->bullets().empty());
    EXPECT_EQ(defender.Hp().hpDisp(), 0);
}

// A shot leaves the attacker's edge a step along its way and flies in equal steps, turned along its way, to the edge of
// the defender as it stood when the shot left: there on the tick that the hit lands.
TEST_F(AreaFightRulesTest, AShotFliesInEqualStepsBetweenTheEdgesOfTheTwoLegions) {
    Fight({2}, {9, 10});
    Legion& attacker = At(0, 0);
    Legion& defender = At(1, 1);
    attacker.MapPosition = {100, 200};
    defender.MapPosition = {420, 200};
    ASSERT_EQ(fight->OnAttack(attacker, defender)->attackCommandType, Type::Bullet);
    BulletEffect bullet = fight->bullets().back();
    defender.MapPosition = {420, 600};
    const auto at = [&](int frame) {
        bullet.frame = frame;
        return bullet.Position();
    };
    EXPECT_NEAR(at(0).x, 144, 1e-3f);
    EXPECT_NEAR(at(1).x - at(0).x, 8, 1e-3f);
    EXPECT_NEAR(at(BulletEffect::kFlightTicks).x, 384, 1e-3f);
    EXPECT_FLOAT_EQ(at(BulletEffect::kFlightTicks).y, 200) << "where the defender stood";
    EXPECT_NEAR(bullet.Heading(), 0, 1e-3f);
    attacker.MapPosition = {420, 300};
    fight->OnAttack(attacker, defender);
    EXPECT_NEAR(fight->bullets().back().Heading(), 90, 1e-3f) << "up the map";
}

// Moving.

TEST_F(AreaFightRulesTest, ACircleIsPushedOutOfWallsAndMovesInStepsOfAtMost24) {
    MapManager map;
    MapInfo info = OpenMap();
    info.m_Map(5, 5) = 1;
    map.Init(info, MapBgInfo());
    // 30 units left of the wall's face, within its rows: the circle of radius 36 overlaps it by 6.
    EXPECT_TRUE(AreaFight::Equals(map.IsHitCircle({370 - 30, 400}, 36), {-6, 0}));
    // Touching only a corner: pushed away from it, along the line through the corner.
    const Vec2 corner(370, 370);
    const Vec2 near = corner - Vec2(20, 20);
    const Vec2 push = map.IsHitCircle(near, 36);
    EXPECT_NEAR(push.x, push.y, 1e-4);
    EXPECT_LT(push.x, 0);
    // Sliding: a move straight into the wall keeps only its part along the face.
    const Vec2 moved = map.MoveCircle({300, 400}, {48, 10}, 36);
    EXPECT_LE(300 + moved.x, 370 - 36 + 1e-3);
    EXPECT_NEAR(moved.y, 10, 1e-3);
}

TEST_F(AreaFightRulesTest, AMoveOf48IsTakenAsThreeStepsOf16AroundACorner) {
    MapManager map;
    MapInfo info = OpenMap();
    info.m_Map(5, 5) = 1;
    map.Init(info, MapBgInfo());
    // Moves in a row, each short enough to be a single step, pushed out of the wall after each.
    const auto inSteps = [&](Vec2 from, Vec2 step, int count) {
        Vec2 total(0, 0);
        for (int i = 0; i < count; ++i) {
            total += map.MoveCircle(from + total, step, 36);
        }
        return total;
    };
    // Past the wall's corner, where the path's shape depends on where the circle is pushed on the way.
    const Vec2 from(360, 348);
    const Vec2 moved = map.MoveCircle(from, {0, 48}, 36);
    EXPECT_TRUE(AreaFight::Equals(moved, inSteps(from, {0, 16}, 3)));
    EXPECT_FALSE(AreaFight::Equals(moved, inSteps(from, {0, 24}, 2))) << "the corner tells the steps apart";
}

TEST_F(AreaFightRulesTest, LegionsStepAroundEachOtherAndCoincidingOnesDrawTwoJitters) {
    Fight({1, 2}, {9}, OpenMap());
    Legion& mover = At(0, 1);
    Legion& other = At(0, 0);
    mover.ChangeAIType(Legion::AIType::Exterminate);
    other.MapPosition = {370, 480};
    mover.MapPosition = other.MapPosition + Vec2(100, 0);
    mover.UpdateMove({-60, 0});
    EXPECT_GE(Magnitude(mover.MapPosition - other.MapPosition), 72 - 1e-3f);
    mover.MapPosition = other.MapPosition;
    const uint64_t before = Rnd::DrawCount();
    mover.UpdateMove({0, 0});
    EXPECT_EQ(Rnd::DrawCount() - before, 2u);
    EXPECT_GE(Magnitude(mover.MapPosition - other.MapPosition), 71.0f);
}

TEST_F(AreaFightRulesTest, AStayLeaderNeverMovesEvenWhenPushed) {
    Fight({1}, {9});
    Legion& leader = At(0, 0);
    const Vec2 start = leader.MapPosition;
    leader.Velocity = {30, 30};
    leader.UpdateMove({10, 0});
    EXPECT_EQ(leader.MapPosition, start);
}

// A step toward an edge of the map stops with the centre 37 inside it, on each of the four edges.
TEST_F(AreaFightRulesTest, AStepOverTheMapsEdgeStopsWithTheCentreInside) {
    struct Case {
        Vec2 from, step, to;
    };
    const Case cases[] = {
        {{45, 480}, {-20, 0}, {37, 480}},
        {{695, 480}, {20, 0}, {703, 480}},
        {{370, 45}, {0, -20}, {370, 37}},
        {{370, 917}, {0, 20}, {370, 925}},
    };
    for (const Case& each : cases) {
        Fight({1, 2}, {9});
        At(0, 0).MapPosition = {370, 480};
        At(1, 0).MapPosition = {600, 200};
        Legion& walker = At(0, 1);
        walker.MapPosition = each.from;
        walker.UpdateMove(each.step);
        EXPECT_NEAR(walker.MapPosition.x, each.to.x, 1e-3f) << each.from.x << "," << each.from.y;
        EXPECT_NEAR(walker.MapPosition.y, each.to.y, 1e-3f) << each.from.x << "," << each.from.y;
    }
}

// A legion whose target stands well inside its reach backs straight away from it at half its pace, and still strikes
// in the same tick: the target it has just found is struck at once. One a little beyond its reach walks up at full
// pace.
TEST_F(AreaFightRulesTest, ALegionTooCloseToItsTargetBacksAwayAtHalfPaceWhileStriking) {
    struct Case {
        const char* name;
        float beyondReach;
        float pace;
        bool strikes;
    };
    const Case cases[] = {
        {"too close", -80, 0.5f, true},
        {"out of reach", 10, 1, false},
    };
    for (const Case& c : cases) {
        Fight({1, 2}, {9}, OpenMap());
        Legion& walker = At(0, 1);
        Legion& target = At(1, 0);
        At(0, 0).MapPosition = {100, 850};
        walker.ChangeAIType(Legion::AIType::Exterminate);
        walker.MapPosition = {150, 480};
        walker.Velocity = {0, 0};
        walker.ResetTargetChara();
        while (!walker.IsAttackFrame()) {
            walker.IncrementAttackFrame();
        }
        const float reach = float(walker.AttackRange() + 72);
        ASSERT_GT(reach + c.beyondReach, 72.0f) << c.name << ": the two must not touch";
        if (c.strikes) {
            ASSERT_GT(-c.beyondReach, walker.Speed()) << "deep enough inside the reach to back away";
        }
        target.MapPosition = walker.MapPosition + Vec2(reach + c.beyondReach, 0);
        const Vec2 from = walker.MapPosition;

        walker.UpdateAI();
        const Vec2 step = walker.MapPosition - from;
        EXPECT_NEAR(Magnitude(step), walker.Speed() * c.pace, 1e-3f) << c.name;
        EXPECT_EQ(step.x < 0, c.strikes) << c.name << ": away from the target when backing off";
        EXPECT_EQ(walker.IsBackStep, c.strikes) << c.name;
        EXPECT_EQ(!walker.IsAttackFrame(), c.strikes) << c.name << ": a strike starts the count again";
        EXPECT_EQ(walker.TargetChara(), &target) << c.name;
    }
}

// A legion hits the nearest of the opponents within its reach, as many as it may, and of two at the same distance the
// one first in the roster first.
TEST_F(AreaFightRulesTest, AnAttackGoesToTheNearestInReachAndEqualOnesKeepTheRosterOrder) {
    Fight({1}, {9, 10, 11, 12});
    Legion& attacker = At(0, 0);
    attacker.MapPosition = {370, 480};
    At(1, 0).MapPosition = attacker.MapPosition + Vec2(40, 0);
    At(1, 1).MapPosition = attacker.MapPosition + Vec2(0, 40);
    At(1, 2).MapPosition = attacker.MapPosition + Vec2(0, -30);
    At(1, 3).MapPosition = attacker.MapPosition + Vec2(0, float(attacker.AttackRange() + 72 + 10));
    const auto opponents = [&] {
        std::vector<int> found;
        for (const Legion* each : attacker.GetAttackRangeOpponents()) {
            found.push_back(each ? each->OriginIndex() : -1);
        }
        return found;
    };
    ASSERT_EQ(attacker.NumMultiAttack(), 1);
    EXPECT_THAT(opponents(), testing::ElementsAre(2));
    PutOn(attacker, PutCondition(Kind::MultiAttackNumUp, 4));
    EXPECT_THAT(opponents(), testing::ElementsAre(2, 0, 1)) << "three in reach, the fourth beyond it";
}

// The opponent's leader asks for its skill by itself on the (d + 2)-th tick of a full gauge, d drawn on the first;
// the player's never does, and a gauge short of full starts the count again.
TEST_F(AreaFightRulesTest, TheOpponentsLeaderAsksForItsSkillSomeDrawnTicksAfterItsGaugeFills) {
    Fight({1}, {9});
    Legion& theirs = At(1, 0);
    Legion& mine = At(0, 0);
    const int delay = fight->GetBattleParam().areaFightSkillDelay;
    Rnd::SetRandomSeed(7u);
    const int drawn = Rnd::Range(1, delay);
    Rnd::SetRandomSeed(7u);
    theirs.SetFullSp(false);
    mine.SetFullSp(false);
    int ticks = 1;
    while (!theirs.IsSkillFrame() && ticks < 1000) {
        EXPECT_FALSE(mine.IsSkillFrame());
        ++ticks;
    }
    EXPECT_EQ(ticks, drawn + 2);
    EXPECT_EQ(theirs.SkillKeepFrame, 0) << "counted from the start again";
    theirs.SetFullSp(false);
    EXPECT_FALSE(theirs.IsSkillFrame());
    theirs.AddSp(-1, false);
    EXPECT_FALSE(theirs.IsSkillFrame());
    EXPECT_EQ(theirs.SkillKeepFrame, 0);
}

// Routes.

TEST_F(AreaFightRulesTest, RoutesGoRoundWallsAndCostlyCellsAndNeverCutACorner) {
    MapManager map;
    MapInfo info = OpenMap();
    info.m_Map(3, 2) = 1;
    map.Init(info, MapBgInfo());
    NavigationManager& navi = map.Navi();
    const auto connected = [&](int x, int y, int tx, int ty) {
        return std::ranges::count(navi.Node(x, y).Connections, &navi.Node(tx, ty)) > 0;
    };
    EXPECT_FALSE(connected(2, 1, 3, 2)) << "into a wall";
    EXPECT_FALSE(connected(2, 2, 3, 3)) << "past the wall beside the diagonal";
    EXPECT_TRUE(connected(2, 2, 1, 3));

    ASSERT_TRUE(navi.FindNavigationRoute(4, 4, 4, 4));
    EXPECT_EQ(navi.Path().size(), 1u) << "to itself";
    EXPECT_FALSE(navi.FindNavigationRoute(1, 1, 3, 2)) << "to a wall";
    EXPECT_TRUE(navi.Path().empty()) << "the route before it is gone";

    // A costly cell between two others is gone round when the detour costs less than 5.
    navi.SetDynamicAttribute(Global::Map::Attr::Throne, {5, 6});
    ASSERT_TRUE(navi.FindNavigationRoute(5, 5, 5, 7));
    ASSERT_EQ(navi.Path().size(), 3u);
    EXPECT_NE(navi.Path()[1]->X, 5);
    navi.ResetDynamicAttribute({5, 6});
    ASSERT_TRUE(navi.FindNavigationRoute(5, 5, 5, 7));
    EXPECT_EQ(navi.Path()[1]->X, 5);

    // The same search twice takes the same route among equal ones.
    ASSERT_TRUE(navi.FindNavigationRoute(1, 1, 8, 11));
    const auto first = navi.Path();
    ASSERT_TRUE(navi.FindNavigationRoute(1, 1, 8, 11));
    EXPECT_EQ(navi.Path(), first);
}

TEST_F(AreaFightRulesTest, TheStraightWalkStopsAtAWallOrACostlyCellBetweenItsEnds) {
    MapManager map;
    map.Init(OpenMap(), MapBgInfo());
    NavigationManager& navi = map.Navi();
    IVector2 blocking{-1, -1};
    navi.SetDynamicAttribute(Global::Map::Attr::Throne, {2, 4});
    EXPECT_TRUE(navi.IsMovableNavigationDirect(2, 2, 2, 3, blocking));
    EXPECT_FALSE(navi.IsMovableNavigationDirect(2, 2, 2, 5, blocking));
    EXPECT_EQ(blocking, IVector2(2, 4));
    EXPECT_TRUE(navi.IsMovableNavigationDirect(2, 2, 2, 4, blocking)) << "the end of a straight walk is never costly";
    navi.SetDynamicAttribute(Global::Map::Attr::Throne, {4, 4});
    EXPECT_FALSE(navi.IsMovableNavigationDirect(1, 1, 4, 4, blocking)) << "the end of a slope is tested";
    EXPECT_FALSE(navi.IsMovableNavigationDirect(1, 1, 9, 1, blocking));
    EXPECT_EQ(blocking, IVector2(9, 1));

    // From (1, 1) to (5, 2) the walk goes (2, 1), steps up to (2, 2) when its error reaches a half, then along row 2:
    // only the start and the cell it steps up to in the end's row are spared the cost.
    struct Case {
        IVector2 costly;
        bool clear;
    };
    for (const Case c : {Case{{1, 1}, true}, Case{{2, 2}, true}, Case{{2, 1}, false}, Case{{3, 2}, false},
                         Case{{5, 2}, false}, Case{{3, 1}, true}}) {
        MapManager slope;
        slope.Init(OpenMap(), MapBgInfo());
        slope.Navi().SetDynamicAttribute(Global::Map::Attr::Throne, c.costly);
        blocking = {-1, -1};
        EXPECT_EQ(slope.Navi().IsMovableNavigationDirect(1, 1, 5, 2, blocking), c.clear) << c.costly.x << c.costly.y;
        EXPECT_EQ(blocking, c.clear ? IVector2(-1, -1) : c.costly) << c.costly.x << c.costly.y;
    }
}

// Conditions.

TEST_F(AreaFightRulesTest, AttackSpeedDividesByItsRatesAndClampsToTheTable) {
    Fight({1}, {9});
    Legion& legion = At(0, 0);
    LegionCondition& store = legion.Conditions();
    PutOn(legion, PutCondition(Kind::AttackSpeedUp, 1.25f, false));
    EXPECT_FLOAT_EQ(store.GetValue(LegionConditionParam::AttackSpeed, 40, legion.GetSupportTargets(), true), 32);
    PutOn(legion, PutCondition(Kind::AttackSpeedUp, 100, false, 778));
    EXPECT_EQ(legion.AttackSpeed(), (*ranks)[AreaFightParamInfo::ParamType::AttackSpeed].min.Value())
        << "as fast as the table allows";
    // A support ability of the side adds its rate to the same query.
    const auto support = MakeAbility(AbilityInfo::Kind::Support, AbilityInfo::Range::Own, "100", {40, 2, 0, 0});
    Legion& other = At(1, 0);
    const int before = other.AttackSpeed();
    other.Conditions().AddSupportInfo(&other, support);
    EXPECT_LT(other.AttackSpeed(), before);
}

TEST_F(AreaFightRulesTest, ConditionsChainInTheOrderOfTheirSlotsAndAFreedSlotIsTakenFirst) {
    Fight({1}, {9});
    Legion& legion = At(0, 0);
    LegionCondition& store = legion.Conditions();
    const int add = PutCondition(Kind::AttackUp, 100, true, 1);
    const int twice = PutCondition(Kind::AttackUp, 2, false, 2);
    const int third = PutCondition(Kind::AttackUp, 50, true, 3);
    PutOn(legion, add, 10);
    PutOn(legion, twice, 2);
    PutOn(legion, third, 10);
    const auto ids = [&] {
        std::vector<int> seen;
        for (const auto& content : store.GetActiveContents()) {
            seen.push_back(content->Condition()->id);
        }
        return seen;
    };
    EXPECT_THAT(ids(), testing::ElementsAre(add, twice, third));
    store.OnEndTurn();
    store.OnEndTurn();
    EXPECT_THAT(ids(), testing::ElementsAre(add, third)) << "two ticks, and the rate is over";
    const int late = PutCondition(Kind::AttackUp, 3, false, 4);
    PutOn(legion, late, 10);
    EXPECT_THAT(ids(), testing::ElementsAre(add, late, third)) << "in the freed slot";
    // Fixed amounts, then rates: (base + 100 + 50) x 3.
    EXPECT_FLOAT_EQ(store.GetValue(LegionConditionParam::Atk, 10, legion.GetSupportTargets()), 480);
    legion.Release(Kind::Buff);
    EXPECT_TRUE(ids().empty()) << "AttackUp belongs to the buffs";
}

// A group kind releases its members and nothing else; the buffs and debuffs together release both groups.
TEST_F(AreaFightRulesTest, AReleaseOfAGroupTakesOffItsMembersAndAnyOtherKindOnlyItself) {
    const std::vector<Kind> all = {Kind::AttackUp,    Kind::BreakUp,      Kind::BreakDefUp, Kind::DefUp,
                                   Kind::NormBreakUp, Kind::AttackDown,   Kind::BreakDown,  Kind::BreakDefDown,
                                   Kind::DefDown,     Kind::Bleed,        Kind::Paralysed,  Kind::Confused,
                                   Kind::Weakening,   Kind::NewParalysed, Kind::Regenerate};
    const std::vector<Kind> buffs(all.begin(), all.begin() + 5);
    const std::vector<Kind> debuffs(all.begin() + 5, all.begin() + 9);
    const std::vector<Kind> abnormal(all.begin() + 9, all.begin() + 14);
    std::vector<Kind> both = buffs;
    both.insert(both.end(), debuffs.begin(), debuffs.end());
    const std::vector<std::pair<Kind, std::vector<Kind>>> cases = {
        {Kind::Buff, buffs},
        {Kind::DeBuff, debuffs},
        {Kind::BuffDeBuff, both},
        {Kind::AllAbnormality, abnormal},
        {Kind::Regenerate, {Kind::Regenerate}},
    };
    for (const auto& [group, released] : cases) {
        Fight({1}, {9});
        Legion& legion = At(0, 0);
        for (const Kind kind : all) {
            PutOn(legion, PutCondition(kind, 1));
        }
        legion.Release(group);
        std::vector<Kind> left;
        for (const auto& content : legion.Conditions().GetActiveContents()) {
            left.push_back(content->Condition()->kind);
        }
        std::vector<Kind> expected;
        std::ranges::copy_if(all, std::back_inserter(expected),
                             [&](Kind kind) { return std::ranges::find(released, kind) == released.end(); });
        EXPECT_THAT(left, testing::UnorderedElementsAreArray(expected)) << EnumName(group);
    }
}

TEST_F(AreaFightRulesTest, AValueStaysCachedUntilItsContentsChange) {
    Fight({1}, {9});
    Legion& legion = At(0, 0);
    LegionCondition& store = legion.Conditions();
    const ActorMask targets = legion.GetSupportTargets();
    const auto charged = MakeAbility(AbilityInfo::Kind::Support, AbilityInfo::Range::Own, "50", {2, 2, 0, 0},
                                     AbilityTrigger::Kind::SkillCharge, {50});
    store.AddSupportInfo(&legion, charged);
    EXPECT_FLOAT_EQ(store.GetValue(LegionConditionParam::Atk, 100, targets), 100) << "not charged yet";
    const int full[] = {60, 40};
    store.OnTrigger(AbilityTrigger::Kind::SkillCharge, full);
    EXPECT_FLOAT_EQ(store.GetValue(LegionConditionParam::Atk, 100, targets), 100) << "a trigger clears no cache";
    EXPECT_FLOAT_EQ(store.GetValue(LegionConditionParam::Atk, 101, targets), 151.5f) << "another base";
    store.AddSupportInfo(&legion, MakeAbility(AbilityInfo::Kind::Support, AbilityInfo::Range::Own, "0", {5, 1, 0, 0}));
    EXPECT_FLOAT_EQ(store.GetValue(LegionConditionParam::Atk, 100, targets), 150) << "a new support clears it";
}

// The fixed amounts come first and stop at nothing; the rates then work on what is left, and with the rates dividing,
// nothing stays nothing. A condition of a group already held takes that group's place, whatever its kind.
TEST_F(AreaFightRulesTest, FixedAmountsStopAtNothingBeforeTheRatesAndAGroupHoldsOneCondition) {
    Fight({1}, {9});
    Legion& legion = At(0, 0);
    LegionCondition store(legion);
    const ActorMask own(legion);
    const auto put = [&](int conditionId) {
        const auto skill =
            MakeSkill(SkillInfo::Kind::Buff, SkillInfo::Target::Own, {std::to_string(conditionId), "100", "600"});
        store.AddSkillInfo(std::make_shared<LegionCondition::SkillContent>(
            skill, 0, &legion, masters->Part<BattleMasterTables>().GetConditionInfo(conditionId)->kind));
    };
    const auto atk = [&](float base, bool inversed = false) {
        return store.GetValue(LegionConditionParam::Atk, base, own, inversed);
    };
    EXPECT_FLOAT_EQ(atk(7), 7);
    EXPECT_FLOAT_EQ(atk(-7), 0);
    put(PutCondition(Kind::AttackDown, -50, true, 801));
    put(PutCondition(Kind::AttackUp, 2, false, 802));
    EXPECT_FLOAT_EQ(atk(80), 60);
    EXPECT_FLOAT_EQ(atk(30), 0);
    EXPECT_FLOAT_EQ(atk(80, true), 15);
    EXPECT_FLOAT_EQ(atk(30, true), 0) << "nothing is not divided";

    const int defence = PutCondition(Kind::DefUp, 5, true, 801);
    put(defence);
    const auto held = store.GetActiveContents();
    ASSERT_EQ(held.size(), 2u);
    EXPECT_EQ(held[0]->Condition()->id, defence) << "in the place of the one it replaced";
    EXPECT_FLOAT_EQ(atk(30), 60);
}

// A buff ability that several legions lend is held once. It stops applying when its trigger no longer holds, and goes
// at the next event that looks, though the events that carry nothing leave it be.
TEST_F(AreaFightRulesTest, ABuffAbilityIsHeldOnceAndGoesAtTheNextEventThatFindsItSpent) {
    using TK = AbilityTrigger::Kind;
    Fight({1, 2}, {9});
    Legion& legion = At(0, 0);
    LegionCondition store(legion);
    const int up = PutCondition(Kind::AttackUp, 10);
    const auto charged = MakeAbility(AbilityInfo::Kind::Buff, AbilityInfo::Range::FriendAll, std::to_string(up),
                                     {100, -1, 0}, TK::SkillCharge, {50, 100});
    const auto own = store.AddConditionInfo(&legion, charged, 0, false, 1);
    const auto lent = store.AddConditionInfo(&At(0, 1), charged, 0, false, 1);
    const auto atk = [&](float base) { return store.GetValue(LegionConditionParam::Atk, base, ActorMask(legion)); };
    const auto held = [&] { return store.GetActiveContents().size(); };

    const int low[] = {40, 30};
    store.OnTrigger(TK::SkillCharge, low);
    EXPECT_EQ(held(), 0u);
    EXPECT_EQ(own->triggerParam, 40);
    const int full[] = {60, 40};
    store.OnTrigger(TK::SkillCharge, full);
    EXPECT_TRUE(own->isTriggered && lent->isTriggered) << "both fire";
    EXPECT_EQ(held(), 1u) << "the same ability, held once";
    EXPECT_FLOAT_EQ(atk(100), 110);

    // The skill empties the gauge.
    const int spent[] = {0, 100};
    store.OnTrigger(TK::SkillCharge, spent);
    EXPECT_FALSE(own->IsApply(legion));
    EXPECT_EQ(held(), 1u);
    EXPECT_FLOAT_EQ(atk(100), 110) << "a trigger clears no cache";
    EXPECT_FLOAT_EQ(atk(200), 200);
    for (const TK nothing : {TK::Always, TK::Support}) {
        const int zero[] = {0};
        store.OnTrigger(nothing, zero);
        EXPECT_EQ(held(), 1u) << EnumName(nothing);
    }
    const int count[] = {1};
    store.OnTrigger(TK::SkillCount, count);
    EXPECT_EQ(held(), 0u);
    EXPECT_FLOAT_EQ(atk(100), 100);
}

// A cut of the damage taken counts as a defence raised, and a rise of it as a defence lowered.
TEST_F(AreaFightRulesTest, ADamageCutCountsAsADefenceUpAndAnIncreaseAsADefenceDown) {
    using Division = AbilityInfo::Division;
    struct Case {
        const char* name;
        int calcType;
        const char* gain;
        bool cut, up, down;
    };
    const Case cases[] = {
        {"a fixed cut", 1, "-30", true, true, false},
        {"a rate below the whole", 2, "80", true, true, false},
        {"a fixed increase", 1, "30", false, false, true},
        {"a rate of the whole", 2, "100", false, false, false},
    };
    Fight({1}, {9});
    Legion& legion = At(0, 0);
    ASSERT_FLOAT_EQ(legion.GetDefRatio(), 1);
    for (const Case& c : cases) {
        LegionCondition store(legion);
        store.AddGuardInfo(&legion,
                           MakeAbility(AbilityInfo::Kind::Guard, AbilityInfo::Range::Own, c.gain,
                                       {c.calcType, int(AbilityTargetKind::All), 0, 0, -1, int(Division::DamageCut)}));
        EXPECT_EQ(store.isInvested(Kind::DamageCutAtk), c.cut) << c.name;
        EXPECT_EQ(store.isInvested(Kind::DefUp), c.up) << c.name;
        EXPECT_EQ(store.isInvested(Kind::DefDown), c.down) << c.name;
    }
}

// The menu's query keeps only the raises or only the cuts of a list, fixed amounts or rates; and a support ability
// counts as a condition in force of the direction that it moves its value.
TEST_F(AreaFightRulesTest, TheMenuKeepsOnlyTheRaisesOrTheCutsAndASupportCountsAsItsDirection) {
    using Way = ConditionInfo::ParamActionType;
    using P = LegionConditionParam;
    Fight({1}, {9});
    Legion& legion = At(0, 0);
    LegionCondition store(legion);
    const ActorMask own(legion);
    for (const auto& [calcType, gain] :
         std::vector<std::pair<int, const char*>>{{1, "-30"}, {1, "10"}, {2, "80"}, {2, "120"}}) {
        store.AddGuardInfo(&legion, MakeAbility(AbilityInfo::Kind::Guard, AbilityInfo::Range::Own, gain,
                                                {calcType, int(AbilityTargetKind::All), 0, 0, -1,
                                                 int(AbilityInfo::Division::DamageCut)}));
    }
    const auto& guards = store.GetGuardContents();
    EXPECT_FLOAT_EQ(store.GetValue(guards, P::DamageCutAtk, 0, true, Way::Up, own), 10);
    EXPECT_FLOAT_EQ(store.GetValue(guards, P::DamageCutAtk, 0, true, Way::Down, own), -30);
    EXPECT_FLOAT_EQ(store.GetValue(guards, P::DamageCutAtk, 1, false, Way::Up, own), 1.2f);
    EXPECT_FLOAT_EQ(store.GetValue(guards, P::DamageCutAtk, 1, false, Way::Down, own), 0.8f);

    using F = LegionCondition::ValueFuncEnum;
    EXPECT_FALSE(store.IsInvestedConditionValue(F::GetSupportValue, Kind::AttackUp));
    store.AddSupportInfo(nullptr, MakeAbility(AbilityInfo::Kind::Support, AbilityInfo::Range::Own, "20",
                                              {int(AbilityInfo::Division::Attack), 2, 0, 0}));
    EXPECT_TRUE(store.IsInvestedConditionValue(F::GetSupportValue, Kind::AttackUp));
    EXPECT_FALSE(store.IsInvestedConditionValue(F::GetSupportValue, Kind::AttackDown));
    EXPECT_FALSE(store.IsInvestedConditionValue(F::GetAwakeValue, Kind::AttackUp)) << "only the supports count";
}

// A value starts from the leader's own, as the table clamps it, and is that again once its condition has run out.
TEST_F(AreaFightRulesTest, EveryValueComesBackToItsBaseWhenItsConditionRunsOut) {
    Fight({1}, {9});
    Legion& legion = At(0, 0);
    const auto clamp = [this](AreaFightParamInfo::ParamType type, int value) {
        return float(fight->CalculateParam(type, value));
    };
    using T = AreaFightParamInfo::ParamType;
    EXPECT_EQ(legion.GetMaxHp(), int64_t(legion.BaseMaxHp()));
    EXPECT_EQ(legion.SkillCharge(), clamp(T::SkillGaugeCharge, legion.BaseSkillCharge()));
    EXPECT_EQ(legion.GetKnockbackHp(), legion.BaseKnockbackHp());

    struct Case {
        const char* name;
        Kind kind;
        float amount;
        bool fixed;
        float (*value)(const Legion&);
        float base;
    };
    const Case cases[] = {
        {"attack", Kind::AttackUp, 100, true, [](const Legion& l) { return l.GetAtk(); }, legion.BaseAttack()},
        {"defence", Kind::DefUp, 100, true, [](const Legion& l) { return l.GetDef(); }, legion.BaseDef()},
        {"critical", Kind::CriticalUp, 20, true, [](const Legion& l) { return float(l.GetCritical()); },
         std::clamp(float(ToInt(legion.BaseCritical())), 0.0f, 100.0f)},
        {"avoid", Kind::AvoidUp, 20, true, [](const Legion& l) { return float(l.GetAvoidRate()); }, 0},
        {"guard", Kind::GuardUp, 20, true, [](const Legion& l) { return float(l.GetGuardRate()); }, 0},
        {"attack speed", Kind::AttackSpeedUp, 2, false, [](const Legion& l) { return float(l.AttackSpeed()); },
         clamp(T::AttackSpeed, legion.BaseAttackSpeed())},
        {"move speed", Kind::MoveSpeedUp, 1.5f, false, [](const Legion& l) { return float(l.MoveSpeed()); },
         clamp(T::MoveSpeed, legion.BaseMoveSpeed())},
        {"range", Kind::AttackRangeUp, 30, true, [](const Legion& l) { return float(l.AttackRange()); },
         clamp(T::AttackRange, legion.BaseAttackRange())},
        {"attacks", Kind::MultiAttackNumUp, 1, true, [](const Legion& l) { return float(l.NumMultiAttack()); },
         float(legion.BaseNumMultiAttack())},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(each.value(legion), each.base) << each.name;
        PutOn(legion, PutCondition(each.kind, each.amount, each.fixed), 2);
        EXPECT_NE(each.value(legion), each.base) << each.name;
        legion.OnEndTurn();
        legion.OnEndTurn();
        EXPECT_EQ(each.value(legion), each.base) << each.name << ": taken off again";
    }
}

TEST_F(AreaFightRulesTest, ASkillsConditionLastsItsTicksAndTurnExtendSupportsLengthenOnlyTheirKind) {
    Fight({1}, {9});
    Legion& caster = At(0, 0);
    const int bleed = PutCondition(Kind::Bleed, 10, false);
    ConditionInfo capped = *masters->Part<BattleMasterTables>().GetConditionInfo(bleed);
    capped.cap = 3000;
    masters->Part<BattleMasterTables>().conditionInfos.Put(capped);
    const int weaker = PutCondition(Kind::AttackDown, 0.5f, false);
    const auto bleeding =
        MakeSkill(SkillInfo::Kind::Buff, SkillInfo::Target::EnemyAll, {std::to_string(bleed), "100", "180"});
    const auto weakening = MakeSkill(SkillInfo::Kind::BuffAttack, SkillInfo::Target::EnemyAll,
                                     {"0", "100", "100", std::to_string(weaker), "100", "90"});
    const auto ticks = [&](const auto& skill, Kind kind) {
        return LegionCondition::SkillContent(skill, 0, &caster, kind).RemainingTurn;
    };
    EXPECT_EQ(ticks(bleeding, Kind::Bleed), 180);
    EXPECT_EQ(ticks(weakening, Kind::AttackDown), 90);
    EXPECT_EQ(LegionCondition::SkillContent(bleeding, 30, &caster, Kind::Bleed).RemainingTurn, 30) << "an override";
    // A fixed 60 ticks more for bleeding, twice; a rate starts from nothing and adds nothing.
    const auto extend = [&](const char* gain, int calcType) {
        caster.Conditions().AddSupportInfo(&caster,
                                           MakeAbility(AbilityInfo::Kind::Support, AbilityInfo::Range::Own, gain,
                                                       {int(AbilityInfo::Division::TurnExtend), calcType,
                                                        int(AbilityTargetKind::Condition), int(Kind::Bleed)}));
    };
    extend("50", 2);
    extend("60", 1);
    extend("60", 1);
    EXPECT_EQ(ticks(bleeding, Kind::Bleed), 300);
    EXPECT_EQ(ticks(weakening, Kind::AttackDown), 90) << "not an abnormal state";
    EXPECT_EQ(LegionCondition::SkillContent(bleeding, 0, nullptr, Kind::Bleed).RemainingTurn, 180) << "no caster";

    // It counts down a tick at a time, and the bleed's amount is a share of the HP, at least 1 and at most its cap.
    LegionCondition::SkillContent content(bleeding, 2, &caster, Kind::Bleed);
    EXPECT_EQ(content.Export(), std::to_string(bleeding->id) + "/2/0/1");
    content.OnEndTurn();
    EXPECT_TRUE(content.IsApply(caster));
    content.OnEndTurn();
    content.OnEndTurn();
    EXPECT_TRUE(content.IsFinish());
    EXPECT_EQ(content.RemainingTurn, 0);
    EXPECT_EQ(content.GetBleedDamage(5), 1);
    EXPECT_EQ(content.GetBleedDamage(1000), 100);
    EXPECT_EQ(content.GetBleedDamage(100000), 3000);
    EXPECT_EQ(content.GetTrunRecovery(1000), 0) << "not a regeneration";
}

// Skills.

TEST_F(AreaFightRulesTest, EverySkillKindActsOnItsTargets) {
    using K = SkillInfo::Kind;
    using T = SkillInfo::Target;
    const int defDown = PutCondition(Kind::DefDown, 0.5f, false);
    struct Case {
        const char* name;
        std::shared_ptr<const SkillInfo> skill;
        bool hurts;
        bool heals;
        bool conditions;
    };
    const Case cases[] = {
        {"attack", MakeSkill(K::Attack, T::EnemyAll, {"0", "200", "200"}), true, false, false},
        {"rush", MakeSkill(K::RushAttack, T::Enemy, {"0", "200", "200", "0", "0"}), true, false, false},
        {"bash", MakeSkill(K::BashAttack, T::Enemy, {"0", "200", "200", "0"}), true, false, false},
        {"penetration", MakeSkill(K::PenetrationAttack, T::EnemyUnits, {"0", "200", "200", "0", "0", "50"}), true,
         false, false},
        {"compulsory", MakeSkill(K::CompulsoryAttack, T::Enemy, {"0", "200", "200", "100", "0"}), true, false, false},
        {"buff attack",
         MakeSkill(K::BuffAttack, T::EnemyAll, {"0", "120", "120", std::to_string(defDown), "100", "60"}), true, false,
         true},
        {"buff", MakeSkill(K::Buff, T::EnemyAll, {std::to_string(defDown), "100", "60"}), false, false, true},
        {"ratio", MakeSkill(K::RatioAttack, T::EnemyAll, {"1", "1", "20", "0"}), true, false, false},
        {"anti kind", MakeSkill(K::AntiKindAttack, T::EnemyAll, {"0", "160", "100", "1", "250", "100"}), true, false,
         false},
        {"recover", MakeSkill(K::Recover, T::FriendAll, {"0", "25", "25", "99"}), false, true, false},
        {"super recover", MakeSkill(K::SuperRecover, T::FriendAll, {"0", "25", "25", "99"}), false, true, false},
        {"multiple", MakeSkill(K::Multiple, T::Own, {"20010", "x", "-3", "999999"}), true, false, false},
    };
    for (const Case& c : cases) {
        Fight({1, 2}, {9, 10});
        Legion& caster = At(0, 0);
        caster.Hp().AddHp(-caster.Hp().hp() / 2);
        const int64_t ownHp = caster.Hp().hp();
        const auto enemyHp = [this] { return At(1, 0).Hp().hp() + At(1, 1).Hp().hp(); };
        const int64_t enemyBefore = enemyHp();
        SkillManager skills(*fight);
        AttackCommand base(&caster, &At(1, 0), Global::Chara::HitType::Slash, Type::Skill, 1, 0);
        const SkillManager::Targets targets = skills.GetSkillTargetCharas(caster, *c.skill);
        ASSERT_FALSE(targets.empty()) << c.name;
        skills.Apply(&caster, &targets, 1, c.skill);
        EXPECT_EQ(enemyHp() < enemyBefore, c.hurts) << c.name;
        EXPECT_EQ(caster.Hp().hp() > ownHp, c.heals) << c.name;
        EXPECT_EQ(At(1, 1).legionCondition().IsInvestedCondition(Kind::DefDown), c.conditions) << c.name;
    }
}

TEST_F(AreaFightRulesTest, AFiredSkillEmptiesTheGaugeCountsAndSkipsKindsWithoutAnAction) {
    Fight({1, 2}, {9});
    Legion& caster = At(0, 0);
    caster.SetFullSp(false);
    fight->OnSkill(caster, nullptr);
    EXPECT_EQ(caster.Sp(), 0);
    EXPECT_EQ(caster.SkillUseCount, 1);
    // A gauge refill has no action here: it is skipped, and the gauge stays full.
    caster.SetFullSp(false);
    auto& skills = const_cast<CharaParamBase::Skills&>(caster.AFCharaParam().skillInfos);
    skills = {MakeSkill(SkillInfo::Kind::SpRecover, SkillInfo::Target::Own, {"0", "10", "10"})};
    fight->OnSkill(caster, nullptr);
    EXPECT_EQ(caster.Sp(), caster.SpMax());
    EXPECT_EQ(caster.SkillUseCount, 2);
    // Only the skills with the most hits run on the first hit.
    skills = {MakeSkill(SkillInfo::Kind::Attack, SkillInfo::Target::Enemy, {"0", "100", "100"}, 2),
              MakeSkill(SkillInfo::Kind::Recover, SkillInfo::Target::Own, {"0", "50", "50", "99"}, 1)};
    caster.Hp().AddHp(-100);
    const int64_t hp = caster.Hp().hp();
    fight->OnSkill(caster, nullptr);
    EXPECT_EQ(caster.Hp().hp(), hp);
}

TEST_F(AreaFightRulesTest, ASkillFindsNobodyInAnEmptyPlace) {
    Fight({1}, {9, 10});
    SkillManager skills(*fight);
    const auto third = MakeSkill(SkillInfo::Kind::Attack, SkillInfo::Target::EnemyUnit3, {"0", "100", "100"});
    EXPECT_TRUE(skills.GetSkillTargetCharas(At(0, 0), *third).empty());
    At(1, 0).OnDamage(int(At(1, 0).Hp().hp()));
    const auto leader = MakeSkill(SkillInfo::Kind::Attack, SkillInfo::Target::Enemy, {"0", "100", "100"});
    EXPECT_TRUE(skills.GetSkillTargetCharas(At(0, 0), *leader).empty()) << "the leader fell";
}

TEST_F(AreaFightRulesTest, ASkillDrawsForItsValueAndEachChanceInTheOrderOfItsTargets) {
    using K = SkillInfo::Kind;
    using T = SkillInfo::Target;
    const int defDown = PutCondition(Kind::DefDown, 0.5f, false);
    const std::string id = std::to_string(defDown);
    Fight({1, 2}, {9, 10});
    Legion& caster = At(0, 0);
    PutOn(caster, PutCondition(Kind::CriticalUp, -100));
    // A hit that is neither avoided nor critical rolls twice, then takes its samples.
    const uint64_t hit = 2 + uint64_t(std::max(DamageCalculation::damageParam().randomSampleCount, 1));
    struct Case {
        const char* name;
        std::shared_ptr<const SkillInfo> skill;
        uint64_t draws;
        bool conditions;
    };
    const Case cases[] = {
        {"a value between two bounds, then a hit", MakeSkill(K::Attack, T::Enemy, {"0", "150", "200"}), 1 + hit, false},
        {"a fixed value draws nothing", MakeSkill(K::Attack, T::Enemy, {"99", "150", "200"}), hit, false},
        {"a sure buff draws for each target", MakeSkill(K::Buff, T::EnemyAll, {id, "100", "60"}), 2, true},
        {"an impossible one draws all the same", MakeSkill(K::Buff, T::EnemyAll, {id, "0", "60"}), 2, false},
        {"no condition, no draw", MakeSkill(K::Buff, T::EnemyAll, {"-1", "100", "60"}), 0, false},
        {"a recovery draws for each target", MakeSkill(K::Recover, T::FriendAll, {"0", "10", "20", "99"}), 2, false},
        {"a super recovery once", MakeSkill(K::SuperRecover, T::FriendAll, {"0", "10", "20", "99"}), 1, false},
    };
    SkillManager skills(*fight);
    for (const Case& c : cases) {
        At(1, 0).Release(Kind::DeBuff);
        At(1, 1).Release(Kind::DeBuff);
        const SkillManager::Targets targets = skills.GetSkillTargetCharas(caster, *c.skill);
        const uint64_t before = Rnd::DrawCount();
        skills.Apply(&caster, &targets, 1, c.skill);
        EXPECT_EQ(Rnd::DrawCount() - before, c.draws) << c.name;
        EXPECT_EQ(At(1, 1).legionCondition().IsInvestedCondition(Kind::DefDown), c.conditions) << c.name;
    }
    // A super recovery heals the first of its targets that still stands, and nobody when all have fallen.
    const auto superRecover = MakeSkill(K::SuperRecover, T::FriendAll, {"0", "10", "20", "99"});
    Legion& fallen = At(0, 1);
    fallen.OnDamage(int(fallen.Hp().hp()));
    const SkillManager::Targets nobody = {&fallen};
    skills.Apply(&caster, &nobody, 1, superRecover);
    EXPECT_EQ(fallen.Hp().hp(), 0);
}

// Each condition that a skill puts on shows its mark once; a buff skill's condition that raises a legion also shows the
// buff's effect on it, and a buff attack's none.
TEST_F(AreaFightRulesTest, ASkillsConditionShowsItsMarkOnceAndABuffThatRaisesItsEffect) {
    using K = SkillInfo::Kind;
    using T = SkillInfo::Target;
    struct Shown : AreaFightScreen {
        void CreateStatusEffect(Legion&, ConditionKind kind) override { marks.push_back(kind); }
        void CreateFieldEffect(Legion&, std::string_view name, float) override { effects.emplace_back(name); }
        std::vector<ConditionKind> marks;
        std::vector<std::string> effects;
    };
    const std::string up = std::to_string(PutCondition(Kind::AttackUp, 10));
    const std::string down = std::to_string(PutCondition(Kind::DefDown, -10));
    struct Case {
        const char* name;
        std::shared_ptr<const SkillInfo> skill;
        Kind kind;
        size_t effects;
    };
    const Case cases[] = {
        {"a buff that raises", MakeSkill(K::Buff, T::FriendAll, {up, "100", "60"}), Kind::AttackUp, 2},
        {"a buff that lowers", MakeSkill(K::Buff, T::EnemyAll, {down, "100", "60"}), Kind::DefDown, 0},
        {"a buff attack", MakeSkill(K::BuffAttack, T::FriendAll, {"0", "0", "0", up, "100", "60"}), Kind::AttackUp, 0},
    };
    for (const Case& c : cases) {
        Shown shown;
        Fight({1, 2}, {9, 10}, {}, &shown);
        shown.marks.clear();
        shown.effects.clear();
        SkillManager skills(*fight);
        const SkillManager::Targets targets = skills.GetSkillTargetCharas(At(0, 0), *c.skill);
        skills.Apply(&At(0, 0), &targets, 1, c.skill);
        EXPECT_EQ(shown.marks, std::vector<Kind>(2, c.kind)) << c.name;
        EXPECT_EQ(shown.effects, std::vector<std::string>(c.effects, EffectNames::AFBuffEffect)) << c.name;
    }
}

// A recovery heals each of its targets by a share of that target's own maximum HP; a super recovery heals only the
// first of them that still stands, by a share of the caster's. Either sounds once, even when it heals nobody.
TEST_F(AreaFightRulesTest, ARecoveryHealsByEachTargetsOwnHpAndASuperRecoveryOnlyTheFirstStanding) {
    using K = SkillInfo::Kind;
    struct Heard : AreaFightScreen {
        void PlaySe(int seId) override { recoveries += seId == int(SeId::SE_BAT_25) ? 1 : 0; }
        int recoveries = 0;
    };
    Heard heard;
    Fight({1, 2, 3}, {9}, {}, &heard);
    SkillManager skills(*fight);
    Legion& caster = At(0, 0);
    const std::vector<Legion*> allies = {&caster, &At(0, 1), &At(0, 2)};
    const auto healed = [&](const std::vector<int64_t>& before) {
        std::vector<int64_t> gains;
        for (size_t i = 0; i < allies.size(); ++i) {
            gains.push_back(allies[i]->Hp().hp() - before[i]);
        }
        return gains;
    };
    const auto hpOf = [&] {
        std::vector<int64_t> hp;
        for (Legion* ally : allies) {
            hp.push_back(ally->Hp().hp());
        }
        return hp;
    };
    const auto tenth = [](const Legion& legion) { return int64_t(ToInt(float(legion.MaxHp()) * 10 / 100)); };
    ASSERT_NE(At(0, 1).MaxHp(), caster.MaxHp()) << "two legions whose shares differ";

    for (Legion* ally : allies) {
        ally->Hp().AddHp(-ally->Hp().hp() / 2);
    }
    std::vector<int64_t> before = hpOf();
    heard.recoveries = 0;
    const SkillManager::Targets everyone(allies.begin(), allies.end());
    skills.Apply(&caster, &everyone, 1, MakeSkill(K::Recover, SkillInfo::Target::FriendAll, {"0", "10", "10", "99"}));
    EXPECT_THAT(healed(before), testing::ElementsAre(tenth(caster), tenth(At(0, 1)), tenth(At(0, 2))));
    EXPECT_EQ(heard.recoveries, 1);

    At(0, 1).OnDamage(int(At(0, 1).Hp().hp()));
    before = hpOf();
    const SkillManager::Targets fallenFirst = {&At(0, 1), &At(0, 2), &caster};
    const auto superRecover = MakeSkill(K::SuperRecover, SkillInfo::Target::FriendAll, {"0", "10", "10", "99"});
    skills.Apply(&caster, &fallenFirst, 1, superRecover);
    const int64_t room = At(0, 2).MaxHp() - before[2];
    EXPECT_THAT(healed(before), testing::ElementsAre(0, 0, std::min(tenth(caster), room)));
    EXPECT_EQ(heard.recoveries, 2);
    const SkillManager::Targets fallen = {&At(0, 1)};
    skills.Apply(&caster, &fallen, 1, superRecover);
    EXPECT_EQ(At(0, 1).Hp().hp(), 0);
    EXPECT_EQ(heard.recoveries, 3) << "heard though it healed nobody";
}

// A set of skills faces the opponents of its first skill that reaches any, else whom its first other skill reaches;
// each legion is last hit by the attacking skill of the most hits that reaches it, the later of two such.
TEST_F(AreaFightRulesTest, ASkillSetFacesItsOpponentsAndEachLegionIsLastHitByItsLongestAttack) {
    using K = SkillInfo::Kind;
    using T = SkillInfo::Target;
    Fight({1, 2}, {9, 10});
    Legion& caster = At(0, 0);
    Legion& leader = At(1, 0);
    Legion& unit = At(1, 1);
    SkillManager skills(*fight);
    const auto heal = MakeSkill(K::Recover, T::FriendAll, {"0", "10", "10", "99"});
    const auto all = MakeSkill(K::Attack, T::EnemyAll, {"0", "100", "100"});
    const auto atLeader = MakeSkill(K::Attack, T::Enemy, {"0", "100", "100"}, 2);
    const auto atUnits = MakeSkill(K::Attack, T::EnemyUnits, {"0", "100", "100"}, 2);
    const auto lasting = MakeSkill(K::Buff, T::EnemyAll, {"-1", "100", "60"}, 3);

    EXPECT_THAT(skills.GetSkillLookAtTargetCharas(caster, heal.get(), {heal, atUnits, all}),
                testing::ElementsAre(&unit));
    EXPECT_THAT(skills.GetSkillLookAtTargetCharas(caster, all.get(), {heal}),
                testing::UnorderedElementsAre(&caster, &At(0, 1)));
    const std::map<Legion*, int> last = skills.GetLastHitSkillIndices(caster, {all, atLeader, atUnits, lasting});
    EXPECT_THAT(last, testing::UnorderedElementsAre(testing::Pair(&leader, 1), testing::Pair(&unit, 2)));

    unit.OnDamage(int(unit.Hp().hp()));
    EXPECT_THAT(skills.GetSkillLookAtTargetCharas(caster, all.get(), {atUnits}), testing::ElementsAre(&leader))
        << "none reaches anyone, so whom the main skill reaches";
}

// Abilities.

TEST_F(AreaFightRulesTest, EachTriggerFiresOnItsOwnEvent) {
    using TK = AbilityTrigger::Kind;
    const int up = PutCondition(Kind::AttackUp, 10);
    struct Case {
        const char* name;
        TK trigger;
        std::vector<int> values;
        int sustain;
        std::vector<std::pair<std::vector<int>, bool>> events;
    };
    const Case cases[] = {
        {"start up", TK::StartUp, {}, -1, {{{0}, true}}},
        {"start up lasting no tick", TK::StartUp, {}, 0, {{{0}, false}}},
        {"skill charge", TK::SkillCharge, {50, 100}, -1, {{{40, 30}, false}, {{60, 40}, true}}},
        {"skill count", TK::SkillCount, {2}, -1, {{{1}, false}, {{2}, true}}},
        {"pinch", TK::Pinch, {30}, -1, {{{31}, false}, {{30}, true}}},
        {"turns", TK::TurnPassing, {120}, -1, {{{60}, false}, {{120}, true}}},
        {"hp ratio upwards", TK::HpRatio, {50}, -1, {{{60, 40}, true}, {{70, 60}, false}, {{55, 45}, true}}},
        {"another event", TK::Critical, {}, -1, {{{1}, false}}},
        // Anyone in the owner's range; a kind that no legion has.
        {"type match", TK::TypeMatch, {int(AbilityTargetKind::All), 1, 0, 0, 0, 1}, -1, {{{0}, true}}},
        {"type match of nobody",
         TK::TypeMatch,
         {int(AbilityTargetKind::Breed), 999, 999, 999, 999, 1},
         -1,
         {{{0}, false}}},
        {"shift gauge exactly", TK::ShiftGauge, {1, 3, -1, -1}, -1, {{{4}, false}, {{3}, true}}},
        {"shift gauge at least", TK::ShiftGauge, {0, 3, -1, -1}, -1, {{{2}, false}, {{4}, true}}},
    };
    Fight({1}, {9});
    Legion& legion = At(0, 0);
    for (const Case& c : cases) {
        const auto ability = MakeAbility(AbilityInfo::Kind::Buff, AbilityInfo::Range::Own, std::to_string(up),
                                         {100, c.sustain, 0}, c.trigger, c.values);
        LegionCondition::AbilityContent content(&legion, ability, c.sustain, false, 0, 1);
        for (const auto& [event, fires] : c.events) {
            const TK kind = c.trigger == TK::Critical ? TK::Pinch : c.trigger;
            EXPECT_EQ(content.OnTrigger(legion, kind, event), fires) << c.name << " on " << event.front();
        }
    }
}

TEST_F(AreaFightRulesTest, AnAbilityAppliesToItsRangeAndASupportCountsItsMatches) {
    Fight({1, 2, 3}, {9});
    Legion& leader = At(0, 0);
    // Three allies of the Pelm's kind: counts 1 and 3 are met, 5 is not.
    const auto support = MakeAbility(AbilityInfo::Kind::Support, AbilityInfo::Range::Own, "20",
                                     {2, 2, int(AbilityTargetKind::Breed), int(UnitKind::Investigator)},
                                     AbilityTrigger::Kind::Support, {1, 3, 5});
    LegionCondition::AbilityContent content(&leader, support, AbilityInfo::Division::Attack, false);
    const int four[] = {0};
    content.OnTrigger(leader, AbilityTrigger::Kind::Support, four);
    ActorMask allies = fight->charaManagerRef().GetAllies(0, true);
    EXPECT_FLOAT_EQ(content.GetValue(leader, LegionConditionParam::Atk, 100, allies), 144);

    // A friendly support reaches every living ally; an ability of a range that reaches nobody ends the walk.
    auto& abilities = const_cast<CharaParamBase::Abilities&>(leader.GetAbilityInfos());
    abilities = {MakeAbility(AbilityInfo::Kind::Support, AbilityInfo::Range::FriendAndOwn, "50", {2, 2, 0, 0}),
                 MakeAbility(AbilityInfo::Kind::Support, AbilityInfo::Range::Own, "50", {2, 2, 0, 0})};
    fight->charaManager().ApplyAbility(leader);
    EXPECT_TRUE(leader.legionCondition().GetSupportContents().empty());
    const size_t held = At(0, 2).legionCondition().GetSupportContents().size();
    abilities = {MakeAbility(AbilityInfo::Kind::Support, AbilityInfo::Range::FriendAll, "50", {2, 2, 0, 0})};
    fight->charaManager().ApplyAbility(leader);
    EXPECT_EQ(At(0, 2).legionCondition().GetSupportContents().size(), held + 1);
    EXPECT_TRUE(At(1, 0).legionCondition().GetSupportContents().empty());
}

TEST_F(AreaFightRulesTest, AnAbilitysAmountFollowsItsRecordAgainstTheLegionsItNames) {
    Fight({1}, {9, 12});
    Legion& owner = At(0, 0);
    using Division = AbilityInfo::Division;
    using P = LegionConditionParam;
    const ActorMask both = fight->charaManagerRef().GetAllies(1, true);
    const ActorMask dark(At(1, 0));
    // Against opponents of Wisdom (unit 12), a ratio of 120 on the hits dealt.
    const auto anti = MakeAbility(AbilityInfo::Kind::Anti, AbilityInfo::Range::Own, "120",
                                  {2, int(AbilityTargetKind::Attribute), int(UnitAttribute::Wizdom), 0, -1, 0});
    const LegionCondition::AbilityContent versus(&owner, anti, -1, false, 0, 1);
    EXPECT_TRUE(versus.IsAttr(owner, both));
    EXPECT_FALSE(versus.IsAttr(owner, dark));
    EXPECT_FLOAT_EQ(versus.GetValue(owner, P::Atk, 100, both), 120);
    EXPECT_FLOAT_EQ(versus.GetValue(owner, P::Atk, 100, dark), 100);
    EXPECT_FALSE(versus.IsFixed()) << "an anti ability takes part in the rates";
    // A fixed cut of 30 on the damage taken from anyone, and on nothing else.
    const auto guard = MakeAbility(AbilityInfo::Kind::Guard, AbilityInfo::Range::Own, "-30",
                                   {1, int(AbilityTargetKind::All), 0, 0, -1, int(Division::DamageCut)});
    const LegionCondition::AbilityContent cut(&owner, guard, -1, false, 0, 1);
    EXPECT_TRUE(cut.IsFixed());
    EXPECT_FLOAT_EQ(cut.GetValue(owner, P::DamageCutAtk, 100, dark), 70);
    EXPECT_FLOAT_EQ(cut.GetValue(owner, P::Atk, 100, dark), 100);
    // All of the status: the first gain for the HP, the second for the attack.
    const auto status =
        MakeAbility(AbilityInfo::Kind::Support, AbilityInfo::Range::Own, "10:20", {int(Division::StatusALL), 2, 0, 0});
    const LegionCondition::AbilityContent all(&owner, status, Division::StatusALL, false);
    EXPECT_FLOAT_EQ(all.GetValue(owner, P::Hp, 100, dark), 110);
    EXPECT_FLOAT_EQ(all.GetValue(owner, P::Atk, 100, dark), 120);
    EXPECT_FLOAT_EQ(all.GetValue(owner, P::Def, 100, dark), 100);
}

// An ability changes the values that its division names and no other: a support or a dormant ability by its
// division, a guard by its record's, an anti ability the attack whatever its record says.
TEST_F(AreaFightRulesTest, AnAbilityChangesTheValuesOfItsDivisionAndNoOther) {
    using AK = AbilityInfo::Kind;
    using D = AbilityInfo::Division;
    using P = LegionConditionParam;
    struct Case {
        AK kind;
        D division;
        std::vector<P> changed;
    };
    const Case cases[] = {
        {AK::Support, D::HP, {P::Hp}},
        {AK::Support, D::Attack, {P::Atk}},
        {AK::Support, D::SkillGauge, {P::Sp}},
        {AK::Support, D::Critical, {P::Critical}},
        {AK::Support, D::Damage, {P::Critical}},
        {AK::Support, D::Guard, {P::GuardRate}},
        {AK::Support, D::Avoid, {P::AvoidRate}},
        {AK::Support, D::Def, {P::Def}},
        {AK::Support, D::StatusALL, {P::Hp, P::Atk}},
        {AK::Support, D::CriticalDamage, {P::CriticalDamage}},
        {AK::Support, D::DefDownResist, {P::DefDown}},
        {AK::Support, D::Cure, {P::Cure}},
        {AK::Support, D::AttackSpeed, {P::AttackSpeed}},
        {AK::Support, D::MoveSpeed, {P::MoveSpeed}},
        {AK::Support, D::AttackRange, {P::AttackRange}},
        {AK::Support, D::MultiAttackNum, {P::MultiAttackNum}},
        {AK::Support, D::SkillCharge, {P::SkillCharge}},
        {AK::Support, D::KnockBack, {P::KnockbackHp}},
        {AK::Support, D::TurnExtend, {}},
        {AK::Sleep, D::HP, {P::Hp}},
        {AK::Sleep, D::Cure, {P::Hp}},
        {AK::Sleep, D::Damage, {P::Critical}},
        {AK::Sleep, D::AttackSpeed, {}},
        {AK::Guard, D::NormalAttack, {P::NormalAtk}},
        {AK::Guard, D::DamageCut, {P::DamageCutAtk}},
        {AK::Guard, D::ResistPenetration, {P::GuardRate, P::AvoidRate}},
        {AK::Guard, D::SkillGuard, {}},
        {AK::Guard, D::ShiftDamage, {}},
        {AK::Guard, D::HP, {P::Atk}},
        {AK::Anti, D::DamageCut, {P::Atk}},
    };
    Fight({1}, {9});
    Legion& owner = At(0, 0);
    const ActorMask own(owner);
    for (const Case& c : cases) {
        const bool both = c.division == D::StatusALL;
        std::shared_ptr<const AbilityInfo> ability;
        std::optional<LegionCondition::AbilityContent> content;
        const std::string name = std::string(EnumName(c.kind)) + " " + std::string(EnumName(c.division));
        // Each raises what it changes by half, against anyone.
        switch (c.kind) {
        case AK::Support:
            ability = MakeAbility(c.kind, AbilityInfo::Range::Own, both ? "50:50" : "50", {int(c.division), 2, 0, 0});
            content.emplace(&owner, ability, c.division, false);
            break;
        case AK::Sleep:
            ability = MakeAbility(c.kind, AbilityInfo::Range::Own, "50", {int(c.division), 2, 1, 0, 0});
            content.emplace(&owner, ability, c.division, true);
            break;
        default:
            ability = MakeAbility(c.kind, AbilityInfo::Range::Own, "150", {2, 0, 0, 0, -1, int(c.division)});
            content.emplace(&owner, ability, -1, false, 0, 1.0f);
            break;
        }
        for (const P p : EnumValues<P>()) {
            const bool changes = std::ranges::count(c.changed, p) > 0;
            EXPECT_FLOAT_EQ(content->GetValue(owner, p, 100, own), changes ? 150 : 100) << name << ": " << EnumName(p);
        }
    }
}

// What an ability counts among the legions it looks at: a pair of a legion and an id for each match, but a single one
// for "all"; an empty list of ids, or nobody to look at, counts none.
TEST_F(AreaFightRulesTest, AnAbilityCountsEachLegionAndIdThatMatch) {
    using TK = AbilityTargetKind;
    Fight({1, 2, 3}, {9});
    Legion& leader = At(0, 0);
    PutOn(At(0, 2), PutCondition(Kind::AttackUp, 1));
    const ActorMask allies = fight->charaManagerRef().GetAllies(0, true);
    const auto countOf = [&](auto&& has) {
        int n = 0;
        allies.ForEach([&](const Legion& legion) { n += has(legion) ? 1 : 0; });
        return n;
    };
    const int group = leader.CharacterGroup();
    const int kind = int(leader.Kind());
    const int attribute = int(leader.ActorAttribute());
    struct Case {
        const char* name;
        TK targetKind;
        std::vector<int> ids;
        int count;
    };
    const Case cases[] = {
        {"all", TK::All, {5, 6, 7}, 1},
        {"a group named twice", TK::Character, {group, group}, 2 * countOf([&](const Legion& l) {
                                                                   return l.CharacterGroup() == group;
                                                               })},
        {"a kind", TK::Breed, {kind}, countOf([&](const Legion& l) { return int(l.Kind()) == kind; })},
        {"an attribute", TK::Attribute, {attribute}, countOf([&](const Legion& l) {
             return int(l.ActorAttribute()) == attribute;
         })},
        {"a condition in force", TK::Condition, {int(Kind::AttackUp), int(Kind::DefUp)}, 1},
        {"no affiliation", TK::Group, {0}, 0},
        {"a style", TK::Style, {0, 1, 2}, 0},
        {"no ids", TK::All, {}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LegionCondition::AbilityContent::GetMatchCount(c.targetKind, allies, c.ids), c.count) << c.name;
        EXPECT_EQ(LegionCondition::AbilityContent::GetMatchCount(c.targetKind, ActorMask::Null, c.ids), 0) << c.name;
    }
}

// The fight.

TEST_F(AreaFightRulesTest, ASkillRequestWaitsForTheNextTickAndOneSideHasOneOnItsWay) {
    Fight({1}, {9});
    Legion& leader = At(0, 0);
    leader.SetFullSp(false);
    EXPECT_TRUE(fight->RequestPlayerSkill());
    EXPECT_FALSE(fight->RequestPlayerSkill()) << "one on its way";
    const int tick = fight->tick();
    fight->FixedUpdate();
    EXPECT_EQ(fight->GetState(), AreaFightManager::State::GameMain) << "sent at the end of the tick";
    fight->FixedUpdate();
    EXPECT_EQ(fight->GetState(), AreaFightManager::State::PlayerSkill);
    EXPECT_EQ(fight->tick(), tick + 1) << "the tick that the skill began was dropped";
    fight->FixedUpdate();
    EXPECT_EQ(leader.SkillUseCount, 1);
    EXPECT_EQ(fight->GetState(), AreaFightManager::State::GameMain);
    EXPECT_TRUE(fight->RequestPlayerSkill());
}

// The player's and the opponent's requests of one tick execute in the order they came: the first cut-in holds the
// second, which runs at the first tick once the fight goes on.
TEST_F(AreaFightRulesTest, TwoSidesRequestsRunInTheirOrderTheSecondAfterTheFirstsCutIn) {
    Fight({1}, {9});
    Legion& mine = At(0, 0);
    Legion& theirs = At(1, 0);
    mine.SetFullSp(false);
    theirs.SetFullSp(false);
    EXPECT_TRUE(fight->RequestPlayerSkill());
    EXPECT_TRUE(fight->RequestEventSkill(theirs));
    EXPECT_FALSE(fight->RequestEventSkill(theirs)) << "one on its way";
    const auto step = [this] {
        fight->FixedUpdate();
        return fight->GetState();
    };
    using S = AreaFightManager::State;
    EXPECT_EQ(step(), S::GameMain) << "sent at the end of the tick";
    EXPECT_EQ(step(), S::PlayerSkill);
    EXPECT_EQ(step(), S::GameMain);
    EXPECT_EQ(mine.SkillUseCount, 1);
    EXPECT_EQ(theirs.SkillUseCount, 0) << "still waiting";
    EXPECT_EQ(step(), S::PlayerSkill);
    EXPECT_EQ(step(), S::GameMain);
    EXPECT_EQ(theirs.SkillUseCount, 1);
}

// Fingers that come down together: the first one that touches a legion on the stage selects it, whatever the ones
// before it touched; a finger already down, one beside the stage and a fallen legion are passed over.
TEST_F(AreaFightRulesTest, OfFingersThatComeDownTogetherTheFirstOnALegionSelectsIt) {
    Fight({1, 2, 3}, {9});
    const LegionList& legions = fight->charaManagerRef().Legions();
    legions[2]->OnDamage(int(legions[2]->Hp().hp()));
    // Legion i of the roster lies under the point (i, 0), and nobody beyond; the stage ends at x = 10.
    const auto onStage = [](Vec2 point) { return point.x < 10; };
    const auto touches = [&](const Legion& legion, Vec2 point) {
        return size_t(point.x) < legions.size() && legions[size_t(point.x)].get() == &legion;
    };
    struct Case {
        const char* name;
        std::vector<std::pair<FingerPhase, float>> fingers;
        int selected;
    };
    const Case cases[] = {
        {"the first on a legion", {{FingerPhase::Began, 1}, {FingerPhase::Began, 3}}, 1},
        {"after one beside the stage and one on nobody",
         {{FingerPhase::Began, 12}, {FingerPhase::Began, 5}, {FingerPhase::Began, 3}},
         3},
        {"not one already down", {{FingerPhase::Moved, 1}, {FingerPhase::Began, 0}}, 0},
        {"not a fallen legion", {{FingerPhase::Began, 2}}, -1},
    };
    for (const Case& c : cases) {
        Zb::DataInput input;
        input.TouchCount = int(c.fingers.size());
        for (size_t i = 0; i < c.fingers.size(); ++i) {
            input.TouchPhase[i] = c.fingers[i].first;
            input.TouchPos[i] = {c.fingers[i].second, 0};
        }
        const Legion* selected = AreaFightField::TouchedLegion(input, legions, onStage, touches);
        EXPECT_EQ(selected, c.selected < 0 ? nullptr : legions[size_t(c.selected)].get()) << c.name;
    }
}

// The skill guide pauses the fight in the tick where the player's gauge fills; a leader who is down by then still ends
// the fight at that step's end, and the guide's close does not take the outcome back.
TEST_F(AreaFightRulesTest, AGuideThatPausesTheLastTickLeavesTheEndToTheSameStep) {
    for (const bool falls : {false, true}) {
        SCOPED_TRACE(falls);
        Fight({1}, {9});
        std::vector<int> shown;
        fight->descriptionManager.descriptions = {5001};
        fight->descriptionManager.show = [&shown](int mode) { shown.push_back(mode); };
        Legion& leader = At(0, 0);
        leader.SetZeroSp(false);
        leader.AddSp(leader.SpMax() - 1, false);
        if (falls) {
            At(1, 0).OnDamage(int(At(1, 0).Hp().hp()));
        }
        fight->FixedUpdate();
        EXPECT_THAT(shown, testing::ElementsAre(5001));
        const auto state = falls ? AreaFightManager::State::AllClear : AreaFightManager::State::Tutorial;
        EXPECT_EQ(fight->GetState(), state);
        fight->OnDescriptionClosed();
        EXPECT_EQ(fight->GetState(), falls ? state : AreaFightManager::State::GameMain);
    }
}

TEST_F(AreaFightRulesTest, TheTimeRunsOutBeforeTheLastTickMovesAnyone) {
    struct Heard : AreaFightScreen {
        void PlayJingle(int jingleId) override { heard.push_back(std::string(EnumName(JingleInfoId(jingleId)))); }
        void PlaySe(int seId) override {
            if (seId == int(SeId::SE_BAT_54)) {
                heard.push_back(std::string(EnumName(SeId(seId))));
            }
        }
        void PlayVoice(const Legion& legion, std::string_view cue) override {
            if (cue == "win") {
                heard.push_back(fmt::format("{} {}", legion.PlayerNo(), cue));
            }
        }
        std::vector<std::string> heard;
    } screen;
    Fight({3}, {11}, {}, &screen);
    screen.heard.clear();
    while (fight->GetState() != AreaFightManager::State::TimeOut && !fight->IsEnded()) {
        At(0, 0).Hp().SetHp(At(0, 0).MaxHp());
        At(1, 0).Hp().SetHp(At(1, 0).MaxHp() / 2);
        fight->FixedUpdate();
    }
    EXPECT_EQ(fight->GetState(), AreaFightManager::State::TimeOut);
    EXPECT_EQ(fight->tick(), AreaFightManager::LIMIT_TIME - 1);
    while (!fight->IsEnded()) {
        fight->FixedUpdate();
    }
    EXPECT_EQ(fight->battleWinLose(), AreaFightManager::WinLose::Win) << "the better leader's HP wins";
    EXPECT_THAT(screen.heard, testing::ElementsAre("SE_BAT_54", "BattleWin", "0 win"))
        << "the time-over's words with their sound; then, with no fallen foe, the player's leader";
}

// The end is judged once a step, the clear first: leaders that both fell in the step's ticks make a win. At the
// time-out the leader with the larger share of its HP wins, and an equal share is the player's too.
TEST_F(AreaFightRulesTest, BothLeadersFallingInOneStepIsAWinAndTheTimeOutGoesToTheLargerOrEqualShare) {
    struct Case {
        bool playerFull;
        bool opponentFull;
        bool wins;
    };
    Fight({1}, {9});
    Legion& mine = At(0, 0);
    Legion& theirs = At(1, 0);
    for (const Case& c : {Case{true, true, true}, Case{true, false, true}, Case{false, true, false}}) {
        mine.Hp().SetHp(c.playerFull ? mine.MaxHp() : mine.MaxHp() / 2);
        theirs.Hp().SetHp(c.opponentFull ? theirs.MaxHp() : theirs.MaxHp() / 2);
        EXPECT_EQ(fight->IsSatisfiedTimeOverClear(), c.wins) << c.playerFull << " " << c.opponentFull;
    }
    mine.OnDamage(int(mine.Hp().hp()));
    theirs.OnDamage(int(theirs.Hp().hp()));
    fight->FixedUpdate();
    EXPECT_EQ(fight->GetState(), AreaFightManager::State::AllClear);
}

// The button turns the speed x1, x2, x4 and back; only the fight's own ticks run faster, never the briefing's waits.
TEST_F(AreaFightRulesTest, TheSpeedTurnsRoundAndMultipliesOnlyTheFightsTicks) {
    AreaFightRecording recording;
    recording.player = {{1, {1, 30}, {}}};
    recording.opponent = {{1, {9, 30}, {}}};
    AreaFightManager briefing(SetupOf(recording, int(AreaFightManager::GameSpeedMode::Speedx4)));
    EXPECT_EQ(briefing.CurrentGameSpeedMode(), AreaFightManager::GameSpeedMode::Speedx4);
    EXPECT_EQ(briefing.CurrentGameSpeed(), 1) << "the opening";

    Fight({1}, {9});
    for (const int ticks : {2, 4, 1, 2}) {
        fight->OnChangeGameSpeed();
        const int before = fight->tick();
        fight->FixedUpdate();
        EXPECT_EQ(fight->tick() - before, ticks);
    }
}

// How each ending leaves: a ranked fight for the result page, a practice and a give-up for home. A loss first shows
// its losing tip for three seconds of fixed steps; a give-up leaves as soon as its production has played.
TEST_F(AreaFightRulesTest, EveryEndingLeavesForItsSceneAndALossShowsItsTipFirst) {
    struct Ends : AreaFightScreen {
        void PlayLose(Done done) override {
            lost = step;
            done();
        }
        void GameEnd(SceneNames::Scene scene) override {
            target = scene;
            ended = step;
        }
        int step = 0;
        int lost = -1;
        int ended = -1;
        SceneNames::Scene target = SceneNames::Launch;
    };
    enum class End { Win, Loss, GiveUp };
    struct Case {
        bool practice;
        End end;
        SceneNames::Scene target;
        int tipSteps;
    };
    for (const Case& c :
         {Case{false, End::Win, SceneNames::Result, -1}, Case{false, End::Loss, SceneNames::Result, 181},
          Case{false, End::GiveUp, SceneNames::Home, 1}, Case{true, End::Win, SceneNames::Home, -1},
          Case{true, End::Loss, SceneNames::Home, 181}}) {
        SCOPED_TRACE(fmt::format("{} {}", c.practice, int(c.end)));
        AreaFightRecording recording;
        recording.player = {{1, {1, 30}, {}}};
        recording.opponent = {{1, {9, 30}, {}}};
        AreaFightSetup setup = SetupOf(recording);
        setup.matchType = c.practice ? MatchType::Practice : MatchType::Normal;
        Ends screen;
        AreaFightManager ending(std::move(setup), &screen);
        while (!ending.IsBriefing()) {
            ending.FixedUpdate();
        }
        ending.OnPressPopEnd();
        while (!ending.IsPlayGame()) {
            ending.FixedUpdate();
        }
        if (c.end == End::GiveUp) {
            ending.GiveUp();
        } else {
            Legion& fallen = *ending.GetLeader(c.end == End::Win ? 1 : 0);
            fallen.OnDamage(int(fallen.Hp().hp()));
        }
        for (; !ending.IsEnded() && screen.step < 2000; ++screen.step) {
            ending.FixedUpdate();
        }
        EXPECT_EQ(screen.target, c.target);
        EXPECT_EQ(ending.battleWinLose(),
                  c.end == End::Win ? AreaFightManager::WinLose::Win : AreaFightManager::WinLose::Lose);
        if (c.tipSteps > 0) {
            EXPECT_EQ(screen.ended - screen.lost, c.tipSteps);
        }
    }
}

TEST_F(AreaFightRulesTest, GivingUpEndsOnceAtHome) {
    struct Ends : AreaFightScreen {
        void GameEnd(SceneNames::Scene target) override { targets.push_back(target); }
        std::vector<SceneNames::Scene> targets;
    } screen;
    AreaFightRecording recording;
    recording.player = {{1, {1, 30}, {}}};
    recording.opponent = {{1, {9, 30}, {}}};
    const Stage& stage = LoadStage(2);
    AreaFightManager giveUp(recording.MakeSetup(tables, *stage.mapInfo, *stage.mapBgInfo, 0), &screen);
    giveUp.GiveUp();
    for (int step = 0; step < 400; ++step) {
        giveUp.FixedUpdate();
    }
    EXPECT_THAT(screen.targets, testing::ElementsAre(SceneNames::Home));
    EXPECT_EQ(giveUp.battleWinLose(), AreaFightManager::WinLose::Lose);
}

// The briefing offers the leader's own formations and then the game's, each once, and starts on the one chosen last
// time; one that is no longer offered leaves the first chosen.
TEST_F(AreaFightRulesTest, TheBriefingStartsOnTheFormationChosenLastOrOnTheFirst) {
    AreaFightRecording recording;
    recording.player = {{1, {1, 30}, {}}};
    recording.opponent = {{1, {9, 30}, {}}};
    const std::vector<int> offered = AreaFightManager(SetupOf(recording)).possessFormations();
    ASSERT_GE(offered.size(), 2u);
    EXPECT_EQ(std::set(offered.begin(), offered.end()).size(), offered.size()) << "each once";
    const int last = int(offered.size()) - 1;
    for (const auto& [saved, index] : {std::pair{offered[1], 1}, std::pair{offered.back(), last}, std::pair{-5, 0}}) {
        recording.formation = saved;
        AreaFightManager briefing(SetupOf(recording));
        EXPECT_EQ(briefing.possessFormationIndex(), index) << saved;
        EXPECT_EQ(briefing.GetFormation(0)->formation->id, offered[size_t(index)]) << saved;
    }
}

// A swap in the briefing trades the places of two legions, each looked at once, and a legion swapped with an empty
// place moves there alone; it stands on the formation's place of its new index.
TEST_F(AreaFightRulesTest, ASwapTradesTwoPlacesAndALegionSwappedWithAnEmptyOneMovesThere) {
    AreaFightRecording recording;
    recording.player = {{1, {1, 30}, {}}, {2, {2, 30}, {}}, {3, {3, 30}, {}}};
    recording.opponent = {{1, {9, 30}, {}}};
    AreaFightManager briefing(SetupOf(recording));
    while (!briefing.IsBriefing()) {
        briefing.FixedUpdate();
    }
    Legion& left = *briefing.charaManagerRef().Legions()[1];
    Legion& right = *briefing.charaManagerRef().Legions()[2];
    ASSERT_EQ(left.Index(), 1);
    ASSERT_EQ(right.Index(), 2);
    briefing.OnSwapIndex(1, 2);
    EXPECT_EQ(left.Index(), 2);
    EXPECT_EQ(right.Index(), 1);
    briefing.OnSwapIndex(2, 4);
    EXPECT_EQ(left.Index(), 4);
    EXPECT_EQ(right.Index(), 1);
    EXPECT_EQ(left.MapPosition, Global::Map::ToPosition(briefing.GetFormationPosition(0, 4)));
}

TEST_F(AreaFightRulesTest, TheBriefingsOwnFormationChosenAgainChangesNothingAndSoundsTheCancel) {
    struct Sounds : AreaFightScreen {
        void PlaySe(int seId) override { played.push_back(seId); }
        std::vector<int> played;
    } screen;
    AreaFightRecording recording;
    recording.player = {{1, {1, 30}, {}}, {2, {2, 30}, {}}};
    recording.opponent = {{1, {9, 30}, {}}};
    const Stage& stage = LoadStage(1);
    AreaFightManager briefing(recording.MakeSetup(tables, *stage.mapInfo, *stage.mapBgInfo, 0), &screen);
    while (!briefing.IsBriefing()) {
        briefing.FixedUpdate();
    }
    ASSERT_GE(briefing.possessFormations().size(), 2u);
    const IVector2 place = briefing.GetFormationPosition(0, 1);
    screen.played.clear();
    EXPECT_FALSE(briefing.ChooseFormation(briefing.possessFormationIndex()));
    EXPECT_EQ(briefing.GetFormationPosition(0, 1), place);
    EXPECT_THAT(screen.played, testing::ElementsAre(int(SeId::SE_COM_02)));
    screen.played.clear();
    EXPECT_TRUE(briefing.ChooseFormation(briefing.possessFormationIndex() + 1));
    EXPECT_THAT(screen.played, testing::ElementsAre(int(SeId::SE_COM_03)));
}

TEST_F(AreaFightRulesTest, ASupporterSlotWithoutAUnitIsSkippedAndTheOthersKeepTheirSlots) {
    AreaFightRecording recording;
    recording.player = {{1, {1, 30}, {{0}, {17, 20}}}};
    recording.opponent = {{1, {9, 30}, {}}};
    const Stage& stage = LoadStage(1);
    fight.emplace(recording.MakeSetup(tables, *stage.mapInfo, *stage.mapBgInfo, 0));
    const Legion& legion = At(0, 0);
    ASSERT_EQ(legion.Supporters().size(), 1u);
    EXPECT_EQ(legion.Supporters()[0]->Index, 1);
    EXPECT_GT(legion.AFCharaParam().leaderHp(), legion.AFCharaParam().hp()) << "its HP joins the leader's";
    EXPECT_TRUE(At(1, 0).Supporters().empty());
}

// The legion and the roster.

// A hit that empties HP turns the AI to Dead at once, and the death shows on the 21st update after it: the dying legion
// is left out of every living set from that hit on, and the roster stops updating it once its death has shown.
TEST_F(AreaFightRulesTest, AFallenLegionIsShownDeadTwentyOneUpdatesLaterAndThenLeftAlone) {
    Fight({1, 2}, {9});
    CharaManager& roster = fight->charaManager();
    Legion& fallen = At(0, 1);
    fallen.OnDamage(int(fallen.MaxHp()));
    EXPECT_EQ(fallen.CurrentState(), Legion::State::Dead);
    const ActorMask living = roster.GetAllCharas(true);
    EXPECT_EQ(living.Count, 2);
    EXPECT_EQ(living.Mask, 0b101) << "the fallen one's bit is cleared";
    EXPECT_EQ(roster.GetAllies(0, false).Count, 1) << "dead only";
    for (int update = 1; update <= 21; ++update) {
        ASSERT_FALSE(fallen.IsDeadDisp()) << update;
        EXPECT_TRUE(roster.FixedUpdateDeadDispLegions()) << update;
    }
    EXPECT_TRUE(fallen.IsDeadDisp());
    EXPECT_EQ(fallen.CurrentState(), Legion::State::Idle);
    EXPECT_FALSE(roster.FixedUpdateDeadDispLegions()) << "every death has shown";
    fallen.Velocity = {10, 0};
    roster.FixedUpdateLegions();
    EXPECT_EQ(fallen.Velocity, Vec2(10, 0)) << "not updated any more";
}

// Sets keep roster order and describe the slots as they stand now; a one-legion set has that legion at every index;
// the range filters keep a member at exactly the distance.
TEST_F(AreaFightRulesTest, TheRosterAnswersWithSetsInItsOwnOrder) {
    Fight({1, 2, 3}, {9});
    CharaManager& roster = fight->charaManager();
    EXPECT_EQ(roster.GetAllyLeader(0), &At(0, 0));
    At(0, 0).SetIndex(2);
    At(0, 2).SetIndex(0);
    EXPECT_EQ(roster.GetAllyLeader(0), &At(0, 2)) << "the one in the leader's place now";
    EXPECT_EQ(roster.GetOpponentLeader(0), &At(1, 0));
    EXPECT_EQ(roster.GetLeaders().Mask, 0b1100);

    ActorMask one(At(0, 1));
    int visits = 0;
    one.ForEach([&](Legion& member) {
        EXPECT_EQ(&member, &At(0, 1));
        ++visits;
    });
    EXPECT_EQ(visits, 1);
    EXPECT_EQ(one[5], &At(0, 1));
    EXPECT_EQ(roster.GetAllies(0)[1], &At(0, 1));
    EXPECT_EQ(roster.GetAllies(0)[3], nullptr);
    EXPECT_EQ(ActorMask::Null[0], nullptr);

    const Vec2 centre(300, 300);
    At(0, 0).MapPosition = centre + Vec2(30, 40);
    At(0, 1).MapPosition = centre + Vec2(30, 41);
    At(0, 2).MapPosition = centre;
    ActorMask near = roster.GetAllies(0);
    near.AddMaskInSqrRange(centre, 2500);
    EXPECT_EQ(near.Mask, 0b101) << "50 away stays, a little farther goes";
    EXPECT_EQ(near.Count, 2);
    ActorMask reach = roster.GetAllies(0);
    reach.AddMaskInAttackRange(centre, 14);
    EXPECT_EQ(reach.Mask, 0b101) << "a reach of 14 to a member's edge";
}

// The gauge stays within 0 and its top; the player hears of a full gauge only from the change that fills it, and the
// opponent never; supporting legions do not charge.
TEST_F(AreaFightRulesTest, TheGaugeFillsToItsTopAndSaysSoOnceOnThePlayersSide) {
    Fight({1, 2}, {9});
    std::vector<int> shown;
    fight->descriptionManager.descriptions.assign(5, 5001);
    fight->descriptionManager.show = [&](int mode) {
        shown.push_back(mode);
        fight->OnDescriptionClosed();
    };
    Legion& leader = At(0, 0);
    const int top = leader.SpMax();
    ASSERT_GT(top, 1);
    leader.SetZeroSp(false);
    leader.AddSp(top - 1, false);
    EXPECT_TRUE(shown.empty());
    leader.AddSp(5, false);
    EXPECT_EQ(leader.Sp(), top);
    EXPECT_FLOAT_EQ(leader.GetSkillPointRatio(), 1);
    leader.AddSp(5, true);
    EXPECT_THAT(shown, testing::ElementsAre(5001)) << "already full";
    At(1, 0).SetFullSp(false);
    EXPECT_THAT(shown, testing::ElementsAre(5001)) << "the opponent's leader";
    leader.AddSp(-3 * top, false);
    EXPECT_EQ(leader.Sp(), 0);

    Legion& supporter = At(0, 1);
    supporter.IncrementSkillGauge();
    EXPECT_EQ(supporter.Sp(), 0);
    leader.IncrementSkillGauge();
    EXPECT_EQ(leader.Sp(), std::min(leader.SkillCharge(), top));
}

// What names a row that the tables do not have adds nothing: a skill's condition, a formation's attachment, an ability.
TEST_F(AreaFightRulesTest, WhatNamesNoRowAddsNothing) {
    Fight({1, 2}, {9});
    Legion& legion = At(0, 1);
    const size_t conditions = legion.legionCondition().GetActiveContents().size();
    PutOn(legion, 999999);
    EXPECT_EQ(legion.legionCondition().GetActiveContents().size(), conditions) << "a buff of no condition";

    const size_t abilities = legion.GetAbilityInfos().size();
    Formation formation;
    formation.abilityIds = {999999};
    formation.places = {{4, 1, {999998}}, {3, 2, {999997, 0}}};
    legion.ApplyFormationAbilities(formation);
    legion.SetIndex(4);
    legion.ApplyFormationAbilities(formation);
    EXPECT_EQ(legion.GetAbilityInfos().size(), abilities) << "attachments of no row, and a place the formation lacks";

    auto& list = const_cast<CharaParamBase::Abilities&>(legion.GetAbilityInfos());
    list = {nullptr, MakeAbility(AbilityInfo::Kind::Support, AbilityInfo::Range::Own, "50", {2, 2, 0, 0})};
    const size_t supports = legion.legionCondition().GetSupportContents().size();
    fight->charaManager().ApplyAbility(legion);
    EXPECT_EQ(legion.legionCondition().GetSupportContents().size(), supports + 1) << "past an empty entry";
}

// Conditions may drive attack and defence down to nothing, but a legion keeps 1 of each; its defence ratio is then 0.
TEST_F(AreaFightRulesTest, AttackAndDefenceNeverFallBelowOne) {
    Fight({1}, {9});
    Legion& legion = At(0, 0);
    EXPECT_FLOAT_EQ(legion.GetDefRatio(), 1);
    PutOn(legion, PutCondition(Kind::AttackDown, -1e6f));
    PutOn(legion, PutCondition(Kind::DefDown, -1e6f));
    EXPECT_FLOAT_EQ(legion.GetAtk(), 1);
    EXPECT_EQ(legion.GetAtkInt(), 1);
    EXPECT_FLOAT_EQ(legion.GetDef(), 1);
    EXPECT_FLOAT_EQ(legion.GetDefRatio(), 0);
}

// The menu's detail of a legion: a line for each quantity raised or lowered, from what is in force on it.
TEST_F(AreaFightRulesTest, TheDetailListsWhatIsInForceAsRatesPercentagesAndFixedAmounts) {
    Fight({1}, {9});
    Legion& legion = At(0, 0);
    const AreaFightMenuBuffData buff;
    EXPECT_TRUE(AreaFightMenuUnitDetail::CreateStatusList(legion, buff).empty());

    PutOn(legion, PutCondition(Kind::AttackUp, 1.2f, false));
    PutOn(legion, PutCondition(Kind::AvoidUp, 1.1f, false));
    PutOn(legion, PutCondition(Kind::DefUp, 30, true));
    const auto lines = AreaFightMenuUnitDetail::CreateStatusList(legion, buff);
    const auto find = [&](Kind kind, bool fixed) {
        const auto found =
            std::ranges::find_if(lines, [&](const auto& line) { return line.kind == kind && line.isFixed == fixed; });
        return found == lines.end() ? -1.0f : found->value;
    };
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_FLOAT_EQ(find(Kind::AttackUp, false), 1.2f) << "the attack shows its factor";
    EXPECT_FLOAT_EQ(find(Kind::AvoidUp, false), 110) << "the dodge its percentage";
    EXPECT_FLOAT_EQ(find(Kind::DefUp, true), 30);
    // The rows come in their order: attack, defence, then dodge.
    EXPECT_EQ(lines[0].kind, Kind::AttackUp);
    EXPECT_EQ(lines[1].kind, Kind::DefUp);
    EXPECT_EQ(lines[2].kind, Kind::AvoidUp);
}

// Outside the fight.

TEST_F(AreaFightRulesTest, TheDeckShowsWhatTheSupportersAbilitiesAdd) {
    // Two of the Strength attribute: the supporter's weapon grants HP +12 %, and so does the set bonus they form.
    AreaFightRecording::Legion legion{1, {1, 30, 0, 0}, {{6, 20, 0, 0}}};
    const auto deck = AreaFightRecording::MakeDeck({legion, {2, {2, 30, 0, 0}, {}}}, tables);
    AreaFightLeaderParam& leader = *deck->units[0].leader;
    leader.ApplySupporters(deck->units[0].supporter);
    leader.ApplySupportAbility();
    const float hp = float(leader.leaderHp());
    EXPECT_EQ(leader.dispBonus.hpBonus, int(ToInt64(hp * 112 / 100 * 112 / 100) - leader.leaderHp()));
    EXPECT_EQ(leader.dispBonus.atkBonus, 0);
    EXPECT_EQ(leader.leaderDispHp(), leader.leaderHp() + leader.dispBonus.hpBonus);

    AreaFightLeaderParam& alone = *deck->units[1].leader;
    alone.ApplySupporters(deck->units[1].supporter);
    alone.ApplySupportAbility();
    EXPECT_EQ(alone.dispBonus.hpBonus, 0);
}

// A set bonus counts the leader and the supporters whose attributes it takes, and compares its persons with that.
TEST_F(AreaFightRulesTest, ASetBonusCountsTheLeaderAndTheSupportersOfTheAttributesItTakes) {
    using Cond = AreaFight::SetBonus::AttrCondition;
    using Comp = Vosk::CompType::Type;
    const auto supporter = [this](int unit) {
        return unit ? std::make_shared<AreaFightSupportParam>(PlayerUnitInfo::CreatePreviewUnit(unit, 1, *masters),
                                                              masters)
                    : nullptr;
    };
    const auto leaderOf = [this](int unit) {
        return AreaFightLeaderParam(PlayerUnitInfo::CreatePreviewUnit(unit, 1, *masters), masters, ranks);
    };
    // Units 1 and 6 are of Strength (bit 2), 2 of Speed (bit 4) and 3 of Wisdom (bit 8).
    struct Case {
        const char* name;
        int leader;
        std::array<int, 2> supporters;
        int mask;
        Cond cond;
        Comp comp;
        int persons;
        bool holds;
    };
    const Case cases[] = {
        {"the leader's attribute is not in the set", 1, {6, 6}, 4 | 8, Cond::Any, Comp::LessThanEquals, 1, false},
        {"same: another attribute of the set counts not", 1, {2, 6}, 2 | 4, Cond::Same, Comp::LessThanEquals, 3, false},
        {"any: it counts", 1, {2, 6}, 2 | 4, Cond::Any, Comp::LessThanEquals, 3, true},
        {"any: an attribute outside the set counts not", 1, {3, 6}, 2 | 4, Cond::Any, Comp::LessThanEquals, 3, false},
        {"an empty slot counts nobody", 1, {6, 0}, 2, Cond::Same, Comp::Equals, 2, true},
        {"the persons stand on the left", 1, {6, 0}, 2, Cond::Same, Comp::GreaterThan, 3, true},
    };
    for (const Case& c : cases) {
        AreaFightSetBonus bonus;
        bonus.condition.int0 = c.mask | int(c.cond) << 16;
        bonus.compType = c.comp;
        bonus.persons = c.persons;
        const AreaFightLeaderParam leader = leaderOf(c.leader);
        const AreaFightSupporters supporters = {supporter(c.supporters[0]), supporter(c.supporters[1])};
        EXPECT_EQ(AreaFightSetBonusViewManager::IsApplyAttribute(leader, supporters, bonus), c.holds) << c.name;
    }

    // The sample bonuses want two or three of a kind: a leader alone forms none, and without a leader there is none.
    AreaFightLeaderParam alone = leaderOf(1);
    alone.ApplySupporters({});
    EXPECT_TRUE(alone.setBonusInfos.empty());
    const AreaFightSupporters two = {supporter(6), supporter(6)};
    EXPECT_FALSE(AreaFightSetBonusViewManager::Apply(&alone, &two, *ranks).empty());
    EXPECT_TRUE(AreaFightSetBonusViewManager::Apply(nullptr, &two, *ranks).empty());
}

} // namespace
} // namespace drevan

namespace drevan {
namespace {

// What is heard at each hit, in order: the hit's outcome, then who of the two gave a hit's or a miss's cry in the same
// tick, and which.
struct HitVoices : AreaFightScreen {
    void OnHit(const AttackCommand& command) override {
        attacker = command.attacker;
        defender = command.defender;
        heard.push_back(std::string(EnumName(command.damageResult->damageActionType)));
    }
    void PlayVoice(const Legion& legion, std::string_view cue) override {
        if (!attacker || (cue != "attack" && cue != "attack_s" && cue != "miss")) {
            return;
        }
        heard.back() += &legion == attacker ? " attacker " : &legion == defender ? " defender " : " other ";
        heard.back() += cue;
        attacker = defender = nullptr;
    }
    const Legion* attacker = nullptr;
    const Legion* defender = nullptr;
    std::vector<std::string> heard;
};

TEST_F(AreaFightRulesTest, AHitsAttackerSpeaksAsOftenAsTheTuningSaysAndAMissedLegionSaysSo) {
    for (const int rate : {100, 0}) {
        SCOPED_TRACE(rate);
        AreaFightRecording recording;
        recording.player = {{1, {1, 30}, {}}, {2, {17, 30}, {}}};
        recording.opponent = {{1, {9, 30}, {}}, {2, {17, 30}, {}}};
        AreaFightSetup setup = SetupOf(recording);
        auto tuning = std::make_shared<BattleParam>(*setup.battleParam);
        tuning->areaFightVoiceRateAttack = rate;
        tuning->areaFightVoiceRateCritical = rate;
        setup.battleParam = tuning;
        HitVoices screen;
        AreaFightManager match(std::move(setup), &screen);
        for (int step = 0; step < 6000 && !match.IsEnded(); ++step) {
            if (match.IsBriefing()) {
                match.OnPressPopEnd();
            }
            match.FixedUpdate();
            screen.attacker = screen.defender = nullptr;
        }
        ASSERT_FALSE(screen.heard.empty());
        for (const std::string& hit : screen.heard) {
            if (hit.starts_with("Normal")) {
                EXPECT_EQ(hit, rate ? "Normal attacker attack" : "Normal");
            } else if (hit.starts_with("Critical")) {
                EXPECT_EQ(hit, rate ? "Critical attacker attack_s" : "Critical");
            } else if (hit.starts_with("Avoid")) {
                EXPECT_EQ(hit, "Avoid defender miss");
            } else {
                EXPECT_EQ(hit, "Shield");
            }
        }
    }
}

} // namespace
} // namespace drevan
