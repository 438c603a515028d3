#pragma once

#include "gacha/shop/point/point_shop_entrance_ui.h"
#include "shell/player/shop_records.h"
#include "ui/pages/home_ui_base.h"
#include "ui/pages/modes/shop.h"

namespace drevan {

class Image;

/// The entry of the shop: the stone catalog's categories, the item shop, one entrance for each open point shop, and
/// a badge while stones are on campaign.
class ShopTopManager : public HomeUIBase {
public:
    static constexpr int NUM_POINTSHOP = 2;
    /// Seconds between looks at the campaigns.
    static constexpr float CHECK_INTERVAL = 1.0f;

    bool isInitialize() const { return _isInitialize; }
    void Initialize();

    void Open() override;
    void Close() override { Super::Close(); }
    void BackKeyClose() override;
    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Shop_ShopTop; }
    std::string titleTextTag() const override { return "HO_SHP_01"; }

    /// An entrance for every shop that is open now, in the given order.
    void SetPointShop(const std::vector<ExchangeReleaseInfo>& releaseInfos);
    void SetPointShop(PointShopEntranceUI& entrance, const ExchangeReleaseInfo& info);
    void UpdateCampaign();

    const std::vector<Ref<PointShopEntranceUI>>& entrances() const { return categoryPointShopPool.ObjectPoolList(); }

private:
    COMPONENT(ShopTopManager, HomeUIBase);
    void OnFrame() override;

    Ref<SceneObject> categoryShopButton;
    Ref<SceneObject> categoryItemShopButton;
    Ref<PointShopEntranceUI> entranceTemplate;
    Ref<SceneObject> objectPoolRoot;
    Ref<Image> campaignIcon;
    Zb::DataObjectPoolList<PointShopEntranceUI> categoryPointShopPool;
    float lastCheckTime = 0;
    bool _isInitialize = false;
};

} // namespace drevan
