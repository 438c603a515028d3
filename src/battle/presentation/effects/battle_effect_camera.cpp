#include "battle/presentation/effects/battle_effect_camera.h"

#include "engine/render/painter.h"

namespace drevan {

SCHEMA(BattleEffectCamera, FIELDS(DrawLayerTable, DebugInfoType, EnableBloom, BloomIntensity, BloomSize));
SCHEMA(IngameBloom, FIELDS(m_Intensity, m_BlurSize, m_BloomMaterial));

namespace {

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
            painter.Blit(*first, &destination, &over);
            return;
        }
        material.Set("_Bloom", first);
        painter.Blit(source, &destination, &material, 0);
        material.Set("_Bloom", std::shared_ptr<Texture>());
    }
};

} // namespace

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
