#pragma once

#include "engine/core/ref.h"
#include "invasion/model/invasion_activity.h"
#include "units/enums/invasion_side.h"

namespace drevan {
class ViewActor;
}

/// An entry of the activity log as the map cinematics read it: the unit it is about, its side, and the wards that it
/// touches in order.
namespace drevan::InvasionPVActivity {

ENUM(WardActivity, Occur, Attack, Move);

/// One ward that an activity touches.
class WardInfo {
public:
    explicit WardInfo(int wardId) : m_WardId(wardId) {}
    WardInfo(WardActivity activity, int wardId) : m_Activity(activity), m_WardId(wardId) {}
    WardInfo(WardActivity activity, int wardId, InvasionSide affiliation, int param)
        : m_Activity(activity), m_WardId(wardId), m_Affiliation(affiliation), m_Param(param) {}

    int WardId() const { return m_WardId; }
    WardActivity Activity() const { return m_Activity; }
    /// The side concerned by an attack.
    InvasionSide Affiliation() const { return m_Affiliation; }
    /// The damage of an attack.
    int Param() const { return m_Param; }

private:
    WardActivity m_Activity = WardActivity::Occur;
    int m_WardId = 0;
    InvasionSide m_Affiliation = InvasionSide::None;
    int m_Param = 0;
};

using WardInfos = std::vector<WardInfo>;

/// What one cinematic plays for. A copy for a sub-event shares the wards, the log entry and the unit's model.
class IPVActivityBase {
public:
    IPVActivityBase() = default;
    IPVActivityBase(int unitId, int wardId) : IPVActivityBase(unitId, WardInfos{WardInfo(wardId)}) {}
    IPVActivityBase(int unitId, WardInfos wardInfos);
    IPVActivityBase(std::shared_ptr<InvasionActivityNode> node, int unitId, int wardId);
    IPVActivityBase(std::shared_ptr<InvasionActivityNode> node, int unitId, WardInfos wardInfos);
    IPVActivityBase(std::shared_ptr<InvasionActivityNode> node, int unitId, int wardId, InvasionSide affiliation);
    /// `wardId` occurs first, and the others follow.
    IPVActivityBase(std::shared_ptr<InvasionActivityNode> node, int unitId, int wardId, const WardInfos& further);
    virtual ~IPVActivityBase() = default;

    /// 0 without a log entry.
    int GetMainID() const { return Node ? Node->mainId() : 0; }
    int GetSubID() const { return Node && Node->additional ? Node->additional->subId : 0; }
    /// `unitID` unless it is negative.
    int GetUnitID(int unitID) const { return unitID >= 0 ? unitID : m_UnitID; }
    void SetWardIndex(int index) { m_WardIndex = index; }
    /// The current ward; none past the end.
    const WardInfo* GetWardInfo() const;
    /// `wardID` when it is above 0; else the current ward's, or 1 without one.
    int GetWardID(int wardID) const;
    WardInfos GetWardInfos() const { return *m_WardInfo; }
    WardInfos GetWardInfos(WardActivity activity) const;
    virtual std::vector<int> GetWardIDs() const;
    std::string GetExplanation() const { return Node ? Node->text : std::string(); }

    /// Shares the wards, the entry and the model as they are now, with a ward index of its own.
    virtual std::shared_ptr<IPVActivityBase> Clone() const = 0;
    std::shared_ptr<IPVActivityBase> CloneChild() const;
    bool IsRoot() const { return Depth == 0; }

