#pragma once

#include "engine/scene/component.h"

namespace drevan {

/// Makes copies of a template under its own object.
class TemplateCreate : public Component {
public:
    /// The copy is shown, even if the template is hidden.
    Ref<SceneObject> Create();

private:
    COMPONENT(TemplateCreate, Component);
    void OnBegin() override;

    Ref<SceneObject> _createTemplate;
    /// Makes one copy unasked.
    bool _isStartCraete = false;
};

} // namespace drevan
