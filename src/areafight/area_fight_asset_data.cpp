/*
 * Loads the area fight's tuning from the document "playerParam" and picks the menu text for a
 * change by its size and sign.
 */
#include "areafight/area_fight_asset_data.h"

#include <cmath>

namespace drevan {
namespace {

const MasterTablesPart::Registered<AreaFightAssets> registered;

} // namespace

SCHEMA(AreaFight::AIParam, FIELDS(m_Fov, m_FovDistance, m_SearchFrame));
SCHEMA(AreaFightMenuBuffData::Param, FIELDS(lowNum, upString, downString));
SCHEMA(AreaFightMenuBuffData, FIELDS(attackSpeed, moveSpeed, attackRange, skillCharge));
SCHEMA(AreaFightAssetData, FIELDS(m_AIParam, m_BuffData));
SCHEMA(AreaFightAssets::Document, FIELDS(m_AreaFightAsset));

Routine AreaFightAssets::LoadDocuments() {
    return LoadDocument("playerParam", "playerParam", _document);
}

std::string AreaFightMenuBuffData::GetParamString(const std::vector<Param>& table, float v) {
    if (table.empty()) {
        return {};
    }
    const float magnitude = std::abs(v);
    const Param* chosen = &table.front();
    // Searches from the last row, so the rows must ascend by `lowNum`: with 0, 10 and 20, a v of
    // -15 passes over 20 and takes the down text of 10.
    for (size_t i = table.size() - 1; i >= 1; --i) {
        if (float(table[i].lowNum) <= magnitude) {
            chosen = &table[i];
            break;
        }
    }
    return v < 0 ? chosen->downString : chosen->upString;
}

} // namespace drevan
