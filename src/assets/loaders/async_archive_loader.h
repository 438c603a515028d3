#pragma once

#include <map>

#include "assets/archive/asset_bundle_load_manager.h"
#include "assets/loaders/load_queue.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace drevan {

/// Loads one asset from each archive it is asked for, a few at a time, and keeps it under the archive's name.
/// Requests for one archive share a load. Despite the name it uses no thread.
template <class T>
class AsyncThreadABNLoader : public Component {
public:
    using OnSuccess = Callback<void(std::shared_ptr<T>)>;

    /// An asset that is already loaded is handed over inside the call.
    void Load(const std::string& abn, const std::string& asn, OnSuccess onSuccess, Callback<void()> onError = nullptr) {
        if (const auto loaded = _loaded.find(abn); loaded != _loaded.end()) {
            onSuccess(loaded->second);
        } else if (Task* pending = _queue.Find([&](const Task& task) { return task.abn == abn && !task.isAnswered; })) {
            pending->callers.push_back({onSuccess, onError});
        } else {
            const auto task = std::make_shared<Task>(Task{abn, asn, {{onSuccess, onError}}});
            _queue.Add(task, OnLoad(task));
            SetEnabled(true);
        }
    }

    bool IsLoaded(const std::string& abName) const { return _loaded.contains(abName); }

    /// Those who still wait are never called.
    void UnloadAll() {
        _queue.ForEach([](Task& task) { task.callers.clear(); });
        _loaded.clear();
    }

    void OnFrame() override {
        if (_queue.empty()) {
            SetEnabled(false);
        }
        _queue.Step();
    }

private:
    struct Caller {
        OnSuccess onSuccess;
        Callback<void()> onError;
    };

    struct Task {
        std::string abn;
        std::string asn;
        std::vector<Caller> callers;
        bool isAnswered = false;
    };

    Routine OnLoad(std::shared_ptr<Task> task) {
        return AssetBundleLoadManager::LoadAsset<T>(task->abn, task->asn, Bind([this, task](std::shared_ptr<T> asset) {
                                                        task->isAnswered = true;
                                                        if (asset && !task->callers.empty()) {
                                                            _loaded[task->abn] = asset;
                                                        }
                                                        for (const Caller& caller : std::exchange(task->callers, {})) {
                                                            asset ? caller.onSuccess(asset) : caller.onError();
                                                        }
                                                    }));
    }

    LoadQueue<Task> _queue;
    std::map<std::string, std::shared_ptr<T>> _loaded;
};

/// The pictures of the help pages.
class AsyncThreadHelpLoader : public AsyncThreadABNLoader<Texture> {
    COMPONENT(AsyncThreadHelpLoader, AsyncThreadABNLoader<Texture>);
};

} // namespace drevan
