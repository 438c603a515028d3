#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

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

/// One command of a frame, or one thing said of what it is drawn on, with its own print.
struct FramePart {
    uint64_t print = 0;
    /// The window's pixels that it may colour, in whole pixels from the window's bottom left corner. None for what
    /// draws elsewhere, or where that cannot be told.
    std::optional<Rect> onWindow;
    /// Of a batch on the window, so that the triangles that differ can be told from the rest: the print of all that
    /// it draws with but its vertices, its triangles, its vertices and where each lies on the window, in pixels.
    uint64_t drawnWith = 0;
    std::vector<uint32_t> indices;
    std::vector<BatchVertex> vertices;
    std::vector<Vec2> pixels;
};

/// A frame's parts in their order, for telling where two frames differ.
struct FrameParts {
    std::vector<FramePart> parts;
    /// It reads what it drew on the window: any change to it draws it whole.
    bool readsWindow = false;
};

/// Takes the print of every command it is given, and hands each on to the painter that draws it, if there is one.
/// With none it draws nothing, and reads pixels as transparent: a frame that must still be drawn is printed again as
/// it is drawn.
class PrintingPainter final : public Painter {
public:
    /// `screen`: the window's pixels that a draw on the window fills, unless an area is set. Given the parts of the
    /// frame that the window shows, it finds where this frame differs from that one (see `damage`); with
    /// `keepsParts`, it keeps this frame's own, for the frames after it to be told from.
    explicit PrintingPainter(Painter* drawer, const Rect& screen = {}, const FrameParts* shown = nullptr,
                             bool keepsParts = false)
        : _drawer(drawer), _screen(screen), _shown(shown), _keepsParts(keepsParts) {}

    const FramePrint& print() const { return _print; }
    /// This frame's parts, when it keeps them.
    FrameParts TakeParts() {
        _parts.readsWindow = _readsWindow;
        return std::move(_parts);
    }
    /// The pixels of the window where this frame may differ from the one shown: the old and the new place of each
    /// part that differs, or of a batch's triangles that differ where nothing else of it does. None where that cannot
    /// be told, and the frame is to be drawn whole: no frame shown was given, their parts do not pair, one that
    /// differs draws elsewhere than on the window, or either frame reads what it drew on the window.
    std::optional<Rect> damage() const;
    /// What the frame is drawn on, which the commands do not say: the window's pixels and the screen's among them.
    template <class T>
    void Describe(const T& value) {
        Add({FramePrint().Add(value).value()});
    }
    /// Hands on only what may colour these pixels of the window, or draws elsewhere: for a frame drawn there alone.
    void DrawOnly(const Rect& pixels) { _only = pixels; }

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
    /// Ends the command's print, which colours `onWindow` of the window.
    void End(std::optional<Rect> onWindow = std::nullopt) { Add({_part.value(), onWindow}); }
    /// Takes the part's print, finds where it differs from the one shown in its place, and keeps it if asked.
    void Add(FramePart part);
    /// Whether a part of this print differs from the one shown in its place, where that is still of use.
    bool Differs(uint64_t print) const;
    /// The window's pixels that the vertices may colour, when drawn on it; where each lies, in `pixels`, when that
    /// can be told.
    std::optional<Rect> OnWindow(std::span<const BatchVertex> vertices, const Mat4& toClip,
                                 std::vector<Vec2>& pixels) const;
    /// Gives the drawer what the frame set on this painter, so that it draws as it would have drawn for the frame.
    void HandOn();

    Painter* _drawer;
    FramePrint _print;
    /// The command's own.
    FramePrint _part;
    Rect _screen;
    const FrameParts* _shown;
    bool _keepsParts;
    FrameParts _parts;
    size_t _count = 0;
    bool _readsWindow = false;
    /// Where the parts so far differ from those shown, while that can be told.
    std::optional<Rect> _damage;
    bool _damageUnknown = _shown == nullptr;
    std::optional<Rect> _only;
    /// Whether the target is the window, and the pixels of it that a draw fills.
    bool _onWindow = true;
    Rect _area = _screen;
};

} // namespace drevan
