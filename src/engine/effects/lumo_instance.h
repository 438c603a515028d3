#pragma once

#include "engine/effects/draw_layer.h"
#include "engine/effects/particles.h"
#include "engine/render/roster.h"
#include "engine/scene/component.h"

namespace drevan {

/// One playing effect, placed by its object. It starts when it is created, and its time passes while it is enabled,
/// whether or not anything draws it. See docs/effects.md.
class LumoInstance final : public Component {
public:
    eDrawLayer DrawLayer = eDrawLayer::_04;
    float Opacity = 1;
    /// 0 freezes it.
    float PlaySpeed = 1;
    /// Starts over whenever it ends.
    bool IsLoop = false;
    /// Destroys its object when it ends by itself.
    bool IsAutoRelease = true;
    /// On top of the object's scale.
    Vec3 AdditionalScale{1};
    /// When set, the effect shows where this object does.
    Ref<SceneObject> TargetTransform;

    /// From the beginning.
    void Play();
    /// Vanishes at once, but is not released.
    void Stop();
    /// Starts and ends the emitters that wait for this number, and takes on the trigger's tint if it has one.
    void KickTrigger(int number);
    bool PlayEnded() const { return _emissions.empty(); }
    /// Bit i is set when trigger i + 1 starts, ends or tints something.
    uint32_t TriggerValid() const;

    bool IsDataLoaded() const { return !_looks.empty(); }
    /// Starts playing it.
    void SetLook(std::shared_ptr<EffectLook> look);
    /// Has the pictures of its looks decoded and sent ahead of their first draw.
    void PreparePictures() const;
    /// Stops, and lets go of its looks.
    void Unload();

    // For the runtime's drawing.
    std::span<const Emission> emissions() const { return _emissions; }
    Color tint() const { return _tint; }
    float size() const { return _size; }
    const std::string& caption() const { return _caption; }

private:
    COMPONENT(LumoInstance, Component);
    void OnCreate() override { Play(); }
    void OnFrame() override;
    /// Starts the emitters of a trigger, or with none those that start with the effect.
    void Start(std::optional<int> trigger);

    /// They play together, the first at the back.
    std::vector<std::shared_ptr<EffectLook>> _looks;
    Color _tint;
    /// By trigger number, from 1.
    std::vector<Color> _triggerTints;
    float _size = 1;
    /// The key of the text that its caption emitters show.
    std::string _caption;

    std::vector<Emission> _emissions;
    bool _stopped = true;
    RosterEntry<LumoInstance> _entry{*this};
};

} // namespace drevan
