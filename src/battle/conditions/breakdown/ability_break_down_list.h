#pragma once

#include "battle/conditions/battle_actor_condition.h"
#include "engine/scene/component.h"

namespace drevan {

class BattleActor;
class Image;
class StatusIconSprite;
class Text;

/// One row of a breakdown list: the condition's icon and one source's share of the value.
class AbilityBreakDownItem : public Component {
public:
    /// Rows show no turns, so `trunText` stays hidden.
    void SetData(ConditionKind kind, const std::string& mainText, const std::string& trunText,
                 const StatusIconSprite& sprites);

private:
    COMPONENT(AbilityBreakDownItem, Component);

    Ref<Image> _icon;
    Ref<Text> _mainText;
    Ref<Text> _trunText;
};

/// Where a unit's value of one condition kind comes from: one row for each skill, ability, awake form, area or
/// invasion effect and guard that makes it up.
class AbilityBreakDownList : public Component {
public:
    /// `tagString` is the key of the row text, whose one placeholder takes the share or, for the kinds that count
    /// turns, the turns left. `isFixed` lists the added amounts, otherwise the rates.
    void SetInit(Ref<BattleActor> actor, ConditionKind kind, bool isFixed, const std::string& tagString,
                 std::shared_ptr<const StatusIconSprite> sprites);
    /// The kinds whose rows show the turns left rather than an amount.
    static bool CheckValueIsMainString(ConditionKind kind);
    /// The text of one row. A guard's row is `inverted`: it shows the part that it takes away.
    static std::string RowText(ConditionKind kind, bool isFixed, const std::string& tagString, float value,
                               int remainingTurn, bool inverted);

private:
    COMPONENT(AbilityBreakDownList, Component);

    void AddRow(ConditionKind kind, const std::string& text);
    void AddRows(ConditionKind kind, const BattleActorCondition::ContentList& contents, ConditionParam param,
                 bool inverted);

    Ref<SceneObject> _ContentParent;
    Ref<AbilityBreakDownItem> _ValueObject;
    std::shared_ptr<const StatusIconSprite> _sprites;
    std::string _tagString;
    Ref<BattleActor> _actor;
    bool _isFixed = false;
    std::vector<Ref<AbilityBreakDownItem>> _rows;
};

} // namespace drevan
