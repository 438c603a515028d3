/*
 * Fills the condition list of a battle unit's page from the top down. CreateStatusList drives it:
 * it hides the pooled lines, resets the counters, lists an enemy's weaknesses, then adds
 * conditions, stat changes, guards and resistances in a fixed order. Stat changes are first folded
 * into one StateValue, with sums for fixed amounts and products for rates, which SetCreateItems
 * turns into lines. Weaknesses and conditions share one pool, so _itemNum and siblingIndex have to
 * advance with each line taken. The lines are given _owner and _sprites, which therefore have to
 * be set before the list is built.
 */
#include "battle/actors/battle_actor.h"
#include "battle/commands/damage_calculation.h"
#include "battle/conditions/ability_content.h"
#include "battle/conditions/condition_contents.h"
#include "battle/flow/battle_info.h"
#include "battle/menu/battle_menu_unit_detail.h"
#include "battle/rules/chara_status.h"
#include "data/text/localize.h"
#include "engine/core/decimal_number.h"
#include "engine/scene/objects.h"
#include "engine/ui/text.h"
#include "shell/shared_objects_battle.h"
#include "ui/widgets/theme_color.h"
#include "units/icons/icon_array_folder.h"
#include "units/master/enemy_unit_info.h"
#include "units/params/chara_param.h"

#include <cstdlib>

