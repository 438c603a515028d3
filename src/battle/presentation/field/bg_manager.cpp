/*
 * Loads and unloads the battle stage and its sky, which have separate ids, objects and unload
 * methods. LoadBg goes through scene, root object, effects and floor mesh to FinishLoad, which
 * stores the result and calls OnLoad. LoadSkybox gathers texture, material and dome and builds the
 * sky from them. The archive unload methods read the stored ids, so they have to run before
 * UnloadBg and UnloadSkybox reset those.
 */
#include "battle/presentation/field/bg_manager.h"

#include "assets/archive/asset_bundle_load_manager.h"
#include "assets/loaders/resource_unloader.h"
#include "battle/presentation/effects/effect_manager.h"
#include "battle/presentation/field/bg_effect.h"
#include "battle/presentation/field/half_sphere_mesh.h"
#include "engine/animation/tweens.h"
#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/core/format.h"
#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"

namespace drevan {
namespace {

constexpr int kBackgroundLayer = 8;

struct CurrentBackground : Service {
    std::shared_ptr<BgManager> manager;
};

} // namespace

// Returns a reference to the stored pointer, so a caller can also set or clear the current manager
// through it.
std::shared_ptr<BgManager>& BgManager::instance() {
    return GetService<CurrentBackground>().manager;
}

std::string BgManager::GetBgAssetBundleName(int bgId) {
    // Id 12 gives the prefix followed by "bg0012". Four digits match the upper limit of 9999 in
    // LoadBg.
    return Format("{0}bg{1:D4}", AssetBundleNames::BGABNPrefix, bgId);
}

std::string BgManager::GetBgSceneName(int bgId) {
    return Format("SceneBg{0:D4}", bgId);
}

std::string BgManager::GetSkyBoxName(int skyBoxId) {
    return Format("skybox{0:D2}", skyBoxId);
}

std::string BgManager::GetSkyBoxAssetBundleName(const std::string& skyBoxName) {
    return AssetBundleNames::SkyboxABNPrefix + skyBoxName;
}

std::string BgManager::GetSkyBoxAssetBundleName(int skyBoxId) {
    return GetSkyBoxAssetBundleName(GetSkyBoxName(skyBoxId));
}

Routine BgManager::LoadBg(int bgId) {
    // A stage already loaded or still loading under this id is left alone, and OnLoad is not
    // called again.
    if (bgId == _bgId) {
        co_return;
    }
    UnloadBg();
    _isLoadBg = true;
    // Set after UnloadBg, which resets it to -1, and before the first wait, so that a second call
    // for the same id returns early.
    _bgId = bgId;
    if (bgId < 0 || bgId > 9999) {
        co_return FinishLoad(Error::BgIdOutOfRange);
    }
    _bgSceneName = GetBgSceneName(bgId);
    bool loaded = false;
    co_await AssetBundleLoadManager::LoadBg(GetBgAssetBundleName(bgId), _bgSceneName, [&](bool ok) { loaded = ok; });
    const auto scene = Scenes::Find(_bgSceneName);
    if (!loaded || !scene) {
        co_return FinishLoad(Error::SceneLoadFailure);
    }
    Scenes::SetActive(*scene);

    // Only its own scene is searched: a menu underneath may have an object of that name too.
    for (const auto& root : scene->roots()) {
        if (!_bgRoot && root->active()) {
            _bgRoot = root->FindInTree("BgRoot", Include::ActiveOnly);
        }
    }
    if (!_bgRoot) {
        co_return FinishLoad(Error::BgRootNotFound);
    }
    if (const auto effects = _bgRoot->GetComponentInTree<BGEffect>()) {
        const std::vector archives{Format(AssetBundleNames::EffectBattleBGPrefix, bgId)};
        co_await EffectManager::Instance().LoadAdditiveAsync(archives);
        // BGEffect plays once, in the first frame that sees this flag, so it must not be set
        // before the archives have been loaded.
        effects->ready = true;
    }
    _bgRoot->ForEachInTree(Include::ActiveOnly, [](SceneObject& object) { object.SetLayer(kBackgroundLayer); });
    _bgMeshTree = Resources::Load<Mesh>("Prefabs/Floor/MeshTreeFloor");
    FinishLoad(Error::None);
}

Routine BgManager::LoadSkybox(int skyBoxId) {
    using AssetBundleManager::LoadAssetAsync;
    using AssetBundleNames::SkyboxTemplateABN;
    if (skyBoxId == _skyboxId) {
        co_return;
    }
    UnloadSkybox();
    _skyboxId = skyBoxId;
    if (skyBoxId < -1 || skyBoxId > 99) {
        co_return FinishLoad(Error::SkyboxIdOutOfRange);
    }
    // -1 stands for no sky: the old one has been removed above and nothing new is loaded.
    if (skyBoxId == -1) {
        co_return;
    }

    auto load = LoadAssetAsync<Texture>(GetSkyBoxAssetBundleName(skyBoxId), GetSkyBoxName(skyBoxId));
    co_await load;
    const auto texture = load ? load->GetAsset<Texture>() : nullptr;
    if (!texture) {
        co_return;
    }
    // Counts the requests to the template archive, raised just before each: 1 for the material, 2
    // with the dome. UnloadSkyBoxAssetBundle unloads that archive as many times, and the texture's
    // own archive once.
    ++_skyBoxRefCount;
    load = LoadAssetAsync<Material>(SkyboxTemplateABN, SkyBoxSphereName);
    co_await load;
    const auto material = load ? load->GetAsset<Material>() : nullptr;
    if (!material) {
        co_return;
    }
    ++_skyBoxRefCount;
    load = LoadAssetAsync<ObjectTemplate>(SkyboxTemplateABN, HalfSphereName);
    co_await load;
    const auto domeTemplate = load ? load->GetAsset<ObjectTemplate>() : nullptr;
    if (!domeTemplate) {
        co_return;
    }

    _skyboxObject = domeTemplate->Instantiate();
    // The active scene may be a stage, which is replaced without its sky.
    Scenes::MoveToScene(*_skyboxObject, *Scenes::loaded().front());
    const auto dome = _skyboxObject->GetComponent<HalfSphereMesh>();
    // The texture goes into a copy, so the loaded material asset keeps its own.
    dome->material = material->Copy();
    dome->material->SetTexture(texture);
    _skyboxObject->SetLocalScale(Vec3(dome->scale));
}

void BgManager::FinishLoad(Error result) {
    // The result and the flag are set before OnLoad, so whoever it reaches sees the finished
    // state.
    error = result;
    _isLoadBg = false;
    OnLoad();
}

void BgManager::UnloadBgAssetBundle() const {
    AssetBundleManager::UnloadAssetBundle(GetBgAssetBundleName(_bgId));
}

void BgManager::UnloadSkyBoxAssetBundle() const {
    AssetBundleManager::UnloadAssetBundle(GetSkyBoxAssetBundleName(_skyboxId));
    for (int i = 0; i < _skyBoxRefCount; ++i) {
        AssetBundleManager::UnloadAssetBundle(AssetBundleNames::SkyboxTemplateABN);
    }
}

void BgManager::UnloadBg() {
    // This step needs `_bgRoot`, which belongs to the stage's scene, so it comes before the scene
    // is unloaded.
    ResourceUnloader::UnloadMesh(_bgRoot);
    if (!_bgSceneName.empty()) {
        Scenes::Unload(_bgSceneName);
    }
    _bgId = -1;
    _bgSceneName.clear();
    _bgRoot = nullptr;
    _bgMeshTree.reset();
}

void BgManager::UnloadSkybox() {
    // Once the count is zero, UnloadSkyBoxAssetBundle no longer unloads the template archive.
    _skyBoxRefCount = 0;
    Atmosphere::Current().sky.reset();
    _skyboxId = -1;
    Destroy(std::exchange(_skyboxObject, nullptr));
}

void BgManager::UnloadAll() {
    UnloadBg();
    UnloadSkybox();
}

void BgManager::SetEnable(bool enable) {
    _isEnable = enable;
    // Stage and sky are switched together; a part that is not there is skipped.
    for (const auto& part : {_bgRoot, _skyboxObject}) {
        if (part) {
            part->SetActive(enable);
        }
    }
}

void BgManager::SetSkybox(Camera& camera) {
    const Fog& fog = Atmosphere::Current().fog;
    // With fog on, the camera clears to the fog's colour instead of the sky.
    camera.clear = fog.enabled ? CameraClear::Color : CameraClear::Sky;
    camera.background = fog.color.WithAlpha(0);
}

void BgManager::SetRotateAnimation(Vec3 from, Vec3 to, float duration) {
    if (!_skyboxObject) {
        return;
    }
    // The tween sits on the dome object and loops, so it goes away when UnloadSkybox destroys that
    // object.
    const auto tween = _skyboxObject->AddComponent<RotationTween>();
    tween->from = from;
    tween->to = to;
    tween->duration = duration;
    tween->repeat = Tweener::Repeat::Loop;
    tween->PlayForward();
}

} // namespace drevan
