/*
 * Checks the figures of a dispatch, the automatic choice of units and the request for several
 * dispatches against small tables held in `state`. The constructor replaces the sandbox's tables
 * and applies them, so the expected numbers can be worked out by hand. Tests then alter the live
 * ward, or alter `state` and call `Apply` again, before they ask `CalcDispatch` or
 * `DispatchManager`. The first three numbers of a `DispatchCalcInfo` are success rate, cost and
 * minutes.
 */
#include "invasion/dispatch/dispatch_manager.h"
#include "invasion/dispatch/order_additional_cost.h"
#include "invasion/event_fixture.h"
#include "invasion/model/invasion_info.h"
#include "invasion/model/ward_data.h"
#include "invasion/server/order_calls.h"
#include "units/abilities/ability_info.h"
#include "units/master/master_data_holder.h"
#include "units/params/chara_param.h"

namespace drevan {
namespace {

using namespace InvasionCalculation;
using testing::ElementsAre;

/// Ward 1 with round numbers: a unit costs 100, and brings 10 points at level 1 and 40 from level 30.
class DispatchTest : public EventFixture {
protected:
    DispatchTest() {
        state.warStatus.invasionBonus = {{InvasionSide::Human}};
        InvResOrderParam& tables = state.gameParams.order;
        tables = {{{1, 3, {100, 100, 0}, {{}, 10, 120}}}};
        tables.calcParamList.costCredit.unitLevel = {{1, 100}};
        InvResCalcSuccessRate& rate = tables.calcParamList.successRate;
        // A row counts from its level up to the next row: level 29 still brings 10 points, level
        // 30 brings 40.
        rate.unitLevel = {{1, 10}, {30, 40}};
        rate.unitRole = {{1, 100}};
        rate.min = 5;
        rate.max = 100;
        // Comes last, so that the hub is handed the finished tables.
        Apply();
    }

    static CharaParam::Ptr Unit(int64_t no, int unitId, int level) {
        auto unit = std::make_shared<CharaParam>(std::make_shared<PlayerUnitInfo>(no, unitId, level));
        // The unit's own abilities would shift the round numbers.
        unit->abilityInfos.clear();
        return unit;
    }

    static std::vector<int64_t> Auto(const Units& units, DispatchData& record, const DispatchDataList& planned = {}) {
        // The choice is also stored in `record`, so a test can pass that record on as a planned
        // dispatch.
        record.targetParams = DispatchManager::GetAutoCharaSelect(Ward(1), false, units, planned, &record);
        return record.GetUnitIds();
    }

