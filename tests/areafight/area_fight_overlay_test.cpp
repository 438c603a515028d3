#include "areafight/map/map_grid.h"
#include "areafight/master/formation.h"
#include "areafight/overlay/area_fight_gauges.h"
#include "areafight/overlay/area_fight_panels.h"
#include "areafight/overlay/area_fight_ui.h"
#include "areafight/overlay/area_fight_unit_detail.h"
#include "areafight/overlay/briefing_ui.h"
#include "areafight/overlay/skill_button.h"
#include "areafight/scene/area_fight_field.h"
#include "areafight/server/area_fight_records.h"
#include "battle/presentation/effects/lumo_camera.h"
#include "battle/presentation/effects/ui_vfx_layer.h"
#include "data/text/localized_strings.h"
#include "engine/archives/object_template.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/mesh/ui_mesh.h"
#include "engine/ui/text.h"
#include "engine/ui/text/glyph_atlas.h"
#include "support/packed_layouts.h"
#include "support/ui_fixture.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/flexible_dialog.h"

#include <gtest/gtest.h>

namespace drevan {
namespace {

using AreaFight::DirArrow;
using AreaFight::MapShake;
using AreaFight::MeterGauge;

class AreaFightOverlayTest : public UiFixture {};

// A line on each edge of every cell, so one more than the divisions each way, drawn inside the field; a stage's own
// material goes as soon as another takes its place, and with none the grid draws nothing.
TEST_F(AreaFightOverlayTest, TheGridLaysALineOnEachEdgeOfItsMaterialsCells) {
    const Ref<SceneObject> field = Build(R"(<Panel size="740 962">
        <Panel name="Lines"><MapGridLines id="lines" lineWidth="2"/></Panel>
        <MapGrid m_MapGrid="#lines"/>
      </Panel>)");
    const Ref<AreaFight::MapGrid> grid = field->GetComponent<AreaFight::MapGrid>();
    const Ref<AreaFight::MapGridLines> lines = field->FindChild("Lines")->GetComponent<AreaFight::MapGridLines>();
    GlyphAtlas atlas;
    const auto lineCount = [&] { return lines->MeshFor(1, atlas).indices.size() / 6; };

    auto stage = std::make_shared<Material>("UI/Grid");
    stage->SetInt("DivX", 10);
    stage->SetInt("DivY", 13);
    const std::weak_ptr<Material> first = stage;
    grid->SetGridShader(std::move(stage));
    EXPECT_EQ(lineCount(), 11u + 14u);
    const Rect bounds = lines->MeshFor(1, atlas).Bounds();
    EXPECT_FLOAT_EQ(bounds.width, 740);
    EXPECT_FLOAT_EQ(bounds.height, 962);
    EXPECT_TRUE(grid->IsUnloadMaterial());

    auto coarse = std::make_shared<Material>("UI/Grid");
    coarse->SetInt("DivX", 2);
    coarse->SetInt("DivY", 1);
    grid->SetGridShader(coarse);
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(lineCount(), 3u + 2u);

    // No default material was given to this one.
    grid->SetDefaultGridShader();
    EXPECT_EQ(lineCount(), 0u);
}

// Two drag events within one frame have no time between them: the speed of the earlier one stands, where a division
// by the zero time would fling the copy at an infinite speed.
TEST_F(AreaFightOverlayTest, ADragInTheSameInstantKeepsTheLastSpeed) {
    const Ref<SkillButton> button = AddHittable<SkillButton>(canvas, {0, 0, 150, 150});
    button->DragBy(100, 1.0f);
    const float first = button->lastVelocityPerFrame();
    EXPECT_FLOAT_EQ(first, 100 * 0.04f / 1.0f / 60);
    button->DragBy(100, 1.0f);
    EXPECT_FLOAT_EQ(button->lastVelocityPerFrame(), first);
    button->DragBy(100, 0.5f);
    EXPECT_FLOAT_EQ(button->lastVelocityPerFrame(), first);
    EXPECT_TRUE(std::isfinite(button->lastVelocityPerFrame()));
}

TEST_F(AreaFightOverlayTest, AFallShowsAtOnceAndItsTrailFollowsAfterAWait) {
    const Ref<Image> shown = AddBox(canvas, {0, 0, 100, 10});
    const Ref<Image> trail = AddBox(canvas, {0, 0, 100, 10});
    MeterGauge meter;
    meter.m_DispMeter = shown;
    meter.m_AnimMeter = trail;
    meter.SetDisp(1, true);
    meter.SetDisp(0.4f, false);
    EXPECT_FLOAT_EQ(shown->amount(), 0.4f);
    EXPECT_EQ(shown->color(), AreaFight::HpBarColor(0.4f));
    for (int frame = 1; frame < MeterGauge::COUNT_WAIT_ANIM_FRAME; ++frame) {
        meter.UpdateDisp();
        EXPECT_FLOAT_EQ(trail->amount(), 1) << frame;
    }
    meter.UpdateDisp();
    EXPECT_FLOAT_EQ(trail->amount(), 1 + (0.4f - 1) * 0.1f);
    // A second fall right after eases at once; a rise moves both bars.
    meter.SetDisp(0.2f, false);
    const float before = trail->amount();
    meter.UpdateDisp();
    EXPECT_LT(trail->amount(), before);
    meter.SetDisp(0.9f, false);
    EXPECT_FLOAT_EQ(trail->amount(), 0.9f);
    float ratio = -1;
    EXPECT_FALSE(meter.TryGetCurrent(ratio));
    EXPECT_EQ(ratio, 0);
}

TEST(AreaFightHpBar, TurnsAmberPastHalfAndRedNearTheEnd) {
    EXPECT_EQ(AreaFight::HpBarColor(1), AreaFight::HpBarColor(0.51f));
    EXPECT_NE(AreaFight::HpBarColor(0.5f), AreaFight::HpBarColor(0.51f));
    EXPECT_EQ(AreaFight::HpBarColor(0.5f), AreaFight::HpBarColor(0.26f));
    EXPECT_NE(AreaFight::HpBarColor(0.25f), AreaFight::HpBarColor(0.26f));
    EXPECT_EQ(AreaFight::HpBarColor(0.25f), AreaFight::HpBarColor(0));
}

TEST_F(AreaFightOverlayTest, TheTimeShowsWholeSecondsRoundedUpAndTurnsRedInTheLastTen) {
    const Ref<SceneObject> root = Build(R"(
        <Row><AreaFightLimitTime limitTimeImage="#digit*"/><Image id="digit0"/><Image id="digit1"/></Row>)");
    const Ref<AreaFightLimitTime> time = root->GetComponent<AreaFightLimitTime>();
    const auto digit = [&](int i) { return root->child(size_t(i))->GetComponent<Image>(); };
    const Color red = Color::FromBytes(0xFF, 0x63, 0x63);
    struct Case {
        int frames, seconds;
        bool twoDigits;
        Color color;
    };
    for (const Case& c : {Case{5940, 99, true, kWhite}, Case{600, 10, true, kWhite}, Case{541, 10, true, kWhite},
                          Case{540, 9, false, red}, Case{59, 1, false, red}, Case{0, 0, false, red}}) {
        time->SetLimitTime(c.frames);
        EXPECT_EQ(time->shownSeconds(), c.seconds) << c.frames;
        EXPECT_EQ(digit(0)->object().active(), c.twoDigits) << c.frames;
        EXPECT_TRUE(digit(1)->object().active()) << c.frames;
        EXPECT_EQ(digit(1)->color(), c.color) << c.frames;
    }
    time->Init();
    EXPECT_FALSE(time->UpdateTime());
    EXPECT_EQ(time->restFrame(), AreaFightLimitTime::LIMIT_TIME - 1);
}

TEST(AreaFightDamageIndicator, TintsRedUpToThreeTenthsAndTealAbove) {
    const Color red = AreaFightDamageIndicator::GetColor(0.3f);
    const Color teal = AreaFightDamageIndicator::GetColor(0.31f);
    EXPECT_NE(red, teal);
    EXPECT_EQ(AreaFightDamageIndicator::GetColor(0), red);
    EXPECT_EQ(AreaFightDamageIndicator::GetColor(1), teal);
    // Above every key falls back to the first.
    EXPECT_EQ(AreaFightDamageIndicator::GetColor(1.2f), red);
    EXPECT_FLOAT_EQ(red.a, 100.0f / 255);
}

TEST_F(AreaFightOverlayTest, AShakeMovesTheFieldForItsLifeAndPutsItBack) {
    const Random::Script fixed([] { return 1.0f; });
    const Ref<SceneObject> root = SceneObject::Create("root");
    root->SetLocalPosition({5, 6, 0});
    MapShake shake;
    shake.SetRoot(root);
    for (const int life : {0, 1}) {
        shake.SetShake(10, 10, life, MapShake::Process::Random);
        EXPECT_FALSE(shake.Update()) << life;
        EXPECT_EQ(root->localPosition(), Vec3(5, 6, 0)) << life;
    }
    // Dying away: the whole amplitude at first, less each step, never below the place itself.
    shake.SetShake(10, 4, 4, MapShake::Process::Decr);
    std::vector<float> offsets;
    while (shake.Update()) {
        offsets.push_back(root->localPosition().x - 5);
        EXPECT_GE(root->localPosition().y, 6);
    }
    EXPECT_EQ(offsets, (std::vector<float>{7.5f, 5, 2.5f}));
    EXPECT_TRUE(shake.IsPlayStatus(MapShake::PlayStatus::Stop));
    EXPECT_EQ(root->localPosition(), Vec3(5, 6, 0));
}

TEST(AreaFightDirArrow, TurnsATenthOfTheShortestWayToWholeDegrees) {
    EXPECT_EQ(DirArrow::ToDegrees(16384), 90);
    EXPECT_EQ(DirArrow::ToDegrees(65536 + 16384), 90);
    DirArrow arrow;
    arrow.SetRotation(int(350.0f * 65535 / 360) + 1);
    ASSERT_EQ(arrow.degrees(), 350);
    // From 350 to 10 the short way is through 0: 20 degrees, of which a tenth.
    arrow.UpdateRotation(int(10.0f * 65535 / 360) + 1);
    EXPECT_NEAR(arrow.degrees(), 352, 1e-3);
}

class AreaFightBenchTest : public UiFixture {
protected:
    AreaFightBenchTest() {
        SetField(ui, "benchRoot", AddBox(canvas, {0, 0, 568, 118})->object().rect());
        SetField(ui, "changePositionRoot", SceneObject::Create("hint"));
        SetField(ui, "benchIconWidth", "104");
        SetField(ui, "benchIconInterval", "112");
        const Ref<SceneObject> icon = SceneObject::Create("benchIcon");
        icon->AddComponent<AreaFightBenchIcon>();
        SetField(ui, "benchUnitIcon", icon);
    }

