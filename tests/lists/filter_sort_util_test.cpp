/*
 * Pins how FilterSortUtil sorts and filters units, area-fight leaders and supporters, friends,
 * items and practice opponents. Most tests build small lists in memory, give the entries ids that
 * show up in the result, and compare the ids that come back, with 0 standing for a null entry.
 * Sorting is checked key by key, then down the tie-break, then against the comparison functions
 * themselves. Filters are bit masks in groups such as attribute, type and rarity, and an entry has
 * to pass each group.
 */
#include "data/save/save_data.h"
#include "data/text/localize.h"
#include "engine/core/json.h"
#include "lists/sorting/filter_sort_util.h"
#include "support/master_data_fixture.h"
#include "units/abilities/ability_info.h"
#include "units/attachments/attachment_info.h"
#include "units/items/item_data.h"
#include "units/params/area_fight_chara_param.h"
#include "units/params/chara_param.h"
#include "units/party/friend_data.h"
#include "units/party/practice_match_item.h"

#include <gmock/gmock.h>

namespace drevan {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using Flg = UnitFilterFlg;

/// A unit whose every key is set by hand; the speeds, range and hits are those that area-fight leaders report.
class TestUnit : public CharaParam {
public:
    int dispAtkSpeed() const override { return atkSpeed; }
    int dispMoveSpeed() const override { return moveSpeed; }
    int dispRange() const override { return range; }
    int dispMultiAtkNum() const override { return multiAtk; }

