/*
 * Checks the widgets that show items, attachments, materials and weapons, together with their
 * dialogs. Each test makes a widget from its layout, fills it through a data call and looks up
 * named parts to see what is visible, written or tinted. Taps are made by calling the handlers
 * directly and observed through callbacks. Where a widget works over time, the test steps the
 * engine before reading it. The last tests share a fixture that builds weapons with chosen slots
 * for the attachment area.
 */
#include <gmock/gmock.h>

#include "api/sever_item_data.h"
#include "data/text/localize.h"
#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/core/json.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "shell/player/user_data.h"
#include "support/master_data_fixture.h"
#include "ui/dialogs/dialog_manager.h"
#include "units/attachments/attachment_data.h"
#include "units/attachments/attachment_dialog.h"
#include "units/attachments/attachment_icon.h"
#include "units/attachments/attachment_infinite_scroll.h"
#include "units/attachments/attachment_info.h"
#include "units/attachments/equip_attachment_area.h"
#include "units/items/item_confirm_common_dialog.h"
#include "units/items/item_create.h"
#include "units/items/item_effect_dialogs.h"
#include "units/items/item_icon.h"
#include "units/master/player_unit_info.h"
#include "units/master/status_upper_info.h"
#include "units/params/chara_param.h"
#include "units/player/player_data.h"
#include "units/weapons/equip_info.h"
#include "units/weapons/equip_material_icon.h"
#include "units/weapons/weapon_param.h"
#include "units/weapons/weapon_widgets.h"

