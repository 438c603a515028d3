#pragma once

#include <memory>
#include <vector>

namespace drevan {

class AbilityInfo;
enum class BoostCategory;
enum class OutGameKind;
struct InvasionBoostItemData;
struct InvasionBoostShopData;
struct InvasionSpecialBoostItemData;

using InvasionAbilities = std::vector<std::shared_ptr<const AbilityInfo>>;

/// The boosts on offer and in use (their records are in `invasion/boosts/boost_data.h`).
struct InvasionBoostInfo {
    using Offers = std::vector<std::shared_ptr<InvasionBoostShopData>>;
    using Used = std::vector<std::shared_ptr<InvasionBoostItemData>>;
    using Specials = std::vector<std::shared_ptr<InvasionSpecialBoostItemData>>;

    Used GetSearchedUseBoost(BoostCategory category, OutGameKind kind) const;
    /// Of every category, expired or not.
    InvasionAbilities GetUsingBoostDataAsAbility() const;

    Offers shopBoostDatas;
    Used usingBoostDatas;
    Specials specialBoostDatas;
};

} // namespace drevan
