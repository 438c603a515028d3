#include "engine/render/gl/gl_painter.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"

namespace drevan {
namespace {

/// Triangles drawn into one target before its work is sent on. A software driver rasterizes a target's triangles only
/// once they are sent, on threads of its own: sent in parts, they are rasterized while the next are still being laid.
constexpr int kTrianglesSentAtOnce = 8000;
/// The same for the screen, whose overlays are laid last, while the rasterizer has nothing else to draw: sent in
/// smaller parts, they are mostly drawn by the time the frame ends.
constexpr int kWindowTrianglesSentAtOnce = 2000;

/// A rigid mesh's part of at least so many triangles is handed to the driver with only those that may show.
constexpr uint32_t kTrianglesCulledFrom = 512;

void CheckPass(const Material* material, int pass) {
    if (pass < 0 || pass >= (material ? material->shader().passes : 1)) {
        throw std::out_of_range("the shader has no such pass");
    }
}

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

void SetBlend(BlendMode blend) {
    Switch(GL_BLEND, blend != BlendMode::Opaque);
    if (blend == BlendMode::Additive) {
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    } else if (blend == BlendMode::Multiply) {
        glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    } else if (blend == BlendMode::Screen) {
        glBlendFuncSeparate(GL_ONE_MINUS_DST_COLOR, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

bool WritesStencil(Stencil stencil) {
    return stencil.mode == Stencil::Mode::Push || stencil.mode == Stencil::Mode::Pop;
}

void SetStencil(Stencil stencil) {
    Switch(GL_STENCIL_TEST, stencil.mode != Stencil::Mode::Off);
    glStencilFunc(GL_EQUAL, stencil.depth, 0xFF);
    const GLenum change = stencil.mode == Stencil::Mode::Push ? GL_INCR : GL_DECR;
    glStencilOp(GL_KEEP, GL_KEEP, WritesStencil(stencil) ? change : GL_KEEP);
}

/// Whether a blit of its colour gives what a shader reads of it. None for the screen.
bool HasPlainColor(const Texture* texture) {
    return !texture || (texture->isRenderTexture() &&
                        static_cast<const RenderTexture*>(texture)->renderFormat() == RenderFormat::Argb32);
}

PixelArea Overlap(const PixelArea& a, const PixelArea& b) {
    const int x = std::max(a.x, b.x);
    const int y = std::max(a.y, b.y);
    return {x, y, std::max(std::min(a.x + a.width, b.x + b.width) - x, 0),
            std::max(std::min(a.y + a.height, b.y + b.height) - y, 0)};
}

/// Turns what runs up the picture upside down, for a target whose rows run from the top.
const Mat4 kUpsideDown{1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

/// Within a thousandth of a pixel.
bool IsWhole(float pixels) {
    return std::abs(pixels - std::round(pixels)) < 1e-3f;
}

/// Unlike the inverse, this exists for flattened objects too.
glm::mat3 NormalMatrix(const glm::mat3& m) {
    const glm::mat3 cofactors(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
    return glm::determinant(m) < 0 ? -cofactors : cofactors;
}

} // namespace

GlPainter::GlPainter(size_t keptPictureBytes) : _copies(stats, keptPictureBytes) {
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);
    glGenVertexArrays(1, &_batchArray);
    glGenBuffers(2, _batchBuffers);
    glBindVertexArray(_batchArray);
    glBindBuffer(GL_ARRAY_BUFFER, _batchBuffers[0]);
    DescribeFloats(0, 3, sizeof(BatchVertex), offsetof(BatchVertex, position));
    DescribeFloats(1, 2, sizeof(BatchVertex), offsetof(BatchVertex, uv));
    DescribeColor(2, sizeof(BatchVertex), offsetof(BatchVertex, color));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint alphaBits = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &alphaBits);
    _screenHasAlpha = alphaBits > 0;
}

void GlPainter::BeginFrame(const PixelArea& window, const PixelArea& screen, std::optional<PixelArea> only) {
    stats = {};
    workWhileDrawn = {};
    _window = window;
    _only = only;
    _windowInPlace = nullptr;
    _clearedWhole.clear();
    _windowUncleared = {.color = true, .depthAndStencil = true};
    _screen = screen;
    SetTarget(nullptr);
    _copies.Sweep();
    // A sixth of a frame at 60 a second.
    constexpr double kSendingBudget = 3;
    _copies.SendPrepared(kSendingBudget, [this] { return Stopped(); });
}

PixelArea GlPainter::AreaOf(const RenderTexture* target) const {
    return target ? PixelArea{0, 0, target->width(), target->height()} : _screen;
}

void GlPainter::SetTarget(const RenderTexture* color, const RenderTexture* depth) {
    SettleWindowFor(color);
    SettleWindowFor(depth);
    _target = color;
    _depth = depth;
    _area.reset();
    // Another target sends on what was drawn into the last.
    _unsentTriangles = 0;
    BindTarget();
}

void GlPainter::SetArea(const Rect& pixels) {
    const PixelArea whole = AreaOf(_target);
    const glm::ivec2 size(whole.width, whole.height);
    const glm::ivec2 low = glm::clamp(glm::ivec2(glm::round(pixels.min())), glm::ivec2(0), size);
    const glm::ivec2 high = glm::clamp(glm::ivec2(glm::round(pixels.max())), low, size);
    _area = PixelArea{whole.x + low.x, whole.y + low.y, high.x - low.x, high.y - low.y};
    const PixelArea drawn = InGl(*_area);
    glViewport(drawn.x, drawn.y, drawn.width, drawn.height);
}

void GlPainter::BindTarget() {
    if (_target) {
        _rowsFromTop = _copies.RowsFromTop(*_target);
        _hasDepth = _copies.BindTarget(*_target, _depth, false);
    } else {
        // The window's depth and stencil, or those of the picture drawn for it, are cleared when first needed.
        _rowsFromTop = _windowInPlace != nullptr;
        _hasDepth = true;
        BindWindow();
    }
    const PixelArea area = InGl(TargetArea());
    glViewport(area.x, area.y, area.width, area.height);
}

void GlPainter::BindWindow() {
    if (_windowInPlace) {
        _copies.BindTarget(*_windowInPlace, nullptr, true);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
}

bool GlPainter::RowsFromTop(const Texture* texture) {
    return texture && texture->isRenderTexture() && _copies.RowsFromTop(static_cast<const RenderTexture&>(*texture));
}

PixelArea GlPainter::InGl(const PixelArea& area, const RenderTexture* target, bool rowsFromTop) {
    return rowsFromTop ? PixelArea{area.x, target->height() - area.y - area.height, area.width, area.height} : area;
}

void GlPainter::SetScissor(const PixelArea& area) const {
    const PixelArea scissor = InGl(_only && !_target ? Overlap(area, *_only) : area);
    glScissor(scissor.x, scissor.y, scissor.width, scissor.height);
}

void GlPainter::EndFrame() {
    workWhileDrawn = {};
    SettleWindow();
    ClearWindow({.color = true});
}

void GlPainter::ClearWindow(Uncleared asked) {
    const bool color = asked.color && _windowUncleared.color;
    const bool depthAndStencil = asked.depthAndStencil && _windowUncleared.depthAndStencil;
    if (!color && !depthAndStencil) {
        return;
    }
    _windowUncleared.color &= !color;
    _windowUncleared.depthAndStencil &= !depthAndStencil;
    BindWindow();
    const PixelArea cleared = _only ? Overlap(_window, *_only) : _window;
    glScissor(cleared.x, cleared.y, cleared.width, cleared.height);
    glDepthMask(GL_TRUE);
    glClearColor(_backdrop.r, _backdrop.g, _backdrop.b, 1);
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depthAndStencil ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
    if (_target) {
        BindTarget();
    }
}

void GlPainter::NeedDepth() {
    if (!_target) {
        ClearWindow({.depthAndStencil = true});
    } else if (!_hasDepth) {
        _hasDepth = _copies.BindTarget(*_target, _depth, true);
    }
}

void GlPainter::Clear(std::optional<Color> color, bool depthAndStencil) {
    if (!_target) {
        // What this clears over the whole window needs no clear of its own first.
        const bool whole = TargetArea() == _window;
        ClearWindow({.color = !(color && whole), .depthAndStencil = !(depthAndStencil && whole)});
        _windowUncleared = {};
    } else if (depthAndStencil) {
        NeedDepth();
    }
    SetScissor(TargetArea());
    glDepthMask(GL_TRUE);
    if (color) {
        glClearColor(color->r, color->g, color->b, color->a);
    }
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depthAndStencil ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
    if (_target) {
        _copies.MarkDrawn(*_target);
        if (color && TargetArea() == AreaOf(_target)) {
            _clearedWhole.push_back(_target);
        }
    }
}

PixelArea GlPainter::ScissorFor(const Rect& clip, const Mat4& toClip) const {
    const PixelArea area = TargetArea();
    if (!(clip.width > 0 && clip.height > 0)) {
        return {};
    }
    Vec2 low(1);
    Vec2 high(-1);
    for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec4 point = toClip * Vec4(clip.x + corner.x * clip.width, clip.y + corner.y * clip.height, 0, 1);
        if (!(point.w > 0)) {
            return area;
        }
        low = glm::min(low, Vec2(point) / point.w);
        high = glm::max(high, Vec2(point) / point.w);
    }
    const auto toPixels = [&](Vec2 point) {
        return glm::ivec2(glm::round((glm::clamp(point, -1.0f, 1.0f) * 0.5f + 0.5f) * Vec2(area.width, area.height)));
    };
    const glm::ivec2 first = toPixels(low);
    const glm::ivec2 size = glm::max(toPixels(high) - first, 0);
    return {area.x + first.x, area.y + first.y, size.x, size.y};
}

void GlPainter::Draw(const Batch& batch, const Mat4& toWorld) {
    if (batch.indices.empty()) {
        return;
    }
    if (std::ranges::max(batch.indices) >= batch.vertices.size()) {
        throw std::out_of_range("a batch index names no vertex");
    }
    if (Stopped()) {
        return;
    }
    CheckPass(batch.material, batch.pass);
    // A batch never writes depth: only a test of the depth or of the stencil needs the buffer.
    if (batch.stencil.mode != Stencil::Mode::Off || (batch.testsDepth && view.camera)) {
        NeedDepth();
    }
    if (const auto area = CopiedArea(batch, view.viewToClip * view.worldToView * toWorld)) {
        const PixelArea scissor =
            batch.clip ? ScissorFor(*batch.clip, view.viewToClip * view.worldToView * toWorld) : TargetArea();
        CopyOnto(static_cast<const RenderTexture&>(*batch.texture), *area, scissor);
        return;
    }
    DrawBatch(batch, view, toWorld, batch.pass);
}

std::optional<PixelArea> GlPainter::CopiedArea(const Batch& batch, const Mat4& toClip) const {
    const Material& material = batch.material ? *batch.material : _plain;
    const Shader& shader = material.shader();
    const Texture* texture = batch.texture;
    // The screen image differs from a copy only in the alpha it leaves, which counts where it is kept.
    const bool copies =
        shader.name == "Hidden/Copy" ||
        (shader.name == "UI/ScreenImage" && material.number("_LerpValue") == 0 && !_target && !_screenHasAlpha);
    const Material::Slot* slot = material.FindSlot(shader.textures.front());
    if (!copies || !texture || !HasPlainColor(texture) || !HasPlainColor(_target) ||
        batch.blend.value_or(shader.blend) != BlendMode::Opaque || batch.stencil.mode != Stencil::Mode::Off ||
        !batch.writesColor || (batch.testsDepth && view.camera) ||
        (slot && (slot->scale != Vec2(1) || slot->offset != Vec2(0))) || (_target && _target->samples > 1) ||
        batch.vertices.size() != 4 || batch.indices.size() != 6) {
        return std::nullopt;
    }
    const PixelArea target = TargetArea();
    std::array<Vec2, 4> pixels;
    for (size_t i = 0; i < 4; ++i) {
        const BatchVertex& vertex = batch.vertices[i];
        const Vec4 clip = toClip * Vec4(vertex.position, 1);
        pixels[i] = (Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(target.width, target.height) + Vec2(target.x, target.y);
        if (clip.w <= 0 || !IsWhole(pixels[i].x) || !IsWhole(pixels[i].y) ||
            vertex.color != ByteColor{255, 255, 255, 255}) {
            return std::nullopt;
        }
    }
    Vec2 low = pixels[0];
    Vec2 high = pixels[0];
    for (const Vec2& pixel : pixels) {
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    if (glm::round(high - low) != texture->size()) {
        return std::nullopt;
    }
    // Each corner of the rectangle once, showing the same corner of the texture.
    std::array<bool, 4> corners{};
    for (size_t i = 0; i < 4; ++i) {
        const glm::bvec2 atHigh = glm::greaterThan(pixels[i], (low + high) * 0.5f);
        corners[size_t(atHigh.x) + 2 * size_t(atHigh.y)] = true;
        if (!IsWhole(pixels[i].x - (atHigh.x ? high.x : low.x)) ||
            !IsWhole(pixels[i].y - (atHigh.y ? high.y : low.y)) || batch.vertices[i].uv != Vec2(atHigh)) {
            return std::nullopt;
        }
    }
    // Two triangles that share a diagonal.
    const auto shared = [&](uint32_t index) { return std::ranges::count(batch.indices.subspan(3), index) > 0; };
    std::vector<uint32_t> diagonal;
    for (const uint32_t index : batch.indices.first(3)) {
        if (shared(index)) {
            diagonal.push_back(index);
        }
    }
    if (!std::ranges::all_of(corners, std::identity()) || diagonal.size() != 2 ||
        pixels[diagonal[0]].x == pixels[diagonal[1]].x || pixels[diagonal[0]].y == pixels[diagonal[1]].y) {
        return std::nullopt;
    }
    const glm::ivec2 first(glm::round(low));
    return PixelArea{first.x, first.y, texture->width(), texture->height()};
}

void GlPainter::CopyOnto(const RenderTexture& source, const PixelArea& area, const PixelArea& scissor) {
    SettleWindowFor(&source);
    // Only what the scissor leaves is copied, with no scissor in the way: the driver copies a whole rectangle fast.
    const PixelArea shown = Overlap(area, scissor);
    if (!_target && TakesWindowOverlays(source, shown)) {
        // What follows on the window is drawn onto the picture, which is copied onto the window as the frame ends: the
        // frame does not wait here for the picture to be finished, and the rasterizer goes on from it to what follows.
        _windowInPlace = &source;
        _windowUncleared.color = false;
        BindTarget();
        return;
    }
    if (!_target) {
        // The window waits for its clear until it is drawn into: a copy over all of it spares that.
        if (shown == _window) {
            _windowUncleared.color = false;
        }
        ClearWindow({.color = true});
    }
    const bool sourceFromTop = _copies.RowsFromTop(source);
    const PixelArea from =
        InGl({shown.x - area.x, shown.y - area.y, shown.width, shown.height}, &source, sourceFromTop);
    const PixelArea to = InGl(shown);
    // Rows that run the other way in one of the two are copied upside down, which in storage is as they lie.
    const bool turned = sourceFromTop != _rowsFromTop;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _copies.ReadFramebuffer(source));
    SetScissor(shown);
    glBlitFramebuffer(from.x, from.y, from.x + from.width, from.y + from.height, to.x, turned ? to.y + to.height : to.y,
                      to.x + to.width, turned ? to.y : to.y + to.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    BindTarget();
    ++stats.draws;
    if (_target) {
        _copies.MarkDrawn(*_target);
    }
}

bool GlPainter::TakesWindowOverlays(const RenderTexture& source, const PixelArea& shown) {
    // Nothing may have been drawn with the window's depth or stencil, which the picture's stand for from then on; it
    // must hold this frame's drawing alone, and be kept as the window keeps its pixels, so that the last copy is
    // one of whole rows.
    // Nor may the frame be drawn in part, where the window keeps the rest.
    if (_only) {
        return false;
    }
    return source.takesWindowOverlays && !_windowInPlace && shown == _window && _window.x == 0 && _window.y == 0 &&
           source.size() == Vec2(_window.width, _window.height) && source.depthBits() > 0 && source.samples <= 1 &&
           _windowUncleared.depthAndStencil && std::ranges::find(_clearedWhole, &source) != _clearedWhole.end() &&
           _copies.RowsFromTop(source);
}

void GlPainter::SettleWindow() {
    if (!_windowInPlace) {
        return;
    }
    const RenderTexture& picture = *std::exchange(_windowInPlace, nullptr);
    const int width = picture.width();
    const int height = picture.height();
    // Its rows run from the top, as the window's do: copied upside down, which in storage is as they lie.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _copies.ReadFramebuffer(picture));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glScissor(0, 0, width, height);
    glBlitFramebuffer(0, 0, width, height, 0, height, width, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    ++stats.draws;
    // The window's own depth and stencil have not been used this frame. A mask open on the picture is not carried over:
    // a frame settles mid-way only for a draw that reads the window or the picture, and no screen does so in a mask.
    _windowUncleared.depthAndStencil = true;
    BindTarget();
}

void GlPainter::SettleWindowFor(const Texture* texture) {
    if (texture && texture == static_cast<const Texture*>(_windowInPlace)) {
        SettleWindow();
    }
}

void GlPainter::DrawBatch(const Batch& batch, const View& from, const Mat4& toWorld, int pass) {
    if (!_target) {
        ClearWindow({.color = true});
    }
    const Material& material = batch.material ? *batch.material : _plain;
    const GlProgram& program =
        UseMaterial(material, batch.texture, {.pass = pass, .cutOut = WritesStencil(batch.stencil)});
    SetMatrices(program, from, toWorld);
    SetScissor(batch.clip ? ScissorFor(*batch.clip, from.viewToClip * from.worldToView * toWorld) : TargetArea());
    SetBlend(batch.blend.value_or(material.shader().blend));
    SetStencil(batch.stencil);
    Switch(GL_DEPTH_TEST, batch.testsDepth && from.camera);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);

    glBindVertexArray(_batchArray);
    FillBuffer(GL_ARRAY_BUFFER, _batchBuffers[0], std::as_bytes(batch.vertices), GL_STREAM_DRAW);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, _batchBuffers[1], std::as_bytes(batch.indices), GL_STREAM_DRAW);
    glColorMask(batch.writesColor, batch.writesColor, batch.writesColor, batch.writesColor);
    DrawIndices(GL_TRIANGLES, 0, batch.indices.size());
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void GlPainter::Draw(const MeshDraw& draw) {
    if (draw.part < 0 || std::cmp_greater_equal(draw.part, draw.mesh.parts().size())) {
        throw std::out_of_range("the mesh has no such part");
    }
    if (Stopped()) {
        return;
    }
    NeedDepth();
    if (!_target) {
        ClearWindow({.color = true});
    }
    const Shader& shader = draw.material.shader();
    // A bent mesh's facets are no longer flat where their corners follow different joints.
    const bool posed = !draw.joints.empty();
    const GlProgram& program = UseMaterial(draw.material, nullptr, {.faceted = !posed && draw.mesh.faceted()});
    SetMatrices(program, view, draw.toWorld);
    SetScissor(TargetArea());
    SetBlend(shader.blend);
    SetStencil({});
    glEnable(GL_DEPTH_TEST);
    glDepthMask(shader.stage == DrawStage::Opaque);
    Switch(GL_CULL_FACE, !shader.twoSided);
    const Mat4 placement = draw.joints.empty() ? draw.toWorld : draw.toWorld * draw.joints[0];
    const bool mirrored = glm::determinant(glm::mat3(placement)) < 0;
    // Turned upside down, a triangle runs the other way round.
    glFrontFace(mirrored != _rowsFromTop ? GL_CCW : GL_CW);

    const MeshPart& part = draw.mesh.parts()[draw.part];
    if (posed) {
        _copies.BindPosed(draw.mesh, draw.joints);
    } else if (part.topology == Topology::Triangles && part.count >= 3 * kTrianglesCulledFrom) {
        // The driver shades every corner that it is handed, on this thread, before it finds the triangles that lie
        // beyond the view: of the stage, about three quarters.
        const uint32_t shown =
            _copies.BindInView(draw.mesh, draw.part, view.viewToClip * view.worldToView * draw.toWorld);
        if (shown > 0) {
            DrawIndices(GL_TRIANGLES, 0, shown);
        }
        return;
    } else {
        _copies.Bind(draw.mesh);
    }
    DrawIndices(part.topology == Topology::Lines ? GL_LINES : GL_TRIANGLES, part.first, part.count);
}

void GlPainter::Send() {
    glFlush();
    _unsentTriangles = 0;
}

void GlPainter::DoWorkWhileDrawn() {
    if (!workWhileDrawn) {
        return;
    }
    Send();
    const RenderTexture* target = _target;
    const RenderTexture* depth = _depth;
    const std::optional<PixelArea> area = _area;
    const View keptView = view;
    const Shading keptShading = shading;
    Painter::DoWorkWhileDrawn();
    // With nothing drawn yet in the frame, the glyphs that the work rasterised are sent now, when they wait for no
    // draw: sent as the atlas is first drawn from, they would wait for every draw before it, as a menu's frame waits
    // for the backdrop's copy and the first panels.
    if (stats.draws == 0) {
        _copies.SendWrittenRows();
    }
    view = keptView;
    shading = keptShading;
    SetTarget(target, depth);
    if (area) {
        _area = area;
        const PixelArea drawn = InGl(*area);
        glViewport(drawn.x, drawn.y, drawn.width, drawn.height);
    }
}

void GlPainter::DrawIndices(unsigned mode, uint32_t first, size_t count) {
    glDrawElements(mode, static_cast<GLsizei>(count), GL_UNSIGNED_INT, BufferOffset(first * sizeof(uint32_t)));
    ++stats.draws;
    const int triangles = mode == GL_TRIANGLES ? static_cast<int>(count / 3) : 0;
    stats.triangles += triangles;
    _unsentTriangles += triangles;
    if (_unsentTriangles >= (_target ? kTrianglesSentAtOnce : kWindowTrianglesSentAtOnce)) {
        Send();
    }
    if (_target) {
        _copies.MarkDrawn(*_target);
    }
}

const GlProgram& GlPainter::UseMaterial(const Material& material, const Texture* mainTexture, ShaderVariant variant) {
    const Shader& shader = material.shader();
    const PixelArea area = TargetArea();
    // A batch's own texture is said to be shown small by what made the batch; the material's may be shown at any size.
    const Texture* batchTexture = mainTexture;
    if (!mainTexture) {
        mainTexture = material.texture().get();
    }
    variant.shader = &shader;
    variant.textured = mainTexture && mainTexture != Texture::White().get();
    if (shader.readsBackdrop && !variant.textured) {
        // Shrunk from the window itself: shrunk from a picture kept the window's way round, it comes out a shade off.
        if (!_target) {
            SettleWindow();
        }
        // The pool keeps it alive, and nothing else can take it before this draw.
        const auto backdrop = RenderTexture::Temporary(area.width / 2, area.height / 2);
        CopyTarget(*backdrop);
        glActiveTexture(GL_TEXTURE0);
        _copies.Bind(*backdrop);
    }
    variant.fogged = shader.fogs && shading.fog != Shading().fog;
    variant.linearFog = variant.fogged && shading.fog.z == 0 && shading.fog.w == 0;
    const GlProgram& program = _programs.Use(variant);

    for (size_t i = 0; i < shader.properties.size(); ++i) {
        glUniform4fv(program.properties[i], 1, glm::value_ptr(material.vector(shader.properties[i].name)));
    }
    for (size_t i = variant.textured ? 0 : 1; i < shader.textures.size(); ++i) {
        const Material::Slot& slot = *material.FindSlot(shader.textures[i]);
        const Texture* texture = i == 0 ? mainTexture : slot.texture.get();
        SettleWindowFor(texture);
        if (texture && (texture != batchTexture || slot.scale.x < 1 || slot.scale.y < 1)) {
            texture->NoteShownAt(1);
        }
        glActiveTexture(GL_TEXTURE0 + i);
        _copies.Bind(texture ? *texture : *Texture::White());
        // A texture whose rows run from the top is read upside down, which shows it the right way up.
        const bool turned = RowsFromTop(texture);
        glUniform4f(program.tilings[i], slot.scale.x, turned ? -slot.scale.y : slot.scale.y, slot.offset.x,
                    turned ? 1 - slot.offset.y : slot.offset.y);
    }
    glUniform2fv(program.mainSize, 1, glm::value_ptr(mainTexture ? mainTexture->size() : Vec2(1)));
    // Where the target's rows run from the top, gl_FragCoord runs down the picture: so does the area given.
    const PixelArea drawn = InGl(area);
    const Vec4 viewport = _rowsFromTop ? Vec4(drawn.x, drawn.y + drawn.height, drawn.width, -drawn.height)
                                       : Vec4(area.x, area.y, area.width, area.height);
    glUniform4fv(program.viewport, 1, glm::value_ptr(viewport));
    glUniform3fv(program.light, 1, glm::value_ptr(shading.light));
    glUniform3fv(program.ambient, 1, glm::value_ptr(shading.ambient));
    glUniform3fv(program.fogColor, 1, glm::value_ptr(shading.fogColor));
    glUniform4fv(program.fog, 1, glm::value_ptr(shading.fog));
    return program;
}

void GlPainter::SetMatrices(const GlProgram& program, const View& from, const Mat4& toWorld) const {
    const Mat4 toView = from.worldToView * toWorld;
    glUniformMatrix4fv(program.toView, 1, GL_FALSE, glm::value_ptr(toView));
    const Mat4 toClip = _rowsFromTop ? kUpsideDown * from.viewToClip : from.viewToClip;
    glUniformMatrix4fv(program.toClip, 1, GL_FALSE, glm::value_ptr(toClip));
    if (program.normalToView >= 0) {
        glUniformMatrix3fv(program.normalToView, 1, GL_FALSE, glm::value_ptr(NormalMatrix(glm::mat3(toView))));
        glUniform3fv(program.toLight, 1, glm::value_ptr(glm::mat3(from.worldToView) * shading.toLight));
    }
}

void GlPainter::Blit(const Texture& source, const RenderTexture* destination, const Material* material, int pass) {
    CheckPass(material, pass);
    if (Stopped()) {
        return;
    }
    SettleWindowFor(&source);
    // Reading a picture drawn into waits for the rasterizer to finish it, as a reading of its pixels does: the bloom's
    // first pass waits so for the whole field.
    if (source.isRenderTexture()) {
        DoWorkWhileDrawn();
    }
    static const BatchVertex corners[] = {{{-1, -1, 0}, {0, 0}}, {{-1, 3, 0}, {0, 2}}, {{3, -1, 0}, {2, 0}}};
    static const uint32_t indices[] = {0, 1, 2};
    SetTarget(destination);
    const PixelArea area = AreaOf(destination);
    if (!material && source.isRenderTexture() && HasPlainColor(&source) && HasPlainColor(destination) &&
        source.size() == Vec2(area.width, area.height) && (!destination || destination->samples <= 1)) {
        return CopyOnto(static_cast<const RenderTexture&>(source), area, area);
    }
    Batch batch;
    batch.vertices = corners;
    batch.indices = indices;
    batch.texture = &source;
    batch.material = material ? material : &_copy;
    DrawBatch(batch, View(), Mat4(1), pass);
}

void GlPainter::CopyTarget(const RenderTexture& destination) {
    if (Stopped()) {
        return;
    }
    SettleWindowFor(&destination);
    if (!_target) {
        ClearWindow({.color = true});
    }
    const PixelArea from = InGl(TargetArea());
    const unsigned source = _target ? _copies.ReadFramebuffer(*_target) : 0;
    const bool turned = _rowsFromTop != _copies.RowsFromTop(destination);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _copies.ReadFramebuffer(destination));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glScissor(0, 0, destination.width(), destination.height());
    glBlitFramebuffer(from.x, from.y, from.x + from.width, from.y + from.height, 0, turned ? destination.height() : 0,
                      destination.width(), turned ? 0 : destination.height(), GL_COLOR_BUFFER_BIT, GL_LINEAR);
    BindTarget();
}

Picture GlPainter::ReadPixels(const RenderTexture* source) {
    DoWorkWhileDrawn();
    // The read waits for the draws sent before it. What the work done meanwhile wrote into the glyph atlases is sent
    // in that wait: sent as an atlas is first drawn, it would wait for those draws again, and for all sent after them.
    _copies.SendWrittenRows();
    if (!source || source == _windowInPlace) {
        SettleWindow();
    }
    const PixelArea area = AreaOf(source);
    Picture picture{area.width, area.height, std::vector<uint8_t>(size_t{4} * area.width * area.height)};
    if (!source) {
        ClearWindow({.color = true});
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source ? _copies.ReadFramebuffer(*source) : 0);
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    if (source && _copies.RowsFromTop(*source)) {
        const auto rowBytes = ptrdiff_t{4} * area.width;
        for (int row = 0; row < area.height / 2; ++row) {
            std::swap_ranges(picture.pixels.begin() + row * rowBytes, picture.pixels.begin() + (row + 1) * rowBytes,
                             picture.pixels.end() - (row + 1) * rowBytes);
        }
    }
    return picture;
}

} // namespace drevan
