/*
 * Wraps the choice of an atlas in a small callable value, so that asking for a sprite reads like a
 * call to a function. The three forms differ in what follows the sprite's name: a callback, an
 * image to fill, or nothing, which returns the sprite. The value holds just the atlas's type, and
 * the manager is looked up at each call, so the constants can exist before the hub does.
 */
#pragma once

#include "assets/loaders/atlas_storage.h"
#include "engine/core/ref.h"

namespace drevan {

class Image;

/// Asks one of the hub's atlases for a sprite. The answer comes inside the call, and is null on a miss.
///
///     LoadItemSprite("credit001", _icon);
struct SpriteLoader {
    UIAtlasStorageManager::AtlasType atlas;

    void operator()(const std::string& spriteName, const SpriteCallback& callback) const;
    // The image must be there, as it is used even on a miss.
    void operator()(const std::string& spriteName, const Ref<Image>& image) const;
    std::shared_ptr<Sprite> operator()(const std::string& spriteName) const;
};

inline constexpr SpriteLoader LoadCommonSprite{UIAtlasStorageManager::AtlasType::Common};
inline constexpr SpriteLoader LoadHomeCommonSprite{UIAtlasStorageManager::AtlasType::HomeCommon};
inline constexpr SpriteLoader LoadBattleUISprite{UIAtlasStorageManager::AtlasType::BattleUI};
inline constexpr SpriteLoader LoadQuestSprite{UIAtlasStorageManager::AtlasType::Quest};
inline constexpr SpriteLoader LoadGashaSprite{UIAtlasStorageManager::AtlasType::Gasha};
inline constexpr SpriteLoader LoadInvasionSprite{UIAtlasStorageManager::AtlasType::Invasion};
inline constexpr SpriteLoader LoadAreaFightRateSprite{UIAtlasStorageManager::AtlasType::AreaFightRate};
inline constexpr SpriteLoader LoadItemSprite{UIAtlasStorageManager::AtlasType::Item};
inline constexpr SpriteLoader LoadGashaEffectSprite{UIAtlasStorageManager::AtlasType::GashaEffect};
inline constexpr SpriteLoader LoadStringCommonSprite{UIAtlasStorageManager::AtlasType::StringCommon};
inline constexpr SpriteLoader LoadStringHomeSprite{UIAtlasStorageManager::AtlasType::StringHome};
inline constexpr SpriteLoader LoadStringBattleSprite{UIAtlasStorageManager::AtlasType::StringBattle};

} // namespace drevan
