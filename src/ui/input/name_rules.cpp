/*
 * Filters names as they are typed, one character at a time, and then checks the whole text. The
 * whole text passes only if cleaning it would change nothing, so the check and
 * `SanitizeNameString` share one set of rules.
 */
#include "ui/input/name_rules.h"

#include "data/text/localize.h"
#include "engine/core/strings.h"
#include "ui/dialogs/flexible_dialog.h"
#include "ui/dialogs/message_box.h"

namespace drevan {

bool NameRules::Valid(char32_t addChar) {
    // Typed text arrives as whole characters: one outside the basic plane would need a surrogate pair.
    return addChar <= 0xFFFF && !isHighSurrogate(addChar) && !isLowSurrogate(addChar);
}

std::string NameRules::SanitizeNameString(std::string_view nameEntry) {
    constexpr std::string_view kForbidden = "\a\b\f\n\r\t\v\\\"&<>";
    std::string name(Trim(nameEntry));
    // Erasing single bytes cannot break UTF-8 here: the forbidden characters are all ASCII, and no
    // byte of a longer character is.
    std::erase_if(name, [&](char c) { return kForbidden.find(c) != std::string_view::npos; });
    return name;
}

namespace {

/// True for a name whose characters are all spaces of some width, or tabs and line breaks.
bool ShowsNothing(std::string_view name) {
    constexpr std::string_view kIdeographicSpace = "\u3000", kNoBreakSpace = "\u00A0";
    while (!name.empty()) {
        // The wide spaces take several bytes, which also occur inside other characters, so they
        // are matched as whole prefixes.
        if (name.starts_with(kIdeographicSpace)) {
            name.remove_prefix(kIdeographicSpace.size());
        } else if (name.starts_with(kNoBreakSpace)) {
            name.remove_prefix(kNoBreakSpace.size());
        } else if (std::string_view(" \t\r\n\v\f").find(name.front()) != std::string_view::npos) {
            name.remove_prefix(1);
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

std::string NameRules::RefusalMessage(std::string_view name, NameType nameType) {
    const std::string rule = Localize(nameType == NameType::UserName ? "BO_UNE_10" : "HO_TEA_NAME_02");
    // `ShowsNothing` is true for an empty name as well, so that case is ruled out first and goes
    // unquoted.
    if (!name.empty() && ShowsNothing(name)) {
        return Localize("NAME_BLANK_QUOTED", std::string(name)) + rule;
    }
    return std::string(name) + rule;
}

bool NameRules::CheckInputText(const std::string& text, Callback<void()> closeCallback, NameType nameType) {
    if (!closeCallback) {
        return true;
    }
    // Empty text is unchanged by cleaning and passes.
    if (text == SanitizeNameString(text)) {
        return false;
    }
    MessageBox{.anchor = TextAlign::Top, .message = RefusalMessage(text, nameType), .plain = true}.Show(
        std::move(closeCallback));
    return true;
}

void NameRules::AskToConfirm(FlexibleDialog& dialog, const std::string& checkedName, Callback<void(int)> onClick) {
    dialog.CreateYesNoDialog(Localize("BO_UNE_08"), "\n" + Localize("BO_UNE_09", checkedName), Localize("HO_BTN_02"),
                             Localize("HO_BTN_01"), std::move(onClick));
}

} // namespace drevan
