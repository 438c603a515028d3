/*
 * Turns the units among a gacha's pickups or draw results into preview units for the party hub,
 * creates the shared objects of the gacha hub and loads the atlas of the draw effects.
 */
#include "assets/archive/asset_bundle_names.h"
#include "assets/loaders/atlas_storage.h"
#include "gacha/gacha_lineup.h"
#include "gacha/gasha_data.h"
#include "shell/shared_objects_gacha.h"
#include "shell/shared_objects_managers.h"
#include "shell/shared_objects_master_data.h"
#include "shell/shared_objects_parties.h"
#include "units/master/master_data_holder.h"
#include "units/master/player_unit_info.h"
#include "units/params/chara_param.h"
#include "units/player/player_data.h"

namespace drevan {
namespace {

/// Of a gacha's pickups or results.
template <class Entry>
PlayerData::CharaParams PreviewUnits(const std::vector<Entry>& entries) {
    PlayerData::CharaParams units;
    // Entries that are not units are left out, so positions in the result need not match those in
    // the input. Order and duplicates are kept.
    for (const Entry& entry : entries) {
        if (entry.itemCategory == GashaItemType::Unit) {
            units.push_back(
                std::make_shared<CharaParam>(PlayerUnitInfo::CreatePreviewUnit(entry.itemId, 1, MasterData())));
        }
    }
    return units;
}

} // namespace

// Gachas() dereferences the lineup without a check, so it has to exist from the moment the hub
// does.
GachaHubPart::GachaHubPart() : gashaInfo(std::make_shared<GashaInfo>()), gachaLineup(std::make_shared<GachaLineup>()) {}

Routine GachaHubPart::LoadGashaEffectTexture() {
    return LoadServerAtlas(ManagerHub().atlasManager, UIAtlasStorageManager::AtlasType::GashaEffect,
                           AssetBundleNames::TextureGashaABN);
}

void PartyHubPart::SetSelectedCharacter(const std::vector<GashaPickup>& pickups) {
    selectedCharacters = PreviewUnits(pickups);
}

// Replaces the whole selection, so results without units leave it empty. The itemLevel of a result
// is not used for its preview.
void PartyHubPart::SetSelectedCharacter(const std::vector<GachaItem>& items) {
    selectedCharacters = PreviewUnits(items);
}

} // namespace drevan
