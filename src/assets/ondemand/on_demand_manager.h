#pragma once

#include "assets/ondemand/on_demand_list.h"
#include "engine/scene/single_component.h"
#include "ui/pages/transit_mode.h"

namespace drevan {

class OnDemandProgress;

namespace Vosk {
class IManagerPageBase;
}

namespace OnDemand {

/// What a pass does once the archives are there.
class Callback {
public:
    virtual ~Callback() = default;
    virtual void OnFinish() = 0;
};

/// Asks the page host for the page again, which then goes through: the pass is still under way.
class HookTransitCallback : public Callback {
public:
    HookTransitCallback(Ref<Vosk::IManagerPageBase> mp, TransitMode transit)
        : m_ManagerPage(std::move(mp)), m_TransitMode(transit) {}
    /// Nothing when the host has gone.
    void OnFinish() override;

private:
    Ref<Vosk::IManagerPageBase> m_ManagerPage;
    TransitMode m_TransitMode;
};

/// Changes the scene again, from the scene "OnDemand", so that no second pass is asked for.
class HookSceneCallback : public Callback {
public:
    explicit HookSceneCallback(SceneNames::Scene nextScene) : m_NextSceneName(nextScene) {}
    void OnFinish() override;

private:
    SceneNames::Scene m_NextSceneName;
};

/// Calls the action it was given.
class HoolGeneralCallback : public Callback {
public:
    explicit HoolGeneralCallback(drevan::Callback<void()> finishCallback)
        : m_FinishCallback(std::move(finishCallback)) {}
    void OnFinish() override { m_FinishCallback(); }

private:
    drevan::Callback<void()> m_FinishCallback;
};

} // namespace OnDemand

/// Downloads what a page or scene lacks just before it opens, behind a progress panel. It is part of the hub.
class OnDemandManager : public SingleComponent<OnDemandManager> {
public:
    using List = drevan::OnDemand::OnDemandListBase;
    using Finish = std::shared_ptr<drevan::OnDemand::Callback>;

    /// False during a pass, so that the change which the pass asks for again goes through. Only the next page counts.
    static bool IsOnDemand(TransitMode currentMode, TransitMode nextMode);
    /// False when the change comes from a pass.
    static bool IsOnDemand(SceneNames::Scene currentScene, SceneNames::Scene nextScene);

    // Each runs a pass, which calls back at the end of the frame at the earliest. For a page or scene without a list
    // the call comes at once.
    void OnDemand(TransitMode transitMode, Finish callback);
    void OnDemand(TransitMode transitMode, Callback<void()> callback);
    void OnDemand(SceneNames::Scene scene, Finish callback);
    void OnDemand(SceneNames::Scene scene, Callback<void()> callback);
    void OnDemand(std::shared_ptr<IOnDemand> source, Callback<void()> callback);
    void OnDemand(std::shared_ptr<List> list, Callback<void()> callback);

    /// For a routine that goes on once the source's archives are there.
    static Routine Fetch(std::shared_ptr<IOnDemand> source);

    /// Drops every pass, and hides the panel.
    void Reboot();

private:
    COMPONENT(OnDemandManager, SingleComponent<OnDemandManager>);
    void Start(std::shared_ptr<List> list, Finish callback);
    Routine OnCheckOrDownload(std::shared_ptr<List> list, Finish callback);
    Routine Download(std::shared_ptr<List> list);

    Ref<OnDemandProgress> m_UIProgress;
    int _passes = 0;
    bool _isDownloading = false;
};

} // namespace drevan
