#include "shell/shared_objects.h"
#include "ui/pages/transition_manager.h"

namespace drevan {

/// Uncovers a home scene that has nothing but its header.
// TODO(home): HomeScene takes its place.
class BareHome : public Component {
    COMPONENT(BareHome, Component);

    void OnBegin() override {
        Hub().UpdateUserInfo();
        TransitionManager::Instance().FadeIn(0.5f);
    }
};

SCHEMA(BareHome);

} // namespace drevan
