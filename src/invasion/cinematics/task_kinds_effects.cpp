/*
 * Adds effects, sound and text to a cinematic. An effect made by one step is kept in a numbered
 * channel of the ITaskQueueEvent, and later steps fade or stop it through that number, so they do
 * nothing unless the channel was filled before them. A trigger number, taken from a unit's kind, a
 * side, the settings or a random draw, is sent to the effect as it starts. During a skip no new
 * effect, music, sound or voice begins, while a fade goes straight to its end value.
 */
#include "assets/sound/sound_manager.h"
#include "battle/presentation/characters/view_actor.h"
#include "battle/presentation/effects/effect_manager.h"
#include "battle/presentation/effects/ui_vfx_instance.h"
#include "data/text/localize.h"
#include "engine/archives/object_template.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/ui_rect.h"
#include "invasion/cinematics/message_window.h"
#include "invasion/cinematics/task_helpers.h"
#include "invasion/cinematics/tasks.h"
#include "invasion/map/event_object.h"
#include "invasion/map/map_ui.h"
#include "invasion/model/invasion_info.h"
#include "units/params/chara_param.h"

namespace drevan::InvasionPVTaskQueue {

SCHEMA(IPVPlayEffect, FIELDS(m_Type, m_Channel, m_Scale, m_EffectName, m_Offset, m_Trigger, m_TriggerNo, m_Layer));
SCHEMA(IPVStopEffect, FIELDS(m_Channel));
SCHEMA(IPVEditEffectOpacity, FIELDS(m_Channel, m_Opacity, m_Time));
SCHEMA(IPVPlayBgm, FIELDS(m_BgmId));
SCHEMA(IPVPlaySe, FIELDS(m_SeId));
SCHEMA(IPVPlayVoice, FIELDS(m_VoiceCue));
SCHEMA(IPVMessageWindow, FIELDS(m_Type, m_Explanation, m_Offset, m_Time));

namespace {

// The inner effect can be missing even when its holder is there, so callers check the result once
// for both cases.
Ref<LumoInstance> LumoOf(const Ref<UIVFXInstanceLumo>& instance) {
    return instance ? instance->lumo : nullptr;
}

} // namespace

Routine IPVPlayEffect::OnUpdate(ITaskQueueEvent* task) {
    const IInvasionPVManager& ipv = task->IPV();
    // Leaves before the channel is touched, so during a skip it keeps what it held.
    if (ipv.IsSkip()) {
        co_return;
    }
    Vec3 scale{float(m_Scale)};
    Ref<SceneObject> parent;
    Vec3 position(m_Offset, 0);
    // A ward without a place on the map has no parent for an effect: none is made, and the channel is emptied.
    const auto* ward = ipv.GetWard(GetWardID());
    switch (m_Type) {
    case Type::Chara:
        parent = ipv.CharaEffectRoot();
        // With an offset of (10, 5) and a model at (30, 2), the effect goes to (-20, 7). Without a
        // model the plain offset is used.
        if (const Ref<ViewActor> model = task->ViewModel()) {
            // Mirrored on x, as the holder of the model is.
            position = Vec3(m_Offset.x - model->position.x, m_Offset.y + model->position.y, 0);
        }
        break;
    case Type::Map: parent = ward ? ward->GetTransform() : nullptr; break;
    case Type::MapNo:
        parent = ward ? ward->GetTransform() : nullptr;
        // Unlike Type::Map, this adds the ward's own offset and scale: m_Scale 2 with an effect
        // scale of 0.5 gives 1.
        if (ward) {
            position = Vec3(m_Offset + ward->GetOffset(), 0);
            scale *= ward->GetEffectScale();
        }
        break;
    default: break;
    }
    Ref<UIVFXInstanceLumo> effect;
    if (parent && EffectManager::IsExist()) {
        effect = EffectManager::Instance().CreateInvasionUIEffect(m_EffectName, parent, position, scale, m_Layer);
    }
    KickTrigger(*task, effect, m_TriggerNo);
    task->SetEffectChannel(effect, m_Channel);
}

// Chooses where the trigger number comes from. The overloads of KickTrigger differ by their second
// argument: an int is a unit's id and an InvasionSide is a side. A ready number must go to
// KickTriggerNo, or it would be taken for a unit.
void IPVPlayEffect::KickTrigger(ITaskQueueEvent& task, const Ref<UIVFXInstanceLumo>& instance, int triggerNo) const {
    if (!instance) {
        return;
    }
    using Trigger = IPVEffect::EffectTrigger;
    switch (Trigger(m_Trigger)) {
    case Trigger::Attribute: KickTrigger(instance, GetUnitID()); break;
    case Trigger::Random: KickTriggerRandom(instance); break;
    case Trigger::Affiliation: KickTrigger(instance, Invasion().GetAffiliation()); break;
    case Trigger::TriggerNo: KickTriggerNo(instance, triggerNo); break;
    case Trigger::RaidAffiliation: KickTrigger(instance, GetAffiliation()); break;
    case Trigger::EnemyAffiliation: KickTrigger(instance, Invasion().GetEnemyAffiliation()); break;
    default: break;
    }
    (void)task;
}

void IPVPlayEffect::KickTrigger(const Ref<UIVFXInstanceLumo>& instance, int unitId) {
    // The number of the unit's kind is itself the trigger. An id of 0 or less, or one that the
    // master data lacks, sends none.
    if (const auto unit = unitId > 0 ? FindUnit(unitId) : nullptr) {
        KickTriggerNo(instance, int(unit->kind()));
    }
}

void IPVPlayEffect::KickTriggerRandom(const Ref<UIVFXInstanceLumo>& instance) {
    const Ref<LumoInstance> lumo = LumoOf(instance);
    if (!lumo) {
        return;
    }
    // Bit i of the mask stands for trigger i + 1, so a mask of 5, with bits 0 and 2 set, leaves
    // triggers 1 and 3 to draw from. An empty mask sends nothing.
    std::vector<int> candidates;
    const uint32_t valid = lumo->TriggerValid();
    for (int i = 0; i < 32; ++i) {
        if (valid & (1u << i)) {
            candidates.push_back(i + 1);
        }
    }
    if (!candidates.empty()) {
        lumo->KickTrigger(candidates[size_t(Random::Decor::Range(0, int(candidates.size())))]);
    }
}

void IPVPlayEffect::KickTrigger(const Ref<UIVFXInstanceLumo>& instance, InvasionSide affiliation) {
    // A side without a trigger comes back as -1 and is dropped here, before it can reach the
    // effect.
    if (const int trigger = GetAffiliationTrigger(affiliation); trigger >= 0) {
        KickTriggerNo(instance, trigger);
    }
}

void IPVPlayEffect::KickTriggerNo(const Ref<UIVFXInstanceLumo>& instance, int triggerNo) {
    if (const Ref<LumoInstance> lumo = LumoOf(instance)) {
        lumo->KickTrigger(triggerNo);
    }
}

int IPVPlayEffect::GetAffiliationTrigger(InvasionSide affiliation) {
    switch (affiliation) {
    case InvasionSide::Drevan: return 1;
    case InvasionSide::Human: return 2;
    case InvasionSide::Jestwood: return 3;
    default: return -1;
    }
}

Routine IPVStopEffect::OnUpdate(ITaskQueueEvent* task) {
    if (const Ref<UIVFXInstanceLumo> effect = task->GetEffectChannel(m_Channel)) {
        effect->Delete();
        // The channel is emptied along with the effect, so that a later step does not find the
        // deleted one.
        task->SetEffectChannel(nullptr, m_Channel);
    }
    co_return;
}

bool IPVEditEffectOpacity::SetOpacity(const Ref<LumoInstance>& effect, float opacity) {
    if (!effect) {
        return false;
    }
    effect->Opacity = opacity;
    return true;
}

// Fades the effect that the channel holds as the step begins. The reference is kept, so the fade
// stays with that effect even if the channel is given another meanwhile. From 1 to 0.2, halfway
// gives 0.6.
Routine IPVEditEffectOpacity::OnUpdate(ITaskQueueEvent* task) {
    const Ref<UIVFXInstanceLumo> effect = task->GetEffectChannel(m_Channel);
    if (!effect) {
        co_return;
    }
    const float from = effect->lumo ? effect->lumo->Opacity : 0;
    const float to = m_Opacity;
    // The effect may end by itself meanwhile; setting it then does nothing.
    co_await Progress(m_Time, &task->IPV(), [&](float t) { SetOpacity(LumoOf(effect), from + (to - from) * t); });
    // Progress ends short of the goal, so the exact value is set here, also after a skip or with a
    // time of 0.
    SetOpacity(LumoOf(effect), to);
}

Routine IPVPlayBgm::OnUpdate(ITaskQueueEvent* task) {
    if (!task->IPV().IsSkip()) {
        Sound().PlayBgm(m_BgmId);
    }
    co_return;
}

Routine IPVPlaySe::OnUpdate(ITaskQueueEvent* task) {
    if (!task->IPV().IsSkip()) {
        Sound().PlaySe(m_SeId);
    }
    co_return;
}

Routine IPVPlayVoice::OnUpdate(ITaskQueueEvent* task) {
    const Ref<ViewActor> model = task->ViewModel();
    if (!task->IPV().IsSkip() && model) {
        const std::string name(EnumName(m_VoiceCue));
        // A cue whose value has no name is asked for by its number as text, so 57 becomes "57".
        model->PlayVoice(name.empty() ? std::to_string(int(m_VoiceCue)) : name);
    }
    co_return;
}

// Hangs the window beside the ward's icon when the type is Map and there is such an icon. In other
// cases it goes to the middle of the UI root's anchor with its rotation reset.
void IPVMessageWindow::SetParent(InvasionMessageWindowAnimController& window, ITaskQueueEvent& task) const {
    SceneObject& object = window.object();
    const Ref<MapUI> map = task.IPV().InvMap();
    const Ref<EventObject> icon = m_Type == Type::Map && map ? map->GetEventObject(GetWardID()) : nullptr;
    if (icon) {
        object.SetParent(icon->object().parent());
        object.SetPosition(icon->object().position());
        return;
    }
    if (const Ref<SceneObject> root = task.IPV().UIRoot()) {
        object.SetParent(root);
    }
    object.SetPosition(Vec3(0));
    object.SetLocalRotation(Quat(1, 0, 0, 0));
    if (const Ref<UiRect> rect = object.rect()) {
        rect->SetAnchoredPosition(Vec2(0));
        // Drops the depth and keeps the x and y that the anchored position has just given.
        object.SetLocalPosition(Vec3(Vec2(object.localPosition()), 0));
    }
}

Routine IPVMessageWindow::OnUpdate(ITaskQueueEvent* task) {
    // The step's own text is a key for localization and goes before the general explanation. If
    // the text comes out empty, no window is made.
    const std::string text = m_Explanation.empty() ? GetExplanation() : GetLocalizedString(m_Explanation);
    const auto original = IPVAnimation::LoadMessageWindowAnimController();
    const Ref<SceneObject> parent = task->IPV().UIRoot();
    if (text.empty() || !original || !parent) {
        co_return;
    }
    const Ref<InvasionMessageWindowAnimController> window =
        original->Instantiate(parent)->GetComponent<InvasionMessageWindowAnimController>();
    if (!window) {
        co_return;
    }
    SetParent(*window, *task);
    SceneObject& object = window->object();
    // Added after SetParent, which would otherwise overwrite it, so the offset counts from the
    // icon or from the anchor.
    object.SetLocalPosition(object.localPosition() + Vec3(m_Offset, 0));
    object.SetLocalScale(Vec3(1));
    window->Run(text, m_Time, IsAdjustMsgWindow());
    // The window's object has to be doomed before the next step may follow; this routine does not
    // remove it.
    while (window && !window->object().doomed()) {
        co_await NextFrame();
    }
}

} // namespace drevan::InvasionPVTaskQueue
