/*
 * Checks which effect a hit or condition gets, how long effects live, and where numbers, icons and
 * banners stand on the canvas. Names come from static functions and are tested without a battle;
 * the rest makes effects through the manager of EffectsFixture and steps the engine, which
 * advances them and removes those that have ended. Frame counts are exact in many places, so a
 * change in the order of a step's updates shows up here. The last test ticks a condition queue by
 * hand against a stub unit.
 */
#include "battle/presentation/effects_fixture.h"

#include "battle/presentation/effects/battle_effect_marks.h"
#include "battle/presentation/effects/status_effect_queue.h"
#include "battle/presentation/productions/damage_number.h"
#include "battle/presentation/productions/status_disp.h"
#include "battle/rules/battle_param.h"
#include "engine/device/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace drevan {
namespace {

using testing::ElementsAre;
using Hit = EffectManager::Hit;

struct Effects : EffectsFixture {
    // Some tests halve the window. The size is set back here, so that it happens even when a test
    // stops at a failed ASSERT.
    ~Effects() override { Screen::SetSize(750, 1334); }

    template <class T>
    std::vector<Ref<T>> Shown() {
        return screen->object().GetComponentsInTree<T>();
    }
};

TEST(EffectNames, AHitIsNamedByItsWeaponLevelAndOutcome) {
    using enum ReactionLevel;
    constexpr auto kAttack = Hit::Type::Attack;
    // An enhanced hit takes the 02 variant of its weapon's effect. A rifle skill has a name at
    // SkillDamage and none at LargeDamage. An override wins over the weapon, with {0} filled in
    // from the level, 2 for LargeDamage, but a finishing blow wins over the override. Without a
    // hit type an attack has no effect while a sub-action still has one, and Other gets none even
    // with a type. No effect is an empty name.
    const std::tuple<Hit, ReactionLevel, std::string> cases[] = {
        {{kAttack, HitType::SlashNormal}, SmallDamage, "eff_bt_nh_sla01_01"},
        {{.type = kAttack, .hitType = HitType::SlashNormal, .isEnhancedHit = true}, SmallDamage, "eff_bt_nh_sla02_01"},
        {{Hit::Type::Skill, HitType::RifleSkill}, SkillDamage, "eff_bt_sn_smg01_01"},
        {{Hit::Type::Skill, HitType::RifleSkill}, LargeDamage, ""},
        {{kAttack, HitType::Repair}, SkillDamage, "eff_bt_zo_fix01_01"},
        {{kAttack, HitType::None, "own{0}"}, LargeDamage, "own2"},
        {{.type = kAttack, .overrideHitEff = "own{0}", .isFinishBlow = true}, LargeDamage, "eff_bt_bf_bfh01_01"},
        {{kAttack}, SmallDamage, ""},
        {{Hit::Type::SubAction}, HitFinish, "eff_bt_nh_bit01_01"},
        {{Hit::Type::Other, HitType::SlashNormal}, HitFinish, ""},
    };
    for (const auto& [hit, level, name] : cases) {
        EXPECT_EQ(EffectManager::GetHitEffectName(hit, level), name);
    }
    const auto byRate = [](float rate) {
        return EffectManager::GetAttributeHitEffectName(
            {.type = Hit::Type::Skill, .attribute = UnitAttribute::Speed, .attributeRate = rate});
    };
    // A rate above 1 and one below it each have their own effect; exactly 1 has none.
    EXPECT_THAT((std::array{byRate(1.5f), byRate(1), byRate(0.5f)}),
                ElementsAre("eff_bt_as_gle01_01", "", "eff_bt_is_hit01_01"));
}

TEST_F(Effects, EveryHitAndConditionHasAnEffectAndOnlyTheLoopsLast) {
    // Maps each name to whether it must still run at the end. Many pairs of type and level share a
    // name, and the map makes each effect only once.
    std::map<std::string, bool> loops;
    for (const HitType type : EnumValues<HitType>()) {
        for (const ReactionLevel level : EnumValues<ReactionLevel>()) {
            loops[EffectManager::GetHitEffectName({Hit::Type::Attack, type}, level)] = false;
        }
    }
    for (const ConditionKind kind : EnumValues<ConditionKind>()) {
        if (const auto info = StatusEffectInfo::GetEffectInfo(kind)) {
            loops[info->effectName] = info->isLoop;
        }
    }
    // Pairs without an effect all ended up under the empty name, which cannot be created.
    loops.erase("");
    std::map<std::string, std::shared_ptr<BattleEffectLumo>> made;
    for (const auto& [name, isLoop] : loops) {
        // The map keeps every effect alive, so an ended one can still be looked for in the
        // manager's list.
        ASSERT_TRUE(made[name] = effects().CreateEffect(name, nullptr, Vec3(0))) << name;
    }
    engine.StepFrames(150);
    for (const auto& [name, isLoop] : loops) {
        // The flag serves as the expected count: 1 for a loop, 0 for an effect that must have
        // ended and left within the 150 steps.
        EXPECT_EQ(std::ranges::count(effects().effects(), made[name]), isLoop) << name;
    }
}

TEST_F(Effects, ASetIsLoadedOnceAndReplacesTheLastAndNothingIsMadeWithoutATemplate) {
    const auto mark = effects().CreateGuard(Vec3(0));
    RunToEnd(engine, effects().LoadAllAsync(EffectManager::EffectType::Battle));
    // Loading the set that is already there leaves running effects alone, so the mark made before
    // it survives.
    EXPECT_THAT(effects().effects(), ElementsAre(mark));

    RunToEnd(engine, effects().LoadAllAsync(EffectManager::EffectType::Home));
    EXPECT_TRUE(effects().GetEffect(UIVFXNames::Home_BuildUpSuccessFront));
    // The home set has taken the place of the battle's templates, so each of these calls returns
    // nothing, adds nothing to the list and must not fail.
    EXPECT_FALSE(effects().CreateGuard(Vec3(0)));
    EXPECT_FALSE(effects().CreateDamageNumber(Vec3(0), {.hpDamage = 1}));
    EXPECT_FALSE(effects().CreateStatusDisp(Vec3(0), ConditionKind::AttackUp));
    EXPECT_FALSE(effects().CreateBreakEffect(camera, screen));
    EXPECT_TRUE(effects().CreateSkillName("name", "text").empty());
    EXPECT_TRUE(effects().effects().empty());
}

// The first three effects have a length of one frame, so a single pass is enough to end them.
TEST_F(Effects, ThePassSkipsPausedEffectsKeepsUnremovedOnesAndStartsFollowersNextTime) {
    const auto ending = std::make_shared<BattleEffect>(1), follower = std::make_shared<BattleEffect>(5),
               paused = std::make_shared<BattleEffect>(1), kept = std::make_shared<BattleEffect>(1);
    ending->afterEffect = [=](BattleEffect&) { return follower; };
    paused->isStopPause = paused->isAttached = true;
    kept->isAutoRemove = false;
    for (const auto& effect : {ending, paused, kept}) {
        effects().AddEffect(effect);
    }
    // The pass is run as a paused one. The ended effect is replaced by its follower at the end of
    // the list, the kept one stays though it is over, and neither the paused one nor the follower
    // has advanced yet.
    effects().UpdateAll(true);
    EXPECT_THAT(effects().effects(), ElementsAre(paused, kept, follower));
    EXPECT_EQ(follower->frame() + paused->frame(), 0);
    effects().DeleteAllWithoutAttached();
    // Of the three left, only the paused one was marked as attached.
    EXPECT_THAT(effects().effects(), ElementsAre(paused));
}

TEST_F(Effects, AFadeOutEndsALoop) {
    const auto loop = effects().CreateEffect(EffectManager::BgWeatherSnow, nullptr, Vec3(0));
    loop->StartFadeout(EasingType::Linear, 10);
    engine.StepFrames(3);
    // After three steps of a ten-frame fade two tenths are gone. The particles are dropped seven
    // steps later, on the tenth.
    EXPECT_FLOAT_EQ(loop->lumo()->Opacity, 0.8f);
    EXPECT_EQ(FramesUntil([&] { return !loop->lumo(); }), 7);
}

TEST_F(Effects, NumbersOfOneFrameAreStaggeredAndKeptOnTheCanvasOfASmallWindow) {
    // Half the canvas in each direction. The places below stay in canvas units, so a limit taken
    // from the window's pixels would show up as a wrong place.
    Screen::SetSize(375, 667);
    for (const float x : {-500.0f, 600.0f, 5000.0f}) {
        effects().CreateDamageNumber({x, 900, 0}, {.hpDamage = 1312});
    }
    // Numbers wait for the engine, and those asked for together come one after another: one is out
    // after 9 steps and all three after 21.
    EXPECT_TRUE(Shown<DamageNumberPack>().empty());
    engine.StepFrames(9);
    EXPECT_EQ(Shown<DamageNumberPack>().size(), 1u);
    engine.StepFrames(12);
    const auto numbers = Shown<DamageNumberPack>();
    ASSERT_EQ(numbers.size(), 3u);
    const auto place = [&](int index) { return numbers[index]->object().rect()->anchoredPosition(); };
    // Half a number's width and a tenth more, the least distance of its middle from the canvas
    // edge. -500 and 5000 are pulled in to it, while 600 fits and stays.
    const float margin = numbers[0]->GetNumberWidth() * 0.6f;
    EXPECT_FLOAT_EQ(place(0).x, margin);
    EXPECT_NEAR(place(1).x, 600, 1);
    EXPECT_GT(place(1).y, 900);
    EXPECT_FLOAT_EQ(place(2).x, 750 - margin);
    EXPECT_EQ(FramesUntil([] { return effects().effects().empty(); }), 39);
}

TEST_F(Effects, NumbersThatLandTogetherOnOnePlaceStandOneBelowTheOther) {
    Screen::SetSize(375, 667);
    for (int hit = 0; hit < 3; ++hit) {
        effects().CreateDamageNumber({375, 700, 0}, {.hpDamage = 482});
    }
    // Long enough for all three staggered numbers to be out at once.
    engine.StepFrames(30);
    const auto numbers = Shown<DamageNumberPack>();
    ASSERT_EQ(numbers.size(), 3u);
    const auto bounds = [&](int index) {
        // The anchored position is taken as the number's middle, so half its size to each side
        // gives the box.
        const Vec2 half = Vec2(numbers[index]->GetNumberWidth(), numbers[index]->GetNumberHight()) / 2.0f;
        const Vec2 at = numbers[index]->object().rect()->anchoredPosition();
        return Rect::FromCorners(at - half, at + half);
    };
    for (int index = 1; index < 3; ++index) {
        // y grows upwards: the top of each number must be below the bottom of the one before.
        EXPECT_LT(bounds(index).max().y, bounds(index - 1).min().y) << index;
    }
}

TEST_F(Effects, NumbersStandBesideTheChainOfHitsOnTheSideOfTheMiddle) {
    Screen::SetSize(375, 667);
    struct Case {
        Rect chain;
        float x;
        /// Beyond which edge of the chain the number's middle lands, by half the number and a little more.
        float edge;
        float side;
    };
    // The first chain spans 24 to 224 and holds 150, so the number moves right of 224, towards the
    // middle. The second spans 526 to 726 and holds 600, so it moves left of 526. In the third,
    // 500 is clear of the chain and stays.
    for (const Case& test : {Case{{24, 700, 200, 150}, 150, 224, 1}, Case{{526, 700, 200, 150}, 600, 526, -1},
                             Case{{24, 700, 200, 150}, 500, 0, 0}}) {
        battle->chain = test.chain;
        effects().CreateDamageNumber({test.x, 760, 0}, {.hpDamage = 1312});
        engine.StepFrames(12);
        const auto numbers = Shown<DamageNumberPack>();
        ASSERT_EQ(numbers.size(), 1u);
        const float x = numbers[0]->object().rect()->anchoredPosition().x;
        const float margin = numbers[0]->GetNumberWidth() * 0.6f;
        EXPECT_NEAR(x, test.side == 0 ? test.x : test.edge + test.side * margin, 1) << test.x;
        effects().DeleteAllWithoutAttached();
        // The step lets the deleted number leave the tree, or the next case would count two.
        engine.Step();
    }
}

TEST_F(Effects, AnimatedPiecesShowTheirIconStayOnTheCanvasAndEnd) {
    Screen::SetSize(375, 667);
    const auto display = effects().CreateStatusDisp({700, 500, 0}, ConditionKind::DefDown);
    effects().CreateStatusDisp(SceneObject::Create("unit"), true);
    effects().CreateOverKill(Vec3(0));
    engine.StepFrames(5);
    // Asked for at 700, the icon is pulled in to 125 from the right edge of the 750 wide canvas.
    EXPECT_EQ(static_cast<BattleUIEffect&>(*display).GetPosition().x, 625);
    EXPECT_EQ(Shown<StatusDisp>().at(0)->object().GetComponentInTree<Image>()->sprite()->assetName(), "damageUp");
    EXPECT_LT(FramesUntil([] { return effects().effects().empty(); }), 70);
}

TEST_F(Effects, SkillBannersWaitFadeInAndStayUntilKilled) {
    const auto banners = effects().CreateSkillName("Name", "Text");
    const auto texts = Shown<Text>();
    engine.StepFrames(35);
    // After 35 steps the first text is fully in, while the second has not begun to show.
    EXPECT_THAT((std::array{texts.at(0)->alpha(), texts.at(1)->alpha()}), ElementsAre(1, 0));
    // Banners are not touched by this clearing; each one goes only by its own Kill, and the other
    // stays.
    effects().DeleteAllWithoutAttached();
    banners.at(0)->Kill();
    engine.Step();
    EXPECT_FALSE(texts[0]);
    EXPECT_TRUE(texts[1]);
}

TEST_F(Effects, AnEffectOverAnOverlayStandsThereForItsCameraAfterItsDelay) {
    const auto target = SceneObject::Create("target", screen->object())->AddComponent<UiRect>();
    target->SetAnchoredPosition({100, -200});
    const auto effect =
        effects().CreateEffect("eff_bu_cm_apr01_01", camera, target, UIVFXLayer::BattleMainFrontOfUI, 1, false, 100);
    // The target is placed from the middle of the 750 by 1334 screen: 375 + 100 is 475 and 667 -
    // 200 is 467.
    EXPECT_LT(glm::distance(Vec2(camera->WorldToScreen(effect->object().position())), Vec2(475, 467)), 0.1f);
    // The effect exists and stands in place from the start, but is invisible for the 100 frames of
    // its delay.
    EXPECT_EQ(FramesUntil([&] { return effect->Opacity > 0; }), 100);
    EXPECT_LT(FramesUntil([&] { return !effect; }), 60);
}

// A stub unit for the condition queue. Its points are looked up by the number of the enum, so the
// array has to keep the enum's order. Their names tell the test where an effect was hung.
struct Unit : Tracked, StatusEffectTarget {
    Ref<SceneObject> StatusEffectPoint(Point point) const override { return points[size_t(point)]; }
    bool StandsInFront() const override { return isFront; }
    bool ShowsCondition(ConditionKind kind) const override { return kind == ConditionKind::SkillCut; }
    // Notes only the group and lets the effect go; the test compares it with the kind's number
    // given at creation.
    void KeepConditionLoop(std::shared_ptr<BattleEffectLumo>, int group) override { loops.push_back(group); }

