/*
 * Prepares a raid cut-in for one character: it settles on a side, points the textures at that
 * side's asset bundle unless the side equals the invasion's own affiliation, and loads the
 * portrait. The portrait is loaded whether or not the textures change.
 */
#include "invasion/cinematics/raid_cut_in_anim_controller.h"

#include "assets/loaders/asset_bundle_texture.h"
#include "invasion/model/invasion_info.h"
#include "shell/shared_objects_exists.h"
#include "units/params/chara_param.h"
#include "units/portraits/portrait2d_behavior.h"

namespace drevan {

SCHEMA(RaidCutInAnimController, OPTIONAL_FIELDS(behavior, downloads));

void RaidCutInAnimController::SetCharacter(const CharaParam& charaParam, InvasionSide affiliation) {
    SetEnableDownloads(GetRaidMaskAffiliation(charaParam, affiliation));
    if (behavior) {
        behavior->LoadPortrait(charaParam, TrimmingCardType::RaidAppear);
    }
}

void RaidCutInAnimController::SetEnableDownloads(InvasionSide targetAffiliation) {
    // For that same side, or without the shared data, the textures keep the bundle names they
    // already have.
    if (!HubExists() || !SharedInvasion() || targetAffiliation == Invasion().GetAffiliation()) {
        return;
    }
    const std::string name = GetDownloadsAssetBundleName(targetAffiliation);
    for (const Ref<AssetBundleTexture>& texture : downloads) {
        if (texture) {
            texture->ChangeAssetBundleName(name);
        }
    }
}

std::string RaidCutInAnimController::GetDownloadsAssetBundleName(InvasionSide affiliation) {
    return std::string(affiliation == InvasionSide::Jestwood ? kJestwoodRaidText : kRaidText);
}

InvasionSide RaidCutInAnimController::GetRaidMaskAffiliation(const CharaParam& charaParam, InvasionSide affiliation) {
    if (affiliation != InvasionSide::None) {
        return affiliation;
    }
    // A kind counts as a side only when its number equals that of Drevan or Human; others give
    // None, for which GetDownloadsAssetBundleName uses kRaidText.
    const int kind = int(charaParam.kind());
    return kind == int(InvasionSide::Drevan) || kind == int(InvasionSide::Human) ? InvasionSide(kind)
                                                                                 : InvasionSide::None;
}

} // namespace drevan
