#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/core/registered_link.h"

namespace drevan {

class Camera;
class LumoInstance;
class UiRect;

/// How the units' screens light their attachment slots. The effects are the battle's presentation, which registers the
/// link (`AttachmentEffectsLink::Maker`) from its own source file; a run without it lights none.
class AttachmentEffectsLink {
public:
    using Maker = RegisteredLink<AttachmentEffectsLink>::Maker;
    /// Null when none was registered.
    static AttachmentEffectsLink* Get() { return RegisteredLink<AttachmentEffectsLink>::Get(); }

    virtual ~AttachmentEffectsLink() = default;

    /// Effect `effectName` over `target` as `camera` shows it, behind the screen's controls; none when it has no
    /// template.
    virtual Ref<LumoInstance> CreateGlow(const std::string& effectName, Ref<Camera> camera, Ref<UiRect> target,
                                         float size, bool isLoop) const = 0;
    /// The scale at which an effect made for the reference canvas fits `canvas`, smaller on a taller one.
    virtual float EffectScale(const UiRect& canvas) const = 0;
};

} // namespace drevan
