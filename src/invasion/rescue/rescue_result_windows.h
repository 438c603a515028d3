#pragma once

#include "invasion/windows/result_windows.h"
#include "ui/pages/modes/dispatch.h"

namespace drevan {

struct InvOrderResult;
class RescueResultExpWindow;
class RescueResultFailedExpWindow;
class RescueResultFailedPointWindow;
class RescueResultPointWindow;

/// What a rescue's result says of the held units, beside the report that it shares with a dispatch's.
std::string RescueOutcomeLine(const InvOrderResult& result);

/// The windows of a rescue's result, found once as the scene is set up; the rescue's confirmation starts the first.
struct RescueResultScreens {
    Ref<RescueResultPointWindow> point;
    Ref<RescueResultExpWindow> exp;
    Ref<RescueResultFailedPointWindow> failedPoint;
    Ref<RescueResultFailedExpWindow> failedExp;

    /// Hands each window the others that it leads to.
    void Link() const;
    /// The first window of `result`, by its outcome: each rescue's result begins a flow of its own.
    void Start(const DispatchResult& result) const;
};

/// The points of a rescue that freed its units. The home footer stays as it is. Next and back lead to its
/// experience.
class RescueResultPointWindow : public BaseResultPointWindow {
public:
    TransitMode pageMode() const override { return transit::Home_DispatchRescueResultPoint; }
    void SetExpScreen(Ref<RescueResultExpWindow> screen) { expScreen = screen; }

protected:
    void SetWindow() override;
    void MoveNext() override { PushResult(expScreen, Slide::Forward); }
    void MoveBack() override { PushResult(expScreen, Slide::Back); }

private:
    COMPONENT(RescueResultPointWindow, BaseResultPointWindow);
    Ref<Text> outcomeText;
    Ref<RescueResultExpWindow> expScreen;
};

/// The points of a rescue that failed. Next and back lead to its experience.
class RescueResultFailedPointWindow : public BaseResultPointWindow {
public:
    TransitMode pageMode() const override { return transit::Home_DispatchRescueFailedPoint; }
    void SetExpScreen(Ref<RescueResultFailedExpWindow> screen) { expScreen = screen; }

protected:
    void SetWindow() override;
    void MoveNext() override { PushResult(expScreen, Slide::Forward); }
    void MoveBack() override { PushResult(expScreen, Slide::Back); }

private:
    COMPONENT(RescueResultFailedPointWindow, BaseResultPointWindow);
    Ref<Text> outcomeText;
    Ref<RescueResultFailedExpWindow> expScreen;
};

/// The experience of a rescue that freed its units, with the list of those it freed. Next and back lead to the
/// rescue list, which ends the flow. Entered again from itself, it keeps its show where it was.
class RescueResultExpWindow : public BaseResultExpWindow {
public:
    TransitMode pageMode() const override { return transit::Home_DispatchRescueResultExp; }
    /// The units freed, once the show is over.
    void OpenRescueCharaList();

protected:
    void SetWindow() override;
    void MoveNext() override { LeaveToList(InvasionListType::Rescue, Slide::Forward); }
    void MoveBack() override { LeaveToList(InvasionListType::Rescue, Slide::Back); }

private:
    COMPONENT(RescueResultExpWindow, BaseResultExpWindow);
};

/// The experience of a rescue that failed, which leads on as a dispatch's does: the back key acts only once the show
/// is over, next offers the rescues, back leads to the list of dispatches.
class RescueResultFailedExpWindow : public BaseResultExpWindow {
public:
    TransitMode pageMode() const override { return transit::Home_DispatchRescueFailedExp; }
    void BackKeyClose() override { NextButton(); }

protected:
    void SetWindow() override;
    void MoveNext() override { OfferRescues(); }
    void MoveBack() override { LeaveToList(InvasionListType::Dispatch, Slide::Back); }

private:
    COMPONENT(RescueResultFailedExpWindow, BaseResultExpWindow);
};

} // namespace drevan
