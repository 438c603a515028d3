#pragma once

#include "engine/scene/component.h"
#include "invasion/model/invasion_condition.h"
#include "invasion/model/invasion_enums.h"
#include "invasion/model/invasion_periods.h"

namespace drevan {

class AffiliationGauge;
class Image;
class RawImage;
class Sprite;
class Text;
struct ForceSetting;

/// The sub-top's status: the sides' gauge, by points or by wards, and the player's points and rank.
class InvAllStatus : public Component {
public:
    void Initialize(Callback<void()> updateInv, Callback<void()> change);
    void SetGaugePointInfo(const InvasionCondition& cond);
    void SetGaugeWardInfo(const InvasionCondition& cond);
    void SetMyPoint(uint64_t point, int rank);
    Ref<AffiliationGauge> gaugeOf() const { return gauge; }

    void OnClickUpdate();
    void OnClickChange();

private:
    COMPONENT(InvAllStatus, Component);
    void OnCreate() override;
    void SetGaugeCondition(const InvasionCondition& condition, const std::string& suffix);

    Ref<Text> changeTitleText;
    Ref<AffiliationGauge> gauge;
    Ref<Text> pointValueText;
    Ref<Text> rankValueText;
    Callback<void()> updateInvCallback;
    Callback<void()> changeGaugeCallback;
};

/// The sub-top's line on the event: the time it has left and the bonus level.
class InvMenuInfo : public Component {
public:
    void SetBonus(int bonusLevel);
    InvasionSchedule targetSchedule;
    bool hasSchedule = false;

private:
    COMPONENT(InvMenuInfo, Component);
    void OnFrame() override;

    Ref<Text> periodValueText;
    Ref<Text> bonusValueText;
};

/// The player's side, with its symbol.
class InvMyAffiliation : public Component {
public:
    void SetData(InvasionSide myAff, const ForceSetting* targetForceSetting);

private:
    COMPONENT(InvMyAffiliation, Component);

    std::shared_ptr<Sprite> drevanSprite;
    std::shared_ptr<Sprite> humanSprite;
    Ref<Text> affiliationValueText;
    Ref<RawImage> affiliationGrapgic;
    Ref<Image> affiliationBaseImage;
};

} // namespace drevan
