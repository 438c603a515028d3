#pragma once

#include <memory>

namespace drevan {

class InvResInvasion;
class InvasionInfo;
class SpecialEffectViewManager;

/// The invasion as the server last sent it (invasion/invasion_hub_part.cpp, invasion/model/invasion_info.cpp). A part
/// of the hub: see `InvasionHub()`.
struct InvasionHubPart {
    /// invasion/invasion_hub_part.cpp
    InvasionHubPart();

    std::shared_ptr<InvasionInfo> invasionInfo;
    std::shared_ptr<SpecialEffectViewManager> specialEffectData;

    void ApplyGetInvasionInfo(const InvResInvasion& resInvasion);
    /// The season of the invasion that the server last sent.
    int InvasionId() const;
    /// Marks again the units that the invasion's orders hold, once the player's units have changed.
    void MarkOrderedUnits();
};

/// The hub as `InvasionHubPart`: include this header alone where a file needs no more of the hub.
InvasionHubPart& InvasionHub();

} // namespace drevan
