#pragma once

#include "data/master/base_info.h"

namespace drevan {

/// A row of "StatusUpperTable": the flat bonuses that one set of a growth attachment gives.
struct StatusUpperInfo : BaseInfo {
    NESTED_ENUM(Kind, Weapon, Growth, Ability, Max);

    int id = 0;
    int group = 0;
    int hp = 0;
    int attack = 0;
    int breakPower = 0;
    /// Break defence.
    int bent = 0;

    void LoadRecord(const TableRow& row) override;
    RECORD(StatusUpperInfo);
};

} // namespace drevan
