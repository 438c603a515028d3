#pragma once

#include "home/menu/menu_list_page.h"
#include "ui/guides/help_directory.h"
#include "ui/pages/modes/menu.h"

namespace drevan {

/// The help's topics.
class MenuPageHelpList : public MenuListPage {
public:
    /// A row for each topic, labelled with the text of its text key; a tap calls `onOpenHelpSub` with its index.
    void SetData(const std::vector<HelpMainDirectory>& mainDirectory, Callback<void(int)> onOpenHelpSub,
                 Callback<void()> onClose);

    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Menu_MenuPageHelpList; }

private:
    COMPONENT(MenuPageHelpList, MenuListPage);
};

/// The pages of one help topic.
class MenuPageHelpSub : public MenuListPage {
public:
    /// A row for each page, labelled with the text of its title key.
    void SetData(const std::vector<HelpSubDirectory>& subDirectory, Callback<void(int)> onOpenHelpSub,
                 Callback<void()> onClose);

    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Menu_MenuPageHelpSub; }

private:
    COMPONENT(MenuPageHelpSub, MenuListPage);
};

/// A help page shown as a page of the menu rather than in the help dialog. Its images are placed but not loaded.
class MenuPageHelp : public UIBase {
public:
    NESTED_ENUM(ObjectType, Label, Sprite);

    struct HelpDescriptionObject {
        ObjectType objectType = ObjectType::Label;
        Ref<SceneObject> obj;
        std::string labelString;
        std::string textureName;
    };

    void CreateHelpDescriptionObject(std::vector<HelpDescriptionObject> list);
    void OnClickBackButton();

    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Menu_MenuPageHelp; }
    void Close() override;
    void BackKeyClose() override { OnClickBackButton(); }

private:
    COMPONENT(MenuPageHelp, UIBase);

    std::vector<HelpDescriptionObject> HelpDescriptionObjectList;
    Ref<SceneObject> _content;
    Ref<SceneObject> _labelTemplate;
    Ref<SceneObject> _imageTemplate;
};

} // namespace drevan
