#pragma once

#include <memory>
#include <vector>

#include "ui/pages/scene_interface.h"

namespace drevan {

class PartyData;

/// The parties that the tutorial lends a player in it, in place of the player's own: the hub's tutorial implements it
/// and registers itself while it lives. Without a hub there is none (`TutorialParties::IsExist()`).
class TutorialParties : public SceneInterface<TutorialParties> {
public:
    /// The two parties of the step's deck; empty when the step lends none.
    virtual std::vector<std::shared_ptr<PartyData>> GetTutorialPartyData() const = 0;

protected:
    TutorialParties() = default;
    ~TutorialParties() = default;
};

} // namespace drevan
