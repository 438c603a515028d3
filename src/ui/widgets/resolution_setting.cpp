/*
 * Records the screen size at start in a service, and compares or limits the present size. The
 * ratios tell how far the screen has moved from the recorded size.
 */
#include "ui/widgets/resolution_setting.h"

#include "engine/core/service.h"
#include "engine/device/screen.h"

namespace drevan {

SCHEMA(ResolutionSetting, FIELDS(IsSmallResolution));

namespace {

struct BootScreen : Service {
    int bootScreenWidth = Screen::width();
    int bootScreenHeight = Screen::height();
};

} // namespace

void ResolutionSetting::OnAwake() {
    // Asking for the service creates it, and its field initialisers take the size at that moment.
    // It has to happen before ChangeResolution alters the screen.
    GetService<BootScreen>();
}

int ResolutionSetting::BootScreenWidth() {
    const auto* boot = FindService<BootScreen>();
    // With nothing recorded the present size stands in, which makes the ratio 1.
    return boot ? boot->bootScreenWidth : Screen::width();
}

int ResolutionSetting::BootScreenHeight() {
    const auto* boot = FindService<BootScreen>();
    return boot ? boot->bootScreenHeight : Screen::height();
}

float ResolutionSetting::ScreenRatioWidth() {
    return float(Screen::width()) / float(BootScreenWidth());
}

float ResolutionSetting::ScreenRatioHeight() {
    return float(Screen::height()) / float(BootScreenHeight());
}

bool ResolutionSetting::CalcResolution(int& width, int& height, int resolution) {
    width = Screen::width();
    height = Screen::height();
    const int longer = std::max(width, height);
    // Sizes are never enlarged; the outputs then hold the present size.
    if (longer <= resolution) {
        return false;
    }
    // Multiplies before dividing, as whole-number division would otherwise turn the shorter side
    // into 0. A screen of 1500 x 2668 capped at 1334 becomes 750 x 1334.
    width = width * resolution / longer;
    height = height * resolution / longer;
    return true;
}

void ResolutionSetting::ChangeResolution(int resolution) const {
    int width = 0;
    int height = 0;
    if (IsSmallResolution && CalcResolution(width, height, resolution)) {
        Screen::SetSize(width, height);
    }
}

} // namespace drevan
