#include "battle/flow/battle_milestone.h"
#include "data/save/game_state_xml.h"
#include "data/save/slot_data.h"
#include "engine/core/log.h"
#include "engine/storage/settings.h"
#include "fuzz/runner/fuzz_target.h"

#include <stdexcept>

/// A record kept as XML, put under the state file's cipher and read back as the slot and as a battle's snapshot, the
/// deepest records there are.
FUZZ_TARGET(xml) {
    using namespace drevan;
    const std::string stored =
        GameStateXML::EncryptRJ(xml, Settings::Get("stateFile.key"), Settings::Get("stateFile.iv"));
    try {
        GameStateXML::DeserializeObject<SlotData>(stored);
    } catch (const std::runtime_error&) {
    }
    try {
        GameStateXML::DeserializeObject<BattleMilestone>(stored);
    } catch (const std::runtime_error&) {
    }
}
