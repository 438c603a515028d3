#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/flow/battle_info.h"
#include "battle/flow/battle_manager.h"
#include "battle/hud/battle_ui.h"
#include "battle/hud/enemy_panel.h"
#include "battle/hud/hp_gauge_controller.h"
#include "battle/presentation/effects/battle_effect.h"
#include "battle/rules/battle_param.h"
#include "battle/rules/game_status.h"
#include "battle/story_battle_fixture.h"
#include "engine/effects/lumo_instance.h"
#include "engine/ui/image.h"
#include "shell/shared_objects_battle_data.h"
#include "units/params/chara_param.h"

namespace drevan {
namespace {

using State = BattleManager::State;

/// The last wave of the boss episode (its part-made boss), reached by letting the waves before it fall.
class BossWave : public StoryBattleFixture {
protected:
    Ref<BattleActor> OpenBossWave(bool isRaid) {
        LogIn("ranked");
        server.Command("cleared 1052");
        Refresh();
        OpenStoryBattle(2, 4);
        BattleInfo& info = CurrentBattle();

        GameStatus& status = *battle().BattleGameStatus();
        while (status.sessionIndex < status.maxSessionIndex) {
            const int wave = status.sessionIndex;
            if (wave + 1 == status.maxSessionIndex && isRaid) {
                // The story's boss, fought as a raid's; its plate is made again as a raid's is.
                info.questCategory = QuestType::Raid;
                battle().battleUI()->bossPanel()->Initialize();
            }
            for (const Ref<BattleActor>& enemy : battle().charaManager()->GetActors(PlayerSide::Second)) {
                enemy->charaStatus()->hpNode.SetHp(0);
                battle().UpdateDeadActor(enemy, -1, false, false);
            }
            StepUntil(
                [&] { return status.sessionIndex == wave + 1 && battle().CurrentState() == State::SessionStart; });
        }
        for (const Ref<BattleActor>& enemy : battle().charaManager()->GetActors(PlayerSide::Second)) {
            if (enemy->charaParam->isBoss()) {
                return enemy;
            }
        }
        return nullptr;
    }
};

TEST_F(BossWave, ARaidBossWearsItsAuraAtItsWaistAndLosesItWhenItFalls) {
    const Ref<BattleActor> boss = OpenBossWave(true);
    ASSERT_TRUE(boss);
    ASSERT_TRUE(boss->bossAuraEffect);
    // It comes on after the tuning's delay.
    StepUntil([&] { return battle().CurrentState() == State::PlayerControl && boss->isIdleStat(); });
    ASSERT_TRUE(boss->bossAuraEffect);
    EXPECT_TRUE(NearlyEqual(boss->bossAuraEffect->lumo()->object().position(), boss->transformWaist()->position()));

    boss->charaStatus()->hpNode.SetHp(0);
    battle().UpdateDeadActor(boss, -1, false, false);
    StepUntil([&] { return !boss->bossAuraEffect; });
}

TEST_F(BossWave, ARaidBossShowsItsHpInLayersThatDrainOneAfterAnother) {
    const Ref<BattleActor> boss = OpenBossWave(true);
    ASSERT_TRUE(boss);
    StepUntil([&] { return battle().CurrentState() == State::PlayerControl && boss->isIdleStat(); });
    EnemyPanel& plate = *battle().battleUI()->bossPanel();
    ASSERT_TRUE(plate.IsRaidHpGauge());
    const Ref<HpGaugeController> layers = plate.object().GetComponentInTree<HpGaugeController>();
    ASSERT_TRUE(layers && layers->object().activeInHierarchy());
    const int64_t layer = BattleDataHub().battleParam->raidHpGaugeParam.oneGaugeValue;
    // A raid boss's HP is many layers deep: four and a half here.
    const int64_t hpMax = 4 * layer + layer / 2;
    boss->charaStatus()->hpNode.SetMaxHp(hpMax);
    boss->charaStatus()->hpNode.SetHp(hpMax);
    plate.SetHpGaugeCount();
    EXPECT_EQ(layers->nowTargetGaugeCount(), 5);
    StepUntil([&] { return std::abs(layers->HpBar(0)->amount() - 0.5f) < 1e-4f; });

    // A hit into the next layer moves the display on by one slot and shows the rest of that layer.
    const int before = layers->nowTargetGaugeCount();
    const int64_t hp = (before - 2) * layer + layer / 4;
    boss->charaStatus()->hpNode.SetHp(hp);
    StepUntil([&] { return layers->nowTargetGaugeCount() == before - 1; });
    EXPECT_EQ(layers->currentIndex(), 1);
    EXPECT_NEAR(layers->HpBar(1)->amount(), 0.25f, 1e-4f);
    EXPECT_EQ(layers->HpBar(0)->amount(), 0);
    // The emptied layer's damage bar drains away first, then hands over to the one in play.
    StepUntil([&] { return layers->currentDamageIndex() == 1; });
    EXPECT_EQ(layers->DamageBar(0)->amount(), 0);
    StepUntil([&] { return layers->DamageBar(1)->amount() == layers->HpBar(1)->amount(); });
    // The colours take turns: the bar in play and the background beneath it differ.
    const auto& colours = BattleDataHub().battleParam->raidHpGaugeParam.gaugeColor;
    ASSERT_GE(colours.size(), 2u);
    EXPECT_NE(layers->HpBar(1)->color(), layers->Background()->color());

    // The last layer has black beneath it.
    boss->charaStatus()->hpNode.SetHp(layer / 2);
    for (int i = 0; i < 200 && layers->nowTargetGaugeCount() != 1; ++i) {
        engine.Step();
    }
    EXPECT_EQ(layers->nowTargetGaugeCount(), 1);
    EXPECT_EQ(layers->Background()->color(), kBlack);
}

/// The slot whose bar is drawn on top at the share x of the gauge's width, or -1 where none of the bars reaches.
int SlotShownAt(const HpGaugeController& layers, bool damage, float x) {
    int shown = -1;
    for (int slot = 0; slot < 3; ++slot) {
        const Ref<Image> bar = damage ? layers.DamageBar(size_t(slot)) : layers.HpBar(size_t(slot));
        if (bar->amount() >= x &&
            (shown < 0 ||
             bar->object().siblingIndex() >
                 (damage ? layers.DamageBar(size_t(shown)) : layers.HpBar(size_t(shown)))->object().siblingIndex())) {
            shown = slot;
        }
    }
    return shown;
}

TEST_F(BossWave, ARaidBossGaugeShowsEachLossOfTheLayerInPlay) {
    const Ref<BattleActor> boss = OpenBossWave(true);
    ASSERT_TRUE(boss);
    StepUntil([&] { return battle().CurrentState() == State::PlayerControl && boss->isIdleStat(); });
    EnemyPanel& plate = *battle().battleUI()->bossPanel();
    const Ref<HpGaugeController> layers = plate.object().GetComponentInTree<HpGaugeController>();
    ASSERT_TRUE(layers);
    const int64_t layer = BattleDataHub().battleParam->raidHpGaugeParam.oneGaugeValue;
    // Three layers, whole: the one in play fills the gauge, whatever the slots that come after it.
    boss->charaStatus()->hpNode.SetMaxHp(3 * layer);
    boss->charaStatus()->hpNode.SetHp(3 * layer);
    layers->Initialize();
    plate.SetHpGaugeCount();
    engine.Step();
    EXPECT_EQ(SlotShownAt(*layers, false, 0.99f), layers->currentIndex());
    // What a hit took stands apart from every layer's colour, the red one too.
    const auto& colours = BattleDataHub().battleParam->raidHpGaugeParam.gaugeColor;
    for (size_t slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(std::count(colours.begin(), colours.end(), layers->DamageBar(slot)->color()), 0) << slot;
    }

    // A quarter of the top layer lost: that quarter turns to the damage bar, then drains to what lies beneath.
    boss->charaStatus()->hpNode.SetHp(3 * layer - layer / 4);
    StepUntil([&] { return std::abs(layers->HpBar(size_t(layers->currentIndex()))->amount() - 0.75f) < 1e-4f; });
    EXPECT_EQ(SlotShownAt(*layers, false, 0.5f), layers->currentIndex());
    EXPECT_EQ(SlotShownAt(*layers, false, 0.9f), -1);
    EXPECT_EQ(SlotShownAt(*layers, true, 0.9f), layers->currentDamageIndex());
    StepUntil([&] { return SlotShownAt(*layers, true, 0.9f) == -1; });

    // Halfway into the next layer, the next slot shows that half, and nothing stands over the rest.
    boss->charaStatus()->hpNode.SetHp(2 * layer - layer / 2);
    StepUntil([&] { return layers->nowTargetGaugeCount() == 2; });
    EXPECT_EQ(layers->currentIndex(), 1);
    EXPECT_EQ(SlotShownAt(*layers, false, 0.4f), 1);
    EXPECT_EQ(SlotShownAt(*layers, false, 0.6f), -1);
    StepUntil([&] { return SlotShownAt(*layers, true, 0.6f) == -1; });
}

TEST_F(BossWave, AStoryBossHasNoAuraAndAPlainHpBar) {
    const Ref<BattleActor> boss = OpenBossWave(false);
    ASSERT_TRUE(boss);
    StepUntil([&] { return battle().CurrentState() == State::PlayerControl; });
    EXPECT_FALSE(boss->bossAuraEffect);
    EXPECT_FALSE(battle().battleUI()->bossPanel()->IsRaidHpGauge());
}

} // namespace
} // namespace drevan
