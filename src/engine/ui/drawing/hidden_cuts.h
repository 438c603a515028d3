#pragma once

#include "engine/ui/drawing/draw_items.h"
#include "engine/ui/mesh/ui_mesh.h"

#include <memory>
#include <span>
#include <vector>

namespace drevan {

/// Leaves out of a large rectangle of one colour, such as a page's ink over the screen, the parts that opaque boxes
/// drawn after it hide, so that their pixels are not blended twice. Only whole pixels under an opaque rectangle of a
/// later box are left out, which that box paints over whatever lies below: each pixel comes out as before.
class HiddenCuts {
public:
    /// Gives the items that are such rectangles, outside masks and cached layers, a mesh of what still shows of them,
    /// cut by the opaque boxes outside them. The meshes hold until the next call.
    void Cut(std::vector<DrawItem>& items, std::span<const LayerSpan> layers, const CanvasView& view);

private:
    struct Kept {
        const UiMesh* source = nullptr;
        uint64_t sourceVersion = 0;
        /// In the source's space.
        std::vector<Rect> pieces;
        std::unique_ptr<UiMesh> mesh;
        uint64_t version = 0;
    };

    /// The mesh of those pieces of the item, added to `kept`: the one made for them before, if there was one.
    const Kept& MeshFor(const DrawItem& item, std::vector<Rect> pieces, std::vector<Kept>& kept);

    std::vector<Kept> _kept;
};

} // namespace drevan
