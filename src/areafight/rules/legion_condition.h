#pragma once

#include "areafight/rules/actor_mask.h"
#include "battle/conditions/condition_info.h"
#include "units/abilities/ability_info.h"
#include "units/skills/skill_info.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace drevan::AreaFight {

class Legion;

/// What skills and abilities have put on a legion, and the values that they make of its own. Time counts in ticks:
/// the fight ends a turn of the store after each one.
class LegionCondition {
public:
    using Param = LegionConditionParam;
    using Kind = ConditionInfo::Kind;
    using Category = ConditionInfo::Category;
    NESTED_ENUM(ValueFuncEnum, GetAwakeValue, GetSupportValue, GetPvPAreaEffectValue, GetInvationEffectValue);

    /// A condition or an ability that the store holds.
    class TriggerContent {
    public:
        virtual ~TriggerContent() = default;
        virtual bool IsAbility() const = 0;
        virtual bool IsFixed() const = 0;
        /// Whether the content fired.
        virtual bool OnTrigger(Legion& owner, AbilityTrigger::Kind kind, std::span<const int> param) = 0;
        virtual void OnEndTurn() = 0;
        virtual bool IsApply(const Legion& owner) const = 0;
        virtual bool IsAttr(const Legion& owner, const ActorMask& opponent) const = 0;
        virtual bool IsFinish() const = 0;
        virtual bool IsWeaponAttr(const Legion* target) const = 0;
        virtual bool IsActive() const = 0;
        virtual void Reset() = 0;
        virtual float GetValue(const Legion& owner, Param p, float baseValue, const ActorMask& targets) const = 0;
        virtual int64_t OwnerID() const { return 0; }
        /// Of the condition that it stands for; absent for a condition that the master data lacks.
        virtual const ConditionInfo* Condition() const = 0;
    };

    /// A condition that a skill has put on.
    class SkillContent : public TriggerContent {
    public:
        /// `overrideTurn` other than 0 replaces the skill's duration.
        SkillContent(std::shared_ptr<const SkillInfo> skillInfo, int overrideTurn, const Legion* caster,
                     Kind attackKind);

        bool IsAbility() const override { return false; }
        bool IsFixed() const override;
        bool OnTrigger(Legion&, AbilityTrigger::Kind, std::span<const int>) override { return false; }
        void OnEndTurn() override;
        bool IsApply(const Legion&) const override { return RemainingTurn != 0; }
        bool IsAttr(const Legion&, const ActorMask&) const override { return true; }
        bool IsFinish() const override { return RemainingTurn == 0; }
        bool IsWeaponAttr(const Legion*) const override { return true; }
        bool IsActive() const override { return true; }
        void Reset() override {}
        float GetValue(const Legion& owner, Param p, float baseValue, const ActorMask& targets) const override;
        const ConditionInfo* Condition() const override { return _condition.get(); }

        bool IsMatchParam(Param p) const;
        int64_t GetBleedDamage(int64_t base) const;
        int64_t GetTrunRecovery(int64_t base) const;
        /// "skill/ticks left/owner/rate".
        std::string Export() const;

        std::shared_ptr<const SkillInfo> _skillInfo;
        int RemainingTurn = 0;
        float optionRate = 1;

    private:
        std::shared_ptr<const ConditionInfo> _condition;
    };

    /// An ability that a legion holds as a condition.
    class AbilityContent : public TriggerContent {
    public:
        /// For buff, anti and guard abilities.
        AbilityContent(const Legion* caster, std::shared_ptr<const AbilityInfo> ability, int sustainTurn,
                       bool isTriggered, int triggerParam, float optionRate);
        /// For support abilities, and dormant ones.
        AbilityContent(const Legion* caster, std::shared_ptr<const AbilityInfo> ability,
                       AbilityInfo::Division valueType, bool isSleep);

