/*
 * Checks the order in which FilterSortUtil::SetWardSort puts wards, for each single key and for
 * the Best chains of the different lists. Small helpers start from a neutral ward and change one
 * trait at a time, so a ward's place can be traced to that trait. Raids, event groups, the best
 * ward and the player's side are not held in the wards but in the shared invasion state, which the
 * fixture fills before sorting. Expected lists are written in ascending order, so the ward that
 * ranks highest in a Best chain stands last.
 */
#include "data/text/localize.h"
#include "invasion/event_fixture.h"
#include "invasion/lists/list_enums.h"
#include "invasion/model/invasion_info.h"
#include "invasion/model/ward_data.h"
#include "lists/sorting/filter_sort_util.h"
#include "story/quests/quest_data.h"

#include <functional>

namespace drevan {
namespace {

using testing::ElementsAreArray;
using SortType = InvasionListSortType;
using ListType = InvasionListType;
using WardPtr = std::shared_ptr<WardData>;

// The number of the ward set as best for both sides; in the tables it marks where that rule does
// or does not count.
constexpr int kBest = 9;
constexpr int kOpenGroup = 71;
constexpr int kSuddenGroup = 72;

// Dereferences each entry, so SetWardSort must have dropped the null wards that some cases put in.
std::vector<int> Numbers(const WardList& wards) {
    std::vector<int> numbers;
    for (const auto& ward : wards) {
        numbers.push_back(ward->wardNumber);
    }
    return numbers;
}

std::vector<int> Reversed(std::vector<int> numbers) {
    std::ranges::reverse(numbers);
    return numbers;
}

/// A ward open to the player's side, held at 50 % by both sides, with neither dispatch nor captives.
WardPtr NewWard(int number) {
    auto ward = std::make_shared<WardData>(number);
    ward->openEventType = EventCategory::None;
    ward->condition = {50, 50};
    return ward;
}

// The condition holds the Drevan share first, so the two values are swapped for a player on
// another side: 60 and 40 are then stored as 40 and 60. The side is read at the time of the call.
void Share(WardData& ward, uint64_t ours, uint64_t theirs) {
    const bool drevan = Invasion().GetAffiliation() == InvasionSide::Drevan;
    ward.condition = drevan ? InvasionCondition{ours, theirs} : InvasionCondition{theirs, ours};
}

// Captives are added in the order given, not sorted by escape date, which matters because the
// RescueTime key takes the first one.
void Jail(WardData& ward, std::vector<int> escapes) {
    for (const int escape : escapes) {
        ward.dispatchStatus.jailedUnits.push_back({.unitNo = 1, .escapeDate = escape});
    }
}

void AddEffect(WardData& ward) {
    ward.wardEffectData.push_back({.wardEffectId = 1, .infoTag = "HO_SOT_01"});
}

// Makes a group with one quest whose release period runs from 0 to PermanentTime, so it is open
// whatever the clock says. The unlock type alone makes it sudden. The index differs from the id,
// so a lookup by index would miss the group.
std::shared_ptr<QuestGroupData> EventGroup(int id, bool sudden) {
    auto quest = std::make_shared<QuestData>();
    quest->unlockType = sudden ? 1 : 0;
    quest->releaseTimeList = {{.releaseUtcTime = 0, .expireUtcTime = ReleaseTime::PermanentTime}};
    auto group = std::make_shared<QuestGroupData>();
    group->id = id;
    group->index = -id;
    group->questDetails = {quest};
    return group;
}

class WardSortTest : public EventFixture {
protected:
    WardSortTest() {
        state.quests.eventQuest = {EventGroup(kOpenGroup, false), EventGroup(kSuddenGroup, true)};
        Apply();
        // Both sides get the same best ward, so the expected orders do not depend on which of them
        // the player is on.
        Invasion().HumanBestWardNumber = Invasion().DrevanBestWardNumber = kBest;
    }

    /// Gives the ward a raid with that HP left and next action time.
    static void Raid(WardData& ward, int raidId, int64_t hp, int actionTime) {
        ward.openEventType = EventCategory::RaidEvent;
        ward.eventId = {raidId};
        auto raid = std::make_shared<RaidData>();
        raid->raidId = raidId;
        raid->raidStatus.hp = hp;
        raid->actionUtcTime = actionTime;
        // The ward holds just the raid's id, while HP and action time live in the shared raid
        // list. The new raid is appended to the current list, so the raids of wards made earlier
        // are handed back with it.
        RaidList raids = Invasion().GetRaid();
        raids.push_back(raid);
        Invasion().UpdateRaidData(raids);
    }

