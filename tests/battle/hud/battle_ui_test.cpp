/*
 * Plays a story battle through its screen and checks that touches reach the battle and that the
 * battle's state comes back as buttons, bars, counters and banners. Many tests push finger events
 * through the engine's input; others call the screen or set battle values directly and then step
 * frames. Layout sizes and screen pixels differ, so drags are converted with Share. Waits for a
 * battle state go through StepUntil, while fixed frame counts check delays, springs and fades.
 */
#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/commands/chain_count.h"
#include "battle/conditions/battle_actor_condition.h"
#include "battle/conditions/condition_fixture.h"
#include "battle/drops/drop_item_num.h"
#include "battle/flow/battle_manager.h"
#include "battle/hud/attack_button.h"
#include "battle/hud/battle_combo.h"
#include "battle/hud/battle_ui.h"
#include "battle/hud/enemy_panel.h"
#include "battle/hud/hud_counters.h"
#include "battle/hud/status_icon.h"
#include "battle/presentation/productions/effect_productions.h"
#include "battle/rules/battle_param.h"
#include "battle/rules/game_status.h"
#include "battle/story_battle_fixture.h"
#include "data/text/localize.h"
#include "engine/device/input.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_space.h"
#include "shell/shared_objects_battle_data.h"
#include "story/player/story_manager.h"
#include "story/player/story_part.h"
#include "units/items/item_data.h"

#include <gmock/gmock.h>

namespace drevan {
namespace {

using enum PartyPosType;
using Phase = AttackButton::Phase;
using State = BattleManager::State;

/// The first story battle, played through the battle screen by a finger.
class BattleScreen : public StoryBattleFixture {
protected:
    void SetUp() override {
        LogIn("ranked");
        OpenStoryBattle(0);
        // The screen slides in and lets go of the cut-scene flag.
        engine.StepFrames(60);
    }

    static BattleUI& ui() { return *battle().battleUI(); }
    static AttackButton& button(PartyPosType pos) { return *ui().GetAttackButton(pos); }
    static Ref<BattleActor> unit(PartyPosType pos) {
        return battle().charaManager()->GetExchangedCharaByPosType(pos, PlayerSide::First);
    }
    // The centre in screen pixels, which is what the finger events are given in.
    static Vec2 Middle(const Component& part) { return ScreenBounds(part.object()).center(); }

