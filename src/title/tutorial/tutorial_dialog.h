#pragma once

#include "engine/scene/component.h"

namespace drevan {

class AllAlphaAnimation;
class Image;
class Text;

/// A panel of a text and a picture that fades in. Layouts drive it.
class TutorialDialog : public Component {
public:
    void Open();
    void Close() { object().SetActive(false); }

    Ref<Text> _textBody;
    Ref<Image> _image;

private:
    COMPONENT(TutorialDialog, Component);
    Ref<AllAlphaAnimation> _alphaAnim;
};

/// Lets a layout's event show or hide another object.
class TutorialReflector : public Component {
public:
    void SetActive(bool active) { reflector->SetActive(active); }

private:
    COMPONENT(TutorialReflector, Component);
    Ref<SceneObject> reflector;
};

} // namespace drevan
