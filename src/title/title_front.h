#pragma once

#include "engine/scene/component.h"

namespace drevan {

class Text;

/// The title screen with nothing behind it: every button answers with a notice.
// TODO(title): TitleScene and its pages take this one's place, and that of its notice.
class TitleFront : public Component {
public:
    void ShowNotice(bool shown);

    void OnBegin() override;
    void OnFrame() override;

private:
    COMPONENT(TitleFront, Component);

    Ref<Text> _version;
    Ref<SceneObject> _notice;
};

} // namespace drevan
