/*
 * Reads PvP tuning numbers from rows picked by a unit's attribute.
 */
#include "battle/rules/pvp_param_data.h"

namespace drevan {

SCHEMA(AttributeRows::Contents, FIELDS(parameters));
SCHEMA(AttributeRows, FIELDS(contents));
SCHEMA(TypeBoost);
SCHEMA(PvPAIList);
SCHEMA(PvPParamData, FIELDS(typeBoostData, aiListData));

int AttributeRows::Get(UnitAttribute attribute, int parameter) const {
    // Attribute 0 wraps to a huge index and so reads row 0, like one past the last row.
    const size_t row = size_t(attribute) - 1;
    return contents.at(row < contents.size() ? row : 0).parameters.at(size_t(parameter));
}

} // namespace drevan
