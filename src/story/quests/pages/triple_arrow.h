#pragma once

#include "engine/scene/component.h"

namespace drevan {

/// The arrow between two chapter panels, in the colour of a difficulty or neutral.
class TripleArrow : public Component {
public:
    /// 1 to 3 show that difficulty's arrow; anything else the neutral one.
    void InitData(int type);

private:
    COMPONENT(TripleArrow, Component);
    /// Neutral, Normal, Hard, Hell.
    std::vector<Ref<SceneObject>> _arrowRoot;
};

} // namespace drevan
