#pragma once

#include "engine/render/painter.h"
#include "engine/render/texture.h"

#include <algorithm>

namespace drevan {

/// Keeps what each draw call of a frame would have drawn with, and the colours of its vertices.
class RecordingPainter : public Painter {
public:
    struct Call {
        bool blends = true;
        const Texture* texture = nullptr;
        Stencil stencil;
        std::vector<ByteColor> colors;
        /// How many rows of its texture had changed since the last call that drew with it, as the back end would
        /// have sent them.
        int changedRows = 0;
        /// A hand-over of what was drawn before, rather than a draw.
        bool sent = false;

        /// Whatever its alpha.
        bool Has(Color color) const {
            const ByteColor wanted = ByteColor::From(color);
            return std::ranges::any_of(
                colors, [&](ByteColor seen) { return seen.r == wanted.r && seen.g == wanted.g && seen.b == wanted.b; });
        }
    };

    std::vector<Call> calls;

    void SetTarget(const RenderTexture*, const RenderTexture*) override {}
    void SetArea(const Rect&) override {}
    void Clear(std::optional<Color>, bool) override {}
    void Draw(const Batch& batch, const Mat4&) override {
        Call call{!batch.blend || *batch.blend != BlendMode::Opaque, batch.texture, batch.stencil, {}};
        for (const uint32_t index : batch.indices) {
            call.colors.push_back(batch.vertices[index].color);
        }
        if (batch.texture) {
            call.changedRows = batch.texture->TakeChangedRows().count;
        }
        calls.push_back(std::move(call));
    }
    void Draw(const MeshDraw&) override {}
    void Blit(const Texture&, const RenderTexture*, const Material*, int) override {}
    void CopyTarget(const RenderTexture&) override {}
    Picture ReadPixels(const RenderTexture*) override { return {}; }
    void Send() override { calls.push_back({.sent = true}); }
};

} // namespace drevan
