#pragma once

#include "data/text/localized_define.h"
#include "engine/ui/text.h"

namespace drevan {

struct LocalizedTextData {
    LocalizedDefine::FontType m_FontType = LocalizedDefine::FontType::System;
    std::string m_LangID;

    LocalizedDefine::FontType GetFontType() const { return m_FontType; }
    const std::string& GetLangID() const { return m_LangID; }

    RECORD(LocalizedTextData);
};

/// A text whose face follows its role, and whose words come from the string table once the game has started.
/// A plain `Text` with a key does for most places.
class LocalizedText final : public Text {
public:
    LocalizedTextData m_LocalizedData;

    LocalizedDefine::FontType GetFontType() const { return m_LocalizedData.GetFontType(); }
    const std::string& GetLangID() const { return m_LocalizedData.GetLangID(); }

private:
    COMPONENT(LocalizedText, Text);
    void OnCreate() override;
    void OnBegin() override { StartRoutine(ShowWhenReady()); }
    Routine ShowWhenReady();
};

} // namespace drevan
