/*
 * Keeps the voice sheets, each with a count of its holds and one CueInfo per info id. Loading
 * fetches the archive's bytes, registers the sheet and takes a hold; playing and stopping then
 * find the user by sheet name and info id. Releases lower the count, and the last one disposes of
 * all users together. An existing effects source serves as the sign that the manager has been
 * initialized.
 */
#include "assets/archive/asset_bundle_load_manager.h"
#include "assets/ondemand/on_demand_manager.h"
#include "assets/sound/cue_info.h"
#include "assets/sound/sound_manager.h"
#include "engine/audio/sound_source.h"
#include "engine/core/strings.h"

namespace drevan {

void SoundManager::SetCvVolume(float volume) {
    cvVolume = volume;
    SetVolumeCueInfo(volume);
}

// Leaves cvVolume as it is, so users added later start with that and not with this volume.
void SoundManager::SetVolumeCueInfo(float volume) {
    for (const auto& [name, sheet] : _cueInfoDict) {
        for (const auto& [infoId, user] : sheet.users) {
            user->SetVolume(volume);
        }
    }
}

void SoundManager::CreateCueInfo(const std::string& cueSheetName, int infoId, const std::string& path) {
    if (_se.source && CueInfo::RegisterBuiltIn(cueSheetName, path)) {
        Hold(cueSheetName, infoId);
    }
}

void SoundManager::CreateCueInfo(const std::string& cueSheetName, int infoId, std::span<const std::byte> bytes) {
    // A load that ends after another one of the same sheet still makes a holder, with a voice of its own: its user
    // releases the sheet like any other, and would otherwise take it from the first one.
    if (_se.source && CueInfo::Register(cueSheetName, {reinterpret_cast<const char*>(bytes.data()), bytes.size()})) {
        Hold(cueSheetName, infoId);
    }
}

// A new entry already starts with one holder, so only later loads add to the count. Two loads make
// 2; the first release leaves 1 and the second unloads the sheet.
void SoundManager::Hold(const std::string& cueSheetName, int infoId) {
    if (const auto [sheet, added] = _cueInfoDict.try_emplace(cueSheetName); !added) {
        ++sheet->second.holders;
    }
    AddCueInfoDict(cueSheetName, infoId);
}

// Needs the sheet's entry to exist, which is why Hold makes it first. Called directly, it adds a
// user without taking a hold, and a user already there is kept with its source.
void SoundManager::AddCueInfoDict(const std::string& cueSheetName, int infoId) {
    if (IsLoadedCueSheet(cueSheetName) && !FindCueInfo(cueSheetName, infoId)) {
        auto user = std::make_unique<CueInfo>();
        user->LoadCueSheet(object(), cueSheetName);
        user->SetVolume(cvVolume);
        _cueInfoDict[cueSheetName].users[infoId] = std::move(user);
    }
}

// Null when either the sheet or the user is unknown. The map keeps ownership, so the pointer must
// not outlive the sheet's entry.
CueInfo* SoundManager::FindCueInfo(const std::string& cueSheetName, int infoId) const {
    const auto sheet = _cueInfoDict.find(cueSheetName);
    if (sheet == _cueInfoDict.end()) {
        return nullptr;
    }
    const auto user = sheet->second.users.find(infoId);
    return user == sheet->second.users.end() ? nullptr : user->second.get();
}

bool SoundManager::HasCueId(const std::string& cueSheetName, VoiceCueId voiceCueId, int infoId) const {
    const CueInfo* user = FindCueInfo(cueSheetName, infoId);
    return user && user->HasCueId(static_cast<int>(voiceCueId));
}

Playback SoundManager::PlayCueInfo(const std::string& cueSheetName, int cueId, int infoId) {
    CueInfo* user = FindCueInfo(cueSheetName, infoId);
    return user && cueId >= 0 ? user->Play(cueId) : Playback();
}

Playback SoundManager::PlayCueInfo(const std::string& cueSheetName, std::string_view cueName, int infoId) {
    CueInfo* user = FindCueInfo(cueSheetName, infoId);
    return user ? user->Play(cueName) : Playback();
}

Playback SoundManager::PlayVoice(const std::string& cueSheetName, VoiceCueId voiceCueId, int infoId) {
    return PlayCueInfo(cueSheetName, static_cast<int>(voiceCueId), infoId);
}

Playback SoundManager::PlayVoice(const std::string& cueSheetName, std::string_view voiceCueName, int infoId) {
    return PlayCueInfo(cueSheetName, voiceCueName, infoId);
}

void SoundManager::StopCueInfo(const std::string& cueSheetName, int infoId) {
    if (CueInfo* user = FindCueInfo(cueSheetName, infoId)) {
        user->Stop();
    }
}

// The info id is ignored, because holds are counted per sheet: a user's source stays until the
// last release. A sheet that is not loaded is passed over.
void SoundManager::DisposeCueInfo(const std::string& cueSheetName, int) {
    const auto sheet = _cueInfoDict.find(cueSheetName);
    if (sheet == _cueInfoDict.end() || --sheet->second.holders > 0) {
        return;
    }
    // Dispose has to run before the entry is erased, as CueInfo has no destructor that would
    // unregister the sheet.
    for (const auto& [infoId, user] : sheet->second.users) {
        user->Dispose();
    }
    _cueInfoDict.erase(sheet);
}

void SoundManager::DisposeCueInfo(const std::vector<std::string>& cueSheetNames, int infoId) {
    // A name listed twice gives back two holds.
    for (const std::string& name : cueSheetNames) {
        DisposeCueInfo(name, infoId);
    }
}

// "QV_VO_TITLE" becomes "sound/qv_vo_title".
std::string SoundManager::GetAssetBundleVoiceName(std::string_view assetName) {
    return "sound/" + ToLower(assetName);
}

// The name is taken by value because the routine still needs it after its waits, when the caller's
// string may be gone.
Routine SoundManager::LoadCharacterVoice(std::string cueSheetName, int channel, bool onDemand) {
    if (!_se.source) {
        co_return;
    }
    // A loaded sheet needs no archive; the request only takes another hold and adds the user if it
    // is new.
    if (IsLoadedCueSheet(cueSheetName)) {
        Hold(cueSheetName, channel);
        co_return;
    }
    const std::string archive = GetAssetBundleVoiceName(cueSheetName);
    if (onDemand) {
        co_await OnDemandManager::Fetch(std::make_shared<PackedOnDemand>(archive));
    }

    co_await AssetBundleLoadManager::LoadCharactorVoice(
        archive, {}, Bind([this, cueSheetName, channel](const std::optional<std::string>& bytes) {
            // Without bytes no hold is taken and no user is added.
            if (bytes) {
                CreateCueInfo(cueSheetName, channel, std::as_bytes(std::span(*bytes)));
            }
        }));
}

} // namespace drevan
