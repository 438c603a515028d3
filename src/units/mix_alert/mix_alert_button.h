/*
 * Keeps the on/off state that SetStatus sets together with the icon, while SetIcon changes the
 * picture alone.
 */
#pragma once

#include "engine/core/enum.h"
#include "engine/scene/component.h"

#include <array>
#include <string_view>

namespace drevan {

class Image;

/// The detail page's switch that watches a unit's weapon materials.
class MixAlertButton : public Component {
public:
    NESTED_ENUM(Status, Off, On, Max);
    // Indexed by Status, so the names must stay in the order Off, On; Max has none.
    static constexpr std::array<std::string_view, 2> NAME_ICON_STATUS = {"noticebtn_off", "noticebtn_on"};

    void SetStatus(bool isOn);
    void SetIcon(Status status);
    void OnShow() { object().SetActive(true); }
    void OnHide() { object().SetActive(false); }
    bool IsOn() const { return _isOn; }

private:
    COMPONENT(MixAlertButton, Component);
    Ref<Image> m_Icon;
    bool _isOn = false;
};

} // namespace drevan
