#pragma once

#include "invasion/windows/result_windows.h"
#include "ui/pages/modes/dispatch.h"

namespace drevan {

struct InvOrderResult;

/// What a rescue's result says of the held units, beside the report that it shares with a dispatch's.
std::string RescueOutcomeLine(const InvOrderResult& result);

/// The points of a rescue that freed its units. The home footer stays as it is.
class RescueResultPointWindow : public BaseResultPointWindow {
public:
    TransitMode pageMode() const override { return transit::Home_DispatchRescueResultPoint; }

protected:
    void SetWindow() override;

private:
    COMPONENT(RescueResultPointWindow, BaseResultPointWindow);
    Ref<Text> outcomeText;
};

/// The points of a rescue that failed.
class RescueResultFailedPointWindow : public BaseResultPointWindow {
public:
    TransitMode pageMode() const override { return transit::Home_DispatchRescueFailedPoint; }

protected:
    void SetWindow() override;

private:
    COMPONENT(RescueResultFailedPointWindow, BaseResultPointWindow);
    Ref<Text> outcomeText;
};

/// The experience of a rescue that freed its units, with the list of those it freed. Entered again from itself, it
/// keeps its show where it was.
class RescueResultExpWindow : public BaseResultExpWindow {
public:
    TransitMode pageMode() const override { return transit::Home_DispatchRescueResultExp; }
    /// The units freed, once the show is over.
    void OpenRescueCharaList();

protected:
    void SetWindow() override;

private:
    COMPONENT(RescueResultExpWindow, BaseResultExpWindow);
};

/// The experience of a rescue that failed. The back key acts only once the show is over.
class RescueResultFailedExpWindow : public BaseResultExpWindow {
public:
    TransitMode pageMode() const override { return transit::Home_DispatchRescueFailedExp; }
    void BackKeyClose() override { NextButton(); }

protected:
    void SetWindow() override;

private:
    COMPONENT(RescueResultFailedExpWindow, BaseResultExpWindow);
};

} // namespace drevan
