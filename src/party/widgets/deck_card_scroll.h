#pragma once

#include "ui/lists/infinite_scroll.h"

#include <utility>

namespace drevan {

/// What the paged scrolls of deck cards share, the party's and the area fight's: each row of the scroll holds one
/// card (`ScrollItem::Item()`), which shows the deck of the row's data.
namespace DeckCardScroll {

/// Shows or hides the unit icons on every card.
template <class ScrollItem, class T>
void SetActiveUnitIcons(const InfiniteScroll<T>& scroll, bool isActive) {
    for (const auto& item : scroll.itemList()) {
        item.template As<ScrollItem>()->SetActiveUnitIcons(isActive);
    }
}

/// The card that shows the deck numbered `partyIndex + 1`; none when no card shows it.
template <class ScrollItem, class T>
auto PartyItem(const InfiniteScroll<T>& scroll, int partyIndex) -> decltype(std::declval<const ScrollItem&>().Item()) {
    for (const auto& item : scroll.itemList()) {
        if (item->Data && item->Data->partyNo == partyIndex + 1) {
            return item.template As<ScrollItem>()->Item();
        }
    }
    return {};
}

} // namespace DeckCardScroll
} // namespace drevan
