#pragma once

#include "engine/scene/single_component.h"

namespace drevan {

/// The screen size the run started with, the shapes of screen the layouts support, and a cap on the resolution.
/// A desktop window keeps the size its user gave it, so nothing applies the cap there.
class ResolutionSetting : public SingleComponent<ResolutionSetting> {
public:
    static constexpr int DEFAULT_SCREEN_WIDTH = 750;
    static constexpr int UNIVERSAL_SCREEN_WIDTH = 1000;
    static constexpr int DEFAULT_SCREEN_HEIGHT = 1334;
    static constexpr float DEFAULT_SCREEN_RATIO = float(DEFAULT_SCREEN_WIDTH) / DEFAULT_SCREEN_HEIGHT;
    static constexpr float UNIVERSAL_SCREEN_RATIO = float(UNIVERSAL_SCREEN_WIDTH) / DEFAULT_SCREEN_HEIGHT;

    /// The present size until one has been recorded.
    static int BootScreenWidth();
    static int BootScreenHeight();
    static float ScreenRatioWidth();
    static float ScreenRatioHeight();

    /// The cap of a phone's screen (1334 on iOS, 1280 on Android); a desktop window has none: 0 and false.
    static bool GetResolution(int& target) {
        target = 0;
        return false;
    }
    /// Gives the screen size with its longer side limited to `resolution`; true when that changed it.
    static bool CalcResolution(int& width, int& height, int resolution);
    void ChangeResolution(int resolution) const;

    bool IsSmallResolution = false;

private:
    COMPONENT(ResolutionSetting, SingleComponent<ResolutionSetting>);
    void OnAwake() override;
};

} // namespace drevan
