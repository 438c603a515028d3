/*
 * Puts off archive loads to the Deliver phase of a frame. Both factories wrap their lookup in a
 * callback for `Start`, which queues it in a service and returns the request unfinished; the queue
 * later fills the assets in and finishes it. Loading a scene skips this queue: it reads the
 * template at once and returns either the running load or one that has already failed.
 */
#include "engine/archives/asset_request.h"

#include "engine/archives/object_template.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/scene/scene.h"

namespace drevan {
namespace {

struct PendingLoads : Service {
    void RunPhase(FramePhase phase) override {
        if (phase == FramePhase::Deliver) {
            // The list is emptied before the first call, so a load that starts another request
            // adds to a fresh list, which is run in the next Deliver phase, and does not disturb
            // this loop.
            for (const auto& load : std::exchange(loads, {})) {
                load();
            }
        }
    }

    std::vector<Callback<void()>> loads;
};

/// Damaged content is a defect, so it is logged as well as told to whoever waits.
void FailOn(const std::exception& error, Operation& operation) {
    Log::Error("{}", error.what());
    operation.Fail(error.what());
}

} // namespace

std::shared_ptr<AssetRequest> AssetRequest::ForName(std::shared_ptr<Archive> archive, std::string name,
                                                    std::type_index type) {
    return Start([=] {
        const auto asset = archive->Load(name, type);
        // A null asset becomes an empty list, which `asset()` and `all()` can take without a null
        // check.
        return asset ? Assets{asset} : Assets();
    });
}

std::shared_ptr<AssetRequest> AssetRequest::ForAll(std::shared_ptr<Archive> archive, std::type_index type) {
    return Start([=] { return archive->LoadAll(type); });
}

std::shared_ptr<AssetRequest> AssetRequest::Start(Callback<Assets()> load) {
    const auto request = std::make_shared<AssetRequest>();
    // The callback shares ownership of the request, so the load completes even when the caller
    // drops its pointer.
    GetService<PendingLoads>().loads.push_back([request, load] {
        try {
            request->_assets = load();
        } catch (const std::exception& error) {
            FailOn(error, *request);
        }
        request->Finish();
    });
    return request;
}

std::shared_ptr<SceneLoad> LoadSceneFrom(Archive& archive, const std::string& name, SceneMode mode) {
    const auto failure = std::make_shared<SceneLoad>();
    try {
        const std::string path = "Scenes/" + name;
        // For "Menu", "Scenes/Menu" wins when the archive contains it; otherwise "Menu" itself is
        // tried.
        if (const auto scene = archive.Load<ObjectTemplate>(archive.Contains(path) ? path : name)) {
            const auto load = Scenes::Load(name, scene->root(), mode);
            // Keeps the template until it has been copied.
            load->Then([scene] {});
            return load;
        }
        failure->Fail(fmt::format("{} holds no scene {}", archive.name(), name));
    } catch (const std::exception& error) {
        FailOn(error, *failure);
    }
    return failure;
}

} // namespace drevan
