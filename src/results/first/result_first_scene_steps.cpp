/*
 * Drives the page's sequence of steps and the turn to the page that follows. OnFrame notes a press
 * and updates the state machine; a step's enter function starts a count or passes straight on, and
 * the step ends through the count's callback, a tap or a timer. NextProgress picks the following
 * step, with or without a pause in Wait. Once CountUpEnd has shown the buttons, NextPage prepares
 * the following page and OnLateFrame slides the counts out. RegisterStates has to run before any
 * of this, as it creates the state machine that the steps ask for the current state.
 */
#include "results/first/result_first_scene.h"

#include "assets/sound/sound_manager.h"
#include "battle/flow/battle_info.h"
#include "engine/core/clock.h"
#include "engine/core/math.h"
#include "engine/device/input.h"
#include "engine/scene/ui_rect.h"
#include "results/dialogs/result_total_damage_dialog.h"
#include "results/first/result_mode_page.h"
#include "results/first/result_party_unit.h"
#include "results/invasion_result_link.h"
#include "results/rewards/result_scene.h"
#include "ui/animation/all_alpha_animation.h"
#include "ui/animation/placement_animations.h"
#include "ui/widgets/auto_count_up.h"
#include "ui/widgets/text_fade_changer.h"

#include <algorithm>

namespace drevan {

namespace {
// Every count adds a 120th of its total a tick, one tick a frame at most, and the counts follow one another with a
// pause between: the form is fixed, so a unit's row keeps its old experience until its count's turn, a few
// seconds in. A tap hurries each count to its end.
constexpr float kCountInterval = 0.01f;
constexpr float kStepPause = 0.3f;
constexpr float kPageTurnTime = 0.3f;
} // namespace

void ResultFirstScene::RegisterStates() {
    _stateMachine = std::make_unique<StateMachine<Progress>>();
    auto& machine = *_stateMachine;
    // For steps with nothing to do by themselves: the function returns its own step, so the
    // machine remains there until something else changes it.
    const auto stay = [](Progress step) { return [step] { return step; }; };
    machine.AddState(Progress::None, stay(Progress::None), stay(Progress::None));
    machine.AddState(Progress::Affiliation, Bind(&ResultFirstScene::EnterAffiliation),
                     Bind(&ResultFirstScene::UpdateAffiliation));
    machine.AddState(Progress::RewardInvasionPoint, Bind(&ResultFirstScene::EnterInvasionPoint),
                     Bind(&ResultFirstScene::UpdateCount), Bind(&ResultFirstScene::ExitCount));
    machine.AddState(Progress::RewardGold, Bind(&ResultFirstScene::EnterGold), Bind(&ResultFirstScene::UpdateCount),
                     Bind(&ResultFirstScene::ExitCount));
    machine.AddState(Progress::RewardExp, Bind(&ResultFirstScene::EnterExp), Bind(&ResultFirstScene::UpdateExp));
    machine.AddState(Progress::RewardUnitExp, Bind(&ResultFirstScene::EnterUnitExp),
                     Bind(&ResultFirstScene::UpdateUnitExp));
    machine.AddState(Progress::CountUpEnd, Bind(&ResultFirstScene::EnterCountUpEnd), stay(Progress::CountUpEnd));
    machine.AddState(Progress::Wait, Bind(&ResultFirstScene::EnterWait), Bind(&ResultFirstScene::UpdateWait));
}

// Has to be called while the step being left is still current, because the lookup starts from it.
// The result is kept in _nextProgress, as Wait itself could not tell which step it came from.
ResultFirstScene::Progress ResultFirstScene::NextProgress(bool skipWait) {
    _nextProgress = StepAfter(_progressList, _stateMachine->CurrentState(), Progress::None);
    return skipWait ? _nextProgress : Progress::Wait;
}

ResultFirstScene::Progress ResultFirstScene::EnterWait() {
    _stateWaitTime = kStepPause;
    return Progress::Wait;
}

ResultFirstScene::Progress ResultFirstScene::UpdateWait() {
    _stateWaitTime -= Clock::delta();
    return _stateWaitTime <= 0 ? _nextProgress : Progress::Wait;
}

// Shows the gauge as it stood before the battle. The stored points already include the gain, so it
// is taken off the player's side: 1000 points with a gain of 50 are drawn as 950. The values are
// unsigned, so the gain must not exceed that side's points.
ResultFirstScene::Progress ResultFirstScene::EnterAffiliation() {
    timeCnt = 0;
    if (!_affiliationGauge) {
        return NextProgress(true);
    }
    _affiliationGauge->SetActive(true);
    // The points before the battle: the player's side has yet to gain.
    const uint64_t gain = _resultData.gainInvasionPoint;
    const InvasionResultLink& invasion = *InvasionResultLink::Get();
    if (invasion.Affiliation() == InvasionSide::Drevan) {
        invasion.ShowGaugePoints(*_affiliationGauge, _invasionPointDrevan - gain, 0, _invasionPointHuman, 0);
    } else {
        invasion.ShowGaugePoints(*_affiliationGauge, _invasionPointDrevan, 0, _invasionPointHuman - gain, 0);
    }
    // Either animation may be absent from the scene; those present start together.
    for (const Ref<UIAnimation>& entrance :
         {Ref<UIAnimation>(_affiliationAnimAlpha), Ref<UIAnimation>(_affiliationAnimPos)}) {
        if (entrance) {
            entrance->Play(false);
        }
    }
    return Progress::Affiliation;
}

ResultFirstScene::Progress ResultFirstScene::UpdateAffiliation() {
    // The gauge stands for one second before the pause of Wait begins.
    if (timeCnt >= 1.0f) {
        return NextProgress(false);
    }
    timeCnt += Clock::delta();
    return Progress::Affiliation;
}

// The counts call this when they run out, outside the step's own update, so it changes the state
// itself instead of returning the next one.
void ResultFirstScene::NextProgressByCount() {
    _stateMachine->ChangeState(NextProgress(false));
}

ResultFirstScene::Progress ResultFirstScene::EnterInvasionPoint() {
    const uint64_t gain = _resultData.gainInvasionPoint;
    if (!_countUpRewardInvasionPoint) {
        return NextProgress(true);
    }
    // With no gain the number reads 0 without a plus sign; the count gets no callback, and the
    // step passes on at once without a pause.
    if (gain == 0) {
        _countUpRewardInvasionPoint->CountStart(0, 0, 1, kCountInterval, {}, "{0}", false);
        if (_effectTextInvasionPoint) {
            _effectTextInvasionPoint->UpdateText();
        }
        return NextProgress(true);
    }
    // Draws the gain as a separate share on top of the earlier points: 950 and 50, where
    // EnterAffiliation drew 950 and 0.
    if (_affiliationGauge) {
        const InvasionResultLink& invasion = *InvasionResultLink::Get();
        if (invasion.Affiliation() == InvasionSide::Drevan) {
            invasion.ShowGaugePoints(*_affiliationGauge, _invasionPointDrevan - gain, gain, _invasionPointHuman, 0);
        } else {
            invasion.ShowGaugePoints(*_affiliationGauge, _invasionPointDrevan, 0, _invasionPointHuman - gain, gain);
        }
    }
    // The count works on int, so a gain up to 2147483647 comes through unchanged.
    const int total = int(uint32_t(gain));
    _countUpRewardInvasionPoint->CountStart(0, total, float(total) / float(ResultScene::_countFrameNum), kCountInterval,
                                            Bind(&ResultFirstScene::NextProgressByCount), "+{0}", false);
    if (_effectTextInvasionPoint) {
        _effectTextInvasionPoint->UpdateText();
    }
    Sound().PlaySeResultCountUp();
    // From here OnFrame accepts a press as a wish to hurry the count.
    _isSkip = true;
    return Progress::RewardInvasionPoint;
}

ResultFirstScene::Progress ResultFirstScene::EnterGold() {
    const int total = _resultData.gainCoin;
    if (total < 1) {
        // No coins: the count says 0, as the invasion points do, rather than leaving the caption without a number.
        _countUpRewardGold->CountStart(0, 0, 1, kCountInterval, {}, "{0}", false);
        // A press noted earlier is dropped here; otherwise it would carry over and hurry the next
        // step that reads it.
        _inputSkip = false;
        return NextProgress(true);
    }
    _countUpRewardGold->CountStart(0, total, float(total) / float(ResultScene::_countFrameNum), kCountInterval,
                                   Bind(&ResultFirstScene::NextProgressByCount), "+{0}", false);
    _effectTextGolod->UpdateText();
    Sound().PlaySeResultCountUp();
    _isSkip = true;
    return Progress::RewardGold;
}

// Only a tap ends the step from here, and then without a pause; a count that runs its full course
// leaves through NextProgressByCount and does pause.
ResultFirstScene::Progress ResultFirstScene::UpdateCount() {
    if (_inputSkip) {
        _inputSkip = false;
        return NextProgress(true);
    }
    return _stateMachine->CurrentState();
}

// Shared by the credit and the invasion points, so it relies on the current state still being the
// step that is left. Skipping the count puts its final number on screen when a tap cut it short.
void ResultFirstScene::ExitCount() {
    const Progress step = _stateMachine->CurrentState();
    const auto& count = step == Progress::RewardGold ? _countUpRewardGold : _countUpRewardInvasionPoint;
    if (count) {
        count->Skip();
    }
    Sound().StopSe();
}

ResultFirstScene::Progress ResultFirstScene::EnterCountUpEnd() {
    for (const auto& button : _bottomButton) {
        button->SetActive(true);
    }
    return Progress::CountUpEnd;
}

void ResultFirstScene::OnFrame() {
    Super::OnFrame();
    // While the rank-up dialog is open, neither presses nor steps are processed; its closing
    // callback resumes the sequence.
    if (_isDialogDisp || !_stateMachine) {
        return;
    }
    // Read before the update, so a press takes effect in the same frame.
    if (Input::primaryPressed() && _isSkip) {
        _inputSkip = true;
    }
    _stateMachine->UpdateState();
}

// Once all the following objects are active the page has turned and cannot turn again. An empty
// list also blocks the turn, because all_of is true for no elements.
bool ResultFirstScene::IsEnableChangeNextPage() const {
    return !_bottomButton.empty() && _bottomButton.front()->activeInHierarchy() && _stateMachine &&
           _stateMachine->CurrentState() == Progress::CountUpEnd && !_isAnimating &&
           !std::ranges::all_of(_nextPageObj, [](const auto& page) { return page->active(); });
}

void ResultFirstScene::NextPage() {
    if (!IsEnableChangeNextPage()) {
        return;
    }
    Sound().PlaySeOk();
    _initialPosition = _contentRectTransform->anchoredPosition();
    // A wide window makes the pages wider than they are drawn for: the rewards stand one whole screen to the right,
    // and the counts leave by as much, or their right edge stays in sight.
    const float width = std::max(_pageWidth, _contentRectTransform->width());
    const auto placeRight = [width](SceneObject& page) {
        const auto rect = page.rect();
        rect->SetAnchoredPosition({width, rect->anchoredPosition().y});
    };
    if (_storyResult) {
        placeRight(_storyResult->object());
    }
    const Ref<ResultModePage> modePage = ModePage();
    if (modePage) {
        placeRight(modePage->object());
    }
    // The strip travels as far left as the next page stands to the right: with a page width of
    // 750, a strip 900 wide gives 900 for both, while one of 600 still gives 750.
    _destPosition = {-width, _initialPosition.y};
    _animationStart = Clock::time();
    // Starts the movement in OnLateFrame and, through IsEnableChangeNextPage, refuses a second
    // turn meanwhile.
    _isAnimating = true;
    for (const auto& row : _resultPartyUnit) {
        row->DestroyEffect();
    }
    for (const auto& page : _nextPageObj) {
        page->SetActive(true);
    }
    // A mode page that has its result takes precedence; the story result is then not filled,
    // though it was placed as well.
    if (modePage) {
        modePage->ShowResult();
    } else if (_storyResult && _storyData) {
        _storyResult->Init(_storyData, _resultType);
        if (_resultType == QuestType::Story) {
            _storyResult->InitStoryData(_questTitleStr, _questgroupNumStr, _questNumStr, _questDifficaltyType,
                                        _questImageStr);
        } else if (_resultType == QuestType::Event) {
            // Takes the group number before the title, whereas InitStoryData takes the title
            // first. All are strings, so the compiler would not notice a swap.
            _storyResult->InitEventData(_questgroupNumStr, _questTitleStr, _questNumStr, _questEventBanner);
        }
    }
}

void ResultFirstScene::OnLateFrame() {
    if (!_isAnimating) {
        return;
    }
    const float t = (Clock::time() - _animationStart) / kPageTurnTime;
    Vec2 position = _destPosition;
    // The last step uses the exact destination, whatever the frame time. Clearing _isAnimating
    // first means the following page's DispStart runs once per turn.
    if (t >= 1) {
        _isAnimating = false;
        if (const Ref<ResultModePage> modePage = ModePage()) {
            modePage->DispStart();
        } else if (_storyResult) {
            _storyResult->DispStart();
        }
    } else {
        // Two flat keys: an ease in and out.
        const float eased = t * t * (3 - 2 * t);
        // The curve starts and ends slowly: at a quarter of the time, 0.0625 * 2.5 gives about
        // 0.16 of the way, at half the time exactly 0.5.
        position = _initialPosition + (_destPosition - _initialPosition) * eased;
    }
    // Both strips get the same position, computed from where the first one stood; the second is
    // optional.
    for (const auto& strip : {_contentRectTransform, _contentRectTransformF}) {
        if (strip) {
            strip->SetAnchoredPosition(position);
        }
    }
}

void ResultFirstScene::OnClickTotalDamage() {
    if (!_isAnimating) {
        totalDamageDialog->Open();
    }
}

Ref<ResultModePage> ResultFirstScene::ReportingPage() const {
    switch (_resultType) {
    case QuestType::PvP: return _pvpResult;
    case QuestType::Raid: return _raidResult;
    default: return {};
    }
}

// Until the mode's page has a result it counts as absent, so NextPage and OnLateFrame fall back to
// the story result.
Ref<ResultModePage> ResultFirstScene::ModePage() const {
    const Ref<ResultModePage> page = ReportingPage();
    return page && page->HasResult() ? page : Ref<ResultModePage>();
}

// Offers the key from the front to the back: the mode page, the story result once a following
// object is active, the damage dialog, then the page turn. A page that declines the key lets it
// pass on to the next.
void ResultFirstScene::BackKeyClose() {
    const Ref<ResultModePage> modePage = ModePage();
    if (modePage && modePage->object().activeInHierarchy() && modePage->TakeBackKey()) {
        return;
    }
    if (_storyResult && std::ranges::any_of(_nextPageObj, [](const auto& page) { return page->active(); }) &&
        _storyResult->BackKeyClose()) {
        return;
    }
    if (totalDamageDialog->IsShown()) {
        totalDamageDialog->onClickClose();
    } else if (IsEnableChangeNextPage()) {
        NextPage();
    } else {
        // Set without asking _isSkip, unlike a press on the screen, so the wish is held until a
        // step reads it.
        _inputSkip = true;
    }
}

} // namespace drevan
