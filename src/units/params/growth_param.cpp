/*
 * Sums the status bonuses of attachments and words them as localized text. Four of the sums are
 * read in a fixed order, and that position serves as flag bit, parameter name and growth name
 * alike. Bonuses of 0 or less are left out of the flags and the texts.
 */
#include "units/params/growth_param.h"

#include "data/text/localize.h"
#include "engine/core/strings.h"
#include "units/attachments/attachment_data.h"

namespace drevan {

GrowthParam::GrowthParam(const AttachmentData& attachment) {
    if (attachment.isStatusUpper()) {
        m_GrowthParam.Apply(*attachment.statusUpperInfo, 1);
    }
}

std::array<int, 4> GrowthParam::Bonuses() const {
    // The order must stay that of ParamType and of the first four GrowthType values, since indexes
    // are cast to both.
    return {m_GrowthParam.hpBonus, m_GrowthParam.atkBonus, m_GrowthParam.brkBonus, m_GrowthParam.brdBonus};
}

GrowthParam::ParamAttr GrowthParam::Attr() const {
    int attr = 0;
    const auto bonuses = Bonuses();
    for (size_t type = 0; type < bonuses.size(); ++type) {
        if (bonuses[type] > 0) {
            // With hp 50 and break defence 10, bits 0 and 3 are set, which gives 9; all four give
            // 15, AllUpper.
            attr |= 1 << type;
        }
    }
    return ParamAttr(attr);
}

std::string GrowthParam::ParseName() const {
    if (IsAllUpper()) {
        return GetString(GrowthType::AllUpper);
    }
    const auto bonuses = Bonuses();
    const auto first = std::ranges::find_if(bonuses, [](int bonus) { return bonus > 0; });
    return first == bonuses.end() ? "" : GetString(GrowthType(first - bonuses.begin()));
}

std::string GrowthParam::ParseParam(std::string_view separator) const {
    const auto bonuses = Bonuses();
    std::vector<std::string> lines;
    for (size_t type = 0; type < bonuses.size(); ++type) {
        if (bonuses[type] > 0) {
            lines.push_back(Localize(ParameterArgs, GetString(ParamType(type)), bonuses[type]));
        }
    }
    return Join(lines, separator);
}

std::string GrowthParam::GetDateilName() const {
    return IsAllUpper() ? ParseParam(" ") : ParseName() + ParseParam("");
}

std::string GrowthParam::GetString(ParamType type) {
    // Throws for Max, which lies one past the last name.
    return Localize(ParamName.at(size_t(type)));
}

std::string GrowthParam::GetString(GrowthType type) {
    return Localize(GrowthName.at(size_t(type)));
}

} // namespace drevan
