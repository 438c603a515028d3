// The laboratory: five slots of weapon materials are consumed and one material of the next rarity comes out.

#include "sandbox/core/call.h"
#include "sandbox/core/chance.h"
#include "sandbox/core/route.h"
#include "sandbox/player/game_params.h"
#include "sandbox/player/goods.h"
#include "sandbox/player/player_data.h"

namespace drevan::sandbox {
namespace {

constexpr int kNumberShort = 2100, kNotAMaterial = 2101, kNumberMismatch = 2103;
constexpr int kMaterialKind = 17;
constexpr std::size_t kSlots = 5;
constexpr int kHighestRarity = 7;

/// How many of a material one slot takes; 0 for one that the laboratory does not take.
int NeedCount(World& world, const Json& item) {
    // The third parameter picks the family in kParts. A row with fewer than three parameters gets
    // -1 and leaves at the range check, which also keeps kParts[type] inside the array.
    const Json& parameters = item.value("parameters", Json::array());
    const int type = parameters.size() > 2 ? parameters[2].get<int>() : -1;
    static constexpr const char* kParts[] = {"Common", "Designated", "Event"};
    if (type < 0 || type > 2) {
        return 0;
    }
    const int rarity = item.value("rarity", 0);
    // Rarities share columns in pairs: 3 and 4 read R, 5 and 6 read SR, 7 and above SSR. Rarity 2
    // or less has no column, so the result is 0 and Research refuses the slot.
    const char* column = rarity > 6 ? "SSR" : rarity > 4 ? "SR" : rarity > 2 ? "R" : nullptr;
    const Json& needs = LaboratoryNeeds(world);
    return column && needs.contains(kParts[type]) ? needs.at(kParts[type]).value(column, 0) : 0;
}

/// A material of the first one's attribute, a rarity higher; at the top, any of the top rarity.
const Json& Product(Tables& tables, const Json& first) {
    const int attribute = first.value("parameters", Json::array()).at(0).get<int>();
    const bool atTop = first.value("rarity", 0) >= kHighestRarity;
    // Two rarity numbers make one step, as in NeedCount's columns: 3 gives 5, 4 gives 6, and 5, 6
    // and 7 all give 7.
    const int rarity = std::min(first.value("rarity", 0) + 2, kHighestRarity);
    std::vector<const Json*> candidates;
    for (const Json& item : tables.Rows("ItemTable")) {
        const Json& parameters = item.value("parameters", Json::array());
        // Only rows of type 0, "Common" in NeedCount, can come out, even when the first material
        // was of another type.
        if (item.value("kind", 0) == kMaterialKind && item.value("rarity", 0) == rarity && parameters.size() > 2 &&
            parameters[2].get<int>() == 0 && (atTop || parameters[0].get<int>() == attribute)) {
            candidates.push_back(&item);
        }
    }
    // With no candidate the first material's own row is returned, so the caller still has
    // something to grant and Roll is not given an empty range.
    return candidates.empty() ? first
                              : *candidates[static_cast<std::size_t>(Roll(0, static_cast<int>(candidates.size())))];
}

/// "laboratory/research".
Json Research(Call& call) {
    Account& account = call.account();
    const Json sent = call.Parse<Json>("materials");
    Require(sent.is_array() && sent.size() == kSlots, kNumberMismatch);
    // Slots with the same material are summed under one id, so stock is checked against the total:
    // five slots of 10 ask for 50 once, not for 10 five times.
    std::map<int, int> spent;
    std::vector<const Json*> rows;
    for (const Json& slot : sent) {
        Require(slot.is_object(), Malformed);
        const Json* item = call.tables().Find("ItemTable", slot.value("item_id", 0));
        Require(item && item->value("kind", 0) == kMaterialKind, kNotAMaterial);
        const int need = NeedCount(account.world(), *item);
        Require(need > 0 && slot.value("item_num", 0) == need, kNumberMismatch);
        spent[item->value("id", 0)] += need;
        rows.push_back(item);
    }
    // All stock is checked before the first Spend, so that a shortage of one material leaves the
    // others untouched.
    for (const auto& [id, amount] : spent) {
        Require(Owned(account, kMaterialKind, id) >= amount, kNumberShort);
    }
    for (const auto& [id, amount] : spent) {
        Spend(account, {kMaterialKind, id, amount}, kNumberShort);
    }
    const Json& product = Product(call.tables(), *rows.front());
    const int id = product.value("id", 0);
    Grant(account, {kMaterialKind, id, 1});
    return {{"resultItems", {{"itemId", id}, {"category", kMaterialKind}, {"amount", 1}, {"itemLevel", 0}}},
            {"items", ItemsJson(account)}};
}

const Route routes[] = {{"laboratory/research", Research}};

} // namespace
} // namespace drevan::sandbox
