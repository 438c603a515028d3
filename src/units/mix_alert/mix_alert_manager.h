#pragma once

#include "units/enums/mix_alert_status.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace drevan {

class CharaParam;
struct EquipMaterialInfo;

namespace MixAlert {
using Status = MixAlertStatus;
}

/// The watched units sorted by what their weapon materials allow.
class MixAlertList {
public:
    using Units = std::vector<std::shared_ptr<CharaParam>>;

    /// Empties the lists by status; the map of serials stays.
    void Reset() { m_AlertList.clear(); }
    void Append(MixAlert::Status status, std::shared_ptr<CharaParam> cp);
    /// Null when no unit has that status.
    const Units* TryGetList(MixAlert::Status status) const;
    /// Serial to status, for the marks of unit lists.
    const std::map<int64_t, MixAlert::Status>& GetCharaList() const { return m_CharaStatusList; }

private:
    std::map<MixAlert::Status, Units> m_AlertList;
    std::map<int64_t, MixAlert::Status> m_CharaStatusList;
};

/// Tells whether the units that the player watches can take their weapon to the next level with the materials held.
/// The marks live in the save alone; this compares them with the player data, and drops those that can no longer
/// come true.
class MixAlertManager {
public:
    /// Item id to the count held, as the item lists show it.
    using Possess = std::map<int, int>;

    /// Some watched unit can be mixed now.
    bool CheckMixAlert() const;
    static bool CheckMixAlert(const CharaParam& cp, const Possess& possess);
    /// Every watched unit, as `On` or `OnAndPossible`.
    MixAlertList GetMixAlertList() const;
    /// The owned units of the marks, in the order they were marked.
    static MixAlertList::Units GetTargets();
    static Possess GetPossess();
    static bool CheckPossess(const EquipMaterialInfo& material, const Possess& possess);

    /// True, once, after a mark changed or the player data is newer than at the last check.
    bool IsNeedUpdate();
    bool CheckChangeUpdate();
    bool CheckUpdateTime();
    static int GetUpdateTime();
    void SetLatestTime(int time);
    void OnChangeMixAlertList() { IsChangeUpdate = true; }

    /// The unit is gone, or its weapon has reached its last level.
    static bool IsGarbage(const CharaParam* cp);
    /// Drops the mark of that serial when it is garbage.
    bool CleanupGarbage(int64_t no);
    bool CleanupGarbage();

    /// A mark changed since the last check.
    bool IsChangeUpdate = false;

private:
    int m_LatestUpdateTime = 0;
};

} // namespace drevan
