/*
 * Tests what the player sees when dispatch orders end: the reward, experience and news shows, the
 * activity lists that orders are ticked in, the raid notice, and the way the result windows follow
 * one another. The plain fixture builds single windows and drives them by hand, stepping engine
 * frames where a window works over time. The second fixture puts the same windows under a page
 * host, so that its tests can follow one DispatchResult from the points window to the experience
 * window and on to a list or dialog. Saved sort settings, the selected ward and the wards' own
 * figures are shared state, so each test sets the ones it depends on before it opens a window. In
 * the stack tests the top window changes at once, while the host's transit mode is read only after
 * some frames have run.
 */
#include "api/time/time_util.h"
#include "battle/presentation/effects/effect_manager.h"
#include "data/save/save_data.h"
#include "data/text/localize.h"
#include "engine/effects/lumo_instance.h"
#include "engine/ui/image.h"
#include "engine/ui/mesh_effects.h"
#include "engine/ui/ui_space.h"
#include "invasion/dispatch/dispatch_manager.h"
#include "invasion/event_fixture.h"
#include "invasion/join/invasion_join.h"
#include "invasion/lists/activity_list_windows.h"
#include "invasion/lists/invasion_list_sort_dialog.h"
#include "invasion/lists/invasion_list_window_base.h"
#include "invasion/lists/invasion_order_list_window.h"
#include "invasion/model/invasion_info.h"
#include "invasion/rescue/rescue_result_windows.h"
#include "invasion/server/order_calls.h"
#include "invasion/server/raid_data.h"
#include "invasion/windows/dispatch_anims.h"
#include "invasion/windows/dispatch_check_window.h"
#include "invasion/windows/invasion_contents.h"
#include "invasion/windows/result_multi_list_window.h"
#include "invasion/windows/result_parts.h"
#include "invasion/windows/result_windows.h"
#include "shell/game_manager.h"
#include "support/master_data_fixture.h"
#include "ui/pages/modes/invasion.h"
#include "ui/test_navigator.h"
#include "units/icons/icon_array_folder.h"
#include "units/params/chara_param.h"
#include "units/player/player_data.h"

namespace drevan {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using SortType = InvasionListSortType;
using ListType = InvasionListType;

// Level and rarity are fixed at zero, so two items made here can differ only in kind, id and
// amount.
InvResGainItems Gained(ItemKind kind, int id, int amount) {
    return {.itemCategory = kind, .itemId = id, .itemLevel = 0, .amount = amount, .rewardRarity = 0};
}

class OrderResultsTest : public EventFixture {
protected:
    /// The activity list of the shared invasion, made but not yet opened.
    auto OrderList() {
        const auto list = Make<InvasionOrderListWindow>("invasion/lists/order_list");
        // The callbacks stay empty here; a test that wants to see what an order sends sets its own
        // with SetCallback before it opens the list.
        list->Initialize(SharedInvasion(), {}, {}, {}, {});
        return list;
    }

    /// The activity lists sort by that key, in that order: 1 is from the last.
    static void SortBy(SortType type, int order) {
        // Sort and order are two separate saved values. They go into the save rather than into the
        // list, so call this before Open; a list that is already open takes up a change when
        // CloseSortDialog runs.
        SaveData::Get().SetSort(SortedList::OrderList, int(type));
        SaveData::Get().SetSortOrder(SortedList::OrderList, order);
    }
};

// The part is filled twice, first with no items and then with too many, so the second fill must
// also undo the finished state that the first one left.
TEST_F(OrderResultsTest, TheRewardPartShowsWhatFitsAndTheGaugeStartsBeforeTheOrdersPoints) {
    const auto reward = Make<ResultRewardUIPart>("invasion/windows/results/reward");
    engine.StepFrames(2);
    DispatchResult result;
    result.wardData = Invasion().GetWardByNumber(1);
    result.gainInvasionPoint = 500;

    // Absent items are none: the show has nothing to wait for.
    reward->SetRewardAll(result);
    EXPECT_EQ(reward->itemCount(), 0);
    EXPECT_TRUE(reward->IsFinishedItem);
    EXPECT_FALSE(reward->PlayItemAnim(0));

    // More than the part has slots: the slots are filled, and the last one shown ends the pops.
    for (int i = 0; i < 7; ++i) {
        // All seven share one kind and id and differ only in amount. The count of five below
        // therefore shows the slot limit, and also that equal items are not merged here as they
        // are in the list of several results.
        result.gainItems.push_back(Gained(ItemKind::EquipMaterial, 5011, i + 1));
    }
    reward->SetRewardAll(result);
    ASSERT_EQ(reward->itemCount(), 5);
    EXPECT_FALSE(reward->IsFinishedItem);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(reward->PlayItemAnim(i));
    }
    // Five slots have the indexes 0 to 4, so 5 is the first index with nothing to pop and the
    // answer is false, as it was for index 0 of the empty part.
    EXPECT_FALSE(reward->PlayItemAnim(5));
    // All five items have been popped by now, so the skip has only the finished state left to set;
    // the effect count of five below would rise if it made them anew.
    reward->Skip(false);
    EXPECT_TRUE(reward->IsFinishedItem);
    EXPECT_EQ(reward->effectCount(), 5u) << "a skip does not make the popped items' effects twice";
}

