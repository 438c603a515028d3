/*
 * Turns the stored steps of an invasion cinematic into task objects, and plays those that move the
 * map, wait, start nested events or show the raid's productions. ReadTask picks a reader by class
 * name and returns a task filled with its settings. The task's OnUpdate is a routine that reaches
 * the map, the top screen and the shared objects through the ITaskQueueEvent it is given. Moves
 * and zooms run on Progress, which stops short of the end, so they set their final value
 * themselves. End actions of animations and events write to shared flags, which the waiting
 * routines poll once a frame.
 */
#include "assets/loaders/portrait_asset_holder.h"
#include "assets/sound/sound_manager.h"
#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/ui_rect.h"
#include "invasion/cinematics/animation_receiver.h"
#include "invasion/cinematics/raid_cut_in_anim_controller.h"
#include "invasion/cinematics/task_helpers.h"
#include "invasion/cinematics/tasks.h"
#include "invasion/map/event_object.h"
#include "invasion/map/map_ui.h"
#include "invasion/model/invasion_info.h"
#include "invasion/model/ward_data.h"
#include "invasion/top/invasion_top.h"
#include "shell/game_manager.h"
#include "shell/shared_objects.h"
#include "units/master/master_data_holder.h"
#include "units/params/chara_param.h"

namespace drevan::InvasionPVTaskQueue {

SCHEMA(IPVMoveTo, FIELDS(m_Time));
SCHEMA(IPVReturnCamera, FIELDS(m_Time));
SCHEMA(IPVScaleTo, FIELDS(m_ScaleTo, m_Time));
SCHEMA(IPVShakeCamera, FIELDS(m_ShakeX, m_ShakeY, m_Time, m_Process));
SCHEMA(IPVSelectMap);
SCHEMA(IPVShowMapIcon);
SCHEMA(IPVPlayAnimateMapIcon, FIELDS(m_AnimIndex));
SCHEMA(IPVShowMarquee);
SCHEMA(IPVWaitTime, FIELDS(m_WaitTime));
SCHEMA(IPVWaitTimeRandom, FIELDS(m_WaitTimeMin, m_WaitTimeMax));
SCHEMA(IPVPlayEvent, FIELDS(m_EventTarget, m_EventHowToPlay, m_EventId));
SCHEMA(IPVInputOn);
SCHEMA(IPVTemplete);
SCHEMA(IPVRaidCutIn);
SCHEMA(IPVRaidDamageNumber, FIELDS(m_OccurRange, m_FallRangeX, m_FallY));

namespace {

using Reader = std::shared_ptr<TaskQueueBase> (*)(std::string_view json);

// Makes a default task of one kind and lays the stored settings over it. One instance per kind
// gives kKinds function pointers of a single type. A JsonError is not caught here: it passes to
// ReadTask, and the half-read task goes with it.
template <class Kind>
std::shared_ptr<TaskQueueBase> Read(std::string_view json) {
    auto task = std::make_shared<Kind>();
    FromJson(json, *task);
    return task;
}

// Every kind that a stored list may name.
const std::map<std::string_view, Reader> kKinds = {
    {"IPVMoveTo", Read<IPVMoveTo>},
    {"IPVReturnCamera", Read<IPVReturnCamera>},
    {"IPVScaleTo", Read<IPVScaleTo>},
    {"IPVShakeCamera", Read<IPVShakeCamera>},
    {"IPVSelectMap", Read<IPVSelectMap>},
    {"IPVShowMapIcon", Read<IPVShowMapIcon>},
    {"IPVPlayAnimateMapIcon", Read<IPVPlayAnimateMapIcon>},
    {"IPVShowMarquee", Read<IPVShowMarquee>},
    {"IPVLoadModel", Read<IPVLoadModel>},
    {"IPVAppearPoint", Read<IPVAppearPoint>},
    {"IPVUnloadModel", Read<IPVUnloadModel>},
    {"IPVPlayMotion", Read<IPVPlayMotion>},
    {"IPVPlayAnimate", Read<IPVPlayAnimate>},
    {"IPVPlayAnimateChara", Read<IPVPlayAnimateChara>},
    {"IPVPlayEffect", Read<IPVPlayEffect>},
    {"IPVStopEffect", Read<IPVStopEffect>},
    {"IPVEditEffectOpacity", Read<IPVEditEffectOpacity>},
    {"IPVPlayBgm", Read<IPVPlayBgm>},
    {"IPVPlaySe", Read<IPVPlaySe>},
    {"IPVPlayVoice", Read<IPVPlayVoice>},
    {"IPVMessageWindow", Read<IPVMessageWindow>},
    {"IPVWaitTime", Read<IPVWaitTime>},
    {"IPVWaitTimeRandom", Read<IPVWaitTimeRandom>},
    {"IPVPlayEvent", Read<IPVPlayEvent>},
    {"IPVInputOn", Read<IPVInputOn>},
    {"IPVTemplete", Read<IPVTemplete>},
    {"IPVRaidCutIn", Read<IPVRaidCutIn>},
    {"IPVRaidDamageNumber", Read<IPVRaidDamageNumber>},
};

// Stored type names carry this prefix, while the keys of kKinds do not. A new kind needs its entry
// there as well as its class, or ReadTask answers null for it.
constexpr std::string_view kNamespace = "InvasionPVTaskQueue.";

// Moves the map's content so that its local position becomes `to`.
void MoveMapTo(MapUI& map, Vec2 to) {
    // UpdateMove takes a distance, not a place. With the content at (30, 0) and a goal of (50, 10)
    // it gets (20, 10).
    map.UpdateMove(to - Vec2(map.MapObjTransform()->object().localPosition()));
}

// Like MoveMapTo, hands over a difference: from a scale of 1.25 to one of 2 it passes 0.75.
void ZoomMapTo(MapUI& map, float scale) {
    map.UpdateZoom(map.scale() - scale);
}

// Where the content must go for the ward to be in view. A ward that is unknown or has no transform
// gives the content's present position, so that the move which asked stays where it is.
Vec2 Destination(const IInvasionPVManager& ipv, MapUI& map, int wardId) {
    const auto* ward = ipv.GetWard(wardId);
    const UiRect& content = *map.MapObjTransform();
    if (!ward || !ward->GetTransform()) {
        return Vec2(content.object().localPosition());
    }
    return Vec2(TaskQueueBase::CalcDestination(*ward->GetTransform(), content));
}

} // namespace

double Now() {
    return Clock::realTime();
}

Routine Progress(float time, const IInvasionPVManager* ipv, Callback<void(float)> step) {
    // Keeps the division below from meeting a time of 0.
    if (time <= 0) {
        co_return;
    }
    const double start = Now();
    // The first step gets 0 and none gets 1: with a time of 2, frames at 0, 0.5 and 1.9 seconds
    // give 0, 0.25 and 0.95, and a frame at 2 ends the loop. Callers therefore set the end value
    // after the wait, which also covers a skip and a time of 0.
    for (float elapsed = 0; elapsed < time && !(ipv && ipv->IsSkip()); elapsed = float(Now() - start)) {
        step(elapsed / time);
        co_await NextFrame();
    }
}

std::shared_ptr<CharaParam> FindUnit(int unitId) {
    // The master data is asked first, so that no CharaParam is built for an id it does not hold.
    // Callers take the null as a reason to do nothing.
    return MasterData().masterUnitInfos.Find(unitId) ? std::make_shared<CharaParam>(0, unitId) : nullptr;
}

Ref<SceneObject> MakeProduction(const std::shared_ptr<ObjectTemplate>& original, const Ref<SceneObject>& parent) {
    if (!original || !parent) {
        return nullptr;
    }
    const Ref<SceneObject> production = original->Instantiate(parent);
    TaskQueueBase::SetParent(*parent, *production);
    return production;
}

// Takes its arguments by value, since the routine lives on across frames and must own what it
// uses. A null production ends it at once, and one without a receiver is removed with no wait.
Routine PlayProduction(Ref<SceneObject> production, std::shared_ptr<InvasionPVActivity::IPVActivityBase> activity) {
    const Ref<IPVAnimationEventReceiver> receiver =
        production ? production->GetComponentInTree<IPVAnimationEventReceiver>() : nullptr;
    if (receiver) {
        receiver->PlayAnimation(std::move(activity), {});
    }
    // The production can be destroyed from elsewhere between two frames, so it is checked again
    // before the receiver is asked. A skip is not looked at here: the wait lasts as long as the
    // animation.
    while (production && !production->doomed() && receiver && receiver->IsAnimation()) {
        co_await NextFrame();
    }
    // A production that is already on its way out must not be destroyed a second time.
    if (production && !production->doomed()) {
        Destroy(production);
    }
}

// Cuts the stored type down to a key of kKinds. "InvasionPVTaskQueue.IPVWaitTime , Game" loses the
// part from the comma on, then the trailing space, then the prefix, and "IPVWaitTime" is looked
// up. Without a comma, find gives npos and substr keeps the whole name.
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
    // Settings that cannot be read cost this one step and not the whole list, as the null is the
    // same answer that an unknown kind gets.
    try {
        return kind->second(json);
    } catch (const JsonError&) {
        return nullptr;
    }
}

