/*
 * Runs the downloads that must be done before a page or scene opens. The `OnDemand` overloads lead
 * to `Start`, which begins a pass for a list. A pass prepares the list, fetches what is lacking
 * with the progress on show, calls the finish callback and then lets the list develop. Passes may
 * overlap: they share one game status through a counter, and take turns at the download.
 */
#include "assets/ondemand/on_demand_manager.h"

#include "assets/ondemand/on_demand_progress.h"
#include "shell/game_manager.h"
#include "shell/shared_objects_downloads.h"
#include "shell/shared_objects_scenes.h"
#include "shell/util/scope_exit.h"
#include "ui/pages/i_manager_page_base.h"
#include "ui/pages/page_download_link.h"
#include "ui/pages/transit_mode.h"

namespace drevan {

SCHEMA(OnDemandManager, FIELDS(m_UIProgress));

namespace {

// Wraps a ready source as a list, so that it goes through the same pass as a registered one.
class OnDemandListGeneral : public OnDemand::OnDemandListBase {
public:
    explicit OnDemandListGeneral(std::shared_ptr<IOnDemand> source) : m_OnDemand(std::move(source)) {}
    std::shared_ptr<IOnDemand> GetAssetBundleLists() override { return m_OnDemand; }

private:
    std::shared_ptr<IOnDemand> m_OnDemand;
};

} // namespace

namespace OnDemand {

void HookTransitCallback::OnFinish() {
    if (m_ManagerPage) {
        m_ManagerPage->TransitTo(m_TransitMode);
    }
}

void HookSceneCallback::OnFinish() {
    SceneHub().OnChangeScene(SceneNames::GetSceneName(SceneNames::OnDemand), m_NextSceneName);
}

} // namespace OnDemand

bool OnDemandManager::IsOnDemand([[maybe_unused]] TransitMode currentMode, TransitMode nextMode) {
    // The status is still set when a pass calls its callback, so the transit made there goes
    // through and does not ask for the same download again.
    return IsExist() && drevan::OnDemand::ListOf(nextMode) &&
           !GameManager::Instance().IsGameStatus(GameManager::GameStatus::OnDemand);
}

bool OnDemandManager::IsOnDemand(SceneNames::Scene currentScene, SceneNames::Scene nextScene) {
    // Leaving the download scene is not held up, or the change made by `HookSceneCallback` would
    // lead back into it.
    return currentScene != SceneNames::OnDemand && drevan::OnDemand::ListOf(nextScene);
}

namespace {

OnDemandManager::Finish General(Callback<void()> callback) {
    return std::make_shared<OnDemand::HoolGeneralCallback>(std::move(callback));
}

/// Gives the pages their downloads through the hub's manager.
class OnDemandPageDownloadLink final : public PageDownloadLink {
public:
    bool MustDownload(TransitMode current, TransitMode next) const override {
        return OnDemandManager::IsOnDemand(current, next);
    }
    void DownloadThenTransit(TransitMode next, Ref<Vosk::IManagerPageBase> host) override {
        OnDemandManager::Instance().OnDemand(next,
                                             std::make_shared<OnDemand::HookTransitCallback>(std::move(host), next));
    }
    bool IsDownloading() const override {
        const auto game = GameManager::Existing();
        return game && game->IsGameStatus(GameManager::GameStatus::OnDemand);
    }
};

const PageDownloadLink::Maker pageDownloads{
    []() -> std::unique_ptr<PageDownloadLink> { return std::make_unique<OnDemandPageDownloadLink>(); }};

} // namespace

void OnDemandManager::OnDemand(TransitMode transitMode, Finish callback) {
    // The namespace is spelled out because the method of the same name hides it inside the class.
    Start(drevan::OnDemand::ListOf(transitMode), std::move(callback));
}

void OnDemandManager::OnDemand(TransitMode transitMode, Callback<void()> callback) {
    OnDemand(transitMode, General(std::move(callback)));
}

void OnDemandManager::OnDemand(SceneNames::Scene scene, Finish callback) {
    Start(drevan::OnDemand::ListOf(scene), std::move(callback));
}

void OnDemandManager::OnDemand(SceneNames::Scene scene, Callback<void()> callback) {
    OnDemand(scene, General(std::move(callback)));
}

void OnDemandManager::OnDemand(std::shared_ptr<IOnDemand> source, Callback<void()> callback) {
    OnDemand(std::make_shared<OnDemandListGeneral>(std::move(source)), std::move(callback));
}

void OnDemandManager::OnDemand(std::shared_ptr<List> list, Callback<void()> callback) {
    Start(std::move(list), General(std::move(callback)));
}

void OnDemandManager::Start(std::shared_ptr<List> list, Finish callback) {
    if (list) {
        StartRoutine(OnCheckOrDownload(std::move(list), std::move(callback)));
    } else {
        // Without a list the callback runs inside the call. With one it runs at the end of the
        // frame at the earliest, so callers must cope with both.
        callback->OnFinish();
    }
}

// Turns the callback form into something a routine can wait for. A null source finishes too: the
// list around it is not null, and the pass finds nothing to fetch.
Routine OnDemandManager::Fetch(std::shared_ptr<IOnDemand> source) {
    const auto fetched = std::make_shared<Operation>();
    Instance().OnDemand(std::move(source), [fetched] { fetched->Finish(); });
    co_await fetched;
}

void OnDemandManager::Reboot() {
    StopRoutines();
}

Routine OnDemandManager::OnCheckOrDownload(std::shared_ptr<List> list, Finish callback) {
    // The status is one flag for all passes. With two running, the first to end brings the count
    // from 2 to 1 and leaves the flag, and the second brings it to 0 and clears it.
    ++_passes;
    GameManager::Instance().SetGameStatus(GameManager::GameStatus::OnDemand);
    const ScopeExit ended(Bind([this] {
        if (--_passes == 0 && GameManager::IsExist()) {
            GameManager::Instance().ResetGameStatus(GameManager::GameStatus::OnDemand);
        }
    }));

    co_await EndOfFrame();
    // Has to be done before the download, which reads what is readied here.
    co_await list->OnPrepare();
    co_await Download(list);
    callback->OnFinish();
    // Still part of the pass, so the status stays set until this is over.
    co_await list->OnDevelop();
}

Routine OnDemandManager::Download(std::shared_ptr<List> list) {
    // One pass at a time: they share the archive manager's list of what is to be fetched.
    co_await Until([this] { return !_isDownloading; });
    // Asked for only once the turn has come, so the answer reflects what earlier passes have
    // changed.
    const auto source = list->GetAssetBundleLists();
    if (!source || source->GetAssetBundles().empty() || DownloadHub().ListupDownloadAssetBundle(*source) == 0) {
        co_return;
    }
    // No wait lies between the end of the turn-taking above and this line, so two passes cannot
    // both get through.
    _isDownloading = true;
    m_UIProgress->StartOnDemand();
    // A guard gives the turn back whichever way the scope is left. If the flag stayed set, later
    // passes would wait for ever.
    const ScopeExit ended(Bind([this] {
        _isDownloading = false;
        m_UIProgress->FinishOnDemand();
    }));
    // The source is asked again, as it may have changed while the list was made.
    const auto again = list->GetAssetBundleLists();
    // Should the second answer be null, the first source serves, as there is already something
    // listed for it.
    co_await DownloadHub().DownloadOnDemand(again ? again : source);
    // Holds the turn and the progress for one more frame before the guard ends both.
    co_await NextFrame();
}

} // namespace drevan
