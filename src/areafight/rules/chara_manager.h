#pragma once

#include "areafight/rules/legion.h"
#include "shell/comp_type.h"

namespace drevan::AreaFight {

/// The roster as the legions see it: they ask it who is where, and change nothing of it.
class ICharaManager {
public:
    virtual ~ICharaManager() = default;
    // An `isAlive` without a value takes the living and the dead.
    virtual ActorMask GetAllCharas(std::optional<bool> isAlive = std::nullopt) const = 0;
    virtual Legion* GetAllyLeader(int playerNo, std::optional<bool> isAlive = std::nullopt) const = 0;
    virtual ActorMask GetAllies(int playerNo, std::optional<bool> isAlive = std::nullopt) const = 0;
    virtual Legion* GetOpponentLeader(int playerNo, std::optional<bool> isAlive = std::nullopt) const = 0;
    virtual ActorMask GetOpponents(int playerNo, std::optional<bool> isAlive = std::nullopt) const = 0;
    virtual ActorMask GetAbilityTargets(Legion& actor, AbilityInfo::Range range) const = 0;
};

/// Every legion of one fight, in a fixed order: side 0's by deck place, then side 1's. Nothing leaves it.
class CharaManager final : public ICharaManager {
public:
    using CompType = Vosk::CompType::Type;

    Legion& CreateLegion(IAFManagedChara& managed, int playerNo, const AreaFightParty& slot);
    Legion& AddLegion(std::unique_ptr<Legion> legion);
    const LegionList& Legions() const { return m_Legions; }

    ActorMask GetAllCharas(std::optional<bool> isAlive = std::nullopt) const override;
    ActorMask GetAllies(int playerNo, std::optional<bool> isAlive = std::nullopt) const override;
    ActorMask GetOpponents(int playerNo, std::optional<bool> isAlive = std::nullopt) const override;
    ActorMask ExtractMask(int playerNo, CompType comp, std::optional<bool> isAlive = std::nullopt) const;
    ActorMask GetLeaders() const;
    /// The first of those that stands in place 0 now.
    Legion* GetLeader(int playerNo, CompType comp, std::optional<bool> isAlive = std::nullopt) const;
    Legion* GetAllyLeader(int playerNo, std::optional<bool> isAlive = std::nullopt) const override {
        return GetLeader(playerNo, CompType::Equals, isAlive);
    }
    Legion* GetOpponentLeader(int playerNo, std::optional<bool> isAlive = std::nullopt) const override {
        return GetLeader(playerNo, CompType::NotEquals, isAlive);
    }
    ActorMask GetAbilityTargets(Legion& actor, AbilityInfo::Range range) const override;

    /// Every legion of the side applies its abilities, and then starts with its full, adjusted HP.
    void ApplyAbilities(int playerNo);
    void ApplyAbility(Legion& actor);
    void FixedUpdateLegions();
    void OnEndTurn();
    /// Whether any legion was still showing its death.
    bool FixedUpdateDeadDispLegions();

private:
    void ApplyAbilityInternal(AbilityInfo::Kind kind, Legion& actor);
    static void OnTriggerStart(Legion& legion);

    LegionList m_Legions;
};

} // namespace drevan::AreaFight
