#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/function_ref.h"
#include "engine/render/gpu_identity.h"
#include "engine/render/painter.h"

namespace drevan {

/// The GPU's copies of textures, render textures and meshes: made on first use, freed after their originals.
class GlCopies {
public:
    /// Past `keptPictureBytes` of pictures, a new one makes room by letting go of those that have gone undrawn for
    /// longest, unless all were drawn lately. A picture sent ahead is kept until its first draw, and those that the
    /// scene holds from its start are kept apart from that amount for as long as the scene stays.
    GlCopies(DrawStats& stats, size_t keptPictureBytes);

    /// Binds to the active texture unit, up to date and with the texture's wrap and filter.
    void Bind(const Texture& texture);
    /// Binds the mesh's vertex array.
    void Bind(const Mesh& mesh);
    /// Binds a vertex array of the mesh bent by `joints` (from mesh space to the world, one for each bind pose),
    /// which is then drawn as a rigid mesh. The processor bends it once for as long as the joints stay as they are,
    /// so the passes that draw a figure in one pose share the work, and a few figures may share a mesh.
    void BindPosed(const Mesh& mesh, std::span<const Mat4> joints);
    /// Binds a vertex array of the mesh that draws, from its first index, only the triangles of its part `part` that
    /// may show through `toClip` (`TrianglesInView`), and gives how many indices that is. A large mesh seen in part,
    /// as a stage is, then hands the driver only what it shows; the triangles are found again only when the view or
    /// the mesh's placement changes.
    uint32_t BindInView(const Mesh& mesh, int part, const Mat4& toClip);
    /// Binds the framebuffer of `color`, with the depth of `depth` where the two go together. A depth buffer is made
    /// only with `makeDepth`; until then the framebuffer has none. True when it has the depth that it asks for.
    bool BindTarget(const RenderTexture& color, const RenderTexture* depth, bool makeDepth);
    /// A framebuffer with the texture's picture at one sample a pixel.
    unsigned ReadFramebuffer(const RenderTexture& texture);
    /// Whether the texture's rows run from the top, as the window's do where the driver keeps them: GL's own
    /// coordinates in it then run upside down. Only for a target shown on the window, and only in the channel order
    /// of the window, so that it is copied there as it lies.
    bool RowsFromTop(const RenderTexture& texture);
    /// Notes that a target was drawn into, so that its samples are resolved again before it is read.
    void MarkDrawn(const RenderTexture& target);
    /// Frees the copies whose originals are gone, and begins a frame.
    void Sweep();
    /// Frees the copies whose originals are gone, as soon as they go: a scene that replaces another, for one, loads
    /// into the memory that the pictures of the scene before held, whether or not a frame is drawn in between.
    void FreeGone();
    /// Sends prepared textures that are decoded, for at most about `budget` milliseconds, and none once `stop`
    /// answers true.
    void SendPrepared(double budget, FunctionRef<bool()> stop);
    /// Sends the rows written since they were last sent of the glyph atlases, which are written as the frame is drawn.
    /// The driver waits for every draw sent before it as it writes a texture that it has drawn from lately: sent where
    /// the frame waits for those draws anyway, as a read-back of a target does, the rows cost no wait of their own.
    void SendWrittenRows();
    /// Frees the copies of textures that were neither bound nor sent since the frame began, nor are waiting to be
    /// sent. A texture can always be copied again from its pixels or its file; a render texture, whose pixels live
    /// only here, keeps its copy.
    void ReleaseUnbound();
    /// As a new scene begins: the pictures of `held` that the GPU has, or that are waiting to be sent, are the scene's
    /// own, kept apart from the kept amount, since every return to its first screen draws them again; the pictures of
    /// its pages, and those of the scene before, make room among themselves.
    void BeginScene(std::span<const std::shared_ptr<const Texture>> held);

private:
    /// A mesh bent into one pose.
    struct Posing {
        std::vector<Mat4> joints;
        unsigned vertexArray = 0;
        unsigned buffer = 0;
        uint64_t usedAt = 0;
    };

