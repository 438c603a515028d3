/*
 * Registers cue sheets by name and gives one user a sound source for such a sheet. Registration
 * comes first, from built-in resources or from bytes; LoadCueSheet then adds the source and looks
 * the sheet up. Ids are turned into cue names through that sheet, and the source plays by name.
 * Without a source, playing returns an empty Playback, and stopping or setting the volume does
 * nothing.
 */
#include "assets/sound/cue_info.h"

#include "engine/archives/resources.h"
#include "engine/archives/text_asset.h"
#include "engine/archives/zip_reader.h"
#include "engine/audio/cue_sheet.h"
#include "engine/audio/sound_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace drevan {

// A path "a/b.cues" is looked up as "sound/a/b"; one without ".cues" is kept whole, because rfind
// then gives npos.
bool CueInfo::RegisterBuiltIn(const std::string& cueSheetName, const std::string& sheetPath) {
    if (CueSheets::Find(cueSheetName)) {
        return true;
    }
    // Built-in resources go by their names without the extension.
    const std::string name = sheetPath.empty() ? cueSheetName : sheetPath.substr(0, sheetPath.rfind(".cues"));
    // The clips are read where they lie, rather than copied out: in the resources' file, which costs the pages of
    // the clips played, or in the sheet's text, which they keep.
    if (const auto mapped = Resources::Map("sound/" + name)) {
        return RegisterDecoded(cueSheetName, [&] {
            CueSheet sheet = CueSheet::Decode(mapped->bytes(), mapped);
            mapped->LetGo();
            return sheet;
        });
    }
    const auto file = Resources::Load<TextAsset>("sound/" + name);
    // The pointer passed on refers to the text but shares ownership of the whole asset, so the
    // bytes live as long as a copy of it does. A resource that is not found gives false.
    return file && RegisterDecoded(cueSheetName, [&] {
               return CueSheet::Decode(std::shared_ptr<const std::string>(file, &file->bytes));
           });
}

bool CueInfo::Register(const std::string& cueSheetName, std::string_view bytes) {
    return CueSheets::Find(cueSheetName) || RegisterDecoded(cueSheetName, [bytes] { return CueSheet::Decode(bytes); });
}

// Decoding runs inside the try, so a damaged sheet is logged and never reaches the registry. Only
// CueSheetError is caught; other exceptions go on to the caller.
bool CueInfo::RegisterDecoded(const std::string& cueSheetName, FunctionRef<CueSheet()> decode) {
    try {
        CueSheets::Register(cueSheetName, decode());
        return true;
    } catch (const CueSheetError& error) {
        Log::Warning("{}: {}", cueSheetName, error.what());
        return false;
    }
}

void CueInfo::LoadCueSheet(SceneObject& owner, const std::string& cueSheetName) {
    _source = owner.AddComponent<SoundSource>();
    _source->sheetName = cueSheetName;
    _source->SetSeed(Random::Decor::Range(0, 100));
    _sheetData = CueSheets::Find(cueSheetName);
}

const std::string* CueInfo::CueNameOf(int cueId) const {
    const Cue* cue = _sheetData ? _sheetData->Find(cueId) : nullptr;
    return cue ? &cue->name : nullptr;
}

bool CueInfo::HasCueId(int cueId) const {
    return CueNameOf(cueId) != nullptr;
}

Playback CueInfo::Play(int cueId) {
    const std::string* name = CueNameOf(cueId);
    return name ? Play(*name) : Playback();
}

Playback CueInfo::Play(std::string_view cueName) {
    return _source ? _source->Play(cueName) : Playback();
}

void CueInfo::Stop() {
    if (_source) {
        _source->Stop();
    }
}

void CueInfo::SetVolume(float volume) {
    if (_source) {
        _source->SetVolume(volume);
    }
}

void CueInfo::Dispose() {
    // The sheet's name is kept in the source alone, so it has to be read before Clear lets the
    // source go.
    if (_source) {
        CueSheets::Unregister(_source->sheetName);
    }
    Clear();
}

void CueInfo::Clear() {
    _sheetData = nullptr;
    Destroy(std::exchange(_source, {}));
}

} // namespace drevan
