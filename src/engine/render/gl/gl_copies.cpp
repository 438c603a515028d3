#include "engine/render/gl/gl_copies.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstddef>
#include <unordered_set>

#include <GLES3/gl3.h>

#include "engine/core/clock.h"
#include "engine/render/mesh.h"
#include "engine/render/prepared_textures.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture_levels.h"

namespace drevan {
namespace {

/// The window's channel order, from GL_EXT_texture_format_BGRA8888.
constexpr GLenum kBlueGreenRedAlpha = 0x80E1;

/// Puts the framebuffer, texture and scissor state back, so that copies can be made in the middle of a draw.
class KeptState {
public:
    KeptState() {
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &_draw);
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &_read);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &_texture);
        glDisable(GL_SCISSOR_TEST);
    }
    ~KeptState() {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _draw);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _read);
        glBindTexture(GL_TEXTURE_2D, _texture);
        glEnable(GL_SCISSOR_TEST);
    }
    KeptState(const KeptState&) = delete;
    KeptState& operator=(const KeptState&) = delete;

private:
    GLint _draw = 0;
    GLint _read = 0;
    GLint _texture = 0;
};

GLenum StorageFormat(RenderFormat format, bool drawsFloats) {
    switch (format) {
    case RenderFormat::Rgb565: return GL_RGB565;
    case RenderFormat::Argb4444: return GL_RGBA4;
    case RenderFormat::Argb2101010: return GL_RGB10_A2;
    case RenderFormat::Depth: return GL_DEPTH24_STENCIL8;
    case RenderFormat::Float: return drawsFloats ? GL_R32F : GL_RGB10_A2;
    case RenderFormat::Argb32: break;
    }
    return GL_RGBA8;
}

/// Depths and floats can be neither filtered nor multisampled.
bool HoldsNumbers(const RenderTexture& texture) {
    return texture.renderFormat() == RenderFormat::Depth || texture.renderFormat() == RenderFormat::Float;
}

GLuint NewRenderbuffer(const Texture& size, GLenum format, int samples) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.width(), size.height());
    return buffer;
}

/// The sides of the first level that a copy of the picture keeps: half its own when it keeps no full-size level.
glm::ivec2 FirstLevel(const Texture& texture, bool fromHalfSize) {
    const glm::ivec2 size(texture.width(), texture.height());
    return fromHalfSize ? glm::max(size / 2, 1) : size;
}

/// Every level from one of that size down to one texel.
GLsizei LevelCount(glm::ivec2 first) {
    return GLsizei(std::bit_width(unsigned(std::max(first.x, first.y))));
}

/// What the GPU's copy of a picture takes, all its levels from the first one kept.
size_t PictureBytes(const Texture& texture, glm::ivec2 first) {
    size_t bytes = 0;
    glm::ivec2 size = first;
    for (GLsizei level = 0; level < (texture.filter == TextureFilter::Mipmapped ? LevelCount(first) : 1); ++level) {
        bytes += size_t{1} * size.x * size.y * texture.bytesPerPixel();
        size = glm::max(size / 2, 1);
    }
    return bytes;
}

/// How long a picture goes undrawn before it may be let go to make room: a picture on the screen is drawn in every
/// frame, save those that a cached picture shows.
constexpr int kUndrawnFrames = 2 * Clock::kFrameRate;

/// `level` as the level `index`, and each smaller one made from it down to one texel, into the storage that `allocated`
/// says is there already, or else into new storage. Software drivers make mipmaps by drawing, and the program they
/// compile for it would cost the first frame that shows a shrunk picture a fifth of a second.
void UploadLevelsFrom(GLint index, TextureLevel level, int channels, GLenum storage, GLenum layout, bool allocated) {
    for (;; ++index) {
        if (allocated) {
            glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, level.width, level.height, layout, GL_UNSIGNED_BYTE,
                            level.pixels.data());
        } else {
            glTexImage2D(GL_TEXTURE_2D, index, GLint(storage), level.width, level.height, 0, layout, GL_UNSIGNED_BYTE,
                         level.pixels.data());
        }
        if (level.width == 1 && level.height == 1) {
            return;
        }
        level = HalfSize(level, channels);
    }
}

