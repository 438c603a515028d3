/*
 * Lists the document's six parts for the schema that describes it.
 */
#include "data/master/runtime_asset_data.h"

namespace drevan {

SCHEMA(RuntimeAssetData,
       FIELDS(m_Chara2DAsset, m_Chara3DAsset, m_PointShopAsset, m_ItemShopAsset, m_WeaponAsset, m_AreaFightAsset));

} // namespace drevan
