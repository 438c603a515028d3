/*
 * Reports a finished raid fight to the server and then plays its result page as a list of timed
 * steps. Init stores the answer and picks the list: a short one for an ungraded fight, a longer
 * one with damage, grade and bonus when the rank is not 0. DispStart must come after it, as it
 * starts the first step of that list. Each step has a start function and an update function, both
 * returning the step to be in next, and OnFrame drives them. A tap raises one shared flag that the
 * running step consumes to show its final state. The last step brings the buttons, which lead home
 * or straight into another fight.
 */
#include "raid/raid_boss_result_scene.h"

#include "api/login/login.h"
#include "api/user_auth_info.h"
#include "assets/sound/sound_manager.h"
#include "battle/flow/battle_info.h"
#include "battle/flow/battle_milestone.h"
#include "data/run/tutorial_state.h"
#include "data/text/localize.h"
#include "engine/animation/tweener.h"
#include "engine/core/clock.h"
#include "engine/device/input.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "invasion/model/invasion_info.h"
#include "invasion/top/affiliation_gauge.h"
#include "raid/raid_boss_dialogs.h"
#include "raid/raid_data_info.h"
#include "results/anim/result_anim_controller.h"
#include "results/header/result_invasion_header.h"
#include "results/result_manager.h"
#include "results/rewards/reward_icon.h"
#include "shell/shared_objects_battle.h"
#include "shell/shared_objects_battle_start.h"
#include "shell/shared_objects_loaders.h"
#include "shell/shared_objects_raid.h"
#include "shell/shared_objects_scenes.h"
#include "shell/shared_objects_user_info.h"
#include "story/quests/home_info.h"
#include "story/quests/master/quest_info.h"
#include "story/quests/master/quest_master_holder.h"
#include "story/quests/pages/quest_boss_type.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/pages/transition_manager.h"
#include "units/icons/icon_array_folder.h"
#include "units/params/chara_utill.h"
#include "units/player/player_data.h"

#include <cmath>
#include <fmt/format.h>