/// The levels smaller than `level`, the first one sent.
void UploadSmallerLevels(const TextureLevel& level, int channels, GLenum storage, GLenum layout, bool allocated) {
    if (level.width > 1 || level.height > 1) {
        UploadLevelsFrom(1, HalfSize(level, channels), channels, storage, layout, allocated);
    }
}

/// Sends the rows of the first level as a picture's file gives them, the top one first, some at a time.
class RowSender {
public:
    RowSender(int width, int height, GLenum layout)
        : _width(width), _layout(layout), _next(height), _strip(size_t{4} * width * kRows) {}
    ~RowSender() { Flush(); }
    RowSender(const RowSender&) = delete;
    RowSender& operator=(const RowSender&) = delete;

    void Add(std::span<const uint8_t> row) {
        // The strip is sent bottom row first: it fills from its top down.
        ++_held;
        std::ranges::copy(row, _strip.end() - std::ptrdiff_t(row.size() * _held));
        if (_held == kRows) {
            Flush();
        }
    }

private:
    static constexpr int kRows = 32;

    void Flush() {
        if (_held == 0) {
            return;
        }
        _next -= _held;
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _next, _width, _held, _layout, GL_UNSIGNED_BYTE,
                        _strip.data() + _strip.size() - size_t{4} * _width * _held);
        _held = 0;
    }

    int _width;
    GLenum _layout;
    /// The lowest row sent so far.
    int _next;
    int _held = 0;
    std::vector<uint8_t> _strip;
};

/// The identities of the textures that wait to be sent ahead of their first draw.
std::unordered_set<uint64_t> WaitingToBeSent() {
    std::unordered_set<uint64_t> waiting;
    PreparedTextures::Shared().ForEachWaiting([&](const Texture& texture) { waiting.insert(texture.identity().id()); });
    return waiting;
}

void SetSampling(TextureWrap wrap, TextureFilter filter) {
    const GLint edge = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const GLint magnify = filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    filter == TextureFilter::Mipmapped ? GL_LINEAR_MIPMAP_LINEAR : magnify);
}

} // namespace

void FillBuffer(unsigned binding, unsigned buffer, std::span<const std::byte> bytes, unsigned usage) {
    glBindBuffer(binding, buffer);
    glBufferData(binding, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

const void* BufferOffset(size_t offset) {
    return reinterpret_cast<const void*>(offset);
}

void DescribeFloats(unsigned location, int count, int stride, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, stride, BufferOffset(offset));
}

void DescribeColor(unsigned location, int stride, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, BufferOffset(offset));
}

