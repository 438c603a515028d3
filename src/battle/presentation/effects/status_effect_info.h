#pragma once

#include "battle/conditions/condition_info.h"
#include "engine/core/ref.h"

#include <optional>

namespace drevan {

class BattleEffectLumo;
class SceneObject;

/// What the display of a condition needs of a unit. The battle's units implement it.
class StatusEffectTarget {
public:
    enum class Point { Root, Head, MassCenter, Waist };

    virtual ~StatusEffectTarget() = default;

    virtual Ref<SceneObject> StatusEffectPoint(Point point) const = 0;
    virtual bool StandsInFront() const = 0;
    virtual bool ShowsCondition(ConditionKind kind) const = 0;
    /// The loop is to last as long as the conditions of that group. It is null when its template is missing.
    virtual void KeepConditionLoop(std::shared_ptr<BattleEffectLumo> vfx, int group) = 0;
};

/// One condition that waits to be shown on a unit.
struct StatusEffectInfo {
    NESTED_ENUM(StatusEffectKind, Up, Down, Cut, ApDef, Bleed, Paralysed, Confused, Weakening, Regenerate, Break, Awake,
                Max);

    struct EffectInfo {
        std::string effectName;
        bool isLoop = false;
    };

    /// The group under which the loop of an awakening is kept.
    static constexpr int AwakeStatusID = 99999;

    static bool IsUpEffect(ConditionKind kind);
    static bool IsDownEffect(ConditionKind kind);
    static bool IsCutEffect(ConditionKind kind);
    /// Whether it also shows an icon over the head.
    static bool IsStatusStringEffect(ConditionKind kind);
    /// `Max` for a condition with nothing to show.
    static StatusEffectKind GetEffectKind(ConditionKind kind, ConditionInfo::OPTION_KIND option = {});
    static std::optional<EffectInfo> GetEffectInfo(ConditionKind kind, ConditionInfo::OPTION_KIND option = {});
    /// The resistance to an abnormality; any other kind is itself.
    static ConditionKind GetRegistKind(ConditionKind kind);
    /// What replaces the hit effect while the target's damage is cut; else empty.
    static std::string GetDamageCutEffectName(const StatusEffectTarget& target, bool isSkill);

    static std::optional<StatusEffectInfo> CreateStatusEffectInfo(const ConditionInfo& condInfo,
                                                                  Ref<StatusEffectTarget> target);
    static std::optional<StatusEffectInfo> CreateStatusEffectInfo(ConditionKind kind, int group,
                                                                  Ref<StatusEffectTarget> target,
                                                                  ConditionInfo::OPTION_KIND option = {});

    Ref<SceneObject> GetEffectRoot() const;

    std::string effectName;
    bool isLoop = false;
    ConditionKind kind{};
    ConditionInfo::OPTION_KIND option{};
    int group = 0;
    Ref<StatusEffectTarget> targetActor;
};

} // namespace drevan
