#include "sandbox/core/written_parts.h"

#include <algorithm>
#include <charconv>

#include "engine/core/crypto.h"
#include "engine/core/encoding.h"

namespace drevan::sandbox {
namespace {

/// Made once a run from the system's randomness: a stand-in begins with a control character, which the document
/// writes escaped, and this, so that no text that a client sends, such as a player's name, can be taken for one.
const std::string& StandInMark() {
    static const std::string mark = "\x01part-" + ToHex(RandomBytes(8)) + "-";
    return mark;
}

} // namespace

Json WrittenParts::Hold(std::string json) {
    return Hold(std::make_shared<const std::string>(std::move(json)));
}

Json WrittenParts::Hold(std::shared_ptr<const std::string> json) {
    _parts.push_back(std::move(json));
    return StandInMark() + std::to_string(_parts.size() - 1);
}

std::string WrittenParts::Write(const Json& document) const {
    std::string text = document.dump();
    if (_parts.empty()) {
        return text;
    }
    // A stand-in as written: the mark, its control character escaped, in quotes with the part's number.
    std::string opening = Json(StandInMark()).dump();
    opening.pop_back();
    size_t length = text.size();
    for (const auto& part : _parts) {
        length += part->size();
    }
    std::string out;
    // With room for the zeros that fill the cipher's last block and for the Base64 digits of it all, so that the
    // answer is enciphered and put into digits where it lies.
    constexpr size_t kLongestBlock = 32;
    out.reserve((length + kLongestBlock + 2) / 3 * 4);
    size_t written = 0;
    for (size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at)) {
        const size_t digits = at + opening.size();
        size_t index = 0;
        const auto [end, error] = std::from_chars(text.data() + digits, text.data() + text.size(), index);
        if (error != std::errc() || end == text.data() + text.size() || *end != '"' || index >= _parts.size()) {
            at = digits;
            continue;
        }
        out.append(text, written, at - written);
        out += *_parts[index];
        written = size_t(end - text.data()) + 1;
        at = written;
    }
    out.append(text, written);
    return out;
}

void AppendJsonString(std::string& out, const std::string& text) {
    // Printable ASCII, as nearly every name is, the document writes as it stands; anything else goes through it, for
    // its escapes and its refusal of what is not UTF-8. A crowd's thousands of names cost a document each otherwise.
    const bool plain = std::ranges::all_of(text, [](char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; });
    if (!plain) {
        out += Json(text).dump();
        return;
    }
    out += '"';
    out += text;
    out += '"';
}

} // namespace drevan::sandbox
