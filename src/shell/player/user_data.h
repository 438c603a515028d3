#pragma once

#include "engine/core/schema.h"

namespace drevan {

/// The player's profile and counters.
struct UserData {
    static constexpr int MAX_JEWEL = 99'999;
    static constexpr int MAX_COIN = 99'999'999;
    static constexpr int MAX_ZO_POINT = 99'999'999;
    static constexpr int MAX_ITEM = 999;
    static constexpr int MAX_SOUL = 5;
    static constexpr int MAX_BUILDUP_EQUIP_MATERIAL = 4;

    // As far as they can be displayed.
    int ViewJewel() const { return std::min(jewel, MAX_JEWEL); }
    int ViewCoin() const { return std::min(coin, MAX_COIN); }
    /// The rank's friend slots and the bought ones.
    int FriendMaxNum() const;
    /// A negative `purchased` leaves that part as it is.
    void SetJewel(int total, int purchased);

    /// Whether the box has run over; a full one has not. This and the next are written with the player's units
    /// (units/player/player_data.cpp).
    bool IsUnitNumMax() const;
    /// The same, and tells the player if so.
    bool MaxSearchPossession() const;
    static void OpenWarningDialog(bool isUnit);

    std::string name;
    int rank = 0;
    /// Towards the next rank.
    int experience = 0;
    int nextRankExp = 0;
    /// Free and bought together.
    int jewel = 0;
    int purchaseJewel = 0;
    int coin = 0;
    int maxCrystal = 0;
    int maxMoney = 0;
    /// Friend slots bought.
    int friendMaxNo = 0;
    int friendPoint = 0;
    int unitMaxNo = 0;
    // Counted from 1.
    int currentDeckNo = 0;
    int currentAreaFightDeckNo = 0;
    int currentPvPDeckNo = 0;
    int64_t leaderUnitNo = 0;
    RECORD(UserData);
};

} // namespace drevan
