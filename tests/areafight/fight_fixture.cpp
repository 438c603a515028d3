/*
 * Builds what a fight needs out of zip archives under the build's packed content directory. The
 * constructor feeds one table archive to both master data holders, then gathers them with the
 * battle and AI parameters into `tables`. LoadStage adds the two map documents of a stage when
 * that stage is first asked for and keeps them in `stages`. An archive that cannot be opened
 * raises a std::runtime_error naming its path.
 */
#include "areafight/fight_fixture.h"

#include "areafight/area_fight_asset_data.h"
#include "battle/rules/battle_param.h"
#include "data/codec/obfuscated_text.h"
#include "engine/archives/archive.h"
#include "engine/archives/resources.h"
#include "engine/archives/text_asset.h"
#include "engine/core/build_info.h"
#include "engine/core/json.h"

namespace drevan {
namespace {

std::shared_ptr<Archive> OpenPacked(std::string_view name) {
    const auto file = BuildInfo::PackedContentDirectory() / "archives" / (std::string(name) + ".zip");
    auto archive = Archive::Open(file);
    if (!archive) {
        throw std::runtime_error(file.string() + " is not packed");
    }
    return archive;
}

/// A JSON document of a packed archive, as the game reads it after its download; none when the archive lacks it.
template <class T>
std::shared_ptr<T> ReadDocument(std::string_view archive, std::string_view asset) {
    // A missing archive already throws in OpenPacked, so null means only that the archive holds no
    // such asset, and callers have to test for it.
    const auto text = OpenPacked(archive)->Load<TextAsset>(asset);
    return text ? std::make_shared<T>(FromJson<T>(ObfuscatedText::Decode(text->bytes))) : nullptr;
}

} // namespace

AreaFightFightFixture::AreaFightFightFixture()
    : masters(std::make_shared<MasterDataHolder>()), ranks(std::make_shared<AreaFightMasterHolder>()) {
    const auto tableArchive = OpenPacked("table")->LoadAll<TextAsset>();
    masters->AddCacheMasterData(tableArchive);
    masters->DecodeTables();
    ranks->AddCacheMasterData(tableArchive);
    ranks->SetParamInfos(ranks->RequireMasterTableFromCache<AreaFightParamInfo>("AreaFightParamTable"));
    ranks->areaFightSetBonusInfos.Assign(
        ranks->RequireMasterTableFromCache<AreaFightSetBonus>("AreaFightSetBonusTable"));
    // This has to follow both table lookups above, since they read from the cache it empties.
    ranks->ClearCache();
    const auto tuning = ReadDocument<AreaFightAssets::Document>("playerparam", "playerParam");
    if (!tuning) {
        throw std::runtime_error("the packed archive playerparam has no playerParam");
    }
    tables = {masters, ranks, Resources::Load<BattleParam>("Param/BattleParam"), tuning->m_AreaFightAsset.AIParam()};
}

const AreaFightFightFixture::Stage& AreaFightFightFixture::LoadStage(int stageId) {
    // A new id gets an empty Stage here, and its null mapInfo starts the load below. Elements of a
    // std::map do not move, so a returned reference stays valid while other stages are added.
    Stage& stage = stages[stageId];
    if (!stage.mapInfo) {
        stage.mapInfo =
            ReadDocument<AreaFight::MapInfo>("areafightmapinfo", AreaFight::Global::Map::GetMapInfoName(stageId));
        // The background's name depends on an id inside the map document, so the two reads cannot
        // be swapped.
        stage.mapBgInfo =
            stage.mapInfo ? ReadDocument<AreaFight::MapBgInfo>(
                                "areafightmapbg", AreaFight::Global::Map::GetMapBgName(stage.mapInfo->MapBgDataId()))
                          : nullptr;
        if (!stage.mapInfo || !stage.mapBgInfo) {
            throw std::runtime_error("stage " + std::to_string(stageId) + " is not packed");
        }
    }
    return stage;
}

} // namespace drevan
