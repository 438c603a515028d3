#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/core/routine.h"
#include "ui/pages/scene_interface.h"
#include "ui/pages/transit_mode.h"

namespace drevan {

/// What pages and the features ask of the guide pop-ups, which show each page's guides the first time the player
/// gets there: the hub's guides implement it and register themselves while they live, so that none of them names
/// them. Without a hub there are none (`DescriptionPopups::IsExist()`).
class DescriptionPopups : public SceneInterface<DescriptionPopups> {
public:
    virtual Routine LoadDescriptionDataList() = 0;
    virtual bool IsLoadedDescriptionDataList() const = 0;

    /// Plays what is due on the page, one after another, and calls back when nothing is left. While a pop-up is
    /// showing, or none may be played, nothing happens and there is no call. Nor is there one after a question or a
    /// tutorial, or after a sequence's pop-up: `onDeclined` comes instead then, so that a caller who waits is told.
    virtual void PlayDescriptionDisplayEvent(TransitMode transitMode, Callback<void()> onFinishDescription,
                                             Callback<void()> onDeclined = {}) = 0;
    /// Shows one record's pages, and remembers nothing.
    virtual void PlayDescriptionDisplayEvent(int id, bool isCloseImmediate) = 0;
    /// Forgets the pop-up that is playing.
    virtual void ClearDescriptionDisplayData() = 0;

    /// Whether pop-ups may be played now: once they are loaded, and never to a player in the tutorial.
    virtual bool IsPlayable() const = 0;
    virtual bool IsExistPlayableDescriptionData(TransitMode transitMode) const = 0;
    /// A pop-up's tutorial is playing; and one of a sequence.
    virtual bool IsTutorialFromDescription() const = 0;
    virtual bool IsTutorialFromSequenceDescription() const = 0;
    /// The sequence pop-ups that the server counts as viewed, as an answer tells them.
    virtual void UpdateServerDescriptionDataList(std::vector<int> ids) = 0;

protected:
    DescriptionPopups() = default;
    ~DescriptionPopups() = default;
};

} // namespace drevan
