/*
 * Counts the player's experience gain up on screen, rank by rank, and closes with a dialog when
 * the gain raised the rank. EnterExp starts the first bar and keeps what lies beyond it in
 * _restExp; the bar's callback sets _levelCountEnd, which UpdateExp reads to begin the next rank
 * through NextCount or to finish. A tap jumps straight to the end state, which PlayerRankGrowth
 * works out from the figures before the battle. InitRank draws the starting state, and EnterExp
 * leaves that standing when there is nothing to count.
 */
#include "results/first/result_first_scene.h"

#include "assets/sound/sound_manager.h"
#include "battle/presentation/effects/effect_manager.h"
#include "data/master/user_rank_info.h"
#include "data/text/localize.h"
#include "engine/render/camera.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/text.h"
#include "results/first/result_growth.h"
#include "results/result_manager.h"
#include "results/rewards/result_scene.h"
#include "shell/player/user_data.h"
#include "shell/shared_objects_master_data.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/flexible_dialog.h"
#include "ui/widgets/auto_count_up.h"
#include "ui/widgets/text_fade_changer.h"
#include "units/master/master_data_holder.h"
#include "units/player/player_data.h"

namespace drevan {

namespace {

constexpr float kCountInterval = 0.01f;
/// Later ranks fill at a pace of their own, whatever the gain.
constexpr float kLaterRankStep = 3.0f;
// Counted down once per UpdateExp call, so the delay follows the frame rate: the dialog opens on
// the 61st update after the counts ended.
constexpr int kDialogDelayFrames = 60;

// Gives 0 for a rank without a row, so callers ask IsPlayerRankMax first.
int RankExp(int rank) {
    const auto info = MasterDataHub().masterDataHolder->GetUserRankInfo(rank);
    return info ? info->exp : 0;
}

} // namespace

// The last row of the table is the top: with rows up to 50, rank 49 still finds row 50, while rank
// 50 finds no row 51 and counts as the maximum.
bool ResultFirstScene::IsPlayerRankMax(int rank) const {
    return !MasterDataHub().masterDataHolder->GetUserRankInfo(rank + 1);
}

// `rest` is what is already earned within the rank, `max` what the rank takes: 30 of 100 fills the
// bar to 30 and leaves 70 to go.
void ResultFirstScene::ShowNextRank(int rest, int max) {
    _countUpRewardExpSlider->Init(rest, max);
    _countUpRewardExpNext->Init(max - rest, "{0}");
}

void ResultFirstScene::InitRank() {
    _playerRankText->SetText(std::to_string(_beforePlayerRank));
    _countUpRewardExp->Init(0, "");
    // The top rank has no next goal, so the bar is drawn full as 1 of 1 and a text replaces the
    // remaining number.
    if (IsPlayerRankMax(_beforePlayerRank)) {
        _countUpRewardExpSlider->Init(1, 1);
        _countUpRewardExpNext->Init(Localize("HO_USER_01"));
        return;
    }
    ShowNextRank(_beforePlayerRankExp, RankExp(_beforePlayerRank));
}

ResultFirstScene::Progress ResultFirstScene::EnterExp() {
    const int gain = _resultData.gainUserExperience;
    if (IsPlayerRankMax(_beforePlayerRank) || gain <= 0) {
        return NextProgress(true);
    }
    // The gain, the bar and the remaining number share this step, so they move together; a gain of
    // 240 over 120 ticks moves them by 2 a tick.
    const float add = float(gain) / float(ResultScene::_countFrameNum);
    _countUpRewardExp->CountStart(0, gain, add, kCountInterval, {}, "+{0}", false);
    _currentPlayerRank = _beforePlayerRank;
    const int max = RankExp(_currentPlayerRank);
    // Negative while the gain stays inside the rank (30 + 20 - 100 = -50); otherwise the
    // experience carried into the next rank (80 + 250 - 100 = 230). Filling the rank exactly
    // leaves 0 and counts as a rank-up.
    _restExp = _beforePlayerRankExp + gain - max;
    _isPlayerRankUp = _beforePlayerRankExp + gain >= max;
    const int end = std::min(_beforePlayerRankExp + gain, max);
    _countUpRewardExpSlider->CountStart(_beforePlayerRankExp, end, add, max, kCountInterval, Bind([this] {
                                            Sound().StopSe();
                                            _levelCountEnd = true;
                                        }));
    _countUpRewardExpNext->CountStart(max - _beforePlayerRankExp, max - end, -add, kCountInterval, {}, "{0}", false);
    Sound().PlaySeResultCountUp();
    _effectTextExp->UpdateText();
    _levelCountEnd = false;
    _isSkip = true;
    return Progress::RewardExp;
}

ResultFirstScene::Progress ResultFirstScene::UpdateExp() {
    // Handled ahead of the checks below, so the _levelCountEnd that the skip sets ends the step
    // within this same update.
    if (_inputSkip) {
        _inputSkip = false;
        _isSkip = false;
        SkipCountUpRewardExp();
    }
    if (_levelUpDialogFlg) {
        if (_waitCnt < 1) {
            _levelUpDialogFlg = false;
            OpenPlayerRankUpDetailDialog();
        } else {
            --_waitCnt;
        }
        return _stateMachine->CurrentState();
    }
    if (_levelCountEnd) {
        // After a tap it is the cleared _isSkip that ends the counting, because _restExp is then 0
        // and not negative.
        if (IsPlayerRankMax(_currentPlayerRank) || _restExp < 0 || !_isSkip) {
            _levelCountEnd = false;
            _isSkip = false;
            if (!_isPlayerRankUp) {
                return NextProgress(false);
            }
            _levelUpDialogFlg = true;
            _waitCnt = kDialogDelayFrames;
        } else {
            ++_currentPlayerRank;
            _playerRankText->SetText(std::to_string(_currentPlayerRank));
            StartRoutine(PlayRankUpAnimation());
            NextCount();
        }
    }
    return _stateMachine->CurrentState();
}

// Carries the leftover into the rank just reached. With 230 left and a rank of 200, the bar runs
// from 0 to 200 and 30 remain; if the next rank takes 300, the bar stops at 30, the remaining
// number at 270, and _restExp becomes -270, which ends the counting.
void ResultFirstScene::NextCount() {
    if (IsPlayerRankMax(_currentPlayerRank)) {
        _countUpRewardExpSlider->Init(1, 1);
        _countUpRewardExpNext->Init(Localize("HO_USER_01"));
        // No bar runs at the top rank, so no callback would come; the flag is set here to let
        // UpdateExp finish.
        _levelCountEnd = true;
        return;
    }
    const int max = RankExp(_currentPlayerRank);
    const int end = _restExp;
    _restExp = end - max;
    _levelCountEnd = false;
    _countUpRewardExpSlider->CountStart(0, std::min(end, max), kLaterRankStep, max, kCountInterval, Bind([this] {
                                            Sound().StopSe();
                                            _levelCountEnd = true;
                                        }));
    _countUpRewardExpNext->CountStart(max, std::max(max - end, 0), -kLaterRankStep, kCountInterval, {}, "{0}", false);
}

Growth ResultFirstScene::PlayerRankGrowth() const {
    return GrowPlayerRank(_beforePlayerRank, _beforePlayerRankExp, _resultData.gainUserExperience,
                          [](int rank) -> std::optional<int> {
                              const auto info = MasterDataHub().masterDataHolder->GetUserRankInfo(rank);
                              // An empty result tells GrowPlayerRank that the table has no such
                              // rank, which a plain 0 could not.
                              return info ? std::optional(info->exp) : std::nullopt;
                          });
}

// Starts from the figures before the battle, not from the running count, so a tap at any moment
// gives the same end state. However many ranks were gained, the animation plays once.
void ResultFirstScene::SkipCountUpRewardExp() {
    const Growth growth = PlayerRankGrowth();
    _currentPlayerRank = growth.level;
    _playerRankText->SetText(std::to_string(growth.level));
    _countUpRewardExp->Skip();
    if (IsPlayerRankMax(growth.level)) {
        _countUpRewardExpSlider->Init(1, 1);
        _countUpRewardExpNext->Init(Localize("HO_USER_01"));
    } else {
        ShowNextRank(growth.rest, RankExp(growth.level));
    }
    if (growth.levels > 0) {
        StartRoutine(PlayRankUpAnimation());
    }
    _restExp = 0;
    _levelCountEnd = true;
}

Ref<Camera> ResultFirstScene::EffectCamera() const {
    // The page's own camera, or the one that the result scene lends.
    return _uiCamera ? _uiCamera : ResultManager::IsExist() ? ResultManager::Instance().EffectCameraFront() : nullptr;
}

Routine ResultFirstScene::PlayRankUpAnimation() {
    _rankUpAnimObj->SetActive(true);
    // Without a camera the effect is left out, while the sound and the timed picture still play.
    if (const Ref<Camera> camera = EffectCamera()) {
        EffectManager::Instance().CreateEffect("eff_u00601_01", camera, _rankUpAnimObj->rect(),
                                               UIVFXLayer::BattleMainBackOfUI, 0.7f);
    }
    Sound().PlaySeResultLevelUp();
    co_await Seconds(1.25f);
    _rankUpAnimObj->SetActive(false);
}

void ResultFirstScene::OpenPlayerRankUpDetailDialog() {
    const auto before = MasterDataHub().masterDataHolder->GetUserRankInfo(_beforePlayerRank);
    // The new rank is the one in the result data, not the _currentPlayerRank that the animation
    // counted to.
    const auto after = MasterDataHub().masterDataHolder->GetUserRankInfo(_resultData.playerRank);
    const int friends = Player().userData.friendMaxNo;
    const Ref<FlexibleDialog> dialog = DialogManager::CreateDialog(DialogSizeType::S);
    if (!dialog) {
        return;
    }
    // Stops OnFrame from driving the states. It is set only once the dialog exists, since the
    // closing callback is what clears it.
    _isDialogDisp = true;
    // Both lines keep this fixed form, arrow and colours, also where the friend limit stays as it was.
    constexpr std::string_view rise = "    {0}  <color=MAGENTA>>>></color>  <color=RED>{1}</color>";
    // The friend limit is the rank's own figure plus the player's friendMaxNo: 30 rising to 32
    // with 5 extra reads 35 and 37. A missing row counts as 0.
    const std::string message =
        Localize("BAT_TXT_01") + Format(rise, _beforePlayerRank, _resultData.playerRank) + "\n" +
        Localize("BAT_TXT_02") +
        Format(rise, (before ? before->friendBox : 0) + friends, (after ? after->friendBox : 0) + friends);
    dialog->SetTextAnchor(TextAlign::Center);
    dialog->CreateCloseDialog(Localize("BAT_TIT_01"), message, Localize("HO_BTN_04"), Bind([this](int) {
                                  _isDialogDisp = false;
                                  // The states stand still while the dialog is open, so closing it
                                  // has to move them on directly.
                                  _stateMachine->ChangeState(NextProgress(false));
                              }));
}

} // namespace drevan
