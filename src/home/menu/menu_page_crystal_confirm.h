#pragma once

#include <memory>

#include "ui/pages/home_ui_base.h"
#include "ui/pages/modes/menu.h"

namespace drevan {

class Text;
struct Responce_menu_stone_confidation;

/// The lines of the stone history, over the stone page.
class MenuStoneHistory : public UIBase {
public:
    /// Each line followed by a blank one.
    void SetData(const std::vector<std::string>& history);
    static std::string HistoryText(const std::vector<std::string>& history);
    void OnClickClose();

    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Menu_MenuStoneHistory; }
    void Open() override;
    void BackKeyClose() override { OnClickClose(); }

private:
    COMPONENT(MenuStoneHistory, UIBase);

    Ref<Text> _historyText;
    // Says that there is nothing to list while every line is blank, as the server's history is today.
    Ref<SceneObject> _emptyObj;
};

/// The stones that the player bought and was given, fetched anew at every opening.
class MenuPageCrystalConfirm : public HomeUIBase {
public:
    void RequestMenuStone(Callback<void()> callback);
    void InitUI();
    void OnClickStoneHirtory();
    void OnClickClose();

    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Menu_MenuPageCrystalConfirm; }
    void Open() override;
    void BackKeyClose() override { OnClickClose(); }

private:
    COMPONENT(MenuPageCrystalConfirm, HomeUIBase);

    Ref<Text> _titleText;
    Ref<Text> _freeStoneNumText;
    Ref<Text> _payStoneNumText;
    Ref<MenuStoneHistory> _menuStoneHistory;
    std::shared_ptr<Responce_menu_stone_confidation> _res;
};

} // namespace drevan