TEST_F(OrderResultsTest, AWonItemsEffectIsDrawnWhereItsIconShowsAtTheSizeOfTheLook) {
    // This test looks into the LumoInstance itself and not just at the count of effects, so the
    // Home effects are loaded to the end before the part is made.
    RunToEnd(engine, EffectManager::Instance().LoadAllAsync(EffectManager::EffectType::Home));
    const auto reward = Make<ResultRewardUIPart>("invasion/windows/results/reward");
    engine.StepFrames(2);
    DispatchResult result;
    result.wardData = Invasion().GetWardByNumber(1);
    result.gainItems.push_back(Gained(ItemKind::EquipMaterial, 5011, 1));
    reward->SetRewardAll(result);
    ASSERT_TRUE(reward->PlayItemAnim(0));
    const auto effects = reward->object().GetComponentsInTree<LumoInstance>();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_TRUE(effects[0]->TargetTransform) << "an effect not told where its icon is draws nothing there";
    EXPECT_LT(effects[0]->object().localScale().x, 2) << "one unit of the look to some canvas units, not hundreds";

    // However many came back, each item's glint stands on its own icon, popped or skipped to.
    for (const int count : {3, 7}) {
        // The same part serves every round. Without this the effect of an earlier round could be
        // counted with the new ones: one item was popped above, and the round of three must end
        // with exactly three.
        reward->OnFinish();
        result.gainItems.assign(size_t(count), Gained(ItemKind::EquipMaterial, 5011, 1));
        reward->SetRewardAll(result);
        // Popping one item and skipping the rest takes both ways of making an effect in one round:
        // with three items one is popped and two come from the skip, with seven it is one and
        // four, since only five slots exist.
        reward->PlayItemAnim(0);
        reward->Skip(false);
        engine.StepFrames(2);
        ASSERT_EQ(reward->effectCount(), size_t(std::min(count, 5)));
        for (int i = 0; i < std::min(count, 5); ++i) {
            const Ref<SceneObject> glint = reward->object().FindInTree(fmt::format("glint{}", i));
            const auto placed = glint->GetComponentsInTree<LumoInstance>();
            ASSERT_EQ(placed.size(), 1u) << i << " of " << count;
            // The target must be the glint of the same index. A count alone would also pass if all
            // the effects stood on the first icon.
            EXPECT_TRUE(placed[0]->TargetTransform == glint) << i << " of " << count;
            // Only the centre of the glint has to lie within the slot, so a glint that spreads
            // past the edges of its icon still passes.
            EXPECT_TRUE(ScreenBounds(*reward->object().FindInTree(fmt::format("slot{}", i)))
                            .Contains(ScreenBounds(*glint).center()))
                << i << " of " << count;
        }
    }
}

// Merging looks at kind and id together. The two stone entries of 5 become one of 10, while the
// unit keeps its amount of 1 although its id is 2 as well; by id alone all three would fall into
// one entry of 11.
TEST_F(OrderResultsTest, GainedItemsMergeByKindAndIdAlone) {
    InvOrderResult first;
    // Unit 2 and stones share the id 2.
    first.gainItems = {Gained(ItemKind::Stone, 2, 5), Gained(ItemKind::Unit, 2, 1)};
    InvOrderResult second;
    second.gainItems = {Gained(ItemKind::Stone, 2, 5)};
    const auto items = ResultMultiOrderUiPart::MergeItems({first, second});
    ASSERT_EQ(items.size(), 2u);
    // The amount is looked up by kind, so the order in which the merged items come out is left
    // open.
    for (const ItemData& item : items) {
        EXPECT_EQ(item.num, item.IsKind(ItemKind::Unit) ? 1 : 10) << EnumName(item.category);
    }
}

TEST_F(OrderResultsTest, EachOutcomeDrawsOneOfItsSidesReports) {
    struct Case {
        InvasionSide side;
        DipatchResultStatus result;
        int draw;
        const char* key;
    };
    // The draw counts from 0 and the key from 1 with two digits, so 9 gives "10" and 49 gives
    // "50". All kinds of success share the OK reports, and a side of None takes the same reports
    // as Human.
    const Case cases[] = {
        {InvasionSide::Drevan, DipatchResultStatus::Success, 0, "HO_DIS_DRN_OK_01_01"},
        {InvasionSide::Drevan, DipatchResultStatus::PerfectSuccess, 49, "HO_DIS_DRN_OK_01_50"},
        {InvasionSide::Human, DipatchResultStatus::GreatSuccess, 9, "HO_DIS_PELM_OK_01_10"},
        {InvasionSide::Human, DipatchResultStatus::Failed, 12, "HO_DIS_PELM_NG_01_13"},
        {InvasionSide::None, DipatchResultStatus::Failed, 0, "HO_DIS_PELM_NG_01_01"},
    };
    for (const Case& each : cases) {
        const std::string key = ResultSituationUIPart::ImageTextKey(each.side, each.result, each.draw);
        EXPECT_EQ(key, each.key);
        // Localize handing the key back unchanged is read as a missing text, so every key in the
        // table must also exist in the text data.
        EXPECT_NE(Localize(key), key) << key << " has no text";
    }
}

TEST_F(OrderResultsTest, AResultShownAgainCountsNothingAndLeavesOutUnitsNoLongerOwned) {
    const auto& owned = Player().CharaParamList();
    ASSERT_GE(owned.size(), 2u);
    DispatchResult result;
    // A copy is changed, not the owned unit itself, so the player's list stays as it was. The new
    // id is one that the player is not expected to own, which makes the copy stand for a unit that
    // has since gone.
    const auto gone = std::make_shared<CharaParam>(*owned[1]);
    gone->id = 999'999;
    result.beforeUnits = {owned[0], gone};
    // The gains are matched to units by unitNo, which holds the unit's id here, so both the owned
    // unit and the one that is gone have a gain of 120 waiting for them.
    result.unitBonusResult = {{.unitNo = int(owned[0]->id), .gainExperience = 120},
                              {.unitNo = 999'999, .gainExperience = 120}};

    // On the first showing the rows follow the units as they were sent, so the unit that is no
    // longer owned still gets its row.
    const auto fresh = ResultExpUIPart::ResultRows(result);
    ASSERT_EQ(fresh.size(), 2u);
    EXPECT_EQ(fresh[0].resultData.gainExperience, 120);

    // With isView set the same result gives one row instead of two, and its gain reads 0 instead
    // of 120, so that experience already counted is not played a second time.
    result.isView = true;
    const auto again = ResultExpUIPart::ResultRows(result);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].charaParam, owned[0]);
    EXPECT_EQ(again[0].resultData.gainExperience, 0);
}

