#pragma once

#include "engine/scene/component.h"

namespace drevan {

class InvasionInfo;
class Text;
struct WardData;

/// The small panel over the map that tells of a friend's raid in a ward: its boss and the HP left.
class EventInfoWindow : public Component {
public:
    /// Only for a ward whose own event is none and whose raid is a friend's; otherwise it stays as it was.
    void SetData(const InvasionInfo& info, const WardData& ward);

private:
    COMPONENT(EventInfoWindow, Component);

    Ref<Text> bossNameText;
    Ref<Text> messageText;
    Ref<Text> hpText;
};

} // namespace drevan
