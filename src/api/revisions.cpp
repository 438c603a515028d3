#include "api/revisions.h"

#include "api/boot_info.h"
#include "api/game_link.h"
#include "api/transport/api_adapter.h"
#include "data/run/scene_names.h"

namespace drevan::QvApi {
namespace {

struct Revisions : Service {
    bool changed = false;
};

} // namespace

void ResetUpdateRevision() {
    GetService<Revisions>().changed = false;
}

bool UpdateRevision() {
    BootInfo& boot = BootInfo::Get();
    if (!boot.misc.isLoggedIn) {
        return false;
    }
    const auto [assets, master] = ApiAdapter::GameDataVersions();
    bool& changed = GetService<Revisions>().changed;
    changed |= std::exchange(boot.version_assets, assets) != assets;
    changed |= std::exchange(boot.version_master, master) != master;
    return changed;
}

bool CheckUpdateRevision() {
    return CheckUpdateRevision(GetService<Revisions>().changed);
}

bool CheckUpdateRevision(bool isUpdateRevision) {
    return isUpdateRevision && IsRevisionUpdateScene();
}

bool IsRevisionUpdateScene() {
    return !SceneNames::IsBattle() && !SceneNames::IsScene("Title") && !SceneNames::IsScene("Launch") &&
           !GameLink::Get().tutorial().isUser;
}

} // namespace drevan::QvApi