TEST_F(OrderResultsTest, EachListOffersItsOwnSortKinds) {
    // Each position is asked through GetSortType but noted down as its own enum value, so the
    // expected lists rely on position and value being the same for 0 to 4.
    const auto offered = [](ListType list) {
        std::vector<SortType> kinds;
        for (int i = 0; i < 5; ++i) {
            if (InvasionListSortDialog::IsOffered(list, InvasionListSortDialog::GetSortType(i))) {
                kinds.push_back(SortType(i));
            }
        }
        return kinds;
    };
    EXPECT_THAT(offered(ListType::Dispatch), ElementsAre(SortType::Best, SortType::AreaNumber, SortType::Difficulty));
    EXPECT_THAT(offered(ListType::Rescue), ElementsAre(SortType::Best, SortType::AreaNumber, SortType::RescueTime));
    EXPECT_THAT(offered(ListType::Raid), ElementsAre(SortType::Best, SortType::AreaNumber, SortType::ActionTime));
    for (const ListType list : {ListType::Event, ListType::PvP, ListType::AreaFight}) {
        EXPECT_THAT(offered(list), ElementsAre(SortType::Best, SortType::AreaNumber)) << EnumName(list);
    }
    // A position outside the range, on either side, falls back to the area number, which every
    // list type above offers.
    EXPECT_EQ(InvasionListSortDialog::GetSortType(9), SortType::AreaNumber);
    EXPECT_EQ(InvasionListSortDialog::GetSortType(-1), SortType::AreaNumber);
}

TEST_F(OrderResultsTest, AListRefilledWhenAnOrderEndsKeepsItsSortAndEachRowsOwnWard) {
    SortBy(SortType::AreaNumber, 1);
    const auto list = OrderList();
    list->SetListType(ListType::Dispatch);
    list->Open();
    // Rows are filled over several frames, so the list has to be ready before its rows are
    // compared with the full set of wards.
    StepUntil([&] { return list->IsReady(); });

    const auto numbers = [&] {
        std::vector<int> shown;
        for (const auto& row : list->shownItems()) {
            shown.push_back(row->wardData()->wardNumber);
        }
        return shown;
    };
    // The expected numbers are built from the ward data and not from the list: counting down and
    // keeping the wards whose order is ready gives what a descending sort by number must show.
    std::vector<int> descending;
    for (int number = 23; number >= 1; --number) {
        if (Invasion().GetWardByNumber(number)->IsOrderReady()) {
            descending.push_back(number);
        }
    }
    ASSERT_THAT(numbers(), ElementsAreArray(descending));
    // No frame runs between the refill and the next check, so the refill has to leave every row in
    // place and in the saved order by the time it returns.
    list->ResetList(3);
    EXPECT_THAT(numbers(), ElementsAreArray(descending));

    // Each row's mark is its own ward's level, drawn as the square badge it is.
    for (const auto& row : list->shownItems()) {
        const Ref<SceneObject> mark = row->object().FindInTree("difficulty", Include::Inactive);
        const int level = row->wardData()->dispatchStatus.OrderDifficulty();
        // The level is read from the ward that the row itself holds. A row that was given a new
        // ward but kept its old badge would show the wrong sprite here.
        EXPECT_EQ(mark->GetComponent<Image>()->sprite(), IconArrayFolder::GetQuestDifficultySprite(level).Load())
            << "ward " << row->wardData()->wardNumber;
        EXPECT_EQ(mark->rect()->width(), mark->rect()->height());
    }
}

// Open fills only the rows near the view and leaves the others to later frames. The test checks
// that split, then that the late rows carry the right ward, tick and name, and last that a change
// of list type drops the rows still waiting.
TEST_F(OrderResultsTest, TheRowsBelowTheViewFollowInTheNextFramesFilledAsTheFirstOnesAre) {
    SortBy(SortType::AreaNumber, 1);
    const auto list = OrderList();
    list->SetListType(ListType::Dispatch);
    engine.StepFrames(2);
    const auto rows = [&] { return list->object().GetComponentsInTree<InvasionOrderListItem>(); };
    const int wards = int(list->wardDatas().size());
    // With too few wards every row would be filled at once and nothing would be left to the later
    // frames.
    ASSERT_GE(wards, 8);

    list->Open();
    // Counted before any frame has run since Open, so these are just the rows that Open makes
    // itself.
    const int atOnce = int(rows().size());
    EXPECT_GE(atOnce, 3) << "the view shows two rows and a half";
    EXPECT_LT(atOnce, wards);
    // Ticked before its row is made: the row comes ticked.
    const int last = list->wardDatas().back()->wardNumber;
    list->OnSelect(last);
    ASSERT_TRUE(list->ticked().contains(last));
    // As the page shows.
    list->object().SetActive(true);
    StepUntil([&] { return int(rows().size()) == wards; });

    const auto shown = rows();
    // Row i must hold ward i of the list's data, so rows made in later frames have to continue the
    // index where the first ones stopped.
    for (int i = 0; i < wards; ++i) {
        const auto& row = shown[size_t(i)];
        const auto& ward = list->wardDatas()[size_t(i)];
        EXPECT_EQ(row->wardData(), ward) << "row " << i;
        EXPECT_EQ(row->isCheck(), list->ticked().contains(ward->wardNumber)) << "row " << i;
        EXPECT_EQ(row->object().name(), "OrderRow" + std::to_string(i));
    }
    EXPECT_TRUE(shown.back()->isCheck());

    // Wards read again before the rows below are filled, fewer of them: none of the old ones is filled after.
    list->Open();
    // Rows from the first fill may still be in the tree while they wait to be used again, so only
    // the active ones count as filled.
    const auto active = [&] {
        return std::ranges::count_if(rows(), [](const auto& row) { return row->object().active(); });
    };
    ASSERT_EQ(active(), atOnce);
    // The ward data is exchanged while rows of the second Open are still due. If the pending fill
    // went on, it would activate rows by indexes of the longer, old list, and the count three
    // frames later would have grown.
    list->SetListType(ListType::Rescue);
    ASSERT_LT(int(list->wardDatas().size()), wards);
    engine.StepFrames(3);
    EXPECT_EQ(active(), atOnce);
}

