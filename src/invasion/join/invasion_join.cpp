/*
 * Runs the page that shows a player's side in the invasion, its confirmation dialog and its
 * opening production. InitializeJoin loads the voices and asks for the banner, Initialize hands
 * over the model, and SetOpenSetting must come before Open because it picks the screen and stores
 * the continuation that ends the page. The check button, the back button and the back key all end
 * in OnClickCheck, which lets the side speak and then runs that continuation. `voiceTable` decides
 * which sides can speak; `affiliation` is the side shown.
 */
#include "invasion/join/invasion_join.h"

#include "assets/archive/asset_bundle_manager.h"
#include "assets/archive/manifest.h"
#include "assets/loaders/banner_utill.h"
#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "invasion/map/map_ui.h"
#include "invasion/model/invasion_info.h"
#include "invasion/top/affiliation_gauge.h"
#include "invasion/windows/base_invasion_window.h"
#include "invasion/windows/invasion_contents.h"
#include "shell/game_manager.h"
#include "shell/shared_objects_loaders.h"
#include "shell/shared_objects_managers.h"
#include "ui/guides/description_popups.h"

namespace drevan {

// The optional fields may be missing from a layout, so the code below tests them before use. The
// required ones are used without a test.
SCHEMA(InvasionJoin,
       FIELDS(mapUI, gauge, drevanImage, humanImage, nextButton, informationText, selectUIObj, checkUIObj,
              checkScreenText, joinLScreenText, joinSScreenText, checkJoinText, checkJoinForceText, checkStartButton,
              checkStartButtonText, checkCloseButton, checkCloseButtonText, checkScreenObj, checkTypeBg),
       OPTIONAL_FIELDS(bannerImage, backButton, forceSpriteDrevan, forceSpriteHuman, openingRoot),
       HANDLERS(OnClickDrevanButton, OnClickHumanButton, OnClickStart, OnClickCheck, OnClickBack, OnClickDescription));
SCHEMA(JoinDialog, FIELDS(basicWindow, checkJoinText, checkJoinForceText, infoText),
       OPTIONAL_FIELDS(affiliationBG, forceSpriteDrevan, forceSpriteHuman));
SCHEMA(InvasionOpeningAnimController, HANDLERS(PlaySe));

namespace {

// The shown side's card is drawn in white and the other in half grey, both opaque.
constexpr Color kChosen(1, 1, 1, 1);
constexpr Color kOther(0.5f, 0.5f, 0.5f, 1);

} // namespace

Routine InvasionJoin::InitializeJoin(std::vector<ForceSetting> fs) {
    // The voices are awaited but the banner is not: the routine can end while the picture is still
    // on its way.
    co_await LoadVoiceList(std::move(fs));
    // The scene prepares the page only after this, so the model is the hub's.
    const std::shared_ptr<InvasionInfo> info = SharedInvasion();
    if (bannerImage && info && !info->eventBannerUrl.empty()) {
        // A banner that does not come leaves the place empty.
        LoaderHub().PutImageFromUrl(
            info->eventBannerUrl,
            [banner = bannerImage](std::shared_ptr<Texture> texture) {
                // The image was there when the lambda captured it, so this test covers a page that
                // has gone by the time the download ends.
                if (banner) {
                    banner->SetTexture(std::move(texture));
                    // The native size comes from the texture, so it is taken after the new one is
                    // set.
                    banner->SetNativeSize();
                }
            },
            [] {});
    }
}

// False as well while there is no manifest, in which case LoadVoiceList loads nothing and the page
// stays silent.
bool InvasionJoin::IsListedVoice(const std::string& cueSheet) {
    const auto manifest = AssetBundleManager::AssetBundleManifestObject();
    return manifest && !cueSheet.empty() && manifest->GetData(SoundManager::GetAssetBundleVoiceName(cueSheet));
}

// `fs` is taken by value so that the settings outlive the caller's list while the coroutine is
// suspended.
Routine InvasionJoin::LoadVoiceList(std::vector<ForceSetting> fs) {
    UnloadVoiceList();
    for (const ForceSetting& setting : fs) {
        // The first listed voice of a side wins. With two settings for Drevan, the first unlisted
        // and the second listed, the first leaves no entry and the second is loaded.
        if (voiceTable.contains(setting.affliation) || !IsListedVoice(setting.symbolVoiceData)) {
            continue;
        }
        // The entry is written before the wait, so an UnloadVoiceList that comes during the load
        // already knows which voice and channel to stop.
        voiceTable[setting.affliation] = setting.symbolVoiceData;
        co_await Sound().LoadCharacterVoice(setting.symbolVoiceData, int(setting.affliation) + ChannelInvasionJoinId,
                                            true);
    }
}

// After this PlayVoice finds no side and runs its callback at once, until LoadVoiceList fills the
// table again. The channel must be the same sum as in LoadVoiceList and PlayVoice: a side of value
// 1 speaks on 10001.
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
    // A side without a setting in the model is left out, so the gauge receives at most two
    // settings, Drevan's first.
    for (const Affiliation side : {Affiliation::Drevan, Affiliation::Human}) {
        if (const ForceSetting* setting = invasionInfo->GetTargetForceSetting(side)) {
            settings.push_back(*setting);
        }
    }
    gauge->Initialize(settings, 256);
    gauge->SetGaugeEnable(false);
    invasionContents = invContent;
}

