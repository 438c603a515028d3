#include "areafight/area_fight_asset_data.h"

namespace drevan {

SCHEMA(AreaFight::AIParam, FIELDS(m_Fov, m_FovDistance, m_SearchFrame));
SCHEMA(AreaFightAssetData, FIELDS(m_AIParam));

} // namespace drevan
