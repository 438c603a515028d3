/*
 * Runs a cinematic step as a resumable routine, and turns stored event tables into lists of such
 * steps. Run keeps the activity and makes the routine, OnUpdate then advances it, and the getters
 * answer from that activity, with fallbacks while there is none. On the table side a controller
 * holds its events in serialized form and builds new steps on each GetEvent, so two playings of
 * one event share no step state. Ward settings are paired with the scene's ward objects by
 * position in the list.
 */
#include "invasion/cinematics/task_queue.h"

#include "engine/archives/resources.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/ui_rect.h"

namespace drevan::InvasionPVTaskQueue {

SCHEMA(TaskQueueBase, FIELDS(m_IsEnabled, m_UnitId, m_WardId));

void TaskQueueBase::Run(ITaskQueueEvent& task, std::shared_ptr<IPVActivityBase> activity) {
    Activity = std::move(activity);
    // The pointer argument selects the kind's own OnUpdate, which makes the routine, not the
    // stepping overload below. Activity is set before it, so the getters already work while the
    // routine is being made.
    CurrentTask = OnUpdate(&task);
}

bool TaskQueueBase::OnUpdate() {
    // A routine that has ended stays in CurrentTask, so IsRun remains true until Cleanup. Before
    // Run and after Cleanup this is false.
    return CurrentTask && CurrentTask->Step();
}

int TaskQueueBase::GetUnitID() const {
    // Without an activity the stored id comes back unchanged, so a step left at the default yields
    // -1.
    return Activity ? Activity->GetUnitID(m_UnitId) : m_UnitId;
}

int TaskQueueBase::GetWardID() const {
    if (m_WardId > 0) {
        return m_WardId;
    }
    return Activity ? Activity->GetWardID(m_WardId) : 1;
}

const WardInfo* TaskQueueBase::GetWardInfo() const {
    return Activity ? Activity->GetWardInfo() : nullptr;
}

WardInfos TaskQueueBase::GetWardInfos() const {
    return Activity ? Activity->GetWardInfos() : WardInfos();
}

WardInfos TaskQueueBase::GetWardInfos(WardActivity activity) const {
    return Activity ? Activity->GetWardInfos(activity) : WardInfos();
}

std::vector<int> TaskQueueBase::GetWardIDs() const {
    return Activity ? Activity->GetWardIDs() : std::vector<int>();
}

std::string TaskQueueBase::GetExplanation() const {
    return Activity ? Activity->GetExplanation() : std::string();
}

InvasionSide TaskQueueBase::GetAffiliation() const {
    return Activity ? Activity->Affiliation : InvasionSide::None;
}

void TaskQueueBase::SetParent(SceneObject& parent, SceneObject& production) {
    production.SetParent(parent);
    production.SetPosition(Vec3(0));
    production.SetLocalRotation(Quat(1, 0, 0, 0));
    production.SetLocalScale(Vec3(1));
    if (const Ref<UiRect> rect = production.rect()) {
        rect->SetAnchoredPosition(Vec2(0));
        // Only z is flattened: the x and y that the anchoring led to are read back and kept.
        production.SetLocalPosition(Vec3(Vec2(production.localPosition()), 0));
    }
}

// Moves the content opposite to the target's place in it. With the target at local (200, 50),
// scale 2 and a map of 600 by 400, p is (-200, -50), scaled (-400, -100), and clamped to (-300,
// -100). Near an edge the target therefore stays off centre. The z is negated but neither scaled
// nor clamped.
Vec3 TaskQueueBase::CalcDestination(const SceneObject& dest, const UiRect& map) {
    const SceneObject& content = map.object();
    const Vec3 p = -content.WorldToLocal(dest.position());
    const Vec3 scale = content.localScale();
    const Vec2 half = map.size() * 0.5f;
    return {Clamp(p.x * scale.x, -half.x, half.x), Clamp(p.y * scale.y, -half.y, half.y), p.z};
}

std::string StoredTypeName(const TaskQueueBase& task) {
    return "InvasionPVTaskQueue." + std::string(task.KindName()) + ", Drevan";
}

} // namespace drevan::InvasionPVTaskQueue