    void Send(InputEvent event) {
        Input::Push(event);
        // At least one frame runs per event, and more until the input queue is empty, so two
        // events never fall into the same frame. That gives a drag a real duration.
        do {
            engine.Step();
        } while (!Input::drained());
    }
    /// A finger down on `from` that moves by `travel` pixels (y up) in even steps, one a frame.
    void Swipe(Vec2 from, Vec2 travel, int frames, bool lift = true) {
        Send(InputEvent::FingerDown(0, from));
        for (int frame = 1; frame <= frames; ++frame) {
            // Places are worked from the start, not added up: a travel of 320 over 10 frames puts
            // the finger at 32, 64 and so on to exactly 320.
            Send(InputEvent::FingerMove(0, from + travel * float(frame) / float(frames)));
        }
        // With `lift` false the finger stays down so that the drag's phase can be checked, and the
        // caller has to send the FingerUp itself.
        if (lift) {
            Send(InputEvent::FingerUp(0, from + travel));
        }
    }
    void Tap(Vec2 at) {
        Send(InputEvent::FingerDown(0, at));
        Send(InputEvent::FingerUp(0, at));
    }
    /// Layout units of the button per screen pixel.
    float Share(const AttackButton& slot) {
        // Dividing a layout distance by this gives pixels: a button 200 units high that covers 100
        // pixels has a share of 2, so 320 units are a drag of 160 pixels.
        return slot.object().rect()->size().y / ScreenBounds(slot.object()).height;
    }
};

TEST_F(BattleScreen, ATapAttacksAndTheHpBarLagsBehindTheNumber) {
    const Ref<BattleActor> leader = unit(Leader);
    const int ap = leader->charaStatus()->ap();
    const Ref<EnemyPanel> target = ui().enemyPanels().at(0);
    ASSERT_TRUE(target->charaStatus);
    Tap(Middle(button(Leader)));
    EXPECT_EQ(leader->charaStatus()->ap(), ap - 1);
    EXPECT_EQ(button(Leader).phase(), Phase::Idle);
    // The hit lands while the unit's motion plays; the red bar waits before it drains.
    StepUntil([&] { return target->charaStatus->GetHpDisp() < target->charaStatus->GetHpMax(); });
    const auto bars = target->object().GetComponentsInTree<Image>();
    const auto fill = [&](const char* name) {
        for (const Ref<Image>& bar : bars) {
            if (bar->object().name() == name) {
                return bar->amount();
            }
        }
        // No image of that name was found.
        return -1.0f;
    };
    engine.StepFrames(30);
    // The number has fallen and the "hp" bar with it, while the "damage" bar still shows part of
    // what was lost. By the later check it has caught up.
    EXPECT_LT(fill("hp"), fill("damage"));
    engine.StepFrames(200);
    EXPECT_FLOAT_EQ(fill("hp"), fill("damage"));
    EXPECT_EQ(button(Leader).AP(), ap - 1);
}

TEST_F(BattleScreen, AnHpNumberTooLongForItsButtonIsNarrowed) {
    const Ref<AdjustHpTextSize> adjust = button(Leader).object().GetComponentInTree<AdjustHpTextSize>();
    ASSERT_TRUE(adjust);
    const Ref<Text> hp = adjust->object().GetComponent<Text>();
    ASSERT_TRUE(hp);
    // The short number after the long one shows that the scale goes back to 1 and does not stay at
    // 0.76.
    for (const auto& [text, scale] :
         std::vector<std::pair<std::string, float>>{{"99999", 1}, {"1234567", 0.76f}, {"2712", 1}}) {
        hp->SetText(text);
        adjust->SetSize();
        EXPECT_FLOAT_EQ(hp->object().localScale().x, scale) << text;
    }
}

TEST_F(BattleScreen, TheChainCounterPopsByItsFactorsAndABrokenChainRedrawsWithoutAPop) {
    // The counter reads this shared tuning, and the factors expected below are worked from the
    // values set here.
    BattleParam& tuning = *BattleDataHub().battleParam;
    tuning.comboUpScaleSize = 1.2f;
    tuning.comboScaleInterval = 5;
    tuning.comboUpIntervalScaleSize = 1.5f;
    tuning.comboEffectInterval = 10;
    // A row holds from its count upwards: 7 is drawn by the first row, white, and 10 by the
    // second, red and larger.
    tuning.comboNumberDispInfo = {{1, kWhite, 1}, {10, Color(1, 0, 0, 1), 1.25f}};
    BattleCombo& combo = *ui().chainCounter();
    const Ref<ImageNumberCreate> number = combo.object().GetComponentInTree<ImageNumberCreate>(Include::Inactive);
    ASSERT_TRUE(number);
    const Ref<SceneObject> digits(&number->object());

    // The pop settles a little above 1; a reset puts it at 1.
    combo.ResetCombo();
    combo.SetCombo(true, 9);
    EXPECT_FALSE(combo.IsComboEffect);
    // Ten is a multiple of both intervals: both factors, and the effect.
    combo.SetCombo(true, 10);
    EXPECT_TRUE(combo.IsComboEffect);
    // Cleared by hand, so that the check after the next call shows whether a falling chain sets it
    // again.
    combo.IsComboEffect = false;
    // No frame runs between the calls, so nothing settles and the factors multiply: 9 raises the
    // pop to 1.2, then 10 raises it by 1.2 and by 1.5, to 2.16. After one step about 2.05 is left.
    const float popped = 1.2f * 1.2f * 1.5f;
    // A chain that falls back is drawn again in its own row's colour, and its pop is not raised.
    combo.SetCombo(true, 7);
    EXPECT_FALSE(combo.IsComboEffect);
    engine.Step();
    // One fixed step of settling: 0.901 of the pop plus 0.1.
    EXPECT_NEAR(digits->localScale().x, 0.901f * popped + 0.1f, 1e-4);
    std::string drawn;
    for (const Ref<SceneObject>& child : digits->children()) {
        drawn += child->name();
        EXPECT_EQ(child->GetComponent<Image>()->color(), kWhite);
    }
    // The names of the children are joined, so a digit left over from the 10 would show up in the
    // string.
    EXPECT_EQ(drawn, "Digit7");
}

TEST_F(BattleScreen, ASkillFiresOnlyWhenAFullGaugeIsDraggedPastTheLine) {
    AttackButton& leader = button(Leader);
    // The first half of the test needs a gauge that is not full.
    ASSERT_LT(leader.skillPointRatio(), 1);
    // 320 layout units in pixels, so the finger covers the same part of the layout at any screen
    // size.
    const float up = 320 / Share(leader);
    // An empty gauge lets the copy follow a fifth of a fifth of the finger, and fires nothing.
    Swipe(Middle(leader), {0, up}, 10, false);
    EXPECT_EQ(leader.phase(), Phase::SkillDrag);
    EXPECT_GT(leader.position().y, 0);
    EXPECT_LT(leader.position().y, AttackButton::SkillLine);
    // Lifts where the swipe ended, so the release adds no movement of its own.
    Send(InputEvent::FingerUp(0, Middle(leader) + Vec2(0, up)));
    engine.StepFrames(120);
    EXPECT_EQ(battle().CurrentState(), State::PlayerControl);
    EXPECT_NEAR(leader.position().y, 0, 1) << "the copy springs back onto its button";

    unit(Leader)->SetFullSp(true);
    engine.Step();
    ASSERT_EQ(leader.skillPointRatio(), 1);
    Swipe(Middle(leader), {0, up}, 10, false);
    // With a full gauge the phase changes while the finger is still down. The skill itself is
    // awaited after the lift.
    EXPECT_EQ(leader.phase(), Phase::SkillStart);
    Send(InputEvent::FingerUp(0, Middle(leader) + Vec2(0, up)));
    // The skill's state has to be seen first. The battle is still in PlayerControl at the lift, so
    // waiting for that alone could end before the skill began.
    StepUntil([] { return battle().CurrentState() == State::PlayerSkill; });
    StepUntil([] { return battle().CurrentState() == State::PlayerControl; });
    EXPECT_LT(unit(Leader)->GetSkillPointRatio(), 1) << "the skill spent its points";
}

TEST_F(BattleScreen, ADownwardDragPlaysTheSubActionOnlyOnAFullGauge) {
    AttackButton& leader = button(Leader);
    // Negative because y points up.
    const float down = -200 / Share(leader);
    const auto dragDown = [&] {
        Swipe(Middle(leader), {0, down}, 10, false);
        Send(InputEvent::FingerUp(0, Middle(leader) + Vec2(0, down)));
    };
    // A part-filled gauge lets the copy a little way down and fires nothing.
    Swipe(Middle(leader), {0, down}, 10, false);
    EXPECT_EQ(leader.phase(), Phase::SubActionDrag);
    EXPECT_LT(leader.position().y, 0);
    // The line lies below the button at a negative y, so a copy that has not reached it has the
    // greater value.
    EXPECT_GT(leader.position().y, AttackButton::SubActionLine);
    Send(InputEvent::FingerUp(0, Middle(leader) + Vec2(0, down)));
    engine.StepFrames(60);
    EXPECT_EQ(unit(Leader)->stat(), BattleActor::Stat::Idle);

    unit(Leader)->SetFullSp(true);
    engine.Step();
    ASSERT_EQ(leader.subActionRatio(), 1);
    // The tutorial's lesson on the skill waits for the skill: the same drag there keeps the gauge for it.
    const int full = unit(Leader)->charaStatus()->sp();
    // In this mode the drag must leave the points as they were, even after 300 frames. The mode is
    // taken off again before the drag that is meant to work.
    leader.ChangeTutorialButtonMode(AttackButton::TutorialButtonMode::SkillOnly);
    dragDown();
    engine.StepFrames(300);
    EXPECT_EQ(unit(Leader)->charaStatus()->sp(), full);
    leader.ChangeTutorialButtonMode(AttackButton::TutorialButtonMode::None);

    dragDown();
    StepUntil([] { return unit(Leader)->stat() == BattleActor::Stat::SpecialAttackA; });
    // Its banner names the sub-action, not the unit's skill.
    const auto subActionSkills = unit(Leader)->GetSubActionSkillInfos();
    ASSERT_FALSE(subActionSkills.empty());
    const std::string name = Localize(subActionSkills.front()->nameTag);
    const auto texts = ui().object().GetComponentsInTree<Text>();
    EXPECT_TRUE(std::ranges::any_of(texts, [&](const Ref<Text>& text) { return text->text() == name; })) << name;
    // The sub-action spends the gauge.
    StepUntil([] { return unit(Leader)->charaStatus()->sp() == 0; });
}

TEST_F(BattleScreen, ABackUnitDroppedOnItsPartnerChangesPlacesAndTheShiftGaugeFalls) {
    const Ref<BattleActor> front = unit(Left);
    const Ref<BattleActor> back = unit(SubLeft);
    ASSERT_TRUE(front && back);
    // Read before the exchange, which costs one point of the gauge.
    const int points = battle().BattleGameStatus()->GetPlayerStatus(PlayerSide::First)->shiftGauge();
    AttackButton& slot = button(SubLeft);
    // The distance between the two slots in layout units. It is the limit of the copy's way,
    // whatever the finger does.
    const float way = (ui().GetSlotHomePosition(Left) - ui().GetSlotHomePosition(SubLeft)).y;
    // Down or sideways the copy does not move; up it follows to its partner.
    Swipe(Middle(slot), {0, -way}, 8);
    EXPECT_EQ(slot.position(), Vec2(0));
    // The finger goes a fifth too far: with a way of 200 units it travels 240, yet the copy is
    // expected to stop at 200.
    Swipe(Middle(slot), {0, way / Share(slot) * 1.2f}, 12, false);
    EXPECT_EQ(slot.phase(), Phase::ExchangeDrag);
    EXPECT_NEAR(slot.position().y, way, 1);
    Send(InputEvent::FingerUp(0, Middle(slot)));
    // The exchange is not done at the lift, so the test waits for the back unit to stand in front
    // before it checks the other place and the gauge.
    StepUntil([&] { return unit(Left) == back; });
    EXPECT_EQ(unit(SubLeft), front);
    EXPECT_EQ(battle().BattleGameStatus()->GetPlayerStatus(PlayerSide::First)->shiftGauge(), points - 1);
}

TEST_F(BattleScreen, APlateTapAimsAndTheToggleButtonsReachTheBattle) {
    ASSERT_GE(ui().enemyPanels().size(), 2u);
    const Ref<EnemyPanel> second = ui().enemyPanels().at(1);
    ASSERT_TRUE(second->charaStatus);
    Tap(Middle(*second));
    EXPECT_EQ(battle().targetEnemyPosType(), second->charaStatus->CurrentPosType());

    // Finds a button by its object name and taps the middle of it, so the press takes the same
    // road as a player's.
    const auto press = [&](const char* name) { Tap(ScreenBounds(*ui().object().FindInTree(name)).center()); };
    press("Speed");
    EXPECT_EQ(battle().gameSpeed, GameSpeedMode::Speedx2);
    press("AutoPlay");
    EXPECT_TRUE(battle().isAutoPlay);
    // The battle's flag is already set. The screen gets a frame to take it over before its own
    // flag is read.
    engine.Step();
    EXPECT_TRUE(ui().isAutoPlay());
    // Auto play keeps the back row and the end of the turn out of the finger's reach.
    EXPECT_FALSE(button(SubLeader).IsButtonActiveAuto());
    // Auto play has to be off again before the EndTurn press, which it would keep out of reach.
    press("AutoPlay");
    EXPECT_FALSE(battle().isAutoPlay);
    press("EndTurn");
    StepUntil([] { return battle().CurrentState() == State::ChangeTurn; });
}

TEST_F(BattleScreen, ADragInThePressFrameKeepsTheFingerSpeedFinite) {
    AttackButton& leader = button(Leader);
    // Built by hand and passed straight to the handlers, because an event sent through the input
    // takes at least one frame and the press and the drag must share theirs.
    PointerEvent event;
    event.position = event.pressPosition = Middle(leader);
    leader.OnPointerDown(event);
    event.delta = {0, 80};
    event.position += event.delta;
    // No time has passed since the press: a speed measured now would be infinite.
    leader.OnDrag(event);
    leader.OnDrag(event);
    leader.OnPointerUp(event);
    engine.StepFrames(5);
    // An infinite speed would carry over into the copy's position, and no spring could bring it
    // back from there.
    EXPECT_TRUE(std::isfinite(leader.position().y));
    engine.StepFrames(200);
    EXPECT_NEAR(leader.position().y, 0, 1);
}

TEST_F(BattleScreen, ASixtyFrameFadeEndsOnItsSixtiethFrameAndCallsBackOnce) {
    int ends = 0;
    ui().StartFadeIn(kWhite, 60, [&] { ++ends; });
    // One frame short of the end, so a fade that finishes early is caught as well as one that
    // finishes late.
    engine.StepFrames(59);
    EXPECT_EQ(ends, 0);
    // Sixty float steps of a sixtieth fall a hair short of 1; the fade still ends on time.
    engine.Step();
    EXPECT_EQ(ends, 1);
    const Ref<Image> fade = ui().object().FindInTree("Fade")->GetComponent<Image>();
    EXPECT_EQ(fade->color().a, 1);
    // More frames after the end must not call back a second time.
    engine.StepFrames(5);
    EXPECT_EQ(ends, 1);
    // A fade may be started without a callback. The image is switched off once it has faded out.
    ui().StartFadeOut(kWhite, 2, nullptr);
    engine.StepFrames(3);
    EXPECT_FALSE(fade->object().active());
}

TEST_F(BattleScreen, AContinueObjectStandsAtItsParentsOriginOnItsLayer) {
    // A template placed, scaled and layered elsewhere is brought home under the continue objects' parent.
    const Ref<SceneObject> original = SceneObject::CreateTemplate("Original");
    const Ref<SceneObject> part = SceneObject::Create("Part", original);
    original->SetLocalPosition(Vec3(40, -12, 3));
    original->SetLocalScale(Vec3(2));
    // The layer is set on the child, and read from the child below, because it has to be passed
    // down the tree and not just to the root.
    part->SetLayer(17);
    const Ref<SceneObject> made = ui().CreateContinueObject(original);
    ASSERT_TRUE(made);
    const Ref<SceneObject> parent = ui().object().FindInTree("ContinueObjects");
    EXPECT_EQ(made->parent(), parent);
    EXPECT_EQ(made->localPosition(), Vec3(0));
    EXPECT_EQ(made->localScale(), Vec3(1));
    EXPECT_EQ(made->FindInTree("Part")->layer(), parent->layer());
    // No template gives no object.
    EXPECT_FALSE(ui().CreateContinueObject(nullptr));
}

TEST_F(BattleScreen, ABattleGivenUpShowsItsBannerOverTheDefeatsScrim) {
    // The scrim goes up as the defeat ends; the banner of the give-up that follows must not lie under it.
    const Ref<SceneObject> scrim = ui().object().FindInTree("ContinueBg");
    const Ref<SceneObject> productions = ui().object().FindInTree("Productions");
    battle().GiveUp();
    Ref<SceneObject> banner;
    // The banner is made some time after the give-up, so it is looked for once a frame. The limit
    // of 600 frames makes a missing banner fail the test instead of hanging it.
    for (int frame = 0; frame < 600 && !banner; ++frame) {
        engine.Step();
        const Ref<SceneObject> failed = productions->FindInTree("GameFailed(Clone)");
        if (failed && failed->activeInHierarchy()) {
            banner = failed;
        }
    }
    ASSERT_TRUE(banner);
    ASSERT_TRUE(scrim->activeInHierarchy());
    // Sibling indices can be compared only under one parent. There the higher index is drawn later
    // and so on top.
    ASSERT_EQ(scrim->parent(), productions->parent());
    EXPECT_LT(scrim->siblingIndex(), productions->siblingIndex());
}

TEST_F(BattleScreen, ADummyButtonShowsItsUnitsConditionsAsTheButtonDoes) {
    // The twin that flies with the finger carries the same condition icons as the button it stands for.
    ConditionRows::PutCondition(90450, ConditionKind::AttackUp, 450, 2, 1.2f);
    // The skill 91450 carries the condition 90450, and putting the skill on the unit is what
    // brings the condition with it.
    ConditionRows::PutBuffSkill(91450, 90450, 3);
    unit(Leader)->battleActorCondition().AddSkillInfo(ConditionRows::SkillContentOf(91450), false);
    engine.StepFrames(2);
    const auto icons = [](SceneObject& root) { return root.GetComponentInTree<StatusIcon>(Include::Inactive); };
    // The real button has to show the icon first, or the comparison with its twin would say
    // nothing.
    ASSERT_TRUE(icons(button(Leader).object())->DispStatus());
    Ref<AttackButton> dummy;
    // The search takes in inactive objects, so a twin is found even while no finger is dragging
    // it.
    for (const Ref<AttackButton>& twin :
         ui().object().FindInTree("Dummies")->GetComponentsInTree<AttackButton>(Include::Inactive)) {
        if (twin->GetPos() == Leader) {
            dummy = twin;
        }
    }
    ASSERT_TRUE(dummy);
    EXPECT_TRUE(icons(dummy->object())->DispStatus());
}

TEST_F(BattleScreen, AWaveWithFewerEnemiesLetsGoOfThePlatesItDoesNotUse) {
    const PlayerStatus& enemies = *battle().BattleGameStatus()->GetPlayerStatus(PlayerSide::Second);
    ASSERT_GE(enemies.charaStatuses.size(), 2u);
    const Ref<EnemyPanel> spare = ui().enemyPanels().at(1);
    ASSERT_TRUE(spare->battleActor);
    // A side made for this test with one enemy, the first of the present wave. The battle's own
    // status is left as it is.
    PlayerStatus fewer(PlayerSide::Second, PlayerType::AI, enemies.useShiftPoint);
    fewer.charaStatuses = {enemies.charaStatuses.front()};
    // Counts hidden cursors too, so one left over from the wave before would make the number two.
    const auto cursors = [] {
        return battle().effectRoots().damageNumbers->GetComponentsInTree<BodyPartCursor>(Include::Inactive).size();
    };
    ASSERT_EQ(cursors(), 1u);
    ui().InitializeEnemyUI(fewer);
    // The plate must drop its unit and status as well as go dark, or it would go on holding an
    // enemy that is not in the wave.
    EXPECT_FALSE(spare->battleActor);
    EXPECT_FALSE(spare->charaStatus);
    EXPECT_FALSE(spare->object().active());
    // Gives the old cursor time to be destroyed before the cursors are counted again.
    engine.StepFrames(2);
    EXPECT_TRUE(ui().enemyPanels().at(0)->object().active());
    // The last wave's body-part cursor goes with it.
    EXPECT_EQ(cursors(), 1u);
}

TEST_F(BattleScreen, TheEndTurnCountdownShowsInTheChosenDisplay) {
    BattleParam& param = *BattleDataHub().battleParam;
    // The tuning is shared through the hub, so the display type is kept here and put back at the
    // end.
    const EndTurnProgressType kept = param.endTurnProgressType;
    const auto find = [&](const char* name) { return ui().object().FindInTree(name); };
    struct Case {
        EndTurnProgressType type;
        const char* display;
        float progress;
        float fill;
    };
    // The radial display fills with the progress, while the long bar shows what is left: 0.25
    // gives 0.75. A progress of 0 empties the bar instead of filling it.
    for (const Case& c : {Case{EndTurnProgressType::ButtonRadial, "progressRadial", 0.25f, 0.25f},
                          Case{EndTurnProgressType::LongBar, "progressLongBar", 0.25f, 0.75f},
                          Case{EndTurnProgressType::LongBar, "progressLongBar", 0, 0}}) {
        param.endTurnProgressType = c.type;
        ui().SetEndTurnProgess(c.progress);
        EXPECT_TRUE(find(c.display)->active()) << c.display;
        EXPECT_FLOAT_EQ(find(c.display)->GetComponent<Image>()->amount(), c.fill) << c.display;
        EXPECT_FALSE(find("progressRing")->active());
    }
    param.endTurnProgressType = EndTurnProgressType::Text;
    const Ref<Text> count = find("progressText")->GetComponent<Text>();
    // The digit counts down as the progress grows: 9 just after the start, 5 halfway and 1 at the
    // end. At 0 no countdown is running and the text is empty, not "10".
    for (const auto& [progress, shown] :
         std::vector<std::pair<float, std::string>>{{0.5f, "5"}, {1, "1"}, {0.001f, "9"}, {0, ""}}) {
        ui().SetEndTurnProgess(progress);
        EXPECT_EQ(count->text(), shown) << progress;
    }
    param.endTurnProgressType = EndTurnProgressType::None;
    // With no display chosen, even a countdown that is half done switches off what was shown
    // before.
    ui().SetEndTurnProgess(0.5f);
    EXPECT_FALSE(find("progressText")->active());
    EXPECT_FALSE(find("progressRadial")->active());
    param.endTurnProgressType = kept;
}

TEST_F(BattleScreen, ADropsCountAppearsAfterItsDelayWhereTheDropLies) {
    const Ref<BattleActor> enemy = battle().charaManager()->GetActors(PlayerSide::Second).front();
    ui().CreateItemNum(ItemData(ItemKind::Money, 0, 1200), enemy->object().position(), 0.5f);
    const auto labels = [&] { return ui().object().GetComponentsInTree<DropItemNum>(); };
    // The delay of half a second must end between the twentieth frame and the fortieth.
    engine.StepFrames(20);
    EXPECT_TRUE(labels().empty());
    engine.StepFrames(20);
    ASSERT_EQ(labels().size(), 1u);
    const Ref<DropItemNum> label = labels().front();
    // Only the end of the text is compared, with the thousands set apart by a comma, so whatever
    // stands before the amount does not matter.
    EXPECT_THAT(label->object().GetComponentInTree<Text>()->text(), testing::EndsWith("1,200"));
    // The camera sways a little between the frame that placed the label and this one.
    const Vec2 placed(label->object().rect()->anchoredPosition());
    // The enemy's place in the world, turned into canvas coordinates by the battle. The label is
    // placed in those.
    const Vec2 expected(battle().GetCanvasPosition(enemy->object().position()));
    EXPECT_NEAR(placed.x, expected.x, 1.0f);
    EXPECT_NEAR(placed.y, expected.y, 1.0f);
}

TEST_F(BattleScreen, AStoryPlaysOverTheBattleAndCallsBackWhenItEnds) {
    int ends = 0;
    ui().PlayStory("", [&] { ++ends; });
    EXPECT_EQ(ends, 1) << "no file, no story";
    EXPECT_FALSE(ui().IsNowStory());

    ui().PlayStory("story05_3_boss", [&] { ++ends; });
    EXPECT_TRUE(ui().IsNowStory());
    const Ref<StoryManager> story = ui().object().GetComponentInTree<StoryManager>(Include::Inactive);
    ASSERT_TRUE(story);
    // The story counts as running as soon as it is asked for, but its events come later. Clicks
    // wait until there is something to turn.
    StepUntil([&] { return story->storyData() && !story->storyData()->_eventList.empty(); });
    // Each tap shows a line whole, or turns to the next.
    for (int tap = 0; tap < 40 && ends < 2; ++tap) {
        // Frames between the clicks let a line start to show. `ends` already stands at 1, so 2
        // marks the end of this story, and 40 clicks are the limit.
        engine.StepFrames(20);
        story->storyPart().ScreenClick();
    }
    engine.StepFrames(60);
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(ui().IsNowStory());
    EXPECT_FALSE(ui().object().FindInTree("storyRoot")->active());
}

TEST_F(BattleScreen, TheHitCounterPopsAsTheChainGrowsAndNotWhenItBreaks) {
    const Ref<SceneObject> digits = ui().object().FindInTree("comboDigits");
    const auto shown = [&] {
        std::string seen;
        for (const Ref<SceneObject>& digit : digits->children()) {
            // Cuts the first five letters, so "Digit7" gives "7". Digits that are marked for
            // destruction but still hang under the parent are left out.
            seen += digit->doomed() ? "" : digit->name().substr(5);
        }
        return seen;
    };
    // The battle hands the shown chain to the screen every frame.
    ChainCount& chain = *battle().chainCount();
    chain.chainCountDisp = 1;
    engine.Step();
    EXPECT_FALSE(ui().object().FindInTree("Combo")->rect()->anchoredPosition().x < 0) << "one hit is no chain";
    chain.chainCountDisp = 7;
    engine.StepFrames(2);
    EXPECT_EQ(shown(), "7");
    // Two frames in, the pop is still well above its resting size.
    EXPECT_GT(digits->localScale().x, 1.2f);
    engine.StepFrames(120);
    // With a step of 0.901 times the scale plus 0.1 the pop comes to rest at 0.1 / 0.099, about
    // 1.0101. The row for 7 multiplies that by 1.05, to about 1.06.
    EXPECT_NEAR(digits->localScale().x, 1.0101f * 1.05f, 0.01f) << "the pop settles; the row's own scale stays";
    EXPECT_LT(ui().object().FindInTree("Combo")->rect()->anchoredPosition().x, 0) << "slid in";
    chain.chainCountDisp = 3;
    engine.StepFrames(2);
    EXPECT_EQ(shown(), "3");
    // Two frames would be too few for a new pop to settle, so a scale at rest here means that none
    // was started.
    EXPECT_NEAR(digits->localScale().x, 1.0101f, 0.01f) << "a broken chain does not pop";
}

} // namespace
} // namespace drevan
