/*
 * Loads ability rows and builds from each the effect record that fits its kind. Kind, param and
 * args are the source, and the parameters are derived from them, so a change to any of the three
 * calls for Initialize. The static helpers make the parts of an ability's identity, each in a hex
 * digit of its own so that their union keeps them apart.
 */
#include "units/abilities/ability_info.h"

#include "units/master/master_data_holder.h"

namespace drevan {

SCHEMA(AbilityInfo, FIELDS(id, nameTag, textTag, kind, range, trigger, param, args, group));
SCHEMA(AbilityIconGroupInfo, FIELDS(id, icon));

void AbilityInfo::LoadRecord(const TableRow& row) {
    id = row.Int("id");
    nameTag = row.Text("name_tag");
    textTag = row.Text("text_tag");
    kind = row.Enum<Kind>("kind");
    range = row.Enum<Range>("target");
    param = row.Text("main_param");
    args = row.Ints("param");
    // Has to come after kind, param and args are read, since it builds from all three.
    MakeSkill();
    trigger.LoadRecord(row.Enum<AbilityTrigger::Kind>("trigger_kind"), row.Text("trigger_param"));
    group = row.Int("attach_group");
}

void AbilityInfo::Initialize() {
    MakeSkill();
    trigger.LayoutParams();
}

void AbilityInfo::MakeSkill() {
    // The record is complete before it is assigned, so a constructor that throws leaves the
    // previous parameters in place.
    parameters.commonInfo = [this]() -> decltype(parameters.commonInfo) {
        switch (kind) {
        case Kind::Buff: return BuffInfo(param, args);
        case Kind::Anti: return AntiInfo(param, args);
        case Kind::Support: return SupportInfo(param, args);
        case Kind::GrowthWeapon: return GrowthWeaponInfo(param, args);
        case Kind::Guard: return GuardInfo(param, args);
        case Kind::Sleep: return SleepInfo(param, args);
        case Kind::Multiple: return MultipleInfo(param, args);
        case Kind::OutGame: return OutGameInfo(param, args);
        case Kind::Formation: return FormationInfo(param, args);
        // Leaves the variant at monostate, and every view then returns null.
        default: return {};
        }
    }();
}

// The variant holds one record, so at most one of these views is set. The result points into
// parameters and lasts only until they are built again.
const std::vector<int>* AbilityInfo::GetWeaponAtterTargets() const {
    const AbilityEffect::Targeted* const effects[] = {parameters.buffInfo(), parameters.supportInfo(),
                                                      parameters.guardInfo(), parameters.sleepInfo()};
    for (const auto* effect : effects) {
        if (effect && effect->targetKind == TargetKind::WeaponAttribute) {
            return &effect->targets;
        }
    }
    return nullptr;
}

int AbilityInfo::GetWeaponAtterTargetFilterFlg() const {
    constexpr int kNoWeaponType = 0x800000;
    const std::vector<int>* targets = GetWeaponAtterTargets();
    if (!targets) {
        return kNoWeaponType;
    }
    int flags = 0;
    for (const int target : *targets) {
        for (int basic = int(WeaponAttribute::Vestrel); basic <= int(WeaponAttribute::Esquill); ++basic) {
            if (MasterData().GetWeaponAttr(target, basic)) {
                // Each basic type has the bit that lies its own number of places above the flag
                // for no type: 1 gives 0x1000000 and 3 gives 0x4000000, together 0x5000000.
                flags |= kNoWeaponType << basic;
            }
        }
    }
    return flags;
}

// Side First with position 2, part 3 and type 1 unites to 0x12310.
int AbilityInfo::getSideBit(PlayerSide side) {
    return int(side == PlayerSide::First    ? sideBit::Player
               : side == PlayerSide::Second ? sideBit::Enemy
                                            : sideBit::None);
}

int AbilityInfo::getPosBit(PartyPosType pos) {
    // The two back places after the first keep bits of their own too: with none, what a unit there gives would
    // share its identity with what the unit beside it gives, and one would replace the other.
    return IsActivePos(pos) ? int(pos) * int(posBit::Leader) : int(posBit::None);
}

// Any index outside 1 to 5 counts as the body, so 3 gives 0x300 but 0 and 6 both give 0x900.
int AbilityInfo::getPartsBit(int index) {
    return index >= 1 && index <= 5 ? index * int(PartsBit::First) : int(PartsBit::Body);
}

// An index outside 1 to 6 falls back to the normal type: 3 gives 0x30, and 9 gives 0x10.
int AbilityInfo::getAbilityTypeBit(int index) {
    return (index >= 1 && index <= 6 ? index : 1) * int(AbilityTypeBit::Normal);
}

void AbilityIconGroupInfo::LoadRecord(const TableRow& row) {
    id = row.Int("id");
    // The number is not padded: 7 becomes ia7.
    icon = "ia" + std::to_string(row.Int("icon"));
}

} // namespace drevan
