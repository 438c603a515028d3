#pragma once

#include "engine/scene/component.h"

namespace drevan {

/// The one object of the launch scene: it starts the outside services and leads on to the title.
class Bootstrap : public Component {
private:
    COMPONENT(Bootstrap, Component);
    void OnBegin() override;
    Routine Launch();

    Ref<SceneObject> _pushTemplate;
    Ref<SceneObject> _analyticsTemplate;
    Ref<SceneObject> _attributionTemplate;
    bool _isPermitted = false;
    bool _isStoreNoticeRead = false;
};

} // namespace drevan
