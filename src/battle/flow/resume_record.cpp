#include "battle/flow/resume_record.h"

#include "api/codec/obfuscator.h"
#include "battle/flow/battle_info.h"
#include "data/run/tutorial_state.h"
#include "data/run/version_info.h"
#include "engine/core/crypto.h"
#include "engine/core/encoding.h"
#include "engine/core/log.h"
#include "engine/storage/preferences.h"

namespace drevan {
namespace {

std::string RunningVersion() {
    const auto info = VersionInfo::Load();
    return info ? info->Version : "";
}

} // namespace

SCHEMA(ResumeRecord, FIELDS(version, usageCount, invasionId, token, hash, battleInfo));

ResumeRecord::ResumeRecord() : battleInfo(std::make_shared<BattleInfo>()) {}

bool ResumeRecord::CheckVersion() const {
    return !version.empty() && version == RunningVersion();
}

std::string ResumeRecord::KeyOf(int slot, std::string_view kind) {
    return ToHex(HmacSha256(std::to_string(slot), kind));
}

bool ResumeRecord::Has(const std::string& key) {
    return Preferences::Has(key);
}

std::string ResumeRecord::Read(const std::string& key) {
    try {
        return Obfuscator::Decrypt(Preferences::GetString(key));
    } catch (const std::invalid_argument&) {
        return {};
    }
}

void ResumeRecord::Erase(const std::string& key) {
    try {
        Preferences::Delete(key);
    } catch (const Preferences::Refused& refusal) {
        // What follows the fight goes on; the record left behind is for a fight the server has settled, which a
        // resume then hears of.
        Log::Warning("An interrupted fight's record is left behind: {}", refusal.what());
    }
}

void ResumeRecord::Write(const std::string& key, int nowInvasionId, const Callback<std::string()>& toJson) {
    if (IsTutorialUser()) {
        return;
    }
    version = RunningVersion();
    invasionId = nowInvasionId;
    try {
        Preferences::SetString(key, Obfuscator::Encrypt(toJson()));
    } catch (const std::exception&) {
        // The fight can go on, only not be resumed.
    }
}

} // namespace drevan
