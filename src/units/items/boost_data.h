#pragma once

#include "engine/core/schema.h"

namespace drevan {

/// An effect that lasts for a time.
class IBoostData {
public:
    virtual ~IBoostData() = default;

    virtual int ItemId() const = 0;
    virtual int Category() const = 0;
    virtual int EffectType() const = 0;
    virtual int EndUtcTime() const = 0;
};

/// The effect of an item that the player has used.
struct BoostData : IBoostData {
    int itemId = 0;
    int category = 0;
    int effectType = 0;
    int startUtcTime = 0;
    int endUtcTime = 0;

    int ItemId() const override { return itemId; }
    int Category() const override { return category; }
    int EffectType() const override { return effectType; }
    int EndUtcTime() const override { return endUtcTime; }

    bool IsOpen(int nowTime) const { return startUtcTime <= nowTime && nowTime <= endUtcTime; }
    /// By the server's clock.
    bool IsOpen() const;
    RECORD(BoostData);
};

} // namespace drevan
