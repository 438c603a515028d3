#pragma once

#include "engine/core/callback.h"
#include "engine/core/json.h"
#include "engine/core/routine.h"
#include "invasion/cinematics/activity_objects.h"
#include "invasion/cinematics/event_tables.h"

namespace drevan {
class Camera;
class GameManager;
class InvasionScene;
class InvasionTop;
class IPVAnimationEventReceiver;
class MapUI;
class SharedObjects;
class UIVFXInstanceLumo;
class UiRect;
} // namespace drevan

/// The steps of the map cinematics, and what they reach of the player and of the event that plays them.
namespace drevan::InvasionPVTaskQueue {

using InvasionPVActivity::IPVActivityBase;
using InvasionPVActivity::WardActivity;
using InvasionPVActivity::WardInfo;
using InvasionPVActivity::WardInfos;

class ITaskQueueEvent;

struct Define {
    /// Takes the unit or the ward from the activity.
    static constexpr int DefaultID = -1;
};

/// The player of the cinematics, as its steps see it.
class IInvasionPVManager {
public:
    virtual ~IInvasionPVManager() = default;

    /// While the player skips to the end of the cinematics.
    virtual bool IsSkip() const = 0;
    virtual Ref<Camera> MapCamera() const = 0;
    virtual SharedObjects& SharedObject() const = 0;
    virtual Ref<InvasionScene> InvScene() const = 0;
    virtual Ref<InvasionTop> InvTop() const = 0;
    virtual Ref<MapUI> InvMap() const = 0;
    /// None for a ward without a place on the map or without settings.
    virtual const IPV::IPVConfigController::IPVConfigMap* GetWard(int wardId) const = 0;
    virtual Ref<SceneObject> CharaRoot() const = 0;
    virtual Ref<IPVAnimationEventReceiver> CharaAnimationRoot() const = 0;
    virtual Ref<SceneObject> CharaEffectRoot() const = 0;
    virtual Ref<SceneObject> UIRoot() const = 0;
    virtual drevan::GameManager& GameManager() const = 0;
    /// Plays an event of the event table beside the cinematic; none for an id that the table lacks.
    virtual std::shared_ptr<ITaskQueueEvent> PlayEvent(int eventId, std::shared_ptr<IPVActivityBase> activity,
                                                       Callback<void()> onEnd) = 0;
};

/// One playing of one event, as its steps see it.
class ITaskQueueEvent {
public:
    virtual ~ITaskQueueEvent() = default;

    virtual IInvasionPVManager& IPV() const = 0;
    /// The unit's model of the activity, which every later step and every sub-event sharing it sees.
    virtual void ViewModel(Ref<ViewActor> model) = 0;
    virtual Ref<ViewActor> ViewModel() const = 0;
    /// The first step still to run.
    virtual std::shared_ptr<TaskQueueBase> Peek() const = 0;
    /// Hides the model and its weapons, if there is one.
    virtual void SetHide() = 0;
    /// Channels outside 0..3 are the nearest of them.
    virtual void SetEffectChannel(Ref<UIVFXInstanceLumo> effect, int channel) = 0;
    virtual Ref<UIVFXInstanceLumo> GetEffectChannel(int channel) const = 0;
};

/// One step of a cinematic. The event that plays it starts it, then advances it once a frame until its routine ends;
/// one that waits holds back the steps behind it meanwhile. Durations are in real time, not scaled.
class TaskQueueBase {
public:
    virtual ~TaskQueueBase() = default;

    /// Its class name, under which the assets store it.
    virtual std::string_view KindName() const = 0;
    /// For logs: its class name, unless the kind says more.
    virtual std::string ToString() const { return std::string(KindName()); }
    /// Its stored fields.
    virtual std::string ToStoredJson() const = 0;
    virtual bool IsWait() const { return false; }

    /// Makes the routine without advancing it.
    void Run(ITaskQueueEvent& task, std::shared_ptr<IPVActivityBase> activity);
    /// One step: true while the routine has more to do.
    bool OnUpdate();
    bool IsRun() const { return CurrentTask.has_value(); }
    void Cleanup() { CurrentTask.reset(); }
    bool IsEnabled() const { return m_IsEnabled; }
    void IsEnabled(bool enabled) { m_IsEnabled = enabled; }

    /// Its own unless negative, else the activity's.
    int GetUnitID() const;
    /// Its own when above 0, else the activity's current ward, else 1.
    int GetWardID() const;
    const WardInfo* GetWardInfo() const;
    WardInfos GetWardInfos() const;
    WardInfos GetWardInfos(WardActivity activity) const;
    std::vector<int> GetWardIDs() const;
    std::string GetExplanation() const;
    InvasionSide GetAffiliation() const;

    /// Puts a production at the origin of `parent`, as it was made.
    static void SetParent(SceneObject& parent, SceneObject& production);
    /// The local position of `map` that shows `dest` at its origin, at most half its size from the centre.
    static Vec3 CalcDestination(const SceneObject& dest, const UiRect& map);

protected:
    /// The kind's routine for one playing.
    virtual Routine OnUpdate(ITaskQueueEvent* task) = 0;

    /// Set when it starts; the event owns it.
    std::shared_ptr<IPVActivityBase> Activity;

private:
    std::optional<Routine> CurrentTask;

protected:
    bool m_IsEnabled = true;
    int m_UnitId = Define::DefaultID;
    int m_WardId = Define::DefaultID;
    RECORD(TaskQueueBase);
};

/// Gives a kind its name and its stored form.
template <class Self>
class TaskOf : public TaskQueueBase {
public:
    std::string_view KindName() const override { return Self::StaticSchema().name(); }
    std::string ToStoredJson() const override { return ToJson(static_cast<const Self&>(*this)); }
};

/// A new task of that stored kind read from `json`; none for a kind it does not know or JSON it cannot read.
std::shared_ptr<TaskQueueBase> ReadTask(std::string_view type, std::string_view json);
/// "InvasionPVTaskQueue.IPVMoveTo, Drevan".
std::string StoredTypeName(const TaskQueueBase& task);

} // namespace drevan::InvasionPVTaskQueue
