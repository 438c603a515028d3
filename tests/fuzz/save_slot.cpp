#include "data/save/game_state_xml.h"
#include "data/save/slot_data.h"
#include "engine/storage/settings.h"
#include "fuzz/runner/fuzz_target.h"

/// The save slot as the preference store gives it back: its JSON, put under the slot's cipher, and the stored text as
/// it stands. Whatever it holds, reading it never throws.
FUZZ_TARGET(json) {
    using namespace drevan;
    const std::string stored = GameStateXML::EncryptRJ(json, Settings::Get("save.key"), Settings::Get("save.iv"));
    SlotData::Deserialize(stored);
    SlotData::Deserialize(json);
}
