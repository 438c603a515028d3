#pragma once

#include "areafight/map/ivector2.h"
#include "areafight/rules/actor_mask.h"
#include "units/abilities/condition_kind.h"
#include "units/master/area_fight_param_info.h"

namespace drevan {

class BattleParam;
class MasterDataHolder;
struct ConditionInfo;

namespace AreaFight {

class AttackCommand;
class ICharaManager;
class IMapManager;
class Legion;

/// How the legion AI looks for opponents.
struct AIParam {
    /// The width of the view, in 65,536ths of a turn.
    int m_Fov = 0x4000;
    /// From the legion's edge.
    int m_FovDistance = 400;
    /// A living target is searched again when the Idle count has all these bits.
    int m_SearchFrame = 15;

    int Fov() const { return m_Fov; }
    int FovDistance() const { return m_FovDistance; }
    int SearchFrame() const { return m_SearchFrame; }
    RECORD(AIParam);
};

} // namespace AreaFight

/// A legion's icon on the field, as the legion sees it. Every operation only shows.
class IAFUnitIcon {
public:
    virtual ~IAFUnitIcon() = default;
    virtual void StartGameDisp() = 0;
    virtual void UpdatePosition() = 0;
    virtual void OnDamage(int damage) = 0;
    virtual void OnRecover(int value) = 0;
    virtual void OnDead() = 0;
    virtual void OnSelect(bool selected) = 0;
};

/// The fight manager as the legions see it.
class IAFManagedChara {
public:
    virtual ~IAFManagedChara() = default;
    virtual AreaFight::IMapManager& GetMapManager() = 0;
    virtual AreaFight::ICharaManager& GetCharaManager() = 0;
    /// The cell of a place of the side's formation; (0, 0) without one.
    virtual IVector2 GetFormationPosition(int playerNo, int slot) const = 0;
    virtual const BattleParam& GetBattleParam() const = 0;
    /// Null when nothing is drawn.
    virtual IAFUnitIcon* GetUnitIcon(int playerNo, int originIndex) = 0;
    virtual bool IsMyPlayer(int playerNo) const { return playerNo == 0; }
    /// Queues the side's leader skill; false when the fight runs no ticks or one is still on its way.
    virtual bool RequestEventSkill(AreaFight::Legion& leader) = 0;
    virtual void CallDescription(int mode) = 0;
    virtual void SetSelectedLegion(AreaFight::Legion& legion) = 0;
    virtual std::shared_ptr<AreaFight::AttackCommand> OnAttack(AreaFight::Legion& attacker,
                                                               AreaFight::Legion& defender) = 0;
    virtual void OnSkill(AreaFight::Legion& attacker, AreaFight::Legion* target) = 0;
    virtual const AreaFight::AIParam& GetAIParam() const = 0;
    /// Null for an unknown id.
    virtual std::shared_ptr<const ConditionInfo> GetConditionInfo(int id) const = 0;
    /// The master tables that the fight reads its skills and weapon types from.
    virtual const MasterDataHolder& GetMasterData() const = 0;
    virtual int CalculateParam(AreaFightParamInfo::ParamType type, int value) const = 0;

    // What is only shown or heard.
    virtual void CreateUIStatusEffect(AreaFight::Legion& legion, ConditionKind kind) = 0;
    virtual void PlayLegionVoice(const AreaFight::Legion& legion, std::string_view cue) = 0;
    virtual void PlayConditionSound(ConditionKind kind) = 0;
};

/// Applies a hit whose outcome is settled.
class IAFAttackCommand {
public:
    virtual ~IAFAttackCommand() = default;
    virtual void CalculateDamage(AreaFight::AttackCommand& command) = 0;
};

} // namespace drevan
