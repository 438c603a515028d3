/*
 * Loads condition rows from the master table and answers questions about a kind of condition. Both
 * halves lean on one table, kKinds, through TraitsOf: LoadRecord learns from it how to read the
 * "param" cells, and the getters take the category, the parameter, the direction and the sound. A
 * kind without a row there still gets an answer, namely the defaults of KindTraits.
 * CheckFixedValueIsConvartRatio and ConvParamBattleActorCondition keep lists of their own, so a
 * new kind may need an entry in them as well as in the table.
 */
#include "battle/conditions/condition_info.h"

#include "assets/sound/sound_manager.h"
#include "engine/core/format.h"

#include <array>

namespace drevan {

SCHEMA(ConditionInfo, FIELDS(id, nameTag, textTag, group, kind, calcType, prob, amount, cap, option));
SCHEMA(BloodConditionInfo, FIELDS(id, condition, parameters));

namespace {

using Kind = ConditionKind;
using Param = ConditionParam;
using Category = ConditionInfo::Category;
using Way = ConditionInfo::ParamActionType;

/// What the "param" column of a source row holds.
enum class Cells { None, Chance, Amount, AmountAndCap, AmountAndOption };

// The values count on from kRecovery, so kBleed is 48 and kPowerDown is 52. GetSoundId hands them
// out as sound ids, so a name inserted in the middle would shift the sound of those after it.
enum Effect { kSilent, kRecovery = 47, kBleed, kParalyse, kConfuse, kPowerUp, kPowerDown };

// The defaults matter twice: a row of kKinds that stops early takes them for its last members, and
// TraitsOf returns them whole for a kind with no row. Such a kind counts as an Ability, reads no
// cells, makes no sound and changes no parameter.
struct KindTraits {
    Kind kind{};
    Category category = Category::Ability;
    Cells cells = Cells::None;
    Effect sound = kSilent;
    Param param = Param::None;
    Way way = Way::None;
};

// Rows may stand in any order, because TraitsOf files them by the value of their kind. If a kind
// were listed twice, the later row would win.
constexpr KindTraits kKinds[] = {
    {Kind::Bleed, Category::Abnormality, Cells::AmountAndCap, kBleed},
    {Kind::Paralysed, Category::Abnormality, Cells::Chance, kParalyse},
    {Kind::Confused, Category::Abnormality, Cells::Chance, kConfuse},
    {Kind::AttackUp, Category::Status, Cells::AmountAndOption, kPowerUp, Param::Atk, Way::Up},
    {Kind::AttackDown, Category::Status, Cells::AmountAndOption, kPowerDown, Param::Atk, Way::Down},
    {Kind::BreakUp, Category::Status, Cells::AmountAndOption, kPowerUp, Param::Brk, Way::Up},
    {Kind::BreakDown, Category::Status, Cells::AmountAndOption, kPowerDown, Param::Brk, Way::Down},
    {Kind::Invincible, Category::Ability, Cells::Chance, kPowerUp},
    {Kind::AbsoluteAvoiddance, Category::Ability, Cells::Chance, kPowerUp},
    {Kind::AbsoluteDefense, Category::Ability, Cells::Chance, kPowerUp},
    {Kind::BreakDefUp, Category::Status, Cells::AmountAndOption, kSilent, Param::Brd, Way::Up},
    {Kind::BreakDefDown, Category::Status, Cells::AmountAndOption, kSilent, Param::Brd, Way::Down},
    {Kind::Regenerate, Category::Advantageous, Cells::Amount, kPowerUp},
    {Kind::DefUp, Category::Status, Cells::AmountAndOption, kPowerUp, Param::Def, Way::Up},
    {Kind::DefDown, Category::Status, Cells::AmountAndOption, kPowerDown, Param::Def, Way::Down},
    {Kind::AvoidUp, Category::Status, Cells::AmountAndOption, kPowerUp, Param::AvoidRate, Way::Up},
    {Kind::GuardUp, Category::Status, Cells::AmountAndOption, kPowerUp, Param::GuardRate, Way::Up},
    {Kind::BleedRegist, Category::Status, Cells::AmountAndOption, kSilent, Param::Bleed, Way::Up},
    {Kind::ParalysedRegist, Category::Status, Cells::AmountAndOption, kSilent, Param::Paralysed, Way::Up},
    {Kind::ConfusedRegist, Category::Status, Cells::AmountAndOption, kSilent, Param::Confused, Way::Up},
    {Kind::AbnormalityRegist, Category::Status, Cells::AmountAndOption, kSilent},
    {Kind::SkillCharge, Category::Status, Cells::AmountAndOption, kRecovery, Param::Sp, Way::Up},
    {Kind::WeakeningRegist, Category::Status, Cells::AmountAndOption, kSilent, Param::Weakening, Way::Up},
    {Kind::CureUp, Category::Status, Cells::None, kSilent, Param::Hp, Way::Up},
    {Kind::AttributeUp, Category::Status, Cells::None, kSilent, Param::Def, Way::Up},
    {Kind::AttributeDown, Category::Status, Cells::None, kSilent, Param::Def, Way::Down},
    {Kind::Weakening, Category::Abnormality, Cells::AmountAndOption, kSilent, Param::Weakening},
    {Kind::NormBreakUp, Category::Status, Cells::AmountAndOption, kPowerUp, Param::NormalBrd, Way::Up},
    {Kind::NewParalysed, Category::Abnormality, Cells::AmountAndOption, kParalyse},
    {Kind::MultiAttackNumUp, Category::Status, Cells::AmountAndOption, kPowerUp},
    {Kind::AttackSpeedUp, Category::Status, Cells::AmountAndOption, kPowerUp},
    {Kind::MoveSpeedUp, Category::Status, Cells::AmountAndOption, kPowerUp},
    {Kind::AttackRangeUp, Category::Status, Cells::AmountAndOption, kPowerUp},
    {Kind::CriticalUp, Category::Status, Cells::AmountAndOption, kPowerUp},
    {Kind::SpGaugeUp, Category::Status, Cells::None, kSilent},
    {Kind::MultiAttackNumDown, Category::Status, Cells::AmountAndOption, kPowerDown},
    {Kind::AttackSpeedDown, Category::Status, Cells::AmountAndOption, kPowerDown},
    {Kind::MoveSpeedDown, Category::Status, Cells::AmountAndOption, kPowerDown},
    {Kind::AttackRangeDown, Category::Status, Cells::AmountAndOption, kPowerDown},
    {Kind::CriticalDown, Category::Status, Cells::AmountAndOption, kPowerDown},
    {Kind::SpGaugeDown, Category::Status, Cells::AmountAndOption, kPowerDown},
    {Kind::AvoidDown, Category::Status, Cells::AmountAndOption, kPowerDown, Param::AvoidRate, Way::Down},
    {Kind::GuardDown, Category::Status, Cells::AmountAndOption, kPowerDown, Param::GuardRate, Way::Down},
    {Kind::DefDownInBreaked, Category::None, Cells::AmountAndOption, kSilent},
    {Kind::CriticalInBreaked, Category::None, Cells::AmountAndOption, kSilent},
};

KindTraits TraitsOf(Kind kind) {
    // Asked for many times in each frame of a battle, so looked up by value rather than searched for.
    static const auto byValue = [] {
        // Kinds must have values below 128 to fit.
        std::array<KindTraits, 128> table{};
        for (const KindTraits& traits : kKinds) {
            // The checked access makes a row whose kind is too large throw std::out_of_range on
            // the first lookup, instead of writing past the array.
            table.at(size_t(traits.kind)) = traits;
        }
        return table;
    }();
    const auto index = size_t(kind);
    // An entry that no row has filled still holds the zero kind, so the comparison tells a gap
    // from a real row. The bounds test comes first, since a kind read from data may lie past the
    // end.
    return index < byValue.size() && byValue[index].kind == kind ? byValue[index] : KindTraits();
}

// The fewest cells that LoadRecord accepts for a layout. AmountAndOption asks for 2 and not 3,
// because its option may be left out, while the cap of AmountAndCap is required.
size_t CellsNeeded(Cells cells) {
    return cells == Cells::AmountAndCap ? 3 : cells == Cells::Amount || cells == Cells::AmountAndOption ? 2 : 0;
}

} // namespace

// The kind has to be read before the "param" cells, because it decides what they mean. For Bleed,
// three cells become calcType, amount and cap; for AttackUp, the third cell is the option.
void ConditionInfo::LoadRecord(const TableRow& row) {
    id = row.Int("id");
    nameTag = row.Text("name_tag");
    textTag = row.Text("text_tag");
    group = row.Int("group");
    kind = row.Enum<Kind>("kind");
    // Stays in force for an AmountAndOption row with only two cells, and for the other layouts,
    // which never set it.
    option = OPTION_KIND::NONE;

    const std::vector<std::string> cells = row.Texts("param");
    const Cells layout = TraitsOf(kind).cells;
    // Surplus cells are ignored; only too few are an error. A Bleed row with two cells throws,
    // while an AttackUp row with two cells loads. The id and the kind are already set here, so the
    // message can name them.
    if (cells.size() < CellsNeeded(layout)) {
        throw std::runtime_error(Format("状態ID:{0}の{1}/パラム{2}が基底のフォーマットと相違しております", id,
                                        EnumName(kind), row.Text("param")));
    }
    if (layout == Cells::Chance) {
        prob = GetInt(cells[0]);
    } else if (layout != Cells::None) {
        calcType = CalcType(GetInt(cells[0]));
        amount = GetFloat(cells[1]);
    }
    if (layout == Cells::AmountAndCap) {
        cap = GetInt(cells[2]);
    } else if (layout == Cells::AmountAndOption && cells.size() > 2) {
        option = OPTION_KIND(GetInt(cells[2]));
    }
}

// A kind without a row in kKinds comes out as Ability, not as None.
Category ConditionInfo::getCategory(Kind kind) {
    return TraitsOf(kind).category;
}

// Kinds that act without changing a parameter, such as Invincible, give None. So does Bleed:
// Param::Bleed belongs to BleedRegist here, and ConvParamBattleActorCondition is what links it to
// the abnormality itself.
Param ConditionInfo::GetKindParam(Kind kind) {
    return TraitsOf(kind).param;
}

// Answers Up as well as Down, despite the name. None does not imply that there is no parameter:
// Weakening has Param::Weakening but no direction.
Way ConditionInfo::GetKindDownType(Kind kind) {
    return TraitsOf(kind).way;
}

// Goes by the parameter and not by the kind, so kinds that share one share the result: AttackUp
// and AttackDown both give Atk. Parameters with no counterpart, such as Brk or Confused, give
// None.
LegionConditionParam ConditionInfo::GetKindLegionConditionParam(Kind kind) {
    // A legion has no break gauge and no abnormalities, and reads a resistance to bleeding as skill charge.
    switch (GetKindParam(kind)) {
    case Param::Hp: return LegionConditionParam::Hp;
    case Param::Atk: return LegionConditionParam::Atk;
    case Param::Def: return LegionConditionParam::Def;
    case Param::AvoidRate: return LegionConditionParam::AvoidRate;
    case Param::GuardRate: return LegionConditionParam::GuardRate;
    case Param::Sp:
    case Param::Bleed: return LegionConditionParam::Sp;
    default: return LegionConditionParam::None;
    }
}

// The list is written out here and not drawn from kKinds, so a new row in the table does not
// extend it.
bool ConditionInfo::CheckFixedValueIsConvartRatio(Kind kind) {
    return kind == Kind::AvoidUp || kind == Kind::GuardUp || kind == Kind::BleedRegist ||
           kind == Kind::ParalysedRegist || kind == Kind::ConfusedRegist || kind == Kind::WeakeningRegist;
}

// Differs from GetKindParam, which gives None for Bleed and for NewParalysed; here they give Bleed
// and Ap.
Param ConditionInfo::ConvParamBattleActorCondition(Kind kind) {
    switch (kind) {
    case Kind::Bleed: return Param::Bleed;
    case Kind::Paralysed: return Param::Paralysed;
    case Kind::Confused: return Param::Confused;
    case Kind::Weakening: return Param::Weakening;
    case Kind::NewParalysed: return Param::Ap;
    default: return Param::None;
    }
}

// The zero of kSilent becomes an empty result, so callers never receive 0 as an id. Bleed gives
// 48, and BreakDefUp gives nothing.
std::optional<int> ConditionInfo::GetSoundId(Kind kind) {
    const Effect sound = TraitsOf(kind).sound;
    return sound == kSilent ? std::nullopt : std::optional<int>(sound);
}

// Does nothing for a silent kind or for one that the table lacks.
void ConditionInfo::SoundSe(Kind kind) {
    if (const std::optional<int> id = GetSoundId(kind)) {
        Sound().PlayAlone(SeId{*id});
    }
}

// Takes the numbers as a plain list, with no layout by kind and no check of how many there are.
void BloodConditionInfo::LoadRecord(const TableRow& row) {
    id = row.Int("id");
    condition = row.Index("condition");
    parameters = row.Ints("param");
}

} // namespace drevan
