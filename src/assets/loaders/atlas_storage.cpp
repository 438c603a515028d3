/*
 * Looks up sprites by atlas and name. The manager picks the storage, making a built-in one on
 * demand; the storage answers from its own list, which a local atlas fills from the resources as
 * names are asked for and a server atlas receives whole. Callers get the sprite, or null, through
 * a callback inside the call.
 */
#include "assets/loaders/atlas_storage.h"

#include "assets/archive/asset_bundle_load_manager.h"
#include "engine/archives/resources.h"
#include "engine/ui/sprite.h"

namespace drevan {
namespace {

// Indexed by `AtlasType`, so the order must match the types before `Item`.
constexpr std::array PathAtlas = {
    "Texture/Common/CommonAtlas",    "Texture/HomeCommon/HomeCommonAtlas",  "Texture/BattleUI/BattleUIAtlas",
    "Texture/Home/Quest/QuestAtlas", "Texture/Home/GashaTop/GashaTopAtlas", "Texture/Invasion/InvasionAtlas",
    "Texture/AreaFight/RateAtlas",
};

} // namespace

void UIAtlasStorage::Load(const std::string& spriteName, const SpriteCallback& callback) {
    const std::shared_ptr<Sprite> sprite = GetSprite(spriteName);
    if (!sprite && !spriteName.empty()) {
        ReportMissingAsset("the sprite " + spriteName);
    }
    callback(sprite);
}

std::shared_ptr<Sprite> UIAtlasStorage::GetSprite(const std::string& spriteName) const {
    return Contains(spriteName) ? _spriteList.at(spriteName) : nullptr;
}

void UIAtlasStorage::Add(const std::vector<std::shared_ptr<Sprite>>& sprites) {
    for (const auto& sprite : sprites) {
        // Of two sprites with one name the first stays.
        _spriteList.emplace(sprite->assetName(), sprite);
    }
}

void LocalAtlasStorage::LoadAll() {
    UnloadAll();
    Add(Resources::LoadAll<Sprite>(_assetPath));
}

void LocalAtlasStorage::Load(const std::string& spriteName, const SpriteCallback& callback) {
    if (!Contains(spriteName)) {
        if (const auto sprite = Resources::Find<Sprite>(_assetPath + "/" + spriteName)) {
            // A sprite that is found enters the list, where the base class looks next; a name that
            // is not found is looked up again at each request.
            _spriteList[spriteName] = sprite;
        }
    }
    UIAtlasStorage::Load(spriteName, callback);
}

bool UIAtlasStorageManager::IsAttr(AtlasAttr attr, AtlasType atlasType) {
    // For `Quest`, number 3, 318 >> 3 is 39, which is odd, so `UnloadScene` covers it; for
    // `AreaFightRate`, number 6, it is 4, which is even, so that atlas stays.
    return (static_cast<int>(attr) >> static_cast<int>(atlasType) & 1) != 0;
}

void UIAtlasStorageManager::GetSprite(AtlasType atlasType, const std::string& spriteName,
                                      const SpriteCallback& callback) {
    if (IsLocalAtlas(atlasType) && !Contains(atlasType)) {
        AddLocalAtlas(atlasType);
    }
    if (UIAtlasStorage* atlas = Get(atlasType)) {
        atlas->Load(spriteName, callback);
    } else {
        callback(nullptr);
    }
}

void UIAtlasStorageManager::AddLocalAtlas(AtlasType atlasType) {
    // `at` throws std::out_of_range for `Item` and the types after it, which have no path here.
    _atlases.try_emplace(atlasType, std::make_unique<LocalAtlasStorage>(PathAtlas.at(static_cast<size_t>(atlasType))));
}

void UIAtlasStorageManager::AddServerAtlas(AtlasType atlasType, const std::vector<std::shared_ptr<Sprite>>& sprites) {
    _atlases.try_emplace(atlasType, std::make_unique<ServerAtlasStorage>(sprites));
}

UIAtlasStorage* UIAtlasStorageManager::Get(AtlasType atlasType) const {
    return Contains(atlasType) ? _atlases.at(atlasType).get() : nullptr;
}

void UIAtlasStorageManager::PreLoad() {
    for (const AtlasType atlasType : EnumValues<AtlasType>()) {
        if (IsAttr(AtlasAttr::PreLoad, atlasType)) {
            AddLocalAtlas(atlasType);
            Get(atlasType)->LoadAll();
        }
    }
}

void UIAtlasStorageManager::UnloadScene() {
    // The storages go first, because they share ownership of their sprites and would keep them in
    // use.
    std::erase_if(_atlases, [](const auto& atlas) { return IsAttr(AtlasAttr::UnloadScene, atlas.first); });
    Resources::ReleaseUnused();
}

Routine LoadServerAtlas(std::shared_ptr<UIAtlasStorageManager> atlases, UIAtlasStorageManager::AtlasType atlasType,
                        const std::string& archive) {
    // The callback holds the manager, which therefore lives until the answer comes.
    return AssetBundleLoadManager::LoadAtlas(AssetBundleLoadManager::BatchingABNLanguage(archive),
                                             [atlases, atlasType](auto sprites) {
                                                 if (sprites) {
                                                     atlases->AddServerAtlas(atlasType, *sprites);
                                                 }
                                             });
}

} // namespace drevan
