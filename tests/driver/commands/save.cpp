// Commands about what the client keeps on the device.

#include "data/save/save_data.h"
#include "data/save/slot_data.h"
#include "driver/client.h"
#include "driver/command.h"
#include "engine/storage/preferences.h"

#include <fmt/format.h>

#include <cmath>

namespace drevan::drive {
namespace {

// The save holds each volume as a fraction, which `ExpectVolume` sets against a percentage divided
// by 100. Any other channel name fails the line.
float StoredVolume(const std::string& channel) {
    const SaveData& save = SaveData::Get();
    if (channel == "bgm") {
        return save.GetBGMVolume();
    }
    if (channel == "se") {
        return save.GetSEVolume();
    }
    if (channel == "cv") {
        return save.GetCVVolume();
    }
    throw Failure("the channel is bgm, se or cv");
}

void ExpectVolume(Client&, const Line& line) {
    const float stored = StoredVolume(line.words[0].text);
    const float expected = ReadInt(line.words[1].text) / 100.0f;
    // The tolerance is half a percent, which absorbs float rounding: for an expected 70, a stored
    // 0.704 passes and 0.706 fails.
    if (std::abs(stored - expected) > 0.005f) {
        throw Failure(fmt::format("the stored volume is {:.0f}%", stored * 100));
    }
}

// Overwrites the slot's entry with text that is no slot. `start save=damaged` runs this before
// `launch`.
void DamageSave(Client&, const Line&) {
    Preferences::SetString(SlotData::CreateKey(SaveData::kSlotInfo), "not a slot at all");
}

const Command expectVolume("expect-volume CHANNEL PERCENT", "checks the bgm, se or cv volume that the save slot holds",
                           ExpectVolume);
const Command damageSave("damage-save", "", DamageSave);

} // namespace
} // namespace drevan::drive
