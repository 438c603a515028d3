#pragma once

#include <map>

#include "assets/loaders/load_queue.h"
#include "engine/ui/circle_loading.h"

namespace drevan {

/// Keeps assets by name, and loads those it lacks, a few at a time, through a function given to it. It counts no users:
/// `Unload` forgets an asset whoever still shows it.
template <class T>
class GenericAssetsHolder : public Component {
public:
    using Loaded = Callback<void(std::shared_ptr<T>)>;
    /// Takes the archive and the asset name, and calls back once; with null on failure.
    using LoadFunction = Callback<Routine(std::string, std::string, Loaded)>;

    /// An asset's archive is `assetBundleName` followed by the asset's name.
    void Initialize(LoadFunction func, std::string assetBundleName) {
        _funcLoad = std::move(func);
        _assetBundleName = std::move(assetBundleName);
    }

    /// A held asset is handed over inside the call. Every other request runs a load of its own.
    void LoadAsset(const std::string& assetName, Loaded onSuccess, Callback<void()> onError,
                   Ref<CircleLoading> circleLoading = nullptr) {
        if (const auto held = GetData(assetName)) {
            CircleLoading::End(circleLoading);
            onSuccess(held);
            return;
        }
        const auto task = std::make_shared<Task>(Task{assetName, circleLoading, onSuccess, onError});
        _queue.Add(task, Process(task));
    }

    /// Also cancels the first pending load of that name. True when the asset was held.
    bool Unload(const std::string& resourceId) {
        if (resourceId.empty()) {
            return false;
        }
        if (Task* pending =
                _queue.Find([&](const Task& task) { return task.assetName == resourceId && !task.isCancel; })) {
            pending->isCancel = true;
        }
        const auto held = _resources.extract(resourceId);
        if (held) {
            UnloadData(held.mapped());
        }
        return !held.empty();
    }

    void UnloadAll() {
        _queue.ForEach([](Task& task) { task.isCancel = true; });
        for (const auto& [name, asset] : std::exchange(_resources, {})) {
            UnloadData(asset);
        }
    }

    bool IsExistData(const std::string& resourceId) const { return _resources.contains(resourceId); }

    std::shared_ptr<T> GetData(const std::string& resourceId) const {
        const auto held = _resources.find(resourceId);
        return held == _resources.end() ? nullptr : held->second;
    }

    void OnFrame() override { _queue.Step(); }

protected:
    /// The holder is letting go of the asset, which is freed once nobody shows it.
    virtual void UnloadData(std::shared_ptr<T> data) {}

private:
    struct Task {
        std::string assetName;
        Ref<CircleLoading> circleLoading;
        Loaded onSuccess;
        Callback<void()> onError;
        bool isCancel = false;
        std::optional<std::shared_ptr<T>> answer;
    };

    Routine Process(std::shared_ptr<Task> task) {
        CircleLoading::Start(task->circleLoading);
        co_await _funcLoad(_assetBundleName + task->assetName, task->assetName,
                           [task](std::shared_ptr<T> asset) { task->answer = asset; });
        co_await Until([task] { return task->answer.has_value(); });
        CircleLoading::End(task->circleLoading);

        const std::shared_ptr<T> asset = *task->answer;
        if (!asset) {
            task->onError();
        } else if (task->isCancel) {
            UnloadData(asset);
        } else {
            const std::shared_ptr<T> held = _resources.emplace(task->assetName, asset).first->second;
            if (held != asset) {
                UnloadData(asset);
            }
            task->onSuccess(held);
        }
    }

    std::string _assetBundleName;
    LoadFunction _funcLoad;
    std::map<std::string, std::shared_ptr<T>> _resources;
    LoadQueue<Task> _queue;
};

} // namespace drevan
