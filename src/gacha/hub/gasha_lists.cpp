/*
 * Splits the server's gacha list by opening time and kind into the lists the hub pages show, and
 * counts what the player can spend on a draw. BuildGashaLists makes one pass over the list and
 * then has TicketGashaSort reorder the tickets, which looks up the player's holding for each one.
 * Nothing is kept between calls: the holdings are read from the player's data at that moment.
 */
#include "gacha/hub/gasha_lists.h"

#include "api/time/time_manager.h"
#include "units/player/player_data.h"

namespace drevan {

bool IsTicketGasha(GashaType category) {
    return category == GashaType::TicketNormal || category == GashaType::TicketSpecial;
}

int GetUserItemCount(GashaCategory category, int id) {
    const UserData& user = Player().userData;
    switch (category) {
    case GashaCategory::Friend: return user.friendPoint;
    case GashaCategory::Jewel: return user.jewel;
    case GashaCategory::PurchaseJewel: return user.purchaseJewel;
    case GashaCategory::Item: {
        const ItemData* item = Player().GetItemFromId(id);
        return item ? item->num : 0;
    }
    default: return -1;
    }
}

int GetGashaCount(int itemCount, int useCount) {
    // The zero check comes before the division. With 35 held and 10 a draw the result is 3; with 5
    // held the quotient 0 is raised to 1, so a 1 does not prove that the player can pay.
    return useCount == 0 ? 1 : std::clamp(itemCount / useCount, 1, 10);
}

void TicketGashaSort(GashaDataList& tickets) {
    // Held tickets first, then the others, then empty entries; each group in the server's order.
    const auto rank = [](const std::shared_ptr<GashaData>& gasha) {
        if (!gasha) {
            return 2;
        }
        // An uncounted category gives -1, which is not 0 and so ranks with the held tickets.
        return GetUserItemCount(gasha->button1.spendItemCategory, gasha->button1.spendItemId) != 0 ? 0 : 1;
    };
    std::ranges::stable_sort(tickets, {}, rank);
}

GashaLists BuildGashaLists(const GashaDataList& raw, int now) {
    GashaLists lists;
    for (const auto& gasha : raw) {
        if (!gasha) {
            continue;
        }
        // A gacha whose release or expiry time equals `now` counts as open.
        if (gasha->releaseUtcTime > now) {
            lists.notOpen.push_back(gasha);
            continue;
        }
        if (gasha->expireUtcTime < now) {
            continue;
        }
        const int category = int(gasha->category);
        if (IsTicketGasha(gasha->category)) {
            if (lists.ticketGroupIndex < 0) {
                // The size before the push is the index that the entry gets. Sorting the tickets
                // later does not move it.
                lists.ticketGroupIndex = int(lists.normal.size());
                lists.normal.push_back(gasha);
            }
            lists.tickets.push_back(gasha);
        } else if (category >= int(GashaType::Friend) && category <= int(GashaType::Comeback) &&
                   gasha->category != GashaType::Tutorial) {
            lists.normal.push_back(gasha);
        } else {
            lists.tutorial.push_back(gasha);
        }
    }
    if (lists.tickets.size() >= 2) {
        TicketGashaSort(lists.tickets);
    }
    return lists;
}

} // namespace drevan