namespace drevan {
namespace {

using enum ItemKind;
using testing::ElementsAre;
using GearWidgets = MasterDataFixture;

// Instantiates a layout without a parent and returns its first component of the type, also when
// that sits on an object that starts hidden.
template <class T>
Ref<T> Make(const std::string& layout) {
    return Resources::Load<ObjectTemplate>(layout)->Instantiate(nullptr)->GetComponentInTree<T>(Include::Inactive);
}

/// Whether the part of that name is shown, its parents included.
bool Shown(const Component& widget, const std::string& part) {
    // Hidden parts are included in the search, and visibility is judged afterwards. A name that
    // does not exist counts as not shown, so an expectation of false also passes for a misspelt
    // part; check names against the layout when editing.
    const auto found = widget.object().FindInTree(part, Include::Inactive);
    return found && found->activeInHierarchy();
}

TEST_F(GearWidgets, AnItemWidgetShowsTheLookOfEachKind) {
    struct Case {
        ItemKind kind;
        int id;
        bool item, unit, attachment, frame, type;
    };
    // One widget serves all the cases in turn, so each fill also has to undo the look left by the
    // kind before it.
    const auto widget = Make<ItemCreate>("units/items/item_create");
    // The first three kinds have nothing to draw and leave every part hidden. Units and
    // attachments appear in nested icons of their own, without the item frame, and only the
    // material shows a type badge.
    for (const Case& c : std::vector<Case>{{Soul, 0, false, false, false, false, false},
                                           {Invalid, 0, false, false, false, false, false},
                                           {Max, 0, false, false, false, false, false},
                                           {Money, 0, true, false, false, false, false},
                                           {Ticket, 1001, true, false, false, false, false},
                                           {Expendable, 2001, true, false, false, true, false},
                                           {EquipMaterial, 5011, true, false, false, true, true},
                                           {Unit, 1, false, true, false, false, false},
                                           {Attachment, 40002, false, false, true, false, false}}) {
        SCOPED_TRACE(EnumName(c.kind));
        widget->SetData(ItemData(c.kind, c.id, 1), false);
        EXPECT_EQ(Shown(*widget, "item"), c.item);
        EXPECT_EQ(Shown(*widget, "UnitIcon"), c.unit);
        EXPECT_EQ(Shown(*widget, "attachment"), c.attachment);
        EXPECT_EQ(Shown(*widget, "itemFrame"), c.frame);
        // The badge can be hidden by switching off its image while its object stays active, so
        // both are checked. The visibility test has to come first: the second search does not ask
        // for inactive parts, and its result is used without a check.
        EXPECT_EQ(Shown(*widget, "materialType") &&
                      widget->object().FindInTree("materialType")->GetComponent<Image>()->enabled(),
                  c.type);
    }
    // The same item showed its frame in the cases above, so it is this call that hides the frame
    // and the base.
    widget->SetNotFrameData(ItemData(Expendable, 2001, 1));
    EXPECT_FALSE(Shown(*widget, "itemFrame"));
    EXPECT_FALSE(Shown(*widget, "itemBase"));
    widget->SetData(ItemData(Attachment, 40002, 1), true);
    EXPECT_TRUE(Shown(*widget, "attachmentNew"));
    // A unit id without a master row throws instead of leaving an empty widget.
    EXPECT_ANY_THROW(widget->SetData(ItemData(Unit, 999, 1), false));
}

TEST_F(GearWidgets, AnItemWidgetReportsAnAttachmentAsTheAttachment) {
    const auto widget = Make<ItemCreate>("units/items/item_create");
    int pressedAttachment = 0;
    int pressedItem = 0;
    // The third callback receives plain items and the fourth receives attachments. They are set
    // once and stay in force over both fills that follow.
    widget->SetOnClickCallback(
        {}, {}, [&](const ItemData& item) { pressedItem = item.id; },
        [&](std::shared_ptr<AttachmentData> data) { pressedAttachment = data->attachmentId(); });
    widget->SetData(ItemData(Attachment, 40002, 1), false);
    // The same handler serves each kind; what the widget was last filled with decides which
    // callback runs.
    widget->OnItem();
    widget->SetData(ItemData(Ticket, 1001, 1), false);
    widget->OnItem();
    EXPECT_EQ(pressedAttachment, 40002);
    EXPECT_EQ(pressedItem, 1001);
}

TEST_F(GearWidgets, AStatusUpperAttachmentNamesItsOneBonusOrSaysSeveral) {
    // A single bonus is written out with its amount, here 200. Two bonuses give the general text,
    // and a row with none gives an empty string, as does an attachment that is no status upper.
    AttachmentData attachment(MasterData().GetAttachmentInfo(45001));
    EXPECT_EQ(AttachmentIcon::GetValue(attachment), Format(Localize("HO_TEA_POS_03"), 200));
    // Replaces the bonus row on this attachment only; the master table keeps its own.
    attachment.statusUpperInfo =
        std::make_shared<StatusUpperInfo>(FromJson<StatusUpperInfo>(R"({"id": 90, "hp": 120, "bent": 5})"));
    EXPECT_EQ(AttachmentIcon::GetValue(attachment), Localize("HO_TEA_POS_07"));
    attachment.statusUpperInfo = std::make_shared<StatusUpperInfo>(FromJson<StatusUpperInfo>(R"({"id": 91})"));
    EXPECT_EQ(AttachmentIcon::GetValue(attachment), "");
    EXPECT_EQ(AttachmentIcon::GetValue(AttachmentData(MasterData().GetAttachmentInfo(40002))), "");
}

TEST_F(GearWidgets, ThePictureBookNumbersStatusUpperAttachmentsFromOne) {
    const auto icon = Make<AttachmentIcon>("units/attachments/attachment_icon");
    const auto number = icon->object().FindInTree("number", Include::Inactive)->GetComponent<Text>();
    struct Case {
        int id;
        int bookId;
        std::string shown;
    };
    // Status uppers have book numbers that start above 10000, and the page shows the rest: 10012
    // becomes 12. A number below that, such as 9000, shows 0 rather than a negative. Other
    // attachments show their number unchanged.
    for (const Case& c : std::vector<Case>{{40002, 12, "12"}, {45001, 10012, "12"}, {45001, 9000, "0"}}) {
        // A copy of the row, so that changing the book number does not reach the master table.
        auto row = std::make_shared<AttachmentInfo>(*MasterData().GetAttachmentInfo(c.id));
        row->picutureBookId = c.bookId;
        auto data = std::make_shared<AttachmentData>(row);
        data->isView = true;
        icon->PictureBookSetData(data, {});
        EXPECT_EQ(number->text(), c.shown);
    }
    // Here isView keeps its default, so the page shows the empty cell in place of the picture.
    auto unknown = std::make_shared<AttachmentData>(MasterData().GetAttachmentInfo(40002));
    icon->PictureBookSetData(unknown, {});
    EXPECT_TRUE(Shown(*icon, "empty"));
    EXPECT_FALSE(Shown(*icon, "picture"));
}

TEST_F(GearWidgets, AnAttachmentListForAUnitLeavesOutWhatIsForSaleAndMarksTheChosenByTheirPlaceInTheWhole) {
    const Ref<SceneObject> root =
        Resources::Load<ObjectTemplate>("units/attachments/attachment_list")->Instantiate(nullptr);
    const auto list = root->GetComponentInTree<AttachmentInfiniteScroll>();
    const auto row = [](int id, int type) {
        return std::make_shared<AttachmentData>(MasterData().attachmentInfos.Put(
            FromJson<AttachmentInfo>(fmt::format(R"({{"id": {}, "type": {}, "param": 10001}})", id, type))));
    };
    // Type 99 marks an attachment for sale. It stands between the other two so that the place of b
    // in the list shown, 1, differs from its place in the whole, 2.
    const auto a = row(99001, 1), sale = row(99002, 99), b = row(99003, 1);
    std::vector<std::pair<int64_t, int>> tapped;
    const auto shown = [&] {
        // The engine takes a step before the cells are read, so they reflect the latest fill.
        // Cells that are hidden or hold no data are passed over, as the list may keep more cells
        // than it has entries.
        engine.Step();
        std::vector<std::tuple<int, bool>> cells;
        for (const auto& item : list->itemList()) {
            if (item->object().activeInHierarchy() && item->Data) {
                const auto cell = item.As<AttachmentInfiniteScrollItem>()->icon();
                cells.emplace_back(item->Data->attachmentId(), Shown(*cell, "select"));
            }
        }
        return cells;
    };

    // The chosen indexes count in the list as given, with the entry for sale included, so 2 means
    // b. The tap callback reports an index of the same kind, and callers can use it on their own
    // list directly.
    list->SetDataUnitAttach(
        {a, sale, b}, {2},
        [&](AttachmentIcon::Attachment data, int index) { tapped.emplace_back(data->attachmentId(), index); }, {},
        false);
    EXPECT_THAT(shown(), ElementsAre(std::tuple(99001, false), std::tuple(99003, true)));
    // Finds the cell by its data rather than by position, since the order of the cell objects is
    // not part of the promise.
    for (const auto& item : list->itemList()) {
        if (item->Data == b) {
            item.As<AttachmentInfiniteScrollItem>()->icon()->OnClick();
        }
    }
    EXPECT_THAT(tapped, ElementsAre(std::pair<int64_t, int>(99003, 2)));

    list->SetData({}, {});
    EXPECT_TRUE(shown().empty());
    list->Init();
    EXPECT_EQ(shown().size(), 2U) << "an empty fill clears the view and keeps the data";
}

TEST_F(GearWidgets, AnEmptyItemCellIsASlotAndALabCellGreysWhenShort) {
    const auto cell = Make<ItemIcon>("units/items/item_icon");
    const auto count = cell->object().FindInTree("count")->GetComponent<Text>();
    // Without an item the cell acts as an empty slot: it shows the empty and remove parts and
    // clears the count.
    cell->SetData(std::nullopt, {}, {});
    EXPECT_TRUE(Shown(*cell, "empty"));
    EXPECT_TRUE(Shown(*cell, "remove"));
    EXPECT_FALSE(Shown(*cell, "picture"));
    EXPECT_EQ(count->text(), "");

    // The item's number is what is held and the next argument is what is needed. With 3 of 5 the
    // cell uses the text for a shortage, blocks the button and tints the frame.
    cell->SetLaboData(ItemData(EquipMaterial, 5011, 3), 5, {}, {});
    EXPECT_EQ(count->text(), Format(Localize("HO_LABO_18"), 5, 3));
    EXPECT_FALSE(cell->GetComponent<Button>()->interactable());
    EXPECT_NE(cell->object().FindInTree("frame")->GetComponent<Image>()->color(), kWhite);
    // Holding exactly the needed number is enough. The same cell is filled again, so the block and
    // the tint from the shortage must be taken back.
    cell->SetLaboData(ItemData(EquipMaterial, 5011, 5), 5, {}, {});
    EXPECT_EQ(count->text(), Format(Localize("HO_LABO_17"), 5, 5));
    EXPECT_TRUE(cell->GetComponent<Button>()->interactable());
    EXPECT_EQ(cell->object().FindInTree("frame")->GetComponent<Image>()->color(), kWhite);
}

TEST_F(GearWidgets, AMaterialIsEnoughByTheCountItShows) {
    const auto cell = Make<EquipMaterialIcon>("units/weapons/equip_material_icon");
    const auto held = cell->object().FindInTree("count")->GetComponent<Text>();
    // A count of a material shows at most the game's item limit.
    const int shown = UserData::MAX_ITEM;
    struct Case {
        int held, needed;
        bool enough;
    };
    // The last two cases hold 5 more than the limit. The count is cut to the limit before it is
    // compared, so a need of limit + 1 is not met although enough are held, while a need of
    // exactly the limit is.
    for (const auto& [owned, needed, enough] : std::initializer_list<Case>{
             {7, 5, true}, {0, 5, false}, {5, 5, true}, {shown + 5, shown + 1, false}, {shown + 5, shown, true}}) {
        // The holdings have to be set before the cell is filled, because the cell takes the held
        // count from the player and only the need from its argument.
        Player().SetItemList(std::vector<SeverItemData>{{5011, 17, owned, 0}});
        cell->SetData(ItemData(EquipMaterial, 5011, needed), {});
        EXPECT_EQ(cell->IsItemEnough(), enough) << owned << " held, " << needed << " needed";
        EXPECT_EQ(held->text(), std::to_string(std::min(owned, shown)));
    }
}

TEST_F(GearWidgets, AnItemsDetailIsTheItemDialogForCountedThingsAndNothingForCurrencies) {
    for (const auto& [kind, id, dialog] :
         std::initializer_list<std::tuple<ItemKind, int, bool>>{{Ticket, 1001, true},
                                                                {EquipMaterial, 5011, true},
                                                                {AreaFightTicket, 1, true},
                                                                {Various, 1, true},
                                                                {Money, 0, false},
                                                                {Stone, 0, false},
                                                                {Extension, 21, false},
                                                                {Recover, 101, false},
                                                                {Unit, 1, false}}) {
        ItemData::ShowItemData(ItemData(kind, id, 1), false, false);
        const auto open = DialogManager::GetActiveDialog();
        // The cast is also empty when some other dialog is open, so false means that the item
        // dialog did not appear, not that nothing did.
        EXPECT_EQ(bool(open.As<AttachmentDialog>()), dialog) << EnumName(kind);
        // Closing the dialogs and stepping a frame keeps the next case from finding this one's
        // dialog still active.
        DialogManager::AllCloseDialog();
        engine.Step();
    }
}

TEST_F(GearWidgets, AConfirmationRowCountsDownAndItsYesLeavesTheDialogOpen) {
    const auto row = Make<ConfirmItem>("Prefabs/Dialog/ItemConfirmCommonDialog");
    ItemDataDx item(ItemData(EquipMaterial, 5011, 10));
    // The row writes the count before and after the use, 10 and 7, with an arrow between them.
    item.afterNum = 7;
    row->SetData(item);
    EXPECT_EQ(row->object().FindInTree("count")->GetComponent<Text>()->text(), "10→7");
    EXPECT_TRUE(row->object().GetComponentInTree<ItemCreate>(Include::Inactive));

    const auto dialog = DialogManager::CreateItemConfirmCommonDialog();
    dialog->object().SetActive(false);
    // With no item list the call leaves the dialog closed, which is why it is hidden by hand
    // first.
    dialog->CreateDialog("title", "info", ItemConfirmCommonDialog::ButtonType::NoYes, nullptr, {});
    EXPECT_FALSE(dialog->object().active());
    int composed = 0;
    // The gap in the middle checks that an entry without an item is accepted between two filled
    // ones.
    const ItemDataDxList items{item, std::nullopt, item};
    dialog->CreateDialog("title", "info", ItemConfirmCommonDialog::ButtonType::CancelSelect, &items,
                         [&] { ++composed; });
    EXPECT_EQ(dialog->object().FindInTree("yes")->GetComponentInTree<Text>()->text(), Localize("HO_LABO_10"));
    // Yes runs the callback and keeps the dialog open, so whoever starts the work from it also has
    // to close it. No closes it at once.
    dialog->onClickYes();
    EXPECT_EQ(composed, 1);
    EXPECT_TRUE(dialog->object().active());
    dialog->onClickNo();
    EXPECT_FALSE(dialog->object().active());
}

TEST_F(GearWidgets, AUseReportCountsWhatIsLeftAndTheEffectsEnd) {
    const auto dialog = DialogManager::CreateItemUseResultDialog();
    dialog->SetData(ItemData(Expendable, 2001, 1), 1);
    // The texts are read after one frame of the open dialog, not straight after the fill.
    engine.Step();
    const auto text = [&](const char* part) { return dialog->object().FindInTree(part)->GetComponent<Text>()->text(); };
    EXPECT_EQ(text("left"), Format(Localize("HO_PVP_59"), 0));
    EXPECT_EQ(text("rest"), Localize("HO_PVP_38") + "\n" + Localize("HO_PVP_52"));
}

TEST_F(GearWidgets, AWeaponOfTwoTypesFadesBetweenThemOncePerCycle) {
    const auto badge = Make<WeaponAttrIcon>("units/weapons/weapon_attr_icon");
    CharaParam unit(std::make_shared<PlayerUnitInfo>(5, 1, 12));
    // The weapon holds its equipment row through a shared pointer, so the test works on a copy.
    // The unit then refers to that copy, which lets the later change to info reach it without
    // another assignment.
    auto info = std::make_shared<EquipInfo>(*unit.weapon.equipInfo);
    info->attribute = WeaponAttribute::HarnoxTolvane;
    unit.weapon.equipInfo = info;
    badge->SetData(unit);
    // The combined attribute is split into its two single types, in this order, and a list of more
    // than one type is what turns the fading on.
    EXPECT_THAT(badge->weaponList(), testing::ElementsAre(int(WeaponAttribute::Harnox), int(WeaponAttribute::Tolvane)));
    EXPECT_TRUE(badge->isAnimation());
    const auto first = badge->IconImage()->sprite();
    // One cycle lasts 2 pi / 2.4 seconds, 157 frames. The type changes near the darkest point, and only once the
    // icon has been fully shown since the last change: in 300 frames, once or twice.
    int changes = 0;
    auto shown = first;
    for (int frame = 0; frame < 300; ++frame) {
        engine.Step();
        if (badge->IconImage()->sprite() != shown) {
            shown = badge->IconImage()->sprite();
            ++changes;
            // The picture may change only while it is almost invisible, so that no jump is seen.
            EXPECT_LE(badge->IconImage()->alpha(), 0.05f);
        }
    }
    EXPECT_GE(changes, 1);
    EXPECT_LE(changes, 2);

    // A value outside the real types falls back to a single None. Filling again also has to stop
    // the fade and restore full alpha, as the loop may have ended in the middle of a cycle.
    info->attribute = WeaponAttribute::Max;
    badge->SetData(unit);
    EXPECT_THAT(badge->weaponList(), testing::ElementsAre(int(WeaponAttribute::None)));
    EXPECT_FALSE(badge->isAnimation());
    EXPECT_EQ(badge->IconImage()->alpha(), 1);
}

// Fixture for the area that shows a weapon's attachments: the row of slots opened by level, and
// the separate one tied to resonance.
class AttachmentArea : public GearWidgets {
protected:
    /// A weapon whose slots open at levels 0, 5 and 10, standing in the places that `indexes` give.
    WeaponParam Weapon(int level, int resonance, std::array<int, 3> indexes, int resonanceId = 41001) {
        WeaponParam weapon = MasterData().GetWeaponParam(1);
        auto info = std::make_shared<EquipInfo>(*weapon.equipInfo);
        info->equipAttachments = {{0, 40002, indexes[0]}, {5, 40005, indexes[1]}, {10, 40011, indexes[2]}};
        info->resonanceMaxAttachmentId = resonanceId;
        weapon.equipInfo = info;
        weapon.Level = level;
        weapon.Resonance = resonance;
        return weapon;
    }