// Redraws the map and the gauge from the model as it stands now; the side shown does not change.
void InvasionJoin::UpdateDisp() {
    mapUI->ForceUpdate();
    gauge->SetSymbol(AffiliationGauge::SymbolCharaPos::High);
    // The whole city need not be sent: then the gauge stands at 0 to 0.
    const InvasionCondition city = invasionInfo->GetAllWardCondition();
    gauge->SetPoint(city.drevanPoint, city.humanPoint);
    gauge->SetDisp("");
    UpdateButtonImage(affiliation);
}

// A two-way choice: whatever is not Drevan, None included, gets the Human side's text.
std::string InvasionJoin::SideName(Affiliation side) {
    return Localize(side == Affiliation::Drevan ? "HO_INV_COM_14" : "HO_INV_COM_15");
}

// Two screens are possible. The select screen shows only in preparation and for a player without a
// side; the other cases take the check screen. JoinProcess calls this again to redraw the page
// from the model.
void InvasionJoin::SetOpenSetting(Callback<void()> callback) {
    callbackJoin = std::move(callback);
    _goesOn = false;
    // With the side forgotten, the UpdateButtonImage below repaints the cards and the gauge target
    // even when the same side was shown at the last opening.
    affiliation = Affiliation::None;
    const bool preparation = invasionInfo->IsPreparation();
    const bool joined = !invasionInfo->IsNonAffiliation();
    // A player without a side is shown the one in `joinlimit`.
    const Affiliation shown = joined ? invasionInfo->GetAffiliation() : invasionInfo->joinlimit;
    UpdateButtonImage(shown);
    // The background changes only if the shown side has its sprite; otherwise it keeps the one it
    // had.
    if (shown == Affiliation::Human && forceSpriteHuman) {
        checkTypeBg->SetSprite(forceSpriteHuman);
    } else if (shown == Affiliation::Drevan && forceSpriteDrevan) {
        checkTypeBg->SetSprite(forceSpriteDrevan);
    }
    if (preparation && !joined) {
        SetObjActive(false, true);
        joinLScreenText->SetText(GetDateText());
        joinSScreenText->SetText(Localize("HO_INV_JOI_12"));
        informationText->SetText(GetInformationText(shown, false));
    } else {
        // A running event holds no player without a side: the server has assigned the one it names as their
        // limit, so the page shows that side as theirs. Running the join step here and applying these settings
        // again would only meet the same model, for ever.
        SetObjActive(true, preparation);
        checkScreenText->SetText(preparation ? GetDateText() : Localize("HO_INV_JOI_14"));
        SetCheckJoinForceText(shown);
        informationText->SetText(GetInformationText(shown, true));
    }
    UpdateButtonImage(shown);
    UpdateDisp();
}

// Stepping back is offered only in preparation. SetOpenSetting must have run already, as nothing
// here chooses the screen or the continuation.
void InvasionJoin::Open() {
    Super::Open();
    SetButtonState(!invasionInfo->IsPreparation());
    PlayOpening();
    Sound().PlayBgm(invasionInfo->GetBgmId());
}

void InvasionJoin::Close() {
    Super::Close();
    // The model arrives with Initialize, so a close before that has no banner to unload.
    if (invasionInfo && ManagerHub().bannerUtill) {
        ManagerHub().bannerUtill->Unload(invasionInfo->eventBannerUrl);
    }
    UnloadVoiceList();
}

// The back key takes the same way out as the check button, so it too waits for a speaking voice
// and goes on only once.
void InvasionJoin::BackKeyClose() {
    Super::BackKeyClose();
    OnClickCheck();
}

void InvasionJoin::OnFrame() {
    Super::OnFrame();
    // The controller that holds a voice's playback and its callback is updated from the page's
    // frames.
    soundController.Update();
}

