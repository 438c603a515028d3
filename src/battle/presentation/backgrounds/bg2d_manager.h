#pragma once

#include "battle/presentation/backgrounds/bg_cache.h"
#include "data/run/scene_names.h"
#include "engine/scene/single_component.h"

#include <map>

namespace drevan {

class Material;

/// The three picture layers behind every menu, and the pictures that the present scene may show on them.
/// It lives in the hub.
class Bg2DManager final : public SingleComponent<Bg2DManager> {
public:
    NESTED_ENUM(Bg, TitleBg, TitleMain, HomeBg, InvasionBg, StoryBg, InvasionBgFront, AdventureBg);
    /// From back to front.
    NESTED_ENUM(Layer, Bg_0, Bg_1, Bg_2);

    Routine OnChangeScene(SceneNames::Scene currentScene, SceneNames::Scene targetScene);
    /// The backgrounds are off in a battle and an area fight. Answers whether they are on.
    bool UpdateActivate(SceneNames::Scene scene);
    /// Clears the layers and exchanges the pictures for those of the scene; any that both scenes use stay loaded.
    Routine OnLoadScene(SceneNames::Scene targetScene);
    Routine LoadScene(SceneNames::Scene targetScene);
    void UnloadScene();

    /// Does nothing for a picture that the scene has not loaded.
    void SetBgFromCache(Bg bgKey, Layer layer) { SetBgFromCache(bgKey, nullptr, layer); }
    void SetBgFromCache(Bg bgKey, std::shared_ptr<Material> material, Layer layer);
    void SetBg(std::shared_ptr<Texture> texture, Layer layer) { SetBg(std::move(texture), nullptr, layer); }
    void SetBg(std::shared_ptr<Texture> texture, std::shared_ptr<Material> material, Layer layer);
    void UnsetBg(Layer layer);

    /// Leaves the layers as they are.
    void UnloadAll() { m_BgCache.clear(); }
    void UnloadAllFromReferenceCount();

    bool Contains(Bg bgKey) const { return m_BgCache.contains(bgKey); }
    bool IsLoading() const { return m_LoadCount > 0; }
    bool IsValidLayer(Layer layer) const { return size_t(layer) < m_BgLayer.size(); }
    Ref<RawImage> operator[](Layer layer) const { return m_BgLayer.at(size_t(layer)); }

private:
    COMPONENT(Bg2DManager, SingleComponent<Bg2DManager>);
    struct Source;

    static const Source& SourceOf(Bg bgKey);
    /// Adds a reference to the picture, and loads it if it is not there.
    void Request(Bg bgKey);
    Routine LoadBgFromAssetBundle(Bg bgKey);

    std::map<Bg, BgCache> m_BgCache;
    std::vector<Ref<RawImage>> m_BgLayer;
    int m_LoadCount = 0;
    /// Whether the scene's pages leave the layers to be seen; if not, their pictures wait for a draw to be decoded.
    bool m_LayersInView = true;
};

} // namespace drevan
