#include "engine/core/jobs.h"

#include "engine/core/clock.h"
#include "engine/core/service.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace drevan {

namespace {

/// Threads kept for the jobs. Jobs are few and long (a decryption, a parse), so each has a thread to itself: an idle
/// one when there is one, else a new one, which stays for later jobs. Starting a thread costs a job as much as a
/// small one takes, and a call makes two of them.
class Workers {
public:
    /// Never destroyed: a thread that waits for work may do so until the process ends.
    static Workers& Get() {
        static Workers& workers = *new Workers;
        return workers;
    }

    void Post(std::function<void()> task) {
        {
            const std::scoped_lock lock(_lock);
            _tasks.push_back(std::move(task));
            if (_idle < _tasks.size()) {
                std::thread([this] { Serve(); }).detach();
                ++_idle;
            }
        }
        _wake.notify_one();
    }

private:
    void Serve() {
        std::unique_lock lock(_lock);
        for (;;) {
            _wake.wait(lock, [this] { return !_tasks.empty(); });
            std::function<void()> task = std::move(_tasks.front());
            _tasks.pop_front();
            --_idle;
            lock.unlock();
            task();
            task = nullptr;
            lock.lock();
            ++_idle;
        }
    }

    std::mutex _lock;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _tasks;
    /// Threads that wait for a task, or have been started for one and not yet taken it.
    size_t _idle = 0;
};

class Jobs final : public Service {
public:
    ~Jobs() override {
        // What each captured goes with it, and its thread may still be at work on it.
        for (const auto& job : _jobs) {
            job->task->RunOnce();
            job->result.wait();
        }
    }

    std::shared_ptr<Operation> Run(Callback<void()> work) {
        auto job = std::make_unique<Job>(std::move(work), std::make_shared<Operation>());
        // The task goes with the last hold on it, after it has told the future.
        job->task = std::make_shared<Task>([work = &job->work] { (*work)(); });
        job->result = job->task->run.get_future();
        Workers::Get().Post([task = job->task] { task->RunOnce(); });
        return _jobs.emplace_back(std::move(job))->operation;
    }

    void RunPhase(FramePhase phase) override {
        if (phase != FramePhase::Deliver) {
            return;
        }
        for (auto& job : std::exchange(_jobs, {})) {
            if (Clock::stepped() || job->result.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
                Deliver(*job);
            } else {
                _jobs.push_back(std::move(job));
            }
        }
    }

private:
    /// Run once, by whichever thread comes to it first.
    struct Task {
        explicit Task(std::function<void()> work) : run(std::move(work)) {}

        void RunOnce() {
            if (!claimed.exchange(true)) {
                run();
            }
        }

        std::packaged_task<void()> run;
        std::atomic<bool> claimed = false;
    };

    struct Job {
        /// Kept here so that what it captured is released on the main thread.
        Callback<void()> work;
        std::shared_ptr<Operation> operation;
        std::shared_ptr<Task> task = {};
        std::future<void> result = {};
    };

    static void Deliver(Job& job) {
        try {
            // A stepped clock waits for the job here: one that no worker has begun yet, as when the system is slow to
            // wake one, is done at once on this thread, which would only wait.
            job.task->RunOnce();
            job.result.get();
            job.operation->Finish();
        } catch (const std::exception& exception) {
            job.operation->Fail(exception.what());
        }
    }

    std::vector<std::unique_ptr<Job>> _jobs;
};

} // namespace

std::shared_ptr<Operation> RunJob(Callback<void()> work) {
    return GetService<Jobs>().Run(std::move(work));
}

} // namespace drevan