std::shared_ptr<ObjectTemplate> IPVAnimation::LoadIPVAnimController(int animIndex) {
    // An index out of range takes the nearest entry: with five paths, 9 gives the last and -1 the
    // first.
    return Resources::Find<ObjectTemplate>(PathAnimation[size_t(Clamp(animIndex, 0, int(PathAnimation.size()) - 1))]);
}

std::shared_ptr<ObjectTemplate> IPVAnimation::LoadRaidCutInAnimController() {
    return Resources::Find<ObjectTemplate>(PATH_RAID_CUTIN);
}

std::shared_ptr<ObjectTemplate> IPVAnimation::LoadRaidDamageNumber() {
    return Resources::Find<ObjectTemplate>(PATH_RAID_DMGNUMBER);
}

std::shared_ptr<ObjectTemplate> IPVAnimation::LoadMessageWindowAnimController() {
    return Resources::Find<ObjectTemplate>(PATH_MESSAGE_WINDOW);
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
    // Whether the time ran out or the player skipped, the map ends at the same place.
    MoveMapTo(*map, Destination(ipv, *map, ward));
}

// Takes the map back to its smallest scale and to the origin, both over the same time. Progress
// gets no manager here, so a skip does not cut the return short.
Routine IPVReturnCamera::OnUpdate(ITaskQueueEvent* task) {
    const Ref<MapUI> map = task->IPV().InvMap();
    if (!map) {
        co_return;
    }
    const Vec2 from(map->MapObjTransform()->object().localPosition());
    const float fromScale = map->MapObjTransform()->object().localScale().x;
    co_await Progress(m_Time, nullptr, [&](float t) {
        // The zoom goes first. MoveMapTo measures its distance from the position at the time of
        // the call, so a shift that the zoom causes is made good in the same frame.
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
    // Clamped before the blend, so that the steps between aim at the scale that is really reached.
    // With limits of 1 and 3, a stored 5 becomes 3, and halfway from 1 the scale is 2.
    const float toScale = Clamp(m_ScaleTo, MapUI::MinScale, MapUI::MaxScale);
    co_await Progress(m_Time, &ipv, [&](float t) { ZoomMapTo(*map, fromScale + (toScale - fromScale) * t); });
    ZoomMapTo(*map, toScale);
}

// Throws the map's object to a random offset in each frame and puts it back at the end. Offsets
// are added to the cached position and not to the last one, so they do not build up into a drift.
// The first frame passes without an offset.
Routine IPVShakeCamera::OnUpdate(ITaskQueueEvent* task) {
    const IInvasionPVManager& ipv = task->IPV();
    const Ref<MapUI> map = ipv.InvMap();
    if (!map) {
        co_return;
    }
    const Vec3 cache = map->object().localPosition();
    const double start = Now();
    float elapsed = float(Now() - start);
    co_await NextFrame();
    // The second step still goes by the time measured in the first.
    for (bool second = true;; second = false) {
        if (!second) {
            elapsed = float(Now() - start);
        }
        // Comes before the divisions by m_Time: a time of 0 or less leaves the loop here on the
        // first pass.
        if (elapsed >= m_Time || ipv.IsSkip()) {
            break;
        }
        // Forte grows from nothing to the full amplitude, Decr shrinks from full to nothing, and
        // other values of m_Process keep it full. With m_ShakeX at 8 and m_Time at 2, after 0.5
        // seconds Forte gives 2 and Decr gives 6.
        Vec2 amplitude(m_ShakeX, m_ShakeY);
        if (m_Process == Process::Forte) {
            amplitude *= elapsed / m_Time;
        } else if (m_Process == Process::Decr) {
            amplitude *= 1 - elapsed / m_Time;
        }
        // Both ranges start at 0, so the map is thrown to one side of its cached position and not
        // around it.
        const float x = Random::Decor::Range(0.0f, amplitude.x);
        const float y = Random::Decor::Range(0.0f, amplitude.y);
        map->object().SetLocalPosition(cache + Vec3(x, y, 0));
        co_await NextFrame();
    }
    if (map) {
        map->object().SetLocalPosition(cache);
    }
}

// Without the top screen the ward is not looked up, and a number that has no ward leaves the
// selection as it is.
Routine IPVSelectMap::OnUpdate(ITaskQueueEvent* task) {
    const Ref<InvasionTop> top = task->IPV().InvTop();
    if (const auto ward = top ? Invasion().GetWardByNumber(GetWardID()) : nullptr) {
        top->SetSelectWard(*ward);
    }
    co_return;
}

Routine IPVShowMapIcon::OnUpdate(ITaskQueueEvent* task) {
    if (const Ref<MapUI> map = task->IPV().InvMap()) {
        if (const Ref<EventObject> icon = map->GetEventObject(GetWardID())) {
            icon->SetShow();
        }
    }
    co_return;
}

Routine IPVPlayAnimateMapIcon::OnUpdate(ITaskQueueEvent* task) {
    const Ref<MapUI> map = task->IPV().InvMap();
    const Ref<EventObject> icon = map ? map->GetEventObject(GetWardID()) : nullptr;
    // An icon that is hidden, by itself or through a parent, is passed over, and the step ends at
    // once.
    if (!icon || !icon->object().activeInHierarchy()) {
        co_return;
    }
    // Shared with the end action, which the receiver may call after this routine has been dropped.
    const auto waiting = std::make_shared<bool>(true);
    const Ref<IPVAnimationEventReceiver> receiver =
        icon->SetAnimation(Activity, m_AnimIndex, [waiting] { *waiting = false; });
    // The end action, the loss of the receiver and the end of its animation each stop the wait, so
    // an animation that finishes without calling the action does not hold up the cinematic.
    while (*waiting && receiver && receiver->IsAnimation()) {
        co_await NextFrame();
    }
}

Routine IPVShowMarquee::OnUpdate(ITaskQueueEvent* task) {
    task->IPV().SharedObject().SetMarquee(Invasion().UpdateActivityText());
    co_return;
}

namespace {

// Waits on the same real clock as Progress, and a skip ends it early. Unlike there, the manager
// must not be null.
Routine Wait(float seconds, const IInvasionPVManager* ipv) {
    const double start = Now();
    while (seconds > float(Now() - start) && !ipv->IsSkip()) {
        co_await NextFrame();
    }
}

} // namespace

Routine IPVWaitTime::OnUpdate(ITaskQueueEvent* task) {
    co_await Wait(m_WaitTime, &task->IPV());
}

Routine IPVWaitTimeRandom::OnUpdate(ITaskQueueEvent* task) {
    // The length is drawn once, as the step begins, and stays fixed for the whole wait.
    co_await Wait(Random::Decor::Range(m_WaitTimeMin, m_WaitTimeMax), &task->IPV());
}

// One activity for each ward that has the given activity and passes the test of its side. With
// `equal` true the ward's side must be `affiliation`; with false it must be a different one.
std::vector<std::shared_ptr<IPVActivityBase>>
IPVPlayEvent::CreateMapActivity(WardActivity wardActivity, InvasionSide affiliation, bool equal) const {
    std::vector<std::shared_ptr<IPVActivityBase>> activities;
    const WardInfos wards = GetWardInfos();
    for (size_t i = 0; i < wards.size(); ++i) {
        if (wards[i].Activity() == wardActivity && (wards[i].Affiliation() == affiliation) == equal) {
            auto copy = Activity->Clone();
            // The index is the ward's place in GetWardInfos(), not its id. A clone carries it, so
            // that the wards do not share one index and the task's own Activity stays as it was.
            copy->SetWardIndex(int(i));
            activities.push_back(std::move(copy));
        }
    }
    return activities;
}

// InvasionSide::Max with `equal` false lets wards of both sides through and leaves out those
// marked Max. An unlisted target gives one empty activity, so the event plays once without a ward,
// whereas a listed target that matches no ward gives an empty list and nothing plays.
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
    // OrderAttr plays the activities one after another. WaitAttr alone starts them together and
    // holds the step until the last has ended. With neither, the step starts them and is done.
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
        // Set before PlayEvent, because the end action may come within that call. Set afterwards,
        // it would overwrite the answer and the wait below would not end.
        progress->waiting = inOrder;
        const auto playing = task->IPV().PlayEvent(m_EventId, activity, [progress] {
            progress->waiting = false;
            --progress->remaining;
        });
        // An event that does not start ends the step here. Activities started earlier play on, and
        // nothing waits for them.
        if (!playing) {
            m_IsWait = false;
            co_return;
        }
        // When the end action has already come within PlayEvent, the count goes from 0 to -1 and
        // back to 0 here, so the sum is still right.
        ++progress->remaining;
        // In ordered play this also waits for the last activity, even without WaitAttr.
        while (progress->waiting) {
            co_await NextFrame();
        }
    }
    while (waitAll && progress->remaining >= 1) {
        co_await NextFrame();
    }
    m_IsWait = false;
}

