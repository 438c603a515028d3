/*
 * Runs the windows that present an order's result: first the outcome, points and items, then the
 * units' experience and the news. Each result window keeps the result it was entered with and
 * passes it to the next one through the screen stack. The show in both is a state machine stepped
 * once a frame, whose states wait on a frame count or on their parts, and a pointer release jumps
 * ahead. A result marked as a view goes straight to the end state once its page has slid in. The
 * parts are built on the first `SetWindow` and filled before the machine starts.
 */
#include "invasion/windows/result_windows.h"

#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/device/input.h"
#include "invasion/dispatch/dispatch_manager.h"
#include "invasion/lists/invasion_list_window_base.h"
#include "invasion/model/invasion_info.h"
#include "invasion/top/invasion_top.h"
#include "invasion/windows/invasion_contents.h"
#include "invasion/windows/result_multi_list_window.h"
#include "invasion/windows/result_parts.h"
#include "invasion/windows/ward_select_window.h"
#include "ui/pages/page_entries.h"
#include "ui/pages/page_navigator.h"
#include "ui/pages/tween.h"

namespace drevan {

SCHEMA(ResultEffectParam,
       FIELDS(animStartFrame, alphaStartFrame, gaugeStartFrame, rewardStartFrame, rewardItemInterval));
SCHEMA(BaseResultWindow);
SCHEMA(BaseResultPointWindow);
SCHEMA(BaseResultExpWindow);
SCHEMA(ResultPointWindow);
SCHEMA(ResultFailedPointWindow);
SCHEMA(ResultExpWindow);
SCHEMA(ResultFailedExpWindow);
SCHEMA(ResultFailedWindow);

namespace {

// A dispatch's result is read through to its end: the header's buttons rest on each of its pages.
const PageEntry::Maker resultPages[] = {
    PageEntry::Maker({.page = transit::Home_DispatchResultPoint, .headerButtonsOff = true}),
    PageEntry::Maker({.page = transit::Home_DispatchResultExp, .headerButtonsOff = true}),
    PageEntry::Maker({.page = transit::Home_DispatchResultFailedPoint, .headerButtonsOff = true}),
    PageEntry::Maker({.page = transit::Home_DispatchResultFailedExp, .headerButtonsOff = true}),
};

// The title and button type are the same for the points and the experience; only the key of the
// button's text differs.
void SetCommonFrame(BaseInvasionWindow& window, const std::string& nextKey) {
    window.SetTitleText(Localize("HO_DIS_TIT_06"));
    window.SetButtonType(BasicWindowUIPart::ButtonType::Next);
    window.SetButtonText(Localize(nextKey), "");
}

} // namespace

// Every window of a result.

void BaseResultWindow::OnEnter(const DispatchResult& shown, Slide slide) {
    // Stored before the page is shown, because `SetWindow` and the state callbacks read it through
    // `result()`.
    _result = shown;
    Show(slide);
}

void BaseResultWindow::OnResume(Slide slide) {
    Show(slide);
}

void BaseResultWindow::Show(Slide slide) {
    // A window whose page did not come up must not stay on the stack. `ToFinish` relies on this
    // drop to find out that the page change failed.
    if (!ShowPage(pageMode(), slide) && Screens()) {
        Screens()->Drop(*this);
    }
}

bool BaseResultWindow::OnBackKey() {
    BackKeyClose();
    return true;
}

// The stack is emptied before the list opens, so that no window of the finished flow is left on it
// to come back to.
void BaseResultWindow::LeaveToList(InvasionListType list, Slide slide) {
    if (Screens()) {
        Screens()->Clear();
    }
    InvasionListWindowBase::ToInvasionList(list, slide);
}

// The points.

void BaseResultPointWindow::Initialize(std::shared_ptr<InvasionInfo> info, Ref<InvasionContents> uiParts,
                                       Callback<void(bool)> next, Callback<void(bool)> back, Callback<void()> close) {
    BaseInvasionWindow::Initialize(std::move(info), uiParts, std::move(next), std::move(back), std::move(close));
    SetButtonType(BasicWindowUIPart::ButtonType::Next);
    // This builds the machine but does not start it; `StartState` does, once there is a result to
    // show. Until then `OnFrame` leaves the show alone.
    InitState();
}

const ResultEffectParam& BaseResultPointWindow::effectParam() const {
    // A static, so that the reference returned without a parts manager stays valid after the call.
    static const ResultEffectParam none;
    return uiPartsManager ? uiPartsManager->resultEffectParam : none;
}

BaseResultPointWindow::ResultState BaseResultPointWindow::state() const {
    // The current state is asked for only once the machine has started. Before that the answer is
    // `WindowOpen`, which keeps the next button from acting.
    return stateMachine->started() ? stateMachine->CurrentState() : ResultState::WindowOpen;
}

// Builds the show as a chain: `WindowOpen`, `SuccessText`, `ImageText`, `GaugePoint`,
// `RewardItem`, `Finish`. The callbacks return the state to be in, so one that returns its own
// state waits there.
void BaseResultPointWindow::InitState() {
    using S = ResultState;
    stateMachine = std::make_unique<StateMachine<ResultState>>();
    // Shared by three states, which is why it returns the current state and not a fixed one. The
    // reset makes each start frame count from the entry into its own state, not from the start of
    // the show.
    const auto resetFrame = Bind([this] {
        stateFrame = 0;
        return stateMachine->CurrentState();
    });
    stateMachine->AddState(S::WindowOpen, Bind([this] {
                               // A viewed result is put in its end look while the page is still
                               // sliding in, so nothing is seen to animate.
                               if (result().isView) {
                                   reward->Skip(true);
                                   resultSituation->InitSkip();
                               }
                               return S::WindowOpen;
                           }),
                           Bind([this] { return UpdateWindowOpen(); }),
                           // The hub switched input off for the end animation.
                           Bind([] { InvasionContents::SetEventSystem(true); }));
    stateMachine->AddState(S::SuccessText, resetFrame, Bind([this] {
                               return UpdateAt(S::SuccessText, effectParam().animStartFrame, S::ImageText,
                                               &BaseResultPointWindow::PlayTitle);
                           }));
    stateMachine->AddState(S::ImageText, resetFrame, Bind([this] {
                               return UpdateAt(S::ImageText, effectParam().alphaStartFrame, S::GaugePoint,
                                               &BaseResultPointWindow::PlayText);
                           }));
    stateMachine->AddState(S::GaugePoint, resetFrame, Bind([this] {
                               return UpdateAt(S::GaugePoint, effectParam().gaugeStartFrame, S::RewardItem,
                                               &BaseResultPointWindow::PlayGauge);
                           }));
    stateMachine->AddState(S::RewardItem, Bind([this] {
                               // Both counters restart together, since an item's frame is worked
                               // out from `index` and compared with `stateFrame`.
                               stateFrame = 0;
                               index = 0;
                               return S::RewardItem;
                           }),
                           Bind([this] { return UpdateRewardItem(); }));
    // No callbacks: the window rests here until next or the back key moves it on.
    stateMachine->AddState(S::Finish, {});
}

BaseResultPointWindow::ResultState BaseResultPointWindow::UpdateWindowOpen() {
    // The show waits for the slide to end; only then does a viewed result go to `Finish` and any
    // other one to the title.
    if (!IsFinishTween()) {
        return ResultState::WindowOpen;
    }
    return result().isView ? ResultState::Finish : ResultState::SuccessText;
}

// Holds `state` until the count equals `frame`, then runs the step and moves on. As that same call
// leaves the state, the step runs once. With a frame of 30, counts below 30 return `state`, and 30
// plays the step and returns `next`.
BaseResultPointWindow::ResultState BaseResultPointWindow::UpdateAt(ResultState state, int frame, ResultState next,
                                                                   void (BaseResultPointWindow::*step)()) {
    if (stateFrame != frame) {
        return state;
    }
    (this->*step)();
    return next;
}

void BaseResultPointWindow::PlayTitle() {
    resultSituation->PlayAnim();
}

void BaseResultPointWindow::PlayText() {
    resultSituation->PlayTextAlphaAnim();
}

void BaseResultPointWindow::PlayGauge() {
    reward->PlayGaugeCount();
}

BaseResultPointWindow::ResultState BaseResultPointWindow::UpdateRewardItem() {
    const ResultEffectParam& param = effectParam();
    // With a start frame of 10 and an interval of 5, items pop at frames 10, 15 and 20. The
    // interval has to be at least 1, because the count has already moved on when the next item's
    // frame is compared. Once `PlayItemAnim` returns false, `index` stays, and the count has
    // passed its frame for good.
    if (stateFrame == param.rewardStartFrame + index * param.rewardItemInterval && reward->PlayItemAnim(index)) {
        ++index;
    }
    // Popping the last item does not end the state; the reward part's flag does, so the last
    // animation can play out.
    return reward->IsFinishedItem ? ResultState::Finish : ResultState::RewardItem;
}

void BaseResultPointWindow::SetWindow() {
    // The parts are made once and kept for later results; `StartState` refills them.
    if (!isInitialized) {
        resultSituation = InvasionContents::InstantiateUIPart(uiPartsManager->resultSituationTemplate(), PartsParent());
        resultSituation->Initialize(invasionInfo, result());
        resultSituation->SetPosition({0, 358});
        reward = AddPart(uiPartsManager->resultRewardTemplate(), {0, -154});
        SetCommonFrame(*this, "HO_INV_COM_28");
        isInitialized = true;
    }
    StartState();
    OnFinishSetWindow();
}

void BaseResultPointWindow::StartState() {
    // On a way back in the machine and the parts are left untouched, so the window appears as it
    // was left.
    if (isBackIn) {
        return;
    }
    // Entered again before the hub next sets the way in, it keeps its show; it always comes in from the left.
    isBackIn = true;
    resultSituation->ResetEffects();
    resultSituation->UpdateDisp(result());
    reward->SetRewardAll(result());
    // Started last, since `WindowOpen`'s entry may skip the parts to their end, and that has to
    // act on the new result's items and texts.
    stateMachine->Start(ResultState::WindowOpen);
}

void BaseResultPointWindow::OnFrame() {
    Super::OnFrame();
    if (!stateMachine->started()) {
        return;
    }
    stateMachine->UpdateState();
    ++stateFrame;
    // Read after the update, so a release in the frame that reaches `Finish` finds nothing left to
    // skip.
    if (Input::primaryReleased()) {
        Skip();
    }
}

void BaseResultPointWindow::Skip() {
    // A release during the slide is ignored, and one in `Finish` must not run the parts' skips
    // again.
    if (!IsFinishTween() || state() == ResultState::Finish) {
        return;
    }
    // Both parts are brought to their end before the state changes, because `Finish` does nothing
    // to them itself.
    resultSituation->Skip();
    reward->Skip(false);
    stateMachine->ChangeState(ResultState::Finish);
}

void BaseResultPointWindow::ToNext() {
    // The base class is named on purpose: the virtual `NextButton` of this class calls `ToNext`,
    // and the two would call each other without end.
    BaseInvasionWindow::NextButton();
    reward->OnFinish();
}

void BaseResultPointWindow::NextButton() {
    if (state() == ResultState::Finish) {
        ToNext();
    }
}

// The key first skips the show and, once it is over, does the same as next.
void BaseResultPointWindow::BackKeyClose() {
    if (state() == ResultState::Finish) {
        ToNext();
        return;
    }
    Skip();
    Sound().PlaySeOk();
}

void BaseResultPointWindow::ToFinish(const DispatchResult& shown) {
    // `shown` is captured by copy, because the callback may run after the caller's result is gone.
    // A result without ward data passes ward number 0.
    resultScreens.PlayEndAnim(shown.wardData ? shown.wardData->wardNumber : 0, Bind([this, shown] {
                                  // The result page gives input back once it is open; when the page could not be
                                  // changed, nothing would.
                                  ScreenStack* screens = Screens();
                                  if (screens) {
                                      screens->Start(*this, shown);
                                  }
                                  // Entering the window drops it again when its page fails to
                                  // show, so its absence from the stack means that `WindowOpen`
                                  // will not be there to turn input on.
                                  if (!screens || !screens->Contains(*this)) {
                                      InvasionContents::SetEventSystem(true);
                                  }
                              }));
}

void ResultPointWindow::Open() {
    BaseResultPointWindow::Open();
    if (PageNavigator::IsExist()) {
        PageNavigator::Instance().SetFooterActive(false);
    }
}

void ResultPointWindow::ToFinishSuccess(const DispatchResult& shown) {
    ToFinish(shown);
}

void ResultPointWindow::ToResultExp(Slide slide) {
    // Does nothing when there is no stack or the experience window was not set.
    PushResult(resultScreens.exp, slide);
}

void ResultPointWindow::MoveBack() {
    // Back from the first window ends the flow, so the stack is emptied before the map opens.
    if (Screens()) {
        Screens()->Clear();
    }
    InvasionTop::ToInvasionTop();
}

void ResultFailedPointWindow::ToFinishFailed(const DispatchResult& shown) {
    ToFinish(shown);
}

void ResultFailedPointWindow::ToResultFailedExp(Slide slide) {
    PushResult(resultScreens.failedExp, slide);
}

// The experience.

BaseResultExpWindow::ResultState BaseResultExpWindow::state() const {
    // Before the start this reads as `EXP`, so `IsFinishState` is false and next does not act.
    return stateMachine->started() ? stateMachine->CurrentState() : ResultState::EXP;
}

// Each call makes a new machine and starts it, so the show begins again every time `SetWindow`
// runs. The path is `EXP`, `NewInfoEffect`, `NewInfoText`, `Finish`; without news it goes from
// `EXP` straight to `Finish`.
void BaseResultExpWindow::InitializeState() {
    using S = ResultState;
    stateFrame = 0;
    stateMachine = std::make_unique<StateMachine<ResultState>>();
    stateMachine->AddState(S::EXP, Bind([this] {
                               if (result().isView) {
                                   // A viewed result has its news visible from the start, as it
                                   // never passes through the fade.
                                   information->SetCanvasAlpha(1);
                               }
                               return S::EXP;
                           }),
                           Bind([this] {
                               // The order matters: nothing is judged while the page slides, then
                               // a viewed result ends its count-up at once, and only a fresh one
                               // waits for the rows.
                               if (IsTween()) {
                                   return S::EXP;
                               }
                               if (result().isView) {
                                   SkipExp();
                                   return S::Finish;
                               }
                               if (!IsFinishExp()) {
                                   return S::EXP;
                               }
                               const bool hasNews =
                                   result().GetNewInfo().GetNewInfoType() != NewInfo::NewInfoType::None;
                               return hasNews ? S::NewInfoEffect : S::Finish;
                           }));
    stateMachine->AddState(S::NewInfoEffect, Bind([this] {
                               switch (result().GetNewInfo().GetNewInfoType()) {
                               case NewInfo::NewInfoType::AreaEffect: information->PlayEffectArea(); break;
                               case NewInfo::NewInfoType::QuestUnlock: information->PlayEffectEvent(); break;
                               default: break;
                               }
                               return S::NewInfoEffect;
                           }),
                           Bind([this] { return stateFrame >= 6 ? S::NewInfoText : S::NewInfoEffect; }));
    stateMachine->AddState(S::NewInfoText, {}, Bind([this] {
                               // The news fades in over 60 frames: frame 30 gives 0.5. The alpha
                               // is set before the check, so at frame 60, where the state ends, it
                               // is exactly 1.
                               information->SetCanvasAlpha(std::min(1.0f, float(stateFrame) / 60));
                               return stateFrame > 59 ? S::Finish : S::NewInfoText;
                           }));
    stateMachine->AddState(S::Finish, {});
    // The waits of 6 and 60 frames both count from their state's entry, so the count restarts on
    // each change.
    stateMachine->SetCallbackOnChange(Bind([this] { stateFrame = 0; }));
    stateMachine->Start(S::EXP);
}

void BaseResultExpWindow::SetWindow() {
    if (!isInitialized) {
        resultExp = AddPart(uiPartsManager->resultExpTemplate(), {0, 213});
        information = AddPart(uiPartsManager->resultInformationTemplate(), {0, -150});
        SetCommonFrame(*this, "HO_INV_COM_31");
    }
    isInitialized = true;
    resultExp->UpdateCharaList(result());
    resultExp->SetExpValue(result());
    information->SetResult(result(), Bind([this] { Close(); }));
    OnFinishSetWindow();
    // Comes after the parts have their result, because `EXP`'s entry may already act on the news
    // part.
    InitializeState();
}

void BaseResultExpWindow::OnFrame() {
    Super::OnFrame();
    if (!stateMachine->started()) {
        return;
    }
    stateMachine->UpdateState();
    ++stateFrame;
    if (Input::primaryReleased()) {
        Skip();
    }
}

bool BaseResultExpWindow::IsTween() const {
    // Having no tween counts as not sliding.
    return pageTween && pageTween->GetProgress() < 1;
}

bool BaseResultExpWindow::IsFinishExp() const {
    // When the total is 0 the count-up counts as finished, whatever the rows report.
    return !resultExp->IsExpPlaying() || !resultExp->IsEnableExp();
}

void BaseResultExpWindow::Skip() {
    if (!IsFinishTween()) {
        return;
    }
    // In `EXP` only the numbers jump; the next update finds the count-up done and moves on, so the
    // news still gets its effect and fade. The short `NewInfoEffect` cannot be skipped.
    switch (state()) {
    case ResultState::NewInfoText: SkipNewInfo(); break;
    case ResultState::EXP: SkipExp(); break;
    default: break;
    }
}

void BaseResultExpWindow::SkipExp() {
    resultExp->Skip();
}

void BaseResultExpWindow::SkipNewInfo() {
    // The alpha is set by hand, since leaving `NewInfoText` early stops the fade wherever it was.
    information->SetCanvasAlpha(1);
    stateMachine->ChangeState(ResultState::Finish);
}

void BaseResultExpWindow::NextButton() {
    if (!IsTween() && IsFinishState()) {
        BaseInvasionWindow::NextButton();
    }
}

void BaseResultExpWindow::debugCheckEffect() {
    // Hides the news so that it can fade in again; the units' rows are not refilled here.
    information->SetCanvasAlpha(0);
    InitializeState();
}

void ResultExpWindow::ToNextExpWindow() {
    ScreenStack* screens = Screens();
    // The list of several results is returned to only if it is on the stack, below this window; it
    // may be set and yet not be part of this flow.
    if (screens && resultScreens.multi && screens->Contains(*resultScreens.multi)) {
        screens->PopTo(*this, *resultScreens.multi, Slide::Back);
        return;
    }
    LeaveToList(InvasionListType::Dispatch, Slide::Forward);
}

void ResultExpWindow::ToResultPoint() {
    if (Screens()) {
        Screens()->Pop(*this, Slide::Back);
    }
}

void BaseResultExpWindow::OfferRescues() {
    const auto leave = [this](InvasionListType list) {
        // `list` is copied into each callback, because the dialog may call it after this method
        // has returned.
        return Bind([this, list](bool isBackIn) { LeaveToList(list, SlideOf(isBackIn)); });
    };
    uiPartsManager->OpenDispatchFailedDialog(result().EscapeTime(), leave(InvasionListType::Rescue),
                                             leave(InvasionListType::Dispatch));
}

// The ward page.

void ResultFailedWindow::SetWindow() {
    // The parts are created and placed on the first call only; later calls just report that the
    // window is set.
    if (!isInitialized) {
        wardImage = InvasionContents::InstantiateUIPart(uiPartsManager->wardImageTemplate(), PartsParent());
        wardImage->Initialize("");
        wardImage->SetPosition({0, 300});
        wardSituation = InvasionContents::InstantiateUIPart(uiPartsManager->wardSituationTemplate(), PartsParent());
        wardSituation->Initialize(false, InvasionUnitState::All);
        wardSituation->SetPosition({0, -30});
        wardSituation->SetScale({0.75f, 0.75f});
        wardEffect = AddPart(uiPartsManager->wardEffectTemplate(), {0, -250});
        isInitialized = true;
    }
    OnFinishSetWindow();
}

} // namespace drevan
