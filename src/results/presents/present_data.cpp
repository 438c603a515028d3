/*
 * Names the fields of the present box records and decides whether a present passes a filter, by
 * the bit of its kind or, failing that, as an ordinary item.
 */
#include "results/presents/present_data.h"

#include "units/items/item_data.h"

namespace drevan {

SCHEMA(PresentData, FIELDS(id, sender, subject, arrivalUtcTime, expireUtcTime, itemCategory, itemId, itemAmount));
SCHEMA(Response_home_present, FIELDS(presents));
SCHEMA(Request_home_getPresent, FIELDS(presentId));
SCHEMA(Request_home_getAllPresent, FIELDS(presentFilterDec, presentCount, presentIdMin, presentIdMax));
SCHEMA(PresentReceipt, FIELDS(subject, body, presentCount, jewel, coin, friendPoint, items, presents, units));
SCHEMA(Response_home_getPresent);
SCHEMA(Response_home_getAllPresent);

bool PresentData::IsPresentBoxItemFilterTarget() const {
    return ItemData::IsPresentBoxItemFilterTarget(ItemKind(itemCategory));
}

bool IsPassPresentFilter(const PresentData& present, int filter) {
    const int kind = present.itemCategory;
    // A kind beyond the width of the mask has no bit of its own.
    if (kind >= 0 && kind < 31 && (filter & (1 << kind)) != 0) {
        return true;
    }
    // Ordinary items share one bit: a kind 7 present has no bit in filter 1, yet passes if the
    // item data counts its kind as ordinary.
    return (filter & PresentItemFilterFlg::Item) != 0 && present.IsPresentBoxItemFilterTarget();
}

} // namespace drevan