GlCopies::GlCopies(DrawStats& stats, size_t keptPictureBytes) : _stats(stats), _keptPictureBytes(keptPictureBytes) {
    glGetIntegerv(GL_MAX_SAMPLES, &_maxSamples);
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    const auto offers = [&](std::string_view extension) {
        return extensions && std::string_view(extensions).find(extension) != std::string::npos;
    };
    _drawsFloats = offers("GL_EXT_color_buffer_float");
    _keepsWindowOrder = offers("GL_EXT_texture_format_BGRA8888");
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

void GlCopies::Bind(const Texture& texture) {
    if (!texture.isRenderTexture()) {
        Copy& copy = CopyOf(texture.identity());
        if (copy.fromHalfSize && !texture.shownAtHalfOrLess()) {
            // A draw shows it larger now, and reads its full-size level.
            ReleasePicture(copy);
        }
        copy.boundIn = _frame;
        copy.drawnAt = Clock::frame();
        copy.awaitsDraw = false;
        Upload(texture, copy);
        SetSampling(texture.wrap, texture.filter);
        return;
    }
    const auto& target = static_cast<const RenderTexture&>(texture);
    ReadFramebuffer(target);
    glBindTexture(GL_TEXTURE_2D, TargetCopy(target).texture);
    const bool nearest = HoldsNumbers(target) || target.filter == TextureFilter::Nearest;
    SetSampling(target.wrap, nearest ? TextureFilter::Nearest : TextureFilter::Bilinear);
}

void GlCopies::Upload(const Texture& texture, Copy& copy) {
    const bool alphaOnly = texture.format() == TextureFormat::Alpha;
    const GLenum layout = alphaOnly ? GL_RED : GL_RGBA;
    const GLenum storage = alphaOnly ? GL_R8 : GL_RGBA8;
    Texture::ChangedRows rows = texture.TakeChangedRows();
    if (copy.texture == 0) {
        rows = {0, texture.height()};
        // A picture that every draw shrinks to half its size or less is read from its smaller levels alone.
        copy.fromHalfSize = texture.filter == TextureFilter::Mipmapped && texture.shownAtHalfOrLess() &&
                            (texture.width() > 1 || texture.height() > 1);
        const glm::ivec2 first = FirstLevel(texture, copy.fromHalfSize);
        copy.pictureBytes = PictureBytes(texture, first);
        MakeRoom(KeptBytes(copy));
        _pictureBytes += KeptBytes(copy);
        texture.identity().SetCopied(true);
        glGenTextures(1, &copy.texture);
        glBindTexture(GL_TEXTURE_2D, copy.texture);
        // A mipmapped picture gets the storage of all its levels at once: given them one by one, the driver would
        // make and clear its storage again for the whole chain once the last came.
        copy.hasAllLevels = texture.filter == TextureFilter::Mipmapped;
        if (copy.hasAllLevels) {
            glTexStorage2D(GL_TEXTURE_2D, LevelCount(first), storage, first.x, first.y);
        } else {
            glTexImage2D(GL_TEXTURE_2D, 0, GLint(storage), texture.width(), texture.height(), 0, layout,
                         GL_UNSIGNED_BYTE, nullptr);
        }
        for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            if (alphaOnly) {
                glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
            }
        }
        if (alphaOnly) {
            copy.written = &texture;
            if (std::ranges::find(_written, texture.identity().id()) == _written.end()) {
                _written.push_back(texture.identity().id());
            }
        }
    }
    glBindTexture(GL_TEXTURE_2D, copy.texture);
    if (rows.count > 0) {
        copy.hasMipmaps = false;
    }
    // Mipmaps are made from the whole picture; otherwise only the changed rows are sent.
    const bool makesMipmaps = texture.filter == TextureFilter::Mipmapped && !copy.hasMipmaps;
    if (makesMipmaps) {
        rows = {0, texture.height()};
    }
    if (rows.count == 0) {
        return;
    }
    // A picture from a file is sent as its rows are decoded, and one that keeps no full-size level is read straight
    // to half its size, so that the picture is never held decoded whole beside its copy.
    if (rows.count == texture.height() && SendDecodedRows(texture, copy, storage, layout)) {
        ++_stats.uploads;
        return;
    }
    // A picture from a file is sent whole and then let go: its own pixels are sent, with no copy of them.
    std::vector<uint8_t> pixels = rows.count == texture.height() ? texture.TakeDecodedPixels() : std::vector<uint8_t>();
    const bool taken = !pixels.empty();
    std::span<const uint8_t> changed = pixels;
    if (!taken) {
        const size_t rowBytes = size_t{1} * texture.width() * texture.bytesPerPixel();
        changed = texture.pixels().subspan(rows.first * rowBytes, rows.count * rowBytes);
    }
    // Filtering premultiplied pixels keeps the colour of transparent ones out of the edges. An opaque picture, such as
    // a backdrop, is premultiplied as it stands.
    if (!alphaOnly && !texture.opaque()) {
        pixels = Premultiplied(taken ? std::move(pixels) : std::vector<uint8_t>(changed.begin(), changed.end()));
    } else if (!taken && makesMipmaps) {
        pixels.assign(changed.begin(), changed.end());
    }
    if (copy.fromHalfSize) {
        // Mipmaps are made, so the pixels are all there.
        UploadLevelsFrom(0,
                         HalfSize({.width = texture.width(), .height = texture.height(), .pixels = std::move(pixels)},
                                  texture.bytesPerPixel()),
                         texture.bytesPerPixel(), storage, layout, copy.hasAllLevels);
        copy.hasMipmaps = true;
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, texture.width(), rows.count, layout, GL_UNSIGNED_BYTE,
                        pixels.empty() ? changed.data() : pixels.data());
        if (makesMipmaps) {
            UploadSmallerLevels({.width = texture.width(), .height = texture.height(), .pixels = std::move(pixels)},
                                texture.bytesPerPixel(), storage, layout, copy.hasAllLevels);
            copy.hasMipmaps = true;
        }
    }
    texture.DropDecodedPixels();
    ++_stats.uploads;
}

