#pragma once

#include "assets/sound/sound_ids.h"
#include "assets/sound/sound_play_back_controller.h"
#include "invasion/windows/base_invasion_dialog.h"
#include "ui/pages/home_ui_base.h"
#include "ui/pages/modes/invasion.h"
#include "ui/widgets/base_anim_controller.h"
#include "units/enums/invasion_side.h"

#include <map>

namespace drevan {

class AffiliationGauge;
class BasicWindowUIPart;
class Button;
class Image;
class InvasionContents;
class InvasionInfo;
class MapUI;
class RawImage;
class Sprite;
class Text;
struct ForceSetting;

/// The page that shows the player which side of the invasion they fight for: the city's map, the two sides' gauge
/// and a card for each side, which speaks in that side's voice. The server assigns the side; the page only shows it
/// and then runs the continuation that the scene gave it.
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

    /// Before each opening: which screen shows, and `callback` as the continuation that ends the page.
    void SetOpenSetting(Callback<void()> callback);

    void Open() override;
    void Close() override;
    void BackKeyClose() override;
    void OnFrame() override;
    bool isOnTransitMode(TransitMode transitMode) const override { return transitMode == transit::Home_InvasionJoin; }

    /// Without `isMustSelect` the player may also step back.
    void SetButtonState(bool isMustSelect);
    void PlayOpening();

    void OnClickDrevanButton() { OnClickSideButton(Affiliation::Drevan); }
    void OnClickHumanButton() { OnClickSideButton(Affiliation::Human); }
    void OnClickStart();
    void OnClickCheck();
    void OnClickBack() { OnClickCheck(); }
    void OnClickDescription();
    /// False while a voice that ends the page is still speaking.
    bool IsButtonEnable() const;

    /// The side's shift voice, after the other sides' voices are silenced.
    void PlayVoice(Affiliation side);
    /// A side whose voice is not loaded says nothing, and `callback` runs at once so that the page is never left
    /// without a way on.
    void PlayVoice(Affiliation side, VoiceCueId voice, Callback<void()> callback);
    void StopVoice(std::initializer_list<Affiliation> white);

    /// Lets a button take taps or not; a page without that button is left as it is.
    static void SetSafeActive(const Ref<Button>& button, bool enable);
    void SetObjActive(bool isJoin, bool isPreparation);
    void SetButtonStatus(bool isPreparation);
    std::string GetDateText() const;
    static std::string GetInformationText(Affiliation target, bool isJoin);
    void SetCheckJoinForceText(Affiliation target);

private:
    COMPONENT(InvasionJoin, HomeUIBase);
    void OnClickSideButton(Affiliation side);
    void JoinProcess();
    void JoinApi(Callback<void()> action);
    static std::string SideName(Affiliation side);

    Ref<MapUI> mapUI;
    Ref<AffiliationGauge> gauge;
    Ref<Image> drevanImage;
    Ref<Image> humanImage;
    Ref<Button> nextButton;
    Ref<Button> backButton;
    Ref<Text> informationText;
    Ref<RawImage> bannerImage;
    std::shared_ptr<Sprite> forceSpriteDrevan;
    std::shared_ptr<Sprite> forceSpriteHuman;
    Ref<SceneObject> selectUIObj;
    Ref<SceneObject> checkUIObj;
    Ref<Text> checkScreenText;
    Ref<Text> joinLScreenText;
    Ref<Text> joinSScreenText;
    Ref<Text> checkJoinText;
    Ref<Text> checkJoinForceText;
    Ref<Button> checkStartButton;
    Ref<Text> checkStartButtonText;
    Ref<Button> checkCloseButton;
    Ref<Text> checkCloseButtonText;
    Ref<SceneObject> checkScreenObj;
    Ref<Image> checkTypeBg;
    /// Where the opening production plays; the page itself without one.
    Ref<SceneObject> openingRoot;

    Callback<void()> callbackJoin;
    /// The continuation is on its way for this opening of the page.
    bool _goesOn = false;
    std::shared_ptr<InvasionInfo> invasionInfo;
    Ref<InvasionContents> invasionContents;
    Affiliation affiliation = Affiliation::None;
    std::map<Affiliation, std::string> voiceTable;
    SoundPlayBackController soundController;
};

/// Asks the player to confirm the side they join.
class JoinDialog : public BaseInvasionDialog {
public:
    void Initialize(InvasionSide target, Callback<void()> next, Callback<void()> back);
    void OnClickNextButton();
    void OnClickBackButton();

private:
    COMPONENT(JoinDialog, BaseInvasionDialog);
    void OnBegin() override;

    Ref<BasicWindowUIPart> basicWindow;
    Ref<Text> checkJoinText;
    Ref<Text> checkJoinForceText;
    Ref<Text> infoText;
    Ref<Image> affiliationBG;
    std::shared_ptr<Sprite> forceSpriteDrevan;
    std::shared_ptr<Sprite> forceSpriteHuman;
    Callback<void()> nextCallback;
    Callback<void()> backCallback;
    InvasionSide targetAffiliation = InvasionSide::None;
};

/// The invasion's opening: the city wakes to the war, played once over the join page.
class InvasionOpeningAnimController : public BaseAnimController {
public:
    static constexpr std::string_view PATH_INVASION_OPENING = "2DProductions/Invasion/Opening/Opening";

    /// `callback` runs when it ends, or at once when the production is missing.
    static void Play(Ref<SceneObject> parent, Callback<void()> callback);
    /// From the production's timeline.
    void PlaySe(SeId seId);

private:
    COMPONENT(InvasionOpeningAnimController, BaseAnimController);
};

} // namespace drevan
