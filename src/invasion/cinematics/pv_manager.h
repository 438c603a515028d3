#pragma once

#include "engine/scene/single_component.h"
#include "invasion/cinematics/task_queue.h"

#include <deque>

namespace drevan {

class UIVFXInstanceLumo;
struct WardData;
namespace Vosk {
class Tween;
}

/// Replays on the ward map what happened since the player last looked, one cinematic after another and with a skip,
/// and then keeps some wards alive with small animations of their own until the invasion top closes.
class InvasionPVManager final : public SingleComponent<InvasionPVManager>,
                                public InvasionPVTaskQueue::IInvasionPVManager {
public:
    using IPVActivityBase = InvasionPVActivity::IPVActivityBase;
    using TaskQueueBase = InvasionPVTaskQueue::TaskQueueBase;
    using Tasks = InvasionPVTaskQueue::Tasks;
    class AsyncWardTaskQueue;
    class AsyncWardActivationTaskQueue;
    class AsyncAllyWardActivationTaskQueue;
    class AsyncOpponentWardActivationTaskQueue;
    class AsyncWardLivelyTaskQueue;

    /// One playing of one event: its steps, the activity they play for and its effects.
    class TaskQueueEvent final : public InvasionPVTaskQueue::ITaskQueueEvent {
    public:
        static constexpr int MAX_EFFECT_CHANNEL = 4;

        /// An empty activity stands in for none.
        TaskQueueEvent(InvasionPVManager& ipv, std::shared_ptr<IPVActivityBase> activity, Callback<void()> onEnd);
        TaskQueueEvent(InvasionPVManager& ipv, Callback<void()> onEnd)
            : TaskQueueEvent(ipv, nullptr, std::move(onEnd)) {}

        void Add(std::shared_ptr<TaskQueueBase> task) { m_TaskQueue.push_back(std::move(task)); }
        void AddRange(const Tasks& tasks) { m_TaskQueue.insert(m_TaskQueue.end(), tasks.begin(), tasks.end()); }
        /// One frame: false once its steps have all ended.
        bool Update();
        /// The normal end: frees, marks the entry seen and calls the end action.
        void Cleanup();
        /// Frees the model and the effects, unless the activity is a child's, which shares them.
        void Release();
        /// Marks the log entry as seen.
        void KickedTimeStamp();
        const std::shared_ptr<IPVActivityBase>& Activity() const { return m_Activity; }

        InvasionPVTaskQueue::IInvasionPVManager& IPV() const override { return m_IPV; }
        void ViewModel(Ref<drevan::ViewActor> model) override { m_Activity->ViewActor = std::move(model); }
        Ref<drevan::ViewActor> ViewModel() const override { return m_Activity->ViewActor; }
        std::shared_ptr<TaskQueueBase> Peek() const override;
        void SetHide() override;
        void SetEffectChannel(Ref<UIVFXInstanceLumo> effect, int channel) override;
        Ref<UIVFXInstanceLumo> GetEffectChannel(int channel) const override;

    private:
        std::shared_ptr<IPVActivityBase> m_Activity;
        InvasionPVManager& m_IPV;
        std::array<Ref<UIVFXInstanceLumo>, MAX_EFFECT_CHANNEL> m_LumoChannel;
        Callback<void()> m_OnEnd;
        std::deque<std::shared_ptr<TaskQueueBase>> m_TaskQueue;
    };

    void Initialize();
    /// True when cinematics were queued; false when there was nothing to play, and the ambient animations began.
    bool Run(const InvasionActivityNodes& nodes, const std::vector<std::shared_ptr<WardData>>& wards);
    /// Drops everything, playing or queued, without marking anything seen.
    void Stop();
    void OnClickSkip();
    bool IsEnableSkip() const { return !_isSkip && m_TaskQueue.size() > 1; }
    void PlayEvent(std::shared_ptr<TaskQueueBase> task);
    void SetEnable(bool enable) { SetEnabled(enable); }

    void ResetEventListController();
    void ResetProductListController();
    void ResetConfigListController();
    void ResetAsyncTaskQueue();

    /// The main queue's events, the playing one first, and the side events.
    size_t MainQueueCount() const { return m_TaskQueue.size(); }
    size_t SideEventCount() const { return m_EventTaskQueue.size(); }

    bool IsSkip() const override { return _isSkip; }
    Ref<Camera> MapCamera() const override { return m_MapCamera; }
    SharedObjects& SharedObject() const override;
    Ref<InvasionScene> InvScene() const override { return m_InvScene; }
    Ref<InvasionTop> InvTop() const override { return m_InvTop; }
    Ref<MapUI> InvMap() const override { return m_InvMapUI; }
    const IPV::IPVConfigController::IPVConfigMap* GetWard(int wardId) const override {
        return m_ConfigController.GetMapConfig(wardId);
    }
    Ref<SceneObject> CharaRoot() const override { return m_CharaRoot; }
    Ref<IPVAnimationEventReceiver> CharaAnimationRoot() const override { return m_CharaAnimationRoot; }
    Ref<SceneObject> CharaEffectRoot() const override { return m_CharaEffectRoot; }
    Ref<SceneObject> UIRoot() const override { return m_UIRoot; }
    drevan::GameManager& GameManager() const override;
    std::shared_ptr<InvasionPVTaskQueue::ITaskQueueEvent>
    PlayEvent(int eventId, std::shared_ptr<IPVActivityBase> activity, Callback<void()> onEnd) override;

private:
    COMPONENT(InvasionPVManager, SingleComponent<InvasionPVManager>);
    void OnFrame() override;
    void FindSceneObjects();
    /// The end of the cinematics, under PV id -1; none when it cannot be built.
    std::shared_ptr<TaskQueueEvent> CreateEndEvent();
    void SetCinematicMode(bool on);
    /// The mask and the skip button.
    void ShowOverlay(bool show, bool immediate);
    void EndCinematics();
    /// Starts the ambient queues; whether any has a ward.
    bool RunAsyncTaskQueue();
    void ShowEventIcons(const IPVActivityBase& activity, bool show) const;

    Ref<SceneObject> m_CharaRoot;
    Ref<IPVAnimationEventReceiver> m_CharaAnimationRoot;
    Ref<SceneObject> m_CharaEffectRoot;
    Ref<SceneObject> m_UIRoot;
    Ref<SceneObject> m_UIMask;
    Ref<Vosk::Tween> m_SkipTween;

    std::vector<std::shared_ptr<AsyncWardTaskQueue>> m_AsyncTaskQueue;
    bool _isSkip = false;
    std::deque<std::shared_ptr<TaskQueueEvent>> m_TaskQueue;
    std::vector<std::shared_ptr<TaskQueueEvent>> m_EventTaskQueue;
    IPV::IPVEventController m_EventController;
    IPV::IPVEventController m_ProductController;
    IPV::IPVConfigController m_ConfigController;
    Ref<InvasionScene> m_InvScene;
    Ref<InvasionTop> m_InvTop;
    Ref<MapUI> m_InvMapUI;
    std::vector<Ref<SceneObject>> m_InvWard;
    Ref<Camera> m_MapCamera;
};

} // namespace drevan