Routine IPVInputOn::OnUpdate(ITaskQueueEvent* task) {
    task->IPV().GameManager().SetEventSystem(true);
    co_return;
}

Routine IPVTemplete::OnUpdate(ITaskQueueEvent*) {
    co_return;
}

// Loads the boss's portrait, plays the banner with it and gives the portrait back. A unit that the
// master data lacks, or a template that is not found, ends the step before anything is loaded.
Routine IPVRaidCutIn::OnUpdate(ITaskQueueEvent* task) {
    const auto original = IPVAnimation::LoadRaidCutInAnimController();
    const auto unit = FindUnit(GetUnitID());
    if (!original || !unit) {
        co_return;
    }
    const std::string portrait = unit->portrait();
    const auto loading = std::make_shared<bool>(true);
    const Ref<PortraitAssetHolder> portraits = task->IPV().SharedObject().charaPictureManager;
    if (portraits) {
        // Loaded or not, the cut-in plays.
        portraits->LoadAsset(portrait, [loading](const auto&) { *loading = false; }, [loading] { *loading = false; });
    } else {
        *loading = false;
    }
    while (*loading) {
        co_await NextFrame();
    }
    const Ref<SceneObject> production = MakeProduction(original, task->IPV().CharaEffectRoot());
    // The banner is dressed before PlayProduction starts its animation.
    if (const Ref<RaidCutInAnimController> cutIn =
            production ? production->GetComponentInTree<RaidCutInAnimController>() : nullptr) {
        cutIn->SetCharacter(*unit, GetAffiliation());
    }
    co_await PlayProduction(production, Activity);
    // The portrait is given back once the banner has gone, as it is on show until then. This also
    // runs when no banner could be made, so the load above does not go unanswered. The holder is
    // fetched again because frames have passed since.
    if (const Ref<PortraitAssetHolder> holder = task->IPV().SharedObject().charaPictureManager) {
        holder->Unload(portrait);
    }
}

