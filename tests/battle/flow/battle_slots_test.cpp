/*
 * Checks the parts of the battle manager that work without units: the frame of slots, colour
 * parsing, the speed modes and the screen filters. The fixture creates a bare manager and swaps
 * the shared battle settings for a copy that each test may change. Where the frame depends on
 * chance, a scripted draw replaces the random numbers, so the expected positions can be worked out
 * by hand.
 */
#include "battle/camera/filter_controller.h"
#include "battle/flow/battle_manager.h"
#include "battle/rules/battle_param.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/filters.h"
#include "engine/scene/scene_object.h"
#include "shell/shared_objects_battle_data.h"
#include "support/master_data_fixture.h"

namespace drevan {
namespace {

using enum PartyPosType;

/// A controller in an empty scene: the field's frame and the speed need no units.
struct BattleField : MasterDataFixture {
    // The settings are written before the manager is created, so it never sees other values. A
    // heading range of 0 takes out the random turn and keeps the expected slots at whole numbers.
    BattleField() {
        tuning.questParamDefault.charaHomePositionZ = 10;
        tuning.homePositionHeadingRange = 0;
        manager = SceneObject::Create("BattleManager")->AddComponent<BattleManager>();
    }
    // The settings are shared by the whole process, so the original object goes back for the tests
    // that follow.
    ~BattleField() override { BattleDataHub().battleParam = saved; }

    // Must stay declared before tuning: members are initialised in this order, and tuning's
    // initialiser both copies from this pointer and replaces the one in the hub.
    std::shared_ptr<BattleParam> saved = BattleDataHub().battleParam;
    BattleParam& tuning = *(BattleDataHub().battleParam = std::make_shared<BattleParam>(*saved));
    Ref<BattleManager> manager;
};

void ExpectNear(Vec4 actual, Vec4 expected) {
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-4f) << "component " << i;
    }
}

TEST_F(BattleField, TheSidesFaceEachOtherAcrossTheCentreMirroredLeftToRight) {
    const struct {
        PlayerSide side;
        PartyPosType pos;
        // The first three components are the position and the fourth is the heading in degrees.
        Vec4 slot;
    } cases[] = {
        {PlayerSide::First, Leader, {0, 0, -10, 0}},   {PlayerSide::First, Left, {-1, 0, -10, 0}},
        {PlayerSide::First, SubRight, {1, 0, -10, 0}}, {PlayerSide::Second, Left, {1, 0, 10, 180}},
        {PlayerSide::Second, Right, {-1, 0, 10, 180}}, {PlayerSide::Second, SubLeader, {0, 0, 10, 180}},
    };
    // The sign of the home distance must not matter: 10 and -10 give the same slots.
    for (const float z : {10.0f, -10.0f}) {
        tuning.questParamDefault.charaHomePositionZ = z;
        for (const auto& c : cases) {
            ExpectNear(manager->GetSlotPosition(c.side, c.pos), c.slot);
        }
    }
}

TEST_F(BattleField, TheFrameIsTurnedWholeAndTheBackRowStandsBehindTheEmptyWingsSlot) {
    // A draw of 0.75 turns the frame by 180 degrees. With the range at 0 the heading adds nothing,
    // so First's Left moves from (-1, 0, -10) to (1, 0, 10).
    const Random::Script draws([] { return 0.75f; });
    manager->InitializeSlot();
    EXPECT_EQ(manager->slotAngle, 180);
    ExpectNear(manager->GetSlotPosition(PlayerSide::First, Left), {1, 0, 10, 180});
    EXPECT_NEAR(manager->slotNormalZ.z, -1, 1e-5f);

    // No unit stands at Left, so the place behind it is the raw slot moved 5 along the frame's Z.
    ExpectNear(manager->GetAdjustPosition(PlayerSide::First, SubLeft), {1, 0, 5, 180});
    // The frame's Z now points to -1, so 5 along it leads from z 10 to z 5, away from the slot and
    // towards the centre.
    ExpectNear(manager->GetAdjustPosition(PlayerSide::First, SubLeader), {0, 0, 5, 180});
}

