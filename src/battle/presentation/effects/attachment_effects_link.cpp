/*
 * Makes glows for attachment slots through the shared EffectManager, on the HomeBackOfUI layer,
 * and gives their scale for a canvas from LumoClampScreen's Shrink mode.
 */
#include "units/attachments/attachment_effects_link.h"
#include "battle/presentation/effects/effect_manager.h"
#include "battle/presentation/effects/lumo_helpers.h"

namespace drevan {
namespace {

/// Lights the attachment slots with the hub's effects.
class HubAttachmentEffectsLink final : public AttachmentEffectsLink {
public:
    Ref<LumoInstance> CreateGlow(const std::string& effectName, Ref<Camera> camera, Ref<UiRect> target, float size,
                                 bool isLoop) const override {
        return EffectManager::Instance().CreateEffect(effectName, std::move(camera), std::move(target),
                                                      UIVFXLayer::HomeBackOfUI, size, isLoop);
    }

    float EffectScale(const UiRect& canvas) const override {
        return LumoClampScreen::Clamp(canvas, LumoClampScreen::Shrink);
    }
};

// At namespace scope, so the maker is handed over during static initialization; each call of it
// makes a new link that the caller owns.
const AttachmentEffectsLink::Maker attachments{
    []() -> std::unique_ptr<AttachmentEffectsLink> { return std::make_unique<HubAttachmentEffectsLink>(); }};

} // namespace
} // namespace drevan
