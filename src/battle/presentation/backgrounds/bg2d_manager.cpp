/*
 * Keeps a reference-counted cache of background pictures and puts them on the layers. A scene
 * change drops one reference from each cached picture, adds one for each picture of the new scene,
 * waits for the archive loads, and only then erases those left at zero. Going from Home to Result,
 * StoryBg falls to 0, returns to 1 and stays loaded, while HomeBg ends at 0 and goes.
 */
#include "battle/presentation/backgrounds/bg2d_manager.h"

#include "assets/archive/asset_bundle_manager.h"
#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/render/texture.h"
#include "engine/ui/raw_image.h"

namespace drevan {

SCHEMA(Bg2DManager, FIELDS(m_BgLayer));

struct Bg2DManager::Source {
    /// Empty for a built-in picture.
    std::string archive;
    std::string name;
    std::type_index type;
};

namespace {

using enum Bg2DManager::Bg;

std::vector<Bg2DManager::Bg> PicturesOf(SceneNames::Scene scene) {
    switch (scene) {
    case SceneNames::Home:
    case SceneNames::Gasha: return {HomeBg, InvasionBg, InvasionBgFront, StoryBg, AdventureBg};
    case SceneNames::Result: return {StoryBg, InvasionBg, InvasionBgFront};
    case SceneNames::Title: return {TitleBg, TitleMain, AdventureBg};
    default: return {};
    }
}

/// Home's pages, the gacha's and the shop's among them, are opaque over the whole screen at every size: what lies on
/// the layers behind them is never seen there.
bool PagesHideLayers(SceneNames::Scene scene) {
    return scene == SceneNames::Home || scene == SceneNames::Gasha;
}

} // namespace

const Bg2DManager::Source& Bg2DManager::SourceOf(Bg bgKey) {
    static const std::map<Bg, Source> sources = {
        {TitleBg, {"", "Texture/Singles/HBg/hbg0000", typeid(Texture)}},
        {TitleMain, {"", "Texture/Singles/ui04006", typeid(ObjectTemplate)}},
        {HomeBg, {"texture/homebg/hbg0000", "hbg0000", typeid(ObjectTemplate)}},
        {InvasionBg, {"texture/homebg/hbg0001", "hbg0001", typeid(Texture)}},
        {StoryBg, {"", "Texture/Singles/HBg/hbg2000", typeid(Texture)}},
        {InvasionBgFront, {"", "Texture/Singles/HBg/hbg0001", typeid(Texture)}},
        {AdventureBg, {"", "Texture/Singles/HBg/hbg1000", typeid(Texture)}},
    };
    return sources.at(bgKey);
}

// Entering a battle or an area fight only switches the object off; the cache keeps its pictures
// and counts until the next scene that shows backgrounds.
Routine Bg2DManager::OnChangeScene(SceneNames::Scene currentScene, SceneNames::Scene targetScene) {
    if (currentScene != targetScene && UpdateActivate(targetScene)) {
        co_await OnLoadScene(targetScene);
    }
}

bool Bg2DManager::UpdateActivate(SceneNames::Scene scene) {
    object().SetActive(scene != SceneNames::BattleMain && scene != SceneNames::AreaFightMain);
    return object().active();
}

Routine Bg2DManager::OnLoadScene(SceneNames::Scene targetScene) {
    UnloadScene();
    co_await LoadScene(targetScene);
    UnloadAllFromReferenceCount();
}

Routine Bg2DManager::LoadScene(SceneNames::Scene targetScene) {
    // Stopped loads never reach their own decrement, so the count must restart at zero, or the
    // wait below would go on for them.
    StopRoutines();
    m_LoadCount = 0;
    m_LayersInView = !PagesHideLayers(targetScene);
    for (const Bg bgKey : PicturesOf(targetScene)) {
        Request(bgKey);
    }
    if (targetScene == SceneNames::Title) {
        SetBgFromCache(TitleBg, Layer::Bg_0);
    }
    // Switching the backgrounds off ends their loads.
    co_await Until([this] { return !IsLoading() || !object().activeInHierarchy(); });
    // HomeBg comes from an archive, so it can be set only after the wait. If its load failed,
    // SetBgFromCache finds no entry and leaves the layer alone.
    if (targetScene == SceneNames::Home || targetScene == SceneNames::Gasha) {
        SetBgFromCache(HomeBg, Layer::Bg_0);
    }
}

void Bg2DManager::UnloadScene() {
    // This only counts down; erasing here would drop pictures that the next scene is about to ask
    // for again.
    for (auto& [bgKey, cache] : m_BgCache) {
        --cache.Reference;
    }
    for (const Layer layer : {Layer::Bg_0, Layer::Bg_1, Layer::Bg_2}) {
        UnsetBg(layer);
    }
}

void Bg2DManager::Request(Bg bgKey) {
    const Source& source = SourceOf(bgKey);
    if (Contains(bgKey)) {
        ++m_BgCache.at(bgKey).Reference;
    } else if (source.archive.empty()) {
        m_BgCache.try_emplace(bgKey, Resources::Load(source.name, source.type));
    } else {
        ++m_LoadCount;
        StartRoutine(LoadBgFromAssetBundle(bgKey));
    }
}

Routine Bg2DManager::LoadBgFromAssetBundle(Bg bgKey) {
    const Source& source = SourceOf(bgKey);
    const auto operation = AssetBundleManager::LoadAssetAsync(source.archive, source.name, source.type);
    const ArchiveLease lease(operation);
    co_await operation;
    if (const auto picture = operation ? operation->GetAsset<Asset>() : nullptr) {
        m_BgCache.try_emplace(bgKey, picture);
    }
    // Counted down on failure too, so that LoadScene does not wait for a picture that will not
    // come.
    --m_LoadCount;
}

void Bg2DManager::SetBgFromCache(Bg bgKey, std::shared_ptr<Material> material, Layer layer) {
    if (Contains(bgKey) && IsValidLayer(layer)) {
        m_BgCache.at(bgKey).Apply(*(*this)[layer], m_LayersInView);
        (*this)[layer]->SetMaterial(std::move(material));
    }
}

void Bg2DManager::SetBg(std::shared_ptr<Texture> texture, std::shared_ptr<Material> material, Layer layer) {
    if (IsValidLayer(layer)) {
        // The temporary holder dies with this statement; a texture makes no scene object, so
        // nothing shown goes with it.
        BgCache(std::move(texture)).Apply(*(*this)[layer], m_LayersInView);
        (*this)[layer]->SetMaterial(std::move(material));
    }
}

void Bg2DManager::UnsetBg(Layer layer) {
    if (!IsValidLayer(layer)) {
        return;
    }
    RawImage& image = *(*this)[layer];
    image.SetEnabled(false);
    image.SetTexture(nullptr);
    image.SetMaterial(nullptr);
    // A template's copy stands as a child of the layer, so clearing the image alone would leave it
    // there.
    for (const Ref<SceneObject>& child : image.object().children()) {
        DestroyNow(child);
    }
}

void Bg2DManager::UnloadAllFromReferenceCount() {
    std::erase_if(m_BgCache, [](const auto& entry) { return entry.second.Reference < 1; });
}

} // namespace drevan