TEST_F(OrderResultsTest, ARowsCountdownReadsByHowMuchTimeIsLeft) {
    const int now = Now();
    const auto hms = [](int h, int m, int s) {
        return Localize("HO_TIME_10", fmt::format("{:02}:{:02}:{:02}", h, m, s));
    };
    const auto days = [](int seconds) {
        return TimeUtil::GetRemainTimeString(seconds, TimeUtil::TimeStringFlag::All, true);
    };
    // The cases stand on both sides of each change of form. A permanent end gives no text, and one
    // second past the end gives dashes, while the very second of the end still reads 00:00:00.
    // 3661 seconds are 1 hour, 1 minute and 1 second, 86399 are the last second below a day, and
    // from 86400 on the text comes from TimeUtil.
    for (const auto& [expire, shown] :
         {std::pair{TimeManager::PermanentTime, std::string()}, std::pair{now - 1, std::string("--:--:--")},
          std::pair{now, hms(0, 0, 0)}, std::pair{now + 3661, hms(1, 1, 1)}, std::pair{now + 86399, hms(23, 59, 59)},
          std::pair{now + 86400, days(86400)}}) {
        EXPECT_EQ(InvasionListItemBase::TimeLeftText(expire), shown) << expire - now;
    }
}

// The highlight belongs to the best ward and not to a fixed position: it is on row 0 in order 1,
// moves to the last row when the order is turned round, and is gone under another sort.
TEST_F(OrderResultsTest, TheBestSortHighlightsTheRowThatItsOrderPutsFirstAndARefillHighlightsNone) {
    const auto list = OrderList();
    list->SetListType(ListType::Dispatch);
    const auto highlighted = [&] {
        std::vector<int> rows;
        const auto shown = list->shownItems();
        for (size_t i = 0; i < shown.size(); ++i) {
            if (shown[i]->isBestItem()) {
                rows.push_back(int(i));
            }
        }
        return rows;
    };
    SortBy(SortType::Best, 1);
    list->Open();
    StepUntil([&] { return list->IsReady(); });
    const int rows = int(list->shownItems().size());
    // With a single row the first and the last would be the same, and the turned order could not
    // be told from the first one.
    ASSERT_GE(rows, 2);
    EXPECT_THAT(highlighted(), ElementsAre(0));

    SaveData::Get().SetSortOrder(SortedList::OrderList, 0);
    // Closing the sort dialog is what makes the open list read the save again, so the setting is
    // changed first. Only the order was changed here; the sort is still the best one.
    list->CloseSortDialog();
    EXPECT_THAT(highlighted(), ElementsAre(rows - 1));

    SaveData::Get().SetSort(SortedList::OrderList, int(SortType::AreaNumber));
    list->CloseSortDialog();
    EXPECT_THAT(highlighted(), ElementsAre());
}

TEST_F(OrderResultsTest, BeforeTheEventProperOnlyTheEventAndAreaFightListsAreMade) {
    // The schedule is changed in the fixture's state and reaches the invasion through Apply, so
    // the check that it really is in preparation comes before the lists are tried.
    state.invasionSchedule.front().status = InvasionStatus::Preparation;
    Apply();
    ASSERT_TRUE(Invasion().IsPreparation());
    const auto list = OrderList();
    for (const ListType type :
         {ListType::Dispatch, ListType::Rescue, ListType::Event, ListType::PvP, ListType::Raid, ListType::AreaFight}) {
        list->SetListType(type);
        const bool made = type == ListType::Event || type == ListType::AreaFight;
        EXPECT_EQ(list->IsNotListCreate(), !made) << EnumName(type);
        // Emptiness is asked only of the lists that are not made. An event or area fight list may
        // hold wards or none.
        if (!made) {
            EXPECT_TRUE(list->wardDatas().empty()) << EnumName(type);
        }
    }
}

// The answer is true for a move, false for an end and empty for neither. Raids are taken in list
// order and the first with something due decides; within one raid the move comes before the end.
TEST_F(OrderResultsTest, TheRaidListsNoticeIsTheFirstRaidsAMoveThatHasHappenedBeforeAnEnd) {
    const int now = Now();
    const auto raid = [](int action, int expire) {
        auto data = std::make_shared<RaidData>();
        data->actionUtcTime = action;
        data->expireUtcTime = expire;
        return data;
    };
    using Notice = std::optional<bool>;
    // In the first case the first raid has ended but not yet moved, so its end wins over the
    // second raid's move. A raid with both in the past gives the move. An action time of 0 counts
    // as no move, so the third case passes on to its second raid. A time equal to now is not yet
    // past, and an empty list has no notice.
    for (const auto& [raids, notice] :
         std::vector<std::pair<RaidList, Notice>>{{{raid(now + 60, now - 1), raid(now - 1, now + 60)}, false},
                                                  {{raid(now - 1, now - 1)}, true},
                                                  {{raid(0, now + 60), raid(now - 1, now + 60)}, true},
                                                  {{raid(0, now + 60), raid(now, now)}, std::nullopt},
                                                  {{}, std::nullopt}}) {
        EXPECT_EQ(InvasionRaidListWindow::DueNotice(raids, now), notice) << raids.size();
    }
}

TEST_F(OrderResultsTest, TheUnitsLeftShowFromTheSecondTickAndTheOrderButtonGoesByHowManyAreTicked) {
    const auto list = OrderList();
    std::vector<int> single;
    std::vector<size_t> several;
    // The two recorders stand for the two ways an order can leave the list: one ward goes out by
    // its number, several go out together as a list of dispatches.
    list->SetCallback(
        {}, {}, {}, [&](int ward) { single.push_back(ward); },
        [&](DispatchDataList dispatches) { several.push_back(dispatches.size()); }, {});
    list->SetListType(ListType::Dispatch);
    list->Open();
    StepUntil([&] { return list->IsReady(); });
    // Only wards that pass both checks are picked to be ticked, and two of them are needed to
    // reach the text of the units left.
    std::vector<int> ready;
    for (const auto& ward : list->wardDatas()) {
        if (ward->IsOrderReady() && DispatchManager::HasOrderLevel(*ward)) {
            ready.push_back(ward->wardNumber);
        }
    }
    ASSERT_GE(ready.size(), 2u);
    const Ref<SceneObject> members = list->object().FindInTree("members", Include::Inactive);
    // The expected figure is worked out from the ticked dispatches themselves: all listed units
    // less those already planned for each ticked ward.
    const auto unitsLeft = [&] {
        int planned = 0;
        for (const auto& [number, dispatch] : list->ticked()) {
            planned += int(dispatch->targetParams.size());
        }
        return InvasionOrderListWindow::GetUnitListNum() - planned;
    };

    list->OnSelect(ready[0]);
    ASSERT_EQ(list->ticked().size(), 1u);
    EXPECT_FALSE(members->active());
    // With one ward ticked the order goes to the single callback with that ward's number.
    list->OnOrder();
    EXPECT_THAT(single, ElementsAre(ready[0]));

    list->OnSelect(ready[1]);
    ASSERT_EQ(list->ticked().size(), 2u);
    EXPECT_TRUE(members->active());
    EXPECT_EQ(list->object().FindInTree("memberText", Include::Inactive)->GetComponent<Text>()->text(),
              Localize("HO_DIS_97", unitsLeft()));
    // The same button now sends both dispatches at once. The single callback still has just its
    // first entry, so the two ways exclude each other.
    list->OnOrder();
    EXPECT_THAT(several, ElementsAre(2u));
    EXPECT_THAT(single, ElementsAre(ready[0]));

    // Selecting a ticked ward again takes its tick away. One tick is left, and the text of the
    // units left hides again.
    list->OnSelect(ready[0]);
    EXPECT_EQ(list->ticked().size(), 1u);
    EXPECT_FALSE(members->active());
}

