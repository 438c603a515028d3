#pragma once

#include "engine/scene/component.h"
#include "units/abilities/condition_kind.h"

#include <array>
#include <cstdint>
#include <optional>

namespace drevan {

class AlphaTween;
class BattleActor;
class BattleUI;
class Image;
class ScaleAnimation;
class StatusIconSprite;

/// The battle screen's hold on the table of condition icons, which the unit buttons, enemy plates and status pages
/// read.
class BattleUIResourceManager final : public Component {
public:
    const std::shared_ptr<StatusIconSprite>& statusIcons() const { return StatusIcons; }
    void SetInit(Ref<BattleUI>) {}

private:
    COMPONENT(BattleUIResourceManager, Component);

    std::shared_ptr<StatusIconSprite> StatusIcons;
};

/// The row of condition icons on a unit's plate. With more conditions than the row holds, it fades from row to row.
class StatusIcon final : public Component {
public:
    /// The order the conditions are shown in.
    static const std::array<ConditionKind, 39> kinds;

    /// Every frame, from the plate that shows the unit.
    void UpdateCondition(Ref<BattleActor> actor, const StatusIconSprite& sprites);
    /// At least one condition is shown.
    bool DispStatus() const { return !dispCond.empty(); }
    /// That kind's icon pops when it is next drawn.
    void SetScaleAnimCondition(ConditionKind kind) { scaleCond.push_back(kind); }
    int CurrentRowNo() const { return currentRowNo; }

private:
    COMPONENT(StatusIcon, Component);
    void OnBegin() override;

    /// Returns the number of icons drawn.
    int SetCondSprite(int row);
    void CheckCondNum();
    void StartTween();
    void TurnTween();
    void SetBackgroundWidth(int count);
    void PlayPop(size_t slot);
    void SetFirstTweenHandler(void (StatusIcon::*handler)());

    std::vector<Ref<Image>> buffImages;
    std::vector<Ref<AlphaTween>> tweenAlphas;
    std::vector<Ref<ScaleAnimation>> scaleAnims;
    Ref<Image> bgImage;
    /// What the shown conditions were worked out from: the conditions of all units, the unit, and the standing of
    /// the roster, which abilities that count the living or the fallen read. The survey runs again when it changes.
    struct SurveyKey {
        uint64_t conditions = 0;
        const BattleActor* actor = nullptr;
        uint64_t roster = 0;
        bool operator==(const SurveyKey&) const = default;
    };
    static SurveyKey KeyOf(const BattleActor& actor);

    std::optional<SurveyKey> surveyedFor;
    std::vector<ConditionKind> dispCond;
    std::vector<ConditionKind> tmpCond;
    const StatusIconSprite* tmpBuffIconSprites = nullptr;
    std::vector<ConditionKind> scaleCond;
    int currentRowNo = 0;
};

} // namespace drevan
