/*
 * Converts banks of cues to and from one block of bytes, and keeps registered banks by name. The
 * block holds a signature, a checksum of all that follows it, the clips, and then the cues, which
 * refer to clips by index. Decoding consumes a view from the front, so the order of the reads is
 * the format, and `Encode` must write in the same order. Decoded clips point into the input and
 * share ownership of its holder.
 */
#include "engine/audio/cue_sheet.h"

#include "engine/core/crypto.h"
#include "engine/core/service.h"

#include <algorithm>
#include <map>

namespace drevan {
namespace {

constexpr std::string_view kSignature = "DRCUES01";

struct Registry : Service {
    std::map<std::string, std::shared_ptr<const CueSheet>, std::less<>> sheets;
};

// Writes the low 32 bits, lowest byte first: 258 becomes the bytes 2, 1, 0, 0.
void PutNumber(std::string& out, size_t number) {
    for (int shift = 0; shift < 32; shift += 8) {
        out += static_cast<char>(number >> shift);
    }
}

void PutText(std::string& out, std::string_view text) {
    PutNumber(out, text.size());
    out += text;
}

std::string_view TakeBytes(std::string_view& in, size_t count) {
    // Checked first because `substr` would quietly return fewer bytes, and `remove_prefix` must
    // not go past the end.
    if (count > in.size()) {
        throw CueSheetError("the cue sheet is cut short");
    }
    const std::string_view taken = in.substr(0, count);
    in.remove_prefix(count);
    return taken;
}

uint32_t TakeNumber(std::string_view& in) {
    uint32_t number = 0;
    for (const char byte : TakeBytes(in, 4)) {
        // Each byte enters at the top and is moved down by those after it, so the first ends up
        // lowest: 2, 1, 0, 0 gives 258 again.
        number = number >> 8 | uint32_t(static_cast<uint8_t>(byte)) << 24;
    }
    return number;
}

std::string_view TakeText(std::string_view& in) {
    const uint32_t length = TakeNumber(in);
    return TakeBytes(in, length);
}

} // namespace

SoundClip::SoundClip(int milliseconds, std::string file) : milliseconds(milliseconds) {
    auto held = std::make_shared<const std::string>(std::move(file));
    // The view must refer to the held string, since the parameter ends with the constructor.
    // Copies of the clip share the holder, so their views stay good too.
    this->file = *held;
    holder = std::move(held);
}

SoundClip::SoundClip(int milliseconds, std::string_view file, std::shared_ptr<const void> holder)
    : milliseconds(milliseconds), file(file), holder(std::move(holder)) {}

const Cue* CueSheet::Find(int id) const {
    // When several cues have the same id, the first is found.
    const auto found = std::ranges::find(cues, id, &Cue::id);
    return found == cues.end() ? nullptr : &*found;
}

const Cue* CueSheet::Find(std::string_view name) const {
    const auto found = std::ranges::find(cues, name, &Cue::name);
    return found == cues.end() ? nullptr : &*found;
}

CueSheet CueSheet::Decode(std::string_view bytes) {
    return Decode(std::make_shared<const std::string>(bytes));
}

CueSheet CueSheet::Decode(std::shared_ptr<const std::string> text) {
    // The view is taken before `text` is moved from; the string itself stays where it is.
    const std::string_view bytes = *text;
    return Decode(bytes, std::move(text));
}

CueSheet CueSheet::Decode(std::string_view bytes, std::shared_ptr<const void> holder) {
    if (TakeBytes(bytes, kSignature.size()) != kSignature) {
        throw CueSheetError("this is not a cue sheet");
    }
    // Taking the number also removes it from `bytes`, so the checksum covers exactly what comes
    // after it.
    if (const uint32_t checksum = TakeNumber(bytes); checksum != Crc32(bytes)) {
        throw CueSheetError("the cue sheet is damaged");
    }
    std::vector<std::shared_ptr<const SoundClip>> clips;
    for (uint32_t left = TakeNumber(bytes); left > 0; --left) {
        // Read in a statement of its own, because the order in which function arguments are
        // evaluated is not fixed and the length has to be taken before the file.
        const int milliseconds = static_cast<int>(TakeNumber(bytes));
        clips.push_back(std::make_shared<SoundClip>(milliseconds, TakeText(bytes), holder));
    }
    CueSheet sheet;
    for (uint32_t left = TakeNumber(bytes); left > 0; --left) {
        Cue& cue = sheet.cues.emplace_back();
        cue.id = static_cast<int>(TakeNumber(bytes));
        cue.name = std::string(TakeText(bytes));
        for (uint32_t takes = TakeNumber(bytes); takes > 0; --takes) {
            const uint32_t index = TakeNumber(bytes);
            if (index >= clips.size()) {
                throw CueSheetError("the cue " + cue.name + " names a clip that is not there");
            }
            // Cues that name the same index share one clip object, which `Encode` relies on to
            // store it once.
            cue.takes.push_back(clips[index]);
        }
        if (cue.takes.empty()) {
            throw CueSheetError("the cue " + cue.name + " has no sound");
        }
    }
    return sheet;
}

// The cue list is built first, as that is what finds the clips, but it is appended after them.
// Clips are numbered by first use: cues with takes A, B and B, C store the clips A, B, C and the
// indexes 0, 1 and 1, 2. Clips are compared by address, so equal recordings in separate objects
// are stored separately.
std::string CueSheet::Encode() const {
    std::vector<const SoundClip*> clips;
    std::string list;
    PutNumber(list, cues.size());
    for (const Cue& cue : cues) {
        PutNumber(list, static_cast<uint32_t>(cue.id));
        PutText(list, cue.name);
        PutNumber(list, cue.takes.size());
        for (const auto& take : cue.takes) {
            const size_t index = std::ranges::find(clips, take.get()) - clips.begin();
            if (index == clips.size()) {
                clips.push_back(take.get());
            }
            PutNumber(list, index);
        }
    }
    std::string body;
    PutNumber(body, clips.size());
    for (const SoundClip* clip : clips) {
        PutNumber(body, clip->milliseconds);
        PutText(body, clip->file);
    }
    body += list;
    std::string bytes(kSignature);
    PutNumber(bytes, Crc32(body));
    return bytes + body;
}

void CueSheets::Register(const std::string& name, CueSheet sheet) {
    // A sheet already under this name is replaced; whoever got the old one from `Find` still holds
    // it.
    GetService<Registry>().sheets[name] = std::make_shared<CueSheet>(std::move(sheet));
}

void CueSheets::Unregister(std::string_view name) {
    GetService<Registry>().sheets.erase(std::string(name));
}

std::shared_ptr<const CueSheet> CueSheets::Find(std::string_view name) {
    const auto& sheets = GetService<Registry>().sheets;
    const auto found = sheets.find(name);
    return found == sheets.end() ? nullptr : found->second;
}

} // namespace drevan