TEST_F(OrderResultsTest, TheEndAnimationGivesInputBackWhenThePointPageCannotOpen) {
    // No home scene stands here, so the change to the point page is refused, as a guard of the page host refuses it
    // when a new data revision or the date line has shown its dialog: the player must be able to answer that dialog.
    const auto contents = Make<InvasionContents>("invasion/windows/contents");
    contents->Initialize({});
    const auto endAnim = contents->object().GetComponentInTree<DispatchEndAnim>(Include::Inactive);
    // One result serves both rounds: the window that it is given to, not the status inside it,
    // decides which end is played.
    const DispatchResult result = DispatchResult::Of(Invasion().GetWardByNumber(1), InvOrderResult{}, {}, false);
    for (const bool success : {true, false}) {
        // Input is switched on at the start of each round, so that finding it off below is the
        // work of this round's animation and not something left from the last one.
        GameManager::Instance().SetEventSystem(true);
        if (success) {
            contents->object().GetComponentInTree<ResultPointWindow>(Include::Inactive)->ToFinishSuccess(result);
        } else {
            contents->object().GetComponentInTree<ResultFailedPointWindow>(Include::Inactive)->ToFinishFailed(result);
        }
        EXPECT_FALSE(GameManager::Instance().GetEventSystem()) << "while the end animation plays";
        ASSERT_TRUE(contents->IsAnimPlay());
        // The end is called by hand instead of waiting for the animation. This is the moment when
        // the change of page is tried and refused, and input must come back all the same.
        endAnim->OnFinish();
        EXPECT_TRUE(GameManager::Instance().GetEventSystem()) << (success ? "success" : "failure");
    }
}

TEST_F(OrderResultsTest, AnAnimationForOneWardAfterOneForSeveralShowsTheWardAgainInItsOwnColours) {
    const Ref<DispatchStartAnim> start = Make<DispatchStartAnim>("invasion/dispatch/dispatch_anims");
    const Ref<SceneObject> root = start->object();
    // One text carries two labels: its first line names the several wards, its second is the
    // message. An empty second line would leave the message check with nothing to compare.
    const auto [several, offInto] = SplitTwoLines(Localize("HO_DIS_127"));
    ASSERT_FALSE(offInto.empty());
    start->SetMultiWard();
    EXPECT_FALSE(root->FindInTree("sWardBlock")->active());
    EXPECT_EQ(TextOf(root, "sMulti"), several);
    EXPECT_EQ(TextOf(root, "sMessage"), offInto);
    // The gradient is kept to compare with later, because the message label is used for both forms
    // and SetWard has to give it back its other colours.
    const Color multiColour = root->FindInTree("sMessage")->GetComponent<VertexGradient>()->bottom;

    // SetWard has to undo each thing that SetMultiWard did: the ward block returns, the label for
    // several hides, and the message gets its own text and gradient.
    start->SetWard(5);
    EXPECT_TRUE(root->FindInTree("sWardBlock")->active());
    EXPECT_FALSE(root->FindInTree("sMulti")->active());
    EXPECT_EQ(TextOf(root, "sNumber"), Localize("HO_INV_HAR_10", 5));
    EXPECT_EQ(TextOf(root, "sMessage"), Localize("HO_DIS_68"));
    EXPECT_NE(root->FindInTree("sMessage")->GetComponent<VertexGradient>()->bottom, multiColour);

    const Ref<DispatchEndAnim> end = root->parent()->GetComponentInTree<DispatchEndAnim>(Include::Inactive);
    const auto [fromSeveral, back] = SplitTwoLines(Localize("HO_DIS_128"));
    // For the end animation a ward number of 0 or below means several wards, so both 0 and -1 must
    // give the text for several.
    for (const int ward : {0, -1}) {
        end->SetWard(ward);
        EXPECT_EQ(TextOf(end->object(), "eNumber"), fromSeveral) << ward;
        EXPECT_EQ(TextOf(end->object(), "eMessage"), back) << ward;
    }
    end->SetWard(3);
    EXPECT_EQ(TextOf(end->object(), "eNumber"), Localize("HO_INV_HAR_10", 3));
    EXPECT_EQ(TextOf(end->object(), "eMessage"), Localize("HO_DIS_69"));
}

