/*
 * Checks what a player would see on the enemy plates of a running story battle: bars, numbers,
 * weak point marks, attachments and the target gauge. The fixture opens the first story battle and
 * runs it for sixty frames. Some tests then call a plate directly and read the nodes below it;
 * others change a unit's HP or the aim and step frames, so that the change reaches the plate
 * through the battle. Tests that need another kind of quest switch the battle's category in place
 * and put the story value back at the end.
 */
#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/conditions/breakdown/status_icon_sprite.h"
#include "battle/flow/battle_info.h"
#include "battle/flow/battle_manager.h"
#include "battle/hud/ability_pop_up.h"
#include "battle/hud/attack_target_status_gauge.h"
#include "battle/hud/battle_ui.h"
#include "battle/hud/break_attachment_ui.h"
#include "battle/hud/enemy_attachment_dialog.h"
#include "battle/hud/enemy_panel.h"
#include "battle/hud/status_icon.h"
#include "battle/hud/weak_points_ui.h"
#include "battle/rules/game_status.h"
#include "battle/story_battle_fixture.h"
#include "data/text/localize.h"
#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "shell/shared_objects_master_data.h"
#include "units/abilities/ability_info.h"
#include "units/attachments/attachment_icon.h"
#include "units/master/master_data_holder.h"
#include "units/params/chara_param.h"

namespace drevan {
namespace {

using WeakType = EnemyUnitInfo::WeakType;

/// The plates of the first story battle, with the weak points, attachments and target gauge that it is given.
class EnemyPlates : public StoryBattleFixture {
protected:
    void SetUp() override {
        LogIn("ranked");
        OpenStoryBattle(0);
        engine.StepFrames(60);
    }

