#include "battle/presentation/effects/battle_effect_camera.h"

#include "engine/render/painter.h"

namespace drevan {

SCHEMA(BattleEffectCamera, FIELDS(DrawLayerTable, DebugInfoType, EnableBloom, BloomIntensity, BloomSize));
SCHEMA(IngameBloom, FIELDS(m_Intensity, m_BlurSize, m_BloomMaterial));

namespace {

/// Texels with colour in each rectangle from the bottom left one, from a table of their counts.
class ColouredTexels {
public:
    explicit ColouredTexels(const Picture& picture)
        : _width(picture.width + 1), _counts(size_t(_width) * size_t(picture.height + 1)) {
        for (int y = 0; y < picture.height; ++y) {
            int row = 0;
            for (int x = 0; x < picture.width; ++x) {
                const uint8_t* texel = &picture.pixels[(size_t(y) * size_t(picture.width) + size_t(x)) * 4];
                row += (texel[0] | texel[1] | texel[2]) != 0 ? 1 : 0;
                _counts[Index(x + 1, y + 1)] = _counts[Index(x + 1, y)] + row;
            }
        }
    }

    /// Whether the texels from `low` to `high`, both included, have any colour.
    bool Any(glm::ivec2 low, glm::ivec2 high) const {
        return _counts[Index(high.x + 1, high.y + 1)] - _counts[Index(low.x, high.y + 1)] -
                   _counts[Index(high.x + 1, low.y)] + _counts[Index(low.x, low.y)] >
               0;
    }

private:
    size_t Index(int x, int y) const { return size_t(y) * size_t(_width) + size_t(x); }

    int _width;
    std::vector<int> _counts;
};

/// The texels that a bilinear read at the centres of pixels `first` to `last` of `pixels` reaches, in a texture of
/// `texels` across, with one more on each side for the rounding of the interpolated coordinates.
std::pair<int, int> TexelsReached(int first, int last, int pixels, int texels) {
    const auto texel = [&](int pixel) {
        return int(std::floor((float(pixel) + 0.5f) * float(texels) / float(pixels) - 0.5f));
    };
    return {std::max(texel(first) - 1, 0), std::min(texel(last) + 2, texels - 1)};
}

/// Lays `bloom` over the target by the shader's blend where it has colour: a black texel leaves the pixel as it was,
/// and most of the field has none.
void LayOver(Painter& painter, const RenderTexture& bloom, RenderTexture& destination, const Material& over) {
    constexpr int kCell = 16;
    const glm::ivec2 size(destination.width(), destination.height());
    const std::vector<Rect> cells = BloomedCells(painter.ReadPixels(&bloom), size, kCell);
    if (cells.empty()) {
        return;
    }
    std::vector<BatchVertex> vertices;
    std::vector<uint32_t> indices;
    vertices.reserve(cells.size() * 4);
    indices.reserve(cells.size() * 6);
    for (const Rect& cell : cells) {
        const auto first = uint32_t(vertices.size());
        for (const Vec2& corner : {cell.min(), Vec2(cell.x, cell.max().y), cell.max(), Vec2(cell.max().x, cell.y)}) {
            const Vec2 uv = corner / Vec2(size);
            vertices.push_back({Vec3(uv * 2.0f - 1.0f, 0), uv});
        }
        for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) {
            indices.push_back(first + corner);
        }
    }
    painter.SetTarget(&destination);
    const View view = painter.view;
    painter.view = View();
    painter.Draw(Batch{.vertices = vertices, .indices = indices, .texture = &bloom, .material = &over});
    painter.view = view;
}

struct Bloom {
    Material& material;
    float blurSize;
    float intensity;
    std::shared_ptr<RenderTexture> first;
    std::shared_ptr<RenderTexture> second;

