#pragma once

#include "invasion/windows/base_invasion_window.h"
#include "invasion/windows/result_effect_param.h"
#include "shell/state_machine.h"
#include "ui/pages/modes/dispatch.h"

namespace drevan {

class ResultExpUIPart;
class ResultInformationUIPart;
class ResultRewardUIPart;
class ResultSituationUIPart;
class WardEffectUIPart;
class WardImageUIPart;
class WardSituationUIPart;

/// The first window of an order's result: the ward and the outcome's title, a report, the points on the sides'
/// gauge, then the items popping in. A release of the pointer anywhere skips to the end; next acts only there.
class BaseResultPointWindow : public BaseInvasionWindow {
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

    Ref<ResultSituationUIPart> resultSituation;
    Ref<ResultRewardUIPart> reward;
    std::unique_ptr<StateMachine<ResultState>> stateMachine = std::make_unique<StateMachine<ResultState>>();
    int stateFrame = 0;
    int index = 0;

private:
    COMPONENT(BaseResultPointWindow, BaseInvasionWindow);
    ResultState UpdateWindowOpen();
    ResultState UpdateAt(ResultState state, int frame, ResultState next, void (BaseResultPointWindow::*step)());
    ResultState UpdateRewardItem();
    void PlayTitle();
    void PlayText();
    void PlayGauge();
};

/// The second window of an order's result: each unit's experience counting up, then the news the order brought.
class BaseResultExpWindow : public BaseInvasionWindow {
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

    Ref<ResultExpUIPart> resultExp;
    Ref<ResultInformationUIPart> information;
    std::unique_ptr<StateMachine<ResultState>> stateMachine = std::make_unique<StateMachine<ResultState>>();
    int stateFrame = 0;

private:
    COMPONENT(BaseResultExpWindow, BaseInvasionWindow);
};

/// The points of an order that went well.
class ResultPointWindow : public BaseResultPointWindow {
public:
    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Home_DispatchResultPoint; }
    void Open() override;

private:
    COMPONENT(ResultPointWindow, BaseResultPointWindow);
};

/// The points of an order that failed.
class ResultFailedPointWindow : public BaseResultPointWindow {
public:
    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Home_DispatchResultFailedPoint; }

private:
    COMPONENT(ResultFailedPointWindow, BaseResultPointWindow);
};

/// The experience of an order that went well. The back key moves on at once.
class ResultExpWindow : public BaseResultExpWindow {
public:
    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Home_DispatchResultExp; }
    void BackKeyClose() override { OnNextCallback(); }

private:
    COMPONENT(ResultExpWindow, BaseResultExpWindow);
};

/// The experience of an order that failed. The back key acts only once the show is over.
class ResultFailedExpWindow : public BaseResultExpWindow {
public:
    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Home_DispatchResultFailedExp; }
    void BackKeyClose() override { NextButton(); }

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
