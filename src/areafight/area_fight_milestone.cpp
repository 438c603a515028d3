#include "areafight/area_fight_milestone.h"

#include "api/codec/obfuscator.h"
#include "areafight/area_fight_data_info.h"
#include "engine/core/crypto.h"
#include "engine/core/encoding.h"
#include "engine/core/json.h"
#include "engine/storage/preferences.h"
#include "shell/version_info.h"
#include "title/tutorial/tutorial_state.h"

namespace drevan {
namespace {

std::string RunningVersion() {
    const auto info = VersionInfo::Load();
    return info ? info->Version : "";
}

} // namespace

SCHEMA(AreaFightMilestone, FIELDS(version, usageCount, invasionId, token, hash, battleInfo, areaFightDataInfo));

AreaFightMilestone::AreaFightMilestone() : battleInfo(std::make_shared<BattleInfo>()) {}

std::string AreaFightMilestone::CreateKey(int slot) {
    return ToHex(HmacSha256(std::to_string(slot), SAVE_KEY));
}

bool AreaFightMilestone::IsExist(int slot) {
    return Preferences::Has(CreateKey(slot));
}

std::optional<AreaFightMilestone> AreaFightMilestone::Load(int slot) {
    try {
        return TryFromJson<AreaFightMilestone>(Obfuscator::Decrypt(Preferences::GetString(CreateKey(slot))));
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

void AreaFightMilestone::Delete(int slot) {
    Preferences::Delete(CreateKey(slot));
}

void AreaFightMilestone::Save(int slot, int nowInvasionId) {
    if (IsTutorialUser()) {
        return;
    }
    version = RunningVersion();
    invasionId = nowInvasionId;
    try {
        Preferences::SetString(CreateKey(slot), Obfuscator::Encrypt(ToJson(*this)));
    } catch (const std::exception&) {
        // The match can still be fought, only not resumed.
    }
}

void AreaFightMilestone::SetAreaFightData(std::shared_ptr<BattleInfo> battle, std::shared_ptr<AreaFightDataInfo> info,
                                          std::string battleToken, std::string battleHash) {
    battleInfo = std::move(battle);
    areaFightDataInfo = std::move(info);
    areaFightDataInfo->token = token = std::move(battleToken);
    hash = std::move(battleHash);
}

bool AreaFightMilestone::CheckVersion() const {
    return !version.empty() && version == RunningVersion();
}

} // namespace drevan
