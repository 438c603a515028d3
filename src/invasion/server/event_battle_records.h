#pragma once

#include "api/records.h"

// What the answers that end a battle of an event say of the player, whichever mode the battle was.
namespace drevan {

/// The player after the battle of any event.
struct PlayerPvp {
    /// Gives the profile its rank, experience and coins, and shows them.
    void ApplyToUser() const;

    int rank = 0;
    int coin = 0;
    int experience = 0;
    int stamina = 0;
    int staminaSpendUtcTime = 0;
    int jewel = 0;
    int pvpRanking = 0;
    int pvpMedal = 0;
    int pvpStatus = 0;
    RECORD(PlayerPvp);
};

/// The rate points that a fight has brought. The percentages are in hundredths.
struct GainRatePointDetail {
    int total = 0;
    int battle = 0;
    int chainWin = 0;
    int itemEffectPercent = 0;
    int specialEffectPercent = 0;
    RECORD(GainRatePointDetail);
};

} // namespace drevan
