/*
 * Turns server records and shop offers into boost objects that carry an ability, prices and text
 * keys, and picks among the boosts in use. The base constructor looks the ability up once; the
 * text getters and the searches build on that pointer and allow for null. Special boosts override
 * the getters because two of their types have fixed texts of their own.
 */
#include "invasion/boosts/boost_data.h"

#include "api/time/time_manager.h"
#include "units/abilities/ability_info.h"
#include "units/master/master_data_holder.h"

namespace drevan {
namespace {

// The ability's key is looked up by the caller even when the type does not use it. A type outside
// the three cases gives an empty key.
std::string SpecialText(BoostType type, std::string ofAbility, const char* ofReturn, const char* ofRescue) {
    switch (type) {
    case BoostType::Ability: return ofAbility;
    case BoostType::ForceReturn: return ofReturn;
    case BoostType::ForceRescue: return ofRescue;
    }
    return "";
}

} // namespace

BaseInvasionBoostData::BaseInvasionBoostData(int abilityId)
    : abilityId(abilityId), abilityInfo(MasterData().GetAbilityInfo(abilityId)) {}

std::string BaseInvasionBoostData::GetNameTag() const {
    return abilityInfo ? abilityInfo->nameTag : "";
}

std::string BaseInvasionBoostData::GetBodyTag() const {
    return abilityInfo ? abilityInfo->textTag : "";
}

InvasionBoostShopData::InvasionBoostShopData(const InvResBoostShopItemEffect& offer)
    : BaseNormalInvasionBoostData(offer.effectId, offer.contentId, offer.id), effectMinutes(offer.effectMinutes) {
    // The leading 0 is the condition, which has a meaning only for special boosts.
    costItemData = {0, offer.consumeItemCategory, offer.consumeItemId, offer.consumeItemAmount};
}

InvasionBoostItemData::InvasionBoostItemData(const InvResBoostItemEffect& effect)
    : BaseNormalInvasionBoostData(effect.effectId, effect.contentId, effect.effectShopId),
      expireTime(effect.expireUtcTime) {}

bool InvasionBoostItemData::IsEnable() const {
    return TimeManager::IsOpen(0, expireTime);
}

InvasionSpecialBoostItemData::InvasionSpecialBoostItemData(const InvResSpecialBoost& boost)
    : BaseInvasionBoostData(boost.abilityId), boostType(boost.type) {
    // The server's order is kept, because the choice of a price tier depends on it.
    for (const InvResSpecialBoostCost& tier : boost.consumeItem) {
        costItem.push_back({tier.condition, tier.consumeItemCategory, tier.consumeItemId, tier.consumeItemAmount});
    }
}

std::string InvasionSpecialBoostItemData::GetNameTag() const {
    return SpecialText(boostType, BaseInvasionBoostData::GetNameTag(), "HO_TAC_NAM_01", "HO_TAC_NAM_03");
}

std::string InvasionSpecialBoostItemData::GetBodyTag() const {
    return SpecialText(boostType, BaseInvasionBoostData::GetBodyTag(), "HO_TAC_02", "HO_TAC_04");
}

// The search does not look at expireTime: being in usingBoostDatas is what counts. A boost with an
// unknown ability is never found.
InvasionBoostInfo::Used InvasionBoostInfo::GetSearchedUseBoost(BoostCategory category, OutGameKind kind) const {
    Used found;
    for (const auto& boost : usingBoostDatas) {
        const auto* effect = boost->abilityInfo ? boost->abilityInfo->parameters.outgameInfo() : nullptr;
        if (boost->boostCategory == category && effect && effect->kind == kind) {
            found.push_back(boost);
        }
    }
    return found;
}

// Takes boosts of every category. Those without a known ability are skipped, so the result holds
// no null but can be shorter than the list.
InvasionAbilities InvasionBoostInfo::GetUsingBoostDataAsAbility() const {
    InvasionAbilities abilities;
    for (const auto& boost : usingBoostDatas) {
        if (boost->abilityInfo) {
            abilities.push_back(boost->abilityInfo);
        }
    }
    return abilities;
}

} // namespace drevan
