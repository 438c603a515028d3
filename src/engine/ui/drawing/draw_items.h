#pragma once

#include "engine/render/batch.h"
#include "engine/ui/fingerprint.h"

#include <memory>
#include <vector>

namespace drevan {

class CachedLayer;
class Canvas;
class CanvasGroup;
class GlyphAtlas;
class Graphic;
class SceneObject;
class ShapeMask;
struct UiMesh;

/// What meshes must have in common to share a draw call.
struct DrawState {
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Material> material;
    Stencil stencil;
    /// Drawn without blending: every pixel it covers is opaque.
    bool opaque = false;

    bool operator==(const DrawState&) const = default;
};

/// One mesh as it is drawn in one frame. Equal items draw the same pixels.
struct DrawItem {
    /// Holds until the graphic is next changed or destroyed.
    const UiMesh* mesh = nullptr;
    uint64_t meshVersion = 0;
    Mat4 toCanvas{1};
    Color multiplier;
    /// In canvas space.
    std::optional<Rect> clip;
    DrawState state;
    /// Whether texture and material keep the alpha of the vertex colours, so that the triangles whose corners are
    /// opaque cover what is below them. On the glyph atlas that holds only where they show its solid corner.
    bool keepsVertexAlpha = false;
    /// Whether the mesh lies upright on the pixel grid at the size it was built for, as its grid triangles need.
    bool onGrid = false;

    bool operator==(const DrawItem&) const = default;
};

/// The items that a subtree with a `CachedLayer` gave, from `begin` to before `end`.
struct LayerSpan {
    const SceneObject* object = nullptr;
    size_t begin = 0;
    size_t end = 0;
};

/// How the space of an outermost canvas lies on the pixels being drawn.
struct CanvasView {
    /// Where the canvas's pivot is.
    Vec2 origin{0};
    float pixelsPerUnit = 1;
    /// Whether canvas and screen axes run alike, so that meshes can be put on the pixel grid.
    bool upright = true;
    /// What can be seen of the canvas at all, if that is known.
    std::optional<Rect> visible;

    bool operator==(const CanvasView&) const = default;
};

/// The UI components of the objects a canvas walks, in the order it last met them, and how far the graphics below
/// each of them reach, so that a frame need not search every object's components again, nor walk a subtree that lies
/// wholly out of sight and has not changed since it was last walked. The entries lie in the order of the walk, each
/// followed by those of its subtree. A change of structure keeps them: an object's components are looked up again when
/// its components stamp has changed, a child met where another was is looked for among the next few of the last walk
/// (those passed on the way are dropped, as hidden or gone) or else given a new entry there, and the stamps that a
/// change gives the objects above it send the walk through them.
class WalkMemo {
public:
    struct Parts {
        const SceneObject* object = nullptr;
        /// Enabled ones only.
        Graphic* graphic = nullptr;
        ShapeMask* mask = nullptr;
        CanvasGroup* group = nullptr;
        /// An enabled clip on an object with a rectangle.
        bool clips = false;
        /// Enabled or not.
        Canvas* canvas = nullptr;
        /// An enabled `CachedLayer`.
        const CachedLayer* cached = nullptr;
    };

    /// Where the graphics of a subtree may draw, effects included, in some object's space.
    struct Reach {
        /// None while nothing in it draws.
        std::optional<Rect> bounds;
        /// Something in it may draw anywhere: a graphic whose bounds are not known ahead, one that masks leave
        /// alone, or a canvas, which may leave or join the walk without a change of structure.
        bool unbounded = false;
        /// Some graphic in it has bounds that depend on what it describes unannounced.
        bool unannounced = false;

        void Add(const Reach& other);
    };

