/*
 * Spreads numbered work over threads that each draw the next number from a shared counter until
 * none is left, then reports the failures together.
 */
#include "pack/parallel.h"

#include <thread>

#include "engine/core/strings.h"

namespace drevan::pack {

void InParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    std::mutex mutex;
    // A set, so that a message from several items is told once, and in an order that does not
    // depend on timing.
    std::set<std::string> errors;
    const auto drain = [&] {
        for (size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (const std::exception& error) {
                const std::lock_guard lock(mutex);
                errors.insert(error.what());
            }
        }
    };
    {
        // The end of this block joins the threads, so `errors` is read only after the last has
        // finished.
        std::vector<std::jthread> helpers;
        // Starts at 1 because the caller drains too. An unknown number of cores is reported as 0,
        // and then the caller works alone.
        for (size_t i = 1; i < std::min<size_t>(count, std::thread::hardware_concurrency()); ++i) {
            helpers.emplace_back(drain);
        }
        drain();
    }
    if (!errors.empty()) {
        throw std::runtime_error(Join(errors, "\n"));
    }
}

} // namespace drevan::pack