    // All four start at 0, so units tie on these keys until a test sets one.
    int atkSpeed = 0;
    int moveSpeed = 0;
    int range = 0;
    int multiAtk = 0;
};

// The defaults make two units alike in everything but their serial. Calls name the fields with
// designated initialisers, which must follow the order of declaration, so moving a field here
// breaks those calls.
struct Traits {
    int unitId = 1;
    int attribute = 1;
    int rarity = 3;
    int produce = 0;
    bool order = false;
};

std::shared_ptr<TestUnit> MakeUnit(int64_t serial, Traits traits = {}) {
    // Each unit gets a master row of its own, even when two share a unitId, so a test can change
    // one unit's row without touching another's.
    auto row = std::make_shared<MasterUnitInfo>();
    row->id = traits.unitId;
    row->kind = UnitKind::Drevan;
    row->attribute = UnitAttribute(traits.attribute);
    row->rarity = Rarity(traits.rarity);
    row->produceType = UnitInfo::Produce(traits.produce);
    row->role = traits.order ? UnitInfo::Role::Order : UnitInfo::Role::PartyEdit;
    auto unit = std::make_shared<TestUnit>();
    unit->masterInfo = row;
    unit->unitInfo = std::make_shared<PlayerUnitInfo>(serial, traits.unitId, 1);
    // The serial doubles as the id that Serials reports, so it should not be 0, which stands for a
    // null entry there.
    unit->id = serial;
    unit->level = 1;
    return unit;
}

MasterUnitInfo& RowOf(const CharaParamBase& unit) {
    // Writing through the cast is defined only because MakeUnit creates the row as a non-const
    // object that one unit owns. Do not use this on a unit whose row comes from the master tables,
    // since the change would reach each unit sharing that row.
    return const_cast<MasterUnitInfo&>(*unit.masterInfo);
}

// A template, so that the same helper reads lists of units, leaders and supporters.
std::vector<int64_t> Serials(const auto& list) {
    std::vector<int64_t> serials;
    for (const auto& unit : list) {
        serials.push_back(unit ? unit->id : 0);
    }
    return serials;
}

class FilterSortUtilTest : public MasterDataFixture {};

TEST_F(FilterSortUtilTest, EachKeyPutsTheSmallerFirstAndTheSavedDescendingOrderReversesIt) {
    struct Case {
        UnitSortType sort;
        // A plain function pointer, so the lambdas below cannot capture anything.
        void (*raise)(TestUnit&);
    };
    // Each entry lifts a single key above the value MakeUnit leaves. The HP value is 5 x 2^32,
    // whose low 32 bits are all zero: a comparison narrowed to 32 bits would see a tie and fall
    // through to the master id, which puts the units the other way round.
    const Case cases[] = {
        {UnitSortType::Race, [](TestUnit& u) { RowOf(u).kind = UnitKind::Kestrin; }},
        {UnitSortType::Attribute, [](TestUnit& u) { RowOf(u).attribute = UnitAttribute::Light; }},
        {UnitSortType::AP, [](TestUnit& u) { u.SetAp(9); }},
        {UnitSortType::Level, [](TestUnit& u) { u.level = 40; }},
        {UnitSortType::HP, [](TestUnit& u) { u.SetHp(int64_t{5} << 32); }},
        {UnitSortType::Atk, [](TestUnit& u) { u.SetAtk(900); }},
        {UnitSortType::Def, [](TestUnit& u) { u.SetDef(900); }},
        {UnitSortType::Energy, [](TestUnit& u) { u.SetBrd(30); }},
        {UnitSortType::Rarity, [](TestUnit& u) { RowOf(u).rarity = Rarity::SSRare; }},
        {UnitSortType::Purchase, [](TestUnit& u) { u.getUtcTime = 1000; }},
        {UnitSortType::Favorite, [](TestUnit& u) { SaveData::Get().SetCharaFavorite(u.id, 1); }},
        {UnitSortType::Resonance, [](TestUnit& u) { u.unitInfo->resonanceCount = 3; }},
        {UnitSortType::Group, [](TestUnit& u) { RowOf(u).characterGroup = 7; }},
        {UnitSortType::No, [](TestUnit& u) { u.pb_id = 50; }},
        {UnitSortType::Order, [](TestUnit& u) { RowOf(u).role = UnitInfo::Role::Order; }},
        {UnitSortType::BuildupCount, [](TestUnit& u) { u.weaponLevel = 12; }},
        {UnitSortType::MoveSpeed, [](TestUnit& u) { u.moveSpeed = 4; }},
        {UnitSortType::Range, [](TestUnit& u) { u.range = 4; }},
        {UnitSortType::MultiAtk, [](TestUnit& u) { u.multiAtk = 4; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.sort));
        // The raised unit has the smaller serial and master id, so only its key can put it after the other.
        const auto raised = MakeUnit(1, {.unitId = 1});
        const auto plain = MakeUnit(2, {.unitId = 2});
        c.raise(*raised);
        const FilterSortUtil::Units units{raised, plain};
        // The filter -1 lets every unit through, so only the sorting shows. The last argument is
        // the saved order, 0 for ascending and 1 for descending.
        EXPECT_THAT(Serials(FilterSortUtil::GetSortFilterUnitList(units, c.sort, -1, 0)), ElementsAre(2, 1));
        EXPECT_THAT(Serials(FilterSortUtil::GetSortFilterUnitList(units, c.sort, -1, 1)), ElementsAre(1, 2));
    }
}

TEST_F(FilterSortUtilTest, AttackSpeedPutsTheFastestFirst) {
    const auto slow = MakeUnit(1);
    const auto fast = MakeUnit(2);
    // This key runs against the others: in ascending order 8 comes before 3, which is why it is
    // not in the table above. The units are otherwise alike, so the tie-break would put serial 1
    // first and cannot produce the expected order.
    fast->atkSpeed = 8;
    slow->atkSpeed = 3;
    const FilterSortUtil::Units units{slow, fast};
    EXPECT_THAT(Serials(FilterSortUtil::GetSortFilterUnitList(units, UnitSortType::AtkSpeed, -1, 0)),
                ElementsAre(2, 1));
}

TEST_F(FilterSortUtilTest, TiesFallToTheMasterUnitThenBookNumberHigherLevelAndSerial) {
    // Equal levels: master id decides first, then the book number, the higher level, the serial.
    const auto unitTwo = MakeUnit(1, {.unitId = 2});
    const auto bookTwo = MakeUnit(2, {.unitId = 1});
    const auto bookOne = MakeUnit(3, {.unitId = 1});
    const auto bookOneLater = MakeUnit(4, {.unitId = 1});
    bookTwo->pb_id = 2;
    bookOne->pb_id = bookOneLater->pb_id = 1;
    // The later serial is listed before the earlier one, so 3 before 4 in the result comes from
    // the serial and not from the order of the input. Unit 1 ends last through its master id 2,
    // and unit 2 comes before it through its book number 2. Descending mirrors the whole result,
    // tie-breaks included.
    const FilterSortUtil::Units units{unitTwo, bookTwo, bookOneLater, bookOne};
    EXPECT_THAT(Serials(FilterSortUtil::GetSortFilterUnitList(units, UnitSortType::Level, -1, 0)),
                ElementsAre(3, 4, 2, 1));
    EXPECT_THAT(Serials(FilterSortUtil::GetSortFilterUnitList(units, UnitSortType::Level, -1, 1)),
                ElementsAre(1, 2, 4, 3));

    // Obtained at the same second: the book number and the level decide, the master unit is never asked.
    const auto high = MakeUnit(5, {.unitId = 9});
    const auto low = MakeUnit(6, {.unitId = 1});
    high->level = 30;
    low->level = 10;
    // Unit 5 wins by its level of 30 against 10. Its master id is the larger one and it is listed
    // second, so either of those would have put 6 first.
    EXPECT_THAT(Serials(FilterSortUtil::GetSortFilterUnitList({low, high}, UnitSortType::Purchase, -1, 0)),
                ElementsAre(5, 6));
}

TEST_F(FilterSortUtilTest, OrdersFollowTheOtherUnitsEachByRarity) {
    const auto orderSsr = MakeUnit(1, {.rarity = 7, .order = true});
    const auto orderR = MakeUnit(2, {.rarity = 3, .order = true});
    const auto unitSsr = MakeUnit(3, {.rarity = 7});
    const auto unitR = MakeUnit(4, {.rarity = 3});
    // Units 4 and 3 come before orders 2 and 1, with rarity rising from 3 to 7 inside each pair.
    // The input stands in exactly the opposite order, as do the serials, so neither can account
    // for the result.
    EXPECT_THAT(
        Serials(FilterSortUtil::GetSortFilterUnitList({orderSsr, orderR, unitSsr, unitR}, UnitSortType::Order, -1, 0)),
        ElementsAre(4, 3, 2, 1));
}

TEST_F(FilterSortUtilTest, AListSortsAsEachKeysComparisonOrdersItsUnits) {
    // Few values of each key, so that most pairs tie on the key and fall through every step of the tie-break.
    FilterSortUtil::Units units;
    // The fixed seed gives the same units on every run, so a failure can be repeated. The
    // arithmetic is unsigned, where overflow wraps by definition.
    uint32_t seed = 7;
    const auto next = [&](int values) {
        seed = seed * 1103515245u + 12345u;
        // The low bits of such a generator repeat after short cycles, so the value is taken from
        // the upper half.
        return int((seed >> 16) % uint32_t(values));
    };
    for (int64_t serial = 1; serial <= 60; ++serial) {
        // The values in a braced list are evaluated from left to right, which keeps the sequence
        // of draws fixed. An extra call to next anywhere in this loop changes the units that
        // follow.
        const auto unit = MakeUnit(serial, {.unitId = 1 + next(3), .rarity = 3 + next(3), .order = next(4) == 0});
        unit->level = 1 + next(3);
        unit->pb_id = next(3);
        unit->getUtcTime = next(2);
        unit->SetAtk(100 * next(2));
        // The HP is either 0 or 2^33, so the two differ only above the low 32 bits.
        unit->SetHp(int64_t{next(2)} << 33);
        unit->atkSpeed = next(2);
        units.push_back(unit);
        // Nulls follow serials 20, 40 and 60, which makes 63 entries in all, with gaps in the
        // middle as well as at the end.
        if (serial % 20 == 0) {
            units.push_back(nullptr);
        }
    }
    for (int sort = int(UnitSortType::None); sort <= int(UnitSortType::Record); ++sort) {
        const FilterSortUtil::Comparison compare = FilterSortUtil::GetComparison(UnitSortType(sort));
        // Keys without a comparison have no order to check here; the next test covers what they
        // do.
        if (!compare) {
            continue;
        }
        SCOPED_TRACE(EnumName(UnitSortType(sort)));
        FilterSortUtil::Units expected;
        // The comparison takes references, so the nulls have to go before the sort. The resize
        // afterwards brings the list from 60 back to 63 entries with null pointers at the end,
        // where SetUnitSort is expected to put them.
        std::ranges::copy_if(units, std::back_inserter(expected), [](const auto& unit) { return unit != nullptr; });
        std::ranges::stable_sort(expected, [&](const auto& a, const auto& b) { return compare(*a, *b) < 0; });
        expected.resize(units.size());
        EXPECT_THAT(Serials(FilterSortUtil::SetUnitSort(units, UnitSortType(sort), false)),
                    ElementsAreArray(Serials(expected)));
    }
}

TEST_F(FilterSortUtilTest, KeysWithoutAComparisonKeepOrReverseTheListAndNullsComeLast) {
    const FilterSortUtil::Units units{MakeUnit(1), nullptr, MakeUnit(2), MakeUnit(3)};
    // The value 99 is outside the keys used here and has to behave like None: ascending keeps the
    // input order and descending turns it round.
    for (const UnitSortType sort : {UnitSortType::None, UnitSortType::Record, UnitSortType(99)}) {
        EXPECT_THAT(Serials(FilterSortUtil::SetUnitSort(units, sort, false)), ElementsAre(1, 2, 3, 0));
        EXPECT_THAT(Serials(FilterSortUtil::SetUnitSort(units, sort, true)), ElementsAre(3, 2, 1, 0));
    }
    // These units tie on the level and on the rest of the tie-break up to the serial, so
    // descending gives 3, 2, 1. The null stays at the end instead of moving to the front with the
    // reversal.
    EXPECT_THAT(Serials(FilterSortUtil::SetUnitSort(units, UnitSortType::Level, true)), ElementsAre(3, 2, 1, 0));
}

TEST_F(FilterSortUtilTest, FiltersKeepTheUnitsOfEverySetBitInEachIncompleteGroup) {
    // Serial = attribute * 100 + rarity * 10 + produce type.
    FilterSortUtil::Units units;
    // Two attributes, six rarities and two produce types make 24 units, and their serials rise in
    // the order they are added.
    for (const int attribute : {1, 3}) {
        for (const int rarity : {1, 3, 4, 5, 7, 8}) {
            for (const int produce : {0, 1}) {
                units.push_back(MakeUnit(attribute * 100 + rarity * 10 + produce,
                                         {.attribute = attribute, .rarity = rarity, .produce = produce}));
            }
        }
    }
    // Sorting by None in ascending order keeps the input order, so the expected lists below are
    // simply the rising serials of the units that pass.
    const auto kept = [&](int filter) {
        std::vector<int64_t> serials =
            Serials(FilterSortUtil::GetSortFilterUnitList(units, UnitSortType::None, filter, 0));
        return serials;
    };
    EXPECT_EQ(kept(-1), Serials(units));
    EXPECT_EQ(kept(Flg::UnitAll), Serials(units));
    // With all three offered rarities set, the others pass too; with one cleared, only the set ones do.
    EXPECT_THAT(kept(Flg::UnitAll & ~Flg::AttributeStrength),
                ElementsAre(310, 311, 330, 331, 340, 341, 350, 351, 370, 371, 380, 381));
    // The attribute and type groups are complete and restrict nothing. The rarity group holds R
    // alone, which keeps rarity 3 in both attributes and both types, while 1, 4, 5, 7 and 8 drop
    // out.
    EXPECT_THAT(kept(Flg::AttributeAll | Flg::TypeAll | Flg::RarityR), ElementsAre(130, 131, 330, 331));
    // An extra bit on top of the full rarity group does not narrow it, so all six rarities pass.
    // What is left is attribute 3 with produce type 1.
    EXPECT_THAT(kept(Flg::AttributeWizdom | Flg::TypeEventUnit | Flg::RarityAll | Flg::RarityN),
                ElementsAre(311, 331, 341, 351, 371, 381));
    // Two set bits of an incomplete group add up: rarity 7 passes through one and rarity 8 through
    // the other.
    EXPECT_THAT(kept(Flg::AttributeAll | Flg::TypeUnit | Flg::RaritySSR | Flg::RaritySSRPlus),
                ElementsAre(170, 180, 370, 380));
    // With no attribute bit set, no unit can pass that group, whatever the other groups allow.
    EXPECT_TRUE(kept(Flg::TypeAll | Flg::RarityAll).empty());

    // Unit lists and order lists filter alike.
    const int noEvents = Flg::UnitAll & ~Flg::TypeEventUnit;
    EXPECT_EQ(Serials(FilterSortUtil::GetSortFilterNotUnitTypeUnitList(units, UnitSortType::Rarity, noEvents, 1)),
              Serials(FilterSortUtil::GetSortFilterUnitList(units, UnitSortType::Rarity, noEvents, 1)));
}

/// Leaders and supporters from the tables, with weapons and attachments of the test's own.
class AreaFightFilterTest : public FilterSortUtilTest {
protected:
    static void SetWeapon(CharaParamBase& unit, WeaponAttribute attribute, int resonanceAttachment,
                          std::vector<int> attachments) {
        // The row is copied before it is changed and then put in place of the old one, so the
        // tables and other units holding the original keep their values. The unit must already
        // have a weapon row, because it is dereferenced here.
        auto row = std::make_shared<EquipInfo>(*unit.weapon.equipInfo);
        row->attribute = attribute;
        row->resonanceMaxAreaFightAttachmentId = resonanceAttachment;
        // The copied row may bring attachments from the tables, which would add ability bits the
        // test did not ask for.
        row->equipAreaFightAttachments.clear();
        for (const int id : attachments) {
            row->equipAreaFightAttachments.push_back({.level = 0, .attachmentId = id});
        }
        unit.weapon.equipInfo = row;
    }