void InvasionJoin::SetButtonState(bool isMustSelect) {
    // The next button takes the rest of its row, so without the back button it stands across the whole row.
    if (backButton) {
        backButton->object().SetActive(!isMustSelect);
    }
}

void InvasionJoin::PlayOpening() {
    // Input goes off before Play because Play may run its callback at once, when the production is
    // missing. In the other order input would be switched on first and then stay off.
    GameManager::Instance().SetEventSystem(false);
    InvasionOpeningAnimController::Play(openingRoot ? openingRoot : Ref<SceneObject>(&object()),
                                        [] { GameManager::Instance().SetEventSystem(true); });
}

// A tap on the card already shown does nothing: no voice and no new text.
void InvasionJoin::OnClickSideButton(Affiliation side) {
    if (!UpdateButtonImage(side)) {
        return;
    }
    PlayVoice(side);
    informationText->SetText(Localize("HO_INV_JOI_06", SideName(side)));
}

void InvasionJoin::PlayVoice(Affiliation side) {
    StopVoice({side});
    PlayVoice(side, VoiceCueId::shift, {});
}

// `white` names the sides to spare; an empty list would stop every loaded voice.
void InvasionJoin::StopVoice(std::initializer_list<Affiliation> white) {
    for (const auto& [side, cueSheet] : voiceTable) {
        if (std::ranges::find(white, side) == white.end()) {
            Sound().StopVoice(cueSheet, int(side) + ChannelInvasionJoinId);
        }
    }
}

void InvasionJoin::PlayVoice(Affiliation side, VoiceCueId voice, Callback<void()> callback) {
    const auto found = voiceTable.find(side);
    if (found == voiceTable.end()) {
        // A side without its voices goes on at once: waiting for a voice that never sounds would leave the page
        // without a way out.
        if (callback) {
            callback();
        }
        return;
    }
    Playback playback = Sound().PlayVoice(found->second, voice, int(side) + ChannelInvasionJoinId);
    // Only a voice with a callback goes to the controller. A shift voice passes none, so it never
    // makes IsButtonEnable false and the player can go on while it speaks.
    if (callback) {
        soundController = SoundPlayBackController(std::move(playback), std::move(callback));
    }
}

bool InvasionJoin::IsButtonEnable() const {
    return !soundController.IsPlaying();
}

void InvasionJoin::OnClickStart() {
    // With no side shown there is nothing to confirm, so the press only gives the cancel sound.
    if (affiliation == Affiliation::None) {
        Sound().PlaySeCancel();
        return;
    }
    PlayVoice(affiliation, VoiceCueId::start, {});
    UnloadVoiceList();
    invasionContents->OpenJoinDialog(affiliation, Bind(&InvasionJoin::JoinProcess),
                                     Bind([this] { invasionContents->CloseJoinDialog(); }));
}

void InvasionJoin::JoinProcess() {
    JoinApi(Bind([this] {
        invasionContents->CheckOpenDialog();
        // SetOpenSetting takes its callback by value, so the continuation is copied before the
        // member is assigned and survives the call. The call also clears `_goesOn`, which lets the
        // check button work again.
        SetOpenSetting(callbackJoin);
    }));
}

void InvasionJoin::JoinApi(Callback<void()> action) {
    // The server has assigned the side already: joining sends nothing.
    UnloadVoiceList();
    action();
}

void InvasionJoin::OnClickCheck() {
    // The page goes on once: a press after the voice, while the next page is on its way, would run the continuation a
    // second time, which leaves the player on this page for good.
    if (!IsButtonEnable() || _goesOn) {
        return;
    }
    // Set before PlayVoice, which runs the continuation at once for a side without a voice. If
    // that continuation calls SetOpenSetting, the flag is cleared there, and setting it afterwards
    // would block the newly opened page.
    _goesOn = true;
    PlayVoice(affiliation, VoiceCueId::start, callbackJoin);
}

void InvasionJoin::OnClickDescription() {
    if (IsButtonEnable()) {
        DescriptionPopups::Instance().PlayDescriptionDisplayEvent(InvasionInfo::DescriptionJoinID, true);
    }
}

void InvasionJoin::SetSafeActive(const Ref<Button>& button, bool enable) {
    if (button) {
        button->SetEnabled(enable);
    }
}

// The select and check screens exclude each other, while `checkScreenObj` depends on preparation
// alone. For (false, true) the select screen and `checkScreenObj` are on, the check screen is off
// and its buttons are left as they were.
void InvasionJoin::SetObjActive(bool isJoin, bool isPreparation) {
    selectUIObj->SetActive(!isJoin);
    checkUIObj->SetActive(isJoin);
    checkScreenObj->SetActive(isPreparation);
    if (isJoin) {
        SetButtonStatus(isPreparation);
    }
}

