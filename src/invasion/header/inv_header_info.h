#pragma once

#include "engine/scene/component.h"
#include "invasion/model/invasion_periods.h"
#include "units/enums/invasion_side.h"

#include <optional>

namespace drevan {

class Image;
class Sprite;
class Text;
class TextInitialUpper;

/// The small panel of the invasion header: the time the event has left, how many wards the player's side leads and
/// its bonus level, each marked in the colour of the side.
class InvHeaderInfo : public Component {
public:
    void SetImageState(InvasionSide affiliation);
    /// Shows the notice that the event is not running.
    void SetNotPreparationImage(bool isPreparation);
    void SetPeriod(const InvasionSchedule& schedule) { targetSchedule = schedule; }
    void SetCount(int count);
    void SetBonus(int bonus);

    /// "-" without a schedule or in the preparation, else the days or hours left.
    static std::string PeriodText(const std::optional<InvasionSchedule>& schedule, bool isPreparation);

private:
    COMPONENT(InvHeaderInfo, Component);
    void OnBegin() override;
    void OnFrame() override;
    static std::string NumberText(int value);

    std::shared_ptr<Sprite> preparationSprite;
    std::shared_ptr<Sprite> drevanSprite;
    std::shared_ptr<Sprite> humanSprite;
    Ref<SceneObject> notPreparationObj;
    Ref<TextInitialUpper> periodTitleText;
    Ref<Text> periodValueText;
    Ref<Image> periodImage;
    Ref<TextInitialUpper> countTitleText;
    Ref<Text> countValueText;
    Ref<Image> countImage;
    Ref<TextInitialUpper> bonusTitleText;
    Ref<Text> bonusValueText;
    Ref<Image> bonusImage;
    std::optional<InvasionSchedule> targetSchedule;
};

} // namespace drevan