    /// The triangles of a mesh's part that may show through one view.
    struct InView {
        int part = 0;
        Mat4 toClip{1};
        unsigned vertexArray = 0;
        unsigned buffer = 0;
        uint32_t count = 0;
        uint64_t usedAt = 0;
    };

    struct Copy {
        std::weak_ptr<GpuIdentity::Filed> original;
        unsigned texture = 0;
        unsigned framebuffer = 0;
        unsigned depthBuffer = 0;
        /// Only with several samples: what is drawn into, and then resolved into `texture`.
        unsigned sampledColor = 0;
        unsigned sampledFramebuffer = 0;
        int samples = 0;
        bool rowsFromTop = false;
        bool resolved = true;
        bool hasMipmaps = false;
        /// The storage of every mipmap level was made with the texture.
        bool hasAllLevels = false;
        /// Of a mipmapped picture that no draw showed at over half its size: its levels start at half its size.
        bool fromHalfSize = false;
        /// The frame in which a texture was last bound or sent.
        int boundIn = 0;
        /// Of a picture: the game's frame in which it was last drawn, or in which it was sent ahead with no draw yet.
        int drawnAt = 0;
        bool awaitsDraw = false;
        /// Of a picture that the scene holds from its start: it is kept apart from the kept amount.
        bool scenesOwn = false;
        /// Of a picture: the bytes of all its levels.
        size_t pictureBytes = 0;
        /// Of a glyph atlas: the texture, while `original` lives.
        const Texture* written = nullptr;
        unsigned vertexArray = 0;
        unsigned buffers[2]{};
        std::vector<Posing> posings;
        std::vector<InView> inViews;
        /// Of a mesh drawn so: where its corners lie, read in each view that it is drawn through.
        std::vector<Vec3> positions;

        void Free();
    };

    Copy& CopyOf(const GpuIdentity& identity);
    Copy& TargetCopy(const RenderTexture& texture);
    void Upload(const Texture& texture, Copy& copy);
    /// Sends a whole picture from its file as `Texture::DecodeRows` gives it, its smaller levels made on the way;
    /// false, with nothing sent, when it cannot be read so.
    bool SendDecodedRows(const Texture& texture, Copy& copy, unsigned storage, unsigned layout);
    /// Lets go of pictures undrawn the longest until `bytes` more fit within the kept amount, or none undrawn for a
    /// while is left.
    void MakeRoom(size_t bytes);
    /// Frees the GPU's copy of a texture that lives on, which is uploaded again when next drawn.
    void ReleasePicture(Copy& copy);
    /// The bytes that the copy counts against the kept amount.
    static size_t KeptBytes(const Copy& copy) { return copy.scenesOwn ? 0 : copy.pictureBytes; }

    DrawStats& _stats;
    size_t _keptPictureBytes;
    /// Of the copies of pictures other than the scene's own.
    size_t _pictureBytes = 0;
    int _maxSamples = 1;
    bool _drawsFloats = false;
    /// Whether targets can be kept in the window's channel order.
    bool _keepsWindowOrder = false;
    int _frame = 0;
    /// How many originals had gone when the copies were last freed.
    uint64_t _goneFreed = 0;
    uint64_t _vertexArraysUsed = 0;
    std::unordered_map<uint64_t, Copy> _copies;
    /// The copies of glyph atlases.
    std::vector<uint64_t> _written;
};

void FillBuffer(unsigned binding, unsigned buffer, std::span<const std::byte> bytes, unsigned usage);
/// A byte offset in the form that GL takes it.
const void* BufferOffset(size_t offset);
/// Points attribute `location` at a member of the vertices in the bound buffer.
void DescribeFloats(unsigned location, int count, int stride, size_t offset);
void DescribeColor(unsigned location, int stride, size_t offset);

} // namespace drevan