    static BattleUI& ui() { return *battle().battleUI(); }
    static EnemyPanel& plate(size_t index) { return *ui().enemyPanels().at(index); }
    // Goes by the mark's own active flag, because the strip keeps marks it has made and hides
    // those it does not need. The order of marks() is kept.
    static std::vector<Ref<SceneObject>> ShownMarks(const WeakpointsUI& strip) {
        std::vector<Ref<SceneObject>> shown;
        for (const Ref<SceneObject>& mark : strip.marks()) {
            if (mark->active()) {
                shown.push_back(mark);
            }
        }
        return shown;
    }
};

// One HP of a million would fill 0.000001 of the bar, yet 0.02 is expected: a living enemy's fill
// has a floor. Half HP is shown as it is, and zero turns on the dead mark.
TEST_F(EnemyPlates, ALivingEnemysBarNeverLooksEmptyAndAFallenOnesIsEmptyAndMarked) {
    EnemyPanel& first = plate(0);
    const auto bar = [&] { return first.object().FindInTree("hp")->GetComponent<Image>()->amount(); };
    const Ref<SceneObject> dead = first.object().FindInTree("dead");
    first.SetHpGauge(1, 1000000);
    EXPECT_FLOAT_EQ(bar(), 0.02f);
    EXPECT_FALSE(dead->active());
    first.SetHpGauge(500000, 1000000);
    EXPECT_FLOAT_EQ(bar(), 0.5f);
    first.SetHpGauge(0, 1000000);
    EXPECT_EQ(bar(), 0);
    EXPECT_TRUE(dead->active());
}

TEST_F(EnemyPlates, TheHpNumberIsARaidBossesWithSeparatorsAPvPUnitsInPlainDigitsAndNoOneElses) {
    BattleInfo& info = CurrentBattle();
    const QuestType story = info.questCategory;
    const auto number = [](EnemyPanel& panel) { return panel.object().FindInTree("hpNum")->GetComponent<Text>(); };
    plate(0).SetHpGauge(1234, 5000);
    EXPECT_EQ(number(plate(0))->text(), " ") << "a story plate writes no number";

    // The plate that just wrote a blank is used again: the category counts when SetHpGauge runs,
    // not when the plate is made.
    info.questCategory = QuestType::PvP;
    struct Case {
        int64_t hp;
        const char* shown;
        Color color;
    };
    // Against a maximum of 5000 these are full, half and a fifth: green at 1.0, white at 0.5, red
    // at 0.2. Where one colour gives way to the next is not pinned here.
    for (const Case& c : {Case{5000, "5000", Color::FromBytes(109, 255, 0)}, Case{2500, "2500", kWhite},
                          Case{1000, "1000", Color::FromBytes(255, 0, 0)}}) {
        plate(0).SetHpGauge(c.hp, 5000);
        EXPECT_EQ(number(plate(0))->text(), c.shown);
        EXPECT_EQ(number(plate(0))->color(), c.color) << c.hp;
    }

    info.questCategory = QuestType::Raid;
    EnemyPanel& boss = *ui().bossPanel();
    // Initialize follows the change of category, because the boss panel has to come up as a raid
    // gauge.
    boss.Initialize();
    ASSERT_TRUE(boss.IsRaidHpGauge());
    boss.SetHpGauge(1234567, 2000000);
    EXPECT_EQ(number(boss)->text(), "1,234,567");
    info.questCategory = story;
}

TEST_F(EnemyPlates, APvPPlateShowsItsSkillGaugeAndMovesItsPopUpsByItsPlace) {
    BattleInfo& info = CurrentBattle();
    const QuestType story = info.questCategory;
    info.questCategory = QuestType::PvP;
    struct Case {
        PartyPosType pos;
        Vec2 shift;
    };
    using enum PartyPosType;
    constexpr float up = EnemyPanel::kFrontPopUpsRaised;
    constexpr float down = -EnemyPanel::kBackPopUpsLowered;
    for (const Case& c : {Case{Leader, {0, up}}, Case{Left, {0, up}}, Case{Right, {0, up}}, Case{SubLeader, {0, down}},
                          Case{SubRight, {0, down}}}) {
        const Ref<SceneObject> made =
            Resources::Load<ObjectTemplate>("battle/hud/enemy_plate")->Instantiate(plate(0).object().parent());
        EnemyPanel& pvp = *made->GetComponent<EnemyPanel>();
        pvp.SetBattleUI(&ui());
        pvp.SetPosType(c.pos);
        const Ref<UiRect> pops = made->GetComponentInTree<AbilityPopUp>(Include::Inactive)->object().rect();
        // Has to be read before the step: the plate moves its pop-ups during that frame, and the
        // case compares only the difference.
        const Vec2 rest = pops->anchoredPosition();
        engine.Step();
        EXPECT_EQ(pops->anchoredPosition() - rest, c.shift) << int(c.pos);
        EXPECT_TRUE(made->FindInTree("skill")->active());
        Destroy(made);
    }
    info.questCategory = story;
    // The story plate was in the scene during the five PvP frames above and must still have its
    // gauge off.
    EXPECT_FALSE(plate(0).object().FindInTree("skill")->active()) << "a story plate shows no skill gauge";
}

TEST_F(EnemyPlates, AFallenEnemysRedBarRunsOutAtOnceAndALivingOnesWaits) {
    EnemyPanel& first = plate(0);
    EnemyPanel& second = plate(1);
    ASSERT_TRUE(first.battleActor && second.battleActor);
    const auto damage = [](EnemyPanel& panel) {
        return panel.object().FindInTree("damage")->GetComponent<Image>()->amount();
    };
    // HP is written to the units, not to the plates, so the plates have to notice the loss while
    // frames run. Half the maximum leaves the second enemy alive.
    second.battleActor->charaStatus()->hpNode.SetHp(second.charaStatus->GetHpMax() / 2);
    first.battleActor->charaStatus()->hpNode.SetHp(0);
    // Seventy frames are enough for the fallen enemy's red bar to reach 0, while the living one's
    // must not yet have started to shrink from 1.
    engine.StepFrames(70);
    EXPECT_EQ(damage(first), 0) << "the fallen one's bar ran out in the second after its fall";
    EXPECT_FLOAT_EQ(damage(second), 1) << "a living one's red bar shows the hit for a while";
}

TEST_F(EnemyPlates, TheTargetGaugeStaysOverTheTargetAndMovesWithTheAim) {
    EnemyPanel& first = plate(0);
    EnemyPanel& second = plate(1);
    ASSERT_TRUE(first.battleActor && second.battleActor);
    battle().SetTargetEnemy(first.battleActor->posType(), -1);
    battle().SetTargetEnemy();
    // The plates are bound anew every frame: that must not put the gauge away.
    engine.StepFrames(10);
    ASSERT_TRUE(first.targetGauge());
    EXPECT_TRUE(first.TargetGaugeIsDisp());
    EXPECT_EQ(first.targetGauge()->actor(), first.battleActor);
    EXPECT_FALSE(second.TargetGaugeIsDisp());

    battle().SetTargetEnemy(second.battleActor->posType(), -1);
    battle().SetTargetEnemy();
    engine.StepFrames(2);
    EXPECT_FALSE(first.TargetGaugeIsDisp());
    EXPECT_TRUE(second.TargetGaugeIsDisp());
    EXPECT_TRUE(second.RectTargetGaugeHp());
}

TEST_F(EnemyPlates, AFallenEnemysPlateGoesToTheUnitThatTakesItsPlace) {
    // The second wave keeps a unit in reserve behind a front enemy.
    GameStatus& status = *battle().BattleGameStatus();
    ASSERT_LT(status.sessionIndex, status.maxSessionIndex);
    // The first wave is felled without an attack: HP is set to zero first, and UpdateDeadActor
    // then handles a unit that is already dead.
    for (const Ref<BattleActor>& enemy : battle().charaManager()->GetActors(PlayerSide::Second)) {
        enemy->charaStatus()->hpNode.SetHp(0);
        battle().UpdateDeadActor(enemy, -1, false, false);
    }
    StepUntil([&] { return status.sessionIndex == 1 && battle().CurrentState() == BattleState::PlayerControl; });
    const CharaManager& roster = *battle().charaManager();
    Ref<BattleActor> fallen;
    Ref<BattleActor> reserve;
    // Takes the first front place whose back place is occupied. If nobody stands behind Leader,
    // Left is tried next; the unit in front becomes the one to fall.
    for (const PartyPosType front : {PartyPosType::Leader, PartyPosType::Left, PartyPosType::Right}) {
        reserve = roster.GetCharaByPosType(GetBackPosType(front), PlayerSide::Second);
        if (reserve) {
            fallen = roster.GetCharaByPosType(front, PlayerSide::Second);
            break;
        }
    }
    ASSERT_TRUE(fallen && reserve);
    // A plate counts only if it is both active and bound to the unit, so a hidden plate that still
    // points at it is left out.
    const auto showing = [&](const Ref<BattleActor>& unit) {
        return std::ranges::count_if(ui().enemyPanels(), [&](const Ref<EnemyPanel>& panel) {
            return panel->object().active() && panel->battleActor == unit;
        });
    };
    ASSERT_EQ(showing(fallen), 1);
    ASSERT_EQ(showing(reserve), 0) << "the reserve waits without a plate of its own";
    const auto panel =
        std::ranges::find_if(ui().enemyPanels(), [&](const Ref<EnemyPanel>& p) { return p->battleActor == fallen; });
    // The search cannot come back empty, as one plate was just found showing this unit. The
    // reference is held across the fall to prove that this same plate is bound again.
    EnemyPanel& plate = **panel;

    fallen->charaStatus()->hpNode.SetHp(0);
    battle().UpdateDeadActor(fallen, -1, false, false);
    // The reserve must have reached the fallen unit's base place and come to rest there; two more
    // frames then let the plate catch up.
    StepUntil([&] { return reserve->posType() == fallen->BasePosType() && reserve->isIdleStat(); });
    engine.StepFrames(2);

    EXPECT_EQ(showing(fallen), 0) << "no plate stays on the fallen unit";
    ASSERT_EQ(plate.battleActor, reserve);
    EXPECT_EQ(plate.charaStatus, reserve->charaStatus());
    EXPECT_EQ(plate.object().FindInTree("name")->GetComponent<Text>()->text(), reserve->charaParam->name);
    // A full bar and no mark: what the plate showed for the fallen unit must not carry over to the
    // reserve.
    EXPECT_FLOAT_EQ(plate.object().FindInTree("hp")->GetComponent<Image>()->amount(), 1);
    EXPECT_FALSE(plate.object().FindInTree("dead")->active());
    EXPECT_EQ(ui().GetEnemyPanel(*reserve).get(), &plate);
}

TEST_F(EnemyPlates, WeakPointsShowHiddenInAStripThatFitsThemAndARevealShowsWhatTheyAre) {
    EnemyPanel& panel = plate(0);
    const Ref<WeakpointsUI> strip = panel.weakPointsUI();
    ASSERT_TRUE(strip);
    EXPECT_TRUE(ShownMarks(*strip).empty()) << "the story's enemies have no weak points";

    const EnemyUnitInfo::Weak paralysis{WeakType::Condition, 34};
    // Written before InitializeWeakPoints, which makes the marks from this list. The condition
    // sits in the middle, so finding it takes a real match.
    panel.battleActor->charaParam->weak = {{WeakType::Attribute, 0}, paralysis, {WeakType::Affiliation, 0}};
    panel.InitializeWeakPoints();
    ASSERT_EQ(ShownMarks(*strip).size(), 3u);
    // Two levels above a mark is the strip's base, whose width is 100 when it holds three marks.
    const Ref<SceneObject> base = ShownMarks(*strip).front()->parent()->parent();
    EXPECT_FLOAT_EQ(base->rect()->width(), 100);
    const Ref<WeakPointUI> mark = panel.GetWeakpointObj(paralysis);
    ASSERT_TRUE(mark);
    const auto hidden = mark->markImage()->sprite();
    ASSERT_TRUE(hidden);
    // The type alone is not a match: Condition with value 1 finds nothing while Condition 34 is on
    // the strip.
    EXPECT_FALSE(panel.GetWeakpointObj({WeakType::Condition, 1}));

    ui().CreateEffectWeakpoint(*panel.battleActor, paralysis);
    engine.StepFrames(4);
    const auto& icons = ui().battleUIResourceManager()->statusIcons();
    // For a Condition weak point the value is a ConditionKind, so 34 picks the status icon that
    // must now stand on the mark.
    EXPECT_EQ(mark->markImage()->sprite(), icons->GetSprite(ConditionKind(34)));
    EXPECT_NE(mark->markImage()->sprite(), hidden);

    // A unit without weak points hides the strip and the marks made before.
    panel.battleActor->charaParam->weak.clear();
    panel.InitializeWeakPoints();
    EXPECT_TRUE(ShownMarks(*strip).empty());
    EXPECT_FALSE(base->active());
}

TEST_F(EnemyPlates, AttachmentsFillTheirSlotsBreakGreyAndListBrokenFirst) {
    EnemyPanel& panel = plate(0);
    BattleActor& enemy = *panel.battleActor;
    const Ref<BreakAttachmentUI> row = panel.attachmentRow();
    ASSERT_TRUE(row);
    const auto& abilities = MasterDataHub().masterDataHolder->abilityInfos;
    enemy.charaParam->breakAbilityInfos = {abilities.Find(40001), abilities.Find(40002)};
    ASSERT_TRUE(enemy.charaParam->breakAbilityInfos[0] && enemy.charaParam->breakAbilityInfos[1]);
    enemy.attachmentCountMax = 2;
    enemy.UseAttachment = true;

    EXPECT_TRUE(row->InitAttachmentIcon(enemy, *panel.charaStatus, false, 0).empty());
    const std::vector<std::string>& names = row->GetAbilityIconNames();
    ASSERT_EQ(names.size(), 4u);
    EXPECT_FALSE(names[0].empty());
    EXPECT_FALSE(names[1].empty());
    EXPECT_EQ(names[2], "");
    EXPECT_EQ(names[3], "");

    // Breaking a slot returns the image that it has greyed, and a slot out of range returns null.
    // Resurrection of the same slot brings back white.
    const Ref<RawImage> broken = row->BreakedAttachment(0);
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->color(), kGray);
    EXPECT_FALSE(row->BreakedAttachment(7)) << "a slot the row does not have";
    EXPECT_EQ(row->ResurrectionAttachment(0)->color(), kWhite);

