#include "invasion/join/invasion_join.h"

#include "assets/archive/asset_bundle_manager.h"
#include "assets/archive/manifest.h"
#include "assets/sound/sound_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "invasion/map/map_ui.h"
#include "invasion/model/invasion_info.h"
#include "invasion/top/affiliation_gauge.h"
#include "invasion/windows/invasion_contents.h"
#include "shell/shared_objects_loaders.h"

namespace drevan {

SCHEMA(InvasionJoin, FIELDS(mapUI, gauge, drevanImage, humanImage), OPTIONAL_FIELDS(bannerImage));

namespace {

constexpr Color kChosen(1, 1, 1, 1);
constexpr Color kOther(0.5f, 0.5f, 0.5f, 1);

} // namespace

Routine InvasionJoin::InitializeJoin(std::vector<ForceSetting> fs) {
    co_await LoadVoiceList(std::move(fs));
    if (bannerImage && invasionInfo && !invasionInfo->eventBannerUrl.empty()) {
        // A banner that does not come leaves the place empty.
        LoaderHub().PutImageFromUrl(
            invasionInfo->eventBannerUrl,
            [banner = bannerImage](std::shared_ptr<Texture> texture) {
                if (banner) {
                    banner->SetTexture(std::move(texture));
                    banner->SetNativeSize();
                }
            },
            [] {});
    }
}

bool InvasionJoin::IsListedVoice(const std::string& cueSheet) {
    const auto manifest = AssetBundleManager::AssetBundleManifestObject();
    return manifest && !cueSheet.empty() && manifest->GetData(SoundManager::GetAssetBundleVoiceName(cueSheet));
}

Routine InvasionJoin::LoadVoiceList(std::vector<ForceSetting> fs) {
    UnloadVoiceList();
    for (const ForceSetting& setting : fs) {
        if (voiceTable.contains(setting.affliation) || !IsListedVoice(setting.symbolVoiceData)) {
            continue;
        }
        voiceTable[setting.affliation] = setting.symbolVoiceData;
        co_await Sound().LoadCharacterVoice(setting.symbolVoiceData, int(setting.affliation) + ChannelInvasionJoinId,
                                            true);
    }
}

void InvasionJoin::UnloadVoiceList() {
    for (const auto& [side, cueSheet] : voiceTable) {
        Sound().StopVoice(cueSheet, int(side) + ChannelInvasionJoinId);
    }
    voiceTable.clear();
}

void InvasionJoin::Initialize(std::shared_ptr<InvasionInfo> info, Ref<InvasionContents> invContent) {
    invasionInfo = std::move(info);
    mapUI->Initialize(invasionInfo, false, false, {}, {}, {}, {}, {});
    UpdateDisp();
    UpdateButtonImage(Affiliation::Drevan);
    std::vector<ForceSetting> settings;
    for (const Affiliation side : {Affiliation::Drevan, Affiliation::Human}) {
        if (const ForceSetting* setting = invasionInfo->GetTargetForceSetting(side)) {
            settings.push_back(*setting);
        }
    }
    gauge->Initialize(settings, 256);
    gauge->SetGaugeEnable(false);
    invasionContents = invContent;
}

void InvasionJoin::UpdateDisp() {
    mapUI->ForceUpdate();
    gauge->SetSymbol(AffiliationGauge::SymbolCharaPos::High);
    // The whole city need not be sent: then the gauge stands at 0 to 0.
    const InvasionCondition city = invasionInfo->GetAllWardCondition();
    gauge->SetPoint(city.drevanPoint, city.humanPoint);
    gauge->SetDisp("");
    UpdateButtonImage(affiliation);
}

bool InvasionJoin::UpdateButtonImage(Affiliation aff) {
    if (aff == affiliation) {
        return false;
    }
    affiliation = aff;
    drevanImage->SetColor(aff == Affiliation::Drevan ? kChosen : kOther);
    humanImage->SetColor(aff == Affiliation::Human ? kChosen : kOther);
    gauge->SetTweenTarget(aff);
    return true;
}

} // namespace drevan
