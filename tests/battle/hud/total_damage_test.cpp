/*
 * Drives a damage counter built from inline markup and checks its texts, animator triggers and
 * text positions frame by frame. The fixture sets a known start, a test then reports hits or phase
 * changes, and time passes only through Frames, which calls UpdateStatus by hand. Fired clears
 * what it reads, so where it is called decides which stretch of a test it speaks for.
 */
#include "battle/hud/battle_total_damage.h"
#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "support/ui_fixture.h"

namespace drevan {
namespace {

// A count of ten frames that starts at once, a shake of four frames, and a counter that goes 30 frames after a hit.
constexpr const char* kCounter = R"(
  <Panel>
    <BattleTotalDamage controller="#this" paramData.countUpParam.endFrame="10" paramData.shakeParam.endFrame="4"
        paramData.shakeParam.value="3" paramData.disappearParam.startFrame="30"/>
    <TotalDamageController totalDamageTextTitle="#totalTitle" totalDamageTextValue="#total"
        totalLightDamageText="#totalLight" turnDamageTextTitle="#turnTitle" turnDamageTextValue="#turn"
        turnLightDamageText="#turnLight" totalDamageAnimator="#totalRow" turnDamageAnimator="#turnRow"/>
    <Repeat each="total, turn" as="row">
      <Panel id="${row}Row">
        <Animator flags="Appear Disappear AddDamage"><State name="Shown"/></Animator>
        <Text id="${row}Title"/><Text id="$row"/><Text id="${row}Light"/>
      </Panel>
    </Repeat>
  </Panel>)";

class TotalDamage : public UiFixture {
protected:
    void SetUp() override {
        root = Build(kCounter);
        counter = root->GetComponent<BattleTotalDamage>();
        counter->Initialize();
        // The tests mostly hand OnDamage this same 5000 and 0 as the values before the hit, so the
        // texts and the count start out in agreement.
        counter->ForceSetTotalValue(5000);
        counter->ForceSetTurnValue(0);
    }

    std::string Shown(const std::string& name) const { return root->FindInTree(name)->GetComponent<Text>()->text(); }
    /// Whether the trigger was fired since the last look, on both rows.
    bool Fired(const char* trigger) {
        // Both rows are cleared even when the first lacks the trigger: the && skips only GetBool,
        // and SetBool still runs. A second call with nothing new in between therefore returns
        // false.
        bool fired = true;
        for (const char* row : {"totalRow", "turnRow"}) {
            const Ref<Animator> animator = root->FindInTree(row)->GetComponent<Animator>();
            fired = fired && animator->GetBool(trigger);
            animator->SetBool(trigger, false);
        }
        return fired;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            counter->UpdateStatus();
        }
    }

    Ref<SceneObject> root;
    Ref<BattleTotalDamage> counter;
};

TEST_F(TotalDamage, AHitCountsBothNumbersUpOverTheCountAndAComesUp) {
    // The arguments are the total before the hit, the turn's sum before it, and the damage. Over
    // ten frames 1000 adds 100 a frame, so frame 5 shows 5500 and 500, and frame 10 shows 6000 and
    // 1000.
    counter->OnDamage(5000, 0, 1000);
    std::vector<std::string> totals, turns;
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        totals.push_back(Shown("total"));
        turns.push_back(Shown("turnLight"));
    }
    EXPECT_EQ(totals, (std::vector<std::string>{"5100", "5200", "5300", "5400", "5500", "5600", "5700", "5800", "5900",
                                                "6000"}));
    EXPECT_EQ(turns.back(), "1000");
    EXPECT_EQ(turns[4], "500");
    EXPECT_TRUE(Fired("Appear"));
    EXPECT_TRUE(Fired("AddDamage"));
    EXPECT_TRUE(counter->isAppear);
    // The count has ended: a further frame changes nothing.
    Frames(1);
    EXPECT_EQ(Shown("total"), "6000");
}

