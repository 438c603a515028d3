#include "battle/presentation/effects/battle_effect_camera.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "engine/render/painter.h"

namespace drevan {

SCHEMA(BattleEffectCamera,
       FIELDS(DrawLayerTable, DebugInfoType, EnableBloom, BloomIntensity, BloomSize, RequireBillboardCamera, ReverseH));
SCHEMA(IngameBloom, FIELDS(m_Intensity, m_BlurSize, m_BloomMaterial));

namespace {

/// Texels with colour in each rectangle from the bottom left one, from a table of their counts.
class ColouredTexels {
public:
    explicit ColouredTexels(const Picture& picture)
        : _width(picture.width + 1), _height(picture.height), _counts(size_t(_width) * size_t(picture.height + 1)) {
        const uint8_t* texel = picture.pixels.data();
        for (int y = 0; y < picture.height; ++y) {
            const int* below = _counts.data() + Index(0, y);
            int* here = _counts.data() + Index(0, y + 1);
            int row = 0;
            for (int x = 0; x < picture.width; ++x, texel += 4) {
                row += (texel[0] | texel[1] | texel[2]) != 0 ? 1 : 0;
                here[x + 1] = below[x + 1] + row;
            }
        }
    }

    glm::ivec2 size() const { return {_width - 1, _height}; }

    /// Whether the texels from `low` to `high`, both included, have any colour.
    bool Any(glm::ivec2 low, glm::ivec2 high) const {
        return _counts[Index(high.x + 1, high.y + 1)] - _counts[Index(low.x, high.y + 1)] -
                   _counts[Index(high.x + 1, low.y)] + _counts[Index(low.x, low.y)] >
               0;
    }

private:
    size_t Index(int x, int y) const { return size_t(y) * size_t(_width) + size_t(x); }