TEST_F(OrderResultsTest, TheNewsOfAnOrderPlaysItsEffectForSixFramesThenFadesInOverSixty) {
    const auto contents = Make<InvasionContents>("invasion/windows/contents");
    contents->Initialize({});
    InvOrderResult order;
    order.areaNumber = 1;
    order.result = DipatchResultStatus::Success;
    // The area effect is the news of this result. Nothing in the order gives experience, so the
    // show passes from the experience state straight to the news.
    order.gainAreaEffect = {{1, 43003, Now() + 3600}};
    const auto window = contents->object().GetComponentInTree<ResultExpWindow>(Include::Inactive);
    ASSERT_TRUE(window);
    // Without a page host it keeps the result and shows no page: it is opened by hand.
    window->OnEnter(DispatchResult::Of(Invasion().GetWardByNumber(1), order, {}, false), Slide::Forward);
    window->object().SetActive(true);
    window->Open();
    using State = BaseResultExpWindow::ResultState;
    // Counts how many frames the window stays in a state. The limit of 600 makes a state that
    // never ends fail the next check instead of hanging the test.
    const auto framesIn = [&](State state) {
        int frames = 0;
        while (window->state() == state && frames < 600) {
            engine.Step();
            ++frames;
        }
        return frames;
    };
    // The count is dropped here: the call only runs the window past its experience state, so that
    // the frames of the news are counted from their start.
    framesIn(State::EXP);
    ASSERT_EQ(window->state(), State::NewInfoEffect) << "no experience was gained: the news comes next";
    EXPECT_EQ(framesIn(State::NewInfoEffect), 6);
    ASSERT_EQ(window->state(), State::NewInfoText);
    EXPECT_EQ(framesIn(State::NewInfoText), 60);
    EXPECT_EQ(window->state(), State::Finish);
}

/// The result's windows under a page host of their own, as the home scene holds them.
class ResultScreensTest : public OrderResultsTest {
protected:
    // The members below are initialised before this body runs, so the windows are already found
    // when they are added as pages. The casts give the list one element type. The host then goes
    // to the top page of the invasion, so a transit mode of a result page seen later comes from
    // the test's own steps.
    ResultScreensTest() {
        contents->Initialize({});
        for (const Ref<BaseInvasionWindow> window :
             {Ref<BaseInvasionWindow>(points), Ref<BaseInvasionWindow>(exp), Ref<BaseInvasionWindow>(failedPoints),
              Ref<BaseInvasionWindow>(failedExp), Ref<BaseInvasionWindow>(several)}) {
            host->AddPage(window);
        }
        host->TransitTo(transit::Home_InvasionTop);
    }

    // The outcome brings no items, coins or experience, only a ward and a status, which keeps the
    // shows short and the texts predictable.
    static DispatchResult Outcome(int ward, DipatchResultStatus status, bool isView = false) {
        InvOrderResult order;
        order.areaNumber = ward;
        order.result = status;
        return DispatchResult::Of(Invasion().GetWardByNumber(ward), order, {}, isView);
    }

    // Steps until the window has finished opening, for at most 300 frames. It does not report
    // running out of frames, so a test that depends on the state after it has to check that state
    // itself.
    void Settle(const Ref<BaseResultPointWindow>& window) {
        for (int frame = 0; frame < 300 && window->state() == BaseResultPointWindow::ResultState::WindowOpen; ++frame) {
            engine.Step();
        }
    }

    // The whole text has to match, so callers pass the localized string with its numbers already
    // filled in.
    static bool Shows(const Ref<Component>& window, const std::string& text) {
        return std::ranges::any_of(window->object().GetComponentsInTree<Text>(),
                                   [&](const Ref<Text>& shown) { return shown->text() == text; });
    }

    ScreenStack& screens() { return host->Screens(); }

    // The order of these members matters, because they are initialised from top to bottom: the
    // windows are looked up inside contents, so contents has to stand above them.
    Ref<TestNavigator> host = SceneObject::Create("host")->AddComponent<TestNavigator>();
    Ref<InvasionContents> contents = Make<InvasionContents>("invasion/windows/contents");
    // The windows wait inactive in the contents until they are shown, so the search has to include
    // inactive objects.
    template <class T>
    Ref<T> Find() const {
        return contents->object().GetComponentInTree<T>(Include::Inactive);
    }
    Ref<ResultPointWindow> points = Find<ResultPointWindow>();
    Ref<ResultExpWindow> exp = Find<ResultExpWindow>();
    Ref<ResultFailedPointWindow> failedPoints = Find<ResultFailedPointWindow>();
    Ref<ResultFailedExpWindow> failedExp = Find<ResultFailedExpWindow>();
    Ref<ResultMultiListWindow> several = Find<ResultMultiListWindow>();
};

TEST_F(ResultScreensTest, AResultWindowShowsTheResultItIsEnteredWithAndNotTheSelectedWard) {
    // The selected ward and the ward of the result differ on purpose. A window that read the
    // selection instead of the result it was entered with would show ward 3.
    Invasion().SetLastSelectWard(3);
    screens().Start(*points, Outcome(2, DipatchResultStatus::Success));
    engine.StepFrames(30);
    EXPECT_EQ(host->transitMode(), transit::Home_DispatchResultPoint);
    EXPECT_TRUE(Shows(points, Localize("HO_INV_HAR_05", 2)));
    EXPECT_FALSE(Shows(points, Localize("HO_INV_HAR_05", 3)));
}

TEST_F(ResultScreensTest, TheBackKeySkipsThePointsShowFirstAndLeavesEachExperienceWindowByItsOwnRule) {
    // The points: a first press ends the show, a second goes on to the experience of the same result.
    screens().Start(*points, Outcome(1, DipatchResultStatus::Success));
    engine.StepFrames(2);
    Settle(points);
    // The show must still be running, or the first press would have nothing to skip and would go
    // straight on to the experience.
    ASSERT_NE(points->state(), BaseResultPointWindow::ResultState::Finish);
    points->BackKeyClose();
    EXPECT_EQ(points->state(), BaseResultPointWindow::ResultState::Finish);
    EXPECT_EQ(screens().top(), points.get());
    points->BackKeyClose();
    // The stack has the next window on top at once, so it is checked before any frame runs; the
    // page of the host is checked after the frames below.
    ASSERT_EQ(screens().top(), exp.get());
    EXPECT_EQ(exp->result().areaNumber, 1);
    engine.StepFrames(30);
    EXPECT_EQ(host->transitMode(), transit::Home_DispatchResultExp);

    // The experience of a success goes on at once, here to the list of dispatches, which ends the flow.
    exp->BackKeyClose();
    EXPECT_FALSE(screens().Contains(*exp));

    // That of a failure only once its show has ended, and then offers the rescues.
    const auto dialog = Find<DispatchFailedDialog>();
    ASSERT_TRUE(dialog);
    screens().Start(*failedExp, Outcome(1, DipatchResultStatus::Failed));
    engine.StepFrames(2);
    // The show has to be unfinished for this half of the rule: a press during a failure's show
    // neither opens the dialog nor leaves the window.
    ASSERT_FALSE(failedExp->IsFinishState());
    failedExp->BackKeyClose();
    EXPECT_FALSE(dialog->IsOpen());
    for (int frame = 0; frame < 300 && !failedExp->IsFinishState(); ++frame) {
        engine.Step();
    }
    // The same press after the show opens the dialog, and the window stays on the stack beneath it
    // until the dialog's choice leads on.
    failedExp->BackKeyClose();
    EXPECT_TRUE(dialog->IsOpen());
    EXPECT_EQ(screens().top(), failedExp.get()) << "the flow ends only once the dialog leads on";
}

