/*
 * Checks how ability and trigger rows, made of a text parameter and a few integers, are turned
 * into typed parameters. The helpers Ability and Trigger build an object and run its parsing step;
 * the tests then read the one typed view that fits the kind. Rows that are too short must throw,
 * while unreadable numbers become -1. The packed identity bits and the binary round trip of a
 * trigger are covered as well.
 */
#include <gtest/gtest.h>

#include "battle/conditions/ability_info.h"
#include "data/master/binary_record.h"

namespace drevan {
namespace {

AbilityInfo Ability(AbilityInfo::Kind kind, std::string param, std::vector<int> args) {
    AbilityInfo info;
    info.kind = kind;
    info.param = std::move(param);
    info.args = std::move(args);
    // Has to come last, since it works out the typed parameters from the kind, param and args set
    // above.
    info.Initialize();
    return info;
}

using Kind = AbilityInfo::Kind;
using CalcType = BaseInfo::CalcType;

TEST(AbilityInfo, EachKindReadsItsNumbersFromTheRow) {
    const AbilityInfo anti = Ability(Kind::Anti, "15", {2, 4, 1, 3, -1, 27});
    ASSERT_NE(anti.parameters.antiInfo(), nullptr);
    const auto& versus = *anti.parameters.antiInfo();
    EXPECT_EQ(versus.calcType, CalcType::Ratio);
    EXPECT_EQ(versus.targetKind, AbilityTargetKind::Attribute);
    EXPECT_EQ(versus.targets, (std::vector{1, 3}));
    EXPECT_EQ(versus.breakGain, 100.0f);
    EXPECT_EQ(versus.division, AbilityDivision::NormalAttack);
    // Anti returns just the share: 15% of 200 is 30. With true the break gain of 100% is used
    // instead, which gives the full 200.
    EXPECT_FLOAT_EQ(versus.GetAmount(200, false), 30);
    EXPECT_FLOAT_EQ(versus.GetAmount(200, true), 200);
    // The parameters hold one kind at a time, so asking for another kind yields null.
    EXPECT_EQ(anti.parameters.guardInfo(), nullptr);

    const AbilityInfo support = Ability(Kind::Support, "10:20:30:40", {int(AbilityDivision::StatusALL), 2, 0});
    const auto& all = *support.parameters.supportInfo();
    EXPECT_EQ(all.gainArray, (std::vector<float>{10, 20, 30, 40}));
    EXPECT_EQ(all.gain, 0);
    // Unlike the anti amount, this includes the base: Atk takes the second of the four gains, so
    // 100 becomes 100 + 20.
    EXPECT_FLOAT_EQ(all.GetAmount(100, ConditionParam::Atk), 120);

    const AbilityInfo multiple = Ability(Kind::Multiple, "501", {502, 503});
    // The id in param comes first, the args follow, and unused places up to six stay 0.
    EXPECT_EQ(multiple.parameters.multipleInfo()->getIds(), (std::array{501, 502, 503, 0, 0, 0}));
    EXPECT_EQ(Ability(Kind::Multiple, "x", {}).parameters.multipleInfo()->getIds()[0], -1);
    EXPECT_EQ(Ability(Kind::Formation, "", {}).parameters.formationInfo()->GetFormationId(), -1);
    EXPECT_EQ(Ability(Kind::Max, "1", {}).parameters.commonInfo.index(), 0u);
}

TEST(AbilityInfo, ABuffNamesItsTargetsOnlyWhenItSelectsThem) {
    // The third number, 0, means no selection, so the 4 and 9 after it are ignored. In the next
    // row it is 2, and the numbers behind it are read as a target kind and its targets.
    const auto& plain = *Ability(Kind::Buff, "77", {50, -1, 0, 4, 9}).parameters.buffInfo();
    EXPECT_EQ(std::tuple(plain.id, plain.prob, plain.sustainTurn, plain.targetSelect), std::tuple(77, 50, -1, false));
    EXPECT_EQ(plain.targetType, AbilityRange{});
    EXPECT_TRUE(plain.targets.empty());

    const auto& chosen = *Ability(Kind::Buff, "77", {50, 3, 2, 4, 1, 3}).parameters.buffInfo();
    EXPECT_EQ(chosen.targetType, AbilityRange::FriendAll);
    EXPECT_EQ(chosen.targetKind, AbilityTargetKind::Attribute);
    EXPECT_EQ(chosen.targets, (std::vector{1, 3}));
    EXPECT_TRUE(Ability(Kind::Buff, "77", {50, 3, 2, 4}).parameters.buffInfo()->targets.empty());
}

TEST(AbilityInfo, TooFewNumbersAreRefused) {
    // The needed length can depend on the content: a Buff row whose third number selects targets
    // must also name a target kind, so {50, 3, 1} is refused.
    const std::pair<Kind, std::vector<int>> shortRows[] = {
        {Kind::Buff, {50, 3}},          {Kind::Buff, {50, 3, 1}},
        {Kind::Anti, {2, 4, 1, 3, -1}}, {Kind::Guard, {2, 4, 1}},
        {Kind::Support, {1, 2}},        {Kind::GrowthWeapon, {2}},
        {Kind::Sleep, {1, 2, 3}},       {Kind::OutGame, {int(OutGameKind::RewardUp)}},
    };
    for (const auto& [kind, args] : shortRows) {
        EXPECT_THROW(Ability(kind, "1", args), std::out_of_range) << EnumName(kind) << " " << args.size();
    }
}

TEST(AbilityInfo, IdentityBitsCoverEveryIndex) {
    // The index sits in steps of 256, so 5 gives 1280. Indexes outside 1 to 5 share the value 9 *
    // 256 = 2304.
    const std::pair<int, int> parts[] = {{0, 2304}, {1, 256}, {5, 1280}, {6, 2304}, {-1, 2304}};
    for (const auto& [index, bit] : parts) {
        EXPECT_EQ(AbilityInfo::getPartsBit(index), bit) << index;
    }
    // Steps of 16 here: 6 gives 96, and an index outside 1 to 6 falls back to the value of 1.
    const std::pair<int, int> types[] = {{0, 16}, {1, 16}, {2, 32}, {6, 96}, {7, 16}, {-3, 16}};
    for (const auto& [index, bit] : types) {
        EXPECT_EQ(AbilityInfo::getAbilityTypeBit(index), bit) << index;
    }
    EXPECT_EQ(AbilityInfo::getPosBit(PartyPosType::Left), 8192);
    EXPECT_EQ(AbilityInfo::getPosBit(PartyPosType::None), 0);
    EXPECT_NE(AbilityInfo::getPosBit(PartyPosType::SubLeft), AbilityInfo::getPosBit(PartyPosType::SubRight));
    EXPECT_EQ(AbilityInfo::getSideBit(PlayerSide::Second), 0x20000);
}

AbilityTrigger Trigger(AbilityTrigger::Kind kind, std::string_view values) {
    AbilityTrigger trigger;
    trigger.LoadRecord(kind, values);
    return trigger;
}

TEST(AbilityTrigger, EachKindLaysOutItsValues) {
    using TK = AbilityTrigger::Kind;
    // Six values: the match type, four ids and the target range. Both 0 and -1 as range mean Own.
    const auto match = *Trigger(TK::TypeMatch, "1:1001:0:0:0:0").param.typeMatch();
    EXPECT_EQ(match.matchType, AbilityTargetKind::Character);
    EXPECT_EQ(match.id, (std::array{1001, 0, 0, 0}));
    EXPECT_EQ(match.targetType, AbilityRange::Own);
    EXPECT_EQ(Trigger(TK::TypeMatch, "1:1001:0:0:0:-1").param.typeMatch()->targetType, AbilityRange::Own);
    EXPECT_EQ(Trigger(TK::TypeMatch, "1:1001:0:0:0:5").param.typeMatch()->targetType, AbilityRange::EnemyAll);

    // The first value decides match, true for 1 and false for 2. A count that is not a number
    // becomes -1 and does not shift the ones after it.
    const auto gauge = *Trigger(TK::ShiftGauge, "2:10:x:30").param.shiftGauge();
    EXPECT_FALSE(gauge.match);
    EXPECT_EQ(gauge.counts, (std::array{10, -1, 30}));
    EXPECT_TRUE(Trigger(TK::ShiftGauge, "1:0:0:0").param.shiftGauge()->match);

    // HpRatio shares the parameter type of Pinch, which is why it is read through pinch().
    EXPECT_EQ(Trigger(TK::HpRatio, "30").param.pinch()->hpRatio, 30);
    EXPECT_EQ(Trigger(TK::TurnPassing, "2:4").param.turnPassing()->triggerTurns, (std::vector{2, 4}));
    for (const TK plain : {TK::StartUp, TK::Critical}) {
        EXPECT_EQ(Trigger(plain, "1:2").param.commonInfo.index(), 0u) << EnumName(plain);
    }
    const std::pair<TK, std::vector<int>> shortLists[] = {
        {TK::Pinch, {}}, {TK::TypeMatch, {1, 2, 3, 4, 5}}, {TK::ShiftGauge, {1, 2, 3}}};
    for (const auto& [kind, values] : shortLists) {
        // The values are set directly and LayoutParams is called by hand, so the length check is
        // tested without any text parsing.
        AbilityTrigger trigger{.kind = kind, .srcValues = values};
        EXPECT_THROW(trigger.LayoutParams(), std::out_of_range) << EnumName(kind);
    }
}

TEST(AbilityTrigger, ReadsBackItsBinaryForm) {
    RecordWriter writer;
    Trigger(AbilityTrigger::Kind::SkillCount, "3:6").WriteToStream(writer);
    ByteArrayReader reader(writer.bytes);
    AbilityTrigger back;
    back.ReadFromByteArray(reader);
    EXPECT_EQ(back.kind, AbilityTrigger::Kind::SkillCount);
    EXPECT_EQ(back.srcValues, (std::vector{3, 6}));
    // Reading back must also lay out the typed parameters, not just restore the kind and raw
    // values, because no separate layout call is made here.
    ASSERT_NE(back.param.skillCount(), nullptr);
    EXPECT_EQ(back.param.skillCount()->triggerLaps, (std::vector{3, 6}));
}

} // namespace
} // namespace drevan
