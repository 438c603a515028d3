#pragma once

#include "invasion/cinematics/task_queue.h"

namespace drevan {
class ObjectTemplate;
class IPVBoundingNumber;
} // namespace drevan

// The kinds of step that the sample cinematics use. The other kinds of the stored lists are not built yet, and their
// entries are left out when a list is read (see ReadTask).
namespace drevan::InvasionPVTaskQueue {

/// The built-in productions of the cinematics.
struct IPVAnimation {
    static constexpr std::string_view PATH_RAID_DMGNUMBER = "2DProductions/Invasion/PV/Raid/DamageNumberRoot";

    /// The falling damage number; none when it is not built in.
    static std::shared_ptr<ObjectTemplate> LoadRaidDamageNumber();
};

/// How sub-events are started.
struct IPVEvent {
    NESTED_ENUM(PlayEventTarget, None, OccurMap, AttackMap, MoveArea, AttackMapAllyAffiliation,
                AttackMapEnemyAffiliation, Max);
    NESTED_ENUM(PlayEventHowToPlay, SingleWait, AllWait, All, Max);
    NESTED_ENUM(PlayEventHowToPlayAttr, SingleWait = 1, AllWait = 2, All = 4, OrderAttr = 1, AllAttr = 6, WaitAttr = 3);

    static PlayEventHowToPlayAttr ConvertAttr(PlayEventHowToPlay how) {
        return PlayEventHowToPlayAttr(1u << (unsigned(how) % 32));
    }
    static bool IsAttr(PlayEventHowToPlayAttr attr, PlayEventHowToPlayAttr comp) {
        return (int(attr) & int(comp)) != 0;
    }
};

/// Pans the map until the ward is at its centre.
class IPVMoveTo : public TaskOf<IPVMoveTo> {
protected:
    Routine OnUpdate(ITaskQueueEvent* task) override;

    float m_Time = 0;
    RECORD(IPVMoveTo, TaskQueueBase);
};

/// Brings the map back to its centre at the smallest zoom. It takes its whole time even while the player skips.
class IPVReturnCamera : public TaskOf<IPVReturnCamera> {
public:
    bool IsWait() const override { return true; }

protected:
    Routine OnUpdate(ITaskQueueEvent* task) override;

    float m_Time = 0;
    RECORD(IPVReturnCamera, TaskQueueBase);
};

/// Zooms the map.
class IPVScaleTo : public TaskOf<IPVScaleTo> {
protected:
    Routine OnUpdate(ITaskQueueEvent* task) override;

    float m_ScaleTo = 0;
    float m_Time = 0;
    RECORD(IPVScaleTo, TaskQueueBase);
};

/// Shows the ward's marker again.
class IPVShowMapIcon : public TaskOf<IPVShowMapIcon> {
protected:
    Routine OnUpdate(ITaskQueueEvent* task) override;
    RECORD(IPVShowMapIcon, TaskQueueBase);
};

class IPVWaitTime : public TaskOf<IPVWaitTime> {
public:
    bool IsWait() const override { return true; }

protected:
    Routine OnUpdate(ITaskQueueEvent* task) override;

    float m_WaitTime = 0;
    RECORD(IPVWaitTime, TaskQueueBase);
};

/// Plays an event of the event table once for each ward of the activity that the target picks: one after another,
/// all together while waiting for them, or all together without waiting.
class IPVPlayEvent : public TaskOf<IPVPlayEvent> {
public:
    bool IsWait() const override { return m_IsWait; }
    std::vector<std::shared_ptr<IPVActivityBase>> CreateActivity() const;
    std::vector<std::shared_ptr<IPVActivityBase>> CreateMapActivity(WardActivity wardActivity, InvasionSide affiliation,
                                                                    bool equal) const;

protected:
    Routine OnUpdate(ITaskQueueEvent* task) override;

    int m_EventTarget = 0;
    int m_EventHowToPlay = 0;
    int m_EventId = 0;
    RECORD(IPVPlayEvent, TaskQueueBase);

private:
    bool m_IsWait = false;
};

/// Plays a sound effect, unless the player skips.
class IPVPlaySe : public TaskOf<IPVPlaySe> {
public:
    int m_SeId = 0;

protected:
    Routine OnUpdate(ITaskQueueEvent* task) override;
    RECORD(IPVPlaySe, TaskQueueBase);
};

/// Does nothing: the end of a skip is marked by it.
class IPVTemplete : public TaskOf<IPVTemplete> {
protected:
    Routine OnUpdate(ITaskQueueEvent* task) override;
    RECORD(IPVTemplete, TaskQueueBase);
};

/// Drops the damage of the activity's current ward from the ward as a bouncing number, and waits until it is gone.
class IPVRaidDamageNumber : public TaskOf<IPVRaidDamageNumber> {
public:
    bool IsWait() const override { return true; }
    /// Beside the ward's marker; false when the ward has none.
    bool SetParent(IPVBoundingNumber& number, ITaskQueueEvent& task) const;

protected:
    Routine OnUpdate(ITaskQueueEvent* task) override;

    Vec2 m_OccurRange{0};
    float m_FallRangeX = 0;
    float m_FallY = 0;
    RECORD(IPVRaidDamageNumber, TaskQueueBase);
};

} // namespace drevan::InvasionPVTaskQueue