bool GlCopies::SendDecodedRows(const Texture& texture, Copy& copy, unsigned storage, unsigned layout) {
    if (copy.fromHalfSize) {
        std::optional<TextureLevel> half = texture.DecodeHalfSize();
        if (half) {
            UploadLevelsFrom(0, std::move(*half), texture.bytesPerPixel(), storage, layout, copy.hasAllLevels);
            copy.hasMipmaps = true;
        }
        return half.has_value();
    }
    // The next level is made from the rows on their way.
    const bool mipmapped = texture.filter == TextureFilter::Mipmapped;
    const bool halves = mipmapped && (texture.width() > 1 || texture.height() > 1);
    std::optional<RowHalver> halver;
    bool sent = false;
    {
        RowSender sender(texture.width(), texture.height(), layout);
        sent = texture.DecodeRows([&](std::span<const uint8_t> row) {
            sender.Add(row);
            if (halves && !halver) {
                halver.emplace(texture.width(), texture.height(), texture.bytesPerPixel());
            }
            if (halver) {
                halver->Add(row);
            }
        });
    }
    if (sent && halver) {
        UploadLevelsFrom(1, halver->Take(), texture.bytesPerPixel(), storage, layout, copy.hasAllLevels);
    }
    copy.hasMipmaps = sent && mipmapped;
    return sent;
}

namespace {

/// Points the attributes at the mesh's vertices in the bound buffer.
void DescribeMeshVertices() {
    constexpr int kStride = sizeof(MeshVertex);
    DescribeFloats(0, 3, kStride, offsetof(MeshVertex, position));
    DescribeFloats(1, 2, kStride, offsetof(MeshVertex, uv));
    DescribeColor(2, kStride, offsetof(MeshVertex, color));
    DescribeFloats(3, 3, kStride, offsetof(MeshVertex, normal));
}

} // namespace

void GlCopies::Bind(const Mesh& mesh) {
    Copy& copy = CopyOf(mesh.identity());
    if (copy.vertexArray != 0) {
        glBindVertexArray(copy.vertexArray);
        return;
    }
    glGenVertexArrays(1, &copy.vertexArray);
    glBindVertexArray(copy.vertexArray);
    glGenBuffers(2, copy.buffers);
    FillBuffer(GL_ARRAY_BUFFER, copy.buffers[0], std::as_bytes(mesh.vertices()), GL_STATIC_DRAW);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.buffers[1], std::as_bytes(mesh.indices()), GL_STATIC_DRAW);
    DescribeMeshVertices();
    ++_stats.uploads;
}

namespace {

struct PosedVertex {
    Vec3 position;
    Vec3 normal;
};

/// What the vertices of `mesh` become when their joints stand as `joints` say; a joint without one moves nothing.
std::vector<PosedVertex> Posed(const Mesh& mesh, std::span<const Mat4> joints) {
    std::vector<PosedVertex> posed;
    posed.reserve(mesh.vertices().size());
    for (const MeshVertex& vertex : mesh.vertices()) {
        Mat4 skin(0);
        for (size_t i = 0; i < 4; ++i) {
            if (vertex.weights[i] != 0 && vertex.joints[i] < joints.size()) {
                skin += joints[vertex.joints[i]] * vertex.weights[i];
            }
        }
        posed.push_back({Vec3(skin * Vec4(vertex.position, 1)), Vec3(skin * Vec4(vertex.normal, 0))});
    }
    return posed;
}

/// Binds the vertex array of the entry of `kept` for which `matches` holds, and gives it with false. Otherwise takes a
/// new entry while fewer than `most` are kept, or else the one used longest ago, binds its vertex array and gives it
/// with true, to be filled; a new one gets a vertex array and a buffer of its own, which `describe` points the
/// attributes at.
template <class Entry, class Matches, class Describe>
std::pair<Entry&, bool> KeepVertexArray(std::vector<Entry>& kept, size_t most, uint64_t& uses, const Matches& matches,
                                        const Describe& describe) {
    const auto same = std::ranges::find_if(kept, matches);
    if (same != kept.end()) {
        same->usedAt = ++uses;
        glBindVertexArray(same->vertexArray);
        return {*same, false};
    }
    if (kept.size() < most) {
        Entry& entry = kept.emplace_back();
        glGenVertexArrays(1, &entry.vertexArray);
        glGenBuffers(1, &entry.buffer);
        glBindVertexArray(entry.vertexArray);
        describe(entry);
    }
    Entry& entry = *std::ranges::min_element(kept, {}, &Entry::usedAt);
    entry.usedAt = ++uses;
    glBindVertexArray(entry.vertexArray);
    return {entry, true};
}

} // namespace

