#pragma once

#include "invasion/dispatch/dispatch_data.h"
#include "invasion/lists/list_enums.h"
#include "invasion/windows/base_invasion_window.h"
#include "invasion/windows/dispatch_results.h"
#include "invasion/windows/result_effect_param.h"
#include "shell/state_machine.h"
#include "ui/pages/modes/dispatch.h"

namespace drevan {

class ResultExpUIPart;
class ResultExpWindow;
class ResultFailedExpWindow;
class ResultFailedPointWindow;
class ResultInformationUIPart;
class ResultMultiListWindow;
class ResultPointWindow;
class ResultRewardUIPart;
class ResultSituationUIPart;
class WardEffectUIPart;
class WardImageUIPart;
class WardSituationUIPart;

/// A window of an order's result: a screen entered with the result it shows, on the page that its kind names.
/// The back key reaches its own `BackKeyClose`.
class BaseResultWindow : public BaseInvasionWindow, public ScreenOf<DispatchResult> {
public:
    virtual TransitMode pageMode() const = 0;
    bool isOnTransitMode(TransitMode mode) const final { return mode == pageMode(); }
    bool ShowsMode(TransitMode mode) const override { return isOnTransitMode(mode); }
    /// Shows `result`, which it keeps, and its page; a page that the host did not show takes it off the stack.
    void OnEnter(const DispatchResult& result, Slide slide) override;
    /// Comes back, from the left after a back step, with its show as it was left.
    void OnResume(Slide slide) override;
    bool OnBackKey() override;
    const DispatchResult& result() const { return _result; }
    /// The result's other windows, which it leads to; once, as the scene is set up.
    void SetScreens(const DispatchResultScreens& screens) { resultScreens = screens; }

protected:
    /// Its page, coming in with that slide; off the stack when the host did not change pages.
    void Show(Slide slide);
    /// The next window of the result, over this one, entered with the same result.
    template <class Screen>
    void PushResult(const Ref<Screen>& next, Slide slide) {
        if (Screens() && next) {
            Screens()->Push(*this, *next, result(), slide);
        }
    }
    /// Ends the flow, to that list.
    void LeaveToList(InvasionListType list, Slide slide);

    DispatchResultScreens resultScreens;

private:
    COMPONENT(BaseResultWindow, BaseInvasionWindow);
    DispatchResult _result;
};

/// The first window of an order's result: the ward and the outcome's title, a report, the points on the sides'
/// gauge, then the items popping in. A release of the pointer anywhere skips to the end; next acts only there.
class BaseResultPointWindow : public BaseResultWindow {
public:
    NESTED_ENUM(ResultState, WindowOpen, SuccessText, ImageText, GaugePoint, RewardItem, Finish);

    void Initialize(std::shared_ptr<InvasionInfo> info, Ref<InvasionContents> uiParts, Callback<void(bool)> next,
                    Callback<void(bool)> back, Callback<void()> close) override;
    void InitState();
    void StartState();
    void Skip();
    void ToNext();
    void NextButton() override;
    void BackKeyClose() override;
    void ResetFrame() { stateFrame = 0; }
    ResultState state() const;
    const ResultEffectParam& effectParam() const;

protected:
    void OnFrame() override;
    void SetWindow() override;
    /// After the end animation of a dispatch, this first window of `shown`: it begins a flow of its own.
    void ToFinish(const DispatchResult& shown);

    Ref<ResultSituationUIPart> resultSituation;
    Ref<ResultRewardUIPart> reward;
    std::unique_ptr<StateMachine<ResultState>> stateMachine = std::make_unique<StateMachine<ResultState>>();
    int stateFrame = 0;
    int index = 0;

private:
    COMPONENT(BaseResultPointWindow, BaseResultWindow);
    ResultState UpdateWindowOpen();
    ResultState UpdateAt(ResultState state, int frame, ResultState next, void (BaseResultPointWindow::*step)());
    ResultState UpdateRewardItem();
    void PlayTitle();
    void PlayText();
    void PlayGauge();
};

/// The second window of an order's result: each unit's experience counting up, then the news the order brought.
class BaseResultExpWindow : public BaseResultWindow {
public:
    NESTED_ENUM(ResultState, EXP, NewInfoEffect, NewInfoText, Finish);