        bool IsAbility() const override { return true; }
        bool IsFixed() const override { return isFixed; }
        bool OnTrigger(Legion& owner, AbilityTrigger::Kind kind, std::span<const int> param) override;
        void OnEndTurn() override;
        bool IsApply(const Legion& owner) const override;
        bool IsAttr(const Legion& owner, const ActorMask& opponent) const override;
        bool IsFinish() const override { return remainingTurn == 0; }
        bool IsWeaponAttr(const Legion* target) const override;
        bool IsActive() const override { return isActive; }
        void Reset() override;
        float GetValue(const Legion& owner, Param p, float baseValue, const ActorMask& targets) const override;
        /// Of a buff; needs a caster.
        const ConditionInfo* Condition() const override { return _condition.get(); }

        const AbilityInfo& abilityInfo() const { return *_ability; }
        bool IsMatchParam(Param p) const;
        /// How many pairs of a target and an id match.
        static int GetMatchCount(AbilityInfo::TargetKind targetKind, const ActorMask& targets,
                                 std::span<const int> idList);
        bool CheckSleepBuffKind() const;
        static bool IsWeaponAtterApply(const Legion* legion, const std::vector<int>& targets);

        int sustainTurn = -1;
        int remainingTurn = -1;
        bool isFixed = false;
        int triggerParam = 0;
        bool isTriggered = false;
        float optionRate = 1;
        const Legion* castActor = nullptr;
        bool isActive = true;
        int ParentAbilityID = 0;
        int uniqueBit = 0;
        AbilityInfo::Division ValueType{};

    private:
        float GetConditionValue(Param p, float baseValue) const;
        float GetVersusValue(const Legion& owner, const AbilityEffect::VersusInfo& versus, Param p, float baseValue,
                             const ActorMask& targets) const;
        float GetSupportValue(const Legion& owner, Param p, float baseValue, const ActorMask& targets) const;
        float GetAwakeSleepValue(Param p, float baseValue, const ActorMask& targets) const;
        int TypeMatchCount(const Legion& owner, AbilityInfo::TargetKind kind, std::span<const int> ids) const;

        std::shared_ptr<const AbilityInfo> _ability;
        std::shared_ptr<const ConditionInfo> _condition;
    };

    using Content = std::shared_ptr<TriggerContent>;
    using ContentList = std::vector<Content>;

    explicit LegionCondition(Legion& owner) : _owner(owner) {}
    LegionCondition(const LegionCondition&) = delete;
    LegionCondition& operator=(const LegionCondition&) = delete;

    std::shared_ptr<AbilityContent> AddConditionInfo(const Legion* caster, std::shared_ptr<const AbilityInfo> info,
                                                     int overrideTurn, bool isTriggered, float optionRate);
    std::shared_ptr<AbilityContent> CreateAbilityInfo(const Legion* caster, std::shared_ptr<const AbilityInfo> info,
                                                      int overrideTurn, bool isTriggered, int triggerParam,
                                                      float optionRate) const;
    std::shared_ptr<AbilityContent> AddAntiInfo(const Legion* caster, std::shared_ptr<const AbilityInfo> info,
                                                int remainingTurn);
    std::shared_ptr<AbilityContent> AddSupportInfo(const Legion* caster, std::shared_ptr<const AbilityInfo> info);
    std::shared_ptr<AbilityContent> AddGuardInfo(const Legion* caster, std::shared_ptr<const AbilityInfo> info);
    void AddSkillInfo(std::shared_ptr<SkillContent> content);

    void OnTrigger(AbilityTrigger::Kind kind, std::span<const int> param);
    void OnEndTurn();
    void Release(Kind kind);

    /// The value after every condition and support ability: fixed amounts first, then rates. With `inversedMul` the
    /// rates divide.
    float GetValue(Param p, float baseValue, const ActorMask& targets, bool inversedMul = false);
    float GetConditionValue(Param p, float baseValue, bool isFixed, const ActorMask& targets);
    float GetSupportValue(Param p, float baseValue, bool isFixed, const ActorMask& targets);
    float GetAntiValue(Param p, float baseValue, bool isFixed, const ActorMask& targets);
    float GetGuardValue(Param p, float baseValue, bool isFixed, const ActorMask& targets) const;
    float GetValue(const ContentList& list, Param p, float baseValue, bool isFixed, const ActorMask& targets) const;
    /// Only the contributions that raise (`Up`) or lower (`Down`) the value; for the menu.
    float GetValue(const ContentList& list, Param p, float baseValue, bool isFixed, ConditionInfo::ParamActionType type,
                   const ActorMask& targets) const;
    float func(ValueFuncEnum funcEnum, Param p, float baseValue, bool isFixed, const ActorMask& targets);

