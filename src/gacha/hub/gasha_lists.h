#pragma once

#include <vector>

#include "gacha/gasha_data.h"

namespace drevan {

/// What the gacha pages offer of the server's list at one moment.
struct GashaLists {
    /// Each gacha that can be drawn now. All ticket gachas stand in it as one entry, the first that the server
    /// sent, at its place.
    GashaDataList normal;
    /// Those a tutorial player sees: the tutorial's and any of a kind this client does not know.
    GashaDataList tutorial;
    /// The ticket gachas, those whose ticket the player holds first.
    GashaDataList tickets;
    /// The gachas that have not opened yet.
    GashaDataList notOpen;
    /// The place of the ticket group in `normal`; -1 without one.
    int ticketGroupIndex = -1;
};

bool IsTicketGasha(GashaType category);
/// What the player owns of what a draw spends; -1 for something no counter counts.
int GetUserItemCount(GashaCategory category, int id);
/// As many draws as the amount pays for, one to ten.
int GetGashaCount(int itemCount, int useCount);

/// Sorts by whether the player holds the ticket of the first button; otherwise the server's order stays.
void TicketGashaSort(GashaDataList& tickets);
GashaLists BuildGashaLists(const GashaDataList& raw, int now);

} // namespace drevan
