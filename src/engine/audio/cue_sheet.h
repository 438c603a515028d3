#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace drevan {

/// One recording, as an Ogg Vorbis or WAV file. Its length is known without decoding it.
struct SoundClip {
    SoundClip() = default;
    /// With a copy of its own of the file.
    SoundClip(int milliseconds, std::string file);
    /// With the file where it lies in bytes that `holder` keeps, such as the cue sheet it was read from.
    SoundClip(int milliseconds, std::string_view file, std::shared_ptr<const void> holder);

    int milliseconds = 0;
    std::string_view file;
    std::shared_ptr<const void> holder;
};

/// A sound that can be asked for by id or by name.
struct Cue {
    int id = 0;
    std::string name;
    /// Never empty. Each play picks one at random; several cues may share a clip.
    std::vector<std::shared_ptr<const SoundClip>> takes;
};

class CueSheetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A bank of cues.
struct CueSheet {
    std::vector<Cue> cues;

    const Cue* Find(int id) const;
    const Cue* Find(std::string_view name) const;

    /// The file format is in docs/sound.md. Throws `CueSheetError` for damaged bytes. The clips are read where they
    /// lie in `text`, which they keep, rather than copied out of it.
    static CueSheet Decode(std::shared_ptr<const std::string> text);
    /// The same of bytes that `holder` keeps, wherever they lie.
    static CueSheet Decode(std::string_view bytes, std::shared_ptr<const void> holder);
    /// The same of bytes that may go: they are copied first, once for all the clips.
    static CueSheet Decode(std::string_view bytes);
    std::string Encode() const;
};

/// The sheets that sources can play from, by name.
namespace CueSheets {

void Register(const std::string& name, CueSheet sheet);
/// Sounds that are under way go on.
void Unregister(std::string_view name);
/// Null when there is none.
std::shared_ptr<const CueSheet> Find(std::string_view name);

} // namespace CueSheets

} // namespace drevan
