/*
 * Reads numbered drop slots from a master row and maps each item kind to the model and effect of
 * its box. BoxOf makes the choice for both, and an empty model is what IsEnableDrop takes as no
 * box.
 */
#include "battle/drops/drop_item_info.h"

#include "engine/core/format.h"

namespace drevan {
namespace {

// The views point at string literals, so they stay valid after BoxOf returns.
struct Box {
    std::string_view model;
    std::string_view effect;
};

Box BoxOf(ItemKind kind) {
    using enum ItemKind;
    const auto& models = DropItemInfo::ModelNames;
    switch (kind) {
    case Money: return {models[1], "eff_bt1402_05"};
    case Soul:
    case Ticket:
    case Medal:
    case AreaFightTicket: return {models[2], "eff_bt1402_07"};
    case Cradle: return {models[3], "eff_bt1402_03"};
    case ZoPoint:
    case Instant: return {};
    // A kind without a case of its own gets the first model if it lies strictly between Invalid
    // and Max; values outside get no box.
    default: return kind > Invalid && kind < Max ? Box{models[0], "eff_bt1402_01"} : Box{};
    }
}

// Index 2 with "_prob" gives "drop2_prob".
std::string Column(int index, std::string_view ending) {
    return "drop" + std::to_string(index) + std::string(ending);
}

} // namespace

SCHEMA(DropItemInfo, FIELDS(prob, category, content, count));

void DropItemInfo::LoadRecord(const TableRow&) {
    throw std::logic_error("a drop slot is read by its number");
}

void DropItemInfo::LoadRecord(const TableRow& row, int index) {
    // The chance is optional. Without the column a new slot keeps prob at 0, and IsDrop is then
    // false.
    if (row.Has(Column(index, "_prob"))) {
        prob = row.Int(Column(index, "_prob"));
    }
    category = row.Index(Column(index, "_category"));
    content = row.Int(Column(index, "_value"));
    count = row.Int(Column(index, "_count"));
}

// Stops at the first gap: with columns for 1, 2 and 4, only two slots are read.
std::vector<DropItemInfo> DropItemInfo::LoadSlots(const TableRow& row, std::string_view ending) {
    std::vector<DropItemInfo> slots;
    for (int index = 1; row.Has(Column(index, ending)); ++index) {
        slots.emplace_back().LoadRecord(row, index);
    }
    return slots;
}

std::string DropItemInfo::ToString() const {
    return Format("prob = {0}, category = {1}, content = {2}, count = {3}", prob, category, content, count);
}

std::string DropItemInfo::GetDropItemModel(ItemKind category) {
    return std::string(BoxOf(category).model);
}

std::string DropItemInfo::GetDropItemEffect(ItemKind category) {
    return std::string(BoxOf(category).effect);
}

OrderedMap<std::string, ItemKind> DropItemInfo::GetDropItemModelId() {
    OrderedMap<std::string, ItemKind> models;
    for (const ItemKind kind : EnumValues<ItemKind>()) {
        if (IsEnableDrop(kind)) {
            // Keeps the first kind in enum order when several share a model, as Soul and Medal do.
            models.try_emplace(GetDropItemModel(kind), kind);
        }
    }
    return models;
}

} // namespace drevan
