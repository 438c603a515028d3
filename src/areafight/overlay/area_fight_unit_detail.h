#pragma once

#include "areafight/area_fight_asset_data.h"
#include "battle/menu/menu_unit_detail_base.h"
#include "engine/scene/component.h"
#include "units/abilities/condition_kind.h"

#include <memory>
#include <string>
#include <vector>

namespace drevan {

class Image;
class RawImage;
class StatusIconSprite;
class Text;

namespace AreaFight {
class Legion;
}

/// One line of a legion's detail: the kind's icon and its text; a tap opens the kind's breakdown.
class AreaFightMenuStatusItem final : public Component {
public:
    void SetData(ConditionKind kind, const std::string& message, const StatusIconSprite* sprites);
    void SetImageColor(Color color);
    /// The breakdown dialog, for every kind but those that have none.
    void CreateAbilityBreakdown();

private:
    COMPONENT(AreaFightMenuStatusItem, Component);

    Ref<Image> _icon;
    Ref<Text> _text;
    ConditionKind _kind{};
};

/// One legion in detail, from the menu: its leader, and a line for each quantity that its conditions and abilities
/// raise or lower, with the kind's icon.
class AreaFightMenuUnitDetail final : public Component {
public:
    using StateValue = MenuUnitDetailBase::StateValue;
    /// One shown line.
    struct Line {
        ConditionKind kind{};
        /// As the text shows it: a percentage, a factor or a fixed amount.
        float value = 0;
        std::string message;
        bool isFixed = false;
    };

    void SetData(AreaFight::Legion* legion, std::shared_ptr<const StatusIconSprite> sprites);
    /// The lines for a legion, in the order shown; what `SetData` draws.
    static std::vector<Line> CreateStatusList(const AreaFight::Legion& legion, const AreaFightMenuBuffData& buffData);
    static void GetStatusValue(StateValue& value, const AreaFight::Legion& legion, ConditionKind kind, bool isAbility);
    static void SetCreateItems(std::vector<Line>& lines, const StateValue& value, ConditionKind upKind,
                               ConditionKind downKind, bool isInverted, const AreaFightMenuBuffData& buffData);
    static Line CreateItem(bool isFixed, ConditionKind kind, float value, const AreaFightMenuBuffData& buffData);
    /// The game's own buff texts.
    static const AreaFightMenuBuffData& BuffData();

private:
    COMPONENT(AreaFightMenuUnitDetail, Component);
    void CreateStatusItem(int index, const Line& line);
    void FitToLines(size_t count);

    Ref<RawImage> _face;
    Ref<Text> _name;
    Ref<SceneObject> _statusContent;
    Ref<SceneObject> _statusItemTemplate;
    Ref<SceneObject> _noneText;
    Ref<SceneObject> _statusScroll;
    float _listHeight = 0;
    float _panelHeight = 0;
    std::vector<Ref<SceneObject>> _statusItemList;
    AreaFight::Legion* _owner = nullptr;
    std::shared_ptr<const StatusIconSprite> _sprites;
};

} // namespace drevan