    void InitializeState();
    void Skip();
    void SkipExp();
    void SkipNewInfo();
    bool IsTween() const;
    bool IsFinishExp() const;
    bool IsFinishState() const { return state() == ResultState::Finish; }
    void NextButton() override;
    /// Plays the show again, to look at its effects.
    void debugCheckEffect();
    ResultState state() const;

protected:
    void OnFrame() override;
    void SetWindow() override;

    /// The dialog after a failure: on to the rescues, or back to the dispatches, either of which ends the flow;
    /// closed, it leaves the player here.
    void OfferRescues();

    Ref<ResultExpUIPart> resultExp;
    Ref<ResultInformationUIPart> information;
    std::unique_ptr<StateMachine<ResultState>> stateMachine = std::make_unique<StateMachine<ResultState>>();
    int stateFrame = 0;

private:
    COMPONENT(BaseResultExpWindow, BaseResultWindow);
};

/// The points of an order that went well. Next leads to its experience.
class ResultPointWindow : public BaseResultPointWindow {
public:
    TransitMode pageMode() const override { return transit::Home_DispatchResultPoint; }
    void Open() override;
    /// After the end animation of a dispatch, the first window of its result: it begins a flow of its own.
    void ToFinishSuccess(const DispatchResult& result);
    void ToResultExp(Slide slide);

protected:
    void MoveNext() override { ToResultExp(Slide::Forward); }
    /// To the map.
    void MoveBack() override;

private:
    COMPONENT(ResultPointWindow, BaseResultPointWindow);
};

/// The points of an order that failed. Next and back lead to its experience.
class ResultFailedPointWindow : public BaseResultPointWindow {
public:
    TransitMode pageMode() const override { return transit::Home_DispatchResultFailedPoint; }
    void ToFinishFailed(const DispatchResult& result);
    void ToResultFailedExp(Slide slide);

protected:
    void MoveNext() override { ToResultFailedExp(Slide::Forward); }
    void MoveBack() override { ToResultFailedExp(Slide::Back); }

private:
    COMPONENT(ResultFailedPointWindow, BaseResultPointWindow);
};

/// The experience of an order that went well. The back key moves on at once.
class ResultExpWindow : public BaseResultExpWindow {
public:
    TransitMode pageMode() const override { return transit::Home_DispatchResultExp; }
    void BackKeyClose() override { OnNextCallback(); }
    /// Back to the list of several results when the result came from there, or else to the list of dispatches.
    void ToNextExpWindow();
    /// Back to the points.
    void ToResultPoint();

protected:
    void MoveNext() override { ToNextExpWindow(); }
    void MoveBack() override { ToResultPoint(); }

private:
    COMPONENT(ResultExpWindow, BaseResultExpWindow);
};

/// The experience of an order that failed. The back key acts only once the show is over. Next offers the rescues,
/// back leads to the list of dispatches.
class ResultFailedExpWindow : public BaseResultExpWindow {
public:
    TransitMode pageMode() const override { return transit::Home_DispatchResultFailedExp; }
    void BackKeyClose() override { NextButton(); }

protected:
    void MoveNext() override { OfferRescues(); }
    void MoveBack() override { LeaveToList(InvasionListType::Dispatch, Slide::Back); }

private:
    COMPONENT(ResultFailedExpWindow, BaseResultExpWindow);
};

/// A ward's picture, its situation over every state of units and its effects, on the page of the ward select. No
/// road opens it.
class ResultFailedWindow : public BaseInvasionWindow {
public:
    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Home_DispatchWardSelect; }

protected:
    void SetWindow() override;

private:
    COMPONENT(ResultFailedWindow, BaseInvasionWindow);

    Ref<WardImageUIPart> wardImage;
    Ref<WardSituationUIPart> wardSituation;
    Ref<WardEffectUIPart> wardEffect;
};

} // namespace drevan
