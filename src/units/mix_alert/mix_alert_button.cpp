/*
 * Records whether the switch is on and loads the matching sprite into its icon.
 */
#include "units/mix_alert/mix_alert_button.h"

#include "assets/loaders/sprites.h"
#include "engine/ui/image.h"

namespace drevan {

SCHEMA(MixAlertButton, FIELDS(m_Icon));

void MixAlertButton::SetStatus(bool isOn) {
    _isOn = isOn;
    SetIcon(isOn ? Status::On : Status::Off);
}

void MixAlertButton::SetIcon(Status status) {
    const auto index = size_t(status);
    // A status past the two names, such as Max, leaves the icon unchanged.
    if (index < NAME_ICON_STATUS.size()) {
        LoadCommonSprite(std::string(NAME_ICON_STATUS[index]), m_Icon);
    }
}

} // namespace drevan