namespace drevan {

namespace {

using enum ConditionKind;
using Param = ConditionParam;
using Direction = ConditionInfo::ParamActionType;

/// The localised name of a weak point from its table; an empty text for a key that it lacks or leaves empty.
template <class Key>
std::string WeakName(const std::map<Key, std::string>& table, Key key) {
    const auto found = table.find(key);
    return found == table.end() || found->second.empty() ? std::string() : Localize(found->second);
}

// One stat of the list. Contents held under `kinds` and the shared lists read for `param` merge
// into one value; `up` and `down` only choose the text and number format of its lines.
struct StatRow {
    std::vector<ConditionKind> kinds;
    Param param;
    ConditionKind up, down;
};

const StatRow kMainStats[] = {
    {{AttackUp, AttackDown}, Param::Atk, AttackUp, AttackDown},
    {{BreakUp, BreakDown}, Param::Brk, BreakUp, BreakDown},
    {{BreakDefUp, BreakDefDown}, Param::Brd, BreakDefUp, BreakDefDown},
    {{DefUp, DefDown}, Param::Def, DefUp, DefDown},
};

// These rows come after the guards and cuts on screen, so moving one into kMainStats changes the
// order. A row with a single kind names it for both sides, so a change in either direction finds a
// text.
const StatRow kFurtherStats[] = {
    {{SkillCharge}, Param::Sp, SkillCharge, SkillCharge},
    {{AvoidUp, AvoidDown}, Param::AvoidRate, AvoidUp, AvoidDown},
    {{GuardUp, GuardDown}, Param::GuardRate, GuardUp, GuardDown},
    {{NormBreakUp}, Param::NormalBrd, NormBreakUp, NormBreakUp},
};

} // namespace

float BattleMenuUnitDetail::OneLess(float rate) {
    // The rate as it prints, so that the difference has no float residue: 1 - 0.7 is 0.3 and not 0.29999995.
    const double shown = std::strtod(DecimalNumber(double(rate), 7).ToPlain().c_str(), nullptr);
    // The subtraction is done in double and narrowed once, at the end.
    return float(1.0 - shown);
}

// battleInfo is tested first so that CurrentBattle() is not reached without one; the battle then
// counts as not PvP. In PvP the second side gets neither weaknesses nor headings.
bool BattleMenuUnitDetail::IsEnemyOutsidePvP(const BattleActor& actor) const {
    const bool pvp = BattleHub().battleInfo && CurrentBattle().IsPvP();
    return actor.side() == PlayerSide::Second && !pvp;
}

void BattleMenuUnitDetail::CreateStatusList(BattleActor& actor) {
    // The pool keeps its lines between calls; without this a shorter list would leave old lines
    // showing below it.
    for (const Ref<SceneObject>& line : _statusItemList) {
        SafeActive(line, false);
    }
    _itemNum = 0;
    siblingIndex = 0;
    const bool enemy = IsEnemyOutsidePvP(actor);
    if (enemy) {
        CreateWeakList(actor);
        ShowFixedLine(statusText, _textItemTemplate, "BAT_WEA_COM_03");
    }
    // Counts condition lines only. Weaknesses do not raise it, so an enemy with weaknesses but no
    // condition still gets the "none" line at the end.
    conditionNum = 0;
    const BattleActorCondition& condition = actor.battleActorCondition();

    // Negative means awake without a turn limit, 0 means no awake line.
    const int awake = condition.GetAwakeRemainingTurn();
    if (awake < 0) {
        CreatePermanentItem(true, Awake);
    } else if (awake > 0) {
        CreateItem(true, Awake, float(awake));
    }
    for (const ConditionKind kind : {Bleed, Paralysed, NewParalysed, Confused, Regenerate}) {
        CreateConditionContent(condition.GetContents(false, kind), condition.GetContents(true, kind), false, kind);
    }
    for (const StatRow& row : kMainStats) {
        SetCreateItems(SetConditionStatusValue(StateValue::Init(), actor, row.kinds, row.param), row.up, row.down,
                       false);
    }

    // What the guards take off the damage: the rates that cut it are its "up" side.
    StateValue cut = StateValue::Init();
    // Only the shared lists are read here, with the guard list where SetConditionStatusValue reads
    // the invation list.
    for (const ContentList* list : {&condition.GetAwakeContents(), &condition.GetPvPContents(),
                                    &condition.GetSupportContents(), &condition.GetGuardContents()}) {
        cut = GetConditionStatusValue(cut, *list, actor, Param::DamageCutAtk);
    }
    // Only the rates trade places. A down rate of 0.75 becomes the up side and is listed under
    // DamageCutAtk as 25, while an up rate of 1.25 moves to the down side and is listed under
    // DefDown as 1.25.
    std::swap(cut._NonFixedUpValue, cut._NonFixedDownValue);
    SetCreateItems(cut, DamageCutAtk, DefDown, true);

    const ActorMask self{Ref<BattleActor>(&actor)};
    for (const auto& [param, kind] :
         {std::pair{Param::DamageCutBrd, BrdCut}, std::pair{Param::SkillGuardAtk, SkillCut}}) {
        // The second argument is the neutral start: 0 for a sum, 1 for a product. A line appears
        // only for a fixed value below 0, passed on with its sign, or a rate below 1, so that 0.75
        // gives 25.
        const float fixed = condition.GetGuardValue(param, 0, true, self);
        const float rate = condition.GetGuardValue(param, 1, false, self);
        if (fixed < 0) {
            CreateItem(true, kind, fixed);
        }
        if (rate < 1) {
            CreateItem(false, kind, OneLess(rate) * 100);
        }
    }

    for (const StatRow& row : kFurtherStats) {
        SetCreateItems(SetConditionStatusValue(StateValue::Init(), actor, row.kinds, row.param), row.up, row.down,
                       false);
    }

    // The two paralysis resistances are not added: NewParalysed wins whenever it is above 0. With
    // 20 and 30 the line says 20, with 0 and 30 it says 30.
    const float paralysis =
        actor.GetRegist(NewParalysed) > 0 ? actor.GetRegist(NewParalysed) : actor.GetRegist(Paralysed);
    const std::pair<float, ConditionKind> resistances[] = {{actor.GetRegist(Bleed), BleedRegist},
                                                           {paralysis, ParalysedRegist},
                                                           {actor.GetRegist(Confused), ConfusedRegist}};
    for (const auto& [value, kind] : resistances) {
        if (value <= 0) {
            continue;
        }
        // A resistance of 40 takes the fixed text with 40 filled in; 100 or more takes the other
        // branch.
        if (value < 100) {
            CreateItem(true, kind, value);
        } else {
            // Whole: the line says so without a number.
            const std::string& key = GetTagString(kind, false);
            // CreateItem would fill in a number, so the line is made directly, with the non-fixed
            // text but marked as fixed. The three counters that CreateItem raises then have to be
            // raised here.
            CreateStatusItem(_itemNum, kind, key.empty() ? std::string() : Localize(key, ""), true);
            ++_itemNum;
            ++siblingIndex;
            ++conditionNum;
        }
    }

    if (actor.charaStatus()->isBreak()) {
        CreateItem(true, DefDownInBreaked, 1);
    }
    if (enemy) {
        if (conditionNum >= 1) {
            HideFixedLine(noneText);
        } else {
            ShowFixedLine(noneText, _textItemTemplate, "BAT_WEA_NON_01");
            // It is made from the headings' template, yet says that the list under "Conditions" is empty.
            if (const auto text = noneText->GetComponentInTree<Text>(Include::Inactive)) {
                text->SetColor(ThemeColor("dim"));
            }
        }
    }
}

// `i` walks the weaknesses and their reveal flags, _itemNum the pool lines. They can differ, since
// a revealed weakness of a type not handled here takes no line.
void BattleMenuUnitDetail::CreateWeakList(BattleActor& actor) {
    const CharaStatus& status = *actor.charaStatus();
    const CharaParam& unit = *status.charaParam;
    if (unit.weak.empty()) {
        HideFixedLine(weakText);
        HideFixedLine(delimiterObj);
        return;
    }
    ShowFixedLine(weakText, _textItemTemplate, "BAT_WEA_COM_02");
    // An attribute weakness with point 0 depends on the unit's own attribute, so when awakening
    // changes that attribute it has its own set of reveal flags. All others keep the normal set.
    const bool awakeTypeChanged =
        actor.isAwaking() && unit.awakeMasterInfo && unit.awakeMasterInfo->attribute != unit.masterInfo->attribute;
    for (size_t i = 0; i < unit.weak.size(); ++i) {
        const EnemyUnitInfo::Weak& weak = unit.weak[i];
        using WeakType = EnemyUnitInfo::WeakType;
        const std::vector<bool>& flags = awakeTypeChanged && weak.type == WeakType::Attribute && weak.point == 0
                                             ? status.dispAwakeWeakFlg
                                             : status.dispWeakFlg;
        // A weakness without a flag counts as unrevealed. It still takes a line with a placeholder
        // icon and text, so the player sees how many there are.
        const bool revealed = i < flags.size() && flags[i];
        if (!revealed) {
            CreateOtherItem(_itemNum);
            SetOtherItem(_itemNum, LoadBattleUISprite("icon_weakpoint"), Localize("BAT_WEA_COM_04"));
        } else if (weak.type == WeakType::Attribute) {
            UnitAttribute attribute = UnitAttribute(weak.point);
            if (weak.point == 0) {
                // ActorAttribute() is asked at display time; the first bad attribute is shown, or
                // Strength if there is none.
                const auto bad = DamageCalculation::GetBadAttribute(actor.ActorAttribute());
                attribute = bad.empty() ? UnitAttribute::Strength : bad.front();
            }
            CreateOtherItem(_itemNum);
            SetOtherItem(_itemNum, IconArrayFolder::GetTypeSprite(attribute).Load(),
                         WeakName(DicLocalizedAttrId, attribute));
        } else if (weak.type == WeakType::Affiliation) {
            // Point 0 again means derived from the unit, here from its kind; any other value is
            // the UnitKind itself.
            const UnitKind side = weak.point == 0 ? weak.GetAffiliation(unit.kind()) : UnitKind(weak.point);
            CreateOtherItem(_itemNum);
            SetOtherItem(_itemNum, IconArrayFolder::GetRaceSprite(side).Load(), WeakName(DicLocalizedAffiliId, side));
        } else if (weak.type == WeakType::Condition) {
            // The point is padded to two digits, so 3 gives BAT_WEA_CON_03.
            const std::string key = Format("BAT_WEA_CON_{0:D2}", weak.point);
            CreateStatusItem(_itemNum, ConditionKind(weak.point), Localize(key, 0), false);
        } else {
            // No line has been taken yet, so skipping the increments leaves no gap.
            continue;
        }
        ++_itemNum;
        ++siblingIndex;
    }
    ShowFixedLine(delimiterObj, _delimiterTemplate, "");
}

// Raises no counter: the caller does that, because a weakness counts differently from a condition.
void BattleMenuUnitDetail::CreateStatusItem(int itemNum, ConditionKind kind, const std::string& message, bool isFixed) {
    const Ref<SceneObject> line = ShowPoolLine(itemNum);
    const std::string* tag = nullptr;
    try {
        tag = &GetTagString(kind, isFixed);
    } catch (const std::out_of_range&) {
        // A weakness may name a state that the list has no text for: it opens no breakdown then.
    }
    line->GetComponent<BattleMenuStatusItem>()->SetData(_owner, kind, message, _sprites, isFixed,
                                                        tag ? *tag : std::string());
}

// The fixed text is used only for a fixed value that is not forced to the other table. A kind
// missing from the chosen table throws std::out_of_range here, before any line is taken, and
// nothing in this function catches it.
void BattleMenuUnitDetail::CreateItem(bool isFixed, ConditionKind kind, float value, bool forceTextNonFixed) {
    const std::string& key = GetTagString(kind, !isFixed || forceTextNonFixed ? false : true);
    CreateStatusItem(_itemNum, kind, key.empty() ? std::string() : Localize(key, value), isFixed);
    ++_itemNum;
    ++siblingIndex;
    ++conditionNum;
}

// A kind without a permanent text still takes a line, with an empty message.
void BattleMenuUnitDetail::CreatePermanentItem(bool isFixed, ConditionKind kind, bool) {
    const std::string* key = GetPermanentTag(kind);
    CreateStatusItem(_itemNum, kind, key && !key->empty() ? Localize(*key) : std::string(), isFixed);
    ++_itemNum;
    ++siblingIndex;
    ++conditionNum;
}

// Nothing is merged: two Bleed contents give two lines, each with its own turns, skills before
// abilities. A negative turn count means no limit.
void BattleMenuUnitDetail::CreateConditionContent(const ContentList& skillContents, const ContentList& abilityContents,
                                                  bool isFixed, ConditionKind kind) {
    for (const ContentList* list : {&skillContents, &abilityContents}) {
        for (const auto& content : *list) {
            const int turns = content->GetRemainingTurn();
            if (turns < 0) {
                CreatePermanentItem(isFixed, kind);
            } else {
                CreateItem(isFixed, kind, float(turns));
            }
        }
    }
}

MenuUnitDetailBase::StateValue BattleMenuUnitDetail::GetStatusValue(StateValue start, const ContentList& contents,
                                                                    bool isAbility) {
    for (const auto& content : contents) {
        const ConditionInfo* condition = content->condition();
        if (!condition) {
            continue;
        }
        const float amount = condition->amount;
        if (isAbility) {
            start.Accumulate(amount, amount, content->IsFixed());
        } else {
            const auto* skill = dynamic_cast<const BattleActorCondition::SkillContent*>(content.get());
            start.Accumulate(amount, amount * (skill ? skill->optionRate : 1), content->IsFixed());
        }
    }
    return start;
}

// Adds one list to a running value: fixed parts are summed from 0 and rates multiplied from 1, so
// an empty contribution changes nothing.
MenuUnitDetailBase::StateValue BattleMenuUnitDetail::GetConditionStatusValue(StateValue start,
                                                                             const ContentList& contents,
                                                                             const BattleActor& actor,
                                                                             Param param) const {
    if (param == Param::None) {
        return start;
    }
    const BattleActorCondition& condition = actor.battleActorCondition();
    // The mask holds a non-const Ref, hence the cast.
    const ActorMask self{Ref<BattleActor>(const_cast<BattleActor*>(&actor))};
    start._FixedUpValue += condition.GetValue(contents, param, 0, true, Direction::Up, self);
    start._NonFixedUpValue *= condition.GetValue(contents, param, 1, false, Direction::Up, self);
    start._FixedDownValue += condition.GetValue(contents, param, 0, true, Direction::Down, self);
    start._NonFixedDownValue *= condition.GetValue(contents, param, 1, false, Direction::Down, self);
    return start;
}

// The value is threaded through each step, so every source lands in the same four totals before
// any line is made.
MenuUnitDetailBase::StateValue BattleMenuUnitDetail::SetConditionStatusValue(StateValue start, const BattleActor& actor,
                                                                             std::span<const ConditionKind> kinds,
                                                                             Param param) const {
    const BattleActorCondition& condition = actor.battleActorCondition();
    for (const ConditionKind kind : kinds) {
        start = GetStatusValue(start, condition.GetContents(false, kind), false);
        start = GetStatusValue(start, condition.GetContents(true, kind), true);
    }
    for (const ContentList* list : {&condition.GetAwakeContents(), &condition.GetPvPContents(),
                                    &condition.GetSupportContents(), &condition.GetInvationContents()}) {
        start = GetConditionStatusValue(start, *list, actor, param);
    }
    return start;
}

// Makes up to four lines. Up and down are not netted: 1.25 and 0.5 give two lines, not one of
// 0.625. A total equal to its neutral value, 0 or 1, makes none.
void BattleMenuUnitDetail::SetCreateItems(const StateValue& values, ConditionKind upKind, ConditionKind downKind,
                                          bool isInverted) {
    // AttackUp at 1.25 is shown as 1.25, as a factor; GuardUp at 1.25 becomes 125. An inverted
    // DamageCutAtk of 0.75 becomes 0.25, then 25.
    const auto shown = [&](float rate, ConditionKind kind, bool invert) {
        float value = invert ? OneLess(rate) : rate;
        if (!isRateDisp(kind)) {
            value *= 100;
        }
        return value;
    };
    if (values.upFixed() != 0) {
        CreateItem(true, upKind, values.upFixed());
    }
    if (values.upNonFixed() != 1) {
        CreateItem(false, upKind, shown(values.upNonFixed(), upKind, isInverted));
    }
    if (values.downFixed() != 0) {
        CreateItem(true, downKind, values.downFixed());
    }
    if (values.downNonFixed() != 1) {
        // A lowered defence is its own factor, never the part it takes away.
        CreateItem(false, downKind,
                   downKind == DefDown ? values.downNonFixed() : shown(values.downNonFixed(), downKind, isInverted));
    }
}

// Works only on a line already in the pool, so CreateOtherItem has to run first with the same
// index.
void BattleMenuUnitDetail::SetOtherItem(int index, std::shared_ptr<Sprite> sprite, const std::string& message) {
    if (index < 0 || index >= int(_statusItemList.size())) {
        return;
    }
    const Ref<SceneObject>& line = _statusItemList[size_t(index)];
    line->SetActive(true);
    // The line may have shown a condition before, so its status component is given kind 0 and no
    // tag; the weakness's own icon and text are set after it.
    line->GetComponent<BattleMenuStatusItem>()->SetData(_owner, ConditionKind(0), message, _sprites, false, "");
    line->GetComponent<BattleMenuOtherItem>()->SetData(std::move(sprite), message);
}

} // namespace drevan
