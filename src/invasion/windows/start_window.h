#pragma once

#include "invasion/windows/base_invasion_window.h"
#include "ui/pages/modes/dispatch.h"

namespace drevan {

/// The first step of a dispatch with nothing of its own to show: it is ready as soon as it is asked.
class StartWindow : public BaseInvasionWindow {
public:
    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Home_DispatchWardSelect; }

protected:
    void SetWindow() override;

private:
    COMPONENT(StartWindow, BaseInvasionWindow);
};

} // namespace drevan
