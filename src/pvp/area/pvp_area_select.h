#pragma once

#include "ui/lists/scroll_manager_item.h"
#include "ui/pages/home_ui_base.h"
#include "ui/pages/modes/pvp.h"

namespace drevan {

class Button;
class Image;
class Text;
struct PvPAreaInfo;

/// One area of the season in the area selection: its name and text, its members, and where it lies on the map.
class PvPAreaSelectItem : public ScrollManagerItem {
public:
    using OnSelect = Callback<void(int areaId, Ref<PvPAreaSelectItem> item)>;

    /// The row's title and message come from the area's row, when it has one.
    void SetData(int areaId, int areaMemberNum, const PvPAreaInfo* areaInfo, Color bgColor, OnSelect onSelect,
                 bool isSelect);
    void SetSelect(bool isSelect);
    int AreaID() const { return _areaId; }
    void OnClick();

private:
    COMPONENT(PvPAreaSelectItem, ScrollManagerItem);

    Ref<Text> _areaIdText;
    Ref<Text> _messageText;
    Ref<Text> _memberNumText;
    Ref<SceneObject> _selectCursor;
    Ref<Image> _bgImage;
    /// One for each area, the first area first.
    std::vector<Ref<SceneObject>> _mapIcons;
    int _areaId = 0;
    std::string _title;
    std::string _message;
    OnSelect _onSelect;
};

/// The choice of another area of the season for a player who has joined it, saved on the server. A host supplies its
/// rows.
class PvPAreaSelect : public HomeUIBase {
public:
    using OnSelectArea = Callback<void(int areaId, const std::string& title, const std::string& message)>;

    /// The selection callback is not kept: the rows report to the page.
    void SetData(Callback<void()> onBackCallback, OnSelectArea onSelectCallBack);
    /// The rows shown; the page hides them on every `SetData`.
    void AddItem(Ref<PvPAreaSelectItem> item) { _itemList.push_back(std::move(item)); }

    void OnSelectCallback(int areaId, Ref<PvPAreaSelectItem> item);
    void OnClickOkButton();
    void OnClickRuleButton() { CreateRuleDialog(); }
    void OnClickBackButton();
    void RequestJoin() {}
    static void OpenTutorialDialog();
    static void CreateRuleDialog();
    void RequestPvPSaveArea();

    int selectAreaId() const { return _selectAreaId; }

    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::PvP_PvPAreaSelect; }
    void BackKeyClose() override;

private:
    COMPONENT(PvPAreaSelect, HomeUIBase);

    Ref<Text> _termText;
    Ref<PvPAreaSelectItem> _itemTemplate;
    Ref<SceneObject> _itemRoot;
    Ref<Button> _okButton;
    int _selectAreaId = -1;
    std::vector<Ref<PvPAreaSelectItem>> _itemList;
};

/// The content of the area dialog page: the season's end, an area's title and its message.
class PvPAreaDialog : public Component {
public:
    /// The area id is not shown.
    void SetData(int areaId, const std::string& title, const std::string& message);

private:
    COMPONENT(PvPAreaDialog, Component);

    Ref<Text> _termText;
    Ref<Text> _areaTitleText;
    Ref<Text> _areaMessageText;
};

/// The content of the area information page, which tells what the areas of a season are; it takes the player's area
/// and needs nothing of it.
class PvPAreaInfoDialog : public Component {
public:
    void SetData(int playerAreaId) {}

private:
    COMPONENT(PvPAreaInfoDialog, Component);
};

} // namespace drevan
