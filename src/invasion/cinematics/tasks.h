#pragma once

#include "invasion/cinematics/task_queue.h"

#include "assets/sound/sound_ids.h"
#include "battle/presentation/characters/motion_index.h"
#include "battle/presentation/effects/effect_names.h"
#include "battle/presentation/effects/ui_vfx_layer.h"

#include <array>

namespace drevan {
class ObjectTemplate;
class IPVBoundingNumber;
class InvasionMessageWindowAnimController;
class LumoInstance;
} // namespace drevan

// Every kind of step that a stored list may name: the view and the map, the unit's model and its animations, effects,
// sound and messages, timing and sub-events, input, and the raid's productions.
namespace drevan::InvasionPVTaskQueue {

/// The built-in productions of the cinematics.
struct IPVAnimation {
    static constexpr std::string_view PATH_RAID_CUTIN = "2DProductions/Invasion/PV/Raid/RaidOccurrence";
    static constexpr std::string_view PATH_RAID_DMGNUMBER = "2DProductions/Invasion/PV/Raid/DamageNumberRoot";
    static constexpr std::string_view PATH_MESSAGE_WINDOW = "2DProductions/Invasion/PV/MessageWindow/IPVMessageWindow";
    static constexpr std::array<std::string_view, 2> PathAnimation = {
        "2DProductions/Invasion/PV/PvP/PvPOccurrence", "2DProductions/Invasion/PV/AreaFight/AreaFightOccurrence"};

    /// Indexes into `PathAnimation`.
    NESTED_ENUM(Animation, PvPAppear, AreaFightAppear, Max);
    /// The animations of the unit's holder.
    NESTED_ENUM(Chara, Default = -1, Appear, Attack, Move, Escape, Destroy, SuicideAttack, Max);
    /// The animations of a ward's marker.
    NESTED_ENUM(MapIcon, Appear, Max);

    // Each is none when it is not built in.

    /// Any index plays the nearer of the two.
    static std::shared_ptr<ObjectTemplate> LoadIPVAnimController(int animIndex);
    static std::shared_ptr<ObjectTemplate> LoadRaidCutInAnimController();
    static std::shared_ptr<ObjectTemplate> LoadRaidDamageNumber();
    static std::shared_ptr<ObjectTemplate> LoadMessageWindowAnimController();
};

/// Which of an effect's triggers to fire.
struct IPVEffect {
    NESTED_ENUM(EffectTrigger, None, Attribute, Random, Affiliation, TriggerNo, RaidAffiliation, EnemyAffiliation, Max);
};

/// The group of the sound kinds.
struct IPVSound {};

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

/// Shakes the whole map widget, only ever right of and above where it stood, and puts it back.
class IPVShakeCamera : public TaskOf<IPVShakeCamera> {
public:
    NESTED_ENUM(Process, Random, Forte, Decr, Max);
    bool IsWait() const override { return true; }

protected:
    Routine OnUpdate(ITaskQueueEvent* task) override;

    float m_ShakeX = 0;
    float m_ShakeY = 0;
    float m_Time = 0;
    Process m_Process = Process::Random;
    RECORD(IPVShakeCamera, TaskQueueBase);
};

/// Hands the ward to the top page's selection.
class IPVSelectMap : public TaskOf<IPVSelectMap> {
protected:
    Routine OnUpdate(ITaskQueueEvent* task) override;
    RECORD(IPVSelectMap, TaskQueueBase);
};

/// Shows the ward's marker again.
class IPVShowMapIcon : public TaskOf<IPVShowMapIcon> {
protected:
    Routine OnUpdate(ITaskQueueEvent* task) override;
    RECORD(IPVShowMapIcon, TaskQueueBase);
};

/// Plays an animation of the ward's marker, and waits for it.
class IPVPlayAnimateMapIcon : public TaskOf<IPVPlayAnimateMapIcon> {
public:
    bool IsWait() const override { return true; }

protected:
    Routine OnUpdate(ITaskQueueEvent* task) override;

