/*
 * Finds the break bonus of a combo count.
 */
#include "battle/commands/combo_bp_param_list.h"

namespace drevan {

SCHEMA(ComboBpParamData, FIELDS(m_ComboCount, m_Dbp));
SCHEMA(ComboBpParamList, FIELDS(m_ComboSetting, m_Repeated));

int ComboBpParamList::GetBp(int comboCount) const {
    const int max = MaxComboSetting();
    if (comboCount > max) {
        // With a last row at 10 and a repeat of 5, count 15 gives -5 % 5 == 0 and earns the bonus;
        // 16 gives -1 and earns none.
        return (max - comboCount) % Repeat() == 0 ? m_Repeated.m_Dbp : 0;
    }
    for (const ComboBpParamData& entry : m_ComboSetting) {
        if (entry.m_ComboCount > comboCount) {
            return 0;
        }
        if (entry.m_ComboCount == comboCount) {
            return entry.m_Dbp;
        }
    }
    return 0;
}

} // namespace drevan