    bool isInvested(Kind kind) const;
    bool IsInvestedCondition(Kind kind) const;
    bool IsInvestedConditionValue(ValueFuncEnum funcEnum, Kind kind);
    std::vector<Content> GetContents(bool isAbility, Kind kind) const;

    void activeContentsCacheClear() { activeContentsCache.Clear(); }
    void antiContentsCacheClear() { antiContentsCache.Clear(); }
    void supportContentsCacheClear() { supportContentsCache.Clear(); }

    const ContentList& GetSupportContents() const { return supportContents; }
    const ContentList& GetGuardContents() const { return guardContents; }
    const ContentList& GetConditionContents() const { return conditionContents; }
    const ContentList& GetAntiContents() const { return antiContents; }
    /// Every condition in force, category by category.
    std::vector<Content> GetActiveContents() const;

    /// A map whose entries keep their places: a new one takes the place that was freed last.
    class GroupMap {
    public:
        Content* Find(int group);
        void Set(int group, Content content);
        bool Remove(int group);
        template <class F>
        void ForEach(F&& visit) const {
            for (const auto& slot : _slots) {
                if (slot.content) {
                    visit(slot.group, slot.content);
                }
            }
        }

    private:
        struct Slot {
            int group = 0;
            Content content;
        };
        std::vector<Slot> _slots;
        std::vector<size_t> _free;
    };

private:
    struct CacheKey {
        bool isFixed;
        Param p;
        int mask;
        uint32_t base;
        bool operator==(const CacheKey&) const = default;
    };
    /// The values asked of a list since it last changed. A legion asks for its values many times a tick and its lists
    /// change every few ticks, so the entries lie in one block, found by open addressing, and a clearing only moves
    /// a stamp: a look-up reads one or two neighbouring entries, and neither filling nor clearing touches the heap
    /// once the block has grown to what the fight asks. How its entries lie depends on nothing but the keys.
    class Cache {
    public:
        const float* Find(const CacheKey& key) const;
        void Insert(const CacheKey& key, float value);
        void Clear();

    private:
        struct Entry {
            CacheKey key{};
            float value = 0;
            uint32_t stamp = 0;
        };
        size_t SlotOf(const CacheKey& key) const;
        void Grow();

        std::vector<Entry> _entries;
        size_t _count = 0;
        /// The stamp of the entries that hold a value; an entry with another holds none.
        uint32_t _stamp = 1;
    };

    static CacheKey KeyOf(Param p, float baseValue, bool isFixed, const ActorMask& targets) {
        // Equal floats are one key, as both zeros are.
        return {isFixed, p, targets.Mask, baseValue == 0 ? 0u : std::bit_cast<uint32_t>(baseValue)};
    }
    template <class Walk>
    float Cached(Cache& cache, Param p, float baseValue, bool isFixed, const ActorMask& targets, Walk&& walk);

    GroupMap& Inner(Category category);
    const GroupMap& Inner(Category category) const;
    void RegisterConditionInfo(const std::shared_ptr<AbilityContent>& content);
    bool CheckAppliedAbility(const AbilityContent& content) const;
    float DamageCut(float baseValue, bool isFixed) const;

    static constexpr std::array kCategories = {Category::None,       Category::Abnormality, Category::StatusUp,
                                               Category::StatusDown, Category::Provocation, Category::Advantageous,
                                               Category::Status,     Category::Max,         Category::Ability};

    Legion& _owner;
    std::array<GroupMap, kCategories.size()> activeContents;
    ContentList conditionContents;
    ContentList antiContents;
    ContentList supportContents;
    ContentList guardContents;
    Cache activeContentsCache;
    Cache antiContentsCache;
    Cache supportContentsCache;
};

} // namespace drevan::AreaFight
