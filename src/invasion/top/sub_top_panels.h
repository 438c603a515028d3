#pragma once

#include "engine/scene/component.h"
#include "invasion/model/invasion_condition.h"
#include "invasion/model/invasion_periods.h"
#include "units/enums/invasion_side.h"

namespace drevan {

class AffiliationGauge;
class Image;
class RawImage;
class Sprite;
class Text;
struct ForceSetting;
struct WardData;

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
    /// Hidden for a player without a side.
    void SetData(InvasionSide myAff, const ForceSetting* targetForceSetting);
    void SetAffiliationText(InvasionSide myAff);
    /// The side's symbol, once its picture has come; a failed load keeps the one shown.
    void SetAffGraph(const ForceSetting* targetForceSetting);

private:
    COMPONENT(InvMyAffiliation, Component);

    std::shared_ptr<Sprite> drevanSprite;
    std::shared_ptr<Sprite> humanSprite;
    Ref<Text> affiliationValueText;
    Ref<RawImage> affiliationGrapgic;
    Ref<Image> affiliationBaseImage;
};

/// The countdown to the next invasion, which stands in for the status panels while the event is being prepared.
class PreparationObj : public Component {
public:
    void SetDate(const std::string& dateText);
    void SetTextEnable(bool enable);

private:
    COMPONENT(PreparationObj, Component);
    void OnBegin() override;

    Ref<Text> titleText;
    Ref<Text> valueText;
};

/// The standing of the whole city: both sides' gauge without their symbols, the time until the standings are
/// counted again, and buttons to refresh and to see the special effects.
class AllWardStatus : public Component {
public:
    /// Needed before it is shown.
    void Initialize(const InvasionWarStatus& warstatusinfo, Callback<void()> update, Callback<void()> specialEffect);
    void SetUpdateAllWard(const WardData& ward);

    void OnClickUpdate();
    void OnClickSpecialEffect();

private:
    COMPONENT(AllWardStatus, Component);
    void OnBegin() override;
    void OnFrame() override;

    Ref<AffiliationGauge> gauge;
    Ref<Text> updateTimeTitleText;
    Ref<Text> updateTimeText;
    Callback<void()> updateCallback;
    Callback<void()> specialEffectCallback;
    InvasionWarStatus warStatus;
};

} // namespace drevan
