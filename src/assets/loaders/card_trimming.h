#pragma once

#include <vector>

#include "engine/core/schema.h"

namespace drevan {

/// Where a portrait is shown.
ENUM(TrimmingCardType, HomeTop, Gasha, CharaDetail, RaidAppear, Max);

/// How a portrait is shifted and scaled in one place.
struct DataCardTrimming {
    /// Width and height are carried but not applied.
    Rect rect;
    /// In percent.
    int scale = 0;

    Vec3 GetPosition() const { return {-rect.x, rect.y, 0}; }
    Vec3 GetScalef() const { return {static_cast<float>(scale) / 100, static_cast<float>(scale) / 100, 1}; }
    RECORD(DataCardTrimming);
};

/// The crops of one unit. A table need give only what differs from these.
struct DataCardTrimmingList {
    int id = -1;
    DataCardTrimming home{{0, 0, 750, 1334}, 100};
    DataCardTrimming gasha{{0, 0, 750, 1334}, 100};
    DataCardTrimming detail{{0, 92, 750, 1334}, 95};
    DataCardTrimming raidAppear{{0, 92, 750, 1334}, 100};
    RECORD(DataCardTrimmingList);
};

struct CardTrimmingList {
    std::vector<DataCardTrimmingList> trimmingDatas;
    DataCardTrimmingList defaultData;

    /// The default row for a unit that has none.
    const DataCardTrimmingList& Get(int seqId) const;
    RECORD(CardTrimmingList);
};

/// The master table "TrimmingCardTable".
struct CardTrimmingController {
    CardTrimmingList trimmingList;

    const DataCardTrimming& GetParam(uint32_t id, TrimmingCardType type) const;
    RECORD(CardTrimmingController);
};

} // namespace drevan
