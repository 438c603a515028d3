#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/enum.h"

namespace drevan {

class Texture;

ENUM(LoadingHelpPhase, Error = -1, Wait, Loading, Unload);

/// One wanted help picture, and who wants it.
struct LoadingHelpData {
    using OnLoaded = Callback<void(std::shared_ptr<Texture>)>;

    LoadingHelpPhase loadingPhase = LoadingHelpPhase::Wait;
    std::string textureName;
    OnLoaded callback;

    void SetPhase(LoadingHelpPhase phase) { loadingPhase = phase; }
    void Action(std::shared_ptr<Texture> texture) const { callback(std::move(texture)); }
    void UpdateAction(OnLoaded onLoaded);
    void CleanData();
    bool IsTextureName(std::string_view name) const { return textureName == name; }
    LoadingHelpPhase NowPhase() const { return loadingPhase; }
};

/// The help pictures being loaded, by name; several users may wait for one picture.
class LoadingHelpManager {
public:
    void AddTask(std::string textureName, LoadingHelpData::OnLoaded callback);
    /// Every task of that name gets the callback and is loading.
    void UpdateTask(std::string_view textureName, const LoadingHelpData::OnLoaded& callback);
    void StartLoad(std::string_view textureName);
    void UnloadTask();
    void ClearTask(std::string_view textureName);
    void ActionTask(std::string_view textureName, const std::shared_ptr<Texture>& texture) const;
    bool IsInTaskList(std::string_view textureName) const;
    /// That of the first task of that name; `Error` when there is none.
    LoadingHelpPhase GetPhase(std::string_view textureName) const;
    const std::vector<LoadingHelpData>& tasks() const { return taskList; }

private:
    std::vector<LoadingHelpData> taskList;
};

} // namespace drevan
