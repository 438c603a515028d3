/*
 * Names the two members that the units read from the document.
 */
#include "units/master/runtime_asset_data.h"

namespace drevan {

SCHEMA(RuntimeAssetData, FIELDS(m_Chara2DAsset, m_WeaponAsset));

} // namespace drevan
