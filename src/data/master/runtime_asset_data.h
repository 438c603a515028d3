#pragma once

#include "areafight/area_fight_asset_data.h"
#include "battle/presentation/viewer/chara_3d_view_asset_data.h"
#include "data/master/weapon_asset_data.h"
#include "gacha/shop/shop_asset_data.h"
#include "units/params/chara_2d_view_asset_data.h"

namespace drevan {

/// The document "playerParam": switches and lists that can change without a new client. An absent part is empty.
struct RuntimeAssetData {
    Chara2DViewAssetData m_Chara2DAsset;
    std::shared_ptr<const Chara3DViewAssetData> m_Chara3DAsset;
    PointShopAssetData m_PointShopAsset;
    ItemShopAssetData m_ItemShopAsset;
    WeaponAssetData m_WeaponAsset;
    AreaFightAssetData m_AreaFightAsset;

    /// Null when the document has none.
    std::shared_ptr<const Chara3DViewAssetData> Chara3DAsset() const { return m_Chara3DAsset; }
    bool IsOpenChara3DView() const { return m_Chara3DAsset && m_Chara3DAsset->m_IsActive; }
    bool IsOpenItemShop() const { return m_ItemShopAsset.m_IsActive; }
    RECORD(RuntimeAssetData);
};

} // namespace drevan
