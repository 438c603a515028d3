/*
 * Loads the item and resource rows and gives meaning to an item's parameter list, in which the
 * same place stands for different things depending on the kind. The `TryGet` methods all go
 * through `ParameterOf`, which checks the kind before it reads the place.
 */
#include "units/items/item_info.h"

#include <fmt/core.h>

namespace drevan {
namespace {

// Without the kind check, place 0 of a battle plan, its ability id, could be read as an attribute.
// For an equip material with parameters {2, 10}, the attribute is 2, the global resource id is 10
// and the material type is none.
template <class T, class Place>
std::optional<T> ParameterOf(const ItemInfo& item, ItemKind kind, Place place) {
    const std::optional<int> value = item.kind == kind ? item.Parameter(place) : std::nullopt;
    return value ? std::optional(T(*value)) : std::nullopt;
}

} // namespace

SCHEMA(ItemInfo, FIELDS(enable, id, isPicture, nameTag, textTag, kind, rarity, parameters));
SCHEMA(ItemResourceInfo, FIELDS(id, icon));
SCHEMA(GlobalResourceInfo, FIELDS(id, kind, icons));

void ItemInfo::LoadRecord(const TableRow& row) {
    enable = row.Bool("enable");
    id = row.Int("id");
    isPicture = row.Bool("is_picture");
    // This column and the next hold localization tags, which need `Localize` before they are
    // displayed.
    nameTag = row.Text("name");
    textTag = row.Text("text");
    kind = row.Enum<Kind>("kind");
    rarity = row.Enum<Rarity>("rarity");
    parameters = row.Ints("param");
}

std::optional<UnitAttribute> ItemInfo::TryGetAttribute() const {
    return ParameterOf<UnitAttribute>(*this, Kind::EquipMaterial, EquipMaterialArg::Attribute);
}

std::optional<int> ItemInfo::TryGetGlobalResourceId() const {
    return ParameterOf<int>(*this, Kind::EquipMaterial, EquipMaterialArg::GlobalResourceId);
}

std::optional<ItemInfo::EquipMaterialType> ItemInfo::TryGetEquipMaterialType() const {
    return ParameterOf<EquipMaterialType>(*this, Kind::EquipMaterial, EquipMaterialArg::EquipMaterialType);
}

std::optional<int> ItemInfo::TryGetAbilityId() const {
    return ParameterOf<int>(*this, Kind::BattlePlanMaterial, BattlePlanMaterialArg::AbilityId);
}

void ItemResourceInfo::LoadRecord(const TableRow& row) {
    id = row.Int("id");
    icon = row.Text("icon");
}

std::string ItemResourceInfo::ToString() const {
    return fmt::format("id = {}, icon = {}", id, icon);
}

void GlobalResourceInfo::LoadRecord(const TableRow& row) {
    id = row.Int("id");
    kind = row.Enum<ItemKind>("kind");
    icons = row.Texts("icon");
}

} // namespace drevan