    int m_AnimIndex = 0;
    RECORD(IPVPlayAnimateMapIcon, TaskQueueBase);
};

/// Puts the log's lines without an activity into the header's scrolling notice.
class IPVShowMarquee : public TaskOf<IPVShowMarquee> {
protected:
    Routine OnUpdate(ITaskQueueEvent* task) override;
    RECORD(IPVShowMarquee, TaskQueueBase);
};

/// Loads everything of the unit's model, and waits for it.
class IPVLoadModel : public TaskOf<IPVLoadModel> {
public:
    bool IsWait() const override { return true; }
    std::string ToString() const override;

protected:
    Routine OnUpdate(ITaskQueueEvent* task) override;
    RECORD(IPVLoadModel, TaskQueueBase);
};

/// Makes the unit's model the event's, and stands it on the map.
class IPVAppearPoint : public TaskOf<IPVAppearPoint> {
public:
    std::string ToString() const override;

protected:
    Routine OnUpdate(ITaskQueueEvent* task) override;

    float m_Scale = 300;
    Vec2 m_Position{0};
    /// Keeps the unit's own model size.
    bool m_IgnoreCharaHeight = false;
    RECORD(IPVAppearPoint, TaskQueueBase);
};

/// Removes the event's model and lets go of every model.
class IPVUnloadModel : public TaskOf<IPVUnloadModel> {
protected:
    Routine OnUpdate(ITaskQueueEvent* task) override;
    RECORD(IPVUnloadModel, TaskQueueBase);
};

class IPVPlayMotion : public TaskOf<IPVPlayMotion> {
protected:
    Routine OnUpdate(ITaskQueueEvent* task) override;

    MotionIndex m_MotionIndex = MotionIndex::Entry;
    RECORD(IPVPlayMotion, TaskQueueBase);
};

/// Plays the occurrence of a PvP fight or of an area fight, and waits for it.
class IPVPlayAnimate : public TaskOf<IPVPlayAnimate> {
public:
    bool IsWait() const override { return true; }

protected:
    Routine OnUpdate(ITaskQueueEvent* task) override;

    int m_AnimIndex = 0;
    RECORD(IPVPlayAnimate, TaskQueueBase);
};

/// Plays an animation of the model's holder (an `IPVAnimation::Chara`), and waits for it.
class IPVPlayAnimateChara : public TaskOf<IPVPlayAnimateChara> {
public:
    bool IsWait() const override { return true; }

protected:
    Routine OnUpdate(ITaskQueueEvent* task) override;

    int m_AnimIndex = 0;
    RECORD(IPVPlayAnimateChara, TaskQueueBase);
};

/// Puts an invasion effect on the unit or on a ward, fires one of its triggers and keeps it in a channel of the event.
class IPVPlayEffect : public TaskOf<IPVPlayEffect> {
public:
    using InvasionUIEffect = EffectNames::InvasionUIEffect;
    NESTED_ENUM(Type, Chara, Map, MapNo);

    void KickTrigger(ITaskQueueEvent& task, const Ref<UIVFXInstanceLumo>& instance, int triggerNo) const;
    /// The trigger of the unit's kind; none for no unit.
    static void KickTrigger(const Ref<UIVFXInstanceLumo>& instance, int unitId);
    static void KickTriggerRandom(const Ref<UIVFXInstanceLumo>& instance);
    static void KickTrigger(const Ref<UIVFXInstanceLumo>& instance, InvasionSide affiliation);
    static void KickTriggerNo(const Ref<UIVFXInstanceLumo>& instance, int triggerNo);
    /// -1 for a side without one.
    static int GetAffiliationTrigger(InvasionSide affiliation);

protected:
    Routine OnUpdate(ITaskQueueEvent* task) override;

    Type m_Type = Type::Chara;
    int m_Channel = 0;
    int m_Scale = 0;
    InvasionUIEffect m_EffectName = InvasionUIEffect::Popup;
    Vec2 m_Offset{0};
    /// An `IPVEffect::EffectTrigger`.
    int m_Trigger = 0;
    int m_TriggerNo = 0;
    UIVFXLayer m_Layer = UIVFXLayer::BattleMainFrontOfUI;
    RECORD(IPVPlayEffect, TaskQueueBase);
};

/// Deletes the effect of a channel.
class IPVStopEffect : public TaskOf<IPVStopEffect> {
protected:
    Routine OnUpdate(ITaskQueueEvent* task) override;