    Ref<AreaFightUI> ui = SceneObject::Create("ui")->AddComponent<AreaFightUI>();
};

TEST_F(AreaFightBenchTest, HalfAnIntervalReachesTheNextPlaceAndTheEndsHold) {
    struct Case {
        int slot;
        float intervals;
        int target;
    };
    for (const Case& c :
         {Case{1, 0.4f, 1}, Case{1, 0.5f, 2}, Case{1, 10, 4}, Case{1, -0.5f, 0}, Case{3, -10, 0}, Case{0, 0, 0}}) {
        EXPECT_EQ(ui->GetTargetBenchNo(c.slot, c.intervals * 112), c.target) << c.slot << " " << c.intervals;
    }
    // The dragged icon slides between the first and the last place only.
    const float left = (104 - 568) / 2.0f;
    EXPECT_EQ(ui->GetAdjustBenchPosition(1, -1000, 50), Vec2(left, 0));
    EXPECT_EQ(ui->GetAdjustBenchPosition(1, 1000, 50), Vec2(left + 4 * 112, 0));
    EXPECT_EQ(ui->GetBenchPosition(2), Vec2(left + 2 * 112, 0));
}

TEST_F(AreaFightBenchTest, ADropTradesPlacesOrMovesToAnEmptyOne) {
    ui->CreateBenchCharacter(AreaFight::ActorMask());
    EXPECT_FALSE(ui->DropGrid(2, 0.4f * 112));
    EXPECT_EQ(ui->SlotOfUnitIndex(2), 1);
    // Unit 2 in slot 1 dropped on slot 3: unit 4, which stood there, takes slot 1.
    EXPECT_TRUE(ui->DropGrid(2, 2 * 112));
    EXPECT_EQ(ui->SlotOfUnitIndex(2), 3);
    EXPECT_EQ(ui->SlotOfUnitIndex(4), 1);
    EXPECT_EQ(ui->UnitIndexInSlot(1), 4);
    EXPECT_EQ(ui->UnitIndexInSlot(3), 2);
}

TEST(AreaFightBuffData, TakesTheLargestRowNotAboveTheMagnitudeAndTheFirstBelowThemAll) {
    using Param = AreaFightMenuBuffData::Param;
    const std::vector<Param> table = {{10, "up1", "down1"}, {20, "up2", "down2"}, {40, "up3", "down3"}};
    struct Case {
        float v;
        const char* key;
    };
    for (const Case& c : {Case{15, "up1"}, Case{-15, "down1"}, Case{20, "up2"}, Case{39, "up2"}, Case{-40, "down3"},
                          Case{3, "up1"}, Case{0, "up1"}}) {
        EXPECT_EQ(AreaFightMenuBuffData::GetParamString(table, c.v), c.key) << c.v;
    }
    EXPECT_EQ(AreaFightMenuBuffData::GetParamString({}, 5), "");
}

// The lines of one quantity: rates as factors where the kind shows factors, else as percentages; a damage cut shows
// what it takes away, worked out in decimals so that 1 - 0.8 is exactly 0.2.
TEST(AreaFightUnitDetail, RatesShowAsFactorsOrPercentagesAndACutAsWhatItTakesAway) {
    using Detail = AreaFightMenuUnitDetail;
    const AreaFightMenuBuffData buff{.attackSpeed = {{0, "AF_BUFF_ATTACKSPEED_UP_1", "AF_BUFF_ATTACKSPEED_DOWN_1"}},
                                     .moveSpeed = {},
                                     .attackRange = {},
                                     .skillCharge = {}};
    const auto lines = [&](Detail::StateValue value, ConditionKind up, ConditionKind down, bool inverted) {
        std::vector<Detail::Line> made;
        Detail::SetCreateItems(made, value, up, down, inverted, buff);
        return made;
    };
    EXPECT_TRUE(lines({}, ConditionKind::AttackUp, ConditionKind::AttackDown, false).empty());

    auto attack = lines({._NonFixedUpValue = 1.2f}, ConditionKind::AttackUp, ConditionKind::AttackDown, false);
    ASSERT_EQ(attack.size(), 1u);
    EXPECT_FLOAT_EQ(attack[0].value, 1.2f);
    EXPECT_FALSE(attack[0].isFixed);

    auto fixed = lines({._FixedUpValue = 30}, ConditionKind::AttackUp, ConditionKind::AttackDown, false);
    ASSERT_EQ(fixed.size(), 1u);
    EXPECT_TRUE(fixed[0].isFixed);
    EXPECT_FLOAT_EQ(fixed[0].value, 30);

    auto avoid = lines({._NonFixedUpValue = 1.1f}, ConditionKind::AvoidUp, ConditionKind::AvoidDown, false);
    ASSERT_EQ(avoid.size(), 1u);
    EXPECT_FLOAT_EQ(avoid[0].value, 110);

    // The damage cut's row has its rates swapped already: a cut to 0.8 is the up rate, a rise to 1.25 the down one,
    // which the defence-down text shows as it is.
    auto cut = lines({._NonFixedUpValue = 0.8f, ._NonFixedDownValue = 1.25f}, ConditionKind::DamageCutAtk,
                     ConditionKind::DefDown, true);
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_EQ(cut[0].value, 20);
    EXPECT_EQ(cut[0].kind, ConditionKind::DamageCutAtk);
    EXPECT_FLOAT_EQ(cut[1].value, 1.25f);
    EXPECT_EQ(cut[1].kind, ConditionKind::DefDown);
}

// The fight stands still under any dialog, a guide among them, as it does under its menu.
TEST_F(AreaFightOverlayTest, AnyDialogHoldsTheFight) {
    const Ref<AreaFightField> field = SceneObject::Create("field")->AddComponent<AreaFightField>();
    EXPECT_FALSE(field->IsFrozen());
    DialogManager::CreateDialog()->CreateYesNoDialog("Title", "Sure?", [](int) {});
    EXPECT_TRUE(field->IsFrozen());
    DialogManager::AllCloseDialog();
    EXPECT_FALSE(field->IsFrozen());
}

// Each player number reaches its own side's block, the player's own at its number and the opponent's at every other;
// a name key missing from the table shows as itself, and a hidden panel takes no touch before its fade has run.
TEST_F(AreaFightOverlayTest, TheBriefingFillsEachPlayersBlockAndTakesNoTouchOnceHidden) {
    LocalizedStrings::Get().SetStringTable(
        {{"BAT_CONFLICT_PLANNIG_17", "Formation"}, {"BAT_CONFLICT_PLANNIG_22", "Rate {0}"}});
    const Ref<SceneObject> root = Build(R"(<Panel>
        <BriefingUIManager m_Animator="#anim" m_PlayerFormation="#mine" m_EnemyFormation="#theirs"
            m_CanvasGroup="#group"/>
        <CanvasGroup id="group"/>
        <Animator id="anim" ints="animIndex" flags="animTrigger"><State name="Idle" length="10"/></Animator>
        <Repeat each="theirs, mine" as="part">
          <Image id="$part" name="$part">
            <BriefingFormationUI m_BaseLine="#${part}Line" m_Outline="#${part}Outline"
                m_FormationName="#${part}Formation" m_UserName="#${part}User" m_RatePoint="#${part}Rate"/>
            <Image id="${part}Outline"/><Image id="${part}Line"/>
            <Text id="${part}User" name="${part}User"/><Text id="${part}Rate" name="${part}Rate"/>
            <Text id="${part}Formation" name="${part}Formation"/>
          </Image>
        </Repeat>
      </Panel>)");
    const Ref<BriefingUIManager> briefing = root->GetComponent<BriefingUIManager>();
    briefing->Initialize(1, 2);
    EXPECT_FALSE(root->active());
    const auto text = [&](const std::string& id) { return root->FindChild(id)->GetComponent<Text>()->text(); };

    Formation formation;
    formation.name = "AF_NO_SUCH_FORMATION";
    briefing->SetFormation(1, formation);
    briefing->SetUserInfo(1, "Tamsin", AreaFightUserData{});
    AreaFightUserData rival;
    rival.ratePoint = 1520;
    briefing->SetUserInfo(0, "Rival", rival);
    EXPECT_EQ(text("mine/mineFormation"), "Formation:AF_NO_SUCH_FORMATION");
    EXPECT_EQ(text("mine/mineUser"), "Tamsin");
    EXPECT_EQ(text("mine/mineRate"), "Rate 0");
    EXPECT_EQ(text("theirs/theirsUser"), "Rival");
    EXPECT_EQ(text("theirs/theirsRate"), "Rate 1520");

    briefing->PlayAnimationShow();
    EXPECT_TRUE(briefing->takesInput());
    briefing->PlayAnimationHide();
    EXPECT_TRUE(root->active()) << "the fade takes it away";
    EXPECT_FALSE(briefing->takesInput());
    LocalizedStrings::Get().SetStringTable({});
}

// A field mark answers for the points on it and for none beside it, and an effect over it stands at its middle.
TEST_F(AreaFightOverlayTest, AFieldMarkIsTouchedWithinItsRectangle) {
    const Ref<SceneObject> mark = Build(R"(<Panel size="100 80" anchor="top-left" pos="200 -300"/>)");
    const Ref<AreaFightFieldUnitIcon> icon = mark->AddComponent<AreaFightFieldUnitIcon>();
    engine.Step();
    const Vec2 middle = Middle(icon);
    EXPECT_TRUE(icon->IsTouch(nullptr, middle));
    EXPECT_TRUE(icon->IsTouch(nullptr, middle + Vec2(48, 38)));
    EXPECT_FALSE(icon->IsTouch(nullptr, middle + Vec2(52, 0)));
    EXPECT_FALSE(icon->IsTouch(nullptr, middle + Vec2(0, -42)));
    const Vec3 effect = icon->GetEffectPosition(nullptr);
    EXPECT_NEAR(effect.x, mark->position().x, 0.01f);
    EXPECT_NEAR(effect.y, mark->position().y, 0.01f);
}

// An effect on the field keeps the size of its look through the close-up's zoom, and stands where it is put.
TEST_F(AreaFightOverlayTest, AFieldEffectKeepsItsSizeWhateverTheFieldsZoom) {
    const Ref<Camera> camera = SceneObject::Create("camera")->AddComponent<Camera>();
    camera->orthographic = true;
    camera->halfHeight = 667;
    for (const float zoom : {1.0f, 2.2f, 0.5f}) {
        const Ref<SceneObject> field = SceneObject::Create("field");
        field->SetLocalScale(Vec3(zoom, zoom, 0));
        const Ref<SceneObject> effect = SceneObject::Create("effect", *field);
        AreaFight::PlaceFieldEffect(*effect, *camera, *field, {120, 340, 0}, 5);
        const Vec3 shown = effect->worldScale();
        EXPECT_NEAR(shown.x, 667.0f, 0.01f) << zoom;
        EXPECT_NEAR(shown.y, 667.0f, 0.01f) << zoom;
        EXPECT_NEAR(effect->position().x, 120, 0.01f) << zoom;
        EXPECT_NEAR(effect->position().y, 340, 0.01f) << zoom;
    }
    // A field squashed to nothing across leaves the effect's own scale finite.
    const Ref<SceneObject> flat = SceneObject::Create("field");
    flat->SetLocalScale(Vec3(0, 1, 1));
    const Ref<SceneObject> effect = SceneObject::Create("effect", *flat);
    AreaFight::PlaceFieldEffect(*effect, *camera, *flat, {120, 340, 0}, 5);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(effect->localScale()[axis], 667.0f, 0.01f) << axis;
    }
}

// The overlay's effects are drawn by two cameras among the overlay canvases: those behind it under every panel and
// button, those in front over them; each keeps the layer of the menus' effects for when only those show.
TEST_F(AreaFightOverlayTest, EffectsBehindTheOverlayDrawUnderItsPanelsAndThoseInFrontOverThem) {
    const PackedLayouts layouts;
    const auto overlay = layouts.Load<ObjectTemplate>("areafight/overlay/area_fight_ui");
    ASSERT_TRUE(overlay);
    SceneObject& root = *overlay->root();
    const auto drawnAt = [&](UIVFXLayer layer) -> std::optional<int> {
        for (const Ref<LumoCamera>& camera : root.GetComponentsInTree<LumoCamera>(Include::Inactive)) {
            if (std::ranges::count(camera->DrawLayerTable, eDrawLayer(int(layer))) > 0) {
                return camera->GetComponent<LumoOverlay>()->order;
            }
        }
        return std::nullopt;
    };
    const auto systemLayer = [&](UIVFXLayer battle) -> std::optional<eDrawLayer> {
        for (const Ref<LumoLayerBattle>& layers : root.GetComponentsInTree<LumoLayerBattle>(Include::Inactive)) {
            if (std::ranges::count(layers->DrawLayersBattle, eDrawLayer(int(battle))) > 0) {
                return layers->DrawLayersSystem.at(0);
            }
        }
        return std::nullopt;
    };
    const Ref<Canvas> hud = root.GetComponentInTree<AreaFightUI>(Include::Inactive)->GetComponent<Canvas>();
    ASSERT_TRUE(hud);
    const auto back = drawnAt(UIVFXLayer::BattleMainBackOfUI);
    const auto front = drawnAt(UIVFXLayer::BattleMainFrontOfUI);
    ASSERT_TRUE(back && front);
    EXPECT_LT(*back, hud->order);
    EXPECT_GT(*front, hud->order);
    EXPECT_EQ(systemLayer(UIVFXLayer::BattleMainBackOfUI), eDrawLayer(int(UIVFXLayer::BattleSystemBackOfUI)));
    EXPECT_EQ(systemLayer(UIVFXLayer::BattleMainFrontOfUI), eDrawLayer(int(UIVFXLayer::BattleSystemFrontOfUI)));
}

} // namespace
} // namespace drevan
