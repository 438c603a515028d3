#pragma once

#include "engine/audio/playback.h"
#include "engine/core/function_ref.h"
#include "engine/core/ref.h"

#include <memory>
#include <string>

namespace drevan {

struct CueSheet;
class SceneObject;
class SoundSource;

/// One user's source for a loaded voice sheet.
class CueInfo {
public:
    /// These answer whether the sheet is registered now; one that already was is left as it is.
    static bool RegisterBuiltIn(const std::string& cueSheetName, const std::string& sheetPath);
    static bool Register(const std::string& cueSheetName, std::string_view bytes);

    /// Adds a source for a registered sheet to `owner`.
    void LoadCueSheet(SceneObject& owner, const std::string& cueSheetName);

    bool HasCueId(int cueId) const;
    Playback Play(int cueId);
    Playback Play(std::string_view cueName);
    void Stop();
    void SetVolume(float volume);
    /// Unregisters the sheet, then clears.
    void Dispose();
    /// Destroys the source, which ends its sounds.
    void Clear();

private:
    /// Registers what `decode` gives, unless the sheet is damaged.
    static bool RegisterDecoded(const std::string& cueSheetName, FunctionRef<CueSheet()> decode);
    const std::string* CueNameOf(int cueId) const;

    Ref<SoundSource> _source;
    std::shared_ptr<const CueSheet> _sheetData;
};

} // namespace drevan
