#pragma once

#include <optional>

#include "data/codec/string_table_format.h"
#include "engine/core/service.h"

namespace drevan {

/// The string table in use. It starts as the built-in one of the saved language, and the master-data load replaces
/// it with the downloaded one. Most code only needs `Localize`.
class LocalizedStrings : public Service {
public:
    LocalizedStrings();
    ~LocalizedStrings() override;
    static LocalizedStrings& Get() { return GetService<LocalizedStrings>(); }

    /// Line breaks come as CR LF.
    std::optional<std::string> Find(std::string_view key) const;

    /// A missing resource leaves the table as it is.
    void LoadLocalStringTable(std::string_view language);
    /// Replaces the whole table. A damaged file throws and leaves it as it is.
    void LoadStringTable(std::string_view bytes) { SetStringTable(StringTableFormat::Read(bytes)); }
    void SetStringTable(StringTableFormat::Table table);

private:
    StringTableFormat::Table _stringTable;
};

} // namespace drevan
