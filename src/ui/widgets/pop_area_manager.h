#pragma once

#include "engine/scene/component.h"

namespace drevan {

class Image;

/// A fixed set of markers, of which the reserved ones are shown together. An index beyond them is ignored.
class PopAreaManager final : public Component {
public:
    void On() { Show(true); }
    void Off() { Show(false); }
    void ReservePointActive(int index, bool isActive);
    void SetPointPosition(int index, float posX, float posY);

private:
    COMPONENT(PopAreaManager, Component);
    void Show(bool on);

    std::vector<Ref<Image>> point;
    std::vector<bool> dispPoint;
};

} // namespace drevan
