#pragma once

#include <memory>

#include "assets/ondemand/on_demand_source.h"
#include "data/run/scene_names.h"
#include "engine/core/routine.h"
#include "ui/pages/transit_mode.h"

namespace drevan {

/// The archives of several sources.
class PackedOnDemand : public IOnDemand {
public:
    PackedOnDemand() = default;
    explicit PackedOnDemand(const std::string& assetBundle) { Add(assetBundle); }

    void Add(const std::string& assetBundle);
    void Packed(const IOnDemand& onDemand);
    void AddPortrait(const std::string& portrait);
    /// Each once, in the order first added.
    std::vector<std::string> GetAssetBundles() const override { return m_PackedOnDemand; }

private:
    std::vector<std::string> m_PackedOnDemand;
};

namespace OnDemand {

/// What a page or scene needs downloaded before it opens.
class OnDemandListBase {
public:
    virtual ~OnDemandListBase() = default;

    /// Readies whatever `GetAssetBundleLists` reads.
    virtual Routine OnPrepare() { return {}; }
    /// Built afresh from the hub's state at each call. Null for nothing.
    virtual std::shared_ptr<IOnDemand> GetAssetBundleLists() = 0;
    /// Runs after the page or scene has been asked for again.
    virtual Routine OnDevelop() { return {}; }
};

void Register(TransitMode page, std::shared_ptr<OnDemandListBase> list);
void Register(SceneNames::Scene scene, std::shared_ptr<OnDemandListBase> list);
/// Null when the page or scene never waits.
std::shared_ptr<OnDemandListBase> ListOf(TransitMode page);
std::shared_ptr<OnDemandListBase> ListOf(SceneNames::Scene scene);

/// A constant of this type, beside a list that holds no state, makes its pages or scenes wait for it.
template <class List>
struct Hook {
    explicit Hook(auto... targets) { (Register(targets, std::make_shared<List>()), ...); }
};

} // namespace OnDemand

} // namespace drevan
