/*
 * Keeps a flat list of wanted textures, matched by name, each with a phase and a callback. A task
 * is added in the `Wait` phase, becomes `Loading` through `UpdateTask` or `StartLoad`, gets its
 * texture through `ActionTask` and leaves through `ClearTask`. `ActionTask` changes no phase and
 * removes nothing, so clearing is a separate step for the caller.
 */
#include "home/help/loading_help_manager.h"

#include <algorithm>

namespace drevan {

void LoadingHelpData::UpdateAction(OnLoaded onLoaded) {
    callback = std::move(onLoaded);
    loadingPhase = LoadingHelpPhase::Loading;
}

void LoadingHelpData::CleanData() {
    loadingPhase = LoadingHelpPhase::Wait;
    textureName.clear();
    callback = {};
}

void LoadingHelpManager::AddTask(std::string textureName, LoadingHelpData::OnLoaded callback) {
    // Names are not compared here: two calls with one name leave two tasks, and `ActionTask` then
    // runs both callbacks.
    taskList.push_back({LoadingHelpPhase::Wait, std::move(textureName), std::move(callback)});
}

void LoadingHelpManager::UpdateTask(std::string_view textureName, const LoadingHelpData::OnLoaded& callback) {
    for (LoadingHelpData& task : taskList) {
        if (task.IsTextureName(textureName)) {
            // Copied for each match, since `UpdateAction` moves its argument away and several
            // tasks may share the name.
            task.UpdateAction(callback);
        }
    }
}

void LoadingHelpManager::StartLoad(std::string_view textureName) {
    for (LoadingHelpData& task : taskList) {
        if (task.IsTextureName(textureName)) {
            task.SetPhase(LoadingHelpPhase::Loading);
        }
    }
}

void LoadingHelpManager::UnloadTask() {
    for (LoadingHelpData& task : taskList) {
        task.SetPhase(LoadingHelpPhase::Unload);
    }
}

void LoadingHelpManager::ClearTask(std::string_view textureName) {
    // Runs from the back, so that an erase shifts only tasks already checked: with matches at 1
    // and 2 of three, i goes 2, 1, 0 and none is skipped. An empty list ends at the first test.
    for (size_t i = taskList.size(); i-- > 0;) {
        if (taskList[i].IsTextureName(textureName)) {
            taskList[i].CleanData();
            taskList.erase(taskList.begin() + std::ptrdiff_t(i));
        }
    }
}

void LoadingHelpManager::ActionTask(std::string_view textureName, const std::shared_ptr<Texture>& texture) const {
    // The callbacks run while the list is being walked, so they must not add or clear tasks here.
    for (const LoadingHelpData& task : taskList) {
        if (task.IsTextureName(textureName)) {
            task.Action(texture);
        }
    }
}

bool LoadingHelpManager::IsInTaskList(std::string_view textureName) const {
    return std::ranges::any_of(taskList, [&](const LoadingHelpData& task) { return task.IsTextureName(textureName); });
}

LoadingHelpPhase LoadingHelpManager::GetPhase(std::string_view textureName) const {
    const auto found =
        std::ranges::find_if(taskList, [&](const LoadingHelpData& task) { return task.IsTextureName(textureName); });
    return found == taskList.end() ? LoadingHelpPhase::Error : found->loadingPhase;
}

} // namespace drevan
