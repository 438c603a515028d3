/*
 * Gives skill parameter blocks their text cells: reads and writes them as a string array, prints
 * them, and parses single cells for the fields of derived blocks.
 */
#include "units/skills/skill_param.h"

#include "data/master/base_info.h"
#include "data/master/binary_record.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace drevan {

SkillParam::SkillParam(ByteArrayReader& reader) : _cells(reader.ReadStringArray()) {}

std::string SkillParam::ToString() const {
    return TypeName(typeid(*this)) + "(" + Join(_cells, ", ") + ")";
}

void SkillParam::WriteToStream(RecordWriter& writer) const {
    writer.WriteArray(_cells);
}

int SkillParam::Int(size_t cell) const {
    return BaseInfo::GetInt(_cells.at(cell));
}

float SkillParam::Float(size_t cell) const {
    return BaseInfo::GetFloat(_cells.at(cell));
}

SkillParamFixedRecover::SkillParamFixedRecover(std::vector<std::string> cells)
    : SkillParamDamageCommon(std::move(cells)) {
    // Runs after the field initialisers, so it replaces the type read from cell 0; that cell must
    // still exist.
    type = VariationType::Fixed;
}

// Delegates so that the type is forced here too.
SkillParamFixedRecover::SkillParamFixedRecover(ByteArrayReader& reader)
    : SkillParamFixedRecover(reader.ReadStringArray()) {}

} // namespace drevan
