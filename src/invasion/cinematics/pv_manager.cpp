/*
 * Plays queued cinematics on the ward map frame by frame. Run builds one event of steps per
 * playable log entry plus a closing event, and OnFrame advances only the front of the main queue,
 * while side events advance together in their own list. An event that runs out of steps leaves its
 * queue first and then gets Cleanup, whose end action may queue more or, for the closing event,
 * leaves cinematic mode and starts the ambient ward animations. Initialize has to come before Run,
 * since it loads the tables and creates the ambient queues.
 */
#include "invasion/cinematics/pv_manager.h"

#include "assets/sound/sound_manager.h"
#include "battle/presentation/characters/view_actor.h"
#include "battle/presentation/effects/ui_vfx_instance.h"
#include "battle/presentation/models/model_manager.h"
#include "engine/core/clock.h"
#include "invasion/cinematics/activity.h"
#include "invasion/cinematics/animation_receiver.h"
#include "invasion/cinematics/tasks.h"
#include "invasion/cinematics/ward_queues.h"
#include "invasion/map/event_object.h"
#include "invasion/map/map_ui.h"
#include "invasion/model/invasion_info.h"
#include "invasion/scene/invasion_navigator.h"
#include "invasion/scene/invasion_scene.h"
#include "invasion/top/invasion_top.h"
#include "shell/game_manager.h"
#include "shell/shared_objects.h"
#include "ui/pages/modes/invasion.h"
#include "ui/pages/page_navigator.h"
#include "ui/pages/tween.h"

