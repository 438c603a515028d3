#include "shell/web/transit_utility.h"

#include "engine/core/strings.h"

namespace drevan::TransitUtility {
namespace {

std::optional<TransitMode> ParsePage(std::string_view word) {
    if (const std::optional<int> number = ParseInt(word)) {
        return TransitMode(*number);
    }
    for (const TransitMode page : EnumValues<TransitMode>()) {
        if (EqualsIgnoreCase(EnumName(page), word)) {
            return page;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<Jump> Parse(const std::vector<std::string>& parse, size_t startIndex) {
    const auto page = startIndex < parse.size() ? ParsePage(parse[startIndex]) : std::nullopt;
    const bool hasArgument = startIndex + 1 < parse.size();
    const auto argument = hasArgument ? ParseInt(parse[startIndex + 1]) : std::nullopt;
    if (!page || (hasArgument && !argument)) {
        return std::nullopt;
    }
    return Jump{*page, argument};
}

bool TransitTo(const std::vector<std::string>& parse, size_t startIndex) {
    // TODO(home): with a HomeScene and a jump from Parse, switch on its page and answer true:
    //   Home_QuestStory    TransitToStory()
    //   Home_QuestEvent    TransitToInvasion(QuestEvent, argument or -1, 0)
    //   Home_InvasionTop   TransitToInvasion(true)
    //   Home_AreaFightTop, PvP_PvPTop, RaidBoss_Top   TransitToInvasion(AreaFight | PvPEvent | RaidEvent, -1, 0)
    //   Gasha_GashaTop     homeInfo->firstGashaNo = argument or 0; the footer's ButtonCallbackStart(GashaTop)
    //   Shop_ShopTop       GotoShopTop()
    //   Shop_PointShop     the shop's RequestPointShopCatalog(argument or 1, ToHomeTop)
    return false;
}

} // namespace drevan::TransitUtility