namespace drevan {

SCHEMA(ResultRaidHp, FIELDS(_hpSlider, _hpText));
// The optional fields are tested before use in this code; the required ones are used without a
// test, so a layout has to supply them.
SCHEMA(RaidBossResultScene,
       FIELDS(_hpCreate, _appraisalHpCreate, _retryButtonObj, _buttonAreaObj, _gaugePreafab, _bannerAreaObj,
              _mainBannerImage, _notDropItemObj, _rewardIconGroup, _appraisalObj, _bossNameAreaObj, _bossNameText,
              _damageTitleObj, _damageText, _appraisalTitleObj, _appraisalImage, _appraisalAnim, _bonusTitleObj,
              _bonusValueText),
       OPTIONAL_FIELDS(_buttonAreaTween, _bossType, _bonusTitleAnim, _plainDamageObj, _plainDamageText),
       HANDLERS(ResultEndButton, ResultRetryButton, FinishAppraisalTitleAnim));

namespace {

constexpr float kFadeTime = 0.5f;
// The page's pace is fixed: the health's and the damage's counts take two seconds each, the first drop waits this
// long, and the bonus counts for half a second; a tap shows all that is left of a part at once.
constexpr float kFirstDropWait = 0.6f;
constexpr int kBgmResult = 12;
// As the home scene plays the battle's start.
constexpr float kJingleStopTime = 5.6f;
constexpr int kJingleFadeoutTime = 1000;

/// Real time, which the game's speed does not touch.
float Now() {
    return float(Clock::realTime());
}

// The speed is one over the duration in seconds: 0.5 fills the range in two seconds, 2 in half a
// second. One second after the start, a speed of 0.5 gives 0.5, and the clamp holds the value at 1
// from two seconds on.
float Progress01(float start, float speed) {
    return Clamp((Now() - start) * speed, 0.0f, 1.0f);
}

} // namespace

// The HP widget.

void ResultRaidHp::SetData(int64_t nowHp, int64_t maxHp) {
    _hpSlider->SetRange(0, 1);
    _hpSlider->SetValue(GetPercent(nowHp, maxHp));
    // Plain digits, unclamped, as the raid top writes the same health.
    _hpText->SetText(fmt::format("{}/{}", nowHp, maxHp));
}

// Borrows a temporary raid status so that the ratio comes from the raid data's own formula, and
// the bar here cannot drift from it.
float ResultRaidHp::GetPercent(int64_t now, int64_t max) {
    RaidData::RaidStatus status;
    status.hp = now;
    status.maxHp = max;
    return status.GetHpPercent();
}

int ResultRaidHp::Digit(int64_t value) {
    return RaidData::Digit(value);
}

// Preparing and starting.

void RaidBossResultScene::RequestResult(Callback<void(const ReportedGains&)> reported, Callback<void()> failed) {
    // Two calls in a row: an end token is fetched first, and the result is then sent with that
    // token. Both share the same failure callback, so the caller hears of a failure in one way
    // whichever call it was.
    RaidDataInfo& raid = *RaidHub().raidInfo;
    raid.battleWinLose = 1;
    // Copied before the first call, so that both requests carry the hash of this fight even if the
    // login records change in between.
    const std::string hash = QvApi::AuthInfo().questHash;
    RaidDataInfo::RequestRaidTokenCreate(
        RaidTokenType::End, hash,
        Bind([this, reported, failed, hash](std::shared_ptr<Response_raid_token_create> token) {
            const RaidDataInfo& raid = *RaidHub().raidInfo;
            const int raidId = raid.raidId;
            RaidDataInfo::RequestRaidResult(
                raidId, CurrentBattle().raidLevel, raid.battleWinLose, token->raidBattleToken, hash,
                Bind([this, reported, raidId](std::shared_ptr<Response_raid_battleresult> result) {
                    _report = result;
                    // Cleared first, so that a raid found in an earlier report cannot linger when
                    // this answer does not list the raid.
                    _reportedRaid = nullptr;
                    for (const auto& each : result->raid) {
                        if (each && each->raidId == raidId) {
                            _reportedRaid = each;
                            break;
                        }
                    }
                    reported(GainsOfReport(*result, result->gainUserExprience, result->gainUnitExprience));
                }),
                failed);
        }),
        failed);
}

void RaidBossResultScene::FillHeader(ResultInvasionHeader& header, int wardNum, Ids itemEffects, Ids invasionBonuses,
                                     Ids areaEffects) const {
    header.SetRaidResultData(wardNum, std::move(itemEffects), std::move(invasionBonuses), std::move(areaEffects));
}

std::optional<std::string> RaidBossResultScene::InvasionPointNote() const {
    // No note is needed before a report has come or when points were gained. With 0 points and a
    // boss at 500 health the note is HO_RAID_35; at 0 health, or with the raid absent from the
    // answer, it is HO_RAID_34.
    if (!_report || _report->gainInvasionPoint != 0) {
        return std::nullopt;
    }
    // A raid pays its points when the boss falls: the line says whether it still stands.
    const bool standing = _reportedRaid && _reportedRaid->raidStatus.hp > 0;
    return Localize(standing ? "HO_RAID_35" : "HO_RAID_34");
}

std::optional<std::string> RaidBossResultScene::Heading() const {
    // A raid is a battle, not a quest, to the player: the first page is headed as the fight was called.
    return Localize("HO_RAID_RESULT_BATTLE");
}

void RaidBossResultScene::Init(std::shared_ptr<Response_raid_battleresult> resultData,
                               std::shared_ptr<RaidData> afterRaid) {
    _resultData = std::move(resultData);
    // The answer may list the raid no more: the raid as it was fought, with its health after the fight, stands in.
    if (!afterRaid) {
        if (const auto fought = RaidHub().raidInfo->CurrentRaid()) {
            // A copy, because the health is overwritten on the next line and the shared raid
            // record must keep its own.
            afterRaid = std::make_shared<RaidData>(*fought);
            // Held at zero for a blow larger than what was left: 1000 health and 1200 damage give
            // 0, which CreateDefeatDialog reads as a fallen boss.
            afterRaid->raidStatus.hp = std::max<int64_t>(0, _resultData->beforeRaidStatus.hp - _resultData->addDamage);
        } else {
            // With no raid record at all, a bare one is built from the id and the health before
            // the fight, so that the later steps have something to read.
            afterRaid = std::make_shared<RaidData>();
            afterRaid->raidId = RaidHub().raidInfo->raidId;
            afterRaid->raidStatus = _resultData->beforeRaidStatus;
        }
    }
    // Stored before the init calls below, since the progress list takes the banner address or the
    // boss name from it.
    _afterRaid = std::move(afterRaid);
    InitBossStatus();
    InitAffiliationGauge();
    InitDropItem(_resultData->dropItems);
    InitProgressList();
    // The buttons stay hidden until the steps have run; BackKeyClose also uses their visibility to
    // tell whether the page is done.
    _buttonAreaObj->SetActive(false);
}

void RaidBossResultScene::InitBossStatus() {
    // Rank 0 means the fight was not graded. The two layouts have separate health widgets, and one
    // of them is shown.
    const bool appraisal = _resultData->damageBonusInfo.rank != 0;
    _hpCreate->SetActive(!appraisal);
    _appraisalHpCreate->SetActive(appraisal);
    // Inactive objects are searched too, so the widget is found even while it sits under a hidden
    // object.
    _raidHp = (appraisal ? _appraisalHpCreate : _hpCreate)->GetComponentInTree<ResultRaidHp>(Include::Inactive);
    _raidHp->SetData(_resultData->beforeRaidStatus.hp, _resultData->beforeRaidStatus.maxHp);
    if (_bossType) {
        if (const auto quest = QuestMasters().GetQuestInfo(BattleHub().battleInfo->questId)) {
            _bossType->SetData(*quest);
        }
    }
}

// Reads both sides' points from the answer as a pair, Drevan first. A side that is not listed
// counts as 0, and if a side were listed twice the later entry would win.
std::pair<uint64_t, uint64_t> RaidBossResultScene::WardPoints() const {
    uint64_t drevan = 0;
    uint64_t human = 0;
    for (const InvResDispCondition& side : _resultData->invasionCondition) {
        if (side.forceType == InvasionSide::Drevan) {
            drevan = side.point;
        } else if (side.forceType == InvasionSide::Human) {
            human = side.point;
        }
    }
    return {drevan, human};
}

void RaidBossResultScene::InitAffiliationGauge() {
    _gauge = _gaugePreafab;
    // Without invasion data the gauge is left as the layout has it, and the rest of the page goes
    // on.
    if (!SharedInvasion()) {
        return;
    }
    std::vector<ForceSetting> settings;
    // Drevan comes before Human here as in the SetPoint call below. A side without a setting is
    // left out, so the list can be shorter than two.
    for (const InvasionSide side : {InvasionSide::Drevan, InvasionSide::Human}) {
        if (const ForceSetting* setting = Invasion().GetTargetForceSetting(side)) {
            settings.push_back(*setting);
        }
    }
    _gauge->Initialize(settings, AffiliationGauge::SymbolSize);
    _gauge->SetSymbol(AffiliationGauge::SymbolCharaPos::Low);
    const auto [drevan, human] = WardPoints();
    _gauge->SetPoint(drevan, human);
    _gauge->SetDisp("");
}

void RaidBossResultScene::InitDropItem(const std::vector<RaidDropServerItemData>& items) {
    itemMaxNum = int(items.size());
    // The drops are converted to the plain item type for the icons. StartDropBonusItemArea goes
    // back to the original list for the amounts after the bonus, and relies on both having the
    // same order.
    const std::vector<SeverItemData> drops(items.begin(), items.end());
    _rewardIconGroup->SetData(
        drops, Bind(&RaidBossResultScene::FinishItem),
        [this](const ItemData& item) {
            if (ResultManager::IsExist()) {
                ResultManager::Instance().ShowItemData(item, Bind([this] { _rewardIconGroup->PlayEffectGroup(); }));
            }
        },
        false);
    _notDropItemObj->SetActive(false);
}

bool RaidBossResultScene::IsAppraisal() const {
    return _resultData->damageBonusInfo.rank != 0;
}

void RaidBossResultScene::InitProgressList() {
    using enum Progress;
    if (!IsAppraisal()) {
        // The plain list has no Defeat step; a fallen boss is announced from End instead, by
        // DispBottomButton.
        _progressList = {CountHP, DropItem, End};
        _bannerAreaObj->SetActive(true);
        _bossNameAreaObj->SetActive(false);
        _appraisalObj->SetActive(false);
        InitBossImage();
        // An ungraded fight counts no damage, yet the player reads what their fight took from the boss at once: on a
        // health of millions a few hundred would not show in the bar.
        if (_plainDamageObj && _plainDamageText) {
            const int64_t damage = std::max<int64_t>(0, _resultData->addDamage);
            _plainDamageText->SetText(Localize("HO_RAID_RESULT_DAMAGE_DEALT", damage));
            _plainDamageObj->SetActive(damage > 0);
        }
    } else {
        // Defeat stands between the drops and the damage, so the dialog is closed before the
        // grading begins. NextAppraisalProgress depends on this order, as it jumps to Defeat and
        // to DropBonus.
        _progressList = {CountHP,        DropItem,  Defeat, Damage, Appraisal, AppraisalBonusTitle,
                         AppraisalBonus, DropBonus, End};
        _bannerAreaObj->SetActive(false);
        _bossNameAreaObj->SetActive(true);
        _appraisalObj->SetActive(true);
        _bossNameText->SetText(Localize(QuestInfo::GetNameTag(_afterRaid->raidId)));
        InitAppraisalObj();
    }
}

void RaidBossResultScene::InitBossImage() {
    // Hidden until the texture has arrived, so that no empty or wrongly sized picture shows
    // meanwhile.
    _mainBannerImage->object().SetActive(false);
    LoaderHub().PutImageFromUrl(_afterRaid->bannerURL, Bind([this](std::shared_ptr<Texture> texture) {
                                    _mainBannerImage->SetTexture(texture);
                                    _mainBannerImage->SetNativeSize();
                                    _mainBannerImage->object().SetActive(true);
                                }),
                                [] {}); // A banner that does not come stays hidden.
}

void RaidBossResultScene::InitAppraisalObj() {
    _damageTitleObj->SetActive(false);
    _bonusTitleObj->SetActive(false);
    _appraisalTitleObj->SetActive(false);
    _appraisalImage->object().SetActive(false);
    // The animator stays off until StartAppraisal has put the grade in place and set the finish
    // callback.
    _appraisalAnim->SetEnableAnimator(false);
}

void RaidBossResultScene::DispStart() {
    using enum Progress;
    Sound().PlayBgm(kBgmResult);
    _isDispStart = true;
    _stateMachine = std::make_unique<StateMachine<Progress>>();
    // Every state gets a start function and an update function. Returning the state's own value
    // stays in it, and returning another one moves on.
    _stateMachine->AddState(None, [] { return None; }, [] { return None; });
    _stateMachine->AddState(CountHP, Bind(&RaidBossResultScene::CountHp), Bind(&RaidBossResultScene::UpdateCountHp));
    _stateMachine->AddState(DropItem, Bind(&RaidBossResultScene::StartDropItemArea),
                            Bind(&RaidBossResultScene::UpdateDropItem));
    _stateMachine->AddState(Defeat, Bind(&RaidBossResultScene::StartDefeat), Bind(&RaidBossResultScene::UpdateDefeat));
    _stateMachine->AddState(Damage, Bind(&RaidBossResultScene::CountDamge),
                            Bind(&RaidBossResultScene::UpdateCountDamage));
    _stateMachine->AddState(Appraisal, Bind(&RaidBossResultScene::StartAppraisal),
                            Bind(&RaidBossResultScene::UpdateAppraisal));
    _stateMachine->AddState(AppraisalBonusTitle, Bind(&RaidBossResultScene::StartAppraisalBonusTitle),
                            Bind(&RaidBossResultScene::UpdateAppraisalBonusTitle));
    _stateMachine->AddState(AppraisalBonus, Bind(&RaidBossResultScene::CountAppraisalBonus),
                            Bind(&RaidBossResultScene::UpdateCountAppraisalBonus));
    // The start function already hands over to the next step, so the update has nothing to do but
    // name its own state.
    _stateMachine->AddState(DropBonus, Bind(&RaidBossResultScene::StartDropBonusItemArea), [] { return DropBonus; });
    _stateMachine->AddState(End, Bind(&RaidBossResultScene::DispBottomButton), [] { return End; });
    // The first step may hand over at once, as every later one can.
    _stateMachine->ChangeState(_stateMachine->Start(_progressList.front()));
}

void RaidBossResultScene::OnFrame() {
    if (!_isDispStart || !_stateMachine) {
        return;
    }
    if (Input::primaryPressed()) {
        // The flag stays up until a step takes it or clears it on starting, so a tap is not lost
        // between frames.
        _isSkip = true;
    }
    _stateMachine->UpdateState();
}

RaidBossResultScene::Progress RaidBossResultScene::NextProgress() const {
    return StepAfter(_progressList, CurrentProgress(), Progress::End);
}

// Answers a tap on a graded page by finishing a whole block rather than one step. A tap during the
// health count or the drops shows both in full and goes to Defeat; a tap from the damage count to
// the bonus count shows damage, grade and bonus and goes to DropBonus. The dialog between the
// blocks is therefore not jumped over.
RaidBossResultScene::Progress RaidBossResultScene::NextAppraisalProgress() {
    using enum Progress;
    switch (CurrentProgress()) {
    case Damage:
    case Appraisal:
    case AppraisalBonusTitle:
    case AppraisalBonus:
        SkipCountDamage();
        SkipAppraisal();
        // A tap during the damage count arrives before the bonus title has been shown, so it has
        // to be switched on here along with the value.
        _bonusTitleObj->SetActive(true);
        SkipCountAppraisal();
        return DropBonus;
    case CountHP:
    case Defeat:
    case DropItem:
        SkipCountHp();
        SkipDropItem();
        return Defeat;
    default: return End;
    }
}

// The HP count.

RaidBossResultScene::Progress RaidBossResultScene::CountHp() {
    _isSkip = false;
    if (_resultData->gainInvasionPoint == 0) {
        return NextProgress();
    }
    _maxValue = _afterRaid->raidStatus.maxHp;
    _nowValue = _resultData->beforeRaidStatus.hp;
    _endValue = _afterRaid->raidStatus.hp;
    // The counts measure real time from this moment, so a changed game speed does not stretch or
    // shorten them.
    _currentTime = Now();
    Sound().PlaySeResultCountUp();
    _raidHp->SetData(_nowValue, _maxValue);
    return Progress::CountHP;
}

// Also reached from the drop step through NextAppraisalProgress. It writes final values and reads
// no running count, so calling it twice changes nothing.
void RaidBossResultScene::SkipCountHp() {
    Sound().StopSe();
    _raidHp->SetData(_afterRaid->raidStatus.hp, _afterRaid->raidStatus.maxHp);
}

RaidBossResultScene::Progress RaidBossResultScene::UpdateCountHp() {
    // Reads and clears the flag at once, so that one tap cannot skip the following step as well.
    if (std::exchange(_isSkip, false)) {
        SkipCountHp();
        return IsAppraisal() ? NextAppraisalProgress() : NextProgress();
    }
    if (Now() - _currentTime >= HPCountAnimTime) {
        Sound().StopSe();
        // The exact end value is written, since the float steps below may stop short of it or
        // round it.
        _raidHp->SetData(_endValue, _maxValue);
        return NextProgress();
    }
    const float t = Progress01(_currentTime, 0.5f);
    // Going from 1000 to 400, half a second gives t = 0.25 and a drop of 150, so 850 is shown.
    _raidHp->SetData(_nowValue - int64_t(t * float(_nowValue - _endValue)), _maxValue);
    return Progress::CountHP;
}

// The drops.

RaidBossResultScene::Progress RaidBossResultScene::StartDropItemArea() {
    // This delay is set once for the step, so it holds back the first drop; the later ones wait
    // for isNextAnim alone. With no drops, it is how long the notice stands before the page moves
    // on.
    _waitTime = kFirstDropWait;
    if (itemMaxNum == 0) {
        _notDropItemObj->SetActive(true);
    }
    _isSkip = false;
    itemIndex = 0;
    isNextAnim = true;
    return Progress::DropItem;
}

void RaidBossResultScene::SkipDropItem() {
    if (itemMaxNum == 0) {
        _notDropItemObj->SetActive(true);
    }
    // Goes on from the first icon not yet started: with five drops and two started, icons 2, 3 and
    // 4 are filled in. Afterwards the index equals the count, so another call shows nothing twice.
    for (; itemIndex < itemMaxNum; ++itemIndex) {
        if (const Ref<RewardIcon> icon = _rewardIconGroup->icon(size_t(itemIndex))) {
            icon->object().SetActive(true);
            icon->DispSkip();
            icon->PlayEffect();
        }
    }
}

RaidBossResultScene::Progress RaidBossResultScene::UpdateDropItem() {
    if (std::exchange(_isSkip, false)) {
        SkipDropItem();
        return IsAppraisal() ? NextAppraisalProgress() : NextProgress();
    }
    if (_waitTime <= 0 && isNextAnim) {
        if (itemIndex >= itemMaxNum) {
            return NextProgress();
        }
        Sound().PlaySeSkillUp();
        // The gate closes before the icon starts, so that an opening of it during the animation is
        // not overwritten here.
        isNextAnim = false;
        if (const Ref<RewardIcon> icon = _rewardIconGroup->icon(size_t(itemIndex))) {
            icon->object().SetActive(true);
            icon->PlayScaleIn();
            icon->PlayEffect();
        } else {
            // A missing icon plays no animation that could reopen the gate, so it is reopened at
            // once and the list does not stall.
            isNextAnim = true;
        }
        // An icon counts as shown as soon as it starts, so a tap during its animation goes on with
        // the one after it.
        ++itemIndex;
    }
    _waitTime -= Clock::delta();
    return Progress::DropItem;
}

// The defeat.

bool RaidBossResultScene::CreateDefeatDialog() {
    if (_afterRaid->raidStatus.hp > 0) {
        return false;
    }
    const auto [drevan, human] = WardPoints();
    Sound().PlaySeWindowOpen();
    return bool(
        RaidBossDefeatDialog::Open(*_afterRaid, drevan, human, Bind(&RaidBossResultScene::OnCloseDefeatDialog)));
}

void RaidBossResultScene::OnCloseDefeatDialog() {
    Sound().StopSe();
    // A fallen boss is not fought again.
    _retryButtonObj->SetActive(false);
    if (IsAppraisal()) {
        // A graded page is waiting in UpdateDefeat and moves on when it sees this flag. The plain
        // page is already at its last step, so its buttons are shown directly.
        _isCloseDialog = true;
    } else {
        ShowButtons();
    }
}

RaidBossResultScene::Progress RaidBossResultScene::StartDefeat() {
    _isSkip = false;
    if (!CreateDefeatDialog()) {
        return NextProgress();
    }
    _isCloseDialog = false;
    return Progress::Defeat;
}

RaidBossResultScene::Progress RaidBossResultScene::UpdateDefeat() {
    // Taps belong to the dialog while it is open. Dropping the flag on every frame keeps them from
    // skipping the page underneath, and the step ends by the closing of the dialog alone.
    _isSkip = false;
    return _isCloseDialog ? NextProgress() : Progress::Defeat;
}

// The damage and the appraisal.

RaidBossResultScene::Progress RaidBossResultScene::CountDamge() {
    _isSkip = false;
    // With no damage there is nothing to count, and the step passes without showing the title or
    // playing the sound.
    if (_resultData->addDamage <= 0) {
        return NextProgress();
    }
    _endValue = _resultData->addDamage;
    _currentTime = Now();
    Sound().PlaySeResultCountUp();
    _damageTitleObj->SetActive(true);
    _damageText->SetText("0");
    return Progress::Damage;
}

// The damage dealt is written in plain digits, without grouping, while it counts and when it stands.
void RaidBossResultScene::SkipCountDamage() {
    // Shows the title as well, because a tap in a later step can come here after the count itself
    // was passed over. A negative amount is written as 0.
    _damageTitleObj->SetActive(true);
    _damageText->SetText(std::to_string(std::max<int64_t>(0, _resultData->addDamage)));
}

RaidBossResultScene::Progress RaidBossResultScene::UpdateCountDamage() {
    if (std::exchange(_isSkip, false)) {
        Sound().StopSe();
        return NextAppraisalProgress();
    }
    if (Now() - _currentTime >= DamageAnimTime) {
        Sound().StopSe();
        // Written from the integer, not from the float progress: a float holds whole numbers
        // exactly up to 16777216, so 16777217 would come out one too low.
        _damageText->SetText(std::to_string(_endValue));
        return NextProgress();
    }
    // For 5000 damage, one second in gives a progress of 0.5 and shows 2500; fractions are cut
    // off.
    _damageText->SetText(std::to_string(int64_t(Progress01(_currentTime, 0.5f) * float(_endValue))));
    return Progress::Damage;
}

// Puts the grade in its final state. StartAppraisal uses it too, so the animation plays over the
// same picture that a tap would leave.
void RaidBossResultScene::SkipAppraisal() {
    _appraisalTitleObj->SetActive(true);
    _appraisalImage->object().SetActive(true);
    IconArrayFolder::GetQuestDifficultySprite(_resultData->damageBonusInfo.rank).PutOn(_appraisalImage);
}

void RaidBossResultScene::FinishAppraisalAnim() {
    _isFinishAnim = true;
    _appraisalAnim->SetEnableAnimator(false);
}

RaidBossResultScene::Progress RaidBossResultScene::StartAppraisal() {
    _isSkip = false;
    // Lowered before the animation starts, as a flag left from an earlier run would end the step
    // on its first update.
    _isFinishAnim = false;
    SkipAppraisal();
    _appraisalAnim->SetAnimFinichCallBack(Bind(&RaidBossResultScene::FinishAppraisalAnim));
    _appraisalAnim->SetEnableAnimator(true);
    _appraisalAnim->OnStart();
    return Progress::Appraisal;
}

RaidBossResultScene::Progress RaidBossResultScene::UpdateAppraisal() {
    if (std::exchange(_isSkip, false)) {
        return NextAppraisalProgress();
    }
    return _isFinishAnim ? NextProgress() : Progress::Appraisal;
}

void RaidBossResultScene::SkipAppraisalTitle() {
    _bonusTitleObj->SetActive(true);
}

RaidBossResultScene::Progress RaidBossResultScene::StartAppraisalBonusTitle() {
    _isSkip = false;
    _isFinishAnim = false;
    SkipAppraisalTitle();
    if (_bonusTitleAnim) {
        _bonusTitleAnim->Restart();
    } else {
        // Without the tween there is no animation to wait for, so the flag is raised here and the
        // step ends on its first update.
        _isFinishAnim = true;
    }
    return Progress::AppraisalBonusTitle;
}

RaidBossResultScene::Progress RaidBossResultScene::UpdateAppraisalBonusTitle() {
    if (std::exchange(_isSkip, false)) {
        return NextAppraisalProgress();
    }
    return _isFinishAnim ? NextProgress() : Progress::AppraisalBonusTitle;
}

// The value comes in hundredths of a percent. It is cut, not rounded, so 999 is shown as 9.9 and
// does not become 10.
std::string RaidBossResultScene::ChangeBonusPercentText(int64_t percent) {
    // Cut to tenths of a percent first: 1234 is 12.3, not 12.34.
    const double tenths = std::trunc(double(percent) / 10);
    return Localize("HO_EVA_BONUS_003", fmt::format("{}", float(tenths / 10)));
}

RaidBossResultScene::Progress RaidBossResultScene::CountAppraisalBonus() {
    _isSkip = false;
    _nowValue = 0;
    _endValue = _resultData->damageBonusInfo.bonusPercent;
    _currentTime = Now();
    Sound().PlaySeResultCountUp();
    _bonusValueText->SetText(ChangeBonusPercentText(0));
    return Progress::AppraisalBonus;
}

void RaidBossResultScene::SkipCountAppraisal() {
    _bonusValueText->SetText(ChangeBonusPercentText(_resultData->damageBonusInfo.bonusPercent));
}

RaidBossResultScene::Progress RaidBossResultScene::UpdateCountAppraisalBonus() {
    if (std::exchange(_isSkip, false)) {
        Sound().StopSe();
        return NextAppraisalProgress();
    }
    if (Now() - _currentTime >= AppraisalBonusAnimTime) {
        Sound().StopSe();
        // The full value is set at the end, as the last frame of the count may fall short of it.
        _bonusValueText->SetText(ChangeBonusPercentText(_endValue));
        return NextProgress();
    }
    // Speed 2 fills in half a second. For a bonus of 1234, a quarter of a second gives 617, which
    // is shown as 6.1.
    _bonusValueText->SetText(ChangeBonusPercentText(int64_t(Progress01(_currentTime, 2) * float(_endValue))));
    return Progress::AppraisalBonus;
}

RaidBossResultScene::Progress RaidBossResultScene::StartDropBonusItemArea() {
    const auto& drops = _resultData->dropItems;
    // Bounded by the count the icons were made for and by the list itself, so neither is read past
    // its end.
    for (int i = 0; i < itemMaxNum && i < int(drops.size()); ++i) {
        // Drops the bonus did not change keep their icon as it is: 3 to 3 is left alone, 3 to 4 is
        // shown with 4.
        if (drops[size_t(i)].afterAmount != drops[size_t(i)].amount) {
            if (const Ref<RewardIcon> icon = _rewardIconGroup->icon(size_t(i))) {
                icon->BonusDisp(drops[size_t(i)].afterAmount);
            }
        }
    }
    return NextProgress();
}

// The end.

void RaidBossResultScene::ShowButtons() {
    Sound().StopSe();
    _buttonAreaObj->SetActive(true);
    if (_buttonAreaTween) {
        _buttonAreaTween->Restart();
    }
}

RaidBossResultScene::Progress RaidBossResultScene::DispBottomButton() {
    // In the plain list a fallen boss is announced first, and the buttons come when that closes.
    if (IsAppraisal() || !CreateDefeatDialog()) {
        ShowButtons();
    }
    return Progress::End;
}

void RaidBossResultScene::UpdateObjEnable(bool enable) {
    _buttonAreaObj->SetActive(enable);
}

// The back key does what the end button does once the buttons are visible. Before that it counts
// as a tap and skips the running step, and false is returned as nothing was closed.
bool RaidBossResultScene::BackKeyClose() {
    if (_buttonAreaObj->activeInHierarchy()) {
        ResultEndButton();
        return true;
    }
    _isSkip = true;
    return false;
}

void RaidBossResultScene::ResultEndButton() {
    Sound().PlaySeOk();
    // Hidden before the fade, so that a second press cannot start the change of scene again.
    UpdateObjEnable(false);
    // The callback captures nothing of the page, so it does not depend on the page outliving the
    // fade. The mode is set before the scene changes, so that home opens on the raid.
    TransitionManager::Instance().FadeOutTips(Tips::DispAreaAttr::Transit, kFadeTime, [] {
        NextHome().firstDispMode = QuestMode::RaidBoss;
        SceneHub().OnChangeScene(SceneNames::Result, SceneNames::Home);
    });
}

// The next fight at once.

void RaidBossResultScene::ResultRetryButton() {
    Sound().PlaySeOk();
    // The raid closed since the result: there is nothing to fight again.
    if (!RaidHub().raidInfo->CurrentRaid()) {
        DialogManager::CreateDialogDefault("HO_RAID_38", "HO_BTN_04", {}, DialogSizeType::M);
        // The retry button goes away, while the rest of the button area stays so that the player
        // can still leave.
        _retryButtonObj->SetActive(false);
        return;
    }
    QvApi::Boot_Login(Bind([this](BootLoginResultCode result, const std::vector<std::string>&) {
        if (result == BootLoginResultCode::Ok) {
            RequestRaidTokenCraete();
        }
    }));
}

void RaidBossResultScene::RequestRaidTokenCraete() {
    RaidDataInfo::RequestRaidTokenCreate(
        RaidTokenType::Start, "", Bind([this](std::shared_ptr<Response_raid_token_create> response) {
            const auto raid = RaidHub().raidInfo->CurrentRaid();
            // The ward is taken from the fight just finished, so the next one is fought in the
            // same ward. If the raid has closed in the meantime, 0 is sent as its event id.
            RequestRaidQuestSneak(RaidHub().raidInfo->raidId, raid ? raid->adventRaidId : 0,
                                  BattleHub().battleInfo->invasionBattleInfo.wardNumber, RaidHub().raidInfo->raidLevel,
                                  response->raidBattleToken);
        }),
        [] { NextHome().firstDispMode = QuestMode::Top; });
}

void RaidBossResultScene::RequestRaidQuestSneak(int raidId, int adventId, int areaNumber, int level,
                                                const std::string& token) {
    QvApi::Boot_Login(Bind([this, raidId, adventId, areaNumber, level, token](BootLoginResultCode result,
                                                                              const std::vector<std::string>&) {
        if (result != BootLoginResultCode::Ok) {
            return;
        }
        QvApi::Call_raidquest_sneak(
            Request_raidquest_Sneak(raidId, adventId, areaNumber, level, token),
            Bind([this, token](bool success, std::shared_ptr<Responce_raidquest_sneak> response) {
                if (!success) {
                    // A refused entry changes nothing: music, records and page stay as they were.
                    return;
                }
                // The result music stops before the jingle begins, so the two do not sound
                // together.
                Sound().StopBgm();
                Sound().PlayJingle(JingleInfoId::BattleStart, kJingleStopTime, kJingleFadeoutTime);
                // These replace the pair of the fight just reported; RequestResult will read the
                // new hash when the next fight ends.
                QvApi::AuthInfo().questToken = token;
                QvApi::AuthInfo().questHash = response->hash;
                BattleStartHub().SetRaidQuestRes(*response);
                CharaUtill::DeleteKeyFlg();
                // Deck numbers count from one and the party index from zero: deck 1 is index 0.
                BattleHub().battleInfo->partyIndex = UserInfoHub().UserInfoData().currentDeckNo - 1;
                TransitionManager::Instance().FadeOut(kFadeTime, Bind(&RaidBossResultScene::StartRaidBattle));
                // The milestone stores the battle with its new token and hash, and is saved after
                // the invasion effects are applied. Tutorial users skip both.
                if (!IsTutorialUser()) {
                    BattleStartHub().ApplyInvasionEffectBattle(*response);
                    BattleMilestone milestone;
                    milestone.SetRaidData(BattleHub().battleInfo, RaidHub().raidInfo, token, response->hash);
                    milestone.SaveNow();
                }
            }));
    }));
}

void RaidBossResultScene::StartRaidBattle() {
    // Called as the fade's callback. The battle becomes a raid before the standby scene is asked
    // for.
    BattleHub().battleInfo->ToRaidBattle();
    SceneHub().OnChangeScene(SceneNames::Result, SceneNames::BattleStandby);
}

} // namespace drevan
