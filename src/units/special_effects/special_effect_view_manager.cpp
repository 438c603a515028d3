/*
 * Keeps announced special effects in nested maps, by kind of fight, area number and unit id, and
 * looks them up. A lookup turns the event category into a kind of fight and then searches the
 * area's own list before the city-wide one. The two lookups that hand out targets leave out
 * effects that are not in force, while HasSpecialEffect does not check the time.
 */
#include "units/special_effects/special_effect_view_manager.h"

#include <algorithm>

namespace drevan {

void SpecialEffectViewManager::Reload(const std::vector<SpecialEffectArea>& specialEffect) {
    Clear();
    for (const SpecialEffectArea& area : specialEffect) {
        AddSpecialEffectArea(area);
    }
}

void SpecialEffectViewManager::AddSpecialEffectArea(const SpecialEffectArea& area) {
    ViewList& list = m_ContentList[area.contentId][area.areaNumber];
    for (const SpecialEffectAreaTarget& target : area.areaEffect) {
        // The copy is shared, so a target handed out earlier outlives Clear and Reload.
        list.try_emplace(target.unitId, std::make_shared<const SpecialEffectAreaTarget>(target));
    }
}

auto SpecialEffectViewManager::GetSpecialEffectList(EventCategory category, int areaNumber) const
    -> std::vector<Target> {
    std::vector<Target> targets;
    for (const ViewList* list : ListsFor(category, areaNumber)) {
        for (const auto& [unitId, target] : *list) {
            const bool isListed = std::ranges::count(targets, unitId, &SpecialEffectAreaTarget::unitId) > 0;
            // An effect that is not in force is not listed, so it does not hide the same unit's
            // city-wide effect, which comes later.
            if (target->IsAvailable() && !isListed) {
                targets.push_back(target);
            }
        }
    }
    return targets;
}

auto SpecialEffectViewManager::GetSpecialEffectTarget(EventCategory category, int unitId, int areaNo) const -> Target {
    for (const ViewList* list : ListsFor(category, areaNo)) {
        if (const auto found = list->find(unitId); found != list->end() && found->second->IsAvailable()) {
            return found->second;
        }
    }
    return nullptr;
}

bool SpecialEffectViewManager::HasSpecialEffect(EventCategory category, int unitId, int areaNo) const {
    const Content* content = TryGetApplyTarget(category);
    return content && std::ranges::any_of(*content, [&](const auto& area) {
               const bool overlaps = area.first == areaNo || area.first == kAllWardNumber || areaNo == kAllWardNumber;
               return overlaps && area.second.contains(unitId);
           });
}

auto SpecialEffectViewManager::TryGetApplyTarget(EventCategory category) const -> const Content* {
    const auto id = SpecialEffectDefine::ToContentId(category);
    const auto found = m_ContentList.find(id);
    // None is refused even if an area was stored under that key.
    return id == SpecialEffectDefine::ContentId::None || found == m_ContentList.end() ? nullptr : &found->second;
}

auto SpecialEffectViewManager::ListsFor(EventCategory category, int areaNumber) const -> std::vector<const ViewList*> {
    std::vector<const ViewList*> lists;
    if (const Content* content = TryGetApplyTarget(category)) {
        // This order decides which effect wins. When areaNumber is itself kAllWardNumber the same
        // list comes twice; GetSpecialEffectList then skips the units it has already listed.
        for (const int number : {areaNumber, kAllWardNumber}) {
            if (const auto found = content->find(number); found != content->end()) {
                lists.push_back(&found->second);
            }
        }
    }
    return lists;
}

} // namespace drevan
