/*
 * Trims a name, then checks its length, its characters and its reserved words, and returns the
 * trimmed form.
 */
#include "sandbox/login/names.h"

#include <algorithm>
#include <array>

#include "engine/core/strings.h"
#include "engine/core/utf8.h"
#include "sandbox/core/refusal.h"

namespace drevan::sandbox {
namespace {

constexpr int kNameRefused = 301;
constexpr std::size_t kLongestName = 10;
/// Nobody may pass for the staff.
constexpr std::array kReservedWords = {"admin", "moderator", "運営"};

// Shuts out control characters, those that mean something in markup or quoting, and everything
// beyond the 16-bit range, such as most emoji.
bool IsAllowed(char32_t character) {
    return character >= U' ' && character <= 0xFFFF &&
           std::u32string_view(U"\\\"&<>\x7F").find(character) == std::u32string_view::npos;
}

} // namespace

std::string AcceptName(std::string_view name) {
    std::string trimmed = Trim(name);
    // Length is counted in code points, not bytes: "運営" is 2 long, though it takes 6 bytes.
    const std::u32string characters = DecodeUtf8(trimmed);
    Require(!characters.empty() && characters.size() <= kLongestName, kNameRefused, "the name's length");
    Require(std::ranges::all_of(characters, IsAllowed), kNameRefused, "a character of the name");
    // Found anywhere and in either case, so "xAdMin1" is refused too.
    for (const char* word : kReservedWords) {
        Require(!Contains(ToLower(trimmed), word), kNameRefused, "a reserved word");
    }
    return trimmed;
}

} // namespace drevan::sandbox
