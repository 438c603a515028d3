/*
 * Feeds small hand-written rows to the record classes for skills, abilities, conditions and
 * enemies and checks the typed values that come out, including which rows are refused and with
 * which exception. FromRow fills the common columns and calls LoadRecord; the Skill and Ability
 * helpers narrow it to the cells that matter. The later tests leave records behind and cover the
 * rules for combos, hit points, actor filters and battle statistics, using plain objects and, for
 * the damage parameters, the game's own resource.
 */
#include <gmock/gmock.h>

#include "battle/conditions/condition_info.h"
#include "battle/rules/actor_mask.h"
#include "battle/rules/chara_setting_param.h"
#include "battle/rules/damage_calc_param.h"
#include "battle/rules/enemy_group_info.h"
#include "battle/rules/hp_node.h"
#include "battle/rules/statistics_data.h"
#include "data/master/binary_record.h"
#include "engine/archives/resources.h"
#include "engine/core/json.h"
#include "units/abilities/ability_info.h"
#include "units/master/enemy_unit_info.h"
#include "units/skills/skill_info.h"

namespace drevan {
namespace {

using testing::ElementsAre;
using Cells = std::map<std::string, std::string>;

/// The record of a row with these cells, and "0" in the other columns.
template <class Record>
Record FromRow(const Cells& cells) {
    TableRow row;
    for (const char* column : {"id", "name_tag", "text_tag", "target", "group", "main_param", "trigger_kind",
                               "trigger_param", "attach_group", "unit_id", "enemy_rank", "hp", "hp_overkill", "attack",
                               "defense", "dead_skill_id", "groupai"}) {
        // Zero is a readable number, so a test has to name only the cells it is about.
        row[column] = "0";
    }
    // Given cells come last so that they replace the filler, even with an empty text. They may
    // also add columns that the list lacks, such as kind and param.
    for (const auto& [column, text] : cells) {
        row[column] = text;
    }
    Record record;
    record.LoadRecord(row);
    return record;
}

// Returns only the parameter block. Tests that need the skill's own fields, such as hitCount,
// build the whole SkillInfo instead.
SkillInfo::Parameters Skill(const std::string& kind, const std::string& param) {
    return FromRow<SkillInfo>({{"kind", kind}, {"param", param}}).parameters;
}

// The main cell and the argument cell are both lists split at colons, and how they are read
// depends on the kind.
AbilityInfo Ability(const std::string& kind, const std::string& main, const std::string& args) {
    return FromRow<AbilityInfo>({{"kind", kind}, {"main_param", main}, {"param", args}});
}

TEST(SkillRecords, EachKindReadsItsOwnCells) {
    // Only the number at the front of the kind cell counts, so a readable suffix is allowed. The
    // fourth argument, 0.1, becomes the AP rate.
    const auto apAttack = Skill("17_Ap", "0:100:120:0.1");
    EXPECT_FLOAT_EQ(apAttack.apAttack()->apRate, 0.1f);
    // An accessor for another kind's block returns null instead of throwing, so callers can use it
    // to ask what a skill is.
    EXPECT_EQ(apAttack.attack(), nullptr);
    EXPECT_EQ(Skill("3", "0:100:120:7").attack()->maxValue, 120);
    EXPECT_EQ(Skill("9", "0:30:30:1").recover()->shiftHealCount, 0);
    // This kind is fixed by nature: the leading 0 in its arguments does not make it anything else.
    EXPECT_EQ(Skill("16", "0:5:5:2").fixedrecover()->type, SkillParam::VariationType::Fixed);
    EXPECT_EQ(Skill("14", "1:2:50:10").ratioAttack()->ratioType, SkillParamRatioAttack::RatioType::MaxHP);
    // The empty place between the two colons does not stop the row from loading.
    EXPECT_EQ(Skill("11", "0:100:90::150:200").antiTypeAttack()->unitAttribute, UnitAttribute::Strength);
    // With no kind there is no block at all, so commonInfo must be checked for null before use.
    EXPECT_EQ(Skill("", "").commonInfo, nullptr);
    // An attack of this kind needs a fourth number, and a missing one is an error rather than a
    // silent zero.
    EXPECT_THROW(Skill("2", "0:100:120"), std::out_of_range);

    // Records can also come from JSON, where Initialize has to be called by hand. An attr of 0
    // ends up as -1 afterwards.
    auto skill = FromJson<SkillInfo>(R"({"kind": 1, "attr": 0, "paramArgs": ["0", "1", "2"]})");
    skill.Initialize();
    EXPECT_EQ(skill.attr, -1);
}

TEST(SkillRecords, TargetsAndKindsFallIntoTheirFamilies) {
    using T = SkillInfo::Target;
    using Side = SkillInfo::TargetType;
    // The families are not unbroken ranges: 25 is All, 26 Friend, 27 Enemy and 28 All again.
    // Comparing a target with a lower and an upper limit would therefore sort some of them
    // wrongly.
    const std::pair<int, Side> targets[] = {{0, Side::Friend}, {5, Side::Friend}, {7, Side::All},  {11, Side::Enemy},
                                            {18, Side::Enemy}, {21, Side::All},   {25, Side::All}, {26, Side::Friend},
                                            {27, Side::Enemy}, {28, Side::All},   {37, Side::All}};
    for (const auto& [target, side] : targets) {
        EXPECT_EQ(SkillInfo::GetTargetType(T(target)), side) << target;
    }

    const auto skill = [](const std::string& kind, const std::string& param) {
        return FromRow<SkillInfo>({{"kind", kind}, {"param", param}});
    };
    const SkillInfo ratio = skill("14", "0:0:50:10");
    EXPECT_EQ(ratio.parameters.ratioAttack()->fixedType, SkillParam::FixedType::Normal);
    EXPECT_EQ(ratio.parameters.ratioAttack()->ratioType, SkillParamRatioAttack::RatioType::NowHP);
    EXPECT_TRUE(ratio.IsAttackCharaSkill());
    // The row gives no hit count, and the skill still ends up with one hit.
    EXPECT_EQ(ratio.hitCount, 1);
    const SkillInfo sp = skill("18", "99:3:3");
    EXPECT_FALSE(sp.IsAttackCharaSkill());
    // GetSkillparam throws when it has no block to give, unlike the typed accessors, which return
    // null.
    EXPECT_THROW(sp.GetSkillparam(SkillInfo::Kind::SpRecover), std::exception);
    EXPECT_FALSE(skill("13", "0:0:0:101:102").IsAttackCharaSkill());
    EXPECT_NE(skill("9", "0:30:30:1").GetSkillparam(SkillInfo::Kind::SuperRecover), nullptr);
}

TEST(AbilityRecords, AmountsFollowTheKind) {
    const AbilityInfo anti = Ability("2_Anti", "120", "2:4:1:3:-1:27");
    // The targets are the three numbers after 2:4, and -1 marks an unused place, so 1:3:-1 gives
    // two targets. The final 27 is not one of them.
    EXPECT_THAT(anti.parameters.antiInfo()->targets, ElementsAre(1, 3));
    // The main value is a percentage: 50 * 120 / 100 = 60. With true as the second argument the 50
    // comes back unchanged.
    EXPECT_FLOAT_EQ(anti.parameters.antiInfo()->GetAmount(50, false), 60);
    EXPECT_FLOAT_EQ(anti.parameters.antiInfo()->GetAmount(50, true), 50);
    EXPECT_EQ(anti.parameters.guardInfo(), nullptr);

    const AbilityInfo all = Ability("3", "10:20:30:40", "26:2:0");
    // Attack uses the second of the four main numbers, so 100 becomes 120. Without a parameter no
    // number is chosen and the 100 stays.
    EXPECT_FLOAT_EQ(all.parameters.supportInfo()->GetAmount(100, ConditionParam::Atk), 120);
    EXPECT_FLOAT_EQ(all.parameters.supportInfo()->GetAmount(100), 100);

    // The main cell supplies the first id and the arguments follow it. The array has six places,
    // and those left over hold 0.
    EXPECT_THAT(Ability("7", "501", "502:503").parameters.multipleInfo()->ids, ElementsAre(501, 502, 503, 0, 0, 0));
    EXPECT_THAT(*Ability("1", "4", "100:2:2:8:3:4").GetWeaponAtterTargets(), ElementsAre(3, 4));
    // The third argument switches target selection on. With 0 there, the 3 and 4 at the end are
    // ignored and the result is null, not an empty list.
    EXPECT_EQ(Ability("1", "4", "100:2:0:8:3:4").GetWeaponAtterTargets(), nullptr);
    EXPECT_THROW(Ability("5", "1", "2:4:1:3:-1"), std::out_of_range);
    // The two sub positions need bits of their own, or a mask could not tell left from right.
    EXPECT_NE(AbilityInfo::getPosBit(PartyPosType::SubLeft), AbilityInfo::getPosBit(PartyPosType::SubRight));
}

// The second trigger starts out blank, so both its kind and its block have to be rebuilt from the
// bytes alone.
TEST(AbilityRecords, ATriggerSurvivesItsBinaryForm) {
    AbilityTrigger written, read;
    written.LoadRecord(AbilityTrigger::Kind::TypeMatch, "1:1001:0:0:0:-1");
    RecordWriter writer;
    written.WriteToStream(writer);
    ByteArrayReader reader(writer.bytes);
    read.ReadFromByteArray(reader);
    EXPECT_THAT(read.param.typeMatch()->id, ElementsAre(1001, 0, 0, 0));
    // The range is the last of the six values, and -1 there stands for the owner.
    EXPECT_EQ(read.param.typeMatch()->targetType, AbilityRange::Own);
    EXPECT_THROW(read.LoadRecord(AbilityTrigger::Kind::ShiftGauge, "1:2"), std::out_of_range);
}

TEST(AbilityRecords, ABuffNamesItsTargetsOnlyWhenItSelectsThem) {
    // The arguments are chance, turns and selection, here 50, -1 and 0. Because the selection is
    // 0, the 4 and 9 behind it are not read as a target kind and a target.
    const auto plain = *Ability("1", "77", "50:-1:0:4:9").parameters.buffInfo();
    EXPECT_EQ(std::tuple(plain.id, plain.prob, plain.sustainTurn, plain.targetSelect), std::tuple(77, 50, -1, false));
    EXPECT_EQ(plain.targetType, AbilityRange{});
    EXPECT_TRUE(plain.targets.empty());

    // Here the selection is 2, which gives FriendAll. The next number, 4, gives the Attribute
    // kind, and whatever follows is the list of targets.
    const auto chosen = *Ability("1", "77", "50:3:2:4:1:3").parameters.buffInfo();
    EXPECT_EQ(chosen.targetType, AbilityRange::FriendAll);
    EXPECT_EQ(chosen.targetKind, AbilityTargetKind::Attribute);
    EXPECT_THAT(chosen.targets, ElementsAre(1, 3));
    // A selection with a kind but no targets is allowed and leaves the list empty.
    EXPECT_TRUE(Ability("1", "77", "50:3:2:4").parameters.buffInfo()->targets.empty());
    // Text that is not a number reads as -1, so a bad id cannot be mistaken for the 0 of an unused
    // place.
    EXPECT_EQ(Ability("7", "x", "").parameters.multipleInfo()->ids[0], -1);
    EXPECT_EQ(Ability("9", "", "").parameters.formationInfo()->GetFormationId(), -1);
}

TEST(AbilityRecords, TooFewNumbersAreRefused) {
    // Each row stops just short of what its kind needs. The second one, 50:3:1, switches selection
    // on without naming a target kind, while 50:3 lacks even the selection.
    const std::pair<const char*, const char*> shortRows[] = {
        {"1", "50:3"}, {"1", "50:3:1"}, {"2", "2:4:1:3:-1"}, {"3", "1:2"}, {"4", "2"}, {"6", "1:2:3"}, {"8", "14"},
    };
    for (const auto& [kind, args] : shortRows) {
        EXPECT_THROW(Ability(kind, "1", args), std::out_of_range) << kind << " " << args;
    }
}

TEST(AbilityRecords, IdentityBitsCoverEveryIndex) {
    // Parts 1 and 5 give 256 times their index, so 5 * 256 = 1280. The indices 0, 6 and -1 lie
    // outside and share 2304.
    const std::pair<int, int> parts[] = {{0, 2304}, {1, 256}, {5, 1280}, {6, 2304}, {-1, 2304}};
    for (const auto& [index, bit] : parts) {
        EXPECT_EQ(AbilityInfo::getPartsBit(index), bit) << index;
    }
    // Types follow the same pattern in steps of 16, so 6 gives 96. Outside indices fall back on
    // 16, the value of type 1.
    const std::pair<int, int> types[] = {{0, 16}, {1, 16}, {2, 32}, {6, 96}, {7, 16}, {-3, 16}};
    for (const auto& [index, bit] : types) {
        EXPECT_EQ(AbilityInfo::getAbilityTypeBit(index), bit) << index;
    }
    // The values checked here for types, parts, position and side use separate binary digits, so
    // they can be combined in one number without disturbing each other.
    EXPECT_EQ(AbilityInfo::getPosBit(PartyPosType::Left), 8192);
    EXPECT_EQ(AbilityInfo::getPosBit(PartyPosType::None), 0);
    EXPECT_EQ(AbilityInfo::getSideBit(PlayerSide::Second), 0x20000);
}

TEST(AbilityRecords, EachTriggerKindLaysOutItsValues) {
    using TK = AbilityTrigger::Kind;
    const auto trigger = [](TK kind, std::string_view values) {
        AbilityTrigger made;
        made.LoadRecord(kind, values);
        return made.param;
    };
    EXPECT_EQ(trigger(TK::TypeMatch, "1:1001:0:0:0:5").typeMatch()->targetType, AbilityRange::EnemyAll);
    EXPECT_EQ(trigger(TK::TypeMatch, "1:1001:0:0:0:0").typeMatch()->matchType, AbilityTargetKind::Character);
    // The first value decides match: 1 means true and 2 means false. The unreadable x becomes -1
    // and keeps its place, so 30 is still the third count.
    const auto gauge = *trigger(TK::ShiftGauge, "2:10:x:30").shiftGauge();
    EXPECT_FALSE(gauge.match);
    EXPECT_THAT(gauge.counts, ElementsAre(10, -1, 30));
    EXPECT_TRUE(trigger(TK::ShiftGauge, "1:0:0:0").shiftGauge()->match);
    // HpRatio shares its block with Pinch, which is why the value is read through pinch().
    EXPECT_EQ(trigger(TK::HpRatio, "30").pinch()->hpRatio, 30);
    EXPECT_THAT(trigger(TK::TurnPassing, "2:4").turnPassing()->triggerTurns, ElementsAre(2, 4));
    // These kinds take no values. What the row supplies is ignored and the variant stays on its
    // first alternative.
    for (const TK plain : {TK::StartUp, TK::Critical}) {
        EXPECT_EQ(trigger(plain, "1:2").commonInfo.index(), 0u) << EnumName(plain);
    }
    const std::pair<TK, std::vector<int>> shortLists[] = {{TK::Pinch, {}}, {TK::TypeMatch, {1, 2, 3, 4, 5}}};
    for (const auto& [kind, values] : shortLists) {
        // The values are set directly, without parsing, to show that LayoutParams checks the
        // length itself. Pinch needs at least one value, and five are too few for TypeMatch.
        AbilityTrigger made{.kind = kind, .srcValues = values};
        EXPECT_THROW(made.LayoutParams(), std::out_of_range) << EnumName(kind);
    }
}

TEST(ConditionRecords, TheKindDecidesWhatARowHolds) {
    const auto row = [](const char* kind, const char* param) {
        return FromRow<ConditionInfo>({{"kind", kind}, {"param", param}});
    };
    EXPECT_EQ(row("1", "2:5:300").cap, 300);
    EXPECT_EQ(row("4", "2:1.5:1").option, ConditionInfo::OPTION_KIND::AP_LINKAGE);
    // This kind takes no amount from the row, so the 1.5 is dropped.
    EXPECT_EQ(row("41", "2:1.5").amount, 0);
    // A short condition row throws runtime_error with the kind's name in the message, not the
    // out_of_range that skills and abilities throw. A handler for one does not catch the other.
    EXPECT_THAT([&] { row("1", "2:5"); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Bleed")));
    EXPECT_EQ(ConditionInfo::getCategory(ConditionKind(92)), ConditionInfo::Category::Ability);
    EXPECT_EQ(ConditionInfo::getCategory(ConditionKind::DefDownInBreaked), ConditionInfo::Category::None);
}

TEST(ConditionRecords, EachKindIsClassifiedByItsRow) {
    using Kind = ConditionKind;
    using Way = ConditionInfo::ParamActionType;
    using Category = ConditionInfo::Category;
    // One kind is put through five separate classifications. They need not agree: 20 is Bleed as a
    // parameter but Sp for a legion, and 34 has no parameter yet counts as the abnormality Ap.
    struct Case {
        int kind;
        Category category;
        ConditionParam param;
        Way way;
        ConditionParam abnormality;
        LegionConditionParam legion;
    };
    const Case cases[] = {
        {0, Category::Ability, ConditionParam::None, Way::None, ConditionParam::None, LegionConditionParam::None},
        {14, Category::Advantageous, ConditionParam::None, Way::None, ConditionParam::None, LegionConditionParam::None},
        {20, Category::Status, ConditionParam::Bleed, Way::Up, ConditionParam::None, LegionConditionParam::Sp},
        {29, Category::Status, ConditionParam::Def, Way::Up, ConditionParam::None, LegionConditionParam::Def},
        {31, Category::Abnormality, ConditionParam::Weakening, Way::None, ConditionParam::Weakening,
         LegionConditionParam::None},
        {34, Category::Abnormality, ConditionParam::None, Way::None, ConditionParam::Ap, LegionConditionParam::None},
        {48, Category::Status, ConditionParam::AvoidRate, Way::Down, ConditionParam::None,
         LegionConditionParam::AvoidRate},
        {49, Category::Status, ConditionParam::GuardRate, Way::Down, ConditionParam::None,
         LegionConditionParam::GuardRate},
        {91, Category::None, ConditionParam::None, Way::None, ConditionParam::None, LegionConditionParam::None},
        {95, Category::Ability, ConditionParam::None, Way::None, ConditionParam::None, LegionConditionParam::None},
    };
    // The kind's number is added to each message because a bare enum mismatch would not show which
    // case failed.
    for (const Case& c : cases) {
        const auto kind = Kind(c.kind);
        EXPECT_EQ(ConditionInfo::getCategory(kind), c.category) << c.kind;
        EXPECT_EQ(ConditionInfo::GetKindParam(kind), c.param) << c.kind;
        EXPECT_EQ(ConditionInfo::GetKindDownType(kind), c.way) << c.kind;
        EXPECT_EQ(ConditionInfo::ConvParamBattleActorCondition(kind), c.abnormality) << c.kind;
        EXPECT_EQ(ConditionInfo::GetKindLegionConditionParam(kind), c.legion) << c.kind;
    }
    EXPECT_EQ(ConditionInfo::GetSoundId(Kind::NewParalysed), ConditionInfo::GetSoundId(Kind::Paralysed));
    // A kind may have no sound, which is reported as an empty optional, so callers must check
    // before playing it.
    EXPECT_EQ(ConditionInfo::GetSoundId(Kind::BreakDefUp), std::nullopt);
    EXPECT_EQ(ConditionInfo::GetSoundId(Kind::SpGaugeDown), ConditionInfo::GetSoundId(Kind::AttackDown));
}

TEST(EnemyRecords, ListsSkipWhatIsEmpty) {
    const auto enemy = FromRow<EnemyUnitInfo>({{"weak_point", "1-0:2-34"},
                                               {"dead_skill_id", "0:1205:-1"},
                                               {"transform_id1", "1"},
                                               {"transform_id2", "2"},
                                               {"enemy_unit_id1", "9"}});
    // Both 0 and -1 count as no skill, so only 1205 is left.
    EXPECT_THAT(enemy.deadSkillIds, ElementsAre(1205));
    EXPECT_EQ(enemy.bodyPartData.size(), 1u);
    // A weak point is a pair joined by a dash. The second pair, 2-34, is found at index 1 with 34
    // points.
    EXPECT_EQ(enemy.weakData.at(1).point, 34);
    // Unlike an empty enemy cell in a group, an empty weak point cell is refused.
    EXPECT_THROW(FromRow<EnemyUnitInfo>({{"weak_point", ""}}), std::runtime_error);

    const auto group = FromRow<EnemyGroupInfo>({{"enemy1", "3001"}, {"enemy2", ""}, {"enemy3", "3002"}});
    // The raw list keeps a gap as -1 so that the others hold their positions. GetEnemies drops the
    // gaps, so an index into one list does not fit the other.
    EXPECT_THAT(group.enemies, ElementsAre(3001, -1, 3002));
    EXPECT_THAT(group.GetEnemies(), ElementsAre(3001, 3002));
}

TEST(Tuning, ComboBonusesComeAtTheirCountAndAttributesOpposeEachOther) {
    const auto param = Resources::Load<DamageCalcParam>("Param/DamageCalcParam");
    using Combo = DamageCalcParam::ComboInfo;
    const Combo rows[] = {{10, 1.1f, 2, 3}, {20, 1.2f, 0, 0}};
    // A row counts from its own combo number until the next row begins: 9 has no bonus yet, and 19
    // still has that of 10.
    EXPECT_EQ(Combo::GetDamageRate(rows, 9), 1);
    EXPECT_EQ(Combo::GetDamageRate(rows, 19), 1.1f);
    EXPECT_EQ(Combo::GetSpPerHit(rows, 11), 1);
    EXPECT_TRUE(Combo::IsRoundCombo(rows, 10));
    // Reaching a row's number exactly is not enough: the row for 20 has zeros in its last two
    // places and makes no round combo.
    EXPECT_FALSE(Combo::IsRoundCombo(rows, 20));
    EXPECT_THAT(param->GetGoodAttribute(UnitAttribute::Strength), ElementsAre(UnitAttribute::Speed));
    EXPECT_EQ(EnemyUnitInfo::Weak().GetAttribute(UnitAttribute::Strength, *param), UnitAttribute::Wizdom);
    // Parameters without any attribute table give the zero attribute instead of failing.
    EXPECT_EQ(EnemyUnitInfo::Weak().GetAttribute(UnitAttribute::Dark, DamageCalcParam()), UnitAttribute{});

    const CharaSettingParamAsset combos{{{2}, {4}}};
    // Combo counts start at 1, and a count past the end uses the last entry, so 3 gets the values
    // of 2.
    EXPECT_EQ(combos.GetComboParam(3).apCount, 4);
    EXPECT_EQ(combos.GetComboParam(1).apCount, 2);
}

TEST(HpNode, OnlySettingBringsBackTheDead) {
    HpNode node(1000);
    node.SetFull();
    node.AddHp(-800);
    EXPECT_TRUE(node.IsDying());
    // At 200 of 1000 the unit is dying, but the displayed value has not followed yet, so the
    // display does not show it.
    EXPECT_FALSE(node.IsDyingDisp());
    node.AddHp(-5000);
    // Damage stops at 0, and from there AddHp can no longer heal. Only SetHp below brings the unit
    // back.
    node.AddHp(100);
    EXPECT_EQ(node.ToString(), "[1000]0/1000");
    EXPECT_FALSE(node.isKilled);
    node.SetHp(-3);
    // Running out through AddHp did not set isKilled. Setting the value to zero or less does.
    EXPECT_TRUE(node.isKilled);
    node.SetHp(1200);
    // SetHp cut 1200 down to the maximum of 1000, but lowering the maximum does not cut the
    // current value. The ratio is therefore capped at 1 rather than reaching 2.
    node.SetMaxHp(500);
    EXPECT_EQ(node.ToString(), "[1000]1000/500");
    EXPECT_EQ(node.ratio(), 1);
}

// Offers just the members that the mask asks of an actor, all derived from number: 5 is on the
// second side, 0 is not at the front and 2 is dead.
struct Figure : Tracked {
    int number = 0;

    PlayerSide side() const { return number < 5 ? PlayerSide::First : PlayerSide::Second; }
    bool isFront() const { return number != 0; }
    bool isAlive() const { return number != 2; }
};

TEST(ActorMask, FiltersAListWithoutCopyingIt) {
    using Mask = BasicActorMask<Figure>;
    const auto numbers = [](const Mask& mask) {
        std::vector<int> found;
        for (const Ref<Figure>& figure : mask) {
            found.push_back(figure ? figure->number : -1);
        }
        return found;
    };
    Figure figures[6];
    const auto list = std::make_shared<std::vector<Ref<Figure>>>();
    for (Figure& figure : figures) {
        // The number equals the position in the list, so the results below can be read as indices
        // too.
        figure.number = int(list->size());
        list->push_back(figure);
    }
    // Of the first side's 0 to 4, the front condition removes 0 and the living condition removes
    // 2.
    const Mask fighting(list, PlayerSide::First, true, true);
    EXPECT_THAT(numbers(fighting), ElementsAre(1, 3, 4));
    // Indexing counts the matches, not the list: the second match is 3. An index past the last
    // match gives an empty reference.
    EXPECT_EQ(fighting[1]->number, 3);
    EXPECT_FALSE(fighting[3]);
    EXPECT_EQ(Mask(list).Count(), 6);
    // An empty optional switches a condition off, so the dead 2 and the rear 0 are counted again.
    EXPECT_EQ(Mask(list, PlayerSide::First, std::nullopt, std::nullopt).Count(), 5);
    EXPECT_THAT(numbers(Mask(Ref(&figures[5]))), ElementsAre(5));
    EXPECT_THAT(numbers(Mask::Null), ElementsAre());
    // The mask keeps the positions it matched when it was made but looks the actors up in the
    // shared list. Position 4 is now gone, so its entry turns into an empty reference and the
    // length stays 3.
    list->resize(4);
    EXPECT_THAT(numbers(fighting), ElementsAre(1, 3, -1));
}

TEST(StatisticsData, ConditionCountsIgnoreKindsBeyondTheirTable) {
    StatisticsData stats;
    stats.AddConditionCount(ConditionKind(3), 2);
    // A kind without a place in the table is dropped without an error, and reading such a kind, or
    // a negative one, gives 0.
    stats.AddConditionCount(ConditionKind(80), 5);
    EXPECT_EQ(stats.ConditionChangeCount(3), 2);
    for (const int kind : {80, 51, -1}) {
        EXPECT_EQ(stats.ConditionChangeCount(kind), 0) << kind;
    }
}

TEST(StatisticsData, AClonesCountsAreItsOwnAndInitializeClearsEveryCounter) {
    StatisticsData stats;
    stats.SkillCount = 4;
    // This is more than 32 bits can hold, so the damage total needs a wider type.
    stats.TotalDamage = 9'000'000'000;
    stats.AddConditionCount(ConditionKind(7), 3);
    StatisticsData copy = stats.Clone();
    // If the clone shared its table of counts, this would raise the original's count to 4 as well.
    copy.AddConditionCount(ConditionKind(7), 1);
    EXPECT_EQ(copy.SkillCount, 4);
    EXPECT_EQ(copy.ConditionChangeCount(7), 4);
    EXPECT_EQ(stats.ConditionChangeCount(7), 3);

    stats.Initialize();
    // Comparing with a fresh object through ToString covers the counters that are printed without
    // naming them one by one.
    EXPECT_EQ(stats.ToString(), StatisticsData{}.ToString());
    EXPECT_EQ(copy.SkillCount, 4);
}

} // namespace
} // namespace drevan
