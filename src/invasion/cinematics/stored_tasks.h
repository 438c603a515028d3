#pragma once

#include "engine/core/schema.h"

#include <memory>

namespace drevan::InvasionPVTaskQueue {
class TaskQueueBase;
using Tasks = std::vector<std::shared_ptr<TaskQueueBase>>;
} // namespace drevan::InvasionPVTaskQueue

namespace drevan::IPV {

/// One step of a cinematic as the assets keep it: its kind by class name and its settings as a JSON object.
struct SerializedTaskQueue {
    std::string type;
    std::string json;
    RECORD(SerializedTaskQueue);
};

/// The steps of one cinematic, in the order of play.
struct SerializedTaskQueueList {
    SerializedTaskQueueList() = default;
    /// Writes the tasks, for the tools that make the assets.
    explicit SerializedTaskQueueList(const InvasionPVTaskQueue::Tasks& tasks);

    /// New task objects on every call. An entry of no known kind, or whose JSON cannot be read, is left out.
    InvasionPVTaskQueue::Tasks Deserialize() const;

    std::vector<SerializedTaskQueue> serializedObjects;
    RECORD(SerializedTaskQueueList);
};

} // namespace drevan::IPV
