#pragma once

#include "engine/core/schema.h"

namespace drevan {

/// A break bonus at an exact combo count.
struct ComboBpParamData {
    int m_ComboCount = 0;
    int m_Dbp = 0;

    RECORD(ComboBpParamData);
};

/// Break bonuses by combo count, then one that repeats past the last of them.
struct ComboBpParamList {
    /// In ascending count.
    std::vector<ComboBpParamData> m_ComboSetting;
    ComboBpParamData m_Repeated;

    int GetBp(int comboCount) const;
    int MaxComboSetting() const { return m_ComboSetting.empty() ? 0 : m_ComboSetting.back().m_ComboCount; }
    int Repeat() const { return std::max(1, m_Repeated.m_ComboCount); }

    RECORD(ComboBpParamList);
};

} // namespace drevan
