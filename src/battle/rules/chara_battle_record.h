#pragma once

#include "data/masked/entangled.h"

namespace drevan {

class PlayerUnitInfo;

/// What the result screens read of one unit.
class ICharaBattleRecord {
public:
    virtual ~ICharaBattleRecord() = default;

    virtual int unitID() const = 0;
    /// Of a single hit.
    virtual int64_t maxAtkDamage() const = 0;
    virtual int64_t atkDamage() const = 0;
    /// Received.
    virtual int64_t appliedDamage() const = 0;
};

/// The damage that one unit has dealt and taken. The battle snapshot keeps it.
class CharaBattleRecord : public ICharaBattleRecord {
public:
    void SetPlayerUnitInfo(std::shared_ptr<PlayerUnitInfo> unit) { _playerUnitInfo = std::move(unit); }
    /// These four throw until the unit is set.
    int unitID() const override;
    int level() const;
    int equipLevel() const;
    int resonanceCount() const;

    int64_t maxAtkDamage() const override { return _maxAtkDamage.Value(); }
    int64_t atkDamage() const override { return _atkDamage.Value(); }
    int64_t appliedDamage() const override { return _appliedDamage.Value(); }
    void SetMaxAtkDamage(int64_t damage) { _maxAtkDamage.SetValue(damage); }
    void SetAtkDamage(int64_t damage) { _atkDamage.SetValue(damage); }
    void SetAppliedDamage(int64_t damage) { _appliedDamage.SetValue(damage); }

    /// Negative damage counts as none.
    void UpdateAtkDamage(int64_t dmg);
    void UpdateAppliedDamage(int64_t dmg);

    RECORD(CharaBattleRecord);

private:
    const PlayerUnitInfo& unit() const;

    std::shared_ptr<PlayerUnitInfo> _playerUnitInfo;
    EntangledLong _maxAtkDamage;
    EntangledLong _atkDamage;
    EntangledLong _appliedDamage;
};

} // namespace drevan