    std::array<Ref<SceneObject>, 4> points{SceneObject::Create("root"), SceneObject::Create("head"),
                                           SceneObject::Create("middle"), SceneObject::Create("waist")};
    bool isFront = true;
    std::vector<int> loops;
};

TEST_F(Effects, ConditionsAreShownOneAtATimeOnceEachAndAtTheBackOnlyAsLoops) {
    using enum ConditionKind;
    const auto play = [](Unit& unit, std::vector<ConditionKind> kinds) {
        StatusEffectQueue queue;
        for (const ConditionKind kind : kinds) {
            queue.Enqueue(StatusEffectInfo::CreateStatusEffectInfo(kind, int(kind), unit));
        }
        std::vector<std::string> shown;
        for (int turn = 0; turn < 5; ++turn) {
            // One turn is the time after which the queue moves on to its next condition.
            for (int tick = 0; tick < StatusEffectQueue::NextFrame(); ++tick) {
                queue.UpdateStatusEffect();
            }
            for (const auto& effect : effects().effects()) {
                const auto particles = std::dynamic_pointer_cast<BattleEffectLumo>(effect);
                shown.push_back(std::to_string(turn) +
                                (particles ? particles->lumo()->object().parent()->name() : "icon"));
            }
            // Cleared after each turn, so that an effect is listed only under the turn that made
            // it.
            effects().DeleteAll();
        }
        return shown;
    };
    Unit front, back;
    back.isFront = false;
    // The second DefUp gets no turn of its own. One turn can give both a particle effect and an
    // icon.
    EXPECT_THAT(play(front, {DefUp, Invincible, DefUp, Confused, BreakUp}),
                ElementsAre("0middle", "0icon", "1head", "2waist"));
    // At the back AttackUp uses up turn 0 without showing anything. Bleed, a loop, is shown in
    // turn 1 and handed to the unit to keep.
    EXPECT_THAT(play(back, {AttackUp, Bleed}), ElementsAre("1waist"));
    EXPECT_THAT(back.loops, ElementsAre(int(Bleed)));
    // The stub has only SkillCut, so a name comes back for true and none for false.
    EXPECT_EQ(StatusEffectInfo::GetDamageCutEffectName(front, true), "eff_bt_st_cuc01_01");
    EXPECT_EQ(StatusEffectInfo::GetDamageCutEffectName(front, false), "");
}

} // namespace
} // namespace drevan
