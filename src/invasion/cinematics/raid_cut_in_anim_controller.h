#pragma once

#include "engine/scene/component.h"
#include "units/enums/invasion_side.h"

namespace drevan {

class AssetBundleTexture;
class CharaParam;
class Portrait2DBehavior;

/// The banner that sweeps across the map as a raid boss enters: the boss's portrait, and the raid's title in the
/// dress of the side that the boss threatens.
class RaidCutInAnimController final : public Component {
public:
    static constexpr std::string_view kRaidText = "texture/text/ef_raid_text";
    static constexpr std::string_view kJestwoodRaidText = "texture/text/ef_raid_jestwood_text";

    /// Dresses the titles for the side, or without one for the unit's own kind, and loads the unit's portrait.
    void SetCharacter(const CharaParam& charaParam, InvasionSide affiliation);
    /// Keeps the titles as they are made for a raid of the player's own side, or without an invasion.
    void SetEnableDownloads(InvasionSide targetAffiliation);
    static std::string GetDownloadsAssetBundleName(InvasionSide affiliation);
    /// The side given, else the unit's kind when it is one of the two sides, else none.
    static InvasionSide GetRaidMaskAffiliation(const CharaParam& charaParam, InvasionSide affiliation);

private:
    COMPONENT(RaidCutInAnimController, Component);

    Ref<Portrait2DBehavior> behavior;
    std::vector<Ref<AssetBundleTexture>> downloads;
};

} // namespace drevan
