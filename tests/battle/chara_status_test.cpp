/*
 * Checks that gauges stay within their limits for tiny and huge amounts, with the break maximum
 * read from an owner, and that a battle record ignores negative damage.
 */
#include <gtest/gtest.h>

#include "battle/rules/body_part.h"
#include "battle/rules/chara_status.h"
#include "support/no_hub_test.h"
#include "units/master/master_unit_info.h"
#include "units/master/player_unit_info.h"
#include "units/params/chara_param.h"

namespace drevan {
namespace {

using CharaStatusTest = NoHubTest;

struct Holder final : Tracked, CharaStatus::Owner {
    float brd = 50.9f;

    int GetMaxAp() const override { return 4; }
    float GetBrd() const override { return brd; }
    PartyPosType CurrentPosType() const override { return PartyPosType::Left; }
};

TEST_F(CharaStatusTest, TheGaugesFollowTheOwnersMaximum) {
    MasterUnitInfo master;
    master.spMax = 8;
    CharaParam param;
    param.masterInfo = std::make_shared<MasterUnitInfo>(master);
    param.unitInfo = std::make_shared<PlayerUnitInfo>();
    CharaStatus status(param);
    EXPECT_EQ(status.bpMax(), 1);
    Holder owner;
    status.SetOwner(owner);
    status.AddSp(INT_MAX);
    // The gauge already stands at 8, so a plain int sum would overflow here.
    status.AddSp(INT_MAX);
    EXPECT_EQ(status.sp(), 8);

    status.RecoverBp(0.01f);
    EXPECT_EQ(status.bp(), 1);
    status.SetBp(99);
    owner.brd = 10;
    // `SetBp(99)` was cut to 50, the whole part of 50.9. With the maximum now 10, the gauge is cut
    // to 10 before 5 is taken, while `bpDisp` keeps 50.
    status.DamageBp(5, 0);
    EXPECT_EQ(std::pair(status.bp(), status.bpDisp), std::pair(5, 50));
    owner.brd = 3;
    status.SkillBreak();
    EXPECT_EQ(status.bp(), 1);
}

TEST_F(CharaStatusTest, APartHealsFromNothingAndARecordIgnoresNegativeDamage) {
    BodyPart part{.hpMax = 30, .bpMax = 50};
    part.AddHp(10);
    part.RecoverBp(0.01f);
    EXPECT_EQ(part.hp, 10);
    // Unlike the status above, a part stays broken after so small a recovery.
    EXPECT_TRUE(part.isBreak());

    CharaBattleRecord record;
    // The total is 400 + 250 = 650; -7 changes neither figure.
    for (const int64_t damage : {400, -7, 250}) {
        record.UpdateAtkDamage(damage);
    }
    EXPECT_EQ(record.maxAtkDamage(), 400);
    EXPECT_EQ(record.atkDamage(), 650);
}

} // namespace
} // namespace drevan
