#pragma once

#include "data/master/base_info.h"

namespace drevan {

/// A row of "AreaFightParamTable": what one rank of a legion's values amounts to.
struct AreaFightParamInfo : BaseInfo {
    NESTED_ENUM(ParamType, AttackSpeed, MoveSpeed, AttackRange, SkillGaugeCharge, KnockbackPower);

    struct Param {
        int Get(ParamType type) const;

        /// A wait, so it falls from rank to rank. The others rise.
        int AttackSpeed = 0;
        int MoveSpeed = 0;
        int AttackRange = 0;
        int SkillGaugeCharge = 0;
        int KnockbackPower = 0;
        RECORD(Param);
    };

    /// How the rank is written. The colours are 0xRRGGBBAA.
    struct TextData {
        std::string rankTextTag;
        uint32_t rankTextGradientTop = 0;
        uint32_t rankTextGradientBottom = 0;
        uint32_t rankTextOutline = 0;
        RECORD(TextData);
    };

    void LoadRecord(const TableRow& row) override;

    int id = 0;
    Param param;
    TextData textData;
    RECORD(AreaFightParamInfo);
};

} // namespace drevan
