// The cheat menu's unit and item pages, and the preset.

#include "devtools/devtools_build.h"
#if DREVAN_DEVTOOLS

#include "assets/icons/icon_atlas_manager.h"
#include "data/master/user_rank_info.h"
#include "data/text/localize.h"
#include "devtools/cheat_command.h"
#include "engine/core/strings.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "shell/shared_objects_player.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/dialog_types.h"
#include "ui/dialogs/flexible_dialog.h"
#include "units/items/item_data.h"
#include "units/items/item_info.h"
#include "units/master/master_data_holder.h"
#include "units/master/master_unit_info.h"
#include "units/params/chara_param.h"
#include "units/player/player_data.h"

namespace drevan {
namespace {

constexpr Color kFilterOff{1, 0, 0, 1};

/// The item kinds that the "all" commands and the preset set.
constexpr std::array kListedKinds = {ItemKind::Ticket,          ItemKind::ZoPoint,        ItemKind::ResonanceMaterial,
                                     ItemKind::EquipMaterial,   ItemKind::Promotor,       ItemKind::BattlePlanMaterial,
                                     ItemKind::BuildupMaterial, ItemKind::AreaFightTicket};

// A rarity without a flag is refused whatever the flags say, so such units leave the dropdowns at
// the first filtered rebuild.
bool PassesRareFilter(const CheatCommand& menu, const MasterUnitInfo& unit) {
    switch (unit.rarity) {
    case Rarity::Rare: return menu.unitRareFilterState[0];
    case Rarity::SRare: return menu.unitRareFilterState[1];
    case Rarity::SSRare: return menu.unitRareFilterState[2];
    default: return false;
    }
}

// The menu goes unused, but the parameter has to stay for the function to fit the pointer type
// that RebuildUnitLists takes.
bool IsSSRare(const CheatCommand&, const MasterUnitInfo& unit) {
    return unit.rarity == Rarity::SSRare;
}

/// The item kind that a page kind sets; none for the kinds that no item has.
std::optional<ItemKind> ItemKindOf(CheatCommand::ItemUpdateJASON_Type page) {
    using enum CheatCommand::ItemUpdateJASON_Type;
    // Two page kinds carry the same word in their names but differ: 17 sets EquipMaterial and 19
    // sets Promotor.
    switch (page) {
    case Kind_7_GashaTicket: return ItemKind::Ticket;
    case Kind_13_Point: return ItemKind::ZoPoint;
    case Kind_14_ResonanceItem: return ItemKind::ResonanceMaterial;
    case Kind_17_EquipMaterial: return ItemKind::EquipMaterial;
    case Kind_18_BattlePlanMaterial: return ItemKind::BattlePlanMaterial;
    case Kind_19_EquipMaterial: return ItemKind::Promotor;
    case Kind_20_BuildupMaterial: return ItemKind::BuildupMaterial;
    case Kind_22_AreaFightTicket: return ItemKind::AreaFightTicket;
    default: return std::nullopt;
    }
}

// Throws with the name of the lacking child, so a row template that does not fit stops at once
// with a readable cause and callers need no null test.
Ref<SceneObject> Child(const Ref<SceneObject>& row, std::string_view name) {
    const Ref<SceneObject> child = row->FindChild(name);
    if (!child) {
        throw std::runtime_error(std::string("a row of the cheat menu lacks ") + std::string(name));
    }
    return child;
}

} // namespace

int CheatCommand::AmountOf(AddUnitUpdate_type kind) const {
    // The first option stands for one unit, hence the added 1. Both would read the order dropdown,
    // so the callers pass Party or Order for each list.
    return AddUnitamountSelect.at(kind == AddUnitUpdate_type::Party ? 0 : 1)->value() + 1;
}

std::vector<CheatForms::UnitAdd> CheatCommand::MakeFullCompOriginalUnitJson(AddUnitUpdate_type kind, int level,
                                                                            int equipLevel, int resonanceCount) const {
    std::vector<CheatForms::UnitAdd> units;
    const auto add = [&](const std::vector<int>& ids, AddUnitUpdate_type amountOf) {
        for (const int id : ids) {
            // An id of 0 is skipped and does not become an entry. The other values are the same
            // for the whole list, while the amount comes from the dropdown of the unit's own kind.
            if (id != 0) {
                units.push_back({id, level, equipLevel, resonanceCount, AmountOf(amountOf)});
            }
        }
    };
    // Each test excludes the opposite kind, so Both passes the two of them: the party units go in
    // first and the order units after them.
    if (kind != AddUnitUpdate_type::Order) {
        add(originalUnitIDlst, AddUnitUpdate_type::Party);
    }
    if (kind != AddUnitUpdate_type::Party) {
        add(orderUnitIDlst, AddUnitUpdate_type::Order);
    }
    return units;
}

std::vector<CheatForms::UnitAdd> CheatCommand::MakeFullCompUnitJson(int level) const {
    std::vector<CheatForms::UnitAdd> units;
    for (const auto& unit : unitDB) {
        // This reads the raw master rows and not the filtered lists, so the rarity flags have no
        // effect and the rows must be checked for being enabled. Ids from 0 to 8999 are taken, one
        // unit each, with no equip level or resonance.
        if (unit->enable && unit->id >= 0 && unit->id <= 8999) {
            units.push_back({unit->id, level, 0, 0, 1});
        }
    }
    return units;
}

void CheatCommand::RequestAddUnit(const std::vector<CheatForms::UnitAdd>& units) {
    DebugForm form = UserForm();
    form.insert_or_assign("unitsJson", CheatForms::UnitsJson(units));
    SendDebugCommand("debug/unit/addunits", form);
}

void CheatCommand::OnClickAdd_OriginalUnit(AddUnitUpdate_type kind) {
    const size_t slot = kind == AddUnitUpdate_type::Party ? 0 : 1;
    const int option = (kind == AddUnitUpdate_type::Party ? originalUnitIdSelect : orderUnitIdSelect)->value();
    // Options count from 0, and each dropdown has its own scale: option 0 of the level means level
    // 1, option 0 of the equip level means 0, and option 3 of the resonance means 300.
    const int level = AddUnitlevelSelect.at(slot)->value() + 1;
    const int equipLevel = AddUnitBuildupSelect.at(slot)->value();
    const int resonance = AddUnitResonanceSelect.at(slot)->value() * 100;
    // Option 0 is the bulk entry and adds the whole list as last filtered, not the whole master
    // data.
    if (option == 0) {
        return RequestAddUnit(MakeFullCompOriginalUnitJson(kind, level, equipLevel, resonance));
    }
    const auto& ids = kind == AddUnitUpdate_type::Party ? originalUnitIDlst : orderUnitIDlst;
    // The bulk entry shifts the options by one, so option 3 means ids[2]. The lookup is
    // range-checked and throws if the dropdown and the ids ever fall out of step.
    RequestAddUnit({{ids.at(size_t(option - 1)), level, equipLevel, resonance, AmountOf(kind)}});
}

void CheatCommand::Onclick_UnitIDInpuAddChara() {
    int id = 0;
    const auto typed = CheatForms::ReadTypedUnitId(UnitIDInputAmount->text(), TypedUnitWords(), id);
    // Nothing to read ends quietly, while text that is no number gets a message. In both cases no
    // command is sent.
    if (typed == CheatForms::TypedUnit::Nothing) {
        return;
    }
    if (typed == CheatForms::TypedUnit::NotANumber) {
        MessageBox(Localize("DEV_UNIT_ID_NUMBER"), {});
        return;
    }
    const int level = UnitInputAddDropdown.at(0)->value() + 1;
    // For the "everything" word the level alone is used; the amount, equip level and resonance
    // dropdowns are ignored.
    if (typed == CheatForms::TypedUnit::Everything) {
        return RequestAddUnit(MakeFullCompUnitJson(level));
    }
    RequestAddUnit({{id, level, UnitInputAddDropdown.at(2)->value(), UnitInputAddDropdown.at(3)->value() * 100,
                     UnitInputAddDropdown.at(1)->value() + 1}});
}

void CheatCommand::Onclick_unitFilterUpdateButton() {
    RebuildUnitLists(PassesRareFilter);
}

void CheatCommand::Onclick_GetAllUnitButton() {
    // The lists may still hold what the set-up or the preset put there, so they are rebuilt from
    // the rarity flags before the ids are read.
    Onclick_unitFilterUpdateButton();
    // Level, equip level and resonance are fixed here, but the amounts still come from the two
    // amount dropdowns on the page.
    RequestAddUnit(MakeFullCompOriginalUnitJson(AddUnitUpdate_type::Both, 99, 99, 10000));
    Onclick_unitFilterUpdateButton();
}

void CheatCommand::FilterButtonImage_Color(int index) {
    // The flag must already have its new value, since the colour and the icon are both derived
    // from it. An index above 2 throws.
    const bool on = unitRareFilterState.at(size_t(index));
    FilterButton_Image.at(size_t(index))->SetColor(on ? kWhite : kFilterOff);
    UnitReraIconFilter.at(size_t(index))->SetActive(!on);
}

void CheatCommand::ToggleRareFilter(int index) {
    unitRareFilterState.at(size_t(index)) = !unitRareFilterState.at(size_t(index));
    FilterButtonImage_Color(index);
    // The dropdowns are rebuilt at once, so that a bulk add matches the buttons as they look.
    Onclick_unitFilterUpdateButton();
}

void CheatCommand::SetRareFilters(bool on) {
    // The three flags change before the single rebuild, so the lists never show a half-changed
    // filter.
    for (int i = 0; i < 3; ++i) {
        unitRareFilterState.at(size_t(i)) = on;
        FilterButtonImage_Color(i);
    }
    Onclick_unitFilterUpdateButton();
}

void CheatCommand::OnClickUnit_Kobetsu_Mod() {
    DebugForm form = UserForm();
    // The content is a fixed text from CheatForms; nothing entered on the page goes into it.
    form.insert_or_assign("unitsJson", CheatForms::FixedUnitModification());
    SendDebugCommand("debug/unit/modunits", form);
}

void CheatCommand::OnClick_DeleteNotUsedUnit() {
    SendDebugCommand("debug/unit/delnotusedunits", UserForm());
}

void CheatCommand::OnclickCharaAddButton() {
    ShowGroupPage(debugCharaMenuTop, debugCharaMenu, int(CharaMenuPageType::charaAddPage));
    // The page is shown even without player data, and then the face image is left alone. If
    // several units have this character id, the last one decides the picture.
    if (const auto& player = PlayerHub().playerData) {
        for (const auto& unit : player->CharaParamList()) {
            if (unit && unit->charaId() == 9) {
                IconAtlasManager::SetFaceTexture(_faceImage, unit->icon());
            }
        }
    }
}

void CheatCommand::OnclickAvatarDeleteButton() {
    ShowGroupPage(debugCharaMenuTop, debugCharaMenu, int(CharaMenuPageType::avatarDeletePage));
}

void CheatCommand::OnclickGashaTicketAddButton() {
    CreateItemPage(ItemUpdateJASON_Type::Kind_7_GashaTicket, int(ItemKind::Ticket));
}

void CheatCommand::OnclickPointAddButton() {
    CreateItemPage(ItemUpdateJASON_Type::Kind_13_Point, int(ItemKind::ZoPoint));
}

void CheatCommand::OnclickResonanceItemAddButton() {
    CreateItemPage(ItemUpdateJASON_Type::Kind_14_ResonanceItem, int(ItemKind::ResonanceMaterial));
}

void CheatCommand::OnClickEquipMaterialItemAddButton() {
    CreateItemPage(ItemUpdateJASON_Type::Kind_17_EquipMaterial, int(ItemKind::EquipMaterial));
}

void CheatCommand::OnClickBattlePlanItemAddButton() {
    CreateItemPage(ItemUpdateJASON_Type::Kind_18_BattlePlanMaterial, int(ItemKind::BattlePlanMaterial));
}

void CheatCommand::OnClickBuildupItemAddButton() {
    CreateItemPage(ItemUpdateJASON_Type::Kind_20_BuildupMaterial, int(ItemKind::BuildupMaterial));
}

void CheatCommand::OnClickAreaFightItemAddButton() {
    CreateItemPage(ItemUpdateJASON_Type::Kind_22_AreaFightTicket, int(ItemKind::AreaFightTicket));
}

void CheatCommand::CreateItemPage(ItemUpdateJASON_Type pageKind, int itemKind) {
    // Remembered before the rows are built, so that Onclick_DebugItem later walks the same kind of
    // item.
    itemUpdateJASON_Type = pageKind;
    for (const Ref<SceneObject>& child : InputItemContent->children()) {
        // The old rows go before new ones are made under the same parent, and the list of their
        // amount fields is emptied with them. Leftover fields would shift the pairing of rows and
        // items.
        DestroyNow(child);
    }
    InputListChild_ItemAmount.clear();
    const auto& player = PlayerHub().playerData;
    for (const auto& item : MasterData().itemInfos.rows()) {
        // Onclick_DebugItem repeats this test, kind and enabled, and counts its matches to find
        // the row. A change to one filter has to be made in the other.
        if (int(item->kind) != itemKind || !item->enable) {
            continue;
        }
        // Without player data, or for an item the player does not own, the field starts at 0.
        // Otherwise it starts at the owned number, so an untouched row sends the present amount
        // back.
        const ItemData* owned = player ? player->GetItemFromId(item->id) : nullptr;
        const int count = owned ? owned->num : 0;
        const Ref<SceneObject> row = Instantiate(itemRowTemplate, InputItemContent);
        row->SetActive(true);
        Child(row, "Title")
            ->GetComponent<Text>()
            ->SetText(GetLocalizedString(item->nameTag, Localize("DEV_ITEM_POINT")));
        const Ref<SceneObject> amount = Child(row, "TicketAmount");
        amount->GetComponent<InputField>()->SetText(std::to_string(count));
        InputListChild_ItemAmount.push_back(amount);
    }
    ShowGroupPage(debugItemMenuTop, debugItemMenu, 0);
}

void CheatCommand::Onclick_DebugItem() {
    std::vector<CheatForms::SeverItemData_JSON> items;
    // A page kind without an item kind skips the loop, and the request then goes out with an empty
    // list.
    if (const auto kind = ItemKindOf(itemUpdateJASON_Type)) {
        size_t row = 0;
        for (const auto& item : MasterData().itemInfos.rows()) {
            if (!item->enable || item->kind != *kind) {
                continue;
            }
            // Field n belongs to the nth enabled item of this kind. With ids 5 and 9 of the kind
            // enabled, field 0 is sent for 5 and field 1 for 9.
            const auto amount = ParseInt(Trim(InputListChild_ItemAmount.at(row)->GetComponent<InputField>()->text()));
            // A single amount that is no number abandons the whole request, so the page is applied
            // in full or not at all.
            if (!amount) {
                return;
            }
            items.push_back({item->id, int(item->kind), *amount});
            ++row;
        }
    }
    RequestGetItem(items);
}

std::vector<CheatForms::SeverItemData_JSON>
CheatCommand::Debug_ItemGet(const std::vector<std::shared_ptr<const ItemInfo>>& rows, int amount) {
    std::vector<CheatForms::SeverItemData_JSON> items;
    for (const auto& item : rows) {
        // Disabled rows and kinds outside the list above are left out, so those items are not
        // named in the request at all.
        if (item->enable && std::ranges::find(kListedKinds, item->kind) != kListedKinds.end()) {
            items.push_back({item->id, int(item->kind), amount});
        }
    }
    return items;
}

void CheatCommand::RequestGetItem(const std::vector<CheatForms::SeverItemData_JSON>& items) {
    DebugForm form = UserForm();
    form.insert_or_assign("itemsJson", CheatForms::ItemsJson(items));
    SendDebugCommand("debug/item", form);
}

void CheatCommand::OnClick_ItemAllGet() {
    RequestGetItem(Debug_ItemGet(MasterData().itemInfos.rows(), 999));
}

void CheatCommand::OnClick_ItemClear() {
    // Clearing uses the same list of items as the "all" command, with an amount of 0 in place of
    // 999.
    RequestGetItem(Debug_ItemGet(MasterData().itemInfos.rows(), 0));
}

void CheatCommand::OnClick_Preset() {
    const Ref<FlexibleDialog> dialog = DialogManager::CreateDialog(DialogSizeType::M);
    if (!dialog) {
        return;
    }
    dialog->CreateYesNoDialog("", Localize("DEV_PRESET_CONFIRM"), drevan::GetLocalizedString("HO_BTN_02"),
                              drevan::GetLocalizedString("HO_BTN_01"),
                              Bind([this](int button) { OnClickPresetConfirmationDialog(button); }), true);
}

void CheatCommand::OnClickPresetConfirmationDialog(int index) {
    // The number of the button is compared with Yes, so No or any other number ends here.
    if (index == int(ClickType::Yes)) {
        GetPreset();
    }
}

void CheatCommand::GetPreset() {
    const auto items = Debug_ItemGet(MasterData().itemInfos.rows(), 999);
    const auto& ranks = MasterData().userRankInfos.rows();
    // The last rank row supplies both the rank and its stamina, which relies on the rows being in
    // ascending order. With no rows the preset falls back to rank 1 and stamina 0.
    const int rank = ranks.empty() ? 1 : ranks.back()->id;
    const int stamina = ranks.empty() ? 0 : ranks.back()->stamina;
    // This has to come before the next step, which reads the id lists that it rebuilds. The
    // dropdowns stay narrowed to SSRare units afterwards, until another rebuild.
    RebuildUnitLists(IsSSRare);
    const auto units = MakeFullCompOriginalUnitJson(AddUnitUpdate_type::Both, 99, 99, 10000);
    DebugForm form = UserForm();
    // Numbers are turned into text, and the fields are added beside the user id. Sending them as
    // one command means one reply and one message for the whole preset.
    for (const auto& [key, value] :
         std::initializer_list<std::pair<const char*, std::string>>{{"rank", std::to_string(rank)},
                                                                    {"stamina", std::to_string(stamina)},
                                                                    {"jewel", "99999"},
                                                                    {"coin", "99999999"},
                                                                    {"friendPoint", "100000"},
                                                                    {"unitMaxNo", "500"},
                                                                    {"friendMaxNo", "100"},
                                                                    {"unitsJson", CheatForms::UnitsJson(units)},
                                                                    {"itemsJson", CheatForms::ItemsJson(items)}}) {
        form.insert_or_assign(key, value);
    }
    SendDebugCommand("debug/preset", form);
}

} // namespace drevan

#endif