    int Depth = 0;
    Ref<drevan::ViewActor> ViewActor;
    std::shared_ptr<InvasionActivityNode> Node;
    InvasionSide Affiliation = InvasionSide::None;

protected:
    std::shared_ptr<const WardInfos> m_WardInfo = std::make_shared<WardInfos>();
    int m_WardIndex = 0;
    int m_UnitID = 0;
};

/// Activities of each kind; they differ in how they read the entry.
template <class Self>
class ActivityOf : public IPVActivityBase {
public:
    using IPVActivityBase::IPVActivityBase;
    std::shared_ptr<IPVActivityBase> Clone() const override {
        return std::make_shared<Self>(static_cast<const Self&>(*this));
    }
};

/// Without a log entry: the end of the cinematics, side events and the wards' ambient animations.
class IPVActivityEmpty : public ActivityOf<IPVActivityEmpty> {
public:
    using ActivityOf::ActivityOf;
};

/// An event quest that opened on a ward.
class IPVActivityQuestCommon : public ActivityOf<IPVActivityQuestCommon> {
public:
    NESTED_ENUM(QuestCommonParam, QuestID, Ward);
    explicit IPVActivityQuestCommon(std::shared_ptr<InvasionActivityNode> node);
    static int GetQuestID(const InvasionActivityNode& node) { return node[size_t(QuestCommonParam::QuestID)]; }
    static int GetWardID(const InvasionActivityNode& node) { return node[size_t(QuestCommonParam::Ward)]; }
};

/// The wards of a count and the numbers after it.
WardInfos ReadWardList(const InvasionActivityNode& node, size_t countIndex);

/// A PvP fight that opened on some wards.
class IPVActivityPvPCommon : public ActivityOf<IPVActivityPvPCommon> {
public:
    NESTED_ENUM(PvPCommonParam, PvPID, NumWard, WardIndex0);
    explicit IPVActivityPvPCommon(std::shared_ptr<InvasionActivityNode> node);
    static int GetPvPID(const InvasionActivityNode& node) { return node.additional->param.at(0); }
    static WardInfos GetWardID(const InvasionActivityNode& node) { return ReadWardList(node, 1); }
};

/// An area fight that opened on some wards.
class IPVActivityAreaFightCommon : public ActivityOf<IPVActivityAreaFightCommon> {
public:
    NESTED_ENUM(AreaFightCommonParam, AreaFightID, NumWard, WardIndex0);
    explicit IPVActivityAreaFightCommon(std::shared_ptr<InvasionActivityNode> node);
    static int GetAreaFightID(const InvasionActivityNode& node) { return node.additional->param.at(0); }
    static WardInfos GetWardID(const InvasionActivityNode& node) { return ReadWardList(node, 1); }
};

/// A dispatch order or a capture on one ward.
class IPVActivityOrderCommon : public ActivityOf<IPVActivityOrderCommon> {
public:
    NESTED_ENUM(OrderCommonParam, Ward);
    explicit IPVActivityOrderCommon(std::shared_ptr<InvasionActivityNode> node);
    static int GetWardID(const InvasionActivityNode& node) { return node[size_t(OrderCommonParam::Ward)]; }
};

/// Read like an order; the log builds order activities for captures.
class IPVActivityCaptureCommon : public ActivityOf<IPVActivityCaptureCommon> {
public:
    NESTED_ENUM(CaptureCommonParam, Ward);
    explicit IPVActivityCaptureCommon(std::shared_ptr<InvasionActivityNode> node);
};

/// What a raid boss did on a ward: defeated or escaped, and the base of its other kinds.
class IPVActivityRaidCommon : public ActivityOf<IPVActivityRaidCommon> {
public:
    NESTED_ENUM(RaidCommonParam, RaidID, Ward);
    IPVActivityRaidCommon(std::shared_ptr<InvasionActivityNode> node, int unitId);
    static int GetRaidID(const InvasionActivityNode& node) { return node[size_t(RaidCommonParam::RaidID)]; }
    static int GetWardID(const InvasionActivityNode& node) { return node[size_t(RaidCommonParam::Ward)]; }
};

/// A raid boss appeared for a side.
class IPVActivityRaidAppear : public ActivityOf<IPVActivityRaidAppear> {
public:
    NESTED_ENUM(RaidAppearParam, RaidID, Ward, Affiliation);
    IPVActivityRaidAppear(std::shared_ptr<InvasionActivityNode> node, int unitId);
};

/// The attacks of a raid: ward, side and damage, three numbers for each after their count.
WardInfos ReadRaidAttacks(const InvasionActivityNode& node);

class IPVActivityRaidAttack : public ActivityOf<IPVActivityRaidAttack> {
public:
    NESTED_ENUM(RaidAttackParam, RaidID, Ward, AttackCount);
    IPVActivityRaidAttack(std::shared_ptr<InvasionActivityNode> node, int unitId);
    static WardInfos CreateWardInfo(const InvasionActivityNode& node) { return ReadRaidAttacks(node); }
};

class IPVActivityRaidSuicideAttack : public ActivityOf<IPVActivityRaidSuicideAttack> {
public:
    NESTED_ENUM(RaidAttackParam, RaidID, Ward, AttackCount);
    IPVActivityRaidSuicideAttack(std::shared_ptr<InvasionActivityNode> node, int unitId);
    static WardInfos CreateWardInfo(const InvasionActivityNode& node) { return ReadRaidAttacks(node); }
};

/// A raid boss moved: it occurs where it went, and its one move entry is the ward it left.
class IPVActivityRaidMove : public ActivityOf<IPVActivityRaidMove> {
public:
    NESTED_ENUM(RaidMoveParam, RaidID, Ward, MoveTo);
    IPVActivityRaidMove(std::shared_ptr<InvasionActivityNode> node, int unitId);
    /// Only the ward that it left.
    std::vector<int> GetWardIDs() const override;
};

} // namespace drevan::InvasionPVActivity
