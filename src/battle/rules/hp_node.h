#pragma once

#include "data/masked/entangled.h"

namespace drevan {

/// Hit points, twice: as settled when a command is issued, and as shown when its hit lands.
class HpNode {
public:
    /// Nothing is shown until `SetFull`.
    explicit HpNode(int64_t inithp) : hpMax(inithp), _hp(inithp) {}

    int64_t hp() const { return _hp.Value(); }
    int64_t hpDisp() const { return _hpDisp.Value(); }
    /// These two set one value each, and do not clamp it.
    void SetRawHp(int64_t value) { _hp.SetValue(value); }
    void SetRawHpDisp(int64_t value) { _hpDisp.SetValue(value); }

    bool IsDead() const { return hp() == 0; }
    bool IsDeadDisp() const { return isKilled; }
    float ratio() const { return RatioOf(hp()); }
    float ratioDisp() const { return RatioOf(hpDisp()); }
    bool IsDying() const { return ratio() <= kDyingRatio; }
    bool IsDyingDisp() const { return ratioDisp() <= kDyingRatio; }

    void SetFull();
    /// At 0 neither has any effect: only setting brings a unit back.
    void AddHp(int64_t deltaHp) { Add(_hp, deltaHp); }
    void AddHpDisp(int64_t deltaHp) { Add(_hpDisp, deltaHp); }
    /// Sets both values.
    void SetHp(int64_t sethp);
    /// The same without clamping, for a unit whose maximum is not restored yet.
    void RestoreSetHp(int64_t sethp);
    /// The values stay, even above the new maximum.
    void SetMaxHp(int64_t new_hpmax) { hpMax = new_hpmax; }
    std::string ToString() const;

    /// The death has been shown.
    bool isKilled = false;
    int64_t hpMax;

private:
    static constexpr float kDyingRatio = 0.2f;

    float RatioOf(int64_t value) const;
    void Add(EntangledLong& value, int64_t delta) const;

    EntangledLong _hp;
    EntangledLong _hpDisp;
};

} // namespace drevan
