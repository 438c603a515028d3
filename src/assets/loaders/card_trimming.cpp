/*
 * Finds how a unit's portrait is cropped in one place. The unit's row is looked up by id first,
 * and the place then picks one of the four crops in it.
 */
#include "assets/loaders/card_trimming.h"

namespace drevan {

SCHEMA(DataCardTrimming, FIELDS(rect, scale));
SCHEMA(DataCardTrimmingList, FIELDS(id, home, gasha, detail, raidAppear));
SCHEMA(CardTrimmingList, FIELDS(trimmingDatas, defaultData));
SCHEMA(CardTrimmingController, FIELDS(trimmingList));

const DataCardTrimmingList& CardTrimmingList::Get(int seqId) const {
    // The search runs from the front, so of two rows with one id the first wins.
    const auto row = std::ranges::find(trimmingDatas, seqId, &DataCardTrimmingList::id);
    return row == trimmingDatas.end() ? defaultData : *row;
}

const DataCardTrimming& CardTrimmingController::GetParam(uint32_t id, TrimmingCardType type) const {
    const DataCardTrimmingList& row = trimmingList.Get(static_cast<int>(id));
    switch (type) {
    case TrimmingCardType::Gasha: return row.gasha;
    case TrimmingCardType::CharaDetail: return row.detail;
    case TrimmingCardType::RaidAppear: return row.raidAppear;
    // `HomeTop` comes here, and so does `Max`.
    default: return row.home;
    }
}

} // namespace drevan
