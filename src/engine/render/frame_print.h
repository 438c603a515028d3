#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "engine/render/painter.h"

namespace drevan {

/// A hash of everything that a frame's drawing commands read: targets, areas, clears, vertices, textures and the
/// writes to their pixels, materials, matrices, light and fog. Two frames with one print draw the same pixels, so the
/// second need not be drawn.
class FramePrint {
public:
    template <class T>
    FramePrint& Add(const T& value) {
        static_assert(std::is_standard_layout_v<T> && std::is_trivially_destructible_v<T>);
        return AddBytes({reinterpret_cast<const char*>(&value), sizeof(T)});
    }
    template <class T>
    FramePrint& AddAll(std::span<const T> values) {
        static_assert(std::is_standard_layout_v<T> && std::is_trivially_destructible_v<T>);
        return AddBytes({reinterpret_cast<const char*>(values.data()), values.size_bytes()}).Add(values.size());
    }
    FramePrint& AddText(std::string_view text) { return AddBytes(text).Add(text.size()); }
    /// Its size, wrapping and filter, its identity and the count of writes to its pixels; none is a mark of its own.
    FramePrint& AddTexture(const Texture* texture);

    uint64_t value() const { return _hash; }
    bool operator==(const FramePrint&) const = default;

private:
    FramePrint& AddBytes(std::string_view bytes);

    uint64_t _hash = 0xcbf29ce484222325;
};

/// Takes the print of every command it is given, and hands each on to the painter that draws it, if there is one.
/// With none it draws nothing, and reads pixels as transparent: a frame that must still be drawn is printed again as
/// it is drawn.
class PrintingPainter final : public Painter {
public:
    explicit PrintingPainter(Painter* drawer) : _drawer(drawer) {}

    const FramePrint& print() const { return _print; }
    /// What the frame is drawn on, which the commands do not say: the window's pixels and the screen's among them.
    template <class T>
    void Describe(const T& value) {
        _print.Add(value);
    }

    void SetTarget(const RenderTexture* color, const RenderTexture* depth = nullptr) override;
    void SetArea(const Rect& pixels) override;
    void Clear(std::optional<Color> color, bool depthAndStencil) override;
    void Draw(const Batch& batch, const Mat4& toWorld = Mat4(1)) override;
    void Draw(const MeshDraw& draw) override;
    void Blit(const Texture& source, const RenderTexture* destination, const Material* material = nullptr,
              int pass = 0) override;
    void CopyTarget(const RenderTexture& destination) override;
    Picture ReadPixels(const RenderTexture* source) override;
    void Send() override;
    void DoWorkWhileDrawn() override;

private:
    enum class Command : uint8_t { Target, Area, Clear, Batch, Mesh, Blit, CopyTarget, Read };

    /// Marks the command, with the view and the shading of the draws.
    void Begin(Command command, bool drawn);
    /// Gives the drawer what the frame set on this painter, so that it draws as it would have drawn for the frame.
    void HandOn();

    Painter* _drawer;
    FramePrint _print;
};

} // namespace drevan
