#pragma once

#include "assets/ondemand/on_demand_list.h"
#include "shell/single_component.h"

namespace drevan {

class OnDemandProgress;

/// Downloads what a page or scene lacks just before it opens, behind a progress panel. It is part of the hub.
class OnDemandManager : public SingleComponent<OnDemandManager> {
public:
    using List = drevan::OnDemand::OnDemandListBase;

    /// False during a pass, so that the change which the pass asks for again goes through.
    static bool IsOnDemand(TransitMode nextMode);
    /// False when the change comes from a pass.
    static bool IsOnDemand(SceneNames::Scene currentScene, SceneNames::Scene nextScene);

    // Each runs a pass, which calls back at the end of the frame at the earliest. For a page or scene without a list
    // the call comes at once.
    void OnDemand(TransitMode transitMode, Callback<void()> callback);
    void OnDemand(SceneNames::Scene scene, Callback<void()> callback);
    void OnDemand(std::shared_ptr<IOnDemand> source, Callback<void()> callback);
    void OnDemand(std::shared_ptr<List> list, Callback<void()> callback);

    /// For a routine that goes on once the source's archives are there.
    static Routine Fetch(std::shared_ptr<IOnDemand> source);

    /// Drops every pass, and hides the panel.
    void Reboot();

private:
    COMPONENT(OnDemandManager, SingleComponent<OnDemandManager>);
    Routine OnCheckOrDownload(std::shared_ptr<List> list, Callback<void()> callback);
    Routine Download(std::shared_ptr<List> list);

    Ref<OnDemandProgress> m_UIProgress;
    int _passes = 0;
    bool _isDownloading = false;
};

} // namespace drevan
