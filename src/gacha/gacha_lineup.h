#pragma once

#include "gacha/gasha_data.h"

#include <deque>

namespace drevan {

/// The gachas that the last login or draw listed, and the bonus messages that wait to be shown after a draw.
class GachaLineup {
public:
    /// Replaces the messages that wait to be shown after a draw.
    void EnqueueGashaBonus(const std::vector<GachaBonus>& bonus) { gachaBonus.assign(bonus.begin(), bonus.end()); }
    bool PeekGashaBonus() const { return !gachaBonus.empty(); }
    GachaBonus DequeueGashaBonus();

    std::string gachaDrawToken;
    GashaDataList gashaDatas;
    /// A draw has been made since the gacha page opened.
    bool gashaPlay = false;

private:
    std::deque<GachaBonus> gachaBonus;
};

/// The hub's.
GachaLineup& Gachas();

} // namespace drevan