// One button takes the place of the other, and only the one that shows gets its text: close in
// preparation, start in a running event.
void InvasionJoin::SetButtonStatus(bool isPreparation) {
    checkStartButton->object().SetActive(!isPreparation);
    checkCloseButton->object().SetActive(isPreparation);
    if (isPreparation) {
        checkCloseButtonText->SetText(Localize("HO_INV_COM_30"));
    } else {
        checkStartButtonText->SetText(Localize("HO_INV_COM_21"));
    }
}

// The remaining time is that of the moment of the call; the page's OnFrame does not renew it.
std::string InvasionJoin::GetDateText() const {
    return Localize("HO_INV_JOI_10") + invasionInfo->GetNextInvSchedule().GetReleaseRemainingDate();
}

std::string InvasionJoin::GetInformationText(Affiliation target, bool isJoin) {
    return Localize(isJoin ? "HO_INV_JOI_13" : "HO_INV_JOI_06", SideName(target));
}

void InvasionJoin::SetCheckJoinForceText(Affiliation target) {
    checkJoinText->SetText(Localize("HO_INV_JOI_08"));
    checkJoinForceText->SetText(SideName(target));
}

// The result tells OnClickSideButton whether anything changed. Going from Drevan to Human dims the
// first card, lights the second, points the gauge at Human and returns true; the same call again
// returns false.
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

// These texts are the same for both sides; Initialize adds what depends on the side.
void JoinDialog::OnBegin() {
    infoText->SetText(Localize("HO_INV_JOI_09"));
    basicWindow->SetTitleText(Localize("HO_INV_JOI_07"));
    basicWindow->SetButtonText(Localize("HO_INV_COM_31"), Localize("HO_INV_COM_27"));
    checkJoinText->SetText(Localize("HO_INV_JOI_08"));
}

void JoinDialog::Initialize(InvasionSide target, Callback<void()> next, Callback<void()> back) {
    basicWindow->SetButton(BasicWindowUIPart::ButtonType::NextAndBack);
    nextCallback = std::move(next);
    backCallback = std::move(back);
    targetAffiliation = target;
    const bool drevan = target == InvasionSide::Drevan;
    // For None both the background and the side's name stay as they were.
    if (drevan || target == InvasionSide::Human) {
        // The background needs the image and this side's sprite, both optional; the name below is
        // set without them.
        if (affiliationBG && (drevan ? forceSpriteDrevan : forceSpriteHuman)) {
            affiliationBG->SetSprite(drevan ? forceSpriteDrevan : forceSpriteHuman);
        }
        checkJoinForceText->SetText(Localize(drevan ? "HO_INV_COM_14" : "HO_INV_COM_15"));
    }
    basicWindow->ReplaceButtons(Bind(&JoinDialog::OnClickNextButton), Bind(&JoinDialog::OnClickBackButton));
}

void JoinDialog::OnClickNextButton() {
    Sound().PlaySeOk();
    // The callback is copied first, because running it may initialize the dialog again and replace
    // the member while it is still in use.
    if (const auto next = nextCallback) {
        next();
    }
}

void JoinDialog::OnClickBackButton() {
    Sound().PlaySeCancel();
    if (const auto back = backCallback) {
        back();
    }
}

// `callback` is either run here, when nothing can play, or handed to the production, but never
// both. PlayOpening relies on it to turn input back on.
void InvasionOpeningAnimController::Play(Ref<SceneObject> parent, Callback<void()> callback) {
    const auto original = Resources::Find<ObjectTemplate>(PATH_INVASION_OPENING);
    if (!original || !parent) {
        callback();
        return;
    }
    const Ref<SceneObject> copy = original->Instantiate(parent);
    const Ref<InvasionOpeningAnimController> production = copy->GetComponent<InvasionOpeningAnimController>();
    // A template without the controller could never report its end, so the copy is removed and the
    // callback runs now.
    if (!production) {
        Destroy(copy);
        callback();
        return;
    }
    production->SetAnimFinichCallBack(std::move(callback));
    // The copy is put at the parent's anchor in its plain scale, whatever the template carried.
    copy->rect()->SetAnchoredPosition(Vec2(0));
    copy->SetLocalScale(Vec3(1));
}

void InvasionOpeningAnimController::PlaySe(SeId seId) {
    Sound().PlaySe(seId);
}

} // namespace drevan
