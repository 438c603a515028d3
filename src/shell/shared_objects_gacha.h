#pragma once

#include "engine/core/routine.h"

#include <memory>

namespace drevan {

class GachaLineup;
class GashaInfo;

/// What the gacha scene is handed, and the pictures it shares (gacha/gacha_hub_part.cpp; the banners of the gachas that
/// home lists in home/home_hub_part.cpp). A part of the hub: see `GachaHub()`.
struct GachaHubPart {
    /// gacha/gacha_hub_part.cpp
    GachaHubPart();

    std::shared_ptr<GashaInfo> gashaInfo;
    /// gacha/gacha_lineup.h
    std::shared_ptr<GachaLineup> gachaLineup;

    Routine LoadGashaEffectTexture();
    Routine LoadGashaBannerURL();
    void UnloadGashaBanner();
};

/// The hub as `GachaHubPart`: include this header alone where a file needs no more of the hub.
GachaHubPart& GachaHub();

} // namespace drevan
