#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/enum.h"
#include "engine/core/routine.h"

namespace drevan {

class Sprite;

using SpriteCallback = Callback<void(std::shared_ptr<Sprite>)>;

/// The sprites of one atlas, by name.
class UIAtlasStorage {
public:
    virtual ~UIAtlasStorage() = default;

    virtual void LoadAll() {}
    /// Calls back inside the call; with null, which is reported as a missing asset, for a name that the atlas lacks.
    virtual void Load(const std::string& spriteName, const SpriteCallback& callback);
    void UnloadAll() { _spriteList.clear(); }

    /// Only what has been loaded.
    std::shared_ptr<Sprite> GetSprite(const std::string& spriteName) const;
    bool Contains(const std::string& spriteName) const { return _spriteList.contains(spriteName); }

protected:
    void Add(const std::vector<std::shared_ptr<Sprite>>& sprites);

    std::map<std::string, std::shared_ptr<Sprite>> _spriteList;
};

/// An atlas in a folder of the built-in resources, loaded sprite by sprite.
class LocalAtlasStorage : public UIAtlasStorage {
public:
    explicit LocalAtlasStorage(std::string assetPath) : _assetPath(std::move(assetPath)) {}

    void LoadAll() override;
    void Load(const std::string& spriteName, const SpriteCallback& callback) override;

private:
    std::string _assetPath;
};

/// An atlas that came out of an archive.
class ServerAtlasStorage : public UIAtlasStorage {
public:
    explicit ServerAtlasStorage(const std::vector<std::shared_ptr<Sprite>>& sprites) { Add(sprites); }
};

/// Answers every request for a sprite by atlas and name. The hub has one.
class UIAtlasStorageManager {
public:
    /// Those before `Item` are built in.
    NESTED_ENUM(AtlasType, Common, HomeCommon, BattleUI, Quest, Gasha, Invasion, AreaFightRate, Item, GashaEffect,
                StringCommon, StringHome, StringBattle);
    /// One bit for each atlas.
    enum class AtlasAttr { PreLoad = 1, UnloadScene = 318 };

    static bool IsAttr(AtlasAttr attr, AtlasType atlasType);
    static bool IsLocalAtlas(AtlasType atlasType) { return atlasType < AtlasType::Item; }

    /// A built-in atlas is added at its first request; a server atlas that has not been added answers null.
    void GetSprite(AtlasType atlasType, const std::string& spriteName, const SpriteCallback& callback);

    // An atlas that is there already stays as it is.
    void AddLocalAtlas(AtlasType atlasType);
    void AddServerAtlas(AtlasType atlasType, const std::vector<std::shared_ptr<Sprite>>& sprites);

    /// Null when it has not been added.
    UIAtlasStorage* Get(AtlasType atlasType) const;
    bool Contains(AtlasType atlasType) const { return _atlases.contains(atlasType); }

    /// Loads the whole of the atlases that every scene needs.
    void PreLoad();
    /// Drops the atlases that belong to one scene.
    void UnloadScene();
    void Unload(AtlasType atlasType) { _atlases.erase(atlasType); }
    void UnloadAll() { _atlases.clear(); }

private:
    std::map<AtlasType, std::unique_ptr<UIAtlasStorage>> _atlases;
};

/// Loads a server atlas from its archive, in the player's language, into `atlases`; one that cannot be loaded adds
/// nothing.
Routine LoadServerAtlas(std::shared_ptr<UIAtlasStorageManager> atlases, UIAtlasStorageManager::AtlasType atlasType,
                        const std::string& archive);

} // namespace drevan