    int _width;
    int _height;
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

/// Squares of `cell` of an area of `size` (smaller at the far edges) for which `lit(low, high)` holds, of the
/// corners of a square both included, merged along each row.
template <class Lit>
std::vector<Rect> LitCells(glm::ivec2 size, int cell, const Lit& lit) {
    std::vector<Rect> cells;
    for (int y = 0; y < size.y; y += cell) {
        const int top = std::min(y + cell, size.y);
        std::optional<Rect> run;
        for (int x = 0; x < size.x; x += cell) {
            const int right = std::min(x + cell, size.x);
            if (!lit(glm::ivec2(x, y), glm::ivec2(right - 1, top - 1))) {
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

/// The squares of `cell` texels that hold every texel with colour within `reach` of it, across and up.
std::vector<Rect> CellsAround(const ColouredTexels& coloured, glm::ivec2 reach, int cell) {
    const glm::ivec2 last = coloured.size() - 1;
    return LitCells(coloured.size(), cell, [&](glm::ivec2 low, glm::ivec2 high) {
        return coloured.Any(glm::max(low - reach, 0), glm::min(high + reach, last));
    });
}

/// The texels that one of the blur's lines reads, by their distance along it, and how much each counts: the shader's
/// five bilinear reads, at 0, `step` and 2.2 `step` either way, each parted between the two texels it falls between.
std::vector<std::pair<int, float>> BlurKernel(float step) {
    std::vector<std::pair<int, float>> kernel;
    const auto add = [&](int offset, float weight) {
        if (weight == 0) {
            return;
        }
        const auto same = std::ranges::find(kernel, offset, &std::pair<int, float>::first);
        if (same == kernel.end()) {
            kernel.emplace_back(offset, weight);
        } else {
            same->second += weight;
        }
    };
    for (const auto [distance, weight] : {std::pair(0.0f, 0.28f), std::pair(1.0f, 0.22f), std::pair(-1.0f, 0.22f),
                                          std::pair(2.2f, 0.14f), std::pair(-2.2f, 0.14f)}) {
        const float at = distance * step;
        const float below = std::floor(at);
        add(int(below), weight * (1 - (at - below)));
        add(int(below) + 1, weight * (at - below));
    }
    return kernel;
}

/// Draws `pass` of `material`, reading `source` where it lies, over the given pixels of `destination` alone.
void DrawOver(Painter& painter, const Texture& source, RenderTexture& destination, const Material& material, int pass,
              std::span<const Rect> cells) {
    if (cells.empty()) {
        return;
    }
    const Vec2 size(destination.width(), destination.height());
    std::vector<BatchVertex> vertices;
    std::vector<uint32_t> indices;
    vertices.reserve(cells.size() * 4);
    indices.reserve(cells.size() * 6);
    for (const Rect& cell : cells) {
        const auto first = uint32_t(vertices.size());
        for (const Vec2& corner : {cell.min(), Vec2(cell.x, cell.max().y), cell.max(), Vec2(cell.max().x, cell.y)}) {
            const Vec2 uv = corner / size;
            vertices.push_back({Vec3(uv * 2.0f - 1.0f, 0), uv});
        }
        for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) {
            indices.push_back(first + corner);
        }
    }
    painter.SetTarget(&destination);
    const View view = painter.view;
    painter.view = View();
    painter.Draw(
        Batch{.vertices = vertices, .indices = indices, .texture = &source, .material = &material, .pass = pass});
    painter.view = view;
}

/// Copies what lies over `area` of `source`, in shares of it from its bottom left, into the same part of `copy`, with a
/// texel more on each side for the bilinear reads at its edge. The rest of `copy` is left as it was.
/// With `flipped`, the copy is upside down, and `area` is where it is read, not where it lies in `source`.
void CopyArea(Painter& painter, const RenderTexture& source, RenderTexture& copy, const Rect& area, bool flipped) {
    static const Material plain("Hidden/Copy");
    static const Material upsideDown("Hidden/CopyFlipped");
    const Vec2 size(copy.width(), copy.height());
    const Vec2 low = glm::max(glm::floor(area.min() * size) - 1.0f, Vec2(0));
    const Vec2 high = glm::min(glm::ceil(area.max() * size) + 1.0f, size);
    if (low.x < high.x && low.y < high.y) {
        const Rect texels[] = {Rect::FromCorners(low, high)};
        DrawOver(painter, source, copy, flipped ? upsideDown : plain, 0, texels);
    }
}

/// Squares of texels of the blur buffers that the blurs are drawn over.
constexpr int kBlurCell = 4;
/// Squares of pixels of the picture that the blur is laid over.
constexpr int kPictureCell = 16;

struct Bloom {
    Material& material;
    float blurSize;
    float intensity;
    /// The picture's bright texels, at a quarter of its size.
    std::shared_ptr<RenderTexture> bright;
    /// Their blur, made anew at the size of `bright` when that changes.
    std::shared_ptr<Texture>& blurred;

    void Apply(Painter& painter, RenderTexture& source, RenderTexture& destination) const {
        source.filter = TextureFilter::Bilinear;
        const float step = blurSize * 0.5f;
        material.Set("_Parameter", Vec4(step, 0, 0, intensity));
        painter.Blit(source, bright.get(), &material, 1);
        // Little of a battle is bright enough to bloom, and a blur leaves black whatever its reads find black: both
        // blurs are worked out here from a reading of the bright texels, and only as far from them as their reads
        // reach. The rasterizer is spared two passes, and the frame its waits for them.
        const Picture texels = painter.ReadPixels(bright.get());
        const ColouredTexels coloured(texels);
        const int reach = BlurReach(step);
        const Picture down = BlurAlong(texels, {0, 1}, step, CellsAround(coloured, {0, reach}, kBlurCell));
        const Picture blur = BlurAlong(down, {1, 0}, step, CellsAround(coloured, {reach, reach}, kBlurCell));
        if (!blurred || blurred->width() != blur.width || blurred->height() != blur.height) {
            blurred = std::make_shared<Texture>(blur.width, blur.height);
        }
        blurred->Write(0, 0, blur.width, blur.height, blur.pixels);
        if (&source == &destination) {
            // The same lightening as pass 0, by the blend, since the picture cannot be read while drawn into: only
            // where the blur has colour, as a black texel leaves the pixel as it was.
            static Material over("Hidden/IngameBloomOver");
            over.Set("_Parameter", Vec4(0, 0, 0, intensity));
            const glm::ivec2 size(destination.width(), destination.height());
            DrawOver(painter, *blurred, destination, over, 0, BloomedCells(blur, size, kPictureCell));
            // Drawn while the effects over it are laid.
            painter.Send();
            return;
        }
        material.Set("_Bloom", blurred);
        painter.Blit(source, &destination, &material, 0);
        material.Set("_Bloom", std::shared_ptr<Texture>());
    }
};

} // namespace

std::vector<Rect> BloomedCells(const Picture& bloom, glm::ivec2 target, int cell) {
    if (bloom.width <= 0 || bloom.height <= 0) {
        return {};
    }
    const ColouredTexels coloured(bloom);
    return LitCells(target, cell, [&](glm::ivec2 low, glm::ivec2 high) {
        const auto [left, right] = TexelsReached(low.x, high.x, target.x, bloom.width);
        const auto [bottom, top] = TexelsReached(low.y, high.y, target.y, bloom.height);
        return coloured.Any({left, bottom}, {right, top});
    });
}

Picture BlurAlong(const Picture& picture, glm::ivec2 axis, float step, std::span<const Rect> cells) {
    Picture blurred{picture.width, picture.height, std::vector<uint8_t>(picture.pixels.size())};
    // The bright pass leaves every texel opaque, and a blur of opaque texels is opaque.
    for (size_t alpha = 3; alpha < blurred.pixels.size(); alpha += 4) {
        blurred.pixels[alpha] = 255;
    }
    // In 65536ths, which add up to one whole: an opaque texel stays opaque, and no level is lost to the rounding.
    std::vector<std::pair<int, uint32_t>> kernel;
    uint32_t given = 0;
    int furthest = 0;
    for (const auto [offset, weight] : BlurKernel(step)) {
        kernel.emplace_back(offset, uint32_t(std::lround(weight * 65536.0f)));
        given += kernel.back().second;
        furthest = std::max(furthest, std::abs(offset));
    }
    kernel.front().second += 65536 - given;
    const bool across = axis.x != 0;
    const size_t rowBytes = size_t(picture.width) * 4;
    const auto row = [&](int y) { return picture.pixels.data() + size_t(y) * rowBytes; };
    // A row with its edge texels repeated beyond either end, as reads beyond the edge take them.
    std::vector<uint8_t> padded(across ? rowBytes + size_t(furthest) * 8 : 0);
    std::vector<uint32_t> sums(rowBytes);
    for (const Rect& cell : cells) {
        const glm::ivec2 low = glm::max(glm::ivec2(cell.min()), 0);
        const glm::ivec2 high = glm::min(glm::ivec2(cell.max()), glm::ivec2(picture.width, picture.height));
        const size_t first = size_t(low.x) * 4;
        const size_t count = size_t(std::max(high.x - low.x, 0)) * 4;
        for (int y = low.y; y < high.y; ++y) {
            if (across) {
                const uint8_t* line = row(y);
                for (int texel = 0; texel < furthest; ++texel) {
                    std::copy_n(line, 4, padded.data() + size_t(texel) * 4);
                    std::copy_n(line + rowBytes - 4, 4, padded.end() - (texel + 1) * 4);
                }
                std::copy_n(line, rowBytes, padded.data() + size_t(furthest) * 4);
            }
            // Through a plain pointer: the vector's checked indexing, kept in every build, made them a third slower.
            uint32_t* const sum = sums.data();
            std::fill_n(sum, count, 32768u);
            for (const auto [offset, weight] : kernel) {
                const uint8_t* read = across ? padded.data() + first + size_t(furthest + offset) * 4
                                             : row(std::clamp(y + offset, 0, picture.height - 1)) + first;
                for (size_t byte = 0; byte < count; ++byte) {
                    sum[byte] += weight * read[byte];
                }
            }
            uint8_t* written = blurred.pixels.data() + size_t(y) * rowBytes + first;
            for (size_t byte = 0; byte < count; ++byte) {
                written[byte] = uint8_t(std::min(sum[byte] >> 16, 255u));
            }
        }
    }
    return blurred;
}

int BlurReach(float step) {
    // The furthest read is 2.2 steps away, and a bilinear read takes the texel beyond it too.
    return int(std::ceil(std::abs(step) * 2.2f)) + 1;
}

std::vector<Rect> BlurredCells(const Picture& bright, glm::ivec2 reach, int cell) {
    if (bright.width <= 0 || bright.height <= 0) {
        return {};
    }
    return CellsAround(ColouredTexels(bright), reach, cell);
}

void BattleEffectCamera::OnDisable() {
    Super::OnDisable();
    ReleaseTempRT();
}

void BattleEffectCamera::ReleaseTempRT() {
    RTCopy = RTTemp1 = nullptr;
    BlurredPicture = nullptr;
    _activeSize = Vec2(-1);
}

void BattleEffectCamera::CreateTempRT(int width, int height) {
    ReleaseTempRT();
    _activeSize = {width, height};
    RTCopy = RenderTexture::Temporary(width / 2, height / 2);
    RTTemp1 = RenderTexture::Temporary(width / 4, height / 4);
}

void BattleEffectCamera::OnFilterImage(Painter& painter, RenderTexture& source, RenderTexture& destination) {
    if (source.size() != _activeSize) {
        CreateTempRT(source.width(), source.height());
    }
    if (EnableBloom) {
        Bloom{BloomMaterial, BloomSize, BloomIntensity, RTTemp1, BlurredPicture}.Apply(painter, source, destination);
    } else if (&source != &destination) {
        painter.Blit(source, &destination);
    }
    // Only ripples read the copy, and most frames have none: it holds what they read.
    const std::optional<Rect> bent = LumoSystem::BentArea(*RefCamera, LumoSystem::GetDrawLayerFlag(DrawLayerTable));
    if (bent) {
        CopyArea(painter, destination, *RTCopy, *bent, ReverseH);
    }
    painter.SetTarget(&destination, &source);
    Render(painter, DrawLayerTable,
           {.frameCopy = bent ? RTCopy.get() : nullptr, .verticalReverse = ReverseH, .debugInfo = DebugInfoType});
}

void IngameBloom::OnCreate() {
    if (m_BloomMaterial) {
        _material = *m_BloomMaterial;
    }
}

void IngameBloom::OnFilterImage(Painter& painter, RenderTexture& source, RenderTexture& destination) {
    const auto quarter = RenderTexture::Temporary(source.width() / 4, source.height() / 4, 0, source.renderFormat());
    Bloom{_material, m_BlurSize, m_Intensity, quarter, _blurred}.Apply(painter, source, destination);
}

} // namespace drevan