namespace drevan::IPV {

SCHEMA(SerializedTaskQueue, FIELDS(type, json));
SCHEMA(SerializedTaskQueueList, FIELDS(serializedObjects));
SCHEMA(IPVEventData, FIELDS(id, name, data));
SCHEMA(IPVEventList, FIELDS(events));
SCHEMA(IPVConfigMapData, FIELDS(wardId, effectScale, mapOffset));
SCHEMA(IPVConfig::Content, FIELDS(mapConfig));
SCHEMA(IPVConfig, FIELDS(content));

SerializedTaskQueueList::SerializedTaskQueueList(const InvasionPVTaskQueue::Tasks& tasks) {
    for (const auto& task : tasks) {
        serializedObjects.push_back({StoredTypeName(*task), task->ToStoredJson()});
    }
}

InvasionPVTaskQueue::Tasks SerializedTaskQueueList::Deserialize() const {
    InvasionPVTaskQueue::Tasks tasks;
    for (const SerializedTaskQueue& stored : serializedObjects) {
        // A step that cannot be read is dropped and the others keep their order, so the result may
        // be shorter than the stored list, or empty.
        if (auto task = InvasionPVTaskQueue::ReadTask(stored.type, stored.json)) {
            tasks.push_back(std::move(task));
        }
    }
    return tasks;
}

namespace {

// A missing asset has been reported by the loader; the cinematics then have nothing to play.
IPVEventController LoadEvents(std::string_view path) {
    const auto list = Resources::Load<IPVEventList>(path);
    return list ? IPVEventController::Create(*list) : IPVEventController();
}

} // namespace

IPVEventController IPVEventController::ResourceLoadEvent() {
    return LoadEvents(IPVEventList::PATH_RESOURCE_EVENT);
}

IPVEventController IPVEventController::ResourceLoadProduct() {
    return LoadEvents(IPVEventList::PATH_RESOURCE_PRODUCT);
}

IPVEventController IPVEventController::Create(const IPVEventList& eventList) {
    IPVEventController controller;
    for (const IPVEventData& event : eventList.events) {
        // emplace leaves an existing entry alone and reports false, so without this check the
        // second event of an id would vanish silently.
        if (!controller.m_EventData.emplace(event.id, event.data).second) {
            throw Fault("cinematic event " + std::to_string(event.id) + " is listed twice");
        }
    }
    return controller;
}

std::optional<InvasionPVTaskQueue::Tasks> IPVEventController::GetEvent(int id) const {
    const auto found = m_EventData.find(id);
    if (found == m_EventData.end()) {
        // Tells an unknown id apart from a known event whose list is empty.
        return std::nullopt;
    }
    return found->second.Deserialize();
}

IPVConfigController IPVConfigController::ResourceLoad(const std::vector<Ref<SceneObject>>* wardTrans) {
    const auto config = Resources::Load<IPVConfig>(IPVConfig::PATH_RESOURCE);
    return config ? Create(*config, wardTrans) : IPVConfigController();
}

IPVConfigController IPVConfigController::Create(const IPVConfig& config,
                                                const std::vector<Ref<SceneObject>>* wardTrans) {
    IPVConfigController controller;
    if (!wardTrans) {
        return controller;
    }
    for (size_t i = 0; i < wardTrans->size(); ++i) {
        // Wards count from 1 in the order of wardTrans: element 0 is ward 1, so reordering that
        // list gives wards the wrong settings. A ward without an entry is left out, an entry
        // beyond the list is ignored, and of two entries for one ward the first wins.
        const int wardId = int(i) + 1;
        const auto& entries = config.content.mapConfig;
        const auto entry = std::ranges::find(entries, wardId, &IPVConfigMapData::wardId);
        if (entry != entries.end()) {
            controller.m_ConfigMapData.emplace(wardId, IPVConfigMap((*wardTrans)[i], *entry));
        }
    }
    return controller;
}

const IPVConfigController::IPVConfigMap* IPVConfigController::GetMapConfig(int wardId) const {
    const auto found = m_ConfigMapData.find(wardId);
    // Points into this controller's map, so it must not be kept longer than the controller.
    return found == m_ConfigMapData.end() ? nullptr : &found->second;
}

} // namespace drevan::IPV
