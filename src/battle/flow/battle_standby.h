#pragma once

#include "engine/scene/component.h"

namespace drevan {

/// The scene between a battle's hand-over and the battle itself: it moves straight on to the battle, through the
/// download of whatever the battle still lacks. A battle whose enemies cannot be built leads to the title instead.
class BattleStandby final : public Component {
private:
    COMPONENT(BattleStandby, Component);
    void OnBegin() override;
};

} // namespace drevan
