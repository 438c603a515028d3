#pragma once

#include "data/master/weapon_asset_data.h"
#include "units/params/chara_2d_view_asset_data.h"

namespace drevan {

/// The units' members of the document "playerParam": switches and lists that can change without a new client. An
/// absent member is empty. Each feature reads its own members of the document as a part of the general master tables.
struct RuntimeAssetData {
    Chara2DViewAssetData m_Chara2DAsset;
    WeaponAssetData m_WeaponAsset;
    RECORD(RuntimeAssetData);
};

} // namespace drevan
