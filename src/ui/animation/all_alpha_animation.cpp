/*
 * Writes one alpha into the images, raw images, texts and icons on and below the object, or into
 * its canvas group when that will do. Each kind of graphic has its own cache, filled on first need
 * and kept until `ResetBase` empties it. Until then, graphics added to the tree are not touched.
 */
#include "ui/animation/all_alpha_animation.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/icon.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"

#include <algorithm>

namespace drevan {

SCHEMA(AllAlphaAnimation, FIELD_AS(_base, "_baseAlpha"), FIELD_AS(_target, "_targetAlpha"), FIELDS(_exceptionList));
SCHEMA(AllAlphaAnimationEx);

template <class T>
const std::vector<Ref<T>>& AllAlphaAnimation::Collected(Cache<T>& cache) {
    if (!cache) {
        cache = object().GetComponentsInTree<T>();
        // The exceptions are read only here, so a cache already filled does not notice a change to
        // the list.
        std::erase_if(*cache, [this](const Ref<T>& graphic) {
            return std::ranges::any_of(_exceptionList, [&](const auto& other) { return other == &graphic->object(); });
        });
    }
    return *cache;
}

const std::vector<Ref<Image>>& AllAlphaAnimation::BaseImages() {
    return Collected(_baseImages);
}

const std::vector<Ref<RawImage>>& AllAlphaAnimation::BaseRawImages() {
    return Collected(_baseRawImages);
}

const std::vector<Ref<Text>>& AllAlphaAnimation::BaseTexts() {
    return Collected(_baseTexts);
}

void AllAlphaAnimation::ChangeAlpha(float alpha) {
    // A group's alpha would reach the exceptions too, so a single entry in the list forces the
    // graphic-by-graphic path.
    if (const auto group = GetComponent<CanvasGroup>(); group && _exceptionList.empty()) {
        group->SetAlpha(alpha);
        return;
    }
    const auto fade = [alpha](const auto& graphics) {
        for (const auto& graphic : graphics) {
            if (graphic) {
                graphic->SetAlpha(alpha);
            }
        }
    };
    fade(BaseImages());
    fade(BaseRawImages());
    fade(BaseTexts());
    fade(Collected(_baseIcons));
}

void AllAlphaAnimation::ResetBase() {
    _baseImages.reset();
    _baseRawImages.reset();
    _baseTexts.reset();
    _baseIcons.reset();
}

} // namespace drevan