// Hangs the number beside the ward's icon, under the same parent, and returns true. Without an
// icon it stays under the parent it was made with, is reset there and moved onto the ward if that
// has a place, and the result is false.
bool IPVRaidDamageNumber::SetParent(IPVBoundingNumber& number, ITaskQueueEvent& task) const {
    SceneObject& object = number.object();
    const Ref<MapUI> map = task.IPV().InvMap();
    const Ref<EventObject> icon = map ? map->GetEventObject(GetWardID()) : Ref<EventObject>();
    if (icon) {
        object.SetParent(icon->object().parent());
        object.SetPosition(icon->object().position());
        return true;
    }
    object.SetLocalRotation(Quat(1, 0, 0, 0));
    object.SetLocalScale(Vec3(1));
    if (const Ref<UiRect> rect = object.rect()) {
        rect->SetAnchoredPosition(Vec2(0));
    }
    // Placed last, so that nothing above moves it off the ward again.
    const auto* ward = task.IPV().GetWard(GetWardID());
    if (ward && ward->GetTransform()) {
        object.SetPosition(ward->GetTransform()->position());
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
    // The offset is local and adds to the place that SetParent has just given, so it must come
    // after that call.
    object.SetLocalPosition(object.localPosition() + Vec3(offset, 0));
    // Beside an icon, SetParent leaves the scale alone; this brings both of its outcomes to 1.
    object.SetLocalScale(Vec3(1));
    // The second point is measured from the first. With m_OccurRange (20, 10), m_FallRangeX 30 and
    // m_FallY -50, draws of 5, 4 and -12 give a start of (5, 4) and an end of (-7, -46).
    const float occurX = Random::Decor::Range(-m_OccurRange.x, m_OccurRange.x);
    const float occurY = Random::Decor::Range(-m_OccurRange.y, m_OccurRange.y);
    const float fallX = Random::Decor::Range(-m_FallRangeX, m_FallRangeX);
    number->PlayBounding(occurX, occurY, occurX + fallX, occurY + m_FallY, damage);
    number->SetColor(side);
    // The step does not remove the number itself but waits until its object is doomed, and a skip
    // does not shorten this.
    while (number && !number->object().doomed()) {
        co_await NextFrame();
    }
}

} // namespace drevan::InvasionPVTaskQueue
