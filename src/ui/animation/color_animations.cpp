/*
 * Writes an animated alpha or colour to the graphics an object carries. On enabling, the base
 * class calls `FindTargets`, which fills the targets that are still empty. `Show` then writes to
 * those that were found and passes over the rest.
 */
#include "ui/animation/color_animations.h"

#include "engine/ui/icon.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"

namespace drevan {
namespace {

// `Kind` is what is looked for and `Target` what it is kept as, so an icon can stand in a
// `Ref<Graphic>`. A target set beforehand stays.
template <class Kind, class Target>
void FindIfMissing(Ref<Target>& target, SceneObject& object) {
    if (!target) {
        target = object.GetComponent<Kind>();
    }
}

} // namespace

SCHEMA(AlphaAnimation, FIELD_AS(_base, "_baseAlpha"), FIELD_AS(_target, "_targetAlpha"),
       OPTIONAL_FIELDS(_baseImage, _baseText));

void AlphaAnimation::SetImage(Ref<Image> image) {
    _baseImage = image;
}

void AlphaAnimation::FindTargets() {
    FindIfMissing<Image>(_baseImage, object());
    // Looks only if the line above found no image, so an image wins over an icon on the same
    // object.
    FindIfMissing<Icon>(_baseImage, object());
    FindIfMissing<Text>(_baseText, object());
}

void AlphaAnimation::Show(float alpha) {
    for (const auto& graphic : std::initializer_list<Ref<Graphic>>{_baseImage, _baseText}) {
        if (graphic) {
            graphic->SetAlpha(alpha);
        }
    }
}

SCHEMA(ColorAnimaiton, FIELD_AS(_base, "_baseColor"), FIELD_AS(_target, "_targetColor"),
       OPTIONAL_FIELDS(_baseImage, _baseRawImage, _baseText));

void ColorAnimaiton::SetImage(Ref<Image> image) {
    _baseImage = image;
}

void ColorAnimaiton::FindTargets() {
    FindIfMissing<Image>(_baseImage, object());
    FindIfMissing<Icon>(_baseImage, object());
    FindIfMissing<RawImage>(_baseRawImage, object());
    FindIfMissing<Text>(_baseText, object());
}

void ColorAnimaiton::Show(Color color) {
    for (const auto& graphic : std::initializer_list<Ref<Graphic>>{_baseImage, _baseRawImage, _baseText}) {
        if (graphic) {
            graphic->SetColor(color);
        }
    }
}

} // namespace drevan
