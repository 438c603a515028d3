/*
 * Implements the small records that unit rows share, along with two helpers for affiliations and
 * attributes. The ability, evolution, style and attachment records each have a writer and a reader
 * that carry no field names, so both must handle the same fields in the same order. The `ToString`
 * methods give readable text and play no part in that format.
 */
#include "units/master/unit_info.h"

#include "data/master/binary_record.h"
#include "data/text/localize.h"
#include "engine/core/log.h"

namespace drevan {

SCHEMA(UnitInfo::GrowthData, FIELDS(min, max, curve));
SCHEMA(UnitInfo::PlayerUnitAttachmentData, FIELDS(slotNo, attachmentId, setCount, isFixed, slotType));

// A negative value gives an empty string without a lookup. Otherwise the number is padded to three
// digits, so 7 looks up `GRP_007`.
std::string UnitInfo::GetAffiliationLocalizedString(Affiliation affiliation) {
    return int(affiliation) < 0 ? "" : Localize(Format("GRP_{0:D3}", int(affiliation)));
}

// The attributes count from 1 and tables from 0, so `Strength` gives 0 and `Light` 4. The range
// check keeps any other value from becoming an index outside a table.
int UnitInfo::ToTableIndex(Attribute attribute) {
    if (attribute < Attribute::Strength || attribute > Attribute::Light) {
        throw Fault(fmt::format("{} is not an attribute", int(attribute)));
    }
    return int(attribute) - 1;
}

// Copies the values of this moment: a later change to `min` or `max` needs another call, which
// replaces both copies.
void UnitInfo::GrowthData::Entangle() {
    entangledMin.emplace(min);
    entangledMax.emplace(max);
}

std::string UnitInfo::GrowthData::ToString() const {
    return Format("min={0},max={1},curve={2}", min, max, curve);
}

void UnitInfo::AbilityData::WriteToStream(RecordWriter& writer) const {
    writer.Write(id);
    writer.Write(nameTag);
}

// Braces evaluate their items from left to right, so the id is read before the name, as written.
// Arguments in parentheses would not promise that order.
void UnitInfo::AbilityData::ReadFromByteArray(ByteArrayReader& reader) {
    *this = {reader.ReadInt32(), reader.ReadString()};
}

std::string UnitInfo::AbilityData::ToString() const {
    return fmt::format("id = {}, nameTag = {}", id, nameTag);
}

void UnitInfo::EvolutionData::WriteToStream(RecordWriter& writer) const {
    writer.Write(item);
    writer.Write(count);
}

void UnitInfo::EvolutionData::ReadFromByteArray(ByteArrayReader& reader) {
    *this = {reader.ReadInt32(), reader.ReadInt32()};
}

std::string UnitInfo::EvolutionData::ToString() const {
    return fmt::format("item = {}, count = {}", item, count);
}

void UnitInfo::StyleData::WriteToStream(RecordWriter& writer) const {
    // This list and the one in `ReadFromByteArray` must stay in step, since a swap in just one
    // would mix up values without an error.
    for (const int value : {type, param, breakDefense, sustainTurn, timing, prob}) {
        writer.Write(value);
    }
}

void UnitInfo::StyleData::ReadFromByteArray(ByteArrayReader& reader) {
    for (int* value : {&type, &param, &breakDefense, &sustainTurn, &timing, &prob}) {
        *value = reader.ReadInt32();
    }
}

std::string UnitInfo::StyleData::ToString() const {
    return fmt::format("type = {}, param = {}, breakDefense = {}, sustainTurn = {}, timing = {}, prob = {}", type,
                       param, breakDefense, sustainTurn, timing, prob);
}

void UnitInfo::PlayerUnitAttachmentData::WriteToStream(RecordWriter& writer) const {
    writer.Write(slotNo);
    writer.Write(attachmentId);
    writer.Write(setCount);
    writer.Write(isFixed);
    writer.Write(slotType);
}

// `attachmentId` is the one 64-bit field; reading it at another width would shift every field
// after it.
void UnitInfo::PlayerUnitAttachmentData::ReadFromByteArray(ByteArrayReader& reader) {
    *this = {reader.ReadInt32(), reader.ReadInt64(), reader.ReadInt32(), reader.ReadInt32(), reader.ReadInt32()};
}

std::string UnitInfo::PlayerUnitAttachmentData::ToString() const {
    return fmt::format("slotId = {}, attachmentId = {}, setCount = {}, isFixed = {}, slotType = {}", slotNo,
                       attachmentId, setCount, isFixed, slotType);
}

} // namespace drevan
