/*
 * Presents the first page of the report after an area fight, one figure at a time. `StartRoutine`
 * asks the server for a token and then for the result; `Init` lays out the rows and sets the state
 * machine going, and `OnFrame` drives it along `_progressList`. A step's enter function shows its
 * figure and returns its own step to wait or the next one to pass on. The steps share `_isSkip`,
 * set by a tap and also by the end of the rating animation; some steps clear it, others leave it
 * for those that follow. At `PageEnd` the player can scroll on to `_resultSecond`.
 */
#include "areafight/result/area_fight_result_scene.h"

#include "areafight/area_fight_data_info.h"
#include "areafight/area_fight_milestone.h"
#include "assets/archive/asset_bundle_names.h"
#include "assets/loaders/asset_bundle_texture.h"
#include "assets/sound/sound_manager.h"
#include "battle/presentation/effects/effect_manager.h"
#include "data/master/user_rank_info.h"
#include "data/save/slot_data.h"
#include "data/text/localize.h"
#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/device/input.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "invasion/model/invasion_info.h"
#include "invasion/top/affiliation_gauge.h"
#include "results/anim/result_anim_controller.h"
#include "results/bonus/result_bonus_text.h"
#include "results/header/result_invasion_header.h"
#include "results/result_manager.h"
#include "shell/shared_objects_area_fight.h"
#include "shell/shared_objects_master_data.h"
#include "ui/animation/all_alpha_animation.h"
#include "ui/animation/placement_animations.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/flexible_dialog.h"
#include "ui/pages/modes/result.h"
#include "ui/widgets/auto_count_up.h"
#include "ui/widgets/template_create.h"
#include "ui/widgets/text_fade_changer.h"
#include "units/icons/icon_array_folder.h"
#include "units/master/master_data_holder.h"
#include "units/player/player_data.h"

