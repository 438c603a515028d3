#pragma once

#include "data/master/base_info.h"

namespace drevan {

/// A row of "EquipResourceTable": the look of a weapon, in its attack and its defence form.
struct EquipResourceInfo : BaseInfo {
    int id = 0;
    std::string model;
    int springEnable = 0;
    /// Whether the model has weapon physics.
    int wpdEnable = 0;
    std::string defenseModel;
    int defenseSpringEnable = 0;
    int defenseWpdEnable = 0;
    std::string icon;
    int mappingID = 0;
    std::string idleMotion;
    std::string squatIdleMotion;
    /// Negative for the same as `mappingID`.
    int defenseMappingID = 0;

    void LoadRecord(const TableRow& row) override;

    bool HasSpringAtk() const { return springEnable == 1; }
    bool HasSpringDef() const { return defenseSpringEnable == 1; }
    bool HasWpdAtk() const { return wpdEnable == 1; }
    bool HasWpdDef() const { return defenseWpdEnable == 1; }

    RECORD(EquipResourceInfo);
};

} // namespace drevan
