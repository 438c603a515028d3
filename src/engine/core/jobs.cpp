#include "engine/core/jobs.h"

#include "engine/core/clock.h"
#include "engine/core/service.h"

#include <future>

namespace drevan {

namespace {

/// Jobs are few and long (a decryption, a parse), so each simply has a thread.
class Jobs final : public Service {
public:
    std::shared_ptr<Operation> Run(Callback<void()> work) {
        auto job = std::make_unique<Job>(std::move(work), std::make_shared<Operation>());
        job->result = std::async(std::launch::async, [work = &job->work] { (*work)(); });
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
    struct Job {
        /// Kept here so that what it captured is released on the main thread.
        Callback<void()> work;
        std::shared_ptr<Operation> operation;
        /// Last, because its destructor waits for the thread.
        std::future<void> result;
    };

    static void Deliver(Job& job) {
        try {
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
