#pragma once

#include "data/master/base_info.h"

namespace drevan {

/// A row of "AttachmentTable": a part that grants an ability or flat bonuses. One that grants an ability has that
/// ability's id.
struct AttachmentInfo : BaseInfo {
    NESTED_ENUM(Kind, Weapon, Growth, Ability, ResonanceGrowth, ResonanceAbility, Sell = 99, Max);

    /// What the picture-book number of a status-upper row is raised by.
    static constexpr int DigitUpperNumber = 10000;

    int id = 0;
    bool enable = false;
    // Text keys.
    std::string name;
    std::string text;
    int rarity = 0;
    int cost = 0;
    int level = 0;
    Kind type = Kind::Weapon;
    /// The id of the ability or of the status-upper row.
    int param = 0;
    int sell = 0;
    int sellZoPoint = 0;
    int picutureBookId = 0;

    void LoadRecord(const TableRow& row) override;

    bool IsAbility() const { return type == Kind::Ability || type == Kind::ResonanceAbility; }
    bool IsStatusUpper() const { return type == Kind::Growth || type == Kind::ResonanceGrowth; }
    /// Granted by resonance.
    bool IsResponseAttach() const { return type == Kind::ResonanceGrowth || type == Kind::ResonanceAbility; }
    bool IsReferenceResource() const { return type == Kind::Ability || type == Kind::Sell; }
    bool IsInvasionBoost() const { return id >= 580000 && id <= 589999; }
    int GetLevel() const { return IsResponseAttach() ? level : 0; }

    RECORD(AttachmentInfo);
};

/// A row of "AttachmentResourceTable". An ability's attachment without an icon shows that of the ability's group.
struct AttachmentResourceInfo : BaseInfo {
    int id = 0;
    std::string icon;

    void LoadRecord(const TableRow& row) override;
    RECORD(AttachmentResourceInfo);
};

} // namespace drevan