namespace drevan {

// The references listed as optional are each tested for null before use; one moved there from the
// first list needs the same test wherever it is used.
SCHEMA(AreaFightResultScene,
       FIELDS(_root, _headerCreater, _createAffiliationGauge, _rewardInvasionPoint, _rewardGold, _rewardExp,
              _countUpRewardInvasionPoint, _countUpRewardGold, _countUpRewardExp, _countUpRewardExpSlider,
              _countUpRewardExpNext, _rankUpAnimObj, _playerRankText, _buttonAreaObj, _contentRectTransform,
              _winLoseAssetBundleTexture, _countUpWinLosePoint, _countUpStraightWinPoint, _countUpTacticsEffectPercent,
              _countUpSpecialEffectPercent, _countUpTotalEarningPoint, _countUpRateScore, _nextRateText, _rateAnimRoot,
              _resultSecond),
       OPTIONAL_FIELDS(_affiliationAnimPos, _affiliationAnimAlpha, _effectTextInvasionPoint, _effectTextGold,
                       _effectTextExp, _buttonAreaTween, _contentRectTransformF, _pageWidth),
       HANDLERS(NextPage));

namespace {

constexpr float kCountInterval = 0.01f;
// A count takes one step a frame, however short its interval: twelve steps show each figure whole within a fifth of a
// second, so that the page stands complete in a few seconds untouched and at once under taps.
constexpr float kCountSteps = 12;
/// Ranks after the first fill at a pace of their own.
constexpr float kLaterRankStep = 3;
constexpr float kPageScrollTime = 0.3f;

// Empty for a rank the table does not hold, which is how `JumpRanks` finds where the ranks end.
std::optional<int> RankExp(int rank) {
    const auto info = MasterData().GetUserRankInfo(rank);
    return info ? std::optional(info->exp) : std::nullopt;
}

float Now() {
    return float(Clock::realTime());
}

/// A two-key curve from 0 to 1 with flat tangents.
float Ease(float t) {
    // The clamp keeps a late frame from overshooting. A t of 0.25 gives 0.15625, and 0.5 gives
    // 0.5.
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

} // namespace

bool AreaFightResultScene::isOnTransitMode(TransitMode mode) const {
    return mode == transit::Result_ResultManagerAreaFight;
}

// Spends the experience rank by rank and returns the rank reached, what is left over and how many
// ranks were passed. If rank 5 needs 100, rank 6 needs 150 and rank 7 needs 200, starting at rank
// 5 with 270 ends at rank 7 with 20 left and 2 passed.
AreaFightResultScene::RankJump AreaFightResultScene::JumpRanks(int rank, int experience,
                                                               const Callback<std::optional<int>(int)>& rankExp) {
    RankJump jump{rank, experience, 0};
    while (true) {
        const std::optional<int> need = rankExp(jump.rank);
        // Meeting the need exactly raises the rank. The top rank has no successor, so the climb
        // stops there and the surplus stays in `rest`.
        if (!need || !rankExp(jump.rank + 1) || jump.rest < *need) {
            break;
        }
        jump.rest -= *need;
        ++jump.rank;
        ++jump.passed;
    }
    return jump;
}

// The top rank is the one with no following entry in the table.
bool AreaFightResultScene::IsUserRankMax(int rank) const {
    return !MasterData().GetUserRankInfo(rank + 1);
}

void AreaFightResultScene::StartResultScene() {
    _stateMachine = std::make_unique<StateMachine<Progress>>();
    // False only when an invasion exists and is still in preparation. The two invasion steps are
    // then left out of the list, and `Init` hides their row.
    _isHeld = !(SharedInvasion() && Invasion().IsPreparation());
    _progressList.clear();
    if (_isHeld) {
        _progressList = {Progress::Affiliation, Progress::RewardInvasionPoint};
    }
    // The order here is the order of the report, since `NextProgress` looks up the following step
    // in this list.
    for (const Progress step :
         {Progress::RewardGold, Progress::RewardExp, Progress::RankUpDialog, Progress::WinLose, Progress::StraightWin,
          Progress::TacticsEffect, Progress::SpecialEffect, Progress::EarningRP, Progress::RateScore,
          Progress::RateImage, Progress::NextRate, Progress::PageEnd}) {
        _progressList.push_back(step);
    }
    RegisterStates();
    // `None` returns itself, so the machine idles until `Init` moves it on after the server has
    // answered.
    _stateMachine->Start(Progress::None);
    // The first reward row clears this in `EnterCount` before any step reads it.
    _isSkip = true;
    Super::StartRoutine(StartRoutine());
}

AreaFightResultScene::Progress AreaFightResultScene::NextProgress() const {
    return StepAfter(_progressList, progress(), Progress::None);
}

// Ties each step to its enter, update and, where it has one, exit handler. The handlers return the
// step to be in next, and the enter handlers rely on `progress()` already being the step they were
// called for.
void AreaFightResultScene::RegisterStates() {
    StateMachine<Progress>& machine = *_stateMachine;
    const auto stay = [this] { return progress(); };
    machine.AddState(Progress::None, [] { return Progress::None; }, [] { return Progress::None; });
    machine.AddState(Progress::Affiliation, Bind(&AreaFightResultScene::EnterAffiliation),
                     Bind(&AreaFightResultScene::UpdateAffiliation));
    // The invasion points and the gold share their three handlers; they differ only in counter,
    // value and bonus text.
    machine.AddState(Progress::RewardInvasionPoint, Bind([this] {
                         return EnterCount(_countUpRewardInvasionPoint, int64_t(_resultData.gainInvasionPoint),
                                           _effectTextInvasionPoint, int(ResultBonusText::RewardType::invasionPoint));
                     }),
                     Bind(&AreaFightResultScene::UpdateCount), Bind(&AreaFightResultScene::ExitCount));
    machine.AddState(Progress::RewardGold, Bind([this] {
                         return EnterCount(_countUpRewardGold, _resultData.gainCoin, _effectTextGold,
                                           int(ResultBonusText::RewardType::credit));
                     }),
                     Bind(&AreaFightResultScene::UpdateCount), Bind(&AreaFightResultScene::ExitCount));
    // Has no exit handler: `UpdateExp` and the slider's end callback stop the sound, and
    // `JumpToFinalRank` completes the counters.
    machine.AddState(Progress::RewardExp, Bind(&AreaFightResultScene::EnterExp),
                     Bind(&AreaFightResultScene::UpdateExp));
    machine.AddState(Progress::RankUpDialog, Bind(&AreaFightResultScene::EnterRankUpDialog),
                     Bind(&AreaFightResultScene::UpdateRankUpDialog));
    const auto exitCount = Bind(&AreaFightResultScene::ExitCount);
    // From here to `EarningRP` a tap is not cleared, so one tap during the win or lose count runs
    // through all these lines.
    machine.AddState(Progress::WinLose, Bind([this] {
                         if (_winLoseAssetBundleTexture) {
                             _winLoseAssetBundleTexture->ChangeAssetBundleName(
                                 AssetBundleNames::GetAreaFightResultRankName(_resultData.isWin));
                         }
                         return ProcessStartCommon(_countUpWinLosePoint, _resultData.winLoseRP, CountUpPlusDispText);
                     }),
                     Bind(&AreaFightResultScene::UpdateSkipKeep), exitCount);
    machine.AddState(Progress::StraightWin, Bind([this] {
                         return ProcessStartCommon(_countUpStraightWinPoint, _resultData.straightWinRP,
                                                   CountUpPlusDispText);
                     }),
                     Bind(&AreaFightResultScene::UpdateSkipKeep), exitCount);
    // With fewer than 1 win or lose point the percentage is passed as 0, which is shown as a dash
    // and not waited for.
    machine.AddState(Progress::TacticsEffect, Bind([this] {
                         _waitForMultiple = WAIT_FOR_MULTIPLE;
                         return ProcessMomentaryStartCommon(
                             _countUpTacticsEffectPercent,
                             _resultData.winLoseRP < 1 ? 0 : _resultData.tacticsEffectPercent);
                     }),
                     Bind([this] { return UpdateWaitTicks(true); }), exitCount);
    // Follows the same rule as the tactics percentage and sets its own wait, because the previous
    // step may have used up the counter or left it part way.
    machine.AddState(Progress::SpecialEffect, Bind([this] {
                         _waitForMultiple = WAIT_FOR_MULTIPLE;
                         return ProcessMomentaryStartCommon(
                             _countUpSpecialEffectPercent,
                             _resultData.winLoseRP < 1 ? 0 : _resultData.specialEffectPercent);
                     }),
                     Bind([this] { return UpdateWaitTicks(true); }), exitCount);
    machine.AddState(Progress::EarningRP, Bind([this] {
                         return ProcessStartCommon(_countUpTotalEarningPoint, _resultData.totalEarningRP,
                                                   CountUpPlusDispText);
                     }),
                     Bind(&AreaFightResultScene::UpdateSkipKeep), exitCount);
    // Clears the tap that the lines before it left standing.
    machine.AddState(Progress::RateScore, Bind([this] {
                         return ProcessStartCommon(_countUpRateScore, _resultData.areaFightPlayer.ratePoint,
                                                   CountUpPlusHideText);
                     }),
                     Bind([this] {
                         if (!_isSkip) {
                             return progress();
                         }
                         _isSkip = false;
                         return NextProgress();
                     }),
                     exitCount);
    // The flag means either a tap or the end of the rank animation here, and both let the step go
    // on.
    machine.AddState(Progress::RateImage, Bind(&AreaFightResultScene::EnterRateImage), Bind([this] {
                         if (!_isSkip) {
                             return progress();
                         }
                         _isSkip = false;
                         return NextProgress();
                     }),
                     [] { Sound().StopSe(); });
    // Waits its full number of updates, since a tap does not shorten it.
    machine.AddState(Progress::NextRate, Bind(&AreaFightResultScene::EnterNextRate),
                     Bind([this] { return UpdateWaitTicks(false); }), Bind([this] {
                         Sound().StopSe();
                         // `IsEnableChangeNextPage` requires these buttons to be active, so the
                         // page cannot be turned before this point.
                         _buttonAreaObj->SetActive(true);
                         if (_buttonAreaTween) {
                             _buttonAreaTween->Play(false);
                         }
                     }));
    // The last step stays where it is; its update only carries the page scroll.
    machine.AddState(Progress::PageEnd, stay, Bind(&AreaFightResultScene::UpdatePageEnd));
}

// The report.

Routine AreaFightResultScene::StartRoutine() {
    // Holds back the music and the requests until the page is active in the scene.
    while (!object().activeInHierarchy()) {
        co_await NextFrame();
    }
    Sound().PlayBgm(BgmId::BGM_RES_01);
    // Rank and experience are taken before the requests go out, because the bar and counters start
    // from these values.
    _beforePlayerRank = Player().userData.rank;
    _beforePlayerRankExp = Player().userData.experience;
    RequestAreaFightTokenCreateApiCall(Bind(&AreaFightResultScene::Init));
}

// The token has to come first, as the result request carries it. If this call fails nothing
// follows, and the page stays in `None`.
void AreaFightResultScene::RequestAreaFightTokenCreateApiCall(Callback<void()> endCallback) {
    const AreaFightDataInfo& fight = *AreaFightHub().areaFightData;
    QvApi::Call_areafight_tokenCreate(
        Request_areafight_tokenCreate(Request_areafight_tokenCreate::TokenType::Finish, fight.hash),
        Bind([this, endCallback](bool success, std::shared_ptr<Response_areafight_tokenCreate> response) {
            if (success) {
                RequestAreaFightResultApiCall(endCallback, response->areaFightBattleToken);
            }
        }));
}

void AreaFightResultScene::RequestAreaFightResultApiCall(Callback<void()> endCallback, const std::string& token) {
    const AreaFightDataInfo& fight = *AreaFightHub().areaFightData;
    const Request_areafight_result request(Invasion().invasionId, fight.areaFightId, int(fight.battleWinLose),
                                           fight.hash, token, {});
    QvApi::Call_areafight_battleresult(
        request, Bind([this, endCallback](bool success, std::shared_ptr<Response_areafight_result> response) {
            if (!success) {
                return; // The resume record stays, for the title to offer the report again.
            }
            // Kept because `NextPage` hands the whole response to the second page.
            _areafightData = response;
            // Has to precede the callback: `Init` reads `_resultData` for its rows, bonus texts
            // and gauge totals.
            FillResultData(*response);
            endCallback();
            AreaFightMilestone::Delete(SlotData::LoadSlotInfo());
        }));
}

void AreaFightResultScene::FillResultData(const Response_areafight_result& response) {
    AreaFightResultData& data = _resultData;
    data.invasionCondition = response.invasionCondition;
    data.gainInvasionPoint = response.gainInvasionPoint;
    data.gainCoin = response.gainCoin;
    data.gainUserExperience = response.gainUserExprience;
    // Without a player in the response the rank before the fight stands in.
    data.playerRank = response.player ? response.player->rank : _beforePlayerRank;
    data.applyItemEffects = response.applyItemEffects;
    data.applyInvasionBonus = response.applyInvasionBonus;
    data.applyAreaEffects = response.applyAreaEffects;
    data.applyInvasionCondition = response.applyInvasionCondition;
    data.campaignList = {};
    data.isWin = response.isWin != 0;
    data.areaFightPlayer = response.areaFightPlayer;
    data.beforeRate = response.beforeRateRank;
    data.totalEarningRP = response.gainRatePointDetail.total;
    data.winLoseRP = response.gainRatePointDetail.battle;
    data.straightWinRP = response.gainRatePointDetail.chainWin;
    data.tacticsEffectPercent = response.gainRatePointDetail.itemEffectPercent;
    data.specialEffectPercent = response.gainRatePointDetail.specialEffectPercent;
    // Any difference counts, a fall as well as a rise; `EnterRateImage` tells the two apart.
    _isRateChange = data.beforeRate != data.areaFightPlayer.rateRank;
}

std::vector<std::string> AreaFightResultScene::GetBonusTextArray(int rewardType) const {
    ResultBonusText texts;
    return texts.getBonusTextList(_resultData, QuestType::AreaFight, ResultBonusText::RewardType(rewardType));
}

// Prepares every row in its starting state and then enters the first step. It runs once the result
// has arrived, since the texts and totals come from it.
void AreaFightResultScene::Init() {
    using RewardType = ResultBonusText::RewardType;
    _root->SetActive(true);
    // The header, like the gauge below, is created only if it does not exist yet, so another call
    // reuses it.
    if (!_header) {
        _header = _headerCreater->Create()->GetComponentInTree<ResultInvasionHeader>(Include::Inactive);
    }
    std::vector<int> items, bonuses;
    for (const auto& effect : _resultData.applyItemEffects) {
        items.push_back(effect.effectId);
    }
    for (const auto& effect : _resultData.applyInvasionBonus) {
        bonuses.push_back(effect.effectId);
    }
    _header->SetAreaFightResultData(AreaFightHub().areaFightData->invasionBattleInfo.wardNumber, items, bonuses);

    if (!_affiliationGauge) {
        _affiliationGauge = _createAffiliationGauge->Create()->GetComponentInTree<AffiliationGauge>(Include::Inactive);
        std::vector<ForceSetting> settings;
        // A side without a setting is left out, so the gauge may get fewer than two.
        for (const InvasionSide side : {InvasionSide::Drevan, InvasionSide::Human}) {
            if (const ForceSetting* setting = Invasion().GetTargetForceSetting(side)) {
                settings.push_back(*setting);
            }
        }
        _affiliationGauge->Initialize(settings, AffiliationGauge::SymbolSize);
    }
    _affiliationGauge->SetSymbol(AffiliationGauge::SymbolCharaPos::Low);
    _affiliationGauge->SetPoint(1, 1);
    _affiliationGauge->SetDisp("");
    // Stays hidden until `EnterAffiliation`, and for the whole report when that step is not in the
    // list.
    _createAffiliationGauge->object().SetActive(false);
    // Keeps each side's total; the steps later take the gain off the player's own side to show
    // where it stood before.
    for (const InvResDispCondition& side : _resultData.invasionCondition) {
        if (side.forceType == InvasionSide::Drevan) {
            _invasionPointDrevan = side.point;
        } else if (side.forceType == InvasionSide::Human) {
            _invasionPointHuman = side.point;
        }
    }

    _rewardInvasionPoint->SetActive(_isHeld);
    if (_isHeld) {
        _countUpRewardInvasionPoint->Init(0, "");
        if (_effectTextInvasionPoint) {
            _effectTextInvasionPoint->SetDate(GetBonusTextArray(int(RewardType::invasionPoint)));
        }
    }
    _rewardGold->SetActive(true);
    _countUpRewardGold->Init(0, "");
    if (_effectTextGold) {
        _effectTextGold->SetDate(GetBonusTextArray(int(RewardType::credit)));
    }
    _rewardExp->SetActive(true);
    InitRank();
    if (_effectTextExp) {
        _effectTextExp->SetDate(GetBonusTextArray(int(RewardType::userExp)));
    }
    // The rating lines start empty and transparent, and each step brings in its own through
    // `ShowRatingLine`.
    for (const auto& count : {_countUpWinLosePoint, _countUpStraightWinPoint, _countUpTacticsEffectPercent,
                              _countUpSpecialEffectPercent, _countUpTotalEarningPoint, _countUpRateScore}) {
        count->Init(0, "");
        ShowRatingLine(count, false);
    }
    _nextRateText->object().SetActive(false);
    // Hidden buttons also make `NextPage` refuse, so the page cannot turn while figures are still
    // coming in.
    _buttonAreaObj->SetActive(false);
    // Comes last because the first step works on the rows and gauge set up above. It is
    // `Affiliation` while the invasion is held and `RewardGold` otherwise.
    _stateMachine->ChangeState(_progressList.front());
}

// Shows rank and bar as they were before the fight. With 120 experience in a rank that needs 500,
// the bar stands at 120 of 500 and 380 remain.
void AreaFightResultScene::InitRank() {
    _playerRankText->SetText(std::to_string(_beforePlayerRank));
    _countUpRewardExp->Init(0, "");
    // The top rank has no next threshold, so the bar is drawn full as 1 of 1 and a fixed text
    // replaces the remaining amount.
    if (IsUserRankMax(_beforePlayerRank)) {
        _countUpRewardExpSlider->Init(1, 1);
        _countUpRewardExpNext->Init(Localize("HO_USER_01"));
        return;
    }
    const int need = RankExp(_beforePlayerRank).value_or(0);
    _countUpRewardExpSlider->Init(_beforePlayerRankExp, need);
    _countUpRewardExpNext->Init(need - _beforePlayerRankExp, "{0}");
}

// The frame and the keys.

void AreaFightResultScene::OnFrame() {
    Super::OnFrame();
    // Set before the machine updates, so a tap takes effect in the same frame.
    if (Input::primaryPressed()) {
        _isSkip = true;
    }
    // The machine exists only from `StartResultScene` on, and frames can come before that.
    if (_stateMachine) {
        _stateMachine->UpdateState();
    }
}

// The back key belongs to the second page once that is active. Before then it turns the page if
// that is allowed, and otherwise acts as a tap.
void AreaFightResultScene::BackKeyClose() {
    if (_resultSecond->object().activeInHierarchy()) {
        _resultSecond->BackKeyClose();
    } else if (IsEnableChangeNextPage()) {
        NextPage();
    } else {
        _isSkip = true;
    }
}

// Refusing during the scroll keeps a second press from starting the turn again from a
// half-scrolled position.
bool AreaFightResultScene::IsEnableChangeNextPage() const {
    return _buttonAreaObj->activeInHierarchy() && progress() == Progress::PageEnd && !_isAnimating;
}

// The points of both sides and the credit.

AreaFightResultScene::Progress AreaFightResultScene::EnterAffiliation() {
    _currentTime = Now();
    _createAffiliationGauge->object().SetActive(true);
    const InvasionSide own = Invasion().GetAffiliation();
    const uint64_t gain = _resultData.gainInvasionPoint;
    if (own == InvasionSide::Drevan) {
        // The gauge first shows the points before the fight: a total of 1000 with a gain of 30
        // starts at 970. The values are unsigned, so the `min` makes a gain larger than the total
        // give 0 and not wrap round.
        _affiliationGauge->SetPoint(_invasionPointDrevan - std::min(gain, _invasionPointDrevan), _invasionPointHuman);
    } else if (own == InvasionSide::Human) {
        _affiliationGauge->SetPoint(_invasionPointDrevan, _invasionPointHuman - std::min(gain, _invasionPointHuman));
    }
    _affiliationGauge->SetDisp("");
    if (_affiliationAnimPos) {
        _affiliationAnimPos->Play(false);
    }
    if (_affiliationAnimAlpha) {
        _affiliationAnimAlpha->Play(false);
    }
    return Progress::Affiliation;
}

// Runs on time alone; a tap does not shorten it.
AreaFightResultScene::Progress AreaFightResultScene::UpdateAffiliation() {
    return Now() - _currentTime >= AffiliationWaitTime ? NextProgress() : progress();
}

// Starts the count of one reward row and returns its step, or the next step when there is nothing
// to count.
AreaFightResultScene::Progress AreaFightResultScene::EnterCount(Ref<AutoCountUp> count, int64_t value,
                                                                Ref<TextFadeChanger> bonus, int) {
    // Drops an earlier tap, so this row gets its own count.
    _isSkip = false;
    const Progress step = progress();
    if (bonus) {
        bonus->UpdateText();
    }
    if (value == 0) {
        // Every reward row shows its 0, the coins' as the points' do: a caption with no figure reads as a fault.
        count->CountStart(0, 0, 0, kCountInterval, {}, "{0}", false);
        return NextProgress();
    }
    if (step == Progress::RewardInvasionPoint) {
        const InvasionSide own = Invasion().GetAffiliation();
        const uint64_t gain = uint64_t(value);
        if (own == InvasionSide::Drevan) {
            // Passes the player's side as the points held before plus the gain, 970 and 30 in
            // place of 1000, and the other side with no gain.
            _affiliationGauge->SetPoint(_invasionPointDrevan - std::min(gain, _invasionPointDrevan), gain,
                                        _invasionPointHuman, 0);
        } else if (own == InvasionSide::Human) {
            _affiliationGauge->SetPoint(_invasionPointDrevan, 0,
                                        _invasionPointHuman - std::min(gain, _invasionPointHuman), gain);
        }
        _affiliationGauge->SetDisp("");
    }
    // The count rises by a twelfth of the value at a time, 50 for a reward of 600. The callback
    // remembers its step, so a count that finishes after a tap has moved the report on does not
    // advance it a second time.
    count->CountStart(0, int(value), float(value) / kCountSteps, kCountInterval, Bind([this, step] {
                          if (progress() == step) {
                              _stateMachine->ChangeState(NextProgress());
                          }
                      }),
                      std::string(CountUpPlusDispText), false);
    Sound().PlaySeResultCountUp();
    return step;
}

// Clears the tap as it uses it, so one tap finishes one reward row.
AreaFightResultScene::Progress AreaFightResultScene::UpdateCount() {
    if (!_isSkip) {
        return progress();
    }
    _isSkip = false;
    return NextProgress();
}

// Shared by several steps, so it goes through all their counters and finishes those still running,
// leaving the full figure on show. The two percentages are missing from the list because they are
// set whole and never count.
void AreaFightResultScene::ExitCount() {
    for (const auto& count : {_countUpRewardInvasionPoint, _countUpRewardGold, _countUpWinLosePoint,
                              _countUpStraightWinPoint, _countUpTotalEarningPoint, _countUpRateScore}) {
        if (count->IsCount()) {
            count->Skip();
        }
    }
    Sound().StopSe();
}

// The player's experience.

AreaFightResultScene::Progress AreaFightResultScene::EnterExp() {
    const int gain = _resultData.gainUserExperience;
    // At the top rank, or with nothing gained, the row stays as `InitRank` left it.
    if (IsUserRankMax(_beforePlayerRank) || gain == 0) {
        return NextProgress();
    }
    const int before = _beforePlayerRankExp;
    const int need = RankExp(_beforePlayerRank).value_or(0);
    const float step = float(gain) / kCountSteps;
    _countUpRewardExp->CountStart(0, gain, step, kCountInterval, {}, std::string(CountUpPlusDispText), false);
    _currentPlayerRank = _beforePlayerRank;
    // What is left beyond the first threshold; a negative value means it was not reached. With 80
    // held and 100 needed, a gain of 50 leaves 30 and raises the rank, while a gain of 10 leaves
    // -10.
    _restExp = before + gain - need;
    _isPlayerRankUp = before + gain >= need;
    // The bar stops at the threshold even if the gain goes beyond it; `StartNextRankCount` shows
    // the rest.
    const int end = std::min(before + gain, need);
    _levelCountEnd = false;
    // Only the slider reports its end, so `_levelCountEnd` follows the bar and not the two figures
    // beside it.
    _countUpRewardExpSlider->CountStart(before, end, step, need, kCountInterval, Bind([this] {
                                            Sound().StopSe();
                                            _levelCountEnd = true;
                                        }));
    _countUpRewardExpNext->CountStart(need - before, need - end, -step, kCountInterval, {}, "{0}", false);
    Sound().PlaySeResultCountUp();
    if (_effectTextExp) {
        _effectTextExp->UpdateText();
    }
    _isSkip = false;
    return Progress::RewardExp;
}

// Waits for the bar to stop and then either raises the rank and fills the next bar, or goes on to
// the next step.
AreaFightResultScene::Progress AreaFightResultScene::UpdateExp() {
    // After the jump the checks below run in the same call and lead straight to the next step.
    if (_isSkip) {
        _isSkip = false;
        Sound().StopSe();
        JumpToFinalRank();
    }
    if (!_levelCountEnd) {
        return progress();
    }
    // A negative rest means the bar stopped short of its threshold. A rest of 0 means it was met
    // exactly, which still raises the rank.
    if (IsUserRankMax(_currentPlayerRank) || _restExp < 0) {
        return NextProgress();
    }
    ++_currentPlayerRank;
    _playerRankText->SetText(std::to_string(_currentPlayerRank));
    Super::StartRoutine(PlayRankUpAnimation());
    StartNextRankCount();
    return progress();
}

// Fills the new rank's bar from 0 with the experience carried over. If 200 is carried and 150
// needed, the bar fills, nothing remains to the next rank and 50 goes on to another round; if 30
// is carried, the bar stops at 30, 120 remain and the rest becomes -120.
void AreaFightResultScene::StartNextRankCount() {
    if (IsUserRankMax(_currentPlayerRank)) {
        _countUpRewardExpSlider->Init(1, 1);
        _countUpRewardExpNext->Init(Localize("HO_USER_01"));
        _levelCountEnd = true;
        // Nothing counts at the top rank, so the end is marked by hand and the negative rest lets
        // `UpdateExp` move on.
        _restExp = -1;
        return;
    }
    const int need = RankExp(_currentPlayerRank).value_or(0);
    const int carried = _restExp;
    _levelCountEnd = false;
    _countUpRewardExpSlider->CountStart(0, std::min(carried, need), kLaterRankStep, need, kCountInterval, Bind([this] {
                                            Sound().StopSe();
                                            _levelCountEnd = true;
                                        }));
    _countUpRewardExpNext->CountStart(need, std::max(need - carried, 0), -kLaterRankStep, kCountInterval, {}, "{0}",
                                      false);
    _restExp = carried - need;
}

// After the jump the count has ended, with no threshold left to reach: the next update goes on to the next step.
// (Leaving the experience left at 0 would read as a threshold reached exactly, and raise the rank once more.)
void AreaFightResultScene::JumpToFinalRank() {
    // Works from the values before the fight and not from the running counters, so the outcome is
    // the same whenever the tap comes.
    const RankJump jump = JumpRanks(_beforePlayerRank, _beforePlayerRankExp + _resultData.gainUserExperience, RankExp);
    _currentPlayerRank = jump.rank;
    _playerRankText->SetText(std::to_string(jump.rank));
    _countUpRewardExp->Skip();
    if (IsUserRankMax(jump.rank)) {
        _countUpRewardExpSlider->Init(1, 1);
        _countUpRewardExpNext->Init(Localize("HO_USER_01"));
    } else {
        const int need = RankExp(jump.rank).value_or(0);
        _countUpRewardExpSlider->Init(jump.rest, need);
        _countUpRewardExpNext->Init(need - jump.rest, "{0}");
    }
    // Plays once for the whole jump, however many ranks it passed.
    if (jump.passed > 0) {
        Super::StartRoutine(PlayRankUpAnimation());
    }
    _restExp = -1;
    _levelCountEnd = true;
}

// Runs beside the state machine, which does not wait for it; the bar can go on filling while the
// animation is on screen.
Routine AreaFightResultScene::PlayRankUpAnimation() {
    _rankUpAnimObj->SetActive(true);
    // Without a result manager or its front camera only the effect is left out; the animation
    // object and the sound still play.
    if (ResultManager::IsExist()) {
        if (const Ref<Camera> camera = ResultManager::Instance().EffectCameraFront()) {
            EffectManager::Instance().CreateEffect("eff_u00601_01", camera, _rankUpAnimObj->rect(),
                                                   UIVFXLayer::BattleMainBackOfUI, 0.7f);
        }
    }
    Sound().PlaySeResultLevelUp();
    co_await Seconds(1.25f);
    _rankUpAnimObj->SetActive(false);
}

// Clears what an earlier dialog may have left and passes on at once when `EnterExp` found no
// threshold reached.
AreaFightResultScene::Progress AreaFightResultScene::EnterRankUpDialog() {
    _currentTime = Now();
    _isSkip = false;
    _isDialogClose = false;
    _isOpenRankUpDialog = false;
    return _isPlayerRankUp ? Progress::RankUpDialog : NextProgress();
}

// Waits for the dialog to be closed, not for a tap. Clearing the flag then keeps taps made
// meanwhile from skipping the rating lines.
AreaFightResultScene::Progress AreaFightResultScene::UpdateRankUpDialog() {
    if (_isDialogClose) {
        _isSkip = false;
        return NextProgress();
    }
    // Opens the dialog once, after a short pause.
    if (!_isOpenRankUpDialog && Now() - _currentTime >= RankUpWaitTime) {
        _isOpenRankUpDialog = true;
        OpenRankUpDialog();
    }
    return progress();
}

void AreaFightResultScene::OpenRankUpDialog() {
    // The new rank is the one from the server's response, not the one the bar counted up to.
    const auto before = MasterData().GetUserRankInfo(_beforePlayerRank);
    const auto after = MasterData().GetUserRankInfo(_resultData.playerRank);
    // The friend limit is told before and after even when the new rank adds no place, as every other rank does: the
    // line then reads the same number twice, which is the limit the player keeps.
    const int friends = Player().userData.friendMaxNo;
    constexpr std::string_view rise = "    {0}  <color=MAGENTA>>>></color>  <color=RED>{1}</color>";
    // Each limit is the player's own number plus the rank's places: with 10 of their own and ranks
    // giving 20 and 22, the line reads 30 and 32. A rank missing from the table adds 0.
    const std::string message =
        Localize("BAT_TXT_01") + Format(rise, _beforePlayerRank, _resultData.playerRank) + "\n" +
        Localize("BAT_TXT_02") +
        Format(rise, friends + (before ? before->friendBox : 0), (after ? after->friendBox : 0) + friends);
    const Ref<FlexibleDialog> dialog = DialogManager::CreateDialog(DialogSizeType::S);
    dialog->SetTextAnchor(TextAlign::Center);
    dialog->CreateCloseDialog(Localize("BAT_TIT_01"), message, Localize("HO_BTN_04"),
                              Bind([this](int) { _isDialogClose = true; }));
}

// The rating.

// A rating line comes in with its figure, in the report's order, so that no caption stands with its figure still to
// come. Its row fades in through a group of its own; a layout without one shows the line all along.
void AreaFightResultScene::ShowRatingLine(const Ref<AutoCountUp>& count, bool shown) {
    // A missing counter, parent or group leaves everything as it is.
    const Ref<SceneObject> line = count ? count->object().parent() : Ref<SceneObject>{};
    if (const Ref<CanvasGroup> group = line ? line->GetComponent<CanvasGroup>() : Ref<CanvasGroup>{}) {
        group->SetAlpha(shown ? 1.0f : 0.0f);
    }
}

// Works like `EnterCount` but leaves `_isSkip` alone, so a tap on an earlier line also finishes
// this one.
AreaFightResultScene::Progress AreaFightResultScene::ProcessStartCommon(Ref<AutoCountUp> count, int value,
                                                                        std::string_view format) {
    ShowRatingLine(count, true);
    if (value == 0) {
        count->Init("0");
        return NextProgress();
    }
    const Progress step = progress();
    // The step takes the value's sign: -24 goes down by 2 at a time. As with the rewards, the
    // callback advances the report only if its own step is still current.
    count->CountStart(0, value, float(value) / kCountSteps, kCountInterval, Bind([this, step] {
                          if (progress() == step) {
                              _stateMachine->ChangeState(NextProgress());
                          }
                      }),
                      std::string(format), value < 0);
    // A loss of points counts without the sound.
    if (value > 0) {
        Sound().PlaySeResultCountUp();
    }
    return step;
}

// Shows a percentage whole, without counting up to it.
AreaFightResultScene::Progress AreaFightResultScene::ProcessMomentaryStartCommon(Ref<AutoCountUp> count, int value) {
    ShowRatingLine(count, true);
    if (value < 1) {
        count->Init("-");
        return NextProgress();
    }
    // The value is in hundredths, so 125 reads 1.25 and 5 reads 0.05 after the localized prefix.
    count->Init(Format("{0}{1}.{2:00}", Localize("HO_GSA_12"), value / 100, value % 100));
    Sound().PlaySeResultCountUp();
    return progress();
}

/// A tap finishes this step, and leaves the flag set for the ones that follow.
AreaFightResultScene::Progress AreaFightResultScene::UpdateSkipKeep() {
    return _isSkip ? NextProgress() : progress();
}

// Counts updates, not seconds: a counter of 3 holds the step for three updates and lets it go on
// the fourth. A tap is read but not cleared.
AreaFightResultScene::Progress AreaFightResultScene::UpdateWaitTicks(bool tapShortens) {
    if ((!tapShortens || !_isSkip) && _waitForMultiple > 0) {
        --_waitForMultiple;
        return progress();
    }
    return NextProgress();
}

std::shared_ptr<ObjectTemplate> AreaFightResultScene::LoadResultRatingAnim() {
    return Resources::Load<ObjectTemplate>(std::string(PATH_RATING_ANIM));
}

// The rank before the fight; with a change, the animation on to the rank after it, up or down, whose end lets the
// step go on.
AreaFightResultScene::Progress AreaFightResultScene::EnterRateImage() {
    // With no change there is nothing to wait for, so the step ends at its first update. With a
    // change this drops any earlier tap, so the animation gets its time.
    _isSkip = !_isRateChange;
    const auto anim = LoadResultRatingAnim();
    // A missing animation is logged and the step is let go, so the report still reaches its end.
    if (!anim) {
        Log::Error("the result has no rate rank animation at {}", PATH_RATING_ANIM);
        _isSkip = true;
        return Progress::RateImage;
    }
    const Ref<SceneObject> made = anim->Instantiate(_rateAnimRoot);
    made->SetLocalPosition({0, -75, 0});
    made->SetLocalScale(Vec3(1));
    _resultAnimController = made->GetComponentInTree<ResultRPAnimController>();
    const int before = _resultData.beforeRate;
    const int after = _resultData.areaFightPlayer.rateRank;
    const std::string current = IconArrayFolder::GetAreaFightRateRankSprite(before).name;
    // An unchanged rank shows its one sprite, with no second sprite and no animation.
    if (!_isRateChange) {
        _resultAnimController->SetSprite(current, "");
        return Progress::RateImage;
    }
    // A larger number is the higher rank: from 4 to 5 plays the rise, from 5 to 4 the fall. The
    // end callback sets the same flag as a tap.
    _resultAnimController->PlayAnimation(current, IconArrayFolder::GetAreaFightRateRankSprite(after).name,
                                         before < after ? ResultRPAnimController::AnimIndex::RankUp
                                                        : ResultRPAnimController::AnimIndex::RankDown,
                                         Bind([this] { _isSkip = true; }));
    return Progress::RateImage;
}

AreaFightResultScene::Progress AreaFightResultScene::EnterNextRate() {
    const int next = _resultData.areaFightPlayer.nextRateRankPoint;
    // Below 1 there is no distance to tell, and the line stays hidden as `Init` left it.
    if (next < 1) {
        return NextProgress();
    }
    _nextRateText->SetText(Localize("HO_CONFLICT_RESULT_07", next));
    _nextRateText->object().SetActive(true);
    _waitForMultiple = WAIT_FOR_MULTIPLE;
    return Progress::NextRate;
}

// The page turn.

void AreaFightResultScene::NextPage() {
    // The button's handler checks for itself, so presses during the scroll do nothing.
    if (!IsEnableChangeNextPage()) {
        return;
    }
    Sound().PlaySeOk();
    _initialPosition = _contentRectTransform->anchoredPosition();
    // The content moves left by one page: from x 0 with a width of 1000 it ends at -1000.
    _destPosition = _initialPosition - Vec2(_pageWidth, 0);
    _scrollStart = Now();
    _isAnimating = true;
    // The second page is filled and made active before the scroll, so it is there as it slides in;
    // its own display starts only on arrival.
    _resultSecond->Init(_areafightData, _resultData);
    _resultSecond->object().SetActive(true);
}

// Moves the page while a turn is running and otherwise does nothing.
AreaFightResultScene::Progress AreaFightResultScene::UpdatePageEnd() {
    if (!_isAnimating) {
        return progress();
    }
    // The share of the scroll time gone by: after 0.15 of the 0.3 seconds t is 0.5, and the page
    // stands halfway.
    const float t = (Now() - _scrollStart) / kPageScrollTime;
    const auto place = [this](Vec2 position) {
        _contentRectTransform->SetAnchoredPosition(position);
        if (_contentRectTransformF) {
            _contentRectTransformF->SetAnchoredPosition(position);
        }
    };
    // A frame rarely falls exactly on the end, so the final position is set outright. Clearing
    // `_isAnimating` keeps later updates from calling `DispStart` again.
    if (t >= 1) {
        place(_destPosition);
        _isAnimating = false;
        _resultSecond->DispStart();
    } else {
        place(_initialPosition + (_destPosition - _initialPosition) * Ease(t));
    }
    return progress();
}

} // namespace drevan