TEST_F(ResultScreensTest, AWardsResultOpenedFromTheListOfSeveralComesBackToItAndIsShownAtItsEndTheSecondTime) {
    InvOrderResult first;
    first.areaNumber = 1;
    first.result = DipatchResultStatus::Success;
    // Copied from the first result, so the two differ in nothing but the ward number. Opening the
    // second one shows that the chosen result is passed on, not simply the first of the list.
    InvOrderResult second = first;
    second.areaNumber = 2;
    screens().Start(*several, MultiDispatchResult{{first, second}, {}});
    engine.StepFrames(30);
    ASSERT_EQ(host->transitMode(), transit::Home_DispatchMultiResult);

    for (const bool again : {false, true}) {
        SCOPED_TRACE(again ? "again" : "first");
        several->ToResultPointForMulti(second);
        ASSERT_EQ(screens().top(), points.get());
        EXPECT_EQ(points->result().areaNumber, 2);
        // The list remembers which results have been opened: the first visit has isView false, the
        // second has it true, though the same result is passed both times.
        EXPECT_EQ(points->result().isView, again);
        engine.StepFrames(30);
        points->BackKeyClose();
        if (points->state() != BaseResultPointWindow::ResultState::Finish) {
            points->BackKeyClose();
        }
        ASSERT_EQ(screens().top(), exp.get());
        engine.StepFrames(30);
        exp->BackKeyClose();
        EXPECT_EQ(screens().top(), several.get()) << "back to the list, not to the dispatches";
        // Both the points and the experience window have left the stack, so going round again does
        // not pile up windows above the list.
        EXPECT_EQ(screens().size(), 1U);
        engine.StepFrames(30);
        EXPECT_EQ(host->transitMode(), transit::Home_DispatchMultiResult);
    }
}

TEST_F(ResultScreensTest, ARescuesResultIsEnteredWithItsOutcomeAndHandsItOnToItsExperience) {
    const RescueResultScreens rescue{Find<RescueResultPointWindow>(), Find<RescueResultExpWindow>(),
                                     Find<RescueResultFailedPointWindow>(), Find<RescueResultFailedExpWindow>()};
    ASSERT_TRUE(rescue.point && rescue.exp && rescue.failedPoint && rescue.failedExp);
    for (const Ref<BaseInvasionWindow> window :
         {Ref<BaseInvasionWindow>(rescue.point), Ref<BaseInvasionWindow>(rescue.exp),
          Ref<BaseInvasionWindow>(rescue.failedPoint), Ref<BaseInvasionWindow>(rescue.failedExp)}) {
        // The fixture adds only the windows of plain dispatches to the host, so the four of a
        // rescue must be added before one of them can be started.
        host->AddPage(window);
    }
    const auto toExperience = [&](const Ref<BaseResultPointWindow>& points) {
        Settle(points);
        points->BackKeyClose();
        if (points->state() != BaseResultPointWindow::ResultState::Finish) {
            points->BackKeyClose();
        }
    };
    // The selected ward is another: each page shows the result that it was handed.
    Invasion().SetLastSelectWard(3);
    struct Case {
        DipatchResultStatus status;
        Ref<BaseResultPointWindow> points;
        Ref<BaseResultExpWindow> exp;
        TransitMode pointsPage, expPage;
        std::string outcome;
    };
    // Each case names the pair of windows, the two pages and the outcome text that belong
    // together, so a success that used a page or text of the failure would be caught.
    for (const Case& c :
         {Case{DipatchResultStatus::Success, rescue.point, rescue.exp, transit::Home_DispatchRescueResultPoint,
               transit::Home_DispatchRescueResultExp, Localize("HO_RES_FREED_ALL")},
          Case{DipatchResultStatus::Failed, rescue.failedPoint, rescue.failedExp,
               transit::Home_DispatchRescueFailedPoint, transit::Home_DispatchRescueFailedExp,
               Localize("HO_RES_STILL_HELD")}}) {
        SCOPED_TRACE(c.outcome);
        // Start is given nothing but the result; the status inside it chooses between the freed
        // pair of windows and the failed pair.
        rescue.Start(Outcome(2, c.status));
        ASSERT_EQ(screens().top(), c.points.get());
        engine.StepFrames(30);
        EXPECT_EQ(host->transitMode(), c.pointsPage);
        EXPECT_TRUE(Shows(c.points, Localize("HO_INV_HAR_05", 2)));
        EXPECT_TRUE(Shows(c.points, c.outcome));
        toExperience(c.points);
        ASSERT_EQ(screens().top(), c.exp.get());
        // The experience window was never handed a result by this test. Ward and status must have
        // come over from the points window.
        EXPECT_EQ(c.exp->result().areaNumber, 2);
        EXPECT_EQ(c.exp->result().result, c.status);
        engine.StepFrames(30);
        EXPECT_EQ(host->transitMode(), c.expPage);
    }

    // The freed units' experience leads to the rescue list, which ends the flow.
    rescue.Start(Outcome(2, DipatchResultStatus::Success));
    engine.StepFrames(30);
    toExperience(rescue.point);
    engine.StepFrames(30);
    // The experience show has to be over before the button is pressed, with a limit of 300 frames
    // so that a show that never ends cannot hang the test.
    for (int frame = 0; frame < 300 && !rescue.exp->IsFinishState(); ++frame) {
        engine.Step();
    }
    ASSERT_EQ(screens().top(), rescue.exp.get());
    rescue.exp->NextButton();
    // Ending the flow takes both result windows off the stack, not just the one on top, and the
    // rescue list is what remains in front.
    EXPECT_FALSE(screens().Contains(*rescue.exp));
    EXPECT_FALSE(screens().Contains(*rescue.point));
    EXPECT_EQ(screens().top(), InvasionListWindowBase::Of(ListType::Rescue).get());
}

