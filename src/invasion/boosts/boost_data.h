#pragma once

#include "invasion/boosts/boost_info.h"
#include "invasion/server/boost_records.h"

namespace drevan {

/// A price.
struct BoostCostItemData {
    /// For a special boost: it holds while this many seconds or more of the dispatch remain.
    int condition = 0;
    ItemKind costItemCategory{};
    int costItemId = 0;
    int costItemCount = 0;
};

/// What every boost has. The texts are keys, and empty for an ability that the master table lacks.
struct BaseInvasionBoostData {
    virtual ~BaseInvasionBoostData() = default;
    virtual std::string GetNameTag() const;
    virtual std::string GetBodyTag() const;

    int abilityId = 0;
    /// Null for an unknown id.
    std::shared_ptr<const AbilityInfo> abilityInfo;

protected:
    explicit BaseInvasionBoostData(int abilityId);
};

/// A boost that helps one kind of content for a while.
struct BaseNormalInvasionBoostData : BaseInvasionBoostData {
    BoostCategory boostCategory;
    int boostShopDataId;
    BoostCostItemData costItemData;

protected:
    BaseNormalInvasionBoostData(int abilityId, BoostCategory category, int shopId)
        : BaseInvasionBoostData(abilityId), boostCategory(category), boostShopDataId(shopId) {}
};

/// One that the shop offers.
struct InvasionBoostShopData : BaseNormalInvasionBoostData {
    explicit InvasionBoostShopData(const InvResBoostShopItemEffect& offer);

    int effectMinutes;
};

/// One in use.
struct InvasionBoostItemData : BaseNormalInvasionBoostData {
    explicit InvasionBoostItemData(const InvResBoostItemEffect& effect);
    bool IsEnable() const;

    int expireTime;
};

/// A boost that acts at once.
struct InvasionSpecialBoostItemData : BaseInvasionBoostData {
    explicit InvasionSpecialBoostItemData(const InvResSpecialBoost& boost);
    std::string GetNameTag() const override;
    std::string GetBodyTag() const override;

    BoostType boostType;
    std::vector<BoostCostItemData> costItem;
};

} // namespace drevan