void GlCopies::BindPosed(const Mesh& mesh, std::span<const Mat4> joints) {
    // Enough for each figure on a side to have a mesh of its own, or for a few to share one.
    constexpr size_t kPosings = 6;
    Bind(mesh);
    Copy& copy = CopyOf(mesh.identity());
    const auto [posing, anew] = KeepVertexArray(
        copy.posings, kPosings, _vertexArraysUsed,
        [&](const Posing& each) { return std::ranges::equal(each.joints, joints); },
        [&](const Posing& made) {
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.buffers[1]);
            glBindBuffer(GL_ARRAY_BUFFER, copy.buffers[0]);
            DescribeFloats(1, 2, sizeof(MeshVertex), offsetof(MeshVertex, uv));
            DescribeColor(2, sizeof(MeshVertex), offsetof(MeshVertex, color));
            glBindBuffer(GL_ARRAY_BUFFER, made.buffer);
            DescribeFloats(0, 3, sizeof(PosedVertex), offsetof(PosedVertex, position));
            DescribeFloats(3, 3, sizeof(PosedVertex), offsetof(PosedVertex, normal));
        });
    if (!anew) {
        return;
    }
    posing.joints.assign(joints.begin(), joints.end());
    const std::vector<PosedVertex> posed = Posed(mesh, joints);
    FillBuffer(GL_ARRAY_BUFFER, posing.buffer, std::as_bytes(std::span(posed)), GL_STREAM_DRAW);
    ++_stats.uploads;
}

uint32_t GlCopies::BindInView(const Mesh& mesh, int part, const Mat4& toClip) {
    // Enough for a mesh seen by a camera or two in each frame, part by part.
    constexpr size_t kViews = 4;
    Bind(mesh);
    Copy& copy = CopyOf(mesh.identity());
    const auto [view, anew] = KeepVertexArray(
        copy.inViews, kViews, _vertexArraysUsed,
        [&](const InView& each) { return each.part == part && each.toClip == toClip; },
        [&](const InView&) {
            glBindBuffer(GL_ARRAY_BUFFER, copy.buffers[0]);
            DescribeMeshVertices();
        });
    if (!anew) {
        return view.count;
    }
    view.part = part;
    view.toClip = toClip;
    if (copy.positions.empty()) {
        copy.positions.reserve(mesh.vertices().size());
        for (const MeshVertex& vertex : mesh.vertices()) {
            copy.positions.push_back(vertex.position);
        }
    }
    const MeshPart& drawn = mesh.parts()[size_t(part)];
    const std::vector<uint32_t> shown =
        TrianglesInView(copy.positions, mesh.indices().subspan(drawn.first, drawn.count), toClip);
    view.count = uint32_t(shown.size());
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, view.buffer, std::as_bytes(std::span(shown)), GL_STREAM_DRAW);
    ++_stats.uploads;
    return view.count;
}

