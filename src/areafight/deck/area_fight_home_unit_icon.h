#pragma once

#include "units/icons/home_unit_icon.h"

namespace drevan {

/// The unit icon of a deck's place: its face, attribute and weapon type, and a mark on the leader's place. It stands
/// beside the `HomeUnitIcon` that it drives.
class AreaFightHomeUnitIcon : public Component {
public:
    /// `posType` is the place in the deck, from 1; the first is the leader's.
    void SetAreaFightData(HomeUnitIcon::Unit cp, int posType, HomeUnitIcon::ClickCallback onClick = {},
                          HomeUnitIcon::UnitCallback onLongPress = {});
    void SetEnableLeaderIcon(bool enable);
    Ref<HomeUnitIcon> icon();

private:
    COMPONENT(AreaFightHomeUnitIcon, Component);

    Ref<Image> leaderIcon;
};

} // namespace drevan
