#pragma once

#include "engine/core/asset.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "invasion/cinematics/stored_tasks.h"

#include <map>

namespace drevan {
class SceneObject;
namespace Vosk {
class Tween;
}
} // namespace drevan

/// The cinematics as data: the stored steps of every event, and where on each ward their effects go.
namespace drevan::IPV {

struct IPVEventData {
    /// The event id, or in the product table the cinematic's PV id.
    int id = 0;
    /// For the people who edit the asset.
    std::string name;
    SerializedTaskQueueList data;
    RECORD(IPVEventData);
};

/// A built-in list of events.
struct IPVEventList : Asset {
    /// The sub-events and the wards' ambient events, by event id.
    static constexpr std::string_view PATH_RESOURCE_EVENT = "Param/IPVEventList";
    /// One cinematic for each kind of activity, by PV id, and the end of the cinematics under -1.
    static constexpr std::string_view PATH_RESOURCE_PRODUCT = "Param/IPVProductList";

    std::vector<IPVEventData> events;
    RECORD(IPVEventList, Asset);
};

class IPVEventController {
public:
    static IPVEventController ResourceLoadEvent();
    static IPVEventController ResourceLoadProduct();
    /// Throws when two events share an id.
    static IPVEventController Create(const IPVEventList& eventList);

    /// New tasks on every call; none for an id that it lacks.
    std::optional<InvasionPVTaskQueue::Tasks> GetEvent(int id) const;

private:
    std::map<int, SerializedTaskQueueList> m_EventData;
};

/// Where the effects of one ward go.
struct IPVConfigMapData {
    IPVConfigMapData() = default;
    /// Of the offset, only x and y count.
    IPVConfigMapData(int wardId, float effectScale, float x, float y, float z)
        : wardId(wardId), effectScale(effectScale), mapOffset(x, y) {
        (void)z;
    }

    int wardId = 0;
    float effectScale = 1;
    /// From the ward's place on the map.
    Vec2 mapOffset{0};
    RECORD(IPVConfigMapData);
};

struct IPVConfig : Asset {
    static constexpr std::string_view PATH_RESOURCE = "Param/IPVConfig";

    struct Content {
        std::vector<IPVConfigMapData> mapConfig;
        RECORD(Content);
    };

    Content content;
    RECORD(IPVConfig, Asset);
};

/// The wards' places on the map joined with their settings.
class IPVConfigController {
public:
    class IPVConfigMap {
    public:
        IPVConfigMap(Ref<SceneObject> wardTrans, IPVConfigMapData config)
            : m_WardTrans(std::move(wardTrans)), m_Config(config) {}

        const Ref<SceneObject>& GetTransform() const { return m_WardTrans; }
        float GetEffectScale() const { return m_Config.effectScale; }
        Vec2 GetOffset() const { return m_Config.mapOffset; }

    private:
        Ref<SceneObject> m_WardTrans;
        IPVConfigMapData m_Config;
    };

    static IPVConfigController ResourceLoad(const std::vector<Ref<SceneObject>>* wardTrans);
    /// Ward i + 1 stands at `wardTrans[i]`; a ward of no place, or of no setting, has no entry.
    static IPVConfigController Create(const IPVConfig& config, const std::vector<Ref<SceneObject>>* wardTrans);

    /// None for a ward that it lacks.
    const IPVConfigMap* GetMapConfig(int wardId) const;

private:
    std::map<int, IPVConfigMap> m_ConfigMapData;
};

} // namespace drevan::IPV
