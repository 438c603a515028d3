#pragma once

#include <memory>
#include <string>
#include <vector>

namespace drevan {

enum class ItemKind;
class GameParams;
class ItemData;
class ItemEffects;
class PlayerData;

/// The player as the server last sent it, and what they possess (units/items/possessions.cpp; the growth items that the
/// lab needs, home/home_hub_part.cpp). A part of the hub: see `PlayerHub()`.
struct PlayerHubPart {
    /// units/player/player_data.cpp
    PlayerHubPart();

    std::shared_ptr<PlayerData> playerData;
    std::shared_ptr<GameParams> gameParams;
    /// The effects of the items in use (units/items/item_effects.h).
    std::shared_ptr<ItemEffects> itemEffects;

    ItemData GetPossess(ItemKind kind, int id) const;
    ItemData GetItemPossess(ItemKind kind, int id) const;
    std::vector<ItemData> GetItem(const std::vector<ItemKind>& kinds) const;
    int GetPossessZoPoint() const;
    int GetPossessResonanceItemNum() const;
    int GetMaxDisplayPossess(ItemKind kind) const;
    int GetMaxDisplayValue(ItemKind kind, int value) const;
    std::string GetUnitPossessionNum(bool isSplitView) const;
    int GetLaboNeedItemCount(const ItemData* item) const;
};

/// The hub as `PlayerHubPart`: include this header alone where a file needs no more of the hub.
PlayerHubPart& PlayerHub();

} // namespace drevan
