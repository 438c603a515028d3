/*
 * Gathers the archives that a page or scene needs, and keeps the tables that say which of them
 * have a list.
 */
#include "assets/ondemand/on_demand_list.h"

#include <map>

#include "assets/loaders/portrait_asset_holder.h"
#include "engine/core/collections.h"
#include "ui/pages/transit_mode.h"

namespace drevan {

void PackedOnDemand::Add(const std::string& assetBundle) {
    ListExtensions::AddDistinct(m_PackedOnDemand, assetBundle);
}

// Goes through `Add`, so a name that several sources share is kept once.
void PackedOnDemand::Packed(const IOnDemand& onDemand) {
    for (const std::string& name : onDemand.GetAssetBundles()) {
        Add(name);
    }
}

void PackedOnDemand::AddPortrait(const std::string& portrait) {
    Add(PortraitAssetHolder::GetPortraitAssetBundleName(portrait));
}

namespace OnDemand {

namespace {

template <class Target>
std::shared_ptr<OnDemandListBase>& Entry(Target target) {
    // One map for each target type. Being local, it is made at first use, so a hook can register
    // while globals of other files are still being set up.
    static std::map<Target, std::shared_ptr<OnDemandListBase>> lists;
    // An unknown target gets a null entry, which reads as having no list. Registering again
    // replaces the earlier list.
    return lists[target];
}

} // namespace

void Register(TransitMode page, std::shared_ptr<OnDemandListBase> list) {
    Entry(page) = std::move(list);
}

void Register(SceneNames::Scene scene, std::shared_ptr<OnDemandListBase> list) {
    Entry(scene) = std::move(list);
}

std::shared_ptr<OnDemandListBase> ListOf(TransitMode page) {
    return Entry(page);
}

std::shared_ptr<OnDemandListBase> ListOf(SceneNames::Scene scene) {
    return Entry(scene);
}

} // namespace OnDemand

} // namespace drevan
