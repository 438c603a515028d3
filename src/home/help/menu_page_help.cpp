/*
 * Fills the menu's help pages: a list of topics, a list of one topic's pages, and a description
 * built from text and image entries. Both lists hand the close callback to `NewList` and then add
 * a row per directory entry. The description page makes one object per entry under `_content`,
 * holds them in `HelpDescriptionObjectList` until `Close`, and goes back to the sub list.
 */
#include "home/help/menu_page_help.h"

#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/ui/text.h"
#include "home/menu/menu_list.h"
#include "shell/header/marquee.h"
#include "ui/pages/modes/menu.h"

namespace drevan {

SCHEMA(MenuPageHelpList);
SCHEMA(MenuPageHelpSub);
SCHEMA(MenuPageHelp, FIELDS(_content, _labelTemplate, _imageTemplate), HANDLERS(OnClickBackButton));

void MenuPageHelpList::SetData(const std::vector<HelpMainDirectory>& mainDirectory, Callback<void(int)> onOpenHelpSub,
                               Callback<void()> onClose) {
    Marquee::Set(Localize("HO_MNU_MQ_01"));
    MenuList& list = NewList(std::move(onClose));
    for (const HelpMainDirectory& topic : mainDirectory) {
        // Not moved, because every row is given the same callback.
        list.AddMenuListItem(Localize(topic.LangId()), onOpenHelpSub);
    }
}

void MenuPageHelpSub::SetData(const std::vector<HelpSubDirectory>& subDirectory, Callback<void(int)> onOpenHelpSub,
                              Callback<void()> onClose) {
    Marquee::Set(Localize("HO_MNU_MQ_01"));
    MenuList& list = NewList(std::move(onClose));
    for (const HelpSubDirectory& page : subDirectory) {
        list.AddMenuListItem(Localize(page.TitleLangId()), onOpenHelpSub);
    }
}

void MenuPageHelp::CreateHelpDescriptionObject(std::vector<HelpDescriptionObject> list) {
    for (HelpDescriptionObject& entry : list) {
        // The texture name alone decides the kind, whatever `objectType` came in: an entry with
        // both a texture name and a label becomes a Sprite, and its label is not shown.
        const bool isImage = !entry.textureName.empty();
        entry.objectType = isImage ? ObjectType::Sprite : ObjectType::Label;
        entry.obj = Instantiate(isImage ? _imageTemplate : _labelTemplate, _content);
        // Switches the copy on whatever the state of its template.
        entry.obj->SetActive(true);
        if (!isImage) {
            if (const auto text = entry.obj->GetComponentInTree<Text>()) {
                text->SetText(entry.labelString);
            }
        }
        // Moved only now, as the entry is read up to here. A second call without `Close` adds to
        // the objects already held.
        HelpDescriptionObjectList.push_back(std::move(entry));
    }
}

void MenuPageHelp::Close() {
    Super::Close();
    // The list holds the references needed to destroy the objects, so it is cleared last.
    for (const HelpDescriptionObject& entry : HelpDescriptionObjectList) {
        if (entry.obj) {
            Destroy(entry.obj);
        }
    }
    HelpDescriptionObjectList.clear();
}

void MenuPageHelp::OnClickBackButton() {
    Sound().PlaySeCancel();
    _mpb->TransitTo(transit::Menu_MenuPageHelpSub);
}

} // namespace drevan
