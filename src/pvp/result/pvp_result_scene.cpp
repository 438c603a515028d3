/*
 * Plays the result of a PvP match as a chain of timed steps: medals and place, the cradle's gauge,
 * the rewards reached, the run of wins, and last the buttons that leave or fight on. RequestResult
 * reports the match, Init lays out the first frame and builds the state machine, and DispStart
 * must follow Init before OnFrame drives anything. A step's update returns the step to be in next,
 * so staying means returning its own name. The cradle step runs a smaller sequence of its own in
 * `step`. While a cradle dialog is up, _isDialogDisp halts the chain, and the dialog's callback
 * moves it on.
 */
#include "pvp/result/pvp_result_scene.h"

#include "api/records.h"
#include "api/time/time_manager.h"
#include "api/time/time_util.h"
#include "assets/sound/sound_manager.h"
#include "battle/flow/battle_info.h"
#include "battle/presentation/effects/effect_manager.h"
#include "data/text/localize.h"
#include "engine/core/clock.h"
#include "engine/device/input.h"
#include "engine/render/camera.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "invasion/model/invasion_info.h"
#include "invasion/top/affiliation_gauge.h"
#include "pvp/master/pvp_master_holder.h"
#include "pvp/master/pvp_master_rows.h"
#include "pvp/opponents/pvp_enemy_player_select.h"
#include "pvp/pvp_data_info.h"
#include "pvp/result/pvp_bonus_lines.h"
#include "pvp/result/pvp_cradle_dialogs.h"
#include "pvp/result/pvp_history.h"
#include "pvp/result/pvp_reward_dialogs.h"
#include "pvp/top/pvp_soul_manager.h"
#include "results/dialogs/result_dialog.h"
#include "results/header/result_invasion_header.h"
#include "results/result_manager.h"
#include "results/rewards/result_scene.h"
#include "shell/shared_objects_battle.h"
#include "shell/shared_objects_notices.h"
#include "shell/shared_objects_pvp.h"
#include "shell/shared_objects_scenes.h"
#include "story/quests/home_info.h"
#include "ui/animation/all_alpha_animation.h"
#include "ui/animation/placement_animations.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/pages/transition_manager.h"
#include "ui/widgets/text_fade_changer.h"
#include "ui/widgets/text_utility.h"
#include "units/icons/icon_array_folder.h"

