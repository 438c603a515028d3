#include "assets/sound/sound_manager.h"
#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/ui_rect.h"
#include "invasion/cinematics/animation_receiver.h"
#include "invasion/cinematics/tasks.h"
#include "invasion/map/event_object.h"
#include "invasion/map/map_ui.h"
#include "invasion/model/invasion_info.h"

namespace drevan::InvasionPVTaskQueue {

SCHEMA(IPVMoveTo, FIELDS(m_Time));
SCHEMA(IPVReturnCamera, FIELDS(m_Time));
SCHEMA(IPVScaleTo, FIELDS(m_ScaleTo, m_Time));
SCHEMA(IPVShowMapIcon);
SCHEMA(IPVWaitTime, FIELDS(m_WaitTime));
SCHEMA(IPVPlayEvent, FIELDS(m_EventTarget, m_EventHowToPlay, m_EventId));
SCHEMA(IPVPlaySe, FIELDS(m_SeId));
SCHEMA(IPVTemplete);
SCHEMA(IPVRaidDamageNumber, FIELDS(m_OccurRange, m_FallRangeX, m_FallY));

namespace {

using Reader = std::shared_ptr<TaskQueueBase> (*)(std::string_view json);

template <class Kind>
std::shared_ptr<TaskQueueBase> Read(std::string_view json) {
    auto task = std::make_shared<Kind>();
    FromJson(json, *task);
    return task;
}

// Every kind that a stored list may name. Those without a reader are not built: an entry of one is left out of its
// list, and the sample's lists name none of them.
const std::map<std::string_view, Reader> kKinds = {
    {"IPVMoveTo", Read<IPVMoveTo>},
    {"IPVReturnCamera", Read<IPVReturnCamera>},
    {"IPVScaleTo", Read<IPVScaleTo>},
    // Not built: shaking the map, selecting a ward, a marker's animation and the scrolling notice.
    {"IPVShakeCamera", nullptr},
    {"IPVSelectMap", nullptr},
    {"IPVShowMapIcon", Read<IPVShowMapIcon>},
    {"IPVPlayAnimateMapIcon", nullptr},
    {"IPVShowMarquee", nullptr},
    // Not built: the unit's model, its motions and the occurrence productions.
    {"IPVLoadModel", nullptr},
    {"IPVAppearPoint", nullptr},
    {"IPVUnloadModel", nullptr},
    {"IPVPlayMotion", nullptr},
    {"IPVPlayAnimate", nullptr},
    {"IPVPlayAnimateChara", nullptr},
    // Not built: effects, music, voices and message windows.
    {"IPVPlayEffect", nullptr},
    {"IPVStopEffect", nullptr},
    {"IPVEditEffectOpacity", nullptr},
    {"IPVPlayBgm", nullptr},
    {"IPVPlaySe", Read<IPVPlaySe>},
    {"IPVPlayVoice", nullptr},
    {"IPVMessageWindow", nullptr},
    {"IPVWaitTime", Read<IPVWaitTime>},
    // Not built: random waits and switching input back on.
    {"IPVWaitTimeRandom", nullptr},
    {"IPVPlayEvent", Read<IPVPlayEvent>},
    {"IPVInputOn", nullptr},
    {"IPVTemplete", Read<IPVTemplete>},
    {"IPVRaidCutIn", nullptr}, // TODO(raid): the raid's cut-in.
    {"IPVRaidDamageNumber", Read<IPVRaidDamageNumber>},
};

constexpr std::string_view kNamespace = "InvasionPVTaskQueue.";

double Now() {
    return Clock::realTime();
}

// Calls `step` once a frame with the part of `time` gone by, until it is all gone or the player skips; a player
// that is not given is not asked.
Routine Progress(float time, const IInvasionPVManager* ipv, Callback<void(float)> step) {
    if (time <= 0) {
        co_return;
    }
    const double start = Now();
    for (float elapsed = 0; elapsed < time && !(ipv && ipv->IsSkip()); elapsed = float(Now() - start)) {
        step(elapsed / time);
        co_await NextFrame();
    }
}

// Moves the map's content so that its local position becomes `to`.
void MoveMapTo(MapUI& map, Vec2 to) {
    map.UpdateMove(to - Vec2(map.MapObjTransform()->object().localPosition()));
}

void ZoomMapTo(MapUI& map, float scale) {
    map.UpdateZoom(map.scale() - scale);
}

Vec2 Destination(const IInvasionPVManager& ipv, MapUI& map, int wardId) {
    const auto* ward = ipv.GetWard(wardId);
    const UiRect& content = *map.MapObjTransform();
    if (!ward || !ward->GetTransform()) {
        return Vec2(content.object().localPosition());
    }
    return Vec2(TaskQueueBase::CalcDestination(*ward->GetTransform(), content));
}

} // namespace

std::shared_ptr<TaskQueueBase> ReadTask(std::string_view type, std::string_view json) {
    std::string_view name = type.substr(0, type.find(','));
    while (!name.empty() && name.back() == ' ') {
        name.remove_suffix(1);
    }
    if (!name.starts_with(kNamespace)) {
        return nullptr;
    }
    const auto kind = kKinds.find(name.substr(kNamespace.size()));
    if (kind == kKinds.end() || !kind->second) {
        return nullptr;
    }
    try {
        return kind->second(json);
    } catch (const JsonError&) {
        return nullptr;
    }
}

std::shared_ptr<ObjectTemplate> IPVAnimation::LoadRaidDamageNumber() {
    return Resources::Find<ObjectTemplate>(PATH_RAID_DMGNUMBER);
}

Routine IPVMoveTo::OnUpdate(ITaskQueueEvent* task) {
    const IInvasionPVManager& ipv = task->IPV();
    const Ref<MapUI> map = ipv.InvMap();
    if (!map) {
        co_return;
    }
    const int ward = GetWardID();
    const Vec2 from(map->MapObjTransform()->object().localPosition());
    // The goal is found afresh each frame, for a zoom that runs beside.
    co_await Progress(m_Time, &ipv, [&](float t) { MoveMapTo(*map, Mix(from, Destination(ipv, *map, ward), t)); });
    MoveMapTo(*map, Destination(ipv, *map, ward));
}

Routine IPVReturnCamera::OnUpdate(ITaskQueueEvent* task) {
    const Ref<MapUI> map = task->IPV().InvMap();
    if (!map) {
        co_return;
    }
    const Vec2 from(map->MapObjTransform()->object().localPosition());
    const float fromScale = map->MapObjTransform()->object().localScale().x;
    co_await Progress(m_Time, nullptr, [&](float t) {
        ZoomMapTo(*map, fromScale + (MapUI::MinScale - fromScale) * t);
        MoveMapTo(*map, Mix(from, Vec2(0), t));
    });
    ZoomMapTo(*map, MapUI::MinScale);
    MoveMapTo(*map, Vec2(0));
}

Routine IPVScaleTo::OnUpdate(ITaskQueueEvent* task) {
    const IInvasionPVManager& ipv = task->IPV();
    const Ref<MapUI> map = ipv.InvMap();
    if (!map) {
        co_return;
    }
    const float fromScale = map->MapObjTransform()->object().localScale().x;
    const float toScale = Clamp(m_ScaleTo, MapUI::MinScale, MapUI::MaxScale);
    co_await Progress(m_Time, &ipv, [&](float t) { ZoomMapTo(*map, fromScale + (toScale - fromScale) * t); });
    ZoomMapTo(*map, toScale);
}

Routine IPVShowMapIcon::OnUpdate(ITaskQueueEvent* task) {
    if (const Ref<MapUI> map = task->IPV().InvMap()) {
        if (const Ref<EventObject> icon = map->GetEventObject(GetWardID())) {
            icon->SetShow();
        }
    }
    co_return;
}

Routine IPVWaitTime::OnUpdate(ITaskQueueEvent* task) {
    const double start = Now();
    while (m_WaitTime > float(Now() - start) && !task->IPV().IsSkip()) {
        co_await NextFrame();
    }
}

std::vector<std::shared_ptr<IPVActivityBase>>
IPVPlayEvent::CreateMapActivity(WardActivity wardActivity, InvasionSide affiliation, bool equal) const {
    std::vector<std::shared_ptr<IPVActivityBase>> activities;
    const WardInfos wards = GetWardInfos();
    for (size_t i = 0; i < wards.size(); ++i) {
        if (wards[i].Activity() == wardActivity && (wards[i].Affiliation() == affiliation) == equal) {
            auto copy = Activity->Clone();
            copy->SetWardIndex(int(i));
            activities.push_back(std::move(copy));
        }
    }
    return activities;
}

std::vector<std::shared_ptr<IPVActivityBase>> IPVPlayEvent::CreateActivity() const {
    using Target = IPVEvent::PlayEventTarget;
    switch (Target(m_EventTarget)) {
    case Target::OccurMap: return CreateMapActivity(WardActivity::Occur, InvasionSide::Max, false);
    case Target::AttackMap: return CreateMapActivity(WardActivity::Attack, InvasionSide::Max, false);
    case Target::MoveArea: return CreateMapActivity(WardActivity::Move, InvasionSide::Max, false);
    case Target::AttackMapAllyAffiliation:
        return CreateMapActivity(WardActivity::Attack, Invasion().GetAffiliation(), true);
    case Target::AttackMapEnemyAffiliation:
        return CreateMapActivity(WardActivity::Attack, Invasion().GetEnemyAffiliation(), true);
    default: return {std::make_shared<InvasionPVActivity::IPVActivityEmpty>()};
    }
}

Routine IPVPlayEvent::OnUpdate(ITaskQueueEvent* task) {
    const auto activities = CreateActivity();
    if (activities.empty()) {
        co_return;
    }
    const auto attr = IPVEvent::ConvertAttr(IPVEvent::PlayEventHowToPlay(m_EventHowToPlay));
    const bool waitAll = IPVEvent::IsAttr(attr, IPVEvent::PlayEventHowToPlayAttr::WaitAttr);
    const bool inOrder = IPVEvent::IsAttr(attr, IPVEvent::PlayEventHowToPlayAttr::OrderAttr);
    m_IsWait = waitAll;
    // Shared with the end actions, which may come after this task has gone.
    struct Progress {
        int remaining = 0;
        bool waiting = false;
    };
    const auto progress = std::make_shared<Progress>();
    for (const auto& activity : activities) {
        progress->waiting = inOrder;
        const auto playing = task->IPV().PlayEvent(m_EventId, activity, [progress] {
            progress->waiting = false;
            --progress->remaining;
        });
        if (!playing) {
            m_IsWait = false;
            co_return;
        }
        ++progress->remaining;
        while (progress->waiting) {
            co_await NextFrame();
        }
    }
    while (waitAll && progress->remaining >= 1) {
        co_await NextFrame();
    }
    m_IsWait = false;
}

Routine IPVPlaySe::OnUpdate(ITaskQueueEvent* task) {
    if (!task->IPV().IsSkip()) {
        Sound().PlaySe(m_SeId);
    }
    co_return;
}

Routine IPVTemplete::OnUpdate(ITaskQueueEvent*) {
    co_return;
}

bool IPVRaidDamageNumber::SetParent(IPVBoundingNumber& number, ITaskQueueEvent& task) const {
    SceneObject& object = number.object();
    const Ref<MapUI> map = task.IPV().InvMap();
    const Ref<EventObject> icon = map ? map->GetEventObject(GetWardID()) : Ref<EventObject>();
    if (icon) {
        object.SetParent(icon->object().parent());
        object.SetPosition(icon->object().position());
        return true;
    }
    const auto* ward = task.IPV().GetWard(GetWardID());
    if (ward && ward->GetTransform()) {
        object.SetPosition(ward->GetTransform()->position());
    }
    object.SetLocalRotation(Quat(1, 0, 0, 0));
    object.SetLocalScale(Vec3(1));
    if (const Ref<UiRect> rect = object.rect()) {
        rect->SetAnchoredPosition(Vec2(0));
    }
    return false;
}

Routine IPVRaidDamageNumber::OnUpdate(ITaskQueueEvent* task) {
    const auto original = IPVAnimation::LoadRaidDamageNumber();
    const WardInfo* entry = GetWardInfo();
    const Ref<SceneObject> parent = task->IPV().CharaEffectRoot();
    if (!original || !entry || !parent) {
        co_return;
    }
    const int damage = entry->Param();
    const InvasionSide side = entry->Affiliation();
    const Ref<IPVBoundingNumber> number = original->Instantiate(parent)->GetComponent<IPVBoundingNumber>();
    if (!number) {
        co_return;
    }
    SetParent(*number, *task);
    SceneObject& object = number->object();
    const auto* ward = task->IPV().GetWard(entry->WardId());
    const Vec2 offset = ward ? ward->GetOffset() : Vec2(0);
    object.SetLocalPosition(object.localPosition() + Vec3(offset, 0));
    object.SetLocalScale(Vec3(1));
    const float occurX = Random::Range(-m_OccurRange.x, m_OccurRange.x);
    const float occurY = Random::Range(-m_OccurRange.y, m_OccurRange.y);
    const float fallX = Random::Range(-m_FallRangeX, m_FallRangeX);
    number->PlayBounding(occurX, occurY, occurX + fallX, occurY + m_FallY, damage);
    number->SetColor(side);
    while (number && !number->object().doomed()) {
        co_await NextFrame();
    }
}

} // namespace drevan::InvasionPVTaskQueue
