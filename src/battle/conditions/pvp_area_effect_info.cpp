/*
 * Turns the text cells of a PvP area effect into typed parameters and moves those parameters to
 * and from a binary stream. LoadRecord fills the fields and then calls MakeEffect, which picks the
 * variant's alternative by effect_kind. Initialize can run MakeEffect again, since args keeps the
 * source text. GetParam and Ids then read the result without changing it.
 */
#include "battle/conditions/pvp_area_effect_info.h"

#include "data/master/binary_record.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"

namespace drevan {
namespace {

/// Without a fallback, a cell that is not a number throws.
std::vector<int> Numbers(const std::vector<std::string>& cells, std::optional<int> fallback) {
    std::vector<int> numbers;
    for (const std::string& cell : cells) {
        const std::optional<int> number = ParseInt(cell);
        if (!number && !fallback) {
            throw std::invalid_argument("\"" + cell + "\" is not an amount of skill gauge");
        }
        numbers.push_back(number ? *number : *fallback);
    }
    return numbers;
}

} // namespace

SCHEMA(PvPAreaEffectInfo, FIELDS(id, effect_kind, args, effect_targets));

// The order of the writes is the format: ReadFromByteArray must take the fields back in the same
// order.
void PvPAreaEffectParamStatus::WriteToStream(RecordWriter& writer) const {
    writer.Write(type);
    writer.Write(calcType);
    writer.Write(value);
}

// The reads share one braced list because its elements are evaluated from left to right; as
// arguments of an ordinary function call they could run in any order.
void PvPAreaEffectParamStatus::ReadFromByteArray(ByteArrayReader& reader) {
    *this = {Type(reader.ReadInt32()), BaseInfo::CalcType(reader.ReadInt32()), reader.ReadFloat()};
}

std::string PvPAreaEffectParamStatus::ToString() const {
    return Format("type = {0}, calcType = {1}, value = {2}", EnumName(type), EnumName(calcType), value);
}

// Serves both skill gauge and shift memory. The stream holds only the numbers, so the reader must
// already know which of the two it is reading.
void PvPAreaEffectParamGauges::WriteToStream(RecordWriter& writer) const {
    writer.WriteArray(gauges);
}

void PvPAreaEffectParamGauges::ReadFromByteArray(ByteArrayReader& reader) {
    gauges = reader.ReadIntArray();
}

void PvPAreaEffectParamAbilityConvert::WriteToStream(RecordWriter& writer) const {
    writer.WriteArray(abilityIDs);
}

void PvPAreaEffectParamAbilityConvert::ReadFromByteArray(ByteArrayReader& reader) {
    abilityIDs = reader.ReadIntArray();
}

void PvPAreaEffectInfo::LoadRecord(const TableRow& row) {
    id = row.Int("id");
    effect_kind = row.Enum<Kind>("effect_kind");
    args = row.Texts("effect_param");
    effect_targets = row.Ints("effect_target");
    MakeEffect();
}

// Needs effect_kind and args to be set first. A kind without parameters, such as ResetLatent,
// leaves the variant alone, which on a new object is std::monostate.
void PvPAreaEffectInfo::MakeEffect() {
    PvPAreaEffectParam& param = effect_param.baseParam;
    switch (effect_kind) {
    case Kind::Status:
        // A row with fewer than three cells throws std::out_of_range from at().
        param = PvPAreaEffectParamStatus{PvPAreaEffectParamStatus::Type(GetInt(args.at(0))),
                                         CalcType(GetInt(args.at(1))), GetFloat(args.at(2))};
        break;
    // The inner braces fill the base struct that holds the list. The cells "10" and "x" throw
    // here, but give 10 and 0 for shift memory.
    case Kind::SkillGauge: param = PvPAreaEffectParamSkillGauge{{Numbers(args, std::nullopt)}}; break;
    case Kind::ShiftMemory: param = PvPAreaEffectParamShiftMemory{{Numbers(args, 0)}}; break;
    case Kind::AbilityConvert: param = PvPAreaEffectParamAbilityConvert{Numbers(args, 0)}; break;
    default: break;
    }
}

// The targets 1, 4, 7, 9 give 7 and 9. The range needs parentheses, as braces would build a vector
// of two iterators.
std::vector<int> PvPAreaEffectInfo::Ids() const {
    return effect_targets.size() > 2 ? std::vector(effect_targets.begin() + 2, effect_targets.end()) : std::vector{0};
}

// The kind asked for is checked before it is compared, so asking for Condition throws even on a
// row of that kind. A mismatch between kinds that do have parameters yields std::monostate.
PvPAreaEffectParam PvPAreaEffectInfo::GetParam(Kind kind) const {
    if (kind != Kind::Status && kind != Kind::SkillGauge && kind != Kind::ShiftMemory && kind != Kind::AbilityConvert) {
        throw std::invalid_argument("該当PvPエリア効果なし");
    }
    return kind == effect_kind ? effect_param.baseParam : PvPAreaEffectParam();
}

} // namespace drevan