    void Apply(Painter& painter, RenderTexture& source, RenderTexture& destination) const {
        source.filter = TextureFilter::Bilinear;
        material.Set("_Parameter", Vec4(blurSize * 0.5f, 0, 0, intensity));
        painter.Blit(source, first.get(), &material, 1);
        painter.Blit(*first, second.get(), &material, 2);
        painter.Blit(*second, first.get(), &material, 3);
        if (&source == &destination) {
            // The same lightening as pass 0, by the blend, since the picture cannot be read while drawn into.
            static Material over("Hidden/IngameBloomOver");
            over.Set("_Parameter", Vec4(0, 0, 0, intensity));
            LayOver(painter, *first, destination, over);
            return;
        }
        material.Set("_Bloom", first);
        painter.Blit(source, &destination, &material, 0);
        material.Set("_Bloom", std::shared_ptr<Texture>());
    }
};

} // namespace

std::vector<Rect> BloomedCells(const Picture& bloom, glm::ivec2 target, int cell) {
    std::vector<Rect> cells;
    if (bloom.width <= 0 || bloom.height <= 0) {
        return cells;
    }
    const ColouredTexels coloured(bloom);
    for (int y = 0; y < target.y; y += cell) {
        const int top = std::min(y + cell, target.y);
        const auto [low, high] = TexelsReached(y, top - 1, target.y, bloom.height);
        std::optional<Rect> run;
        for (int x = 0; x < target.x; x += cell) {
            const int right = std::min(x + cell, target.x);
            const auto [left, far] = TexelsReached(x, right - 1, target.x, bloom.width);
            if (!coloured.Any({left, low}, {far, high})) {
                continue;
            }
            if (run && run->max().x == float(x)) {
                run->width = float(right) - run->x;
            } else {
                if (run) {
                    cells.push_back(*run);
                }
                run = Rect{float(x), float(y), float(right - x), float(top - y)};
            }
        }
        if (run) {
            cells.push_back(*run);
        }
    }
    return cells;
}

void BattleEffectCamera::OnDisable() {
    Super::OnDisable();
    ReleaseTempRT();
}

void BattleEffectCamera::ReleaseTempRT() {
    RTCopy = RTTemp1 = RTTemp2 = nullptr;
    _activeSize = Vec2(-1);
}

void BattleEffectCamera::CreateTempRT(int width, int height) {
    ReleaseTempRT();
    _activeSize = {width, height};
    RTCopy = RenderTexture::Temporary(width / 2, height / 2);
    RTTemp1 = RenderTexture::Temporary(width / 4, height / 4);
    RTTemp2 = RenderTexture::Temporary(width / 4, height / 4);
}

void BattleEffectCamera::OnFilterImage(Painter& painter, RenderTexture& source, RenderTexture& destination) {
    if (source.size() != _activeSize) {
        CreateTempRT(source.width(), source.height());
    }
    if (EnableBloom) {
        Bloom{BloomMaterial, BloomSize, BloomIntensity, RTTemp1, RTTemp2}.Apply(painter, source, destination);
    } else if (&source != &destination) {
        painter.Blit(source, &destination);
    }
    // Only ripples read the copy, and most frames have none.
    const bool bends = LumoSystem::BendsPicture(LumoSystem::GetDrawLayerFlag(DrawLayerTable));
    if (bends) {
        painter.Blit(destination, RTCopy.get());
    }
    painter.SetTarget(&destination, &source);
    Render(painter, DrawLayerTable, bends ? RTCopy.get() : nullptr, DebugInfoType);
}

void IngameBloom::OnCreate() {
    if (m_BloomMaterial) {
        _material = *m_BloomMaterial;
    }
}

void IngameBloom::OnFilterImage(Painter& painter, RenderTexture& source, RenderTexture& destination) {
    const auto quarter = [&] {
        return RenderTexture::Temporary(source.width() / 4, source.height() / 4, 0, source.renderFormat());
    };
    Bloom{_material, m_BlurSize, m_Intensity, quarter(), quarter()}.Apply(painter, source, destination);
}

} // namespace drevan
