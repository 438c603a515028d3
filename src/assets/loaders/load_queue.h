#pragma once

#include <list>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/routine.h"

namespace drevan {

/// Loads in request order, of which only the first few run. Each is a routine with a record of what it is for.
template <class Task>
class LoadQueue {
public:
    static constexpr size_t MAX_PARALLEL = 3;

    void Add(std::shared_ptr<Task> task, Routine process) { _entries.push_back({std::move(task), std::move(process)}); }
    bool empty() const { return _entries.empty(); }

    /// Once a frame. A place that comes free is filled in the next frame.
    void Step() {
        auto entry = _entries.begin();
        for (size_t left = std::min(MAX_PARALLEL, _entries.size()); left > 0; --left) {
            Guarded("a queued load", [&] { entry->process.Poll(); });
            entry = entry->process.done() ? _entries.erase(entry) : std::next(entry);
        }
    }

    /// The first task that `matches`, or null.
    template <class Predicate>
    Task* Find(Predicate matches) const {
        for (const Entry& entry : _entries) {
            if (matches(*entry.task)) {
                return entry.task.get();
            }
        }
        return nullptr;
    }

    template <class Visitor>
    void ForEach(Visitor visit) const {
        for (const Entry& entry : _entries) {
            visit(*entry.task);
        }
    }

private:
    struct Entry {
        std::shared_ptr<Task> task;
        Routine process;
    };

    /// A list, because a load's callback may add to it in the middle of a step.
    std::list<Entry> _entries;
};

} // namespace drevan