GlCopies::Copy& GlCopies::TargetCopy(const RenderTexture& texture) {
    Copy& copy = CopyOf(texture.identity());
    const int samples = HoldsNumbers(texture) ? 1 : std::clamp(texture.samples, 1, std::max(_maxSamples, 1));
    // Software drivers keep the window's rows from the top, in the channel order blue, green, red: a picture kept
    // so is copied onto the window row by row as it lies, where any other is drawn there pixel by pixel.
    const bool rowsFromTop =
        texture.shownOnWindow && _keepsWindowOrder && samples == 1 && texture.renderFormat() == RenderFormat::Argb32;
    if (copy.samples == samples && copy.rowsFromTop == rowsFromTop) {
        return copy;
    }
    const KeptState kept;
    copy.Free();
    copy.samples = samples;
    copy.rowsFromTop = rowsFromTop;
    const GLenum format = StorageFormat(texture.renderFormat(), _drawsFloats);
    const bool depthOnly = texture.renderFormat() == RenderFormat::Depth;
    glGenTextures(1, &copy.texture);
    glBindTexture(GL_TEXTURE_2D, copy.texture);
    if (rowsFromTop) {
        glTexImage2D(GL_TEXTURE_2D, 0, GLint(kBlueGreenRedAlpha), texture.width(), texture.height(), 0,
                     kBlueGreenRedAlpha, GL_UNSIGNED_BYTE, nullptr);
    } else {
        glTexStorage2D(GL_TEXTURE_2D, 1, format, texture.width(), texture.height());
    }
    glGenFramebuffers(1, &copy.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, depthOnly ? GL_DEPTH_STENCIL_ATTACHMENT : GL_COLOR_ATTACHMENT0,
                           GL_TEXTURE_2D, copy.texture, 0);
    const GLfloat transparent[4]{};
    glClearBufferfv(GL_COLOR, 0, transparent);
    if (samples > 1) {
        copy.sampledColor = NewRenderbuffer(texture, format, samples);
        glGenFramebuffers(1, &copy.sampledFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, copy.sampledFramebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, copy.sampledColor);
    }
    return copy;
}

bool GlCopies::BindTarget(const RenderTexture& color, const RenderTexture* depth, bool makeDepth) {
    // Copied out: looking up another target may move the copies around.
    const Copy colorCopy = TargetCopy(color);
    const bool fits = depth && depth->size() == color.size() && TargetCopy(*depth).samples == colorCopy.samples;
    const RenderTexture& holder = fits ? *depth : color;
    const std::shared_ptr<const RenderTexture> lender = holder.depthLender.lock();
    const bool lends = lender && lender->size() == holder.size() && lender->depthBits() > 0 &&
                       lender->renderFormat() != RenderFormat::Depth &&
                       TargetCopy(*lender).samples == colorCopy.samples;
    const RenderTexture& owner = lends ? *lender : holder;
    glBindFramebuffer(GL_FRAMEBUFFER, colorCopy.samples > 1 ? colorCopy.sampledFramebuffer : colorCopy.framebuffer);
    Copy& ownerCopy = TargetCopy(owner);
    if (owner.renderFormat() == RenderFormat::Depth) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, ownerCopy.texture, 0);
        return true;
    }
    // Many targets are only ever blitted into: their depth buffers are made when something needs them.
    if (makeDepth && ownerCopy.depthBuffer == 0 && owner.depthBits() > 0) {
        ownerCopy.depthBuffer = NewRenderbuffer(owner, GL_DEPTH24_STENCIL8, ownerCopy.samples);
    }
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, ownerCopy.depthBuffer);
    return ownerCopy.depthBuffer != 0 || owner.depthBits() == 0;
}

unsigned GlCopies::ReadFramebuffer(const RenderTexture& texture) {
    Copy& copy = TargetCopy(texture);
    if (copy.samples > 1 && !copy.resolved) {
        const KeptState kept;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, copy.sampledFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, copy.framebuffer);
        glBlitFramebuffer(0, 0, texture.width(), texture.height(), 0, 0, texture.width(), texture.height(),
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
        copy.resolved = true;
    }
    return copy.framebuffer;
}

bool GlCopies::RowsFromTop(const RenderTexture& texture) {
    return TargetCopy(texture).rowsFromTop;
}

void GlCopies::MarkDrawn(const RenderTexture& target) {
    TargetCopy(target).resolved = false;
}

void GlCopies::Sweep() {
    ++_frame;
    FreeGone();
}

void GlCopies::FreeGone() {
    const uint64_t gone = GpuIdentity::goneCount();
    if (std::exchange(_goneFreed, gone) == gone) {
        return;
    }
    for (auto entry = _copies.begin(); entry != _copies.end();) {
        if (entry->second.original.expired()) {
            _pictureBytes -= KeptBytes(entry->second);
            entry->second.Free();
            entry = _copies.erase(entry);
        } else {
            ++entry;
        }
    }
}

