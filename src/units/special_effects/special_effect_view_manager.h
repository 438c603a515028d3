#pragma once

#include "engine/core/ordered_map.h"
#include "units/special_effects/special_effect.h"

#include <map>

namespace drevan {

/// The special effects that the server has announced, by kind of fight, ward and unit. Only those that are in force
/// now are ever given out, and a ward's own effect on a unit hides the city-wide one.
class SpecialEffectViewManager {
public:
    using Target = std::shared_ptr<const SpecialEffectAreaTarget>;

    void Reload(const std::vector<SpecialEffectArea>& specialEffect);
    void Clear() { m_ContentList.clear(); }
    /// A unit keeps the first effect that it was given in an area.
    void AddSpecialEffectArea(const SpecialEffectArea& area);

    /// The ward's own first, then the city-wide ones of other units.
    std::vector<Target> GetSpecialEffectList(EventCategory category, int areaNumber) const;
    /// Null when the unit has none there.
    Target GetSpecialEffectTarget(EventCategory category, int unitId, int areaNo) const;
    /// Whether any effect, in force or not, was announced for the unit there; for the whole city, in any ward.
    bool HasSpecialEffect(EventCategory category, int unitId, int areaNo) const;

private:
    /// By unit id.
    using ViewList = OrderedMap<int, Target>;
    /// By area number.
    using Content = std::map<int, ViewList>;

    const Content* TryGetApplyTarget(EventCategory category) const;
    std::vector<const ViewList*> ListsFor(EventCategory category, int areaNumber) const;

    std::map<SpecialEffectDefine::ContentId, Content> m_ContentList;
};

} // namespace drevan