    static auto Ability(int id, AbilityInfo::Kind kind, std::string param, std::vector<int> args) {
        // Works on a copy, so 43001 itself stays as it was. `Initialize` runs once the fields are
        // replaced, and `Put` files the result under its new id, where a group can find it.
        AbilityInfo ability = *MasterData().GetAbilityInfo(43001);
        ability.id = id;
        ability.kind = kind;
        ability.param = std::move(param);
        ability.args = std::move(args);
        ability.Initialize();
        return MasterData().abilityInfos.Put(ability);
    }
};

TEST_F(DispatchTest, FiguresFollowTheTablesAndTheirLimits) {
    const auto figures = [](const Units& units) { return CalcDispatch(units, nullptr, Ward(1), false).value(); };
    // No units bring 0 points, which the minimum raises to 5.
    EXPECT_EQ(figures({}), (DispatchCalcInfo{5, 0, 120, 1}));
    EXPECT_EQ(figures({Unit(1, 1, 29), Unit(2, 2, 30)}), (DispatchCalcInfo{50, 200, 120, 1}));

    // The ward's own modifiers: 100 at 150% is 150, 120 - 500 minutes stops at 10, and 40 + 90
    // points stop at 100.
    Ward(1).orderCostRate = 150;
    Ward(1).orderReturnMinites = -500;
    Ward(1).orderSuccessRate = 90;
    EXPECT_EQ(figures({Unit(1, 1, 30)}), (DispatchCalcInfo{100, 150, 10, 1}));
}

TEST_F(DispatchTest, AbilitiesAddBeforeTheyMultiplyAndOnlyToTheirOwnKindOfOrder) {
    using enum AbilityInfo::Kind;
    const auto tenth = Ability(9001, OutGame, "90", {5, 2});
    const auto tenMinutes = Ability(9002, OutGame, "-10", {5, 1});
    // Brings in 9001 and 9002 together; 777 has no share in the expected time.
    const auto group = Ability(9003, Multiple, "9001", {777, 9002});
    const auto time = [](const InvasionAbilities& bonus, const InvasionAbilities& boosts, bool isRescue) {
        return CalcDispatch({}, nullptr, Ward(1), bonus, Invasion().gameParam, boosts, isRescue)->time;
    };
    // (120 - 10) * 0.9 * 0.9 = 89.1, cut to 89. Multiplying first would give 87.
    EXPECT_EQ(time({tenth, group}, {}, false), 89);
    // Bonuses are worked off before boosts: 120 * 0.81 = 97.2, less 10 is 87.2, cut to 87.
    EXPECT_EQ(time({tenth, tenth}, {tenMinutes}, false), 87);
    EXPECT_EQ(time({tenth, group}, {}, true), 120);
}

TEST_F(DispatchTest, NobodyGoesToAWardWhoseLevelIsUnknown) {
    state.orders.clear();
    Apply();
    EXPECT_FALSE(CalcDispatch({}, nullptr, Ward(1), false));
    EXPECT_EQ(Invasion().GetDispatchCount(Ward(1)), 0);
    EXPECT_FALSE(DispatchManager::IsCreditEnable(Ward(1), {}, Unit(1, 1, 1), false));
    EXPECT_TRUE(DispatchManager::CreateAutoDispatchData(Ward(1), {})->targetParams.empty());
    // The steps of an order refuse such a ward, and one whose level the tables lack.
    EXPECT_FALSE(DispatchManager::HasOrderLevel(Ward(1)));
    // Ward 1 has a level again, but the tables hold only level 1, so 9 is refused too.
    state.orders = {{.areaNumber = 1, .difficulty = {9, 9}}, {.areaNumber = 2, .difficulty = {1, 1}}};
    Apply();
    EXPECT_FALSE(DispatchManager::HasOrderLevel(Ward(1)));
    EXPECT_TRUE(DispatchManager::HasOrderLevel(Ward(2)));
}

TEST_F(DispatchTest, TheAutomaticChoiceTakesTheBestUntilSomethingRunsOut) {
    const Units units = {Unit(1, 1, 1),  Unit(2, 1, 30), Unit(3, 2, 1), Unit(4, 401, 1),
                         Unit(5, 3, 30), Unit(6, 4, 1),  Unit(7, 5, 30)};
    units[6]->SetUnitState(2, InvasionUnitState::Capture);
    const auto first = std::make_shared<DispatchData>();
    first->targetWardNum = 1;
    DispatchData record;

    Player().userData.coin = 400;
    // 400 coins would pay for four, yet three go: the two worth 40 points, then 3. Unit 1 gives
    // way because 2 has the same unit id.
    EXPECT_THAT(Auto(units, *first), ElementsAre(2, 5, 3));
    // The planned dispatch holds 2, 5 and 3 and ties up 300 coins, so 100 remain for one unit.
    EXPECT_THAT(Auto(units, record, {first}), ElementsAre(1));

    Player().userData.coin = 99;
    EXPECT_THAT(Auto(units, record), ElementsAre());
    EXPECT_EQ(record.failureReason, DispatchData::FailureReason::Cost);
    // Neither of these two can be chosen at all, so the reason is the units although the coins are
    // short as well.
    EXPECT_THAT(Auto({units[3], units[6]}, record), ElementsAre());
    EXPECT_EQ(record.failureReason, DispatchData::FailureReason::Unit);
}

TEST_F(DispatchTest, SeveralDispatchesAreTotalledAndSentWithOneHelper) {
    const auto dispatch = [](int ward, CharaParam::Ptr unit, int steps) {
        return std::make_shared<DispatchData>(
            DispatchData{.targetWardNum = ward, .targetParams = {unit}, .addCostCount = steps});
    };
    const auto helper = std::make_shared<FriendData>();
    // Larger than 32 bits can hold, so a narrowed id would show in the request.
    helper->userId = 900'000'000'001;
    DispatchManager& manager = *Invasion().dispatchManager;
    manager.SetMultiDispatchData({dispatch(1, Unit(7, 1, 1), 0), dispatch(3, Unit(12, 2, 30), 1)}, helper);

    const int step = MasterData().Part<OrderAdditionalCostTables>().GetOrderAdditionalCost(1);
    // Ward 1 brings 10 and ward 3 brings 40 + 1 for its paid step; the mean of 25.5 keeps its
    // fraction.
    EXPECT_EQ(manager.GetMultiDispatchInfo().successRate, 25.5f);
    EXPECT_EQ(manager.GetMultiDispatchInfo().allCost, 200 + step);

    const auto request = QvApi::Create_multiorder_startpreview({manager.GetDispatchData(3)});
    EXPECT_EQ(request.helperId, helper->userId);
    EXPECT_EQ(request.invasionId, state.user.invasionId);
    // The helper belongs to the request as a whole, so the entry itself carries 0.
    EXPECT_EQ(request.destsJson, R"([{"areaNumber":3,"orderUnitsNo":[12],"helperId":0,"costCredit":)" +
                                     std::to_string(100 + step) +
                                     R"(,"returnMinutes":120,"successRate":41,"additionalCostCreditNum":1}])");

    manager.SetMultiPreviewCalc({{1, 100, 30, 50}, {3, 200, 45, 55}});
    // Costs add up to 300, while rate and time are averaged and cut: 105 / 2 is 52 and 75 / 2 is
    // 37.
    EXPECT_EQ(manager.GetPreviewCalc(), (DispatchCalcInfo{52, 300, 37, 0}));
}

} // namespace
} // namespace drevan
