#pragma once

#include "engine/core/routine.h"

#include <map>
#include <string>

namespace drevan {

class Sprite;

/// Keeps the portrait sprites of items, by their id as text. It must outlive its loads.
class ItemResourceManager {
public:
    /// Does nothing when the sprite is there. One that the archive lacks is not stored.
    Routine LoadResource(int itemId);
    /// Null when it is not stored.
    std::shared_ptr<Sprite> GetTexture(int itemId) const;
    bool IsExistTexture(const std::string& itemId) const { return resources.contains(itemId); }
    void UnloadPortrait(const std::string& itemId) { resources.erase(itemId); }
    void UnloadAll();

private:
    std::map<std::string, std::shared_ptr<Sprite>> resources;
};

} // namespace drevan
