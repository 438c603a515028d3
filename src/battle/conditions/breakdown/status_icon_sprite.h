#pragma once

#include "engine/core/asset.h"
#include "engine/core/schema.h"
#include "units/abilities/condition_kind.h"

#include <memory>
#include <vector>

namespace drevan {

struct Sprite;

/// The icon of each condition kind, for the status marks and lists of the battle screen. A data asset.
class StatusIconSprite : public Asset {
public:
    /// The dummy icon for a kind without one of its own.
    std::shared_ptr<Sprite> GetSprite(ConditionKind kind) const;
    int StatusIconCount() const { return int(_StatusIcons.size()); }

    std::vector<std::shared_ptr<Sprite>> _StatusIcons;
    std::shared_ptr<Sprite> _DummyIcon;

    RECORD(StatusIconSprite);
};

} // namespace drevan
