#pragma once

#include "ui/pages/transit_mode.h"

namespace drevan::Vosk {

/// A page host, as its pages and panels see it.
class IManagerPageBase {
public:
    virtual TransitMode transitMode() const = 0;
    virtual TransitMode previousTransitMode() const = 0;
    /// False when the change waits for a download, after which it is asked for again.
    virtual bool TransitTo(TransitMode transitMode) = 0;
    /// During the frames just after a change, in which panels ignore the back key.
    virtual bool IsProcessTransit() const = 0;

protected:
    ~IManagerPageBase() = default;
};

} // namespace drevan::Vosk
