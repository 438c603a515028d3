/*
 * Turns a trigger's kind and its text of numbers into a typed parameter block. Only the kind and
 * the raw numbers are stored in a stream; the block is derived from them, so both ways of loading
 * end in `LayoutParams`, and code that changes either field by hand must call it again.
 */
#include "units/abilities/ability_trigger.h"

#include "data/master/base_info.h"
#include "data/master/binary_record.h"

namespace drevan {

SCHEMA(AbilityTrigger, FIELDS(kind, srcValues));

void AbilityTrigger::LoadRecord(Kind triggerType, std::string_view paramSrc) {
    kind = triggerType;
    srcValues = BaseInfo::splitIntValues(paramSrc);
    LayoutParams();
}

void AbilityTrigger::LayoutParams() {
    const std::vector<int>& v = srcValues;
    auto& block = param.commonInfo;
    switch (kind) {
    case Kind::SkillCount: block = SkillCount{v}; break;
    case Kind::SkillCharge: block = SkillCharge{v}; break;
    case Kind::Pinch:
    case Kind::HpRatio: block = Pinch{v.at(0)}; break;
    case Kind::TurnPassing: block = TurnPassing{v}; break;
    case Kind::Support: block = Support{v}; break;
    // Takes six values: the target kind, four ids and the range, where both 0 and -1 stand for
    // `Own`.
    case Kind::TypeMatch:
        block = TypeMatch{AbilityTargetKind(v.at(0)),
                          {v.at(1), v.at(2), v.at(3), v.at(4)},
                          v.at(5) == 0 || v.at(5) == -1 ? AbilityRange::Own : AbilityRange(v.at(5))};
        break;
    case Kind::ShiftGauge: block = ShiftGauge{v.at(0) == 1, {v.at(1), v.at(2), v.at(3)}}; break;
    default: break;
    }
}

void AbilityTrigger::WriteToStream(RecordWriter& writer) const {
    writer.Write(kind);
    writer.WriteArray(srcValues);
}

void AbilityTrigger::ReadFromByteArray(ByteArrayReader& reader) {
    kind = Kind(reader.ReadInt32());
    srcValues = reader.ReadIntArray();
    LayoutParams();
}

} // namespace drevan
