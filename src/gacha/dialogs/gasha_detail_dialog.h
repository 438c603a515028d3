#pragma once

#include "engine/scene/component.h"
#include "gacha/gasha_data.h"

namespace drevan {

class AreaFightCharaParam;
class CharaParam;
class Image;
class Toggle;
class Portrait2DBehavior;
class Text;

/// The featured units of a gacha, one card at a time at their full growth: portrait, rank, name, status and main
/// skill. From a card the player opens that unit's detail; reopened afterwards, it shows the same card.
class GashaDetailDialog : public Component {
public:
    NESTED_ENUM(ViewTabMode, Status, AreaFightStatus, Max);

    void Open();
    void Close(bool playse);
    void SetData(const std::vector<GashaPickup>& pickups, Callback<void(std::shared_ptr<CharaParam>)> onDetailCallback);
    /// Opens again on the card last shown.
    void Reload();

    /// The units of the unit pickups, by display order.
    void InitUnitList(const std::vector<GashaPickup>& pickups);
    void FinishScroll(int index);
    void OnClickDetail();
    void OnBackList() { Move(-1); }
    void OnNextList() { Move(1); }
    void OnClickClose() { Close(true); }
    /// The tab of every card; the tab buttons report theirs whatever is shown.
    void OnChangeTab(ViewTabMode mode);
    void OnChangeBattleStatus() { PressTab(ViewTabMode::Status); }
    void OnChangeAreaFightStatus() { PressTab(ViewTabMode::AreaFightStatus); }
    ViewTabMode selectedTabMode() const { return _selectedTabMode; }

    bool isOpen() const { return object().active(); }
    const std::vector<std::shared_ptr<CharaParam>>& unitList() const { return _unitList; }
    int selectIndex() const { return _selectIndex; }

private:
    COMPONENT(GashaDetailDialog, Component);
    void Move(int step);
    void ShowCard();
    void PressTab(ViewTabMode mode);

    Ref<Portrait2DBehavior> _portrait;
    Ref<Image> _rarity;
    Ref<Text> _name;
    Ref<Text> _alias;
    Ref<Text> _hp;
    Ref<Text> _atk;
    Ref<Text> _def;
    Ref<Text> _skillName;
    Ref<Text> _skillText;
    Ref<SceneObject> _rightArrow;
    Ref<SceneObject> _leftArrow;
    Ref<Text> _pageText;
    Ref<Toggle> _battleTab;
    Ref<Toggle> _areaFightTab;

    std::vector<std::shared_ptr<CharaParam>> _unitList;
    Callback<void(std::shared_ptr<CharaParam>)> _onDetailCallback;
    int _selectIndex = 0;
    int _saveIndex = 0;
    ViewTabMode _selectedTabMode = ViewTabMode::Status;
};

} // namespace drevan
