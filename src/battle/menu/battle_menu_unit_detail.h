#pragma once

#include "battle/conditions/battle_actor_condition.h"
#include "battle/menu/menu_unit_detail_base.h"

#include <span>

namespace drevan {

class BattleActor;
class Image;
class StatusIconSprite;
struct Sprite;
struct SubActionInfo;
class Text;

/// One line of a battle unit's condition list. A tap opens where its value comes from.
class BattleMenuStatusItem : public Component {
public:
    void SetData(Ref<BattleActor> owner, ConditionKind kind, const std::string& message,
                 std::shared_ptr<const StatusIconSprite> sprites, bool isFixed, const std::string& tag);
    void CreateAbilityBreakdown();

    ConditionKind kind() const { return _kind; }
    bool isFixed() const { return _isFixed; }
    /// The kinds that have no breakdown: states that only count turns.
    static bool HasBreakdown(ConditionKind kind);

private:
    COMPONENT(BattleMenuStatusItem, Component);

    Ref<Image> _icon;
    Ref<Text> _text;
    Ref<SceneObject> _breakdownPref;
    ConditionKind _kind = ConditionKind(0);
    bool _isFixed = false;
    Ref<BattleActor> _owner;
    std::shared_ptr<const StatusIconSprite> _sprites;
    std::string _tagString;
};

/// The same line when it shows a weakness: its own icon and text.
class BattleMenuOtherItem : public Component {
public:
    void SetData(std::shared_ptr<Sprite> sprite, const std::string& message);

private:
    COMPONENT(BattleMenuOtherItem, Component);
    Ref<Image> _icon;
    Ref<Text> _text;
};

/// The in-battle menu's page of one battle unit: its status and weapon, its skills in either form, and every
/// condition, buff, guard, resistance and, for an enemy, weakness on it now.
class BattleMenuUnitDetail : public MenuUnitDetailBase {
public:
    using ContentList = BattleActorCondition::ContentList;
    using Param = ConditionParam;

    void SetData(Ref<BattleActor> actor, std::shared_ptr<const StatusIconSprite> sprites);

    void OnClickSkillButton();
    void OnClickSkill2Button();
    void OnClickSkillAwakeButton();
    /// Back to the menu's first page.
    void OnClickBack();
    void AwakeSkillChange();

    // The list (battle_menu_unit_detail_list.cpp).
    void CreateStatusList(BattleActor& actor);
    void CreateWeakList(BattleActor& actor);
    void CreateStatusItem(int itemNum, ConditionKind kind, const std::string& message, bool isFixed);
    void CreateItem(bool isFixed, ConditionKind kind, float value, bool forceTextNonFixed = false);
    void CreatePermanentItem(bool isFixed, ConditionKind kind, bool forceTextNonFixed = false);
    void CreateConditionContent(const ContentList& skillContents, const ContentList& abilityContents, bool isFixed,
                                ConditionKind kind);
    StateValue SetConditionStatusValue(StateValue start, const BattleActor& actor, std::span<const ConditionKind> kinds,
                                       Param param) const;
    StateValue GetConditionStatusValue(StateValue start, const ContentList& contents, const BattleActor& actor,
                                       Param param) const;
    static StateValue GetStatusValue(StateValue start, const ContentList& contents, bool isAbility);
    void SetCreateItems(const StateValue& values, ConditionKind upKind, ConditionKind downKind, bool isInverted);
    void SetOtherItem(int index, std::shared_ptr<Sprite> sprite, const std::string& message);

    /// 1 less a rate, in decimal digits, so that a rate of 0.7 leaves exactly 0.3.
    static float OneLess(float rate);

    bool isDispAwakeSkill() const { return _isDispAwakeSkill; }
    int lineCount() const { return siblingIndex; }

private:
    COMPONENT(BattleMenuUnitDetail, MenuUnitDetailBase);
    void ShowSkill(const SkillInfo* skill);
    const SubActionInfo* ShownSubAction() const;
    void ShowAbilityInvalid(bool isBreak);
    bool IsEnemyOutsidePvP(const BattleActor& actor) const;

    Ref<BattleActor> _owner;
    bool _isDispAwakeSkill = false;
};

} // namespace drevan
