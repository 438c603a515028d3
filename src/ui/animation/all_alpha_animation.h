#pragma once

#include "ui/animation/ui_animation.h"

namespace drevan {

class Icon;
class Image;
class RawImage;
class Text;

/// Fades everything on and below its object.
///
/// On an object with a `CanvasGroup` it fades that group, which suits any content. Otherwise, or when there are
/// exceptions, it overwrites the alpha of the graphics that were active when it first needed them.
class AllAlphaAnimation : public ValueAnimation<float, ReverseStart::Target> {
public:
    AllAlphaAnimation() : ValueAnimation(0, 1) {}

    virtual void ChangeAlpha(float alpha);
    /// Has the graphics collected again, after they have changed.
    void ResetBase();

    const std::vector<Ref<Image>>& BaseImages();
    const std::vector<Ref<RawImage>>& BaseRawImages();
    const std::vector<Ref<Text>>& BaseTexts();

protected:
    void Show(float alpha) override { ChangeAlpha(alpha); }

private:
    COMPONENT(AllAlphaAnimation, UIAnimation);

    template <class T>
    using Cache = std::optional<std::vector<Ref<T>>>;
    template <class T>
    const std::vector<Ref<T>>& Collected(Cache<T>& cache);

    /// These objects keep their alpha; their children do not.
    std::vector<Ref<SceneObject>> _exceptionList;
    Cache<Image> _baseImages;
    Cache<RawImage> _baseRawImages;
    Cache<Text> _baseTexts;
    Cache<Icon> _baseIcons;
};

/// A second kind of the same, so that one object can carry two and tell them apart.
class AllAlphaAnimationEx : public AllAlphaAnimation {
    COMPONENT(AllAlphaAnimationEx, AllAlphaAnimation);
};

} // namespace drevan
