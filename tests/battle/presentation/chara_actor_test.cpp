/*
 * Spawns units on an empty field and steps them by hand to check how models, weapons, motions and
 * motion scripts follow the actor's state. Most changes are requests: a test sets a flag, a mode
 * or a target, and Tick turns it into a pose or into drawers switched on and off. Some effects
 * come at once instead, such as the new root after SetAwakingDisp, and the tests look at those
 * before the next Tick. The later tests drive a script player, the model cache and the angle
 * helpers directly.
 */
#include "battle/presentation/effects/effect_manager.h"
#include "battle/presentation/models/model_manager.h"
#include "battle/presentation/models/weapon.h"
#include "battle/presentation/stage_fixture.h"
#include "engine/animation/animator.h"
#include "engine/archives/object_template.h"
#include "engine/render/mesh_drawer.h"

namespace drevan {
namespace {

using CharaActors = StageFixture;
constexpr int kRowan = 1;
// This unit has a second, awakened model and kRowan has none; the test of SetAwakingDisp needs one
// of each.
constexpr int kVespera = 9;

// Shown means that the mesh drawer is enabled. The object itself may stay active while its model
// is hidden.
bool Shows(const Ref<SceneObject>& model) {
    return model->GetComponentInTree<MeshDrawer>()->enabled();
}

TEST_F(CharaActors, EveryUnitStandsAtItsHeightWithItsWeaponInItsHand) {
    for (const int id :
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 201, 202, 203, 204, 205, 301, 401}) {
        SCOPED_TRACE(id);
        const auto actor = Spawn(Unit(id));
        actor->InitializePosition({2, 0, 3, 90});
        Tick(*actor, 3);
        EXPECT_EQ(actor->currentMotion, MotionIndex::Idle);
        // A unit 170 high is drawn at scale 1, one of 153 at 0.9.
        EXPECT_FLOAT_EQ(actor->heightScale(), actor->GetResourceInfo().height / 170);
        EXPECT_TRUE(actor->simpleSpringManager());
        ASSERT_TRUE(actor->hasWeapon());
        EXPECT_EQ(actor->weapon1()->weaponObject->layer(), 19);
        // The weapon hangs right when its own grip node falls on the hand's, wherever the pose has
        // moved the hand.
        const Vec3 grip = actor->SearchWeapon1Transform("Wpn_GripR")->position();
        EXPECT_LT(glm::distance(grip, actor->SearchTransform("Chr_GripR")->position()), 1e-4f);
        // Destroyed at once, so that the field can be counted on the next line and the next unit
        // starts on an empty one.
        DestroyNow(actor->object());
        EXPECT_EQ(field->childCount(), 0) << "its shadows go with it";
    }
}

TEST_F(CharaActors, AMissingModelOrWeaponLeavesNothingBehind) {
    const auto unit = Unit(kRowan);
    // Nothing is loaded yet, so creation already stops at the model, and the message has to name
    // it.
    EXPECT_THAT([&] { CharaActor::CreateCharaActor(field, unit); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("c0001の読込失敗")));
    Load(unit);
    // With the model loaded and only its weapon gone, creation fails halfway. The empty field
    // below shows that the half-built actor was taken away again.
    Models().UnloadWeapon(unit->weapon.model());
    EXPECT_THROW(CharaActor::CreateCharaActor(field, unit), Weapon::CreateFailedException);
    EXPECT_EQ(field->childCount(), 0);
}

TEST_F(CharaActors, FlagsChangeTheMotionAndItsScriptUntilTheyAreCleared) {
    const auto actor = Spawn(Unit(kRowan));
    actor->PlayMotion(MotionIndex::Dash);
    // Both requests are set before any tick, and Dash is the one that comes through. Back stays
    // pending, which is why the flags are cleared further down.
    actor->PlayMotion(MotionIndex::Back);
    Tick(*actor, 5);
    EXPECT_EQ(actor->currentMotion, MotionIndex::Dash);
    EXPECT_EQ(actor->motionFrame, 2);
    EXPECT_EQ(actor->currentMSPlayer->body, actor->GetMotionScript(CharaMotion::Dash));

    actor->ClearAllMotionFlags();
    EXPECT_EQ(actor->trueMask, 0u);
    actor->PlayMotion(MotionIndex::AttackA);
    for (int frame = 0; frame < 120; ++frame) {
        Tick(*actor);
        // Checked on every tick, since a Back left over from before the clearing could come up
        // briefly and be gone again by the end.
        ASSERT_NE(actor->currentMotion, MotionIndex::Back);
    }
    EXPECT_EQ(actor->currentMotion, MotionIndex::Idle);
}

TEST_F(CharaActors, MotionsCountOnlyUpToAGapAndTwoSkillStagesSkipTheDash) {
    const auto unit = Unit(kRowan);
    // Attack scripts count from Attack0 up to the first gap: without Attack1 the count is 1, and
    // AttackC gets no player either.
    unit->motionScripts.erase(CharaMotion::Attack1);
    unit->motionScripts.erase(CharaMotion::Skill2);
    const auto actor = Spawn(unit);
    const auto playerOf = [&](MotionIndex motion) { return actor->currentMotionScriptPlayers[size_t(motion)]; };
    EXPECT_EQ(actor->attackMotionCount(), 1);
    EXPECT_FALSE(playerOf(MotionIndex::AttackC));
    // Two skill stages take the first and the third slot: SpecialAttackB stays empty and
    // SpecialAttackC plays Skill1.
    EXPECT_EQ(actor->skillMotionCount(), 2);
    EXPECT_FALSE(playerOf(MotionIndex::SpecialAttackB));
    EXPECT_EQ(playerOf(MotionIndex::SpecialAttackC)->body, actor->GetMotionScript(CharaMotion::Skill1));
}

TEST_F(CharaActors, TheAwakeModelGoesOnWhereTheOtherWas) {
    const auto actor = Spawn(Unit(kVespera));
    actor->PlayMotion(MotionIndex::Win);
    Tick(*actor, 20);
    const StateStatus before = actor->animator()->currentState();
    actor->SetAwakingDisp(true);
    EXPECT_EQ(actor->root(), actor->multiModels[1].root);
    // Compared before any tick, so the state and its time must have been carried over by the
    // switch itself.
    EXPECT_EQ(actor->animator()->currentState().pathHash, before.pathHash);
    EXPECT_FLOAT_EQ(actor->animator()->currentState().normalizedTime, before.normalizedTime);
    // The drawers follow on the next tick: the old model and weapon go out and the awakened ones
    // come on.
    Tick(*actor);
    EXPECT_FALSE(Shows(actor->multiModels[0].root) || Shows(actor->weapon1()->weaponObject));
    EXPECT_TRUE(Shows(actor->root()) && Shows(actor->awakeWeapon1()->weaponObject));

    const auto plain = Spawn(Unit(kRowan));
    plain->SetAwakingDisp(true);
    EXPECT_FALSE(plain->isAwakingDisp());
}

TEST_F(CharaActors, BrokenRowsDoNotStopAUnit) {
    const auto unit = Unit(kRowan);
    unit->motionScripts.erase(CharaMotion::Idle);
    // One row is missing and the other is there but null. A lookup tells these apart, so both have
    // to be survived.
    unit->motionScripts[CharaMotion::Win] = nullptr;
    const auto actor = Spawn(unit);
    actor->IsUseMotionScript = true;
    Tick(*actor, 2);
    actor->PlayMotion(MotionIndex::Win);
    Tick(*actor, 2);
    EXPECT_TRUE(Shows(actor->weapon1()->weaponObject));
}

TEST_F(CharaActors, CutsceneModeHidesItAndPutsTheWeaponBack) {
    const auto actor = Spawn(Unit(kRowan));
    Tick(*actor);
    const auto grip = actor->SearchWeapon1Transform("Wpn_GripR");
    const Vec3 held = grip->localPosition();
    actor->SetCutsceneMode();
    // The repeated call must not save the grip's position again: it is zero by now, and
    // ResetCutsceneMode could not bring the held one back.
    actor->SetCutsceneMode();
    Tick(*actor, 2);
    EXPECT_FALSE(Shows(actor->root()) || Shows(actor->weapon1()->weaponObject));
    EXPECT_EQ(grip->localPosition(), Vec3(0));
    actor->ResetCutsceneMode();
    // The weapon is back in place at once, while the model shows again only after a tick.
    EXPECT_EQ(grip->localPosition(), held);
    Tick(*actor);
    EXPECT_TRUE(Shows(actor->root()));
}

TEST_F(CharaActors, ItFallsToItsHomeHeightWhileItsShadowDarkens) {
    const auto actor = Spawn(Unit(kRowan));
    const auto shade = [&] { return actor->circleShadow->materials[0]->color().a; };
    actor->position.y = 3;
    // The two targets add up to 1.3. The second blend settles at 0.3, which is what 0.7 leaves of
    // 1.
    actor->targetIdleBlend1 = 0.7f;
    actor->targetIdleBlend2 = 0.6f;
    Tick(*actor);
    // At a height of 3 the shadow is fully clear; it darkens as the unit comes down.
    EXPECT_EQ(shade(), 0);
    Tick(*actor, 200);
    EXPECT_NEAR(actor->object().position().y, 0, 0.01f);
    EXPECT_GT(shade(), 0.3f);
    EXPECT_NEAR(actor->animator()->GetFloat("IdleBlend2"), 0.3f, 1e-3f);
}

TEST_F(CharaActors, ScriptCommandsFireOnceForEachTargetAndTheGlowLasts) {
    const auto actor = Spawn(Unit(kRowan));
    EffectManager& effects = EffectManager::Instance();
    RunToEnd(engine, effects.LoadAllAsync(EffectManager::EffectType::Battle));
    const auto script = std::make_shared<MotionScript>();
    const auto onTargets = MSFrameCommandPlayVFX::Location::TARGET;
    script->frameCommands = {
        {.executionFrame = 0, .payload = MSFrameCommandPlayVFX{.id = "no such effect"}},
        {.executionFrame = 5, .payload = MSFrameCommandGlarine{.duration = 10}},
        {.executionFrame = 10, .payload = MSFrameCommandPlayVFX{.id = "eff_bt1201_01", .location = onTargets}},
    };
    // The player is driven with chosen frames and the engine is not stepped between them, so the
    // effects made stay in the list and can be counted.
    MotionScriptPlayer player(script);
    const auto liveAt = [&](float frame) {
        player.CastFrameCommands(*actor, {actor, nullptr, actor}, frame);
        player.FrameUpdate(*actor, frame);
        return effects.effects().size();
    };
    EXPECT_EQ(liveAt(9.5f), 0u);
    // One effect for each target that is not null, so the list of three gives two, though both are
    // the same actor. The unknown effect of frame 0 adds none.
    EXPECT_EQ(liveAt(10), 2u);
    // The glow began at frame 5 and lasts 10, so frame 10 is halfway.
    EXPECT_FLOAT_EQ(actor->glarineRatio, 0.5f);
    EXPECT_EQ(liveAt(30), 2u);
    // A reset lets commands that have fired fire again: two more effects join the two still there.
    player.Reset();
    EXPECT_EQ(liveAt(30), 4u);
}

TEST_F(CharaActors, OnlyItsOwnEyesGlow) {
    const auto glowOf = [](const CharaActor& actor) {
        float most = 0;
        // Takes the strongest blend over the materials, as not each of them need be an eye.
        for (const auto& material : actor.multiModel().renderers[0]->materials) {
            most = std::max(most, material->number("_TexBlend"));
        }
        return most;
    };
    const auto calm = Spawn(Unit(kRowan));
    const auto glowing = EditorActor::CreateViewerActor(field, Unit(kRowan));
    // More than 1 on purpose: the material must be given 1 at most. The calm actor is the same
    // unit, so its zero shows that the two do not share the changed material.
    glowing->glarineRatio = 1.5f;
    engine.Step();
    EXPECT_EQ(glowOf(*glowing), 1);
    EXPECT_EQ(glowOf(*calm), 0);
}

TEST_F(CharaActors, ReactionsRepeatWithTheActionPointsAndSurviveHavingNone) {
    using enum ReactionLevel;
    const auto unit = Unit(kRowan);
    // The row is copied before it is changed, so the new combo stays with this unit.
    const auto row = std::make_shared<MasterUnitResourceInfo>(*unit->resourceInfo);
    row->attackComboSetting = {SmallDamage, LargeDamage};
    unit->resourceInfo = row;
    const auto actor = Spawn(unit);
    // With 3 points the combo starts over every 3 hits. Hit 3 is beyond the two entries and stays
    // on the last, LargeDamage; hit 4 is a first hit again, SmallDamage. With 0 points there is no
    // length to repeat by, and hit 2 gets the first entry.
    for (const auto [ap, hit, reaction] : {std::tuple{3, 3, LargeDamage}, {3, 4, SmallDamage}, {0, 2, SmallDamage}}) {
        unit->SetAp(ap);
        EXPECT_EQ(actor->GetReactionLevel(hit, false), reaction) << ap << " " << hit;
    }
}

TEST_F(CharaActors, ASceneChangeKeepsOnlyTheCharactersController) {
    const auto unit = Unit(kVespera);
    Load(unit);
    RunToEnd(engine, Models().LoadDropAnimator());
    EXPECT_EQ(Models().GetModelList().size(), 4u);
    EXPECT_FALSE(Models().LoadChara(unit).Step()) << "what is cached takes no frame";
    Models().UnloadAllScene();
    EXPECT_TRUE(Models().GetModelList().empty() && Models().GetMotionList().empty());
    EXPECT_FALSE(Models().motionManager.IsExistAnimatorController(ModelManager::kDropAnimator));
    EXPECT_TRUE(Models().motionManager.IsExistAnimatorController(unit->animatorName));
}

TEST(CharaAngles, TurnTheShortWay) {
    // The range is -180 up to but not including 180: 180 becomes -180, -190 + 360 is 170, and 540
    // - 720 is -180.
    for (const auto [angle, normal] : {std::pair{180.0f, -180.0f}, {-190.0f, 170.0f}, {540.0f, -180.0f}}) {
        EXPECT_EQ(CharaActor::NormalizeAngle(angle), normal);
    }
    // From 350 to 10 the short way is 20 up, so half of it is 360. The result is not wrapped to 0,
    // and the long way would have given 180.
    EXPECT_EQ(CharaActor::LerpAngles({0, 350, 0}, {0, 10, 0}, 0.5f), Vec3(0, 360, 0));
}

} // namespace
} // namespace drevan