namespace drevan {

SCHEMA(InvasionPVManager, FIELDS(m_CharaRoot, m_CharaEffectRoot, m_UIRoot, m_UIMask, m_SkipTween),
       OPTIONAL_FIELDS(m_CharaAnimationRoot), HANDLERS(OnClickSkip));

namespace {

using IPV::Activity::SubID;

// The speed at which a skipped cinematic runs to its end.
constexpr float kSkipTimeScale = 100;

// Their wards' markers are hidden until the cinematic shows them.
bool HidesIcons(const InvasionPVActivity::IPVActivityBase& activity) {
    const auto sub = SubID(activity.GetSubID());
    return sub == SubID::Appear || sub == SubID::Move;
}

} // namespace

// m_Activity is never null after this, which is why the other methods use it unchecked.
InvasionPVManager::TaskQueueEvent::TaskQueueEvent(InvasionPVManager& ipv, std::shared_ptr<IPVActivityBase> activity,
                                                  Callback<void()> onEnd)
    : m_Activity(activity ? std::move(activity) : std::make_shared<InvasionPVActivity::IPVActivityEmpty>()),
      m_IPV(ipv),
      m_OnEnd(std::move(onEnd)) {}

// Steps start in order, and one that waits holds back those behind it. With A not waiting, B
// waiting and then C, the first frame starts A and B; C starts in the frame in which B ends,
// because erasing B moves C to the same index.
bool InvasionPVManager::TaskQueueEvent::Update() {
    for (size_t i = 0; i < m_TaskQueue.size();) {
        const std::shared_ptr<TaskQueueBase> task = m_TaskQueue[i];
        // A disabled step goes without a Cleanup call, unlike one that ends in OnUpdate.
        if (!task->IsEnabled()) {
            m_TaskQueue.erase(m_TaskQueue.begin() + ptrdiff_t(i));
            continue;
        }
        if (task->IsRun()) {
            if (!task->OnUpdate()) {
                task->Cleanup();
                m_TaskQueue.erase(m_TaskQueue.begin() + ptrdiff_t(i));
                continue;
            }
        } else {
            task->Run(*this, m_Activity);
        }
        if (task->IsWait()) {
            break;
        }
        ++i;
    }
    return !m_TaskQueue.empty();
}

// The end action comes last, after the freeing and the marking, so whatever it queues or starts is
// not touched by this event's Release.
void InvasionPVManager::TaskQueueEvent::Cleanup() {
    Release();
    KickedTimeStamp();
    m_OnEnd.CallOnce();
}

void InvasionPVManager::TaskQueueEvent::Release() {
    if (!m_Activity->IsRoot()) {
        return;
    }
    // The model and effect references are cleared once freed, so a second call finds nothing left
    // to free.
    if (const Ref<drevan::ViewActor> model = m_Activity->ViewActor) {
        Destroy(model->object());
        m_Activity->ViewActor = nullptr;
        if (SharedObjects::IsExist() && Hub().modelManager) {
            Hub().modelManager->UnloadAll();
        }
    }
    for (Ref<UIVFXInstanceLumo>& effect : m_LumoChannel) {
        if (effect) {
            effect->Delete();
        }
        effect = nullptr;
    }
}

void InvasionPVManager::TaskQueueEvent::KickedTimeStamp() {
    if (m_Activity->Node && SharedObjects::IsExist()) {
        Invasion().KickedTimeStamp(*m_Activity->Node);
    }
}

std::shared_ptr<InvasionPVTaskQueue::TaskQueueBase> InvasionPVManager::TaskQueueEvent::Peek() const {
    return m_TaskQueue.empty() ? nullptr : m_TaskQueue.front();
}

void InvasionPVManager::TaskQueueEvent::SetHide() {
    if (const Ref<drevan::ViewActor> model = m_Activity->ViewActor) {
        model->SetVisibility(false);
        model->SetWeaponsVisibility(false, false);
        model->SetDisablePhysics();
    }
}

void InvasionPVManager::TaskQueueEvent::SetEffectChannel(Ref<UIVFXInstanceLumo> effect, int channel) {
    // Channels out of range share the outer ones: -1 becomes 0, and 4 or more becomes 3.
    m_LumoChannel[size_t(std::clamp(channel, 0, MAX_EFFECT_CHANNEL - 1))] = std::move(effect);
}

Ref<UIVFXInstanceLumo> InvasionPVManager::TaskQueueEvent::GetEffectChannel(int channel) const {
    return m_LumoChannel[size_t(std::clamp(channel, 0, MAX_EFFECT_CHANNEL - 1))];
}

void InvasionPVManager::Initialize() {
    // The scene objects come first because the ward settings are joined with the ward places found
    // here.
    FindSceneObjects();
    ResetEventListController();
    ResetProductListController();
    ResetConfigListController();
    ResetAsyncTaskQueue();
    ShowOverlay(false, true);
    SetEnable(false);
}

void InvasionPVManager::FindSceneObjects() {
    // Each from the one before it; the chain stops at the first that is missing.
    const Ref<InvasionNavigator> invasion = InvasionNavigator::Existing();
    m_InvScene = nullptr;
    if (!invasion || !(m_InvScene = invasion->GetInvasionScene())) {
        return;
    }
    m_InvTop = nullptr;
    if (!(m_InvTop = m_InvScene->GetInvasionTop())) {
        return;
    }
    m_InvMapUI = nullptr;
    if (!(m_InvMapUI = m_InvTop->GetMapUI())) {
        return;
    }
    m_InvWard.clear();
    if ((m_InvWard = m_InvMapUI->WardObjTransforms()).empty()) {
        return;
    }
    m_MapCamera = PageNavigator::Instance().UiCameraBack();
}

void InvasionPVManager::ResetEventListController() {
    m_EventController = IPV::IPVEventController::ResourceLoadEvent();
}

void InvasionPVManager::ResetProductListController() {
    m_ProductController = IPV::IPVEventController::ResourceLoadProduct();
}

void InvasionPVManager::ResetConfigListController() {
    m_ConfigController = IPV::IPVConfigController::ResourceLoad(&m_InvWard);
}

void InvasionPVManager::ResetAsyncTaskQueue() {
    m_AsyncTaskQueue = {std::make_shared<AsyncAllyWardActivationTaskQueue>(this),
                        std::make_shared<AsyncOpponentWardActivationTaskQueue>(this),
                        std::make_shared<AsyncWardLivelyTaskQueue>(this)};
}

bool InvasionPVManager::Run(const InvasionActivityNodes& nodes, const std::vector<std::shared_ptr<WardData>>& wards) {
    Stop();
    for (const auto& queue : m_AsyncTaskQueue) {
        queue->Clear();
    }
    for (const auto& ward : wards) {
        for (const auto& queue : m_AsyncTaskQueue) {
            if (ward && queue->IsAdditive(*ward)) {
                queue->AddWardData(*ward);
            }
        }
    }

    std::vector<std::shared_ptr<TaskQueueEvent>> events;
    // A node gives a cinematic only if it has a PV id, stored steps and an activity; others are
    // passed over and not marked seen.
    for (const auto& node : nodes) {
        const auto pvid = node && node->additional ? IPV::Activity::TryGetPVID(*node->additional) : std::nullopt;
        if (!pvid) {
            continue;
        }
        auto tasks = m_ProductController.GetEvent(*pvid);
        if (!tasks) {
            continue;
        }
        auto activity = IPV::Activity::Generate(node);
        if (!activity) {
            continue;
        }
        auto event = std::make_shared<TaskQueueEvent>(*this, std::move(activity), nullptr);
        event->AddRange(*tasks);
        events.push_back(std::move(event));
    }
    // The closing event is what leaves cinematic mode when the queue runs out, so without it no
    // cinematic is queued, even if some were built. The ambient queues then start at once, and the
    // component is enabled only if one of them has a ward.
    auto end = events.empty() ? nullptr : CreateEndEvent();
    if (!end) {
        SetEnable(RunAsyncTaskQueue());
        return false;
    }
    // These markers are hidden before the first cinematic plays, so a ward that appears in the
    // third does not already show its marker during the first.
    for (const auto& event : events) {
        if (HidesIcons(*event->Activity())) {
            ShowEventIcons(*event->Activity(), false);
        }
    }
    m_TaskQueue.insert(m_TaskQueue.end(), events.begin(), events.end());
    m_TaskQueue.push_back(std::move(end));
    SetEnable(true);
    SetCinematicMode(true);
    return true;
}

std::shared_ptr<InvasionPVManager::TaskQueueEvent> InvasionPVManager::CreateEndEvent() {
    const auto pvid = IPV::Activity::TryGetPVID(int(IPV::Activity::MainID::System), int(SubID::PlayEndPV));
    const auto tasks = pvid ? m_ProductController.GetEvent(*pvid) : std::nullopt;
    if (!tasks) {
        return nullptr;
    }
    auto end = std::make_shared<TaskQueueEvent>(*this, Bind(&InvasionPVManager::EndCinematics));
    end->AddRange(*tasks);
    return end;
}

void InvasionPVManager::EndCinematics() {
    SetCinematicMode(false);
    RunAsyncTaskQueue();
    if (SharedObjects::IsExist()) {
        Hub().RecallDescriptionPopups(transit::Home_InvasionTop);
    }
}

bool InvasionPVManager::RunAsyncTaskQueue() {
    bool any = false;
    for (const auto& queue : m_AsyncTaskQueue) {
        // Run stands left of the ||, so every queue is started; the other way round, the first
        // that returned true would keep the rest from running.
        any = queue->Run() || any;
    }
    return any;
}

void InvasionPVManager::Stop() {
    // Release alone is called: Cleanup would also mark the entries seen and run end actions, which
    // could queue events or start the ambient animations in the middle of the drop.
    for (const auto& event : m_TaskQueue) {
        event->Release();
    }
    for (const auto& event : m_EventTaskQueue) {
        event->Release();
    }
    m_TaskQueue.clear();
    m_EventTaskQueue.clear();
    SetCinematicMode(false);
    // A skip that is cut short must not leave the game at its speed, nor the next cinematics unskippable.
    if (std::exchange(_isSkip, false)) {
        Clock::SetScale(1);
    }
    SetEnable(false);
}

void InvasionPVManager::SetCinematicMode(bool on) {
    const Ref<drevan::GameManager> game = drevan::GameManager::Existing();
    // Switching off does nothing unless the game is in the cinematic status, so Stop can be called
    // with nothing playing and leaves the marquee and the top's tweens alone.
    if (!on && !(game && game->IsGameStatus(GameManager::GameStatus::InvasionPV))) {
        return;
    }
    if (game) {
        on ? game->SetGameStatus(GameManager::GameStatus::InvasionPV)
           : game->ResetGameStatus(GameManager::GameStatus::InvasionPV);
    }
    ShowOverlay(on, false);
    if (SharedObjects::IsExist()) {
        on ? Hub().MarqueeDisable() : Hub().MarqueeEnable();
    }
    if (m_InvTop) {
        on ? m_InvTop->SetOffIPVTweenner() : m_InvTop->SetOnIPVTweenner();
    }
}

void InvasionPVManager::ShowOverlay(bool show, bool immediate) {
    if (m_UIMask) {
        m_UIMask->SetActive(show);
    }
    if (m_SkipTween) {
        immediate ? m_SkipTween->SetOnImmediate(show) : m_SkipTween->SetIsOn(show);
    }
}

void InvasionPVManager::OnClickSkip() {
    Sound().PlaySeOk();
    if (!IsEnableSkip()) {
        return;
    }
    _isSkip = true;
    // The event being played stays and runs out at high speed: a skip while A plays turns the
    // queue A, B, C, End into A, speed reset, new End, with B and C marked seen.
    const std::shared_ptr<TaskQueueEvent> head = m_TaskQueue.front();
    // What was not played yet counts as seen; it is neither freed nor ended.
    for (size_t i = 1; i < m_TaskQueue.size(); ++i) {
        const auto& dropped = m_TaskQueue[i];
        dropped->KickedTimeStamp();
        if (HidesIcons(*dropped->Activity())) {
            ShowEventIcons(*dropped->Activity(), true);
        }
    }
    m_TaskQueue.clear();
    // Only the model vanishes; the head's remaining steps still run, so that it ends through its
    // normal Cleanup.
    head->SetHide();
    m_TaskQueue.push_back(head);
    Clock::SetScale(kSkipTimeScale);
    // The speed is restored by an event of its own, whose end action runs after the head has ended
    // and before the closing event starts. Until then _isSkip refuses another skip.
    auto endOfSkip = std::make_shared<TaskQueueEvent>(*this, Bind([this] {
        Clock::SetScale(1);
        _isSkip = false;
    }));
    endOfSkip->Add(std::make_shared<InvasionPVTaskQueue::IPVTemplete>());
    m_TaskQueue.push_back(std::move(endOfSkip));
    // The clear above also removed the earlier closing event, so a new one is built.
    if (auto end = CreateEndEvent()) {
        m_TaskQueue.push_back(std::move(end));
    }
}

void InvasionPVManager::ShowEventIcons(const IPVActivityBase& activity, bool show) const {
    if (!m_InvMapUI) {
        return;
    }
    for (const int ward : activity.GetWardIDs()) {
        if (const Ref<EventObject> icon = m_InvMapUI->GetEventObject(ward)) {
            show ? icon->SetShow() : icon->SetHide();
        }
    }
}

std::shared_ptr<InvasionPVTaskQueue::ITaskQueueEvent>
InvasionPVManager::PlayEvent(int eventId, std::shared_ptr<IPVActivityBase> activity, Callback<void()> onEnd) {
    // For an unknown id nothing is queued and the end action is never called, so a caller that
    // counts on it must look at the returned null.
    auto tasks = m_EventController.GetEvent(eventId);
    if (!tasks) {
        return nullptr;
    }
    auto event = std::make_shared<TaskQueueEvent>(*this, std::move(activity), std::move(onEnd));
    event->AddRange(*tasks);
    m_EventTaskQueue.push_back(event);
    return event;
}

void InvasionPVManager::PlayEvent(std::shared_ptr<TaskQueueBase> task) {
    auto event = std::make_shared<TaskQueueEvent>(*this, nullptr);
    event->Add(std::move(task));
    m_EventTaskQueue.push_back(std::move(event));
}

SharedObjects& InvasionPVManager::SharedObject() const {
    return Hub();
}

drevan::GameManager& InvasionPVManager::GameManager() const {
    return drevan::GameManager::Instance();
}

void InvasionPVManager::OnFrame() {
    if (!m_TaskQueue.empty()) {
        // The copy keeps the event alive after it leaves the queue, until Cleanup has returned.
        // The head gets one Update per frame, so the next cinematic starts a frame after this one
        // ends.
        const std::shared_ptr<TaskQueueEvent> head = m_TaskQueue.front();
        if (!head->Update()) {
            // Its end action may queue or drop events.
            if (!m_TaskQueue.empty() && m_TaskQueue.front() == head) {
                m_TaskQueue.pop_front();
            }
            head->Cleanup();
        }
    }
    // Events that end actions or steps add are reached in the same pass.
    for (size_t i = 0; i < m_EventTaskQueue.size();) {
        const std::shared_ptr<TaskQueueEvent> event = m_EventTaskQueue[i];
        if (event->Update()) {
            ++i;
            continue;
        }
        // Erased before its end action runs: that action may append to the list, and the index
        // then already points at the following event.
        m_EventTaskQueue.erase(m_EventTaskQueue.begin() + ptrdiff_t(i));
        event->Cleanup();
    }
}

} // namespace drevan
