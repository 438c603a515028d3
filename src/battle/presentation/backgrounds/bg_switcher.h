#pragma once

#include "battle/presentation/backgrounds/bg2d_manager.h"

namespace drevan {

/// Shows one of the scene's backgrounds whenever its object is shown.
class BgSwitcher final : public Component {
public:
    NESTED_ENUM(ReactDisable, Keep, Unset);

private:
    COMPONENT(BgSwitcher, Component);
    void OnEnable() override;
    void OnDisable() override;

    ReactDisable m_ReactDisable = ReactDisable::Unset;
    Bg2DManager::Layer m_Layer = Bg2DManager::Layer::Bg_0;
    Bg2DManager::Bg m_Bg = Bg2DManager::Bg::HomeBg;
};

/// Gives a screen's own picture the size of a background, and keeps it clear of the masks around it.
class BgMask final : public Component {
public:
    static constexpr float WIDTH = 1100;
    static constexpr float HEIGHT = 1650;

private:
    COMPONENT(BgMask, Component);
    void OnCreate() override;
    void OnEnable() override;
};

} // namespace drevan
