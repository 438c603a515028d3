#pragma once

#include <memory>

namespace drevan {

class InvResInvasion;
class InvasionInfo;
class SpecialEffectViewManager;

/// The invasion as the server last sent it (shared_objects_responses.cpp). A part of the hub: see `InvasionHub()`.
struct InvasionHubPart {
    std::shared_ptr<InvasionInfo> invasionInfo;
    std::shared_ptr<SpecialEffectViewManager> specialEffectData;

    void ApplyGetInvasionInfo(const InvResInvasion& resInvasion);
};

/// The hub as `InvasionHubPart`: include this header alone where a file needs no more of the hub.
InvasionHubPart& InvasionHub();

} // namespace drevan
