// The batch download.

#include "assets/archive/asset_bundle_load_manager.h"
#include "engine/archives/resources.h"

namespace drevan {
namespace {

constexpr size_t kFirstParallelLimit = 20;
constexpr size_t kLeastParallelLimit = 5;
constexpr float kPostponeSeconds = 30;
constexpr int kFramesAfterRun = 60;

/// One archive of a run, in flight.
class Transfer {
public:
    explicit Transfer(const std::string& name) { Start(name); }

    /// Whether it has come or has finally failed. A first failure starts it again, if `mayRetry`.
    bool IsDone(bool mayRetry) {
        // The exchange stands last, so the single retry is used up only by a failure that may be
        // retried.
        if (_operation->HasError() && mayRetry && !std::exchange(_wasRetried, true)) {
            // While the table still holds the old error, the new operation would fail with it at
            // the next update.
            _operation->TryClearError();
            Start(std::string(_operation->assetBundleName()));
        }
        return _operation->IsDone();
    }

    const AssetBundleLoadOperation& operation() const { return *_operation; }

private:
    void Start(const std::string& name) {
        _operation = AssetBundleManager::Download(name);
        _lease.emplace(_operation);
    }

    AssetBundleManager::OperationPtr _operation;
    std::optional<ArchiveLease> _lease;
    bool _wasRetried = false;
};

} // namespace

// Because of its lease a `Transfer` can be neither copied nor moved, so those in flight sit in a
// list, which builds them in place and never shifts them.
struct AssetBundleLoadManager::Run {
    size_t limit = kFirstParallelLimit;
    std::list<std::string> waiting;
    std::list<Transfer> inFlight;
};

// An archive whose cached copy is unchanged is skipped, and neither callback is called. Several
// requests for one archive share one download, and the callbacks of each are called.
void AssetBundleLoadManager::RequestLoad(const std::string& assetBundleName, OnLoadSuccessCallback success,
                                         OnLoadFailedCallback failed) {
    if (_abCache.IsChange(_validDataTable.at(assetBundleName))) {
        _infosTable[assetBundleName].push_back({success, failed});
    }
}

Routine AssetBundleLoadManager::DownloadAll() {
    for (const ABData& data : _willBeRequests) {
        RequestLoad(data.m_ABName);
    }
    co_await DownloadAllParallel();
}

Routine AssetBundleLoadManager::DownloadAllParallel() {
    // The routine runs on somebody else's component, and a reboot replaces this object.
    const Life life = this->life();
    OnStartLoad();
    _state = State::Parallel;
    Run run;
    std::ranges::move(_infosTable.keys(), std::back_inserter(run.waiting));

    while (!run.waiting.empty() || !run.inFlight.empty()) {
        AdvanceState(run);
        CollectEnded(run);
        _willBeRequests.clear();
        co_await NextFrame();
        // Checked before any member is touched again. On this return `run` is destroyed, and its
        // leases end the uses of the archives in flight.
        if (!life.alive()) {
            co_return;
        }
    }

    _state = State::Finish;
    co_await Frames(kFramesAfterRun);
    if (life.alive()) {
        OnFinshLoad();
    }
}

// Moves the run on by one step per frame. Parallel fills the free places. After a final failure
// WaitOthers starts nothing new and lets the rest end; when none is left, the error is reported,
// and Cleanup lasts until `_isErrorPause` has been cleared from elsewhere.
void AssetBundleLoadManager::AdvanceState(Run& run) {
    if (_state == State::Parallel) {
        for (; run.inFlight.size() < run.limit && !run.waiting.empty(); run.waiting.pop_front()) {
            run.inFlight.emplace_back(run.waiting.front());
        }
    } else if (_state == State::WaitOthers && !run.inFlight.empty()) {
        AssetBundleManager::TryCancelPostponement(kPostponeSeconds);
    } else if (_state == State::WaitOthers) {
        // The pause and the state are set before the callback, so a callback that clears the pause
        // at once is not overwritten.
        _isErrorPause = true;
        _state = State::Cleanup;
        _onErrorPause();
    } else if (!_isErrorPause) {
        _state = State::Parallel;
        // Each error pause halves the limit down to its floor: 20, 10, 5, then 5 again.
        run.limit = std::max(kLeastParallelLimit, run.limit / 2);
    }
}

void AssetBundleLoadManager::CollectEnded(Run& run) {
    const int loadedBefore = _loadedCount;
    for (auto transfer = run.inFlight.begin(); transfer != run.inFlight.end();) {
        // Once one archive has finally failed, later failures count as ended without a retry, even
        // within this same pass.
        if (!transfer->IsDone(_state != State::WaitOthers)) {
            ++transfer;
            continue;
        }
        const AssetBundleLoadOperation& operation = transfer->operation();
        const std::string& name = operation.assetBundleName();
        // A copy, since a callback may request more.
        const std::vector<AssetBundleLoadInfo> infos = _infosTable[name];
        if (operation.HasError()) {
            operation.TryClearError();
            std::ranges::for_each(infos, [](const auto& info) { info.onFailedCallback(); });
            // It goes first after the pause, as a new `Transfer` with a retry of its own. The
            // failure callbacks can therefore run more than once for one request.
            run.waiting.push_front(name);
            _state = State::WaitOthers;
        } else {
            std::ranges::for_each(infos, [&](const auto& info) { info.onSuccessCallback(operation); });
            _abCache.SaveCache(_validDataTable.at(name));
            // Counted one by one, so that archives that end in the same frame all count.
            ++_loadedCount;
        }
        transfer = run.inFlight.erase(transfer);
    }
    if (_loadedCount > loadedBefore) {
        Resources::ReleaseUnused();
    }
}

void AssetBundleLoadManager::OnStartLoad() {
    _isFinish = false;
    // Counts archives, not requests: two requests for the same archive add one.
    _requestCount = static_cast<int>(_infosTable.size());
    _loadedCount = 0;
}

void AssetBundleLoadManager::OnFinshLoad() {
    _isFinish = true;
    _infosTable.clear();
    SaveCacheList();
}

} // namespace drevan