TEST_F(BattleField, ATurnWithinTheHeadingRangeMovesEverySlotAroundTheCentre) {
    tuning.homePositionHeadingRange = 12;
    // Both draws return 0.25, so the heading is -12 + 0.25 * 24 = -6.
    const Random::Script draws([] { return 0.25f; });
    manager->InitializeSlot();
    // The first draw keeps the frame unmirrored; the second lands a quarter into [-12, 12].
    EXPECT_FLOAT_EQ(manager->slotAngle, -6);
    const Vec4 leader = manager->GetSlotPosition(PlayerSide::Second, Leader);
    // Turning around the centre changes the direction of a slot but not its distance, which stays
    // 10.
    EXPECT_NEAR(glm::length(Vec3(leader)), 10, 1e-4f);
    // The second side faces 180 in the unturned frame, and the turn of -6 makes that 174.
    EXPECT_FLOAT_EQ(leader.w, 174);
    EXPECT_NEAR(glm::dot(manager->slotNormalX, manager->slotNormalZ), 0, 1e-6f);
}

TEST(BattleColour, ASessionsShadowColourIsReadFromHex) {
    // Six digits give an opaque colour, and a further pair sets the alpha: 80 in hex is 128.
    // Letters may be of either case. Text of another length or with a character that is no hex
    // digit gives black, and so does a leading plus sign, which common number parsers would
    // accept.
    const struct {
        const char* text;
        Color colour;
    } cases[] = {
        {"FF8000", Color::FromBytes(255, 128, 0)},
        {"ff800080", Color::FromBytes(255, 128, 0, 128)},
        {"FFF", kBlack},
        {"", kBlack},
        {"GG8000", kBlack},
        {"+F8000", kBlack},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BattleManager::GetColorFromHexString(c.text), c.colour) << c.text;
    }
}

TEST_F(BattleField, TheSpeedStepsCycleAndHoldAtNormalWhileNothingIsPlayable) {
    manager->OnChangeGameSpeed();
    EXPECT_EQ(manager->gameSpeed, GameSpeedMode::Speedx2);
    // Without a battle screen nothing is playable: the battle runs at normal speed.
    EXPECT_EQ(manager->CurrentGameSpeed(), 1.0f);
    // Passing true states that the battle is playable, so the chosen mode reaches the clock:
    // Speedx2 means a scale of 1.6, not 2.
    manager->UpdateGameSpeed(true);
    EXPECT_EQ(Clock::scale(), 1.6f);
    manager->OnChangeGameSpeed();
    EXPECT_EQ(manager->gameSpeed, GameSpeedMode::Speedx1);
    // Sets the fast mode again, so that the reset has something to undo in both the mode and the
    // clock.
    manager->ChangeGameSpeed(GameSpeedMode::Speedx2);
    manager->ResetGameSpeed();
    EXPECT_EQ(manager->gameSpeed, GameSpeedMode::Speedx1);
    EXPECT_EQ(Clock::scale(), 1.0f);
}

TEST_F(BattleField, TheScreenFiltersRunOnlyWhileTheyHaveSomethingToDraw) {
    const Ref<SceneObject> lens = SceneObject::Create("RenderCamera");
    manager->renderCamera = lens->AddComponent<Camera>();
    const Ref<ConcentrateFilter> pull = lens->AddComponent<ConcentrateFilter>();
    const Ref<ChromaticAberrationFilter> fringe = lens->AddComponent<ChromaticAberrationFilter>();
    const Ref<FilterController> filters = lens->AddComponent<FilterController>();
    // A frame passes first, so that the new components have started before they are given values.
    engine.Step();

    // A point straight ahead is the middle of the screen.
    filters->SetConcentrate(Vec3(0, 0, 10), 0.6f);
    filters->SetChromaticAberration(0, 0.3f);
    engine.Step();
    EXPECT_TRUE(pull->enabled());
    EXPECT_NEAR(pull->center.x, 0.5f, 1e-4f);
    EXPECT_NEAR(pull->center.y, 0.5f, 1e-4f);
    EXPECT_EQ(pull->radius, 0.6f);
    EXPECT_TRUE(fringe->enabled()) << "a dark rim alone keeps the fringe on";

    // The point stays the same and only the radius drops to 0, so it is the radius that switches
    // the filter off.
    filters->SetConcentrate(Vec3(0, 0, 10), 0);
    filters->SetChromaticAberration(0, 0);
    engine.Step();
    EXPECT_FALSE(pull->enabled());
    EXPECT_FALSE(fringe->enabled());
}

} // namespace
} // namespace drevan
