/*
 * Fills an on-screen list with one row per source of a unit's condition value. SetInit stores the
 * request, clears the old rows and walks the condition's content lists; AddRows values each
 * content by itself, RowText turns the number into text and AddRow clones the template row. The
 * helpers read _actor, _isFixed, _tagString and _sprites, so SetInit has to set these before it
 * adds a row.
 */
#include "battle/conditions/breakdown/ability_break_down_list.h"

#include "battle/actors/battle_actor.h"
#include "battle/conditions/breakdown/status_icon_sprite.h"
#include "battle/conditions/condition_contents.h"
#include "data/text/localize.h"
#include "engine/core/decimal_number.h"
#include "engine/core/strings.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <algorithm>
#include <array>

namespace drevan {

SCHEMA(AbilityBreakDownItem, FIELDS(_icon, _mainText, _trunText));
SCHEMA(AbilityBreakDownList, FIELDS(_ContentParent, _ValueObject));

using Param = ConditionParam;
using Direction = ConditionInfo::ParamActionType;

namespace {

using enum ConditionKind;

// The kinds that the battle menu shows as a rate, not in percent.
constexpr std::array kRateDisp = {AttackUp,        AttackDown,  DefUp,         DefDown,       AttackSpeedUp,
                                  AttackSpeedDown, MoveSpeedUp, MoveSpeedDown, AttackRangeUp, AttackRangeDown,
                                  SpGaugeUp,       SpGaugeDown, SkillCharge};

/// 1 less the rate, in decimals, so that 0.8 leaves exactly 0.2.
float OneMinus(float value) {
    if (!std::isfinite(value)) {
        return 1 - value;
    }
    // The float nearest to 0.8 lies slightly above it, so 1 - 0.8f would give about 0.19999999.
    // Rounding to seven digits brings back 0.8, and subtracting in double then lands on 0.2f.
    const double decimal = ParseDouble(DecimalNumber(value, 7).ToPlain()).value_or(value);
    return float(1.0 - decimal);
}

} // namespace

void AbilityBreakDownItem::SetData(ConditionKind kind, const std::string& mainText, const std::string&,
                                   const StatusIconSprite& sprites) {
    _icon->SetSprite(sprites.GetSprite(kind));
    _mainText->SetText(mainText);
    _trunText->object().SetActive(false);
}

bool AbilityBreakDownList::CheckValueIsMainString(ConditionKind kind) {
    return kind == Bleed || kind == Paralysed || kind == Confused || kind == Regenerate || kind == Awake ||
           kind == DefDownInBreaked;
}

std::string AbilityBreakDownList::RowText(ConditionKind kind, bool isFixed, const std::string& tagString, float value,
                                          int remainingTurn, bool inverted) {
    if (CheckValueIsMainString(kind)) {
        // These kinds return before any scaling, so value and inverted have no effect on them.
        return Localize(tagString, remainingTurn);
    }
    // A guard's value is the rate left over: for SkillCut 0.8 becomes 0.2 here and 20 below. A
    // DefDown guard raises the rate, so 1.2 is shown as it is.
    float shown = inverted && kind != DefDown ? OneMinus(value) : value;
    if (!isFixed && std::ranges::find(kRateDisp, kind) == kRateDisp.end()) {
        shown *= 100;
    }
    return Localize(tagString, shown);
}

void AbilityBreakDownList::AddRow(ConditionKind kind, const std::string& text) {
    const auto row = Instantiate(_ValueObject, _ContentParent);
    row->object().SetActive(true);
    row->SetData(kind, text, "", *_sprites);
    _rows.push_back(row);
}

void AbilityBreakDownList::AddRows(ConditionKind kind, const BattleActorCondition::ContentList& contents, Param param,
                                   bool inverted) {
    // Starting from the neutral value, 0 for sums and 1 for products, makes GetValue return one
    // content's share alone: an awake rate of 1.2 gives 1 * 1.2 = 1.2.
    const float start = _isFixed ? 0.0f : 1.0f;
    const ActorMask alone(_actor);
    for (const auto& content : contents) {
        if (content->IsFixed() == _isFixed) {
            const float value = content->GetValue(_actor.get(), param, start, alone);
            AddRow(kind, RowText(kind, _isFixed, _tagString, value, content->GetRemainingTurn(), inverted));
        }
    }
}

void AbilityBreakDownList::SetInit(Ref<BattleActor> actor, ConditionKind kind, bool isFixed,
                                   const std::string& tagString, std::shared_ptr<const StatusIconSprite> sprites) {
    _actor = actor;
    _isFixed = isFixed;
    _tagString = tagString;
    // AddRow dereferences _sprites, so a null argument is replaced by an empty icon set, for which
    // GetSprite falls back to its dummy.
    _sprites = sprites ? std::move(sprites) : std::make_shared<const StatusIconSprite>();
    // Old rows go even when there is no actor, which leaves the list empty.
    for (const auto& row : _rows) {
        if (row) {
            Destroy(row->object());
        }
    }
    _rows.clear();
    _ValueObject->object().SetActive(false);
    if (!actor) {
        return;
    }
    const BattleActorCondition& condition = actor->battleActorCondition();

    for (const auto& content : condition.GetContents(false, kind)) {
        // The cast relies on GetContents(false, kind) yielding SkillContent objects alone.
        const auto& skill = static_cast<const BattleActorCondition::SkillContent&>(*content);
        if (skill.IsFixed() == isFixed && skill.condition()) {
            // Computed directly, because GetValue returns its start unchanged for kinds that
            // kSkillConditionParams lacks, such as AttackSpeedUp.
            const float value = skill.condition()->amount * skill.optionRate;
            AddRow(kind, RowText(kind, isFixed, tagString, value, skill.GetRemainingTurn(), false));
        }
    }

    const Param param = ConditionInfo::GetKindParam(kind);
    AddRows(kind, condition.GetContents(true, kind), param, false);
    for (const auto* list : {&condition.GetSupportContents(), &condition.GetAwakeContents(),
                             &condition.GetPvPContents(), &condition.GetInvationContents()}) {
        AddRows(kind, condition.GetContents(*list, kind, isFixed), param, false);
    }

    // For a rate, a stronger guard is a smaller multiplier, so the directions swap: going from 1
    // to 0.8 is Down but helps the unit.
    const Direction up = isFixed ? Direction::Up : Direction::Down;
    const Direction down = isFixed ? Direction::Down : Direction::Up;
    const auto guards = [&](Param guardParam, Direction direction) {
        AddRows(kind, condition.GetContents(condition.GetGuardContents(), guardParam, direction, isFixed), guardParam,
                true);
    };
    switch (kind) {
    case DefUp: guards(Param::Def, up); break;
    case DefDown: guards(Param::DamageCutAtk, down); break;
    case BrdCut: guards(Param::DamageCutBrd, up); break;
    case SkillCut:
    case DamageCutAtk: {
        const Param cut = kind == SkillCut ? Param::SkillGuardAtk : Param::DamageCutAtk;
        for (const auto* list : {&condition.GetAwakeContents(), &condition.GetPvPContents(),
                                 &condition.GetSupportContents(), &condition.GetGuardContents()}) {
            AddRows(kind, condition.GetContents(*list, cut, up, isFixed), cut, true);
        }
        break;
    }
    default: break;
    }
}

} // namespace drevan
