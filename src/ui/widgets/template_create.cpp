/*
 * Copies a template under the component's own object, on request or once at the start; only Create
 * activates the copy itself.
 */
#include "ui/widgets/template_create.h"

namespace drevan {

SCHEMA(TemplateCreate, FIELDS(_createTemplate, _isStartCraete));

Ref<SceneObject> TemplateCreate::Create() {
    const Ref<SceneObject> copy = Instantiate(_createTemplate, object());
    copy->SetActive(true);
    return copy;
}

void TemplateCreate::OnBegin() {
    if (_isStartCraete) {
        Instantiate(_createTemplate, object());
    }
}

} // namespace drevan
