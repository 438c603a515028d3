#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"

namespace drevan {

class FlexibleDialog;

/// The rules that every name the player types follows: the player's own and a team's.
struct NameRules {
    enum class NameType { UserName, TeamName };

    /// In UTF-16 units.
    static constexpr int USER_NAME_LIMIT_NUM = 10;
    static constexpr char32_t MIN_HIGH_SURROGATE = 0xD800, MAX_HIGH_SURROGATE = 0xDBFF;
    static constexpr char32_t MIN_LOW_SURROGATE = 0xDC00, MAX_LOW_SURROGATE = 0xDFFF;

    static constexpr bool isHighSurrogate(char32_t unit) { return (unit & 0xFFFFFC00) == MIN_HIGH_SURROGATE; }
    static constexpr bool isLowSurrogate(char32_t unit) { return (unit & 0xFFFFFC00) == MIN_LOW_SURROGATE; }

    /// False for what UTF-16 writes with surrogates.
    static bool Valid(char32_t addChar);
    /// Trimmed, and without the characters that the server or the text display cannot take.
    static std::string SanitizeNameString(std::string_view nameEntry);
    /// What the refusal of a name says: the name as it was entered, then the rule of its kind on a line of its own. A
    /// name of white space alone is shown between quotation marks, which would otherwise read as an empty line.
    static std::string RefusalMessage(std::string_view name, NameType nameType);
    /// True when the caller must stop. A dialog then says why, and runs `closeCallback`, without which all is refused.
    static bool CheckInputText(const std::string& text, Callback<void()> closeCallback, NameType nameType);
    /// Fills and opens the question whether to take that name.
    static void AskToConfirm(FlexibleDialog& dialog, const std::string& checkedName, Callback<void(int)> onClick);
};

} // namespace drevan