namespace drevan {

// The code below uses the fields of the first list without a null check, while those in the
// optional list are tested or looped over before use. A field that moves to the optional list
// needs such a test wherever it is read.
SCHEMA(PvPResultScene,
       FIELDS(_cradleBonusDialog, _cradleBonusDetailsDialog, _currentMedalText, _gainMedalText, _rankingText,
              _cradlePointText, _cradleMaxText, _cradleGainText, _winCountText, _medalRateText, _medalBonusText,
              _cradleImage, _cradleSlider, _cradleDispAnimations, _openedCradleObjs, _openedCradleTexts, _winCountRoot,
              _assaultLevelIcons, _bottomButtonObj),
       OPTIONAL_FIELDS(_uiCamera, _selectEnemyDialog, _battleContinueDialog, _newCradleDialog,
                       _battleContinueItemTemplate, _battleContinueItemRoot, _gaugeTemplate, _appearTimeText,
                       _awakeTimeText, _cradlePop, _openedCradleImages, _restartButtonObj, _noSoulsText, _openBurst,
                       _openBurstFade, _cradleGlow, _cradleLight, _openedRow, _cradleGainPool, _wonMark, _lostMark),
       HANDLERS(ResultEndButton, RestartBattleButton, RestartBattleYesButton));
// A layout may leave out some of these labels, so SetData tests them one by one.
SCHEMA(PvPResultDialog, OPTIONAL_FIELDS(_medalText, _gainMedalText, _beforeRankingText, _afterRankingText));

namespace {

constexpr float kFadeTime = 0.5f;
constexpr float kEffectSize = 0.4f;

PvPDataInfo& Pvp() {
    return PvP();
}

// Decided by the outcome held on the client, the same value that RequestResult sends, and not by
// the server's answer. Whatever is not a win counts as lost.
bool Won() {
    return Pvp().battleWinLose == int(PvPDataInfo::PvPBattleResult::Win);
}

// The souls that the next match of the run spends: those the run began with.
int RunSouls(const Response_pvp_battleresult& result) {
    // Costs at least one soul: an assault level of 0, or no run at all, still gives 1, and a level
    // of 3 gives 3.
    return result.chainBattleStatus ? std::max(result.chainBattleStatus->assaultLevel, 1) : 1;
}

// Points into the list itself, so the result holds only while the list lives and is not changed.
// An empty list gives null.
template <class T>
const T* First(const std::vector<T>& list) {
    return list.empty() ? nullptr : &list.front();
}

} // namespace

// The points that fill a cradle of this reward. With no master data or no such row it is 0, which
// the callers read as a cradle that cannot be filled or opened.
int PvPResultScene::CradleKey(int rewardMasterId) {
    const auto& holder = PvPHub().pvpMasterHolder;
    const auto row = holder ? holder->cradleRewardInfos.Find(rewardMasterId) : nullptr;
    return row ? row->key : 0;
}

// Only the kinds 1 to 3 have a picture, such as "cradle002" for 2. Another id, including the 0
// passed for no cradle, leaves the image as it was.
void PvPResultScene::SetCradleSprite(int treasureId, const Ref<Image>& cradleImage) {
    if (treasureId >= 1 && treasureId <= 3) {
        IconArrayFolder::GetItemUISprite(fmt::format("cradle{:03}", treasureId)).PutOn(cradleImage);
    }
}

// Turns hundredths into a decimal with one or two places: 150 gives "1.5", 125 gives "1.25", 200
// gives "2.0". The zero padding matters for 105, which must read "1.05" and not "1.5".
std::string PvPResultScene::MedalRateText(int percent) {
    const int fraction = percent % 100;
    const std::string decimals = fraction % 10 == 0 ? std::to_string(fraction / 10) : fmt::format("{:02}", fraction);
    return Format("{0}.{1}", percent / 100, decimals);
}

// The cradle at rest: the fight's before any opening, the player's new one after it. While the gauge fills, each
// opened cradle of the answer is shown in turn in its place.
const PvpTreasureData* PvPResultScene::ShownCradle() const {
    if (!_tresureDate) {
        return First(_resultData->pvpTreasures);
    }
    // Null when the answer lists no cradle. The callers then fall back to 0 for the point, the key
    // and the kind.
    return First(_tresureDate->pvpTreasures);
}

// The gained point is what is still to pour into the gauge, and so ends at 0: a drained pool is hidden rather than
// read as "+ 0" beside a gauge that has just risen.
void PvPResultScene::ShowGain(int gained) {
    _cradleGainText->SetText(std::to_string(gained));
    if (_cradleGainPool) {
        _cradleGainPool->SetActive(gained > 0);
    }
}

// Sets text, slider, glow and picture together so that they agree on one cradle. The slider's
// range goes before its value, so that the value is read against this cradle's key and not the
// last one's.
void PvPResultScene::ShowCradle(int point, int gained, int key, int treasureId) {
    _cradlePointText->SetText(std::to_string(point));
    ShowGain(gained);
    _cradleMaxText->SetText(std::to_string(key));
    _cradleSlider->SetRange(0, float(key));
    _cradleSlider->SetValue(float(point));
    SwellGlow(float(point), float(key));
    SetCradleSprite(treasureId, _cradleImage);
}

void PvPResultScene::SwellGlow(float point, float key) {
    // A key of 0 counts as empty, which also avoids dividing by it. The scale runs from 0.7 for an
    // empty cradle to 1.25 for a full one: 60 points of 120 give 0.5, and so 0.975.
    const float fraction = key > 0 ? Clamp(point / key, 0.0f, 1.0f) : 0.0f;
    if (_cradleGlow) {
        _cradleGlow->SetLocalScale(Vec3(0.7f + 0.55f * fraction));
    }
    // The display animations fade their light in whatever the cradle holds, while the match pours points into it;
    // an empty cradle, or one that a lost match left as it was, keeps it dark.
    if (_cradleLight) {
        _cradleLight->SetActive(fraction > 0 && _resultData && _resultData->gainTreasurePoint > 0);
    }
}

void PvPResultScene::PlayOpening() {
    // The scene's own camera comes first, then the front effect camera of the result manager if
    // there is one. With neither, only the effect is left out: the pop, the burst and the sound
    // still play.
    const Ref<Camera> camera = _uiCamera                  ? _uiCamera
                               : ResultManager::IsExist() ? ResultManager::Instance().EffectCameraFront()
                                                          : nullptr;
    if (camera) {
        EffectManager::Instance().CreateEffect("eff_u00601_01", camera, _cradleImage->object().rect(),
                                               UIVFXLayer::BattleMainFrontOfUI, kEffectSize);
    }
    if (_cradlePop) {
        _cradlePop->Play(false);
    }
    // The burst needs both its parts, and its object is switched on before either animation is
    // started.
    if (_openBurst && _openBurstFade) {
        _openBurst->object().SetActive(true);
        _openBurst->Play(false);
        _openBurstFade->Play(false);
    }
    Sound().PlaySeResultLevelUp();
}

void PvPResultScene::ShowOpened(int treasureId) {
    // Kinds count from 1 and the slots from 0, so treasure 2 lands in slot 1. An id outside the
    // counters is ignored.
    const int kind = treasureId - 1;
    if (kind < 0 || kind >= int(_openCradleSizeNum.size())) {
        return;
    }
    // Counts this opening on top of earlier ones of the same kind, so a second one shows 2.
    // Whoever replays the openings from the start must clear the counters first, as CradleSkip
    // does.
    ++_openCradleSizeNum[size_t(kind)];
    // The layout may have fewer slots or labels than there are counters, so the two lists are
    // checked apart.
    if (size_t(kind) < _openedCradleObjs.size()) {
        _openedCradleObjs[size_t(kind)]->SetActive(true);
    }
    if (size_t(kind) < _openedCradleTexts.size()) {
        _openedCradleTexts[size_t(kind)]->SetText(TextUtility::GetxNum(_openCradleSizeNum[size_t(kind)]));
    }
    ShowOpenedRow();
}

void PvPResultScene::ShowOpenedRow() {
    // The caption of the opened cradles stands only over cradles opened, not under one that is still filling.
    if (_openedRow) {
        _openedRow->SetActive(std::ranges::any_of(_openedCradleObjs, [](const auto& slot) { return slot->active(); }));
    }
}

// Preparing and starting.

void PvPResultScene::RequestResult(Callback<void(const ReportedGains&)> reported, Callback<void()> failed) {
    // Two requests in a row: a token for ending the match, then the report that spends it. Both
    // share `failed`, so the caller hears of a refusal at either stage. The hash is copied once,
    // so that both requests carry the same one even if the shared data changes between them.
    PvPDataInfo& pvp = PvP();
    const std::string hash = pvp.pvpHash;
    PvPDataInfo::RequestPvPTokenCreate(
        pvp.pvpBattleCategory, PvPDataInfo::PvPTokenType::End, hash,
        Bind([this, reported, failed, hash](std::shared_ptr<Response_pvp_token_create> token) {
            // The shared data is fetched anew, because the answer arrives after the outer
            // reference has gone out of scope.
            PvPDataInfo& pvp = PvP();
            pvp.pvpToken = token->pvpBattleToken;
            PvPDataInfo::RequestPvPResult(CurrentBattle().invasionBattleInfo.invasionId, pvp.pvpId, pvp.pvpToken,
                                          pvp.battleWinLose, std::to_string(pvp.pvpOpponentData.userId), hash,
                                          Bind([this, reported](std::shared_ptr<Response_pvp_battleresult> result) {
                                              // The answer is stored here and in the shared data
                                              // before `reported` runs, so that the callback can
                                              // already ask for InvasionPointBonusLines.
                                              _report = result;
                                              const ReportedGains gains = GainsOfReport(
                                                  *result, result->gainUserExperience, result->gainUnitExperience);
                                              PvP().PvPBattleResultResponse = result;
                                              reported(gains);
                                          }),
                                          failed);
        }),
        failed);
}

void PvPResultScene::FillHeader(ResultInvasionHeader& header, int wardNum, Ids itemEffects, Ids invasionBonuses,
                                Ids areaEffects) const {
    const auto season = PvP().CurrentPvP();
    // Without a current season there is no banner or area to show, and the header gets only its
    // plain set-up.
    if (!season) {
        header.Init();
        return;
    }
    // Stays empty when the ward has no area row, so the header can tell a missing name from an
    // empty one.
    std::optional<std::string> areaName;
    if (const auto area = PvPHub().pvpMasterHolder->GetAreaInfo(season->pvpId, wardNum)) {
        areaName = Localize(area->nameTag);
    }
    header.SetPvPResultData(season->bannerURL, areaName, wardNum, std::move(itemEffects), std::move(invasionBonuses),
                            std::move(areaEffects));
}

// Built from the report that RequestResult stored; until that has arrived, a null pointer is
// passed on.
std::vector<std::string> PvPResultScene::InvasionPointBonusLines() const {
    return PvPInvasionPointLines(_report.get());
}

std::optional<std::string> PvPResultScene::Heading() const {
    return Localize(Won() ? "HO_PVP_RES_WON" : "HO_PVP_RES_LOST");
}

// Takes the answer and puts the whole screen into its state before the first step. It reads
// _resultData throughout, so the answer must not be null.
void PvPResultScene::Init(std::shared_ptr<Response_pvp_battleresult> resultDate) {
    _resultData = std::move(resultDate);
    // Dropping an earlier opening makes ShownCradle fall back to the cradle of this match's
    // answer.
    _tresureDate = nullptr;
    _openCradleCnt = 0;
    _gainMedalText->SetText("");
    _medalBonusText->SetDate(PvPMedalLines(_resultData.get()));
    _medalBonusText->object().SetActive(false);
    _rankingText->SetText("");
    _currentMedalText->object().SetActive(false);
    // One of the two marks is shown and the other hidden; a layout without them is accepted.
    for (const auto& [mark, shown] : {std::pair{_wonMark, Won()}, std::pair{_lostMark, !Won()}}) {
        if (mark) {
            mark->SetActive(shown);
        }
    }

    // The gauge stands from the first frame where the cradle stood before the match, so that a match that brought
    // no points leaves it still rather than filling it from 0 as if they had just been won.
    TakeCradlePoints();
    const PvpTreasureData* cradle = ShownCradle();
    ShowCradle(_nowTreasuresPoint, _getTreasuresPoint, cradle ? CradleKey(cradle->rewardMasterId) : 0,
               cradle ? cradle->treasureId : 0);
    _cradleSlider->SetValue(float(_nowTreasuresPoint));
    // These stay hidden until the cradle step has its answer, or until CradleSkip shows their end
    // state.
    for (const auto& anim : _cradleDispAnimations) {
        anim->object().SetActive(false);
    }
    for (const auto& slot : _openedCradleObjs) {
        slot->SetActive(false);
    }
    ShowOpenedRow();
    // Slot 0 stands for treasure 1, the same shift that ShowOpened makes the other way.
    for (size_t i = 0; i < _openedCradleImages.size(); ++i) {
        SetCradleSprite(int(i) + 1, _openedCradleImages[i]);
    }

    _winCountRoot->SetActive(true);
    // A match outside a run has no chain status and reads as 0 wins.
    const int wins = _resultData->chainBattleStatus ? _resultData->chainBattleStatus->winCount : 0;
    _winCountText->SetText(Localize("HO_PVP_WIN_02", wins));

    InitAffiliationGauge();

    using enum Progress;
    _stateMachine = std::make_unique<StateMachine<Progress>>();
    // The order of play. DispStart begins with the front entry and NextProgress walks the list, so
    // a new step has to be put here as well as given its state below.
    _progressList = {DispPvpResult, Cradle, DispPvpResultEnd, DispWinCountArea, End};
    _stateMachine->AddState(None, [] { return None; }, [] { return None; });
    _stateMachine->AddState(DispPvpResult, Bind(&PvPResultScene::ResultAreaEnter),
                            Bind(&PvPResultScene::ResultAreaUpdate));
    _stateMachine->AddState(Cradle, Bind(&PvPResultScene::CradleEnter), Bind(&PvPResultScene::CradleUpdate));
    _stateMachine->AddState(DispPvpResultEnd, Bind(&PvPResultScene::RewardEnter), Bind(&PvPResultScene::RewardUpdate));
    _stateMachine->AddState(DispWinCountArea, Bind(&PvPResultScene::WinCountEnter),
                            Bind(&PvPResultScene::WinCountUpdate));
    // The last step returns itself, so the screen rests here until a button is pressed.
    _stateMachine->AddState(End, Bind(&PvPResultScene::EndEnter), [] { return End; });
    // Hidden until EndEnter. BackKeyClose also goes by this object, so the back key cannot leave
    // the screen while the steps still play.
    _bottomButtonObj->SetActive(false);
}

void PvPResultScene::InitAffiliationGauge() {
    // The gauge is taken over from the layout and set up once, with the forces of the current
    // invasion. Later calls only refresh its points.
    if (!affiliationGauge) {
        affiliationGauge = _gaugeTemplate;
        if (affiliationGauge && SharedInvasion()) {
            affiliationGauge->Initialize(Invasion().GetForceSettings(), AffiliationGauge::SymbolSize);
        }
    }
    if (!affiliationGauge) {
        return;
    }
    // A side that the answer does not list keeps 0 points.
    uint64_t drevan = 0;
    uint64_t pelm = 0;
    for (const InvResDispCondition& side : _resultData->invasionCondition) {
        if (side.forceType == InvasionSide::Drevan) {
            drevan = side.point;
        } else if (side.forceType == InvasionSide::Human) {
            pelm = side.point;
        }
    }
    affiliationGauge->SetSymbol(AffiliationGauge::SymbolCharaPos::None);
    affiliationGauge->SetPoint(drevan, pelm);
    affiliationGauge->SetDisp("");
}

// Does nothing before Init has built the machine. Until this call OnFrame stands still, so the
// prepared first frame can be on screen while something else finishes.
void PvPResultScene::DispStart() {
    if (!_stateMachine) {
        return;
    }
    _isDispStart = true;
    _stateMachine->ChangeState(_stateMachine->Start(_progressList.front()));
}

void PvPResultScene::OnFrame() {
    // With a cradle dialog open nothing moves, the boost timers included.
    if (!_isDispStart || _isDialogDisp || !_stateMachine) {
        return;
    }
    // A press is only noted here, and only while the step allows skipping. The step's own update
    // takes it with std::exchange, so one press cannot skip two steps.
    if (_isSkip && Input::primaryPressed()) {
        _inputSkip = true;
    }
    TimeUpdate();
    _stateMachine->UpdateState();
}

// Looks the current step up in _progressList: from Cradle it leads to DispPvpResultEnd. None is
// passed as the fallback.
PvPResultScene::Progress PvPResultScene::NextProgress() const {
    return StepAfter(_progressList, CurrentProgress(), Progress::None);
}

// The medals and the place.

PvPResultScene::Progress PvPResultScene::ResultAreaEnter() {
    // The total and the place are filled in now but stay hidden until ShowResultArea, while the
    // gain and its bonus lines show at once.
    _currentMedalText->SetText(Localize("HO_PVP_REW_ARR_04", _resultData->resultPvPMedal));
    _gainMedalText->SetText(Format("+{0}", _resultData->gainPvPMedal));
    // The object is switched on before the lines are refreshed, since Init had turned it off.
    _medalBonusText->object().SetActive(true);
    _medalBonusText->UpdateText();
    // The place comes from the player's data and not from the match's answer, so that data must be
    // up to date by now.
    _rankingText->SetText(Localize("HO_PVP_CSO_OPY_RNK_01", Pvp().userData->player.pvpRanking));
    _rankingText->object().SetActive(false);
    Sound().PlaySeWindowOpen();
    waitTime = kStateWait;
    _isSkip = true;
    return Progress::DispPvpResult;
}

// Ends in one of two ways, by a press or by the wait running out, and both reveal the same texts.
// Only the second plays the window sound.
PvPResultScene::Progress PvPResultScene::ResultAreaUpdate() {
    if (std::exchange(_inputSkip, false)) {
        _isSkip = false;
        return ShowResultArea();
    }
    if (waitTime >= 0) {
        waitTime -= Clock::delta();
        return Progress::DispPvpResult;
    }
    // Skipping is closed before leaving, so that a step which does not open it again cannot
    // inherit it.
    _isSkip = false;
    Sound().PlaySeWindowOpen();
    return ShowResultArea();
}

PvPResultScene::Progress PvPResultScene::ShowResultArea() {
    _rankingText->object().SetActive(true);
    _currentMedalText->object().SetActive(true);
    return NextProgress();
}

// The cradle.

PvPResultScene::Progress PvPResultScene::CradleEnter() {
    // Clears what an earlier pass left behind: the answer flag, the counters, the slots and both
    // waits. The caption row is updated after the slots are hidden, because it looks at them.
    _isCradleRequest = false;
    _openCradleCnt = 0;
    for (size_t i = 0; i < _openedCradleObjs.size(); ++i) {
        _openedCradleObjs[i]->SetActive(false);
        if (i < _openedCradleTexts.size()) {
            _openedCradleTexts[i]->SetText("0");
        }
    }
    ShowOpenedRow();
    _openCradleSizeNum = {};
    step = CradleStep::request;
    waitTime = kStateWait;
    cradleGaugeWait = 0;
    cradleDialogWait = kStateWait;
    _isSkip = true;
    return Progress::Cradle;
}

// Normally goes from request through display, setting and slideUp. A cradle that fills leads to
// Delay and back to setting for the next one; the end of the points leads to Dialog if something
// was opened, otherwise out of the step.
PvPResultScene::Progress PvPResultScene::CradleUpdate() {
    // A press before the opening has been answered is taken and dropped, since the final figures
    // are not known yet.
    if (std::exchange(_inputSkip, false) && _isCradleRequest) {
        _isSkip = false;
        CradleSkip();
        // With nothing opened the step is over. Otherwise the skip jumps over the filling only,
        // and the dialog of the treasures still comes.
        if (!_isCradleMax) {
            step = CradleStep::End;
            return NextProgress();
        }
        step = CradleStep::Dialog;
    }
    if (waitTime >= 0) {
        waitTime -= Clock::delta();
        return Progress::Cradle;
    }
    switch (step) {
    case CradleStep::request:
        // The step moves on before the call, so the request is sent once. The callback may even
        // run inside the call, when there is nothing to open.
        step = CradleStep::display;
        RequestOpenTresuerApiCall(Bind([this] { _isCradleRequest = true; }));
        break;
    case CradleStep::display:
        // Waits here for the callback, so each path of the request has to call it, or the chain
        // would stand still.
        if (_isCradleRequest) {
            step = CradleStep::setting;
            for (const auto& anim : _cradleDispAnimations) {
                anim->object().SetActive(true);
                anim->Play(false);
            }
        }
        break;
    case CradleStep::setting: {
        // Picks the cradle now being filled: the next opened one that has not been played, or the
        // player's current one when they are used up. With two openings, the third round shows the
        // cradle that the rest of the points goes into.
        const auto opened = _tresureDate && size_t(_openCradleCnt) < _tresureDate->openTreasures.size()
                                ? &_tresureDate->openTreasures[size_t(_openCradleCnt)]
                                : nullptr;
        const PvpTreasureData* cradle = ShownCradle();
        const int masterId = opened ? opened->rewardMasterId : cradle ? cradle->rewardMasterId : 0;
        const int treasureId = opened ? opened->treasureId : cradle ? cradle->treasureId : 0;
        cradleMaxNum = CradleKey(masterId);
        // A float step, so that a gain below 120 points still moves the gauge.
        addGaugeNum = float(_getTreasuresPoint) / kFillFrames;
        // The running values are floats, apart from the whole points they start from, which
        // SlideUp needs for an exact remainder.
        currentNum = float(_nowTreasuresPoint);
        getNum = float(_getTreasuresPoint);
        ShowCradle(_nowTreasuresPoint, _getTreasuresPoint, cradleMaxNum, treasureId);
        Sound().PlaySeResultCountUp();
        step = CradleStep::slideUp;
        break;
    }
    case CradleStep::slideUp: return SlideUp();
    case CradleStep::Delay:
        if (cradleGaugeWait <= kFillPause) {
            // Holds the full gauge for a moment, then clears the timer so that the next cradle
            // gets the same pause.
            cradleGaugeWait += Clock::delta();
        } else {
            cradleGaugeWait = 0;
            step = CradleStep::setting;
        }
        break;
    case CradleStep::Dialog:
        if (cradleDialogWait > 0) {
            cradleDialogWait -= Clock::delta();
        } else {
            // Leaves Dialog before the dialog opens, so that it is opened once.
            step = CradleStep::End;
            AfterCradleMax();
        }
        break;
    // Idles: the way out is the state change made when the cradle dialog closes.
    case CradleStep::End: break;
    }
    return Progress::Cradle;
}

// Moves a fixed amount per frame from the gain to the gauge, and checks after each move whether
// the cradle is full or the points are used up.
PvPResultScene::Progress PvPResultScene::SlideUp() {
    currentNum += addGaugeNum;
    getNum -= addGaugeNum;
    _cradlePointText->SetText(std::to_string(int(currentNum)));
    ShowGain(int(getNum));
    _cradleSlider->SetValue(currentNum);
    SwellGlow(currentNum, float(cradleMaxNum));
    // A fill needs a key and an opened cradle of the answer to show: the gauge stops short of a cradle that the
    // server did not open, which the top page opens later.
    const bool canFill =
        cradleMaxNum > 0 && _tresureDate && size_t(_openCradleCnt) < _tresureDate->openTreasures.size();
    if (canFill && currentNum >= float(cradleMaxNum)) {
        PlayOpening();
        // The remainder is worked out from whole points, not from the drifting floats. With 80
        // points held, 50 gained and a key of 100, the next cradle starts at 0 with 50 + 80 - 100
        // = 30 to pour.
        _getTreasuresPoint += _nowTreasuresPoint - cradleMaxNum;
        _nowTreasuresPoint = 0;
        // The last move may overshoot, so the display is set to exactly the key.
        currentNum = float(cradleMaxNum);
        _cradlePointText->SetText(std::to_string(cradleMaxNum));
        ShowGain(_getTreasuresPoint);
        _cradleSlider->SetValue(currentNum);
        // The count is raised only after it has served as the index of the cradle just filled.
        ShowOpened(_tresureDate->openTreasures[size_t(_openCradleCnt)].treasureId);
        ++_openCradleCnt;
        step = CradleStep::Delay;
        return Progress::Cradle;
    }
    // Full, but with no opened cradle left to play: the filling ends here even if points remain.
    const bool stopped = cradleMaxNum > 0 && currentNum >= float(cradleMaxNum);
    // A match without gained points has a step of 0 and ends on its first frame.
    if (getNum <= 0 || stopped) {
        _isSkip = false;
        // Replaces the running figures by the server's. It also sets _openCradleCnt to the number
        // of cradles in the answer, so the test below counts those whose filling was never played.
        CradleSkip();
        if (_openCradleCnt < 1) {
            return NextProgress();
        }
        step = CradleStep::Dialog;
    }
    return Progress::Cradle;
}

// The cradle's point before the match and the point the match adds to it.
void PvPResultScene::TakeCradlePoints() {
    // Read from the data kept from before the match, since the current data may already hold the
    // gain. Called again ahead of the request, so the filling starts from fresh values. No earlier
    // cradle means 0 points.
    const PvPDataInfo& pvp = Pvp();
    const PvpTreasureData* before = pvp.pastUserData ? First(pvp.pastUserData->pvpTreasures) : nullptr;
    _nowTreasuresPoint = before ? before->point : 0;
    _getTreasuresPoint = _resultData->gainTreasurePoint;
}

// Asks the server to open the cradle if this match has filled it, and calls `onComplete` on each
// way through, including a refusal.
void PvPResultScene::RequestOpenTresuerApiCall(Callback<void()> onComplete) {
    const PvpTreasureData* cradle = First(_resultData->pvpTreasures);
    const int key = cradle ? CradleKey(cradle->rewardMasterId) : 0;
    const PvPDataInfo& pvp = Pvp();
    TakeCradlePoints();
    // Without a cradle or a key there is nothing to open.
    _isCradleMax = key > 0 && _nowTreasuresPoint + _getTreasuresPoint >= key;
    if (!_isCradleMax) {
        return onComplete();
    }
    // The player's current cradle is preferred, and the one in the match's answer stands in if the
    // player's data lists none.
    const PvpTreasureData* held = First(pvp.userData->pvpTreasures);
    PvPDataInfo::RequestPvPCradleOpen(CurrentBattle().invasionBattleInfo.invasionId, pvp.pvpId,
                                      held ? held->no : cradle->no,
                                      Bind([this, onComplete](std::shared_ptr<Response_pvp_treasure_open> answer) {
                                          _tresureDate = std::move(answer);
                                          // An answer that opened nothing counts as not full, so
                                          // no dialog follows.
                                          _isCradleMax = !_tresureDate->openTreasures.empty();
                                          onComplete();
                                      }),
                                      // A refused opening goes on without one: the cradle stays full for the top page.
                                      Bind([this, onComplete] {
                                          _isCradleMax = false;
                                          onComplete();
                                      }));
}

// Puts the cradle straight into its final state. It serves both a press and the ordinary end of
// the filling, so it must give the same picture however far the animation got.
void PvPResultScene::CradleSkip() {
    const PvpTreasureData* cradle = ShownCradle();
    _getTreasuresPoint = 0;
    const int key = cradle ? CradleKey(cradle->rewardMasterId) : 0;
    ShowCradle(cradle ? cradle->point : 0, 0, key, cradle ? cradle->treasureId : 0);
    // Counted again from zero, because ShowOpened adds up: if one of two cradles had already been
    // shown, the total would otherwise come to 3.
    _openCradleSizeNum = {};
    if (_tresureDate) {
        for (const auto& opened : _tresureDate->openTreasures) {
            ShowOpened(opened.treasureId);
        }
        _openCradleCnt = int(_tresureDate->openTreasures.size());
    } else {
        _openCradleCnt = 0;
    }
    for (const auto& anim : _cradleDispAnimations) {
        anim->object().SetActive(true);
        // The display animations may not have been started yet or may still be running, so they
        // are switched on and flashed.
        anim->FlashAnim(true);
    }
    // Cuts the counting sound that the setting step started.
    Sound().StopSe();
}

// Reached only when the answer has opened at least one cradle, so _tresureDate is set here. The
// flag goes up first and stops OnFrame until the dialog's callback clears it.
void PvPResultScene::AfterCradleMax() {
    _isDialogDisp = true;
    _cradleBonusDialog->Open(Bind([this] {
        _isDialogDisp = false;
        // No update is running that could return the next step, so the callback changes the state
        // itself.
        _stateMachine->ChangeState(NextProgress());
    }));
    // The contents are looked for among inactive objects too, as the dialog may not be switched on
    // yet.
    if (const auto dialog = _cradleBonusDialog->object().GetComponentInTree<PvPCradleBonusDialog>(Include::Inactive)) {
        dialog->SetData(_tresureDate->subject, _tresureDate->body, _tresureDate->itemIcons,
                        Bind(&PvPResultScene::OpenCradleBonusDetails));
    }
    Sound().PlayJingle(JingleInfoId::GashaNoraml);
}

// Opens over the bonus dialog without a callback of its own, so closing it does not move the chain
// on.
void PvPResultScene::OpenCradleBonusDetails() {
    _cradleBonusDetailsDialog->Open();
    if (const auto dialog =
            _cradleBonusDetailsDialog->object().GetComponentInTree<PvPCradleBonusDetailsDialog>(Include::Inactive)) {
        dialog->SetData(_tresureDate->openTreasures);
    }
}

// The rewards that the medals have reached.

PvPResultScene::Progress PvPResultScene::RewardEnter() {
    waitTime = kStateWait;
    _isRequestMedalReward = false;
    // This step cannot be skipped; its wait runs down and the claim is sent.
    _isSkip = false;
    return Progress::DispPvpResultEnd;
}

PvPResultScene::Progress PvPResultScene::RewardUpdate() {
    if (!_isRequestMedalReward) {
        if (waitTime > 0) {
            waitTime -= Clock::delta();
        } else {
            // Marked before the call, so that the claim goes out once. Only the next frame decides
            // whether to stay.
            _isRequestMedalReward = true;
            RequestPvPRecieveReward(Bind(&PvPResultScene::OpenMedalRewardDialog));
        }
        return Progress::DispPvpResultEnd;
    }
    // The claim is not waited for: its dialogs show over the next steps when it answers late.
    return _isOpenMedalRewardDialog ? Progress::DispPvpResultEnd : NextProgress();
}

void PvPResultScene::RequestPvPRecieveReward(Callback<void()> onComplete) {
    const auto& notice = NoticeHub().updateNotice;
    // Nothing to claim still completes, and the flag for open dialogs stays as it was.
    if (!notice || notice->canGetPvPReward != 1) {
        return onComplete();
    }
    PvPDataInfo::RequestPvPRecieveReward(CurrentBattle().invasionBattleInfo.invasionId, Pvp().pvpId,
                                         Bind([this, onComplete](std::shared_ptr<Response_pvp_getreward> answer) {
                                             // Raised only for a list with rewards in it; while it
                                             // is up, RewardUpdate holds the chain.
                                             _isOpenMedalRewardDialog = !answer->reachedReward.empty();
                                             if (_isOpenMedalRewardDialog) {
                                                 _medalRewardInfo = answer->reachedReward;
                                             }
                                             _medalRewardInfoCount = 0;
                                             onComplete();
                                         }));
}

// Shows the rewards one at a time by handing itself to the dialog as its callback. With two
// rewards, the first two calls open a dialog each and the third finds the list used up and lowers
// the flag.
void PvPResultScene::OpenMedalRewardDialog() {
    if (!_isOpenMedalRewardDialog) {
        return;
    }
    if (size_t(_medalRewardInfoCount) >= _medalRewardInfo.size()) {
        _isOpenMedalRewardDialog = false;
        return;
    }
    if (const auto dialog = DialogManager::CreatePvPGetRewardDialog()) {
        // Uses the player's total if the answer carries the player, otherwise the total after the
        // match.
        dialog->CreatDialog(_medalRewardInfo[size_t(_medalRewardInfoCount)],
                            _resultData->player ? _resultData->player->pvpMedal : _resultData->resultPvPMedal,
                            Bind(&PvPResultScene::OpenMedalRewardDialog));
    }
    Sound().PlayJingle(JingleInfoId::GashaNoraml);
    // Raised after the entry has been used, so the next call finds the following reward.
    ++_medalRewardInfoCount;
}

// The run of wins.

PvPResultScene::Progress PvPResultScene::WinCountEnter() {
    // A match outside a run is shown with an empty status in place of the missing one.
    const PvpChainBattleStatus chain = _resultData->chainBattleStatus.value_or(PvpChainBattleStatus{});
    _winCountText->SetText(Localize("HO_PVP_WIN_02", chain.winCount));
    // The chevrons are the souls the match spent, not the streak: a lost match keeps its one lit beside "0 in a row",
    // under a caption of its own.
    for (size_t i = 0; i < _assaultLevelIcons.size(); ++i) {
        // A level of 2 lights the icons 0 and 1 and turns the others off.
        _assaultLevelIcons[i]->SetActive(int(i) < chain.assaultLevel);
    }
    _medalRateText->SetText(Localize("HO_PVP_WIN_03", MedalRateText(_resultData->winCountMedalBonusPercent)));
    // A win holds the step for kStateWait. A loss hides the rate and sets no wait: the reward step
    // has already brought waitTime down to 0 or below, so the first update moves on.
    if (Won()) {
        waitTime = kStateWait;
    } else {
        _medalRateText->object().SetActive(false);
        _isSkip = true;
    }
    return Progress::DispWinCountArea;
}

PvPResultScene::Progress PvPResultScene::WinCountUpdate() {
    if (std::exchange(_inputSkip, false)) {
        _isSkip = false;
        return NextProgress();
    }
    if (waitTime <= 0) {
        return NextProgress();
    }
    waitTime -= Clock::delta();
    return Progress::DispWinCountArea;
}

PvPResultScene::Progress PvPResultScene::EndEnter() {
    _isSkip = false;
    _bottomButtonObj->SetActive(true);
    // Only a run of wins goes on.
    if (_restartButtonObj) {
        // Needs a run with at least one win, so a loss or a match outside a run leaves only the
        // way home.
        _restartButtonObj->SetActive(_resultData->chainBattleStatus && _resultData->chainBattleStatus->winCount > 0);
        // A player without the souls for the next match is not offered one: the server would only refuse it, and
        // souls are restored on the PvP top, where the result's other button leads.
        // The stock was counted down when the fight started.
        if (const Ref<Button> restart = _restartButtonObj->GetComponent<Button>()) {
            // Without invasion data the souls cannot be counted, and the button stays usable.
            bool enough = true;
            if (SharedInvasion()) {
                // The souls are counted anew before the stock is compared. With 2 in stock and a
                // run at level 3, the button is greyed out and the notice shown.
                PvPSoulManager::CountSouls(Invasion().invasionSoul);
                enough = Invasion().invasionSoul.nowPvPTicket >= RunSouls(*_resultData);
            }
            restart->SetInteractable(enough);
            if (_noSoulsText) {
                // The notice belongs to the button: where no next match is offered, a lack of
                // souls is not mentioned.
                _noSoulsText->object().SetActive(_restartButtonObj->active() && !enough);
            }
        }
    }
    return Progress::End;
}

// Refreshes the remaining time of both boosts on each frame that OnFrame lets through. A boost
// that is not running, or a missing label, is passed over.
void PvPResultScene::TimeUpdate() {
    const auto show = [](const std::optional<BoostData>& boost, const Ref<Text>& text) {
        if (!boost || !text) {
            return;
        }
        // With less than one second left, a fixed text takes the place of the time: an end at 1000
        // seen at 1000 gives 0 and so the text, while one seen at 999 still shows a second.
        const int remaining = boost->endUtcTime - TimeManager::GetNowUtcTime();
        text->SetText(Localize("HO_PVP_38") + "\n" +
                      (remaining < 1
                           ? Localize("HO_PVP_52")
                           : TimeUtil::GetTimeString(remaining, TimeUtil::TimeStringFlag::MinuteAndSecond, false)));
    };
    show(Pvp().appearItemData, _appearTimeText);
    show(Pvp().awakeItemData, _awakeTimeText);
}

// The two ways out.

void PvPResultScene::ResultEndButton() {
    // Only the first press acts, so the fade and the scene change are not started twice.
    if (std::exchange(_isPushEndButton, true)) {
        return;
    }
    ToHome(Won());
}

// Called with whether the match was won. The resurrection animation is asked for only after a loss
// in the Escape category.
void PvPResultScene::ToHome(bool isRequestRevive) {
    Sound().PlaySeOk();
    PvPDataInfo& pvp = Pvp();
    pvp.isRequestPvPResultAfter = true;
    if (!isRequestRevive && pvp.pvpBattleCategory == PvPDataInfo::PvPBattleCategory::Escape) {
        pvp.isPlayResurrectionAnim = true;
    }
    TransitionManager::Instance().FadeOutTips(Tips::DispAreaAttr::Transit, kFadeTime, [] {
        // The mode is set before the scene changes, so that home finds it when it opens.
        NextHome().firstDispMode = QuestMode::PvP;
        SceneHub().OnChangeScene(SceneNames::Result, SceneNames::Home);
    });
}

void PvPResultScene::RestartBattleButton() {
    // Locks the button from the press on. A refusal, a missing selection dialog or that dialog's
    // callback releases it again.
    if (std::exchange(_isPushRestartBattleButton, true)) {
        return;
    }
    Sound().PlaySeOk();
    PvPDataInfo::RequestPvPMatching(PvPDataInfo::PvPBattleCategory::Continue,
                                    Bind(&PvPResultScene::OpenSelectEnemyDialog),
                                    // A refused matching lets the button be pressed again.
                                    Bind([this] { _isPushRestartBattleButton = false; }));
}

void PvPResultScene::OpenSelectEnemyDialog(std::shared_ptr<Response_pvp_matching> response) {
    if (!_selectEnemyDialog) {
        _isPushRestartBattleButton = false;
        return;
    }
    _selectEnemyDialog->Open(Bind([this] { _isPushRestartBattleButton = false; }));
    if (const auto dialog = _selectEnemyDialog->object().GetComponentInTree<SelectEnemyDialog>(Include::Inactive)) {
        dialog->SetData(response->opponents, Bind(&PvPResultScene::OpenBattleContinueDialog));
    }
}

// The index of the chosen row is not used. The opponent is stored first, even without a dialog,
// because StartContinueBattle reads it from the shared data.
void PvPResultScene::OpenBattleContinueDialog(int, const OpponentData& opponentData) {
    Pvp().pvpOpponentData = opponentData;
    if (!_battleContinueDialog) {
        return;
    }
    _battleContinueDialog->Open(Callback<void()>([] {}));
    if (const auto question =
            _battleContinueDialog->object().GetComponentInTree<BattleContinueDialog>(Include::Inactive)) {
        question->SetData(true, opponentData.areaNumber);
    }
    // The row is made once and kept; a later choice only fills it with the new opponent.
    if (!_battleContinueItem && _battleContinueItemTemplate && _battleContinueItemRoot) {
        _battleContinueItem = Instantiate(_battleContinueItemTemplate, _battleContinueItemRoot);
        _battleContinueItem->SetLocalPosition(Vec3(0));
        _battleContinueItem->SetActive(true);
    }
    if (_battleContinueItem) {
        if (const auto row = _battleContinueItem->GetComponentInTree<PvPEnemyPlayerListItem>(Include::Inactive)) {
            row->SetData(0, opponentData, {});
        }
    }
}

void PvPResultScene::RestartBattleYesButton() {
    Sound().PlaySeOk();
    StartContinueBattle();
}

// Asks for a start token, starts the battle with it, then plays the jingle and fades out into
// ToBattle. A refusal of either request unlocks the restart button, and the player stays on this
// screen. The hash and the opponent are copied up front, so both stages speak of the same match.
void PvPResultScene::StartContinueBattle() {
    using Category = PvPDataInfo::PvPBattleCategory;
    const std::string hash = Pvp().pvpHash;
    const std::string opponent = std::to_string(Pvp().pvpOpponentData.userId);
    const auto failed = Bind([this] { _isPushRestartBattleButton = false; });
    PvPDataInfo::RequestPvPTokenCreate(
        Category::Continue, PvPDataInfo::PvPTokenType::Start, hash,
        Bind([this, hash, opponent, failed](std::shared_ptr<Response_pvp_token_create> token) {
            Pvp().pvpToken = token->pvpBattleToken;
            // The category is passed by hand, as the shared one still names the finished match
            // until ToBattle changes it.
            PvPDataInfo::RequestPvPStartBattle(Category::Continue, token->pvpBattleToken, hash, opponent, std::nullopt,
                                               Bind([this](std::shared_ptr<Response_pvp_startbattle>) {
                                                   ResultScene::PlayStartJingle();
                                                   TransitionManager::Instance().StartTransition(
                                                       TransitionManager::TransitionType::Fade, Transition::Mode::Out,
                                                       kFadeTime, Bind(&PvPResultScene::ToBattle));
                                               }),
                                               failed);
        }),
        failed);
}

void PvPResultScene::ToBattle() {
    // Set only once the new battle is certain, and before the battle is prepared. RequestResult
    // later uses it to ask for the end token.
    Pvp().pvpBattleCategory = PvPDataInfo::PvPBattleCategory::Continue;
    BattleHub().battleInfo->ToPVPBattle();
    SceneHub().OnChangeScene(SceneNames::Result, SceneNames::BattleStandby);
}

// Closes one dialog per press, the details before the bonus dialog they were opened from. With
// none shown it acts as the end button, if that is visible; otherwise it returns false and does
// nothing.
bool PvPResultScene::BackKeyClose() {
    for (const auto& dialog :
         {_cradleBonusDetailsDialog, _cradleBonusDialog, _newCradleDialog, _battleContinueDialog}) {
        if (dialog && dialog->IsShown()) {
            dialog->Close();
            return true;
        }
    }
    if (_bottomButtonObj->activeInHierarchy()) {
        ResultEndButton();
        return true;
    }
    return false;
}

// The little panel.

void PvPResultDialog::SetData(int medal, const std::string& gainMedal, int beforeRanking, int afterRanking) {
    const auto set = [](const Ref<Text>& text, const std::string& value) {
        if (text) {
            text->SetText(value);
        }
    };
    set(_medalText, Format("{0:#,0}", medal));
    set(_gainMedalText, gainMedal);
    set(_beforeRankingText, Format("{0:#,0}", beforeRanking));
    set(_afterRankingText, Format("{0:#,0}", afterRanking));
}

} // namespace drevan
