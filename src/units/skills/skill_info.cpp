/*
 * Turns a row of the skill table into a typed block of numbers and answers questions about the
 * skill. One constant table, kKinds, ties a kind to the class of its block and to whether it deals
 * damage; building, viewing and the damage test look the kind up there. LoadRecord copies the
 * columns and then calls Initialize, which builds the block from kind and paramArgs.
 */
#include "units/skills/skill_info.h"

#include "engine/core/log.h"

namespace drevan {

SCHEMA(SkillInfo, FIELDS(id, nameTag, textTag, kind, target, hitCount, attr, paramArgs));

namespace {

using Kind = SkillInfo::Kind;
using Cells = const std::vector<std::string>&;
using Block = std::shared_ptr<const SkillParam>;

enum Effect { kOther, kDamage };

struct KindTraits {
    Kind kind;
    Effect effect;
    Block (*make)(Cells cells);
    const SkillParam* (*view)(const SkillInfo::Parameters& parameters);
};

// The lambdas capture nothing, so they convert to plain function pointers and the table can be
// constexpr.
template <class T>
constexpr KindTraits Uses(Kind kind, Effect effect) {
    return {kind, effect, [](Cells cells) -> Block { return std::make_shared<T>(cells); },
            [](const SkillInfo::Parameters& parameters) -> const SkillParam* { return parameters.As<T>(); }};
}

// A new kind needs a row here, or its skills get no block and do not count as damage. The effect
// cannot be read off the class: SkillParamMultiple derives from SkillParamAttack, yet Multiple is
// kOther.
constexpr KindTraits kKinds[] = {
    Uses<SkillParamAttack>(Kind::Attack, kDamage),
    Uses<SkillParamRushAttack>(Kind::RushAttack, kDamage),
    Uses<SkillParamBashAttack>(Kind::BashAttack, kDamage),
    Uses<SkillParamPenetrationAttack>(Kind::PenetrationAttack, kDamage),
    Uses<SkillParamCompulsoryAttack>(Kind::CompulsoryAttack, kDamage),
    Uses<SkillParamBuffAttack>(Kind::BuffAttack, kDamage),
    Uses<SkillParamBuff>(Kind::Buff, kOther),
    Uses<SkillParamRecover>(Kind::Recover, kOther),
    Uses<SkillParamRecover>(Kind::SuperRecover, kOther),
    Uses<SkillParamAwakening>(Kind::Awakening, kOther),
    Uses<SkillParamAntiTypeAttack>(Kind::AntiTypeAttack, kDamage),
    Uses<SkillParamAntiConditionAttack>(Kind::AntiConditionAttack, kDamage),
    Uses<SkillParamMultiple>(Kind::Multiple, kOther),
    Uses<SkillParamRatioAttack>(Kind::RatioAttack, kDamage),
    Uses<SkillParamAntiKindAttack>(Kind::AntiKindAttack, kDamage),
    Uses<SkillParamFixedRecover>(Kind::FixedRecovery, kOther),
    Uses<SkillParamApAttack>(Kind::ApAttack, kDamage),
    Uses<SkillParamSpRecover>(Kind::SpRecover, kOther),
};

const KindTraits* TraitsOf(Kind kind) {
    const auto found = std::ranges::find(kKinds, kind, &KindTraits::kind);
    return found == std::end(kKinds) ? nullptr : found;
}

} // namespace

void SkillInfo::LoadRecord(const TableRow& row) {
    id = row.Int("id");
    nameTag = row.Text("name_tag");
    textTag = row.Text("text_tag");
    kind = row.Enum<Kind>("kind");
    target = row.Enum<Target>("target");
    if (row.Has("hit_count")) {
        hitCount = row.Int("hit_count");
    }
    attr = row.Has("attr") ? row.Int("attr") : kOwnAttribute;
    paramArgs = row.Texts("param");
    // Must come last, since it reads kind, attr and paramArgs.
    Initialize();
}

void SkillInfo::Initialize() {
    // A 0 in the table means the same as a missing column: the caster's attribute.
    if (attr == 0) {
        attr = kOwnAttribute;
    }
    MakeParameter(parameters, paramArgs);
}

void SkillInfo::MakeParameter(Parameters& made, Cells args) const {
    if (const KindTraits* traits = TraitsOf(kind)) {
        made.commonInfo = traits->make(args);
    }
}

// asKind may differ from the skill's own kind. A RushAttack block is also returned for Attack,
// from which its class derives, but gives null for Recover.
const SkillParam* SkillInfo::GetSkillparam(Kind asKind) const {
    const KindTraits* traits = TraitsOf(asKind);
    if (!traits || asKind == Kind::SpRecover) {
        throw Fault("該当スキルなし");
    }
    return traits->view(parameters);
}

bool SkillInfo::IsAttackCharaSkill() const {
    const KindTraits* traits = TraitsOf(kind);
    return traits && traits->effect == kDamage;
}

// Target::Own yields Friend, not TargetType::Own. The range tests rely on the order of the enum:
// Enemy is 11 and EnemyRoll5 is 18, so EnemyRoll3 at 16 is Enemy, while Simple at 21 falls through
// to All.
SkillInfo::TargetType SkillInfo::GetTargetType(Target target) {
    if ((target >= Target::Own && target <= Target::FriendAll) || target == Target::FriendUnits) {
        return TargetType::Friend;
    }
    if ((target >= Target::Enemy && target <= Target::EnemyRoll5) || target == Target::EnemyUnits) {
        return TargetType::Enemy;
    }
    return TargetType::All;
}

} // namespace drevan
