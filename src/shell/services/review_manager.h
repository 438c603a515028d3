#pragma once

#include "engine/scene/component.h"

namespace drevan {

/// Asks the player for a review. It is `Hub().reviewManager`.
class ReviewManager : public Component {
public:
    /// `callbackClose` runs after any of the three buttons.
    void Open(Callback<void()> callbackClose);

private:
    COMPONENT(ReviewManager, Component);
    void OnClickApplicationCloseDialog(int index);

    Callback<void()> onClose;
};

} // namespace drevan