    // The list marks as many as are broken, from the first.
    enemy.attachmentBreakIndex = 1;
    // With a break index of 1 the dialog shows one broken label and still lists both names.
    ui().SetEnemyAttachmentDialog(panel.battleActor);
    const Ref<EnemyAttachmentDialog> dialog = ui().attachmentDialog();
    ASSERT_TRUE(dialog && dialog->IsShown());
    const std::vector<Ref<Text>> texts = dialog->object().GetComponentsInTree<Text>();
    const auto shownText = [&](const std::string& key) {
        return std::ranges::count_if(texts, [&](const Ref<Text>& text) {
            return text->object().activeInHierarchy() && text->text() == Localize(key);
        });
    };
    EXPECT_EQ(shownText("BAT_ATTACHMENT_BROKEN"), 1);
    EXPECT_EQ(shownText("ABI_NA_40001"), 1);
    EXPECT_EQ(shownText("ABI_NA_40002"), 1);
    // Each listed attachment shows its icon, framed as in the unit screens; an empty row none.
    const auto icons = dialog->object().GetComponentsInTree<AttachmentIcon>();
    EXPECT_EQ(std::ranges::count_if(icons,
                                    [](const Ref<AttachmentIcon>& icon) { return icon->object().activeInHierarchy(); }),
              2);
    ui().BackKeyClose();
    EXPECT_FALSE(dialog->IsShown());
}

} // namespace
} // namespace drevan
