/*
 * Turns the positional numbers of a log entry into activity objects. Each kind's constructor picks
 * its wards out of the node and passes them to a base constructor, which stores them as one
 * constant list that clones share. The queries then filter that list or pick the current ward
 * through the index, which belongs to each object. The constructors that take just a node, or a
 * node and a unit, dereference it, so it must not be null.
 */
#include "invasion/cinematics/activity_objects.h"

#include "battle/presentation/characters/view_actor.h"

namespace drevan::InvasionPVActivity {
namespace {

// Which unit the log's own entries are about: none.
constexpr int kNoUnit = -1;

// Occurring(5, {attack on 7}) gives ward 5 as Occur and then the attack on 7, so index 0 is the
// place of the activity itself.
WardInfos Occurring(int wardId, const WardInfos& further = {}) {
    WardInfos wards{WardInfo(wardId)};
    wards.insert(wards.end(), further.begin(), further.end());
    return wards;
}

/// The entries that the count at `countIndex` announces, of `width` values each from `first`: no more than the log
/// holds, so that a count beyond the entries sent reads nothing of its own making.
size_t Counted(const InvasionActivityNode& node, size_t countIndex, size_t first, size_t width) {
    // The size is compared with `first` before subtracting, as the unsigned difference would
    // otherwise wrap to a huge number. Division drops an incomplete last group: 8 values with
    // `first` 3 and `width` 3 hold one group, so an announced count of 2 becomes 1.
    const size_t held =
        node.additional && node.additional->param.size() > first ? (node.additional->param.size() - first) / width : 0;
    // A negative count is raised to 0 before the cast, which would otherwise make it enormous.
    return std::min(size_t(std::max(0, node[countIndex])), held);
}

} // namespace

IPVActivityBase::IPVActivityBase(int unitId, WardInfos wardInfos)
    : m_WardInfo(std::make_shared<WardInfos>(std::move(wardInfos))), m_UnitID(unitId) {}

IPVActivityBase::IPVActivityBase(std::shared_ptr<InvasionActivityNode> node, int unitId, int wardId)
    : IPVActivityBase(std::move(node), unitId, Occurring(wardId)) {}

IPVActivityBase::IPVActivityBase(std::shared_ptr<InvasionActivityNode> node, int unitId, WardInfos wardInfos)
    : IPVActivityBase(unitId, std::move(wardInfos)) {
    // Set in the body because a constructor that delegates cannot also initialise members in its
    // list.
    Node = std::move(node);
}

IPVActivityBase::IPVActivityBase(std::shared_ptr<InvasionActivityNode> node, int unitId, int wardId,
                                 InvasionSide affiliation)
    : IPVActivityBase(std::move(node), unitId, wardId) {
    Affiliation = affiliation;
}

IPVActivityBase::IPVActivityBase(std::shared_ptr<InvasionActivityNode> node, int unitId, int wardId,
                                 const WardInfos& further)
    : IPVActivityBase(std::move(node), unitId, Occurring(wardId, further)) {}

// The pointer leads into the shared list, so it stays valid while some activity holding that list
// is alive. With no wards, even index 0 gives null.
const WardInfo* IPVActivityBase::GetWardInfo() const {
    return m_WardIndex >= 0 && size_t(m_WardIndex) < m_WardInfo->size() ? &(*m_WardInfo)[size_t(m_WardIndex)] : nullptr;
}

// With wards 5 and 7 and the index at 1, GetWardID(0) gives 7 and GetWardID(3) gives 3.
int IPVActivityBase::GetWardID(int wardID) const {
    if (wardID > 0) {
        return wardID;
    }
    const WardInfo* current = GetWardInfo();
    return current ? current->WardId() : 1;
}

WardInfos IPVActivityBase::GetWardInfos(WardActivity activity) const {
    WardInfos kind;
    std::ranges::copy_if(*m_WardInfo, std::back_inserter(kind),
                         [activity](const WardInfo& ward) { return ward.Activity() == activity; });
    return kind;
}

// Repeats are kept: a ward that both occurs and is attacked is listed twice.
std::vector<int> IPVActivityBase::GetWardIDs() const {
    std::vector<int> ids;
    for (const WardInfo& ward : *m_WardInfo) {
        ids.push_back(ward.WardId());
    }
    return ids;
}

// Clone copies the concrete type, so the child starts at the parent's ward index and depth.
// Raising the depth on the copy makes IsRoot false for it and leaves the parent unchanged.
std::shared_ptr<IPVActivityBase> IPVActivityBase::CloneChild() const {
    auto child = Clone();
    ++child->Depth;
    return child;
}

// With `countIndex` 1, the parameters {9, 2, 5, 7} give wards 5 and 7, both as Occur.
WardInfos ReadWardList(const InvasionActivityNode& node, size_t countIndex) {
    WardInfos wards;
    const size_t count = Counted(node, countIndex, countIndex + 1, 1);
    for (size_t i = 0; i < count; ++i) {
        wards.emplace_back(node[countIndex + 1 + i]);
    }
    return wards;
}

// The parameters {9, 5, 1, 7, 2, 300} hold one attack: ward 7, side value 2, damage 300. Ward 5 is
// not part of the result; the attack constructors add it in front.
WardInfos ReadRaidAttacks(const InvasionActivityNode& node) {
    WardInfos attacks;
    for (size_t i = 0; i < Counted(node, 2, 3, 3); ++i) {
        attacks.emplace_back(WardActivity::Attack, node[3 + 3 * i], InvasionSide(node[4 + 3 * i]), node[5 + 3 * i]);
    }
    return attacks;
}

// `node` is copied, not moved, here and in the constructors below: arguments have no fixed order
// of evaluation, so a move could empty it before *node is read.
IPVActivityQuestCommon::IPVActivityQuestCommon(std::shared_ptr<InvasionActivityNode> node)
    : ActivityOf(node, kNoUnit, GetWardID(*node)) {}

// GetWardID returns a list here, which selects the base constructor without a leading ward. A
// count of 0 therefore leaves no current ward.
IPVActivityPvPCommon::IPVActivityPvPCommon(std::shared_ptr<InvasionActivityNode> node)
    : ActivityOf(node, kNoUnit, GetWardID(*node)) {}

IPVActivityAreaFightCommon::IPVActivityAreaFightCommon(std::shared_ptr<InvasionActivityNode> node)
    : ActivityOf(node, kNoUnit, GetWardID(*node)) {}

IPVActivityOrderCommon::IPVActivityOrderCommon(std::shared_ptr<InvasionActivityNode> node)
    : ActivityOf(node, kNoUnit, GetWardID(*node)) {}

IPVActivityCaptureCommon::IPVActivityCaptureCommon(std::shared_ptr<InvasionActivityNode> node)
    : ActivityOf(node, kNoUnit, (*node)[size_t(CaptureCommonParam::Ward)]) {}

IPVActivityRaidCommon::IPVActivityRaidCommon(std::shared_ptr<InvasionActivityNode> node, int unitId)
    : ActivityOf(node, unitId, GetWardID(*node)) {}

// The side goes to the activity's own Affiliation; the ward entry keeps None.
IPVActivityRaidAppear::IPVActivityRaidAppear(std::shared_ptr<InvasionActivityNode> node, int unitId)
    : ActivityOf(node, unitId, (*node)[size_t(RaidAppearParam::Ward)],
                 InvasionSide((*node)[size_t(RaidAppearParam::Affiliation)])) {}

IPVActivityRaidAttack::IPVActivityRaidAttack(std::shared_ptr<InvasionActivityNode> node, int unitId)
    : ActivityOf(node, unitId, (*node)[size_t(RaidAttackParam::Ward)], CreateWardInfo(*node)) {}

IPVActivityRaidSuicideAttack::IPVActivityRaidSuicideAttack(std::shared_ptr<InvasionActivityNode> node, int unitId)
    : ActivityOf(node, unitId, (*node)[size_t(RaidAttackParam::Ward)], CreateWardInfo(*node)) {}

IPVActivityRaidMove::IPVActivityRaidMove(std::shared_ptr<InvasionActivityNode> node, int unitId)
    : ActivityOf(node, unitId, (*node)[size_t(RaidMoveParam::MoveTo)],
                 WardInfos{WardInfo(WardActivity::Move, (*node)[size_t(RaidMoveParam::Ward)])}) {}

// For the parameters {9, 4, 6} the list is Occur 6, Move 4: this returns just 4, while
// GetWardID(0) at index 0 returns 6.
std::vector<int> IPVActivityRaidMove::GetWardIDs() const {
    std::vector<int> ids;
    for (const WardInfo& ward : *m_WardInfo) {
        if (ward.Activity() != WardActivity::Occur) {
            ids.push_back(ward.WardId());
        }
    }
    return ids;
}

} // namespace drevan::InvasionPVActivity
