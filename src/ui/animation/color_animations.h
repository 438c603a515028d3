#pragma once

#include "ui/animation/ui_animation.h"

namespace drevan {

class Graphic;
class Image;
class RawImage;
class Text;

/// Fades an image (or icon) and a text: by default, those on its own object.
class AlphaAnimation : public ValueAnimation<float, ReverseStart::Base> {
public:
    AlphaAnimation() : ValueAnimation(0, 1) {}
    void SetImage(Ref<Image> image);

private:
    COMPONENT(AlphaAnimation, UIAnimation);
    void Show(float alpha) override;
    void FindTargets() override;

    Ref<Graphic> _baseImage;
    Ref<Text> _baseText;
};

/// Colours an image (or icon), a raw image and a text: by default, those on its own object.
class ColorAnimaiton : public ValueAnimation<Color, ReverseStart::Base> {
public:
    ColorAnimaiton() : ValueAnimation(kWhite, kBlack) {}
    void SetImage(Ref<Image> image);

private:
    COMPONENT(ColorAnimaiton, UIAnimation);
    void Show(Color color) override;
    void FindTargets() override;

    Ref<Graphic> _baseImage;
    Ref<RawImage> _baseRawImage;
    Ref<Text> _baseText;
};

} // namespace drevan