TEST_F(TotalDamage, ASecondHitGoesOnFromTheCountsProgressTowardsTheNewTarget) {
    counter->OnDamage(5000, 0, 1000);
    Frames(5);
    counter->OnDamage(6000, 1000, 1000);
    Frames(1);
    // The second hit keeps the progress of 5 frames out of 10 and takes the new start values. The
    // next frame is the sixth, so the total is 6000 + 1000 * 0.6 = 6600 and the turn 1000 + 600 =
    // 1600; a count begun afresh would show 6100 and 1100.
    EXPECT_EQ(Shown("total"), "6600");
    EXPECT_EQ(Shown("turn"), "1600");
}

TEST_F(TotalDamage, TheLastFrameShowsTheTargetExactlyThoughAFloatFallsShort) {
    // The target is below 2^24, so a float can hold it exactly; a shortfall could come only from
    // the arithmetic of the count. The last frame must therefore land on the target itself.
    counter->OnDamage(0, 0, 1118483);
    Frames(10);
    EXPECT_EQ(Shown("total"), "1118483");
    EXPECT_EQ(Shown("totalLight"), "1118483");
}

TEST_F(TotalDamage, ANewTurnsZeroAlsoStandsInTheLightThatFlashesOverIt) {
    counter->OnDamage(5000, 0, 2267);
    Frames(10);
    // The finished count left 2267 in both turn texts. Forcing a value has to overwrite the light
    // text as well as the plain one, or the old sum would flash over the new zero.
    counter->ForceSetTurnValue(0);
    counter->ForceSetTotalValue(7267);
    EXPECT_EQ(Shown("turn"), "0");
    EXPECT_EQ(Shown("turnLight"), "0");
    EXPECT_EQ(Shown("totalLight"), "7267");
}

TEST_F(TotalDamage, TheCounterGoesAQuietSpellAfterTheLastHit) {
    counter->OnDamage(5000, 0, 100);
    Frames(20);
    // This hit comes at frame 20 and restarts the wait of 30 frames. At 29 frames after it, 49
    // after the first hit, the counter is still up; two frames more take it past the limit.
    counter->OnDamage(5100, 100, 100);
    // Called only to clear the trigger left by the hits, so that the last check proves no new
    // appearance.
    Fired("Appear");
    Frames(29);
    EXPECT_TRUE(counter->isAppear);
    EXPECT_FALSE(Fired("Disappear"));
    Frames(2);
    EXPECT_FALSE(counter->isAppear);
    EXPECT_TRUE(Fired("Disappear"));
    EXPECT_FALSE(Fired("Appear"));
}

TEST_F(TotalDamage, ASkillOrTheTurnsEndHidesItAndDisablingHidesItOnce) {
    counter->OnStartAttack();
    Frames(1);
    EXPECT_TRUE(Fired("Appear"));
    counter->OnStartSkill();
    EXPECT_TRUE(Fired("Disappear"));
    counter->OnTurnEnd();
    // The skill has already hidden the counter, so the turn's end must not fire the trigger again.
    EXPECT_FALSE(Fired("Disappear"));

    counter->OnStartAttack();
    Frames(1);
    counter->SetEnable(false);
    EXPECT_TRUE(Fired("Disappear"));
    counter->SetEnable(false);
    EXPECT_FALSE(Fired("Disappear"));
    // Disabled, hits leave the numbers alone.
    Fired("Appear");
    counter->OnDamage(5000, 0, 100);
    // Twelve frames outlast the count of ten, so a hit that had been accepted would show 5100 by
    // now.
    Frames(12);
    EXPECT_EQ(Shown("total"), "5000");
    EXPECT_FALSE(Fired("Appear"));
}

TEST_F(TotalDamage, TheNumbersJitterWhileTheShakeRunsAndComeBackToRest) {
    counter->OnDamage(5000, 0, 100);
    Frames(2);
    const auto at = [&](const char* name) { return root->FindInTree(name)->rect()->anchoredPosition(); };
    // A number and its light must share one offset, or the two would drift apart during the shake.
    EXPECT_EQ(at("total"), at("totalLight"));
    EXPECT_LE(std::abs(at("turn").x), 3.0f);
    // This makes five frames in all, one more than the shake lasts.
    Frames(3);
    for (const char* name : {"total", "totalLight", "turn", "turnLight"}) {
        EXPECT_EQ(at(name), Vec2(0)) << name;
    }
}

} // namespace
} // namespace drevan