void GlCopies::SendPrepared(double budget, FunctionRef<bool()> stop) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    if (stop()) {
        return;
    }
    const KeptState kept;
    PreparedTextures::Shared().Send(
        budget,
        [this](const Texture& texture) {
            // Sent ahead of its first draw: what the scene is about to show.
            Copy& copy = CopyOf(texture.identity());
            copy.boundIn = _frame;
            if (copy.texture == 0) {
                copy.drawnAt = drevan::Clock::frame();
                copy.awaitsDraw = true;
            }
            Upload(texture, copy);
        },
        [&] {
            // A stop spends what is left of the budget.
            return stop() ? budget : std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        });
}

void GlCopies::SendWrittenRows() {
    const KeptState kept;
    std::erase_if(_written, [&](uint64_t id) {
        const auto found = _copies.find(id);
        if (found == _copies.end() || found->second.written == nullptr || found->second.original.expired()) {
            return true;
        }
        if (found->second.texture != 0) {
            Upload(*found->second.written, found->second);
        }
        return false;
    });
}

void GlCopies::ReleaseUnbound() {
    // What waits to be sent is about to be shown: sending it would only copy it again.
    const std::unordered_set<uint64_t> waiting = WaitingToBeSent();
    for (auto& [id, copy] : _copies) {
        const bool isTexture = copy.texture != 0 && copy.framebuffer == 0;
        if (isTexture && copy.boundIn != _frame && !waiting.contains(id)) {
            ReleasePicture(copy);
            copy.scenesOwn = false;
        }
    }
}

void GlCopies::BeginScene(std::span<const std::shared_ptr<const Texture>> held) {
    for (auto& [id, copy] : _copies) {
        copy.scenesOwn = false;
    }
    const std::unordered_set<uint64_t> waiting = WaitingToBeSent();
    for (const auto& texture : held) {
        const uint64_t id = texture->identity().id();
        if (const auto found = _copies.find(id); found != _copies.end() && found->second.texture != 0) {
            found->second.scenesOwn = true;
        } else if (waiting.contains(id)) {
            CopyOf(texture->identity()).scenesOwn = true;
        }
    }
    _pictureBytes = 0;
    for (const auto& [id, copy] : _copies) {
        _pictureBytes += KeptBytes(copy);
    }
}

void GlCopies::MakeRoom(size_t bytes) {
    if (_pictureBytes + bytes <= _keptPictureBytes) {
        return;
    }
    std::vector<Copy*> undrawn;
    for (auto& [id, copy] : _copies) {
        if (KeptBytes(copy) > 0 && !copy.awaitsDraw && Clock::frame() - copy.drawnAt >= kUndrawnFrames) {
            undrawn.push_back(&copy);
        }
    }
    std::ranges::sort(undrawn, {}, &Copy::drawnAt);
    for (Copy* copy : undrawn) {
        if (_pictureBytes + bytes <= _keptPictureBytes) {
            break;
        }
        ReleasePicture(*copy);
    }
}

void GlCopies::ReleasePicture(Copy& copy) {
    if (const auto original = copy.original.lock()) {
        original->copied = false;
    }
    glDeleteTextures(1, &copy.texture);
    copy.texture = 0;
    copy.written = nullptr;
    copy.hasMipmaps = false;
    copy.fromHalfSize = false;
    copy.awaitsDraw = false;
    _pictureBytes -= KeptBytes(copy);
    copy.pictureBytes = 0;
}

GlCopies::Copy& GlCopies::CopyOf(const GpuIdentity& identity) {
    const auto [entry, isNew] = _copies.try_emplace(identity.id());
    if (isNew) {
        entry->second.original = identity.lifetime();
    }
    return entry->second;
}

void GlCopies::Copy::Free() {
    glDeleteTextures(1, &texture);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteFramebuffers(1, &sampledFramebuffer);
    glDeleteRenderbuffers(1, &depthBuffer);
    glDeleteRenderbuffers(1, &sampledColor);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(2, buffers);
    for (Posing& posing : posings) {
        glDeleteVertexArrays(1, &posing.vertexArray);
        glDeleteBuffers(1, &posing.buffer);
    }
    for (InView& view : inViews) {
        glDeleteVertexArrays(1, &view.vertexArray);
        glDeleteBuffers(1, &view.buffer);
    }
    *this = {.original = original};
}

} // namespace drevan
