#pragma once

#include "home/home_ui_base.h"
#include "invasion/model/invasion_enums.h"
#include "ui/pages/transit_mode.h"

#include <map>

namespace drevan {

class AffiliationGauge;
class Image;
class InvasionContents;
class InvasionInfo;
class MapUI;
class RawImage;
struct ForceSetting;

/// The page that shows the player which side of the invasion they fight for: the city's map, the two sides' gauge
/// and a button for each side.
class InvasionJoin : public HomeUIBase {
public:
    using Affiliation = InvasionSide;

    /// The voice channel of a side is this plus the side.
    static constexpr int ChannelInvasionJoinId = 10000;

    /// Run by the scene's start-up when the player is to see the joining: the sides' voices, then the event's
    /// banner.
    Routine InitializeJoin(std::vector<ForceSetting> fs);
    Routine LoadVoiceList(std::vector<ForceSetting> fs);
    void UnloadVoiceList();
    /// A side's voice names a download: only a name that the manifest lists is fetched.
    static bool IsListedVoice(const std::string& cueSheet);
    const std::map<Affiliation, std::string>& voices() const { return voiceTable; }

    /// Called once by the invasion scene's start-up.
    void Initialize(std::shared_ptr<InvasionInfo> info, Ref<InvasionContents> invContent);
    void UpdateDisp();
    /// False when that side is shown already.
    bool UpdateButtonImage(Affiliation aff);
    Affiliation shownAffiliation() const { return affiliation; }

    bool isOnTransitMode(TransitMode transitMode) const override {
        return transitMode == TransitMode::Home_InvasionJoin;
    }
    // TODO(join): SetOpenSetting and the page's opening, its side previews with their voices, the join dialog and
    // the check screen, once the scene opens this page.

private:
    COMPONENT(InvasionJoin, HomeUIBase);

    Ref<MapUI> mapUI;
    Ref<AffiliationGauge> gauge;
    Ref<Image> drevanImage;
    Ref<Image> humanImage;
    Ref<RawImage> bannerImage;

    std::shared_ptr<InvasionInfo> invasionInfo;
    Ref<InvasionContents> invasionContents;
    Affiliation affiliation = Affiliation::None;
    std::map<Affiliation, std::string> voiceTable;
};

} // namespace drevan