    /// Sorted with the saved ascending order and again with the descending one, which must be its reverse.
    static void ExpectOrder(const WardList& wards, SortType sort, ListType list, const std::vector<int>& expected) {
        EXPECT_THAT(Numbers(FilterSortUtil::SetWardSort(wards, sort, false, list)), ElementsAreArray(expected));
        // The exact reverse is asked for even among ties and in lists whose order is kept: 5, 2, 8
        // must come back as 8, 2, 5. A descending sort that still broke ties by the smaller number
        // would fail.
        EXPECT_THAT(Numbers(FilterSortUtil::SetWardSort(wards, sort, true, list)),
                    ElementsAreArray(Reversed(expected)));
    }
};

TEST_F(WardSortTest, EachSingleKeyPutsTheSmallerFirstWithTiesByWardNumber) {
    const auto escaping = [](int number, std::vector<int> escapes) {
        WardPtr ward = NewWard(number);
        Jail(*ward, std::move(escapes));
        return ward;
    };
    const auto ofDifficulty = [](int number, int difficulty) {
        WardPtr ward = NewWard(number);
        ward->dispatchStatus.difficulty.order = difficulty;
        return ward;
    };
    const auto acting = [](int number, int time) {
        WardPtr ward = NewWard(number);
        Raid(*ward, 100 + number, 1000, time);
        return ward;
    };
    const auto questWithRaidId = [acting](int number) {
        WardPtr ward = acting(number, 50);
        // Changed after Raid has run, so the raid stays registered and its id stays in eventId;
        // the event type alone says that it does not count.
        ward->openEventType = EventCategory::QuestEvent;
        return ward;
    };
    const struct {
        SortType sort;
        std::function<WardList()> wards;
        std::vector<int> expected;
    } cases[] = {
        {SortType::AreaNumber, [] { return WardList{NewWard(5), nullptr, NewWard(2)}; }, {2, 5}},
        // Without captives the key is 0; otherwise the first captive's escape counts.
        {SortType::RescueTime,
         [&] {
             // The keys are 0, 200, 100, 100 and 0 in this order. Wards 3 and 6 tie at 0 and wards
             // 2 and 4 at 100, and ward 4's second captive, at 900, changes nothing.
             return WardList{NewWard(3), escaping(1, {200}), escaping(4, {100, 900}), escaping(2, {100}), NewWard(6)};
         },
         {3, 6, 2, 4, 1}},
        // Wards without a raid count as 0, even one whose first event id names a raid.
        {SortType::ActionTime,
         [&] { return WardList{acting(1, 500), NewWard(7), acting(5, 300), questWithRaidId(8), acting(2, 300)}; },
         {7, 8, 2, 5, 1}},
        {SortType::Difficulty,
         [&] { return WardList{ofDifficulty(4, 2), ofDifficulty(2, 1), ofDifficulty(3, 2)}; },
         {2, 3, 4}},
        // An unknown key keeps the list order.
        {SortType::None, [] { return WardList{NewWard(5), NewWard(2), nullptr, NewWard(8)}; }, {5, 2, 8}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(DescribeEnum(testCase.sort).name);
        ExpectOrder(testCase.wards(), testCase.sort, ListType::Dispatch, testCase.expected);
    }
}

TEST_F(WardSortTest, BestOrdersADispatchListByItsWholeChain) {
    auto finished = NewWard(1);
    // An end date in the past means a finished dispatch and one in the future a dispatch under
    // way, so both are set relative to Now().
    finished->dispatchStatus.orderEndDate = Now() - 10;
    auto best = NewWard(kBest);
    auto ready = NewWard(3);
    auto underWay = NewWard(4);
    underWay->dispatchStatus.orderEndDate = Now() + 3600;
    auto affected = NewWard(5);
    AddEffect(*affected);
    auto leading = NewWard(6);
    auto trailing = NewWard(7);
    auto trailingToo = NewWard(2);
    // Captives keep these four out of the group ready for a dispatch, so they rank below the ward
    // under way and are told apart by the later links of the chain.
    for (const WardPtr& jailed : {affected, leading, trailing, trailingToo}) {
        Jail(*jailed, {Now() + 600});
    }
    // The affected ward keeps its 50 % and still outranks this one at 70 %, which shows that area
    // effects come before the share. The two at 30 % are left to their numbers.
    Share(*leading, 70, 30);
    Share(*trailing, 30, 70);
    Share(*trailingToo, 30, 70);

    // Read from the end, as the descending order shows it: finished dispatches, the best ward, the wards ready for a
    // dispatch, those under way, then by area effects, the higher share and the higher number.
    ExpectOrder({finished, best, ready, underWay, affected, leading, trailing, trailingToo}, SortType::Best,
                ListType::Dispatch, {2, 7, 6, 5, 4, 3, kBest, 1});
}

TEST_F(WardSortTest, BestOrdersTheOtherListsByTheirOwnChains) {
    const auto make = [](int number, const std::function<void(WardData&)>& setup) {
        WardPtr ward = NewWard(number);
        setup(*ward);
        return ward;
    };
    const auto event = [](std::vector<int> ids) {
        // The ids are captured by value, because the returned setup runs after event() has
        // returned and its parameter is gone.
        return [ids](WardData& ward) {
            ward.openEventType = EventCategory::QuestEvent;
            ward.eventId = ids;
        };
    };
    const auto none = [](WardData&) {};
    const struct {
        const char* name;
        ListType list;
        // The wards are built when the case runs, not when the table is, so a raid case registers
        // its raids just before its own sort.
        std::function<WardList()> wards;
        std::vector<int> expected;
    } cases[] = {
        {"rescue: best ward, area effects, captive count, share, number",
         ListType::Rescue,
         [&] {
             // Ward 6 has no captives and comes first although its 50 % beats the 40 % of wards 3
             // and 4: the captive count goes before the share. Ward 5 has none either, but its
             // area effect lifts it above ward 1 with two.
             return WardList{make(kBest, none),
                             make(1, [](WardData& w) { Jail(w, {10, 20}); }),
                             make(2, [](WardData& w) { Jail(w, {10}), Share(w, 60, 40); }),
                             make(3, [](WardData& w) { Jail(w, {10}), Share(w, 40, 60); }),
                             make(5, AddEffect),
                             make(4, [](WardData& w) { Jail(w, {10}), Share(w, 40, 60); }),
                             make(6, none)};
         },
         {6, 3, 4, 2, 1, 5, kBest}},
        // Unknown group ids are skipped.
        {"event: sudden event, best ward, area effects, open events",
         ListType::Event,
         [&] {
             // Group 999 does not exist, so ward 3 counts as having no event, while ward 2 still
             // counts its open group. Ward 4 has no event but outranks ward 2 through its area
             // effect.
             return WardList{make(1, event({kSuddenGroup})), make(kBest, event({})), make(2, event({kOpenGroup, 999})),
                             make(3, event({999})), make(4, [&](WardData& w) { event({})(w), AddEffect(w); })};
         },
         {3, 2, 4, kBest, 1}},
        {"raid: more HP left first, then best ward and area effects",
         ListType::Raid,
         [&] {
             const auto raid = [](int id, int64_t hp) { return [=](WardData& w) { Raid(w, id, hp, 0); }; };
             // HP decides first: ward 5 with the most comes first and ward 1 with 100 comes last,
             // even after the best ward. Wards 2, 4 and 9 tie at 500 and fall to the later links.
             return WardList{make(1, raid(1, 100)), make(kBest, raid(3, 500)),
                             make(4, [&](WardData& w) { raid(4, 500)(w), AddEffect(w); }), make(2, raid(2, 500)),
                             make(5, raid(5, 5'000'000'000))};
         },
         {5, 2, 4, kBest, 1}},
        {"pvp: area effects, share, number",
         ListType::PvP,
         [&] {
             // The best ward has no privilege in this list: at 30 % it stays below ward 2 and
             // passes ward 3 only by its higher number.
             return WardList{make(1, AddEffect), make(2, [](WardData& w) { Share(w, 70, 30); }),
                             make(kBest, [](WardData& w) { Share(w, 30, 70); }),
                             make(3, [](WardData& w) { Share(w, 30, 70); })};
         },
         {3, kBest, 2, 1}},
        {"area fight: as pvp",
         ListType::AreaFight,
         [&] { return WardList{make(2, AddEffect), make(1, none)}; },
         {1, 2}},
        {"battle plan: kept",
         ListType::BattlePlan,
         [&] { return WardList{make(5, none), nullptr, make(2, none), make(8, none)}; },
         {5, 2, 8}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        ExpectOrder(testCase.wards(), SortType::Best, testCase.list, testCase.expected);
    }
}

TEST_F(WardSortTest, WithoutASideNoWardIsTheBest) {
    // The same two wards are sorted twice and only the side changes. With a side, the best ward
    // outranks the one with a captive; without one, the captive count decides and the order turns
    // round.
    auto best = NewWard(kBest);
    auto jailed = NewWard(3);
    Jail(*jailed, {10});
    ExpectOrder({best, jailed}, SortType::Best, ListType::Rescue, {3, kBest});

    state.user.forceType = InvasionSide::None;
    Apply();
    // Confirms that the side is really gone before the second sort, whose result would otherwise
    // prove little.
    ASSERT_EQ(Invasion().GetBestWardNumber(), InvasionInfo::NoneBestWardNumber);
    ExpectOrder({best, jailed}, SortType::Best, ListType::Rescue, {kBest, 3});
}

TEST_F(WardSortTest, CaptionsNameEachKeyAndUnknownKeysReadSort) {
    const std::pair<SortType, const char*> captions[] = {
        {SortType::Best, "HO_SOT_69"},       {SortType::AreaNumber, "HO_SOT_70"},  {SortType::RescueTime, "HO_SOT_71"},
        {SortType::ActionTime, "HO_SOT_72"}, {SortType::Difficulty, "HO_DIS_130"}, {SortType::None, "HO_SOT_01"},
        {SortType(7), "HO_SOT_01"},
    };
    for (const auto& [sort, key] : captions) {
        EXPECT_EQ(FilterSortUtil::GetSortTypeName(sort), GetLocalizedString(key)) << key;
        // Makes sure that the key has a text of its own, as the comparison above could also hold
        // between two untranslated keys.
        EXPECT_NE(GetLocalizedString(key), key);
    }
}

} // namespace
} // namespace drevan
