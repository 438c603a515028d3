/*
 * Picks the font weight from the text's role on creation, then waits in a routine for the game's
 * start before it asks for its words.
 */
#include "ui/widgets/localized_text.h"

#include "ui/widgets/game_start_link.h"

namespace drevan {

SCHEMA(LocalizedTextData, FIELDS(m_FontType, m_LangID));
SCHEMA(LocalizedText, FIELDS(m_LocalizedData));

// One family covers both languages, so the roles differ by weight alone.
void LocalizedText::OnCreate() {
    using enum LocalizedDefine::FontType;
    constexpr std::pair<LocalizedDefine::FontType, FontWeight> kWeights[] = {
        {System, FontWeight::Medium},     {Decorate, FontWeight::Black},  {Arial, FontWeight::Regular},
        {StatusNumber, FontWeight::Bold}, {HitNumber, FontWeight::Black},
    };
    for (const auto& [type, itsWeight] : kWeights) {
        // Writing the present weight back changes nothing, so only the matching row counts.
        SetWeight(type == GetFontType() ? itsWeight : weight());
    }
}

Routine LocalizedText::ShowWhenReady() {
    co_await Until([] { return GameStartLink::IsStarted(); });
    // A text without an id keeps the words it already has.
    if (!GetLangID().empty()) {
        SetKey(GetLangID());
    }
}

} // namespace drevan