TEST_F(ResultScreensTest, AnOrderEndedAtOnceReachesTheResultWindowWithWhatItsOwnAnswerBrought) {
    constexpr int kWard = 3;
    Request_order_startpreview preview;
    preview.areaNumber = kWard;
    preview.orderUnitsNoJson = fmt::format("[{}]", Player().CharaParamList().at(0)->unitInfo->no);
    // The preview hands out the token that the start call needs, so the two calls have to come in
    // this order.
    const auto token = Await(QvApi::Call_order_startpreview, preview)->orderStartToken;
    // The coins are read from the answer to the start, after its cost is paid, so the only
    // difference left at the end is what the result brought.
    const int coin = Await(QvApi::Call_order_start, Request_order_start{{}, token})->player->coin;
    // The outcome has to be set on the server before the order is ended, as it is the answer to
    // that call that carries it.
    server.Command("order-outcome great");
    // The click below names no ward, so the selection is what tells it which order to end.
    Invasion().SetLastSelectWard(kWard);

    contents->OnClickForceEndNext(InvasionSpecialBoostItemData(InvResSpecialBoost{}));
    // The points window comes up only once the server has answered, so the test steps until it is
    // on top instead of counting frames.
    StepUntil([&] { return screens().top() == points.get(); });
    const DispatchResult& shown = points->result();
    EXPECT_EQ(shown.areaNumber, kWard);
    EXPECT_EQ(shown.result, DipatchResultStatus::GreatSuccess);
    EXPECT_GT(shown.gainCoin, 0);
    EXPECT_EQ(Player().userData.coin, coin + shown.gainCoin) << "the credits shown are those the answer paid";
    engine.StepFrames(30);
    EXPECT_TRUE(Shows(points, Localize("HO_INV_HAR_05", kWard)));
}

// Two dialogs are open together. The one opened first, the join dialog, closes on the first back,
// and the shared dim has to stay until the second has gone too.
TEST_F(ResultScreensTest, TheHubsDialogsStandOnTheStacksLayerAndTheBackKeyClosesTheOldestFirst) {
    const auto dim = contents->object().FindInTree("dim", Include::Inactive);
    const auto join = Find<JoinDialog>();
    const auto cancel = Find<DispatchCancelDialog>();
    ASSERT_TRUE(dim && join && cancel);
    contents->OpenJoinDialog(InvasionSide::Drevan, {}, {});
    contents->OpenDispatchCancelDialog(*Invasion().GetWardByNumber(1), {}, {});
    engine.StepFrames(30);
    EXPECT_EQ(screens().dialogCount(), 2U);
    EXPECT_TRUE(dim->active());

    // The footer's back reaches the layer through the stack; the hub's own close is the same layer's.
    host->BackKeyCallback();
    engine.StepFrames(30);
    EXPECT_FALSE(join->IsOpen());
    EXPECT_TRUE(cancel->IsOpen());
    EXPECT_TRUE(dim->active()) << "the dim goes with the last dialog";
    // This call does more than ask: with a dialog open it closes one and answers true, which is
    // why the cancel dialog is gone after the next frames. With none open it answers false.
    EXPECT_TRUE(contents->CheckOpenDialog());
    engine.StepFrames(30);
    EXPECT_FALSE(cancel->IsOpen());
    EXPECT_FALSE(dim->active());
    EXPECT_FALSE(contents->CheckOpenDialog());

    contents->OpenJoinDialog(InvasionSide::Drevan, {}, {});
    // No frame runs between opening and closing, so a dialog that has only begun to open must be
    // closed as well, with its dim.
    contents->AllCloseDialog();
    engine.StepFrames(30);
    EXPECT_FALSE(join->IsOpen());
    EXPECT_FALSE(dim->active());
    EXPECT_EQ(screens().dialogCount(), 0U);
}

TEST_F(ResultScreensTest, TheCancelDialogShowsTheFiguresOfTheWardItIsOpenedForAndNotOfTheSelectedOne) {
    const auto cancel = Find<DispatchCancelDialog>();
    const auto shown = Invasion().GetWardByNumber(2);
    const auto selected = Invasion().GetWardByNumber(3);
    ASSERT_TRUE(cancel && shown && selected);
    // The figures are written into the wards of the model, and both wards get their own pair. 64
    // and 410 can then only come from the ward passed in, 12 and 90 only from the selected one.
    shown->dispatchStatus.successRate = 64;
    shown->dispatchStatus.cost = 410;
    selected->dispatchStatus.successRate = 12;
    selected->dispatchStatus.cost = 90;
    Invasion().SetLastSelectWard(3);
    contents->OpenDispatchCancelDialog(*shown, {}, {});
    EXPECT_TRUE(Shows(cancel, Localize("HO_DIS_CHK_CANCEL_BODY", 64, 410)));
    EXPECT_FALSE(Shows(cancel, Localize("HO_DIS_CHK_CANCEL_BODY", 12, 90)));
}

TEST_F(ResultScreensTest, TheBackKeyOnTheDialogAfterAFailedDispatchIsItsBackButton) {
    const auto dialog = Find<DispatchFailedDialog>();
    screens().Start(*failedExp, Outcome(1, DipatchResultStatus::Failed));
    engine.StepFrames(2);
    // The window ignores the back key until its show has ended, so the dialog can be opened only
    // after this wait.
    for (int frame = 0; frame < 300 && !failedExp->IsFinishState(); ++frame) {
        engine.Step();
    }
    failedExp->BackKeyClose();
    ASSERT_TRUE(dialog->IsOpen());
    engine.StepFrames(30);

    // From the stack's layer as from the window: back to the dispatches, which ends the flow.
    ASSERT_TRUE(screens().BackKey());
    EXPECT_FALSE(screens().Contains(*failedExp));
    engine.StepFrames(30);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_EQ(screens().dialogCount(), 0U);
}

} // namespace
} // namespace drevan
