#pragma once

#include "assets/loaders/card_trimming.h"

namespace drevan {

/// The places in which portraits show their effects.
struct Chara2DViewAssetData {
    std::vector<TrimmingCardType> m_ApplyPortraitEffects;

    const std::vector<TrimmingCardType>& GetApplyPortraitEffects() const { return m_ApplyPortraitEffects; }
    RECORD(Chara2DViewAssetData);
};

} // namespace drevan