    int m_Channel = 0;
    RECORD(IPVStopEffect, TaskQueueBase);
};

/// Fades the effect of a channel.
class IPVEditEffectOpacity : public TaskOf<IPVEditEffectOpacity> {
public:
    /// False without an effect.
    static bool SetOpacity(const Ref<LumoInstance>& effect, float opacity);

protected:
    Routine OnUpdate(ITaskQueueEvent* task) override;

    int m_Channel = 0;
    float m_Opacity = 0;
    float m_Time = 0;
    RECORD(IPVEditEffectOpacity, TaskQueueBase);
};

/// Plays music, unless the player skips.
class IPVPlayBgm : public TaskOf<IPVPlayBgm> {
protected:
    Routine OnUpdate(ITaskQueueEvent* task) override;

    int m_BgmId = 0;
    RECORD(IPVPlayBgm, TaskQueueBase);
};

/// Has the model say a line, unless the player skips.
class IPVPlayVoice : public TaskOf<IPVPlayVoice> {
protected:
    Routine OnUpdate(ITaskQueueEvent* task) override;

    VoiceCueId m_VoiceCue = VoiceCueId::attack;
    RECORD(IPVPlayVoice, TaskQueueBase);
};

/// Shows the activity's line, or a text of the table, in a window by the unit or by the ward, until it closes itself.
class IPVMessageWindow : public TaskOf<IPVMessageWindow> {
public:
    NESTED_ENUM(Type, Chara, Map);

    void SetParent(InvasionMessageWindowAnimController& window, ITaskQueueEvent& task) const;
    bool IsAdjustMsgWindow() const { return m_Type == Type::Map; }

protected:
    Routine OnUpdate(ITaskQueueEvent* task) override;

    Type m_Type = Type::Chara;
    std::string m_Explanation;
    Vec2 m_Offset{0};
    float m_Time = 0;
    RECORD(IPVMessageWindow, TaskQueueBase);
};

class IPVWaitTime : public TaskOf<IPVWaitTime> {
public:
    bool IsWait() const override { return true; }

protected:
    Routine OnUpdate(ITaskQueueEvent* task) override;

    float m_WaitTime = 0;
    RECORD(IPVWaitTime, TaskQueueBase);
};

class IPVWaitTimeRandom : public TaskOf<IPVWaitTimeRandom> {
public:
    bool IsWait() const override { return true; }

protected:
    Routine OnUpdate(ITaskQueueEvent* task) override;

    float m_WaitTimeMin = 0;
    float m_WaitTimeMax = 0;
    RECORD(IPVWaitTimeRandom, TaskQueueBase);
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
    SeId m_SeId = SeId::SE_COM_01;

protected:
    Routine OnUpdate(ITaskQueueEvent* task) override;
    RECORD(IPVPlaySe, TaskQueueBase);
};

/// Gives the player the controls back; the steps behind it wait one frame.
class IPVInputOn : public TaskOf<IPVInputOn> {
public:
    bool IsWait() const override { return true; }
    std::string ToString() const override { return "[IPVInputOn]"; }

protected:
    Routine OnUpdate(ITaskQueueEvent* task) override;
    RECORD(IPVInputOn, TaskQueueBase);
};

/// Does nothing: the end of a skip is marked by it.
class IPVTemplete : public TaskOf<IPVTemplete> {
protected:
    Routine OnUpdate(ITaskQueueEvent* task) override;
    RECORD(IPVTemplete, TaskQueueBase);
};

/// Sweeps the unit's portrait across the map in its side's dress as a raid boss enters, and waits for it.
class IPVRaidCutIn : public TaskOf<IPVRaidCutIn> {
public:
    bool IsWait() const override { return true; }

protected:
    Routine OnUpdate(ITaskQueueEvent* task) override;
    RECORD(IPVRaidCutIn, TaskQueueBase);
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
