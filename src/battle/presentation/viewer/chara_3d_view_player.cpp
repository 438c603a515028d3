/*
 * Runs the viewer from loading to cleaning up. OnPlay fetches and loads the unit, hands over to
 * Show, and afterwards unloads what was not there before. Show builds the stage and the actor,
 * reports that it is ready, waits until OnBack sets m_IsEnd, and then restores the music and takes
 * the stage down. Between those points the button handlers change the form, map, voice or music.
 * The canvas's interactable flag is the shared switch: while it is off, input, camera and unit
 * logic stand still.
 */
#include "battle/presentation/viewer/chara_3d_view_player.h"

#include "assets/ondemand/on_demand_manager.h"
#include "assets/sound/sound_manager.h"
#include "battle/presentation/characters/view_actor.h"
#include "battle/presentation/effects/effect_manager.h"
#include "battle/presentation/effects/screen_effect.h"
#include "battle/presentation/field/bg_manager.h"
#include "battle/presentation/models/model_manager.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "shell/shared_objects_battle_managers.h"
#include "ui/pages/tween.h"
#include "units/params/chara_param.h"
#include "units/params/chara_resource.h"

namespace drevan {

SCHEMA(Chara3DViewPlayer,
       FIELDS(m_RenderCamera, m_ScreenEffect, m_CharacterRoot, m_LookAtCamera, m_ModelChangeButton,
              m_CameraChangeButton, m_PlayVoiceButton, m_PlayBgmButton, m_PlayBgButton, m_EmotionButton, m_2DCanvas,
              m_UITween),
       HANDLERS(OnBack, OnChangeModel, OnChangeLookAtPoint, OnChangePlayVoice, OnChangeBgm, OnChangeBg, OnPlayEmotion,
                OnHideUI));

namespace {

// For a turn from 0 to 359 degrees, so about 0.9 degrees a second.
constexpr float kSkyTurnSeconds = 400;

/// Unloads all but the models and motions that are listed.
void UnloadResource(const std::vector<std::string>& models, const std::vector<std::string>& motions) {
    for (const std::string& model : Models().GetModelList()) {
        if (std::ranges::count(models, model) == 0) {
            Models().UnloadModel(model);
        }
    }
    for (const std::string& motion : Models().GetMotionList()) {
        if (std::ranges::count(motions, motion) == 0) {
            Models().UnloadMotion(motion);
        }
    }
}

} // namespace

RoutineHandle Chara3DViewPlayer::Play(Chara3DViewAssetData assetData, std::shared_ptr<CharaParam> charaParam,
                                      Callback<void()> onLoad) {
    // Stored before the routine starts, as OnPlay and the handlers read the options from here.
    ViewData = std::move(assetData);
    return StartRoutine(OnPlay(std::move(charaParam), onLoad));
}

Routine Chara3DViewPlayer::OnPlay(std::shared_ptr<CharaParam> charaParam, Callback<void()> onLoad) {
    // Stays off until the end of Initialize.
    m_2DCanvas->interactable = false;
    // Copies taken before loading. If A and B are loaded now and the viewer brings in C, only C is
    // unloaded at the end; a unit that uses A leaves it in place.
    const auto models = Models().GetModelList();
    const auto motions = Models().GetMotionList();

    const auto resource = std::make_shared<CharaResource>();
    resource->Register(charaParam, CharaResource::Attr::AllModel);
    const auto needs = std::make_shared<PackedOnDemand>();
    needs->Packed(*resource);
    // Every map of the list is fetched now, not just the first, because ChangeMap loads them later
    // with no fetch of its own.
    for (const BGData& map : ViewData.m_BgData) {
        needs->Packed(map);
    }
    co_await OnDemandManager::Fetch(needs);
    co_await BattleManagersHub().LoadChara3D(resource, false);
    // Without the model Show is skipped, but the unloading below still clears whatever did arrive.
    if (Models().GetCharaModel(charaParam->resourceInfo->modelID)) {
        co_await Show(charaParam, onLoad);
    }
    UnloadResource(models, motions);
}

Routine Chara3DViewPlayer::Show(std::shared_ptr<CharaParam> charaParam, Callback<void()> onLoad) {
    // Remembered before the player can choose other music; negative when none plays.
    const int music = Sound().GetPlayingBGMId();
    // Effects that are already loaded belong to the screen underneath, so they are neither loaded
    // here nor released at the end.
    const bool loadsEffects = EffectManager::Instance().currentEffectType == EffectManager::EffectType::None;
    if (loadsEffects) {
        co_await EffectManager::Instance().LoadAllAsync(EffectManager::EffectType::Home);
    }
    for (const auto& tween : m_UITween) {
        tween->SetOnImmediate(true);
    }
    // Drops any shared manager left from before, so that LoadMap makes a new one whose OnLoad is
    // bound to this camera.
    UnloadMap();
    if (!ViewData.m_BgData.empty()) {
        co_await LoadMap(ViewData.m_BgData.front());
    }
    m_Actor = ViewActor::CreateViewActor(m_CharacterRoot, charaParam);
    m_Actor->IsUseMotionScript = true;
    // Settles the form first, since Initialize builds the orbit and the voice list from the actor
    // as it then is.
    co_await InitModel();
    co_await NextFrame();
    Initialize();
    // SetEmotionButton has decided this in InitModel. The greeting starts before onLoad, so it is
    // under way when the screen fades in.
    if (m_EmotionButton->active()) {
        co_await Seconds(WAIT_EMOTION);
        OnPlayEmotion();
    }
    onLoad();

    co_await Until([this] { return m_IsEnd; });
    co_await Fade2D(false);
    // A screen that had no music gets its silence back, rather than the music chosen here.
    if (music < 0) {
        Sound().StopBgm();
    } else {
        Sound().PlayBgm(music);
    }
    if (loadsEffects) {
        EffectManager::Instance().ReleaseAllAsync();
    }
    m_Actor->StopVoice();
    // Destroyed at once, because OnPlay unloads the models as soon as this routine returns.
    DestroyNow(m_Actor->object());
    UnloadMap();
}

Routine Chara3DViewPlayer::InitModel() {
    const CharaParam& unit = *m_Actor->charaParam;
    m_Actor->ForceUpdate();
    // A unit with a second form is switched to it, and back only if the awakened form lacks an
    // emotion that the ordinary one has. If both or neither have one, the switched form stays.
    if (unit.isAbleToAwake()) {
        OnSwitchModel();
        m_Actor->ForceUpdate();
        co_await NextFrame();
        if (unit.resourceInfo->HasEmotion() && !unit.awakeResourceInfo->HasEmotion()) {
            OnSwitchModel();
        }
    }
    // Needed for units that cannot awake, as they never pass through OnSwitchModel here.
    SetEmotionButton();
}

void Chara3DViewPlayer::Initialize() {
    m_CameraChangeButton->SetActive(ViewData.m_IsActiveCamera);
    m_ModelChangeButton->SetActive(m_Actor->charaParam->isAbleToAwake());
    // An empty list hides its button, which also keeps the handler from taking a remainder by
    // zero.
    m_PlayBgmButton->SetActive(ViewData.m_IsActiveBgm && !ViewData.m_BgmList.empty());
    m_PlayBgButton->SetActive(ViewData.m_IsActiveMap && !ViewData.m_BgData.empty());
    _orbit.emplace(*m_LookAtCamera, *m_Actor, ViewData);
    CreateVoiceCues();
    // Comes last: from here on OnFrame runs in full, and it uses _orbit without a test.
    m_2DCanvas->interactable = true;
}

void Chara3DViewPlayer::CreateVoiceCues() {
    // Starts again from the full list, because the cue sheet can differ between the forms. The
    // press count is kept: after four presses, a list cut to three cues goes on at 4 % 3, its
    // second entry.
    m_PlayVoiceList = ViewData.m_PlayVoiceSheets;
    std::erase_if(m_PlayVoiceList, [this](VoiceCueId cue) {
        return !Sound().HasCueId(m_Actor->currentCueSheetName(), cue, m_Actor->charaParam->charaId());
    });
    m_PlayVoiceButton->SetActive(ViewData.m_IsActiveVoice && !m_PlayVoiceList.empty());
}

void Chara3DViewPlayer::SetEmotionButton() {
    m_EmotionButton->SetActive(ViewData.m_IsActiveEmotion && m_Actor->GetResourceInfo().HasEmotion());
}

bool Chara3DViewPlayer::IsFixedUpdate() const {
    // The actor is missing until Show has created it, so that test comes before its members are
    // read.
    return m_Actor && !m_Actor->isCutscene && m_2DCanvas->interactable;
}

void Chara3DViewPlayer::OnFrame() {
    if (!IsFixedUpdate()) {
        return;
    }
    m_Gesture.Update();
    const Zb::DataInput& input = m_Gesture.inputData();
    if (input.IsTouch && input.TouchPhase[0] == FingerPhase::Began) {
        ShowUI(true);
    }
    _orbit->Update(input);
    // Once the end is set, a further press neither repeats the sound nor does anything else.
    if (Input::backPressed() && !m_IsEnd) {
        OnBack();
    }
}

void Chara3DViewPlayer::OnFixedStep() {
    if (IsFixedUpdate()) {
        m_Actor->UpdateLogic();
    }
}

void Chara3DViewPlayer::OnBack() {
    Sound().PlaySeCancel();
    m_IsEnd = true;
}

void Chara3DViewPlayer::OnChangeModel() {
    // Ignored during a greeting or another motion; the form changes only from idle.
    if (m_Actor->currentMotion != MotionIndex::Idle) {
        return;
    }
    Sound().PlaySeOk();
    OnSwitchModel();
    CreateVoiceCues();
    // Enters the current motion again, now for the form just switched to.
    m_Actor->OnChangeMotion(m_Actor->currentMotion);
    // The other form may differ in size, so the nearest distance is found anew before the camera
    // is placed.
    _orbit->CalculateMinDistance();
    _orbit->ReCalculateCamera();
}

void Chara3DViewPlayer::OnSwitchModel() {
    // Model and motion script are flipped together, so that the new form does not play the old
    // one's script.
    m_Actor->SetAwakingDisp(!m_Actor->isAwakingDisp());
    m_Actor->SetAwakingMotionScript(!m_Actor->isAwakingMotionScript());
    SetEmotionButton();
}

void Chara3DViewPlayer::OnChangeLookAtPoint() {
    Sound().PlaySeOk();
    _orbit->NextLookAtPoint();
}

void Chara3DViewPlayer::OnChangePlayVoice() {
    m_Actor->StopVoice();
    // Counts after use, so the first press plays entry 0; with three cues the presses give 0, 1,
    // 2, 0.
    m_Actor->PlayVoice(EnumName(m_PlayVoiceList.at(m_PlayVoiceIndex++ % m_PlayVoiceList.size())));
}

void Chara3DViewPlayer::OnChangeBgm() {
    if (const int music = ViewData.m_BgmList.at(m_PlayBgmIndex++ % ViewData.m_BgmList.size()); music < 0) {
        Sound().StopBgm();
    } else {
        Sound().PlayBgm(music);
    }
}

void Chara3DViewPlayer::OnChangeBg() {
    Sound().PlaySeOk();
    // Counts before use, unlike voice and music, because Show has already put up entry 0. With
    // three maps the presses give 1, 2, 0.
    StartRoutine(ChangeMap(ViewData.m_BgData.at(++m_PlayBgIndex % ViewData.m_BgData.size())));
}

void Chara3DViewPlayer::OnPlayEmotion() {
    if (m_Actor->currentMotion != MotionIndex::Win) {
        m_Actor->PlayMotion(MotionIndex::Win);
    }
}

void Chara3DViewPlayer::OnHideUI() {
    Sound().PlaySeOk();
    ShowUI(false);
}

void Chara3DViewPlayer::ShowUI(bool shown) {
    for (const auto& tween : m_UITween) {
        tween->SetIsOn(shown);
    }
}

Routine Chara3DViewPlayer::Fade2D(bool in) {
    m_2DCanvas->interactable = false;
    m_ScreenEffect->SetFadeEasing(kBlack, in ? 1 : 0, in ? 0 : 1, EasingType::Linear, FADE_FRAME);
    for (int frame = 1; frame <= FADE_FRAME; ++frame) {
        const float done = float(frame) / FADE_FRAME;
        // Over ten frames a fade-in sets 0.1, 0.2 and so on up to 1; a fade-out runs from 0.9 down
        // to 0, in step with the screen effect.
        m_2DCanvas->SetAlpha(in ? done : 1 - done);
        co_await NextFrame();
    }
    // After a fade-out the buttons stay dead until a later fade-in has finished.
    m_2DCanvas->interactable = in;
}

Routine Chara3DViewPlayer::LoadMap(BGData bgData) {
    if (!BgManager::instance()) {
        BgManager::instance() = std::make_shared<BgManager>();
        BgManager::instance()->OnLoad = Bind([this] {
            BgManager::SetSkybox(*m_RenderCamera);
            m_RenderCamera->background = kTransparent;
        });
    }
    // This local pointer keeps the manager alive across the waits below, even if the shared one is
    // dropped meanwhile.
    const auto field = BgManager::instance();
    // The old map and sky go first, so an id of 0 or less leaves that part empty.
    field->UnloadAll();
    if (bgData.MapBgId() > 0) {
        co_await field->LoadBg(bgData.MapBgId());
        // Only after the load has been awaited, as the background comes out of this bundle.
        field->UnloadBgAssetBundle();
    }
    if (bgData.SkyBoxId() > 0) {
        co_await field->LoadSkybox(bgData.SkyBoxId());
        field->UnloadSkyBoxAssetBundle();
        field->SetRotateAnimation(Vec3(0), {0, 359, 0}, kSkyTurnSeconds);
    }
}

Routine Chara3DViewPlayer::ChangeMap(BGData bgData) {
    // The canvas is off from here to the end of the last fade, so a second change cannot be
    // pressed in between.
    co_await Fade2D(false);
    co_await LoadMap(bgData);
    co_await Seconds(WAIT_BGLOAD);
    co_await Fade2D(true);
}

void Chara3DViewPlayer::UnloadMap() {
    // The shared pointer is emptied first, so the next LoadMap creates a fresh manager; with none
    // there, nothing happens.
    if (const auto field = std::exchange(BgManager::instance(), nullptr)) {
        field->UnloadAll();
    }
}

} // namespace drevan
