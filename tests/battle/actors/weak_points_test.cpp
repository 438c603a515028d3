/*
 * Checks how an enemy's weak points are revealed and restored, and how the index of its current
 * attachment moves. The tests work on one enemy leader and read the display flags of its status,
 * where a flag's position is that of the weak point in the unit's list.
 */
#include "battle/actors/battle_unit_fixture.h"
#include "units/params/chara_param.h"

namespace drevan {
namespace {

using WeakType = EnemyUnitInfo::WeakType;

class WeakPoints : public BattleUnitFixture {
protected:
    // Bleed stands at 0 and 2 so that a search stopping at the first match is caught; 1 and 3 must
    // stay hidden.
    Ref<BattleActor> Enemy() {
        auto unit = Unit(kRowan);
        unit->weak = {{WeakType::Condition, int(ConditionKind::Bleed)},
                      {WeakType::Attribute, 0},
                      {WeakType::Condition, int(ConditionKind::Bleed)},
                      {WeakType::Condition, int(ConditionKind::Confused)}};
        return Add(PlayerSide::Second, PartyPosType::Leader, unit);
    }
};

TEST_F(WeakPoints, AConditionRevealsEveryWeakPointOfItsKindAndOnlyThose) {
    const auto enemy = Enemy();
    enemy->weakPointApply(ConditionKind::Paralysed);
    EXPECT_TRUE(std::ranges::none_of(enemy->charaStatus()->dispWeakFlg, std::identity()));
    enemy->weakPointApply(ConditionKind::Bleed);
    enemy->weakPointApply(ConditionKind::Bleed);
    const std::vector<bool>& flags = enemy->charaStatus()->dispWeakFlg;
    EXPECT_TRUE(flags.at(0) && flags.at(2));
    // The flag list may be shorter than the weak points, hence the size check before index 3.
    EXPECT_FALSE(flags.at(1) || (flags.size() > 3 && flags[3]));
}

TEST_F(WeakPoints, ARestoreIgnoresFlagsPastTheWeakPoints) {
    const auto enemy = Enemy();
    enemy->charaStatus()->dispAwakeWeakFlg = {false, false};
    // Six flags are cut to the four weak points, and three awake flags to the two already there.
    enemy->restoreMileStoneWeakpoints({true, false, true, true, true, true}, {true, true, true});
    EXPECT_EQ(enemy->charaStatus()->dispWeakFlg, (std::vector<bool>{true, false, true, true}));
    EXPECT_EQ(enemy->charaStatus()->dispAwakeWeakFlg, (std::vector<bool>{true, true}));
}

TEST_F(WeakPoints, TheBreakIndexStaysWithinTheAttachments) {
    const auto enemy = Enemy();
    enemy->attachmentCountMax = 3;
    enemy->attachmentIndexList = {4, 7, 9};
    EXPECT_EQ(enemy->GetAttachmentNowSlotID(), 4);
    // Five steps from 0 stop at attachmentCountMax, 3. One step back gives index 2, which is slot
    // 9, with 3 - 2 = 1 left to break.
    for (int i = 0; i < 5; ++i) {
        enemy->UpdateAttachmentIndex(true);
    }
    EXPECT_EQ(enemy->GetNowAttachmentBreakIndex(), 3);
    EXPECT_EQ(enemy->GetAttachmentNowSlotID(), 0) << "past the list";
    enemy->UpdateAttachmentIndex(false);
    EXPECT_EQ(enemy->GetAttachmentNowSlotID(), 9);
    EXPECT_EQ(enemy->RemainBreakAttachments(), 1);
}

} // namespace
} // namespace drevan
