/*
 * Names the one field that the record's schema covers.
 */
#include "units/params/chara_2d_view_asset_data.h"

namespace drevan {

SCHEMA(Chara2DViewAssetData, FIELDS(m_ApplyPortraitEffects));

} // namespace drevan
