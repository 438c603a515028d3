/*
 * Decides which effect stands for a condition, whether it loops and where on the target it is
 * attached. A condition kind and its option are first reduced to a look by GetEffectKind, and the
 * look finds the effect's name in a table; kinds without a look produce no info. GetEffectRoot
 * derives the look again from the stored kind and option, so the attachment point follows from the
 * same choice as the name.
 */
#include "battle/presentation/effects/status_effect_info.h"

#include <map>

namespace drevan {
namespace {

using Look = StatusEffectInfo::StatusEffectKind;
using Kind = ConditionKind;

template <class T>
bool IsAmong(T value, std::initializer_list<T> list) {
    return std::ranges::find(list, value) != list.end();
}

} // namespace

bool StatusEffectInfo::IsUpEffect(Kind kind) {
    using enum Kind;
    return IsAmong(kind, {AttackUp, BreakUp, BreakDefUp, AvoidUp, GuardUp, SkillCharge, NormBreakUp});
}

bool StatusEffectInfo::IsDownEffect(Kind kind) {
    using enum Kind;
    return IsAmong(kind, {AttackDown, BreakDown, BreakDefDown, DefDown, Weakening, NewParalysed, AvoidDown, GuardDown});
}

bool StatusEffectInfo::IsCutEffect(Kind kind) {
    using enum Kind;
    return IsAmong(kind, {DefUp, BrdCut, SkillCut, BleedRegist, ParalysedRegist, ConfusedRegist, WeakeningRegist});
}

// This list stands by itself and does not follow from the groups above: BreakUp counts as an up
// effect but is missing here, while Regenerate is here and in none of them.
bool StatusEffectInfo::IsStatusStringEffect(Kind kind) {
    using enum Kind;
    return IsAmong(kind, {AttackUp, AttackDown, BreakDown, BreakDefUp, BreakDefDown, Regenerate, DefUp, DefDown,
                          AvoidUp, GuardUp, Awake, SkillCharge});
}

Look StatusEffectInfo::GetEffectKind(Kind kind, ConditionInfo::OPTION_KIND option) {
    static const std::map<Kind, Look> ownLooks = {{Kind::Bleed, Look::Bleed},
                                                  {Kind::Paralysed, Look::Paralysed},
                                                  {Kind::Confused, Look::Confused},
                                                  {Kind::Regenerate, Look::Regenerate},
                                                  {Kind::Awake, Look::Awake},
                                                  {Kind::Weakening, Look::Weakening},
                                                  {Kind::NewParalysed, Look::Paralysed},
                                                  {Kind::DefDownInBreaked, Look::Break}};
    // Tested first, because DefUp is also a cut effect: with AP_LINKAGE it becomes ApDef, and with
    // another option it falls through to Cut.
    if (kind == Kind::DefUp && option == ConditionInfo::OPTION_KIND::AP_LINKAGE) {
        return Look::ApDef;
    }
    // A look of its own goes before the groups. Weakening and NewParalysed are also down effects
    // and would otherwise be shown as Down.
    if (ownLooks.contains(kind)) {
        return ownLooks.at(kind);
    }
    // Max stands for no look at all; it has no entry in the table of GetEffectInfo, which
    // therefore answers nothing for it.
    return IsUpEffect(kind) ? Look::Up : IsDownEffect(kind) ? Look::Down : IsCutEffect(kind) ? Look::Cut : Look::Max;
}

std::optional<StatusEffectInfo::EffectInfo> StatusEffectInfo::GetEffectInfo(Kind kind,
                                                                            ConditionInfo::OPTION_KIND option) {
    static const std::map<Look, EffectInfo> effectInfos = {
        {Look::Up, {"eff_bt_st_upc01_01", false}},    {Look::Down, {"eff_bt_st_dwc01_01", false}},
        {Look::Cut, {"eff_bt_st_cuc01_01", false}},   {Look::ApDef, {"eff_bt_st_cdf01_01", false}},
        {Look::Bleed, {"eff_bt0201_08l", true}},      {Look::Paralysed, {"eff_bt0201_02l", true}},
        {Look::Confused, {"eff_bt0201_03l", true}},   {Look::Weakening, {"eff_bt_st_wkn01_02", true}},
        {Look::Regenerate, {"eff_bt0201_09l", true}}, {Look::Break, {"eff_bt0202_01l", true}},
        {Look::Awake, {"eff_bt_st_awk01_02", true}}};
    const auto found = effectInfos.find(GetEffectKind(kind, option));
    return found != effectInfos.end() ? std::optional(found->second) : std::nullopt;
}

// Gives the kind that resists a condition. Both kinds of paralysis share one, and a kind without a
// case comes back unchanged, so a result equal to the argument means that no other kind was found.
Kind StatusEffectInfo::GetRegistKind(Kind kind) {
    switch (kind) {
    case Kind::Bleed: return Kind::BleedRegist;
    case Kind::Paralysed:
    case Kind::NewParalysed: return Kind::ParalysedRegist;
    case Kind::Confused: return Kind::ConfusedRegist;
    default: return kind;
    }
}

std::string StatusEffectInfo::GetDamageCutEffectName(const StatusEffectTarget& target, bool isSkill) {
    // SkillCut is chosen only for a skill and only while the target shows it; otherwise DefUp is
    // tried, and the name is empty if that is not shown either. Both kinds have an entry in the
    // effect table, so the result can be dereferenced without a check.
    const Kind cut = isSkill && target.ShowsCondition(Kind::SkillCut) ? Kind::SkillCut : Kind::DefUp;
    return target.ShowsCondition(cut) ? GetEffectInfo(cut)->effectName : "";
}

std::optional<StatusEffectInfo> StatusEffectInfo::CreateStatusEffectInfo(const ConditionInfo& condInfo,
                                                                         Ref<StatusEffectTarget> target) {
    return CreateStatusEffectInfo(condInfo.kind, condInfo.group, target, condInfo.option);
}

std::optional<StatusEffectInfo> StatusEffectInfo::CreateStatusEffectInfo(Kind kind, int group,
                                                                         Ref<StatusEffectTarget> target,
                                                                         ConditionInfo::OPTION_KIND option) {
    const auto effect = GetEffectInfo(kind, option);
    if (!effect) {
        return std::nullopt;
    }
    return StatusEffectInfo{effect->effectName, effect->isLoop, kind, option, group, target};
}

Ref<SceneObject> StatusEffectInfo::GetEffectRoot() const {
    using enum StatusEffectTarget::Point;
    // Looks are compared here, not kinds, so that the whole up and down groups are covered at
    // once; DefDownInBreaked, for example, has the look Break and goes to the waist.
    if (IsAmong(GetEffectKind(kind, option), {Look::Up, Look::Down, Look::Bleed, Look::Weakening, Look::Break})) {
        return targetActor->StatusEffectPoint(Waist);
    }
    // DefUp arrives here with either look, Cut or ApDef, because IsCutEffect goes by the kind
    // alone.
    if (IsCutEffect(kind) || IsAmong(kind, {Kind::Paralysed, Kind::Regenerate, Kind::Awake, Kind::NewParalysed})) {
        return targetActor->StatusEffectPoint(MassCenter);
    }
    // Root is left for kinds without a look, and CreateStatusEffectInfo makes no info for those.
    return targetActor->StatusEffectPoint(kind == Kind::Confused ? Head : Root);
}

} // namespace drevan
