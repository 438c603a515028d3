#pragma once

#include "engine/ui/drawing/batch_groups.h"

#include <memory>

namespace drevan {

class Material;
class RenderTexture;

/// The pictures of a canvas's cached layers (see `CachedLayer`), each of which stands in for the items of its subtree
/// while they stay as they were when it was drawn. They share one texture, which holds the screen's pixels that they
/// cover, each picture where it shows, or in a second band above the first where another takes those pixels: drawing
/// several anew then takes the draw calls of one, and showing them all takes one. The texture grows to hold what the
/// pictures come to cover, and is let go with the last of them. A layer that paints the whole screen opaque, such as a
/// backdrop, has a texture of the screen's size to itself, which the painter copies onto the screen rather than draws.
class LayerPictures {
public:
    /// Puts the picture of each span in `items` in place of the span's items, where it can: on a canvas drawn
    /// `overScreen` through an upright view, for a span that finds room. Pictures that no longer show what
    /// their items do are marked to be drawn again, and those of layers no longer met are let go.
    void Use(std::vector<DrawItem>& items, std::span<const LayerSpan> spans, const CanvasView& view, bool overScreen);
    /// Draws the pictures marked, with the canvas placed by `toWorld` in the world of the screen's pixels.
    void DrawChanged(Painter& painter, const Mat4& toWorld);
    /// How many pictures there are.
    size_t size() const { return _layers.size(); }

private:
    /// Whole pixels of the screen, from its bottom left corner.
    struct Area {
        glm::ivec2 low{0};
        glm::ivec2 high{0};

        bool operator==(const Area&) const = default;
        bool Overlaps(const Area& other) const {
            return glm::all(glm::lessThan(low, other.high)) && glm::all(glm::lessThan(other.low, high));
        }
        bool Holds(const Area& other) const {
            return glm::all(glm::lessThanEqual(low, other.low)) && glm::all(glm::lessThanEqual(other.high, high));
        }
        Area Enclosing(const Area& other) const { return {glm::min(low, other.low), glm::max(high, other.high)}; }
    };

    struct Layer {
        const SceneObject* object = nullptr;
        /// What the picture shows, and how many writes the texture of each had had.
        std::vector<DrawItem> items;
        std::vector<uint64_t> writes;
        /// Where the picture shows, whether it lies in the shared texture's second band, and the part of a pixel by
        /// which the canvas lay off the grid then.
        Area area;
        bool raised = false;
        /// The texture of a layer that paints the whole screen opaque; none for one in the shared picture.
        std::shared_ptr<RenderTexture> own;
        /// Whether the picture stands in for the items in this frame.
        bool shown = false;
        Vec2 offGrid{0};
        float pixelsPerUnit = 0;
        /// The rectangle that shows the picture, in canvas space, and the shared texture it was made for.
        UiMesh quad;
        uint64_t quadVersion = 0;
        int madeFor = 0;
        bool changed = true;
        bool met = false;
    };

    /// A span whose picture finds room: in a texture of its own, or where in the shared one.
    struct Placed {
        const LayerSpan* span = nullptr;
        Area area;
        bool own = false;
        bool raised = false;
    };

    Layer& LayerOf(const SceneObject& object);
    /// Marks the layer to be drawn again if its items, or where and how they lie on the pixels, are not those of its
    /// picture. Answers whether they were not those of the frame before.
    static bool Compare(Layer& layer, std::span<const DrawItem> shown, const CanvasView& view);
    /// Puts the layer's picture where its items began, in place of them.
    static void StandIn(std::vector<DrawItem>& items, const LayerSpan& span, const Layer& layer, DrawState state,
                        bool opaque);
    /// Makes the shared texture hold every place given in it, growing it when it does not.
    void MakeRoom(std::span<const Placed> placed);
    /// The texel of the shared texture for a pixel of the screen, in its second band if `raised`.
    glm::ivec2 Texel(glm::ivec2 pixel, bool raised) const;
    /// Draws the items, placed by `toWorld` in the world of the screen's pixels, into `target`, whose texel `origin`
    /// they draw at the screen's pixel (0, 0).
    void DrawInto(Painter& painter, const RenderTexture& target, std::span<const DrawItem> items, const Mat4& toWorld,
                  glm::ivec2 origin = glm::ivec2(0));

    std::vector<std::unique_ptr<Layer>> _layers;
    std::shared_ptr<RenderTexture> _picture;
    /// The screen's size, the pixels of it that each band of the shared texture holds, and whether it has the second.
    glm::ivec2 _screen{0};
    Area _held;
    bool _twoBands = false;
    /// Counts the shared textures made, so that a picture drawn into an earlier one is drawn again.
    int _made = 0;
    /// Copies a picture as it is.
    std::shared_ptr<Material> _copy;
    BatchGroups _groups;
    std::vector<DrawItem> _changedItems;
};

} // namespace drevan