    // A closed slot keeps its picture but tints it, so any colour other than white counts as
    // closed. Use this only on icons that are shown, because the search does not ask for inactive
    // parts.
    static bool Blind(const Ref<AttachmentIcon>& icon) {
        return icon->object().FindInTree("picture")->GetComponent<RawImage>()->color() != kWhite;
    }

    // Built after the base fixture has been constructed, so the master data is in place when the
    // layout is made.
    Ref<EquipAttachmentArea> area = Make<EquipAttachmentArea>("units/attachments/equip_attachment_area");
};

TEST_F(AttachmentArea, SlotsOpenByLevelInThePlacesTheTableGives) {
    // At level 3 only the slot for level 0 is open; those for 5 and 10 are tinted. The area has
    // four icons for three slots, and the spare one is hidden.
    area->SetData(Weapon(3, 0, {0, 1, 2}), nullptr, nullptr);
    const auto& icons = area->buildupAttachmentIcons();
    ASSERT_EQ(icons.size(), 4u);
    EXPECT_FALSE(Blind(icons[0]));
    EXPECT_TRUE(Blind(icons[1]));
    EXPECT_TRUE(Blind(icons[2]));
    EXPECT_FALSE(icons[3]->object().active());

    // The places decide the icon, not the order of the slots: 40002 goes to the third icon and
    // 40011 to the first. The reference to the icons stays in use over the refills.
    area->SetData(Weapon(3, 0, {2, 1, 0}), nullptr, nullptr);
    EXPECT_EQ(icons[2]->attachment()->attachmentId(), 40002);
    EXPECT_EQ(icons[0]->attachment()->attachmentId(), 40011);

    // A place beyond the icons is left out rather than read.
    area->SetData(Weapon(3, 0, {0, 1, 9}), nullptr, nullptr);
    EXPECT_FALSE(icons[2]->object().active());
}

TEST_F(AttachmentArea, TheResonanceAttachmentUnlocksAtFullResonance) {
    // Searched with inactive parts included, since the lock is hidden once resonance is full, and
    // looked up once for all the fills below.
    const auto lock = area->object().FindInTree("lock", Include::Inactive);
    // Full resonance is exactly 10000. At 9999 the attachment is still tinted and the lock is
    // shown.
    area->SetData(Weapon(3, 9999, {0, 1, 2}), nullptr, nullptr);
    EXPECT_TRUE(Blind(area->resonanceAttachmentIcon()));
    EXPECT_TRUE(lock->active());
    area->SetData(Weapon(3, 10000, {0, 1, 2}), nullptr, nullptr);
    EXPECT_FALSE(Blind(area->resonanceAttachmentIcon()));
    EXPECT_FALSE(lock->active());
    // Id 999 has no attachment to show, so the icon is hidden even at full resonance.
    area->SetData(Weapon(3, 10000, {0, 1, 2}, 999), nullptr, nullptr);
    EXPECT_FALSE(area->resonanceAttachmentIcon()->object().active());
}

TEST_F(AttachmentArea, FinishingWithoutAPreviewReportsAtOnce) {
    area->SetData(Weapon(3, 0, {0, 1, 2}), nullptr, nullptr);
    int finished = 0;
    // With no preview running there is nothing to wait for: the callback runs once, before the
    // call returns and without an engine step.
    area->FinishBuildup([&] { ++finished; });
    EXPECT_EQ(finished, 1);
}

} // namespace
} // namespace drevan
