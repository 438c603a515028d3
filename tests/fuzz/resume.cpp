#include "api/codec/obfuscator.h"
#include "areafight/area_fight_milestone.h"
#include "battle/flow/battle_milestone.h"
#include "engine/storage/preferences.h"
#include "fuzz/runner/engine.h"
#include "fuzz/runner/fuzz_target.h"

/// What an interrupted fight left behind, as its JSON: stored as the fight stores it and loaded as the title loads it,
/// a quest's, a PvP fight's or a raid's snapshot and an area fight's record. Loading never throws.
FUZZ_TARGET(json) {
    using namespace drevan;
    fuzz::StandingEngine(); // the preference store lives in memory with it
    constexpr int kSlot = 0;
    Preferences::SetString(BattleMilestone::CreateKey(kSlot), Obfuscator::Encrypt(json));
    Preferences::SetString(AreaFightMilestone::CreateKey(kSlot), Obfuscator::Encrypt(json));
    if (const auto snapshot = BattleMilestone::Load(kSlot)) {
        snapshot->IsValid();
    }
    if (const auto record = AreaFightMilestone::Load(kSlot)) {
        record->CheckVersion();
    }
}