    /// An attachment whose ability is of that kind; an ability of no target reports `NoneAbility`.
    static int PutAttachment(int id, AbilityInfo::Kind kind) {
        // The doubled braces are fmt's way of writing literal ones. The ability and the attachment
        // are stored under the same id, and the attachment's param carries the ability's id, which
        // links the two.
        MasterData().abilityInfos.Put(FromJson<AbilityInfo>(fmt::format(R"({{"id": {}, "kind": {}}})", id, int(kind))));
        MasterData().attachmentInfos.Put(FromJson<AttachmentInfo>(fmt::format(R"({{"id": {}, "param": {}}})", id, id)));
        return id;
    }
};

TEST_F(AreaFightFilterTest, LeadersPassWhenTheirWeaponCoversAnySetType) {
    FilterSortUtil::Leaders leaders;
    for (const WeaponAttribute type :
         {WeaponAttribute::Vestrel, WeaponAttribute::HarnoxVestrel, WeaponAttribute::None}) {
        leaders.push_back(std::make_shared<AreaFightLeaderParam>(1));
        // The ids 1, 2 and 3 follow the weapon types in the list above.
        leaders.back()->id = int64_t(leaders.size());
        SetWeapon(*leaders.back(), type, 0, {});
    }
    // The argument names the bits taken out of the full leader filter, so each expectation reads
    // as what is lost without them.
    const auto kept = [&](int cleared) {
        return Serials(FilterSortUtil::GetSortFilterAreaFightLeaderList(leaders, UnitSortType::None,
                                                                        Flg::AreaFightLeaderAll & ~cleared, 0));
    };
    EXPECT_THAT(kept(0), ElementsAre(1, 2, 3));
    // Leader 2 carries two types and stays through Harnox; only when both are cleared, in the next
    // check, does it go. Leader 3 has no type and hangs on the None bit alone.
    EXPECT_THAT(kept(Flg::WeaponTypeVestrel), ElementsAre(2, 3));
    EXPECT_THAT(kept(Flg::WeaponTypeVestrel | Flg::WeaponTypeHarnox), ElementsAre(3));
    EXPECT_THAT(kept(Flg::WeaponTypeNone), ElementsAre(1, 2));
}

TEST_F(AreaFightFilterTest, SupportersPassByTheKindOfTheirResonanceAbilityAndTheTargetsOfTheirOthers) {
    const int formation = PutAttachment(990001, AbilityInfo::Kind::Formation);
    const int buff = PutAttachment(990002, AbilityInfo::Kind::Buff);
    const auto supporter = [](int64_t serial) {
        auto unit = std::make_shared<AreaFightSupportParam>(std::make_shared<PlayerUnitInfo>(serial, 1, 1));
        return unit;
    };
    FilterSortUtil::Supporters supporters{supporter(1), supporter(2), supporter(3)};
    // The third argument of SetWeapon is the resonance attachment, the list holds the others.
    // Supporter 1 differs from 2 by its resonance kind, and supporter 3 differs from 2 by having
    // no other attachments.
    SetWeapon(*supporters[0], WeaponAttribute::Vestrel, formation, {buff});
    SetWeapon(*supporters[1], WeaponAttribute::Vestrel, buff, {buff});
    SetWeapon(*supporters[2], WeaponAttribute::Vestrel, buff, {});
    const auto kept = [&](int cleared) {
        return Serials(FilterSortUtil::GetSortFilterAreaFightSupportList(supporters, UnitSortType::None,
                                                                         Flg::SupportAll & ~cleared, 0));
    };
    EXPECT_THAT(kept(0), ElementsAre(1, 2, 3));
    EXPECT_THAT(kept(Flg::FormationResonanceAbility), ElementsAre(2, 3));
    // A Buff counts as an other resonance ability, so clearing that bit drops 2 and 3 and leaves
    // the Formation one.
    EXPECT_THAT(kept(Flg::OtherResonanceAbility), ElementsAre(1));
    // An ability without weapon targets counts as none; a weapon without attachments has no bit at all.
    EXPECT_THAT(kept(Flg::VestrelAbility), ElementsAre(1, 2));
    // The ability group is incomplete again, which drops supporter 3 as in the check before.
    // Supporters 1 and 2 had only the bit that is now cleared, so nobody is left.
    EXPECT_THAT(kept(Flg::NoneAbility), ElementsAre());
}

TEST_F(FilterSortUtilTest, SortCaptionsNameTheKeyAndUnknownKeysReadUnsorted) {
    EXPECT_EQ(FilterSortUtil::GetSortTypeName(UnitSortType::Level), GetLocalizedString("HO_SOT_31"));
    EXPECT_EQ(FilterSortUtil::GetSortTypeName(UnitSortType::AP), GetLocalizedString("HO_PRM_03"));
    // The value 42 has no caption of its own and gets the same text as the friends' None key
    // below.
    EXPECT_EQ(FilterSortUtil::GetSortTypeName(UnitSortType(42)), GetLocalizedString("HO_SOT_01"));
    EXPECT_EQ(FilterSortUtil::GetSortTypeName(FriendSortType::Rank), GetLocalizedString("HO_SOT_13"));
    EXPECT_EQ(FilterSortUtil::GetSortTypeName(FriendSortType::None), GetLocalizedString("HO_SOT_01"));
    // The comparisons above would hold just as well if a lookup gave back its own key; this shows
    // that a real text is found.
    EXPECT_NE(GetLocalizedString("HO_SOT_01"), "HO_SOT_01");
}

std::shared_ptr<FriendData> MakeFriend(int64_t userId, int leaderUnit, int rank) {
    auto data = std::make_shared<FriendData>();
    data->userId = userId;
    data->rank = rank;
    // A leader unit of 0 leaves the pointer null, which makes a friend without a leader.
    if (leaderUnit > 0) {
        data->leaderUnit = std::make_shared<PlayerUnitInfo>(userId, leaderUnit, 10);
    }
    return data;
}

std::vector<int64_t> UserIds(const FilterSortUtil::Friends& list) {
    std::vector<int64_t> ids;
    for (const auto& data : list) {
        // Null entries read as 0 here too, so user ids in these tests start from 1.
        ids.push_back(data ? data->userId : 0);
    }
    return ids;
}

TEST_F(FilterSortUtilTest, FriendsAreFilteredByTheirLeadersAndThoseWithoutOneOnlyPassTheFullFilter) {
    const FilterSortUtil::Friends friends{MakeFriend(1, 1, 5), MakeFriend(2, 2, 1), MakeFriend(3, 0, 3)};
    EXPECT_THAT(UserIds(FilterSortUtil::SetFriendFilter(friends, FriendFilterFlg::All)), ElementsAre(1, 2, 3));
    const Rarity first = friends[0]->UnitData()->rarity();
    const Rarity second = friends[1]->UnitData()->rarity();
    // The rarities come from the master tables. If the two leaders shared one, clearing its bit
    // would drop both friends and the next check would mean nothing, so the test stops here.
    ASSERT_NE(first, second);
    // A rarity's flag is RarityStart shifted left by the value of the rarity.
    const int withoutFirst = FriendFilterFlg::All & ~(UnitFilterFlg::RarityStart << int(first));
    // Friend 3 goes as well: without a leader there is nothing to match once the filter is
    // incomplete.
    EXPECT_THAT(UserIds(FilterSortUtil::SetFriendFilter(friends, withoutFirst)), ElementsAre(2));
    // Attribute bits alone leave the rarity group empty, so friends with a leader fail too.
    EXPECT_THAT(UserIds(FilterSortUtil::SetFriendFilter(friends, UnitFilterFlg::AttributeAll)), ElementsAre());
}

TEST_F(FilterSortUtilTest, FriendsSortBothWaysWithoutReversingTiesAndWithLeaderlessAndNullEntriesLast) {
    const FilterSortUtil::Friends friends{MakeFriend(1, 1, 5), nullptr, MakeFriend(2, 0, 1), MakeFriend(3, 2, 5),
                                          MakeFriend(4, 3, 3)};
    // The rank belongs to the friend and not to the leader, so friend 2 sorts first with rank 1
    // although it has no leader. Friends 1 and 3 tie at rank 5.
    EXPECT_THAT(UserIds(FilterSortUtil::SetfriendSort(friends, FriendSortType::Rank, false)),
                ElementsAre(2, 4, 1, 3, 0));
    // The ties keep their input order, 1 before 3, in this direction too. Unit lists differ here:
    // for them, descending mirrors the ties as well.
    EXPECT_THAT(UserIds(FilterSortUtil::SetfriendSort(friends, FriendSortType::Rank, true)),
                ElementsAre(1, 3, 4, 2, 0));
    // None ignores the direction and only moves the null entry to the end, whereas a unit list
    // sorted by None is reversed.
    EXPECT_THAT(UserIds(FilterSortUtil::SetfriendSort(friends, FriendSortType::None, true)),
                ElementsAre(1, 2, 3, 4, 0));
    for (const bool descending : {false, true}) {
        const auto sorted = UserIds(FilterSortUtil::SetfriendSort(friends, FriendSortType::Level, descending));
        // Only the tail is compared, since the order of the others is not the point here. The
        // friend without a leader comes just before the null entry in both directions.
        EXPECT_THAT(std::vector(sorted.end() - 2, sorted.end()), ElementsAre(2, 0));
    }
}

ItemData MakeItem(int id, int rarity, int sortIndex) {
    ItemData item;
    item.id = id;
    item.rarity = Rarity(rarity);
    item.sortIndex = sortIndex;
    return item;
}

std::vector<int> ItemIds(const std::vector<ItemData>& items) {
    std::vector<int> ids;
    for (const ItemData& item : items) {
        ids.push_back(item.id);
    }
    return ids;
}

TEST_F(FilterSortUtilTest, ItemsFilterByAttributeAndRarityInIdOrderAndSortByCategoryLargestFirst) {
    // Without a row of their own, items count as of the first attribute.
    const std::vector<ItemData> items{MakeItem(30, 3, 1), MakeItem(10, 5, 3), MakeItem(20, 2, 3), MakeItem(40, 4, 3)};
    // The input stands in the order 30, 10, 20, 40, so the rising ids show that filtering also
    // sorts by id.
    EXPECT_THAT(ItemIds(FilterSortUtil::GetFilterItemList(items, UnitFilterFlg::UnitAll)), ElementsAre(10, 20, 30, 40));
    // With R cleared the rarity group is incomplete, so the items of rarity 2 and 4 drop out
    // together with the one of rarity 3. Only rarity 5 still has its bit.
    EXPECT_THAT(ItemIds(FilterSortUtil::GetFilterItemList(items, UnitFilterFlg::UnitAll & ~UnitFilterFlg::RarityR)),
                ElementsAre(10));
    EXPECT_THAT(
        ItemIds(FilterSortUtil::GetFilterItemList(items, UnitFilterFlg::UnitAll & ~UnitFilterFlg::AttributeStrength)),
        ElementsAre());
    // GetSortItemList sorts the list it is given and returns a reference to it, so it works on a
    // copy to keep the input unchanged.
    std::vector<ItemData> sorted = items;
    EXPECT_EQ(&FilterSortUtil::GetSortItemList(sorted), &sorted);
    // The three items with sortIndex 3 come before the one with 1. Among them the rarity falls 5,
    // 4, 2, which differs from their input order.
    EXPECT_THAT(ItemIds(sorted), ElementsAre(10, 40, 20, 30));
}

TEST_F(FilterSortUtilTest, PracticeOpponentsSortByWinsThenFewerLossesThenRarity) {
    const auto entry = [](int64_t serial, int wins, int losses) {
        ServerMatchItem server;
        server.player.winCount = wins;
        server.player.loseCount = losses;
        // All entries have the same leader unit, so the rarity cannot separate them. The serial is
        // also passed as the index, which identifies an entry after sorting.
        auto leader = std::make_shared<AreaFightLeaderParam>(1);
        leader->id = serial;
        return std::make_shared<PracticeMatch::MatchItem>(PracticeMatchUtility::MatchOpponent::Friend, leader, server,
                                                          int(serial));
    };
    const FilterSortUtil::MatchItems list{entry(1, 7, 0), entry(2, 10, 5), entry(3, 10, 2), entry(4, 10, 2)};
    const auto indexes = [](const FilterSortUtil::MatchItems& items) {
        std::vector<int> found;
        for (const auto& item : items) {
            found.push_back(item->Index);
        }
        return found;
    };
    // Ten wins beat seven, although entry 1 has no losses, and among the tens 2 losses beat 5.
    // Entries 3 and 4 tie on wins, losses and rarity; descending puts 4 first, so it is the exact
    // mirror of the ascending result below.
    EXPECT_THAT(indexes(FilterSortUtil::SetMatchFriendFilterSort(list, UnitSortType::Record, -1, 1)),
                ElementsAre(4, 3, 2, 1));
    EXPECT_THAT(indexes(FilterSortUtil::SetMatchFriendFilterSort(list, UnitSortType::Record, -1, 0)),
                ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(indexes(FilterSortUtil::SetMatchFriendFilterSort(list, UnitSortType::Level, -1, 0)),
                ElementsAre(1, 2, 3, 4));
    const Rarity rarity = list[0]->LeaderData()->rarity();
    // Every leader has this one rarity, so clearing its bit empties the list.
    const int withoutIt = UnitFilterFlg::PracticeMatchFriendAll & ~(UnitFilterFlg::RarityStart << int(rarity));
    EXPECT_THAT(indexes(FilterSortUtil::SetMatchItemFilter(list, withoutIt)), ElementsAre());
}

} // namespace
} // namespace drevan
