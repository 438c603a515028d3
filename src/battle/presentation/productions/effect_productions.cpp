/*
 * Gives the small battle pieces their shared behaviour. ClearResource reaches each kind's own
 * override, which hands its graphics to ReleasePicture, while animated pieces use the enabled
 * state of their animator as their only record of whether they still play.
 */
#include "battle/presentation/productions/effect_productions.h"

#include "assets/loaders/resource_unloader.h"
#include "engine/animation/animator.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/mesh_effects.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"

namespace drevan {

SCHEMA(EffectProductionBase);
SCHEMA(Effect2DProduction, FIELDS(image));
SCHEMA(Avoid);
SCHEMA(Critical);
SCHEMA(Guard);
SCHEMA(OverKill);
SCHEMA(BodyPartCursor);
SCHEMA(BodyPartMarker);
SCHEMA(BattleEffectProductionBase, FIELDS(animator), HANDLERS(OnFinish));
SCHEMA(OverkillDisp, FIELDS(images));
SCHEMA(SkillName, FIELDS(rectTransform, text, outline, _plate));

void EffectProductionBase::ReleasePicture(Ref<Graphic> graphic) {
    // The two kinds of picture are let go differently: an Image just drops its sprite, a RawImage
    // goes to the unloader.
    if (const auto image = graphic.As<Image>()) {
        image->SetSprite(nullptr);
    }
    ResourceUnloader::UnloadImage(graphic.As<RawImage>());
}

void Effect2DProduction::SetAlpha(float alpha) {
    image->SetAlpha(alpha);
}

bool BattleEffectProductionBase::IsPlaying() const {
    return animator->enabled();
}

void BattleEffectProductionBase::OnFinish() {
    animator->SetEnabled(false);
}

void OverkillDisp::ClearResourceInternal() {
    std::ranges::for_each(images, ReleasePicture);
}

void SkillName::SetColor(Color color) {
    text->SetColor(color);
    // Only the alpha is passed on, so the plate fades with the text but keeps its own colours.
    _plate->SetAlpha(color.a);
}

} // namespace drevan
