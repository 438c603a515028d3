#pragma once

#include "engine/effects/lumo_system.h"
#include "engine/effects/particles.h"
#include "engine/render/material.h"
#include "engine/render/painter.h"

namespace drevan {

class LumoInstance;
class Sprite;

/// Turns particles into triangles for one camera. Neighbours that share texture and blending go out in one draw.
class EffectPainter {
public:
    EffectPainter(Painter& painter, const Camera& camera, const Camera& facing, const LumoSystem::Options& options);

    void Add(const LumoInstance& effect);
    /// The part of `camera`'s view, in shares of it from its bottom left, that the ripples of `effect` read from the
    /// copy of the picture when drawn for it: none while it has none.
    static std::optional<Rect> RippledArea(const LumoInstance& effect, const Camera& camera, const Camera& facing);
    /// Draws what is left and gives the painter its view back.
    void Finish();
    int particles() const { return _particles; }

private:
    /// A particle's place in the world. The axes are as long as it is wide and high.
    struct Quad {
        Vec3 center, right, up;
        Color color;

        Vec3 At(Vec2 point) const { return center + right * point.x + up * point.y; }
    };

    /// Where the effect stands for `camera`, with its size.
    static Mat4 Placement(const LumoInstance& effect, const Camera& camera);
    /// Turned, unless flat, as `facing` is.
    static Quad Place(const Particle& particle, const Emitter& emitter, const Mat4& toWorld, const Quat& facing);
    void AddPicture(const Quad& quad, const Emitter& emitter);
    void AddCaption(const Quad& quad, const Emitter& emitter, const std::string& key);
    void AddRipple(const Quad& quad);
    /// How a batch meets the depth of the picture, beyond the depth test.
    enum class DepthRead { None, Soft, Laid };

    /// Answers the index of the next vertex.
    uint32_t Use(const Texture* texture, BlendMode blend, bool testsDepth, DepthRead read = DepthRead::None);
    static void ReadDepth(Material& material, const LumoSystem::Options& options, const Camera& camera, DepthRead read);
    void Flush();

    Painter& _painter;
    const Camera& _camera;
    const View _formerView;
    const Quat _facing;
    const Texture* _frameCopy;
    Color _light;
    /// With a copy of the depth: for the occluded particles, and for those laid on the scene.
    std::optional<Material> _soft, _laid;
    Batch _batch;
    std::vector<BatchVertex> _vertices;
    std::vector<uint32_t> _indices;
    int _particles = 0;
};

} // namespace drevan
