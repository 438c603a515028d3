#pragma once

#include "engine/archives/archive.h"
#include "engine/core/operation.h"

namespace drevan {

/// Assets on their way out of an archive, which stays open for them. It ends in the next frame, and fails only on
/// damaged data: an absent asset is just not there.
class AssetRequest : public Operation {
public:
    static std::shared_ptr<AssetRequest> ForName(std::shared_ptr<Archive> archive, std::string name,
                                                 std::type_index type);
    static std::shared_ptr<AssetRequest> ForAll(std::shared_ptr<Archive> archive, std::type_index type);

    /// The asset that was named; or the first of all, which is the main asset when that is of the type.
    template <class T>
    std::shared_ptr<T> asset() const {
        return _assets.empty() ? nullptr : std::dynamic_pointer_cast<T>(_assets.front());
    }
    template <class T>
    std::vector<std::shared_ptr<T>> all() const {
        return CastAssets<T>(_assets);
    }

private:
    using Assets = std::vector<std::shared_ptr<Asset>>;

    static std::shared_ptr<AssetRequest> Start(Callback<Assets()> load);

    Assets _assets;
};

class SceneLoad;
enum class SceneMode;

/// Loads the scene of that name: a layout's `<Scene>`, or any template, whose children become the roots.
/// Fails when the archive has neither.
std::shared_ptr<SceneLoad> LoadSceneFrom(Archive& archive, const std::string& name, SceneMode mode);

} // namespace drevan