    struct Entry {
        Parts parts;
        /// The object's components stamp when its parts were found.
        uint64_t components = 0;
        /// How many entries the object's subtree holds, its own among them, and its tree stamp, as of its last walk.
        size_t span = 0;
        uint64_t stamp = 0;
        /// The object's children stamp as the walk of its children began.
        uint64_t childrenStamp = 0;
        /// What the bounds of the object's graphic depended on unannounced, if anything, when it was last walked.
        std::optional<Fingerprint> unannounced;
        /// The subtree's reach, in the parent's space, once it has been walked.
        std::optional<Reach> reach;
    };

    /// What a walk that finds an entry's parent as it was needs of the entry to pass over it: kept apart from the
    /// entries, so that passing over the rows of a long list reads little memory.
    struct Passing {
        /// The entry's `span`, at least 1.
        size_t span = 1;
        /// Its reach, when whether it shows follows from that alone: no canvas, and nothing unannounced.
        std::optional<Reach> reach;
    };

    /// Where the entries of an object's children, as last walked, lie while they are walked anew.
    struct Children {
        /// Nothing below the object has changed since they were last walked: the entries up to the end of the
        /// object's subtree hold the active children, in order, each followed by its subtree, and none of their tree
        /// stamps has changed.
        bool still = false;
        /// How many entries follow the object's subtree: what the walk of its children changes lies before them.
        size_t following = 0;
    };

    /// Called before each walk, with the object that it starts from. Answers that object's entry, which is closed
    /// once it has been walked.
    size_t Start(const SceneObject& object);
    /// Called after the walk: drops what it did not come to.
    void Finish();
    /// The entry of the next child met while the children of an entry are walked.
    size_t Next(const SceneObject& object, const Children& children);
    Entry& operator[](size_t index) { return _entries[index]; }
    /// Notes what the bounds of the entry's graphic depend on unannounced, and answers whether there is any.
    bool Record(size_t index);
    /// Passes over the subtree of an entry, if nothing in it has moved or changed its bounds since it was walked.
    /// `stampHeld` says that the caller knows its tree stamp to be the same.
    bool SkipIfUnchanged(size_t index, bool stampHeld = false);
    /// Called as the walk of an entry's children begins.
    Children StartChildren(size_t index);
    /// Called as it ends: drops the entries of the children that were not met again.
    void EndChildren(const Children& children);
    const Passing& passing(size_t index) const { return _passing[index]; }
    /// Passes over the subtree of an entry whose `passing` shows it to be out of sight, while the entries are those of
    /// the last walk.
    void PassOver(size_t index) { _next = index + _passing[index].span; }
    /// Whether the walk has come to that entry.
    bool IsAt(size_t index) const { return _next == index; }
    /// Marks the end of an entry's subtree, which has just been walked.
    void Close(size_t index, const Reach& reach);
    /// Closes an entry whose subtree the walk leaves out, as it may draw anywhere.
    void Leave(size_t index);

private:
    /// No children stamp: the entry's children were not walked.
    static constexpr uint64_t kNotWalked = UINT64_MAX;
    /// How many of the last walk's siblings a child is looked for among, from where the walk is.
    static constexpr int kLookAhead = 16;

    static Parts PartsOf(const SceneObject& object);
    /// The entry of `object` where the walk is, among the entries before `end`.
    size_t Take(const SceneObject& object, size_t end);
    void Erase(size_t from, size_t to);

    std::vector<Entry> _entries;
    /// One for each entry.
    std::vector<Passing> _passing;
    size_t _next = 0;
};

/// The last of `items` that paints all that shows of the view opaque, outside any mask: nothing before it shows.
std::optional<size_t> LastCovering(std::span<const DrawItem> items, const CanvasView& view);

/// Appends, back to front, what the canvas on `object` shows, bringing the meshes of just those graphics up to date.
/// `layers` gets the spans of the outermost subtrees with a `CachedLayer` that gave any.
void CollectDrawItems(std::vector<DrawItem>& items, std::vector<LayerSpan>& layers, const SceneObject& object,
                      const SceneObject& root, const CanvasView& view, GlyphAtlas& atlas, WalkMemo& memo);

} // namespace drevan
