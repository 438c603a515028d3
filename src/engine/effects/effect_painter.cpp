/*
 * Draws effects as batches of triangles. The constructor puts the camera's view into the painter,
 * `Add` places each particle as a quad in the world and passes it to the routine for its emitter's
 * kind, and `Finish` sends the last batch and restores the view. Those routines share one pending
 * batch: `Use` flushes it when the drawing state changes, so triangles keep the order in which
 * they were added.
 */
#include "engine/effects/effect_painter.h"

#include "engine/effects/lettering.h"
#include "engine/effects/lumo_instance.h"
#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/ui/sprite.h"

#include <limits>

namespace drevan {
namespace {

// The light in the options replaces the painter's own light, but the painter's ambient part still
// counts. The sum is capped at 1 per channel: 0.8 direct and 0.5 ambient give 1, not 1.3.
Color LightOf(const Painter::Shading& shading, const LumoSystem::Options& options) {
    Vec3 direct = shading.light;
    if (const Light* light = options.light) {
        direct = Vec3(light->color.r, light->color.g, light->color.b) * light->intensity;
    }
    const Vec3 sum = glm::min(direct * options.sceneLightScale + shading.ambient * options.sceneAmbientScale, 1.0f);
    return {sum.x, sum.y, sum.z, 1};
}

} // namespace

EffectPainter::EffectPainter(Painter& painter, const Camera& camera, const Camera& facing,
                             const LumoSystem::Options& options)
    : _painter(painter),
      _camera(camera),
      _formerView(painter.view),
      _facing(facing.object().rotation()),
      _frameCopy(options.frameCopy),
      _light(LightOf(painter.shading, options)) {
    const Mat4 toClip = camera.viewToClip();
    // The flip is applied after the projection, so it mirrors the finished picture top to bottom.
    // The painter keeps this view until `Finish`.
    painter.view = {camera.worldToView(),
                    options.verticalReverse ? glm::scale(Mat4(1), Vec3(1, -1, 1)) * toClip : toClip, &camera};
    // Without a float depth texture both materials stay empty, and `AddPicture` falls back to the
    // plain depth test.
    if (options.depth && options.depth->renderFormat() == RenderFormat::Float) {
        ReadDepth(_soft.emplace("Effects/DepthFaded"), options, camera, DepthRead::Soft);
        if (options.projection) {
            ReadDepth(_laid.emplace("Effects/DepthFaded"), options, camera, DepthRead::Laid);
        }
    }
}

void EffectPainter::ReadDepth(Material& material, const LumoSystem::Options& options, const Camera& camera,
                              DepthRead read) {
    // How far from the scene a particle starts to fade, in the units of the world.
    constexpr float kReach = 0.4f;
    material.Set("_DepthTex", options.depth);
    // The entries of the projection that turn a window depth back into a distance ahead, whichever the projection.
    const Mat4 toClip = camera.viewToClip();
    material.Set("_ZParams", Vec4(toClip[2][2], toClip[3][2], toClip[2][3], toClip[3][3]));
    // The second entry tells the shader which way to use the depth: 1 for laid, 0 for soft.
    material.Set("_Reach", Vec4(kReach, read == DepthRead::Laid ? 1 : 0, 0, 0));
}

void EffectPainter::Add(const LumoInstance& effect) {
    const Mat4 toWorld = Placement(effect, _camera);
    for (const Emission& emission : effect.emissions()) {
        const Emitter& emitter = *emission.emitter;
        ForEachParticle(emission, effect.tint(), [&](const Particle& particle) {
            Quad quad = Place(particle, emitter, toWorld, _facing);
            // The effect's opacity scales the alpha, whether the emitter is lit or not.
            quad.color = particle.color * (emitter.lit ? _light : kWhite).WithAlpha(effect.Opacity);
            ++_particles;
            switch (emitter.kind) {
            case Emitter::Kind::Picture: return AddPicture(quad, emitter);
            case Emitter::Kind::Caption: return AddCaption(quad, emitter, effect.caption());
            case Emitter::Kind::Ripple: return AddRipple(quad);
            }
        });
    }
}

std::optional<Rect> EffectPainter::RippledArea(const LumoInstance& effect, const Camera& camera, const Camera& facing) {
    const Mat4 toWorld = Placement(effect, camera);
    const Quat turn = facing.object().rotation();
    // Starts inside out, with low above high, so the first corner sets both bounds.
    Vec2 low(std::numeric_limits<float>::infinity());
    Vec2 high = -low;
    for (const Emission& emission : effect.emissions()) {
        if (emission.emitter->kind != Emitter::Kind::Ripple) {
            continue;
        }
        ForEachParticle(emission, effect.tint(), [&](const Particle& particle) {
            // A ripple reads no further out than the circle in its square, which the square's corners hold however
            // the camera sees it, as long as they lie before it.
            const Quad quad = Place(particle, *emission.emitter, toWorld, turn);
            for (const Vec2& corner : {Vec2(-0.5f), Vec2(-0.5f, 0.5f), Vec2(0.5f), Vec2(0.5f, -0.5f)}) {
                const Vec3 seen = camera.WorldToViewport(quad.At(corner));
                // A point behind a perspective camera has no usable place in the view, so the area
                // is widened to take in the whole view instead.
                const bool behind = !camera.orthographic && seen.z <= 0;
                low = glm::min(low, behind ? Vec2(0) : Vec2(seen));
                high = glm::max(high, behind ? Vec2(1) : Vec2(seen));
            }
        });
    }
    // Still inside out if no ripple had a particle. The area may reach beyond 0 to 1, as it is not
    // clipped to the view.
    return low.x <= high.x ? std::optional(Rect::FromCorners(low, high)) : std::nullopt;
}

void EffectPainter::Finish() {
    // Must come before the view is restored, as the last batch belongs to this camera's view.
    Flush();
    _painter.view = _formerView;
}

Mat4 EffectPainter::Placement(const LumoInstance& effect, const Camera& camera) {
    const SceneObject& object = effect.object();
    // A target replaces only the position; rotation and scale still come from the effect's own
    // object.
    const Vec3 origin =
        effect.TargetTransform ? LumoSystem::PointOver(*effect.TargetTransform, camera) : object.position();
    return ComposeMatrix(origin, object.rotation(), object.worldScale() * effect.AdditionalScale * effect.size());
}

EffectPainter::Quad EffectPainter::Place(const Particle& particle, const Emitter& emitter, const Mat4& toWorld,
                                         const Quat& facing) {
    // The length of a matrix column is the effect's scale along that axis, so quads turned to the
    // camera still grow with the effect.
    const Vec3 viewRight = facing * kRight * glm::length(Vec3(toWorld[0]));
    const Vec3 viewUp = facing * kUp * glm::length(Vec3(toWorld[1]));
    // A flat particle lies in the effect's own x and z plane, and so turns with the effect rather
    // than the camera.
    const Vec3 x = emitter.flat ? Vec3(toWorld[0]) : viewRight;
    const Vec3 y = emitter.flat ? Vec3(toWorld[2]) : viewUp;

    float angle = particle.angle * kDegreesToRadians;
    if (emitter.align) {
        // Both parts of the motion count: the velocity in the effect's space and the one across
        // the view. Motion along `y` adds 90 degrees to the particle's own angle.
        const Vec3 motion = TransformVector(toWorld, particle.velocity) + viewRight * particle.acrossVelocity.x +
                            viewUp * particle.acrossVelocity.y;
        angle += std::atan2(glm::dot(motion, y), glm::dot(motion, x));
    }
    // At 90 degrees `right` becomes `y` and `up` becomes `-x`. The slant leans `up` towards
    // `right`, which shears the quad without moving its center.
    const Vec3 right = x * std::cos(angle) + y * std::sin(angle);
    const Vec3 up = y * std::cos(angle) - x * std::sin(angle) + right * emitter.slant;
    const Vec3 center = TransformPoint(toWorld, particle.position);
    return {center + viewRight * particle.across.x + viewUp * particle.across.y, right * particle.size.x,
            up * particle.size.y, kWhite};
}

void EffectPainter::AddPicture(const Quad& quad, const Emitter& emitter) {
    const Sprite& sprite = *emitter.sprite;
    // A particle may grow to any size on the screen.
    sprite.texture->NoteShownAt(1);
    // A laid particle is drawn without the depth test, since its material reads the scene's depth
    // itself. With no such material, a flat particle is tested like an occluded one.
    if (emitter.flat && _laid) {
        Use(sprite.texture.get(), emitter.blend, false, DepthRead::Laid);
    } else {
        Use(sprite.texture.get(), emitter.blend, emitter.occluded || emitter.flat,
            emitter.occluded && _soft ? DepthRead::Soft : DepthRead::None);
    }
    const ByteColor color = ByteColor::From(quad.color);
    // Whole, as two triangles, even where much of the sprite is clear: the rasterizer shades the blocks of pixels
    // along every edge for each triangle beside it, so that drawing a particle in strips costs more than the clear
    // pixels it leaves out.
    const auto corner = uint32_t(_vertices.size());
    for (const Vec2& at : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        // Turns the sprite's rectangle in pixels into shares of the texture: with a rectangle from
        // x 64, 32 wide, in a texture of 128, the right edge is at 96 / 128 = 0.75.
        const Vec2 uv = (sprite.rect.min() + at * sprite.rect.size()) / sprite.texture->size();
        _vertices.push_back({quad.At(at - 0.5f), uv, color});
    }
    // `corner` was read after `Use`, which may flush and so start the vertices again from 0.
    _indices.insert(_indices.end(), {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3});
}

void EffectPainter::AddCaption(const Quad& quad, const Emitter& emitter, const std::string& key) {
    // Setting the words may start the atlas over, which would spoil the glyphs that wait to be drawn.
    Flush();
    auto& lettering = GetService<Lettering>();
    const Lettering::Words words = lettering.Set(key);
    // Taken after the flush and the change of state, so it is the index that the first glyph
    // vertex will get.
    const uint32_t first = Use(words.texture, emitter.blend, false);
    for (const BatchVertex& vertex : words.vertices) {
        const Color color = vertex.color.ToColor() * quad.color;
        // The lettering's positions are measured in quad units, so the particle's size, angle and
        // slant shape the words.
        _vertices.push_back({quad.At(Vec2(vertex.position)), vertex.uv, ByteColor::From(color)});
    }
    for (const uint32_t index : words.indices) {
        // The words count their indices from 0, so they are moved past the vertices already in the
        // batch.
        _indices.push_back(first + index);
    }
}

void EffectPainter::AddRipple(const Quad& quad) {
    // With no copy of the picture there is nothing to bend, so the ripple draws nothing, though
    // `Add` has counted it.
    if (!_frameCopy) {
        return;
    }
    // A band of three circles. The middle one shows what lies further in, and the other two fade into the picture.
    constexpr uint32_t kSides = 24;
    const uint32_t first = Use(_frameCopy, BlendMode::Alpha, false);
    // Goes one step past the last side: the 25th spoke lies on the first and closes the band
    // without wrapping indices. That makes 75 vertices.
    for (uint32_t side = 0; side <= kSides; ++side) {
        const float turn = 2 * kPi * float(side) / kSides;
        const Vec2 outwards(std::cos(turn), std::sin(turn));
        // `radius` is where the vertex lies, and `seenRadius` is where in the copied picture it
        // reads its colour.
        const auto add = [&](float radius, float seenRadius, float alpha) {
            _vertices.push_back({quad.At(outwards * radius),
                                 Vec2(_camera.WorldToViewport(quad.At(outwards * seenRadius))),
                                 ByteColor::From(kWhite.WithAlpha(alpha))});
        };
        add(0.3f, 0.3f, 0);
        // At full alpha the circle at 0.42 shows what lies at 0.34, and at half alpha what lies at
        // 0.38, so a fading ripple also bends less.
        add(0.42f, 0.42f - 0.08f * quad.color.a, quad.color.a);
        add(0.5f, 0.5f, 0);
        // Each spoke has three vertices, so `a + 3` is the same circle on the next spoke. Two
        // quads join neighbouring spokes, and the last spoke adds none.
        for (uint32_t a = first + side * 3; side < kSides && a < first + side * 3 + 2; ++a) {
            _indices.insert(_indices.end(), {a, a + 1, a + 4, a, a + 4, a + 3});
        }
    }
}

uint32_t EffectPainter::Use(const Texture* texture, BlendMode blend, bool testsDepth, DepthRead read) {
    // The read mode may be `Soft` or `Laid` only if that material was made; `AddPicture` checks
    // this before it asks.
    const Material* material = read == DepthRead::Soft ? &*_soft : read == DepthRead::Laid ? &*_laid : nullptr;
    if (texture != _batch.texture || blend != _batch.blend || testsDepth != _batch.testsDepth ||
        material != _batch.material) {
        // Sends the waiting triangles with the old state, before `_batch` is replaced.
        Flush();
        _batch = {.texture = texture, .material = material, .blend = blend, .testsDepth = testsDepth};
    }
    // Valid until the next flush, so callers ask for it just before they add vertices.
    return uint32_t(_vertices.size());
}

void EffectPainter::Flush() {
    if (!_indices.empty()) {
        _batch.vertices = _vertices;
        _batch.indices = _indices;
        _painter.Draw(_batch);
    }
    // Emptied even when nothing was drawn, so indices start again from 0. `_batch` keeps its
    // state, and the next particle with the same state can go on with it.
    _vertices.clear();
    _indices.clear();
}

} // namespace drevan
