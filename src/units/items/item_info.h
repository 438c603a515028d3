#pragma once

#include "data/master/base_info.h"
#include "units/enums/item_kind.h"
#include "units/enums/rarity.h"
#include "units/enums/unit_attribute.h"

namespace drevan {

/// A row of "ItemTable". What its parameters mean depends on its kind.
struct ItemInfo : BaseInfo {
    using Kind = ItemKind;
    NESTED_ENUM(EquipMaterialType, Invalid = -1, Common, Exclusive, Event);
    NESTED_ENUM(InstantType, Soul = 1);

    // The places of the parameters.
    enum class ResonanceMaterialArg { Additional };
    enum class EquipMaterialArg { Attribute, GlobalResourceId, EquipMaterialType };
    enum class BattlePlanMaterialArg { AbilityId };
    enum class InstantArg { Type, Effect };

    // Items that the game knows by id.
    static constexpr int ZoPoint = 3001;
    static constexpr int DestoryPoint = 3002;
    static constexpr int DestoryExPoint = 3003;
    static constexpr int ResonanceItem = 4001;

    /// The kinds whose stock is shown only for rows with `isPicture`.
    static constexpr std::array DispItemList = {Kind::Ticket,
                                                Kind::Expendable,
                                                Kind::StatusUpeer,
                                                Kind::ZoPoint,
                                                Kind::ResonanceMaterial,
                                                Kind::EquipMaterial,
                                                Kind::BattlePlanMaterial,
                                                Kind::Promotor,
                                                Kind::BuildupMaterial,
                                                Kind::AreaFightTicket};

    bool enable = false;
    int id = 0;
    bool isPicture = false;
    std::string nameTag;
    std::string textTag;
    Kind kind = Kind::Invalid;
    Rarity rarity{};
    std::vector<int> parameters;

    void LoadRecord(const TableRow& row) override;

    /// None when the row has too few.
    template <class Place>
    std::optional<int> Parameter(Place place) const {
        return size_t(place) < parameters.size() ? std::optional(parameters[size_t(place)]) : std::nullopt;
    }

    // Each is none for a row of another kind.
    std::optional<UnitAttribute> TryGetAttribute() const;
    std::optional<int> TryGetGlobalResourceId() const;
    std::optional<EquipMaterialType> TryGetEquipMaterialType() const;
    /// Of a battle plan: the attachment that describes its ability.
    std::optional<int> TryGetAbilityId() const;

    RECORD(ItemInfo);
};

/// A row of "ItemResourceTable": the sprite of an item.
struct ItemResourceInfo : BaseInfo {
    int id = 0;
    std::string icon;

    void LoadRecord(const TableRow& row) override;
    std::string ToString() const;
    RECORD(ItemResourceInfo);
};

/// A row of "GlobalResourceTable": the icons of a currency, or the base icon of a family of materials.
struct GlobalResourceInfo : BaseInfo {
    int id = 0;
    ItemKind kind = ItemKind::Invalid;
    std::vector<std::string> icons;

    void LoadRecord(const TableRow& row) override;
    /// Empty when there is no such icon.
    std::string Icon(int index) const { return index >= 0 && index < std::ssize(icons) ? icons[index] : ""; }
    RECORD(GlobalResourceInfo);
};

} // namespace drevan
