/*
 * Keeps the texts by key and answers the UI's lookups for as long as the service lives. The
 * constructor fills the table for the saved language and only then installs Find as the lookup;
 * later tables come in through SetStringTable, which also marks the texts as changed.
 */
#include "data/text/localized_strings.h"

#include "data/save/save_data.h"
#include "data/text/localize.h"
#include "engine/archives/resources.h"
#include "engine/archives/text_asset.h"
#include "engine/core/strings.h"
#include "engine/ui/text_lookup.h"

namespace drevan {

LocalizedStrings::LocalizedStrings() {
    LoadLocalStringTable(SaveData::Get().ABNLanguage());
    TextLookup::Install([this](const std::string& key) { return Find(key); });
}

LocalizedStrings::~LocalizedStrings() {
    // The installed lambda holds `this`, so it must go before the object does.
    TextLookup::Install(nullptr);
}

std::optional<std::string> LocalizedStrings::Find(std::string_view key) const {
    const auto found = _stringTable.find(key);
    if (found == _stringTable.end()) {
        return std::nullopt;
    }
    // The table spells a break as two characters, a backslash and an n.
    return ReplaceAll(found->second, "\\n", "\r\n");
}

void LocalizedStrings::SetStringTable(StringTableFormat::Table table) {
    _stringTable = std::move(table);
    // Texts out of sight learn of it without looking their words up again.
    TextLookup::MarkChanged();
}

void LocalizedStrings::LoadLocalStringTable(std::string_view language) {
    if (const auto file = Resources::Find<TextAsset>(LocalizedDefine::GetPathLocalString(language))) {
        LoadStringTable(file->bytes);
    }
}

std::string GetLocalizedString(std::string_view key) {
    return LocalizedStrings::Get().Find(key).value_or(std::string(key));
}

std::string GetRankngString(int num, bool format, std::string_view key) {
    return Localize(key, FormatValue(num, format ? "#,0" : ""));
}

} // namespace drevan
