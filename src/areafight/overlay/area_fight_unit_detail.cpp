/*
 * Builds the detail panel of one legion: its face, its name and a line for each quantity its
 * conditions and abilities change. SetData hides the old lines, asks CreateStatusList for the new
 * ones, draws them and then fits the panel to their number. CreateStatusList walks kRows, gathers
 * each row into a fresh StateValue and lets SetCreateItems turn that into up to four lines. In a
 * StateValue, 0 is the neutral sum and 1 the neutral product, and a part that stays neutral gives
 * no line. Line objects are kept between calls, so the panel can be filled again for another
 * legion.
 */
#include "areafight/overlay/area_fight_unit_detail.h"

#include "areafight/area_fight_asset_data.h"
#include "areafight/rules/chara_manager.h"
#include "areafight/rules/legion.h"
#include "assets/icons/icon_atlas_manager.h"
#include "assets/sound/sound_manager.h"
#include "battle/conditions/breakdown/status_icon_sprite.h"
#include "battle/menu/battle_menu_unit_detail.h"
#include "data/text/localize.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "shell/shared_objects_master_data.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/viewing_content_dialog.h"
#include "units/master/master_data_holder.h"
#include "units/params/area_fight_chara_param.h"

namespace drevan {

using AreaFight::Legion;
using enum ConditionKind;
using Param = LegionConditionParam;
using Direction = ConditionInfo::ParamActionType;
using StateValue = MenuUnitDetailBase::StateValue;

SCHEMA(AreaFightMenuStatusItem, FIELDS(_icon), OPTIONAL_FIELDS(_text), HANDLERS(CreateAbilityBreakdown));
// _statusScroll may be left unset in the layout; FitToLines then leaves all heights as the layout
// has them.
SCHEMA(AreaFightMenuUnitDetail, FIELDS(_face, _name, _statusContent, _statusItemTemplate, _noneText),
       OPTIONAL_FIELDS(_statusScroll));

namespace {

// A status line and the gap below it, as the layout's list lays them out.
constexpr float kLineHeight = 60;
// kLineHeight already holds this gap, so it is taken off once, for the last line: three lines need
// 3 * 60 - 8 = 172.
constexpr float kLineGap = 8;
// The place of the line that says there are none.
constexpr float kNoneHeight = 56;
// What the panel leaves of the screen above and below it.
constexpr float kScreenMargin = 80;

/// One row of the list: the kinds it adds up, and the kinds whose texts its lines take.
struct Row {
    // Conditions and abilities of these kinds go into one StateValue. Empty for the damage cut,
    // which DamageCutValue gathers instead.
    std::vector<ConditionKind> kinds;
    // They choose icon and text only. Which side an effect falls on comes from its amount, not
    // from its kind.
    ConditionKind up, down;
};

// In the order shown. The attack speed applies its rate as a divisor, so a rate above 1 reads as the slowing text.
const Row kRows[] = {
    {{AttackUp, AttackDown}, AttackUp, AttackDown},
    {{DefUp, DefDown}, DefUp, DefDown},
    {{}, DamageCutAtk, DefDown},
    {{SkillCharge}, SkillCharge, SkillCharge},
    {{AvoidUp, AvoidDown}, AvoidUp, AvoidDown},
    {{GuardUp, GuardDown}, GuardUp, GuardDown},
    {{AttackSpeedDown, AttackSpeedUp}, AttackSpeedDown, AttackSpeedUp},
    {{MoveSpeedUp, MoveSpeedDown}, MoveSpeedUp, MoveSpeedDown},
    {{CriticalUp, CriticalDown}, CriticalUp, CriticalDown},
    {{SpGaugeUp, SpGaugeDown}, SpGaugeUp, SpGaugeDown},
};

AreaFight::ActorMask AlliesOf(const Legion& legion) {
    return legion.Manager().GetCharaManager().GetAllies(legion.PlayerNo());
}

/// The damage cut: the support and guard abilities' multipliers of the damage taken, a cut below 1 counting as a
/// raise.
StateValue DamageCutValue(const Legion& legion) {
    StateValue value;
    const AreaFight::LegionCondition& condition = legion.legionCondition();
    // The const_cast is there only to build the mask from a legion this function otherwise leaves
    // const.
    const AreaFight::ActorMask self(const_cast<Legion&>(legion));
    for (const auto* list : {&condition.GetSupportContents(), &condition.GetGuardContents()}) {
        // Fixed amounts are summed from 0 and rates multiplied from 1, so a list with nothing to
        // give leaves the value neutral.
        value._FixedUpValue += condition.GetValue(*list, Param::DamageCutAtk, 0, true, Direction::Up, self);
        value._NonFixedUpValue *= condition.GetValue(*list, Param::DamageCutAtk, 1, false, Direction::Up, self);
        value._FixedDownValue += condition.GetValue(*list, Param::DamageCutAtk, 0, true, Direction::Down, self);
        value._NonFixedDownValue *= condition.GetValue(*list, Param::DamageCutAtk, 1, false, Direction::Down, self);
    }
    // Only the rates change sides, since a smaller multiplier of the damage taken is the better
    // one. Two cuts of 0.8 and 0.5 make 0.4, which belongs on the up side; the fixed sums stay
    // where they are.
    std::swap(value._NonFixedUpValue, value._NonFixedDownValue);
    return value;
}

} // namespace

void AreaFightMenuStatusItem::SetData(ConditionKind kind, const std::string& message, const StatusIconSprite* sprites) {
    _kind = kind;
    // Without a sprite set the icon is cleared, so a reused line can't keep the picture of its
    // former kind.
    _icon->SetSprite(sprites ? sprites->GetSprite(kind) : nullptr);
    if (_text) {
        _text->SetText(message);
    }
}

void AreaFightMenuStatusItem::SetImageColor(Color color) {
    _icon->SetColor(color);
}

// The fight gives the dialog no content: it has its title and its close button.
void AreaFightMenuStatusItem::CreateAbilityBreakdown() {
    // Uses the kind of the last SetData, so a reused line answers for what it shows now.
    if (!BattleMenuStatusItem::HasBreakdown(_kind)) {
        return;
    }
    // A tap that opens the breakdown answers with the OK sound, as the battle's own condition line does.
    Sound().PlaySeOk();
    const auto dialog = DialogManager::CreateViewingContentDialog();
    dialog->SetSize(DialogSizeType::M);
    dialog->SetWindowStyle(ViewingContentDialog::WindowStyle::Common);
    dialog->CreateCloseDialog(Localize("BAT_TXT_04"), Localize("HO_BTN_04"), nullptr);
    dialog->SetTextAnchor(TextAlign::Center);
}

const AreaFightMenuBuffData& AreaFightMenuUnitDetail::BuffData() {
    return MasterData().Part<AreaFightAssets>().BuffData();
}

// Adds to the value rather than setting it, so that calls for several kinds, and for conditions
// and abilities, build up one total. The caller starts each row with a fresh value.
void AreaFightMenuUnitDetail::GetStatusValue(StateValue& value, const Legion& legion, ConditionKind kind,
                                             bool isAbility) {
    const AreaFight::ActorMask targets = AlliesOf(legion);
    for (const auto& content : legion.legionCondition().GetContents(isAbility, kind)) {
        const ConditionInfo* condition = content ? content->Condition() : nullptr;
        // An effect counts only if it has a condition, matches the legion and its allies, fits the
        // weapon and applies to the legion at present; the null tests must come first.
        if (!condition || !content->IsAttr(legion, targets) || !content->IsWeaponAttr(&legion) ||
            !content->IsApply(legion)) {
            continue;
        }
        const float a = condition->amount;
        float b = a;
        // Only a skill's condition is scaled by its option rate; abilities and other contents
        // count with their plain amount.
        if (const auto* skill = dynamic_cast<const AreaFight::LegionCondition::SkillContent*>(content.get());
            skill && !isAbility) {
            b = a * skill->optionRate;
        }
        const bool fixed = content->IsFixed();
        // The side is chosen by the unscaled amount, and the scaled one is added: a fixed 10 with
        // an option rate of 1.5 puts 15 on the up side. Raises and cuts never cancel out, so +10
        // and -4 show as two lines, not as 6. A fixed 0 or a rate of 1 goes nowhere.
        if (fixed && a > 0) {
            value._FixedUpValue += b;
        } else if (fixed && a < 0) {
            value._FixedDownValue += b;
        } else if (!fixed && a > 1) {
            value._NonFixedUpValue *= b;
        } else if (!fixed && a < 1) {
            value._NonFixedDownValue *= b;
        }
    }
}

AreaFightMenuUnitDetail::Line AreaFightMenuUnitDetail::CreateItem(bool isFixed, ConditionKind kind, float value,
                                                                  const AreaFightMenuBuffData& buffData) {
    std::string key;
    if (isFixed) {
        // The whole number only picks the text; Localize below still gets the full value. With 2.7
        // the text for 2 is chosen and 2.7 is handed to it. Rounding goes down for negatives too,
        // so -1.5 picks the text for -2.
        const float whole = std::floor(value);
        switch (kind) {
        case AttackSpeedUp:
        case AttackSpeedDown: key = buffData.GetAttackSpeedString(whole); break;
        case MoveSpeedUp:
        case MoveSpeedDown: key = buffData.GetMoveSpeedString(whole); break;
        case AttackRangeUp:
        case AttackRangeDown: key = buffData.GetAttackRangeString(whole); break;
        case SpGaugeUp:
        case SpGaugeDown: key = buffData.GetSkillChargeString(whole); break;
        default: break;
        }
    }
    // Reached by every rate, by fixed amounts of other kinds and by those whose buff text came
    // back empty. If there is no tag either, the message stays empty and the line still has its
    // icon.
    if (key.empty()) {
        key = MenuUnitDetailBase::GetTagString(kind, false);
    }
    return {kind, value, key.empty() ? std::string() : Localize(key, value), isFixed};
}

void AreaFightMenuUnitDetail::SetCreateItems(std::vector<Line>& lines, const StateValue& value, ConditionKind upKind,
                                             ConditionKind downKind, bool isInverted,
                                             const AreaFightMenuBuffData& buffData) {
    // Kinds that isRateDisp accepts show the factor itself, the others a percentage: 1.25 stays
    // 1.25 or becomes 125.
    const auto rate = [&](float shown, ConditionKind kind) {
        return MenuUnitDetailBase::isRateDisp(kind) ? shown : shown * 100;
    };
    // The order of these four tests is the order of the lines within a row: fixed up, rate up,
    // fixed down, rate down.
    if (value._FixedUpValue != 0) {
        lines.push_back(CreateItem(true, upKind, value._FixedUpValue, buffData));
    }
    if (value._NonFixedUpValue != 1) {
        const float shown = isInverted ? BattleMenuUnitDetail::OneLess(value._NonFixedUpValue) : value._NonFixedUpValue;
        lines.push_back(CreateItem(false, upKind, rate(shown, upKind), buffData));
    }
    if (value._FixedDownValue != 0) {
        lines.push_back(CreateItem(true, downKind, value._FixedDownValue, buffData));
    }
    if (value._NonFixedDownValue != 1) {
        // The DefDown text takes the factor as it is, even in an inverted row. The damage cut row
        // is such a case: its up side goes through OneLess, its down side does not.
        const bool invert = isInverted && downKind != DefDown;
        const float shown = invert ? BattleMenuUnitDetail::OneLess(value._NonFixedDownValue) : value._NonFixedDownValue;
        lines.push_back(CreateItem(false, downKind, rate(shown, downKind), buffData));
    }
}

std::vector<AreaFightMenuUnitDetail::Line>
AreaFightMenuUnitDetail::CreateStatusList(const Legion& legion, const AreaFightMenuBuffData& buffData) {
    std::vector<Line> lines;
    for (const Row& row : kRows) {
        StateValue value;
        // This row is known by its up kind, and the same test asks SetCreateItems for the inverted
        // display.
        if (row.up == DamageCutAtk) {
            value = DamageCutValue(legion);
        } else {
            for (const ConditionKind kind : row.kinds) {
                GetStatusValue(value, legion, kind, false);
                GetStatusValue(value, legion, kind, true);
            }
        }
        SetCreateItems(lines, value, row.up, row.down, row.up == DamageCutAtk, buffData);
    }
    return lines;
}

void AreaFightMenuUnitDetail::SetData(Legion* legion, std::shared_ptr<const StatusIconSprite> sprites) {
    _owner = legion;
    // Must be set before the lines are made, as CreateStatusItem takes the icons from it.
    _sprites = std::move(sprites);
    // All lines are hidden first because the legion shown before may have had more of them;
    // CreateStatusItem shows again those it needs.
    for (const Ref<SceneObject>& line : _statusItemList) {
        line->SetActive(false);
    }
    if (!legion) {
        _noneText->SetActive(true);
        FitToLines(0);
        return;
    }
    IconAtlasManager::SetFaceTexture(_face, legion->AFCharaParam().icon());
    _name->SetText(legion->AFCharaParam().name);
    const std::vector<Line> lines = CreateStatusList(*legion, BuffData());
    for (size_t i = 0; i < lines.size(); ++i) {
        CreateStatusItem(int(i), lines[i]);
    }
    _noneText->SetActive(lines.empty());
    FitToLines(lines.size());
}

// The panel is as tall as its lines (or the one that says there are none), up to the list's own height in the
// layout and the screen's; its list scrolls past that.
void AreaFightMenuUnitDetail::FitToLines(size_t count) {
    const Ref<UiRect> panel = object().rect();
    const Ref<UiRect> list = _statusScroll ? _statusScroll->rect() : Ref<UiRect>{};
    if (!panel || !list) {
        return;
    }
    // The layout's own heights are read once, before SetHeight below overwrites them. Read again
    // later, they would be the shrunken ones, and the panel could not grow back for a longer list.
    if (_listHeight <= 0) {
        _listHeight = list->height();
        _panelHeight = panel->height();
    }
    // The part of the panel outside the list, which stays the same whatever the number of lines.
    const float around = _panelHeight - _listHeight;
    float shown = std::min(count == 0 ? kNoneHeight : float(count) * kLineHeight - kLineGap, _listHeight);
    if (const Ref<SceneObject> parent = object().parent()) {
        if (const Ref<UiRect> screen = parent->rect()) {
            // kScreenMargin is the total for both edges. With a screen of 640 and 200 around the
            // list, 640 - 80 - 200 = 360 is left for it. The outer max wins on a very small
            // screen, so the list never gets lower than the one-line message.
            shown = std::max(std::min(shown, screen->height() - kScreenMargin - around), kNoneHeight);
        }
    }
    list->SetHeight(shown);
    panel->SetHeight(around + shown);
}

// Lines are made once and reused by their place.
void AreaFightMenuUnitDetail::CreateStatusItem(int index, const Line& line) {
    // Indices must come in rising order from 0: a new line is appended, so it lands at its index
    // only if all before it exist.
    if (size_t(index) >= _statusItemList.size()) {
        const Ref<SceneObject> made = Instantiate(_statusItemTemplate, _statusContent);
        _statusItemList.push_back(made);
    }
    const Ref<SceneObject>& item = _statusItemList[size_t(index)];
    item->SetActive(true);
    item->SetSiblingIndex(index);
    if (const Ref<AreaFightMenuStatusItem> status = item->GetComponent<AreaFightMenuStatusItem>()) {
        status->SetData(line.kind, line.message, _sprites.get());
    }
}

} // namespace drevan
