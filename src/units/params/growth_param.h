#pragma once

#include "units/params/parameter_boost.h"
#include <array>
#include <string>

namespace drevan {

/// The sum of status-upper attachments, and its texts.
class GrowthParam {
public:
    enum class ParamType { Hp, Atk, Bra, Brd, Max };
    enum class GrowthType { LifeUpper, AttackUpper, BreakUpper, BreakGuardUpper, AllUpper, Max };
    /// Which bonuses are positive.
    enum class ParamAttr { None = 0, Hp = 1, Atk = 2, Bra = 4, Brd = 8, AllUpper = 15 };

    static constexpr std::array ParamName = {"HO_PRM_06", "HO_PRM_07", "HO_PRM_08", "HO_PRM_09"};
    static constexpr std::array GrowthName = {"HO_TEA_STR_CHA_ATT_07", "HO_TEA_STR_CHA_ATT_08", "HO_TEA_STR_CHA_ATT_09",
                                              "HO_TEA_STR_CHA_ATT_10", "CON_NA_2016"};
    /// The format of one parameter: its name, then its value.
    static constexpr const char* ParameterArgs = "HO_TEA_STR_CHA_ATT_03";

    explicit GrowthParam(const std::vector<std::shared_ptr<AttachmentData>>& attachments) { Apply(attachments); }
    /// Counts it once, however many are stacked.
    explicit GrowthParam(const AttachmentData& attachment);

    void Apply(const std::vector<std::shared_ptr<AttachmentData>>& attachments) { m_GrowthParam.Apply(attachments); }

    /// After the first bonus, or after all four. Empty with none.
    std::string ParseName() const;
    /// A line for each bonus.
    std::string ParseParam(std::string_view separator) const;
    /// The name and the lines; with all four bonuses, only the lines.
    std::string GetDateilName() const;
    /// Empty unless it has all four.
    std::string GetAllUpperDetailParam() const { return IsAllUpper() ? ParseParam(" ") : ""; }

    /// The bonuses that are above 0.
    ParamAttr Attr() const;
    /// Whether `attr` has every flag of `comp`.
    static constexpr bool IsAttr(ParamAttr attr, ParamAttr comp) { return (int(attr) & int(comp)) == int(comp); }

    static std::string GetString(ParamType type);
    static std::string GetString(GrowthType type);

private:
    /// By `ParamType`.
    std::array<int, 4> Bonuses() const;
    bool IsAllUpper() const { return IsAttr(Attr(), ParamAttr::AllUpper); }

    ParameterBoost m_GrowthParam;
};

} // namespace drevan
