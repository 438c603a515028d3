/*
 * Shows one gacha at a time: its banner, badge, owned currency, draw buttons, featured content and
 * scrolling text. SetData stores the gacha and the callbacks and fills the page, so it must run
 * before the buttons are of use. A press goes through PressButton and OnPlayGasha to the
 * confirmation dialog, and its answer returns to OnClickDialog, which hands the gacha and the
 * remembered mode to the play callback. Changing gacha and going back are likewise left to
 * callbacks. OnFrame moves the marquee, and BackKeyClose closes the topmost layer first.
 */
#include "gacha/top/gasha_top_manager.h"

#include "api/addresses.h"
#include "api/time/time_manager.h"
#include "api/time/time_util.h"
#include "assets/loaders/auto_banner_loader.h"
#include "assets/loaders/sprites.h"
#include "assets/ondemand/on_demand_manager.h"
#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/core/clock.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "gacha/dialogs/gasha_detail_dialog.h"
#include "gacha/dialogs/gasha_dialog.h"
#include "gacha/hub/gasha_lists.h"
#include "gacha/top/gasha_top_widgets.h"
#include "shell/player/user_data.h"
#include "shell/shared_objects_loaders.h"
#include "shell/shared_objects_parties.h"
#include "shell/shared_objects_player.h"
#include "shell/web/web_view_dialog_manager.h"
#include "ui/dialogs/caution_dialog.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/flexible_dialog.h"
#include "ui/pages/modes/gacha.h"
#include "ui/pages/page_footer.h"
#include "ui/pages/page_navigator.h"
#include "ui/widgets/template_create.h"
#include "ui/widgets/text_utility.h"
#include "units/attachments/attachment_data.h"
#include "units/items/item_create.h"
#include "units/items/item_info.h"
#include "units/master/master_data_holder.h"
#include "units/master/player_unit_info.h"
#include "units/params/portrait_on_demand.h"
#include "units/player/player_data.h"

namespace drevan {

SCHEMA(GashaTopButton, FIELDS(root, icon, count, profit, title), OPTIONAL_FIELDS(free));
// The optional parts may be null, so their use stays behind a check; the required ones are used
// without one.
SCHEMA(GashaTopManager,
       FIELDS(_bannerLoader, _bannerDateText, _underText1, _underText2, _friendPointGroup, _friendPointText,
              _ticketGroup, _ticketNameText, _ticketCountText, _ticketIcon, _stoneGroup, _stoneView, _gashaDialog,
              _buttons, _pickupButton, _canvasRect, _marqueeObj, _marqueeText, _infoObj, _infoText, _infoImage,
              _badgeImage, _badgeText),
       OPTIONAL_FIELDS(_cautionDialog, _detailDialog, _attachmentArea, _attachmentItemCreate),
       HANDLERS(OnPlaySingleGasha, OnPlayMultiGasha, OnPlayGashaCenter, OnChangeNextGasha, OnChangeBackGasha,
                OnChangeTicketGasha, OnWarning, OnGashaOffer, OnDetail));
SCHEMA(StonePossessView, FIELDS(_stoneImage, _freeText, _paidText));

namespace {

struct Badge {
    // Must not be null, since InitBadge reads its first character; an empty string stands for no
    // text.
    const char* key;
    int sprite;
};

/// By `GashaType`; a sprite of 0 hides the badge.
Badge BadgeOf(GashaType category) {
    switch (category) {
    case GashaType::Friend: return {"HO_TEA_FRD_01", 5};
    case GashaType::Premium: return {"HO_GSA_39", 2};
    case GashaType::Event: return {"HO_EVE_01", 4};
    // Both ticket kinds share one badge.
    case GashaType::TicketNormal:
    case GashaType::TicketSpecial: return {"HO_GSA_40", 1};
    case GashaType::Special: return {"HO_SHP_SPC_01", 3};
    case GashaType::Order: return {"HO_TEA_CLS_TAB_02", 6};
    case GashaType::Fes: return {"HO_SHP_SPC_09", 3};
    case GashaType::Beginner: return {"HO_GSA_43", 13};
    case GashaType::Comeback: return {"HO_GSA_44", 13};
    default: return {"", 0};
    }
}

/// Only the offering and the special kinds carry an information line.
bool AllowsInformation(GashaType category) {
    return category != GashaType::Friend && !IsTicketGasha(category);
}

} // namespace

// The data must not be null, as it is read at once. It is stored before anything else because the
// helpers called below read the member and not the parameter.
void GashaTopManager::SetData(std::shared_ptr<GashaData> data, const std::string& bannerURL,
                              Callback<void(std::shared_ptr<GashaData>, int)> onPlaygashaCallback,
                              Callback<void()> onChangeNextGashaCallback, Callback<void()> onChangeBackGashaCallback,
                              Callback<void(int)> onChangeTicketGashaCallback,
                              Callback<void(std::shared_ptr<CharaParam>)> onDetailUnitCallback,
                              Callback<void()> onBackCallback) {
    _gashaData = std::move(data);
    _bannerURL = bannerURL;
    _onPlayGasha = std::move(onPlaygashaCallback);
    _onChangeNextGasha = std::move(onChangeNextGashaCallback);
    _onChangeBackGasha = std::move(onChangeBackGashaCallback);
    _onChangeTicketGasha = std::move(onChangeTicketGashaCallback);
    _onDetailUnitCallback = std::move(onDetailUnitCallback);
    _onBackCallback = std::move(onBackCallback);
    const GashaData& gasha = *_gashaData;
    UpdateGashaTop();

    _underText1->SetText(Localize("HO_GSA_02"));
    _underText2->SetText(Localize("HO_GSA_41"));
    InitPickUpButton();
    InitAttachmentPickups();
    InitBadge();
    _friendPointText->SetText(Format("{0:#,0}", Player().userData.friendPoint));

    const bool ticket = IsTicketGasha(gasha.category);
    if (ticket) {
        // The ticket is named after the first button that spends something, which is one with a
        // category of at least 1. If the first button has category 0 and the second has a cost,
        // the second one supplies the name, count and icon.
        GashaButtonData spend;
        for (const GashaButtonData* button : {&gasha.button1, &gasha.button2, &gasha.button3}) {
            if (int(button->spendItemCategory) >= 1) {
                spend = *button;
                break;
            }
        }
        _ticketNameText->SetText(ItemData(int(spend.spendItemCategory), spend.spendItemId, 0).name);
        // A negative count is shown as 0.
        _ticketCountText->SetText(
            Format("{0:#,0}", std::max(0, GetUserItemCount(spend.spendItemCategory, spend.spendItemId))));
        const std::string sprite = GetItemSprite(spend.spendItemCategory, spend.spendItemId);
        // Without a sprite the icon is hidden, so the picture of an earlier gacha does not stay.
        _ticketIcon->object().SetActive(!sprite.empty());
        if (!sprite.empty()) {
            LoadItemSprite(sprite, _ticketIcon);
        }
    }

    const bool permanent = gasha.expireUtcTime == TimeManager::PermanentTime;
    _bannerDateText->SetText(
        permanent ? std::string() : TimeUtil::GetUntilTimeString(TimeManager::CalcTimeDifference(gasha.expireUtcTime)));
    // The date's pill goes with its text.
    _bannerDateText->object().parent()->SetActive(!permanent);
    // The currency display follows the kind: friend points for the friend gacha, the ticket for
    // ticket kinds, and stones for the rest.
    _friendPointGroup->SetActive(gasha.category == GashaType::Friend);
    _ticketGroup->SetActive(ticket);
    _stoneGroup->SetActive(gasha.category != GashaType::Friend && !ticket);
    _stoneView->UpdateValue();

    const GashaButtonData* buttons[] = {&gasha.button1, &gasha.button2, &gasha.button3};
    // Bounded by the wired widgets as well as by the three buttons of the data, so a layout with
    // fewer buttons works too.
    for (int i = 0; i < int(_buttons.size()) && i < 3; ++i) {
        SetGashaButtonData(i, *buttons[i]);
    }
    SetMarqueeText(gasha.marqueeText);
    _infoText->SetText(gasha.eventText);
    _infoObj->SetActive(AllowsInformation(gasha.category) && !gasha.eventText.empty());
    Vec3 scale = _infoImage->localScale();
    // A target of "1" mirrors the picture. The other case writes 1 outright, which undoes the
    // mirroring left by an earlier gacha.
    scale.x = gasha.eventTarget == "1" ? -1.0f : 1.0f;
    _infoImage->SetLocalScale(scale);
}

// Lists the featured attachments. Items once created are kept and reused by later calls, and the
// surplus is hidden rather than destroyed.
void GashaTopManager::InitAttachmentPickups() {
    if (!_attachmentArea || !_attachmentItemCreate) {
        return;
    }
    std::vector<GashaPickup> pickups;
    std::ranges::copy_if(_gashaData->pickups, std::back_inserter(pickups),
                         [](const GashaPickup& pickup) { return pickup.itemCategory == GashaItemType::Attachment; });
    // The sort is stable, so pickups with the same display order keep the order of the data.
    std::ranges::stable_sort(pickups, {}, &GashaPickup::displayOrder);
    size_t shown = 0;
    for (const GashaPickup& pickup : pickups) {
        auto attachment = std::make_shared<AttachmentData>(MasterData().GetAttachmentInfo(pickup.itemId));
        // An attachment unknown to the master data is skipped without using up an item, as shown
        // is raised only at the end of the loop.
        if (!attachment->attachmentInfo) {
            continue;
        }
        // A featured attachment is shown, known to the picture book or not.
        attachment->isView = true;
        // A new item is made only when the existing ones are used up. With two items and three
        // pickups the third is created; a later gacha with one pickup then hides the last two.
        if (shown == _attachmentItems.size()) {
            _attachmentItems.push_back(_attachmentItemCreate->Create()->GetComponentInTree<GashaTopAttachmentItem>());
        }
        _attachmentItems[shown]->object().SetActive(true);
        _attachmentItems[shown]->SetData(std::move(attachment));
        ++shown;
    }
    for (size_t i = shown; i < _attachmentItems.size(); ++i) {
        _attachmentItems[i]->object().SetActive(false);
    }
    _attachmentArea->SetActive(shown > 0);
}

void GashaTopManager::SetGashaButtonData(int index, const GashaButtonData& button) {
    const GashaTopButton& widgets = _buttons[size_t(index)];
    // A draw number of 0 marks an unused button. Its root is hidden and the other widgets are left
    // as they were.
    widgets.root->SetActive(button.drawNum != 0);
    if (button.drawNum == 0) {
        return;
    }
    // The title names at least 1 even when no draw is left. The press works with the unclamped
    // limit, and OnPlayGasha is what stops a draw at 0.
    const int limit = std::max(1, button.lastDrawLimit);
    switch (button.gachaButtonCategory) {
    case GashaButtonCategory::Single: widgets.title->SetText(Localize("HO_GSA_29", limit)); break;
    case GashaButtonCategory::OneDay: widgets.title->SetText(Localize("HO_GSA_31", limit)); break;
    default: widgets.title->SetText(Localize("HO_GSA_30")); break;
    }
    ShowSpendItem(*widgets.icon, button.spendItemCategory, button.spendItemId);
    int cost = button.spendItemCount;
    // A draw number of -1 means as many draws as the owned amount gives. If GetGashaCount returns
    // 4 for a price of 5, the button shows 20. For other buttons the price is taken as it stands.
    if (button.drawNum == -1) {
        const int owned = GetUserItemCount(button.spendItemCategory, button.spendItemId);
        cost = button.spendItemCount * GetGashaCount(owned, button.spendItemCount);
    }
    // The count keeps its form of a multiplier even for a draw that costs nothing; the tag beside it says so.
    widgets.count->SetText(TextUtility::GetxNum(cost));
    widgets.profit->SetActive(button.spendItemCategory == GashaCategory::PurchaseJewel);
    if (widgets.free) {
        widgets.free->SetActive(cost == 0);
    }
}

void GashaTopManager::InitPickUpButton() {
    // The button is shown only if a unit is among the pickups; attachments alone do not bring it
    // up.
    _pickupButton->SetActive(std::ranges::any_of(
        _gashaData->pickups, [](const GashaPickup& pickup) { return pickup.itemCategory == GashaItemType::Unit; }));
}

void GashaTopManager::InitBadge() {
    const Badge badge = BadgeOf(_gashaData->category);
    _badgeImage->object().SetActive(badge.sprite != 0);
    // The sprite is loaded only when there is one, as the number goes into the texture's name.
    if (badge.sprite != 0) {
        LoadGashaSprite(Format(BadgeTextureBaseName, badge.sprite), _badgeImage);
    }
    _badgeText->SetText(badge.key[0] ? Localize(badge.key) : std::string());
}

void GashaTopManager::PressButton(GashaMode mode) {
    if (!_gashaData) {
        return;
    }
    const GashaButtonData* button = _gashaData->button(mode);
    // Remembered because the dialog's answer carries only a button index; OnClickDialog needs the
    // mode to start the draw.
    _gashaMode = int(mode);
    OnPlayGasha(_gashaData->name, button->spendItemCategory, button->spendItemId, button->spendItemCount,
                button->drawNum, button->lastDrawLimit);
}

// Checks whether the draw can go ahead and then opens the confirmation. Nothing is spent here: the
// draw starts only when the dialog reports its draw button.
void GashaTopManager::OnPlayGasha(const std::string& name, GashaCategory category, int id, int count, int drawNum,
                                  int limit) {
    // A true answer ends the attempt before this page opens a dialog.
    if (Player().userData.MaxSearchPossession()) {
        return;
    }
    // Only exactly 0 counts as used up; the player gets a notice instead of the confirmation.
    if (limit == 0) {
        const auto dialog = DialogManager::CreateDialog(DialogSizeType::M);
        dialog->SetSize(DialogSizeType::S);
        dialog->SetTextAnchor(TextAlign::Center);
        dialog->CreateCloseDialog("", Localize("HO_GSA_42"), {}, true);
        return;
    }
    _userItem = ItemData(int(category), id, count, 0);
    // The name found by category and id fills in when the item data has none. For categories that
    // GetItemName does not know it stays empty.
    if (_userItem.name.empty()) {
        _userItem.name = GetItemName(category, id);
    }
    // The cost follows the same rule as in SetGashaButtonData, so the dialog asks for what the
    // button showed; change the two together. Too small an owned amount is not turned away here,
    // as both numbers go to the dialog.
    const int owned = GetUserItemCount(category, id);
    const int cost = drawNum == -1 ? count * GetGashaCount(owned, count) : count;
    PageNavigator::Instance().TransitTo(transit::Gasha_GashaDialog);
    _gashaDialog->openGashaDialog(name, 0, cost, owned, _userItem, Bind([this](int index) { OnClickDialog(index); }));
}

// An item missing from the master data, or a category not listed here, gives an empty name.
std::string GashaTopManager::GetItemName(GashaCategory category, int itemId) {
    switch (category) {
    case GashaCategory::Item: {
        const auto row = MasterData().GetItemInfo(itemId);
        return row ? Localize(row->nameTag) : std::string();
    }
    case GashaCategory::Jewel: return Localize("ITM_001");
    case GashaCategory::Friend: return Localize("ITM_003");
    default: return {};
    }
}

std::string GashaTopManager::GetPrefixText(ItemKind kind) {
    return ItemData::GetCaptionName(kind);
}

std::shared_ptr<PlayerUnitInfo> GashaTopManager::getPlayerUnitInfo(int unitid) {
    return PlayerUnitInfo::CreatePreviewUnit(unitid, 1, MasterData());
}

// An empty result means that there is no picture, and SetData relies on that to hide the ticket
// icon.
std::string GashaTopManager::GetItemSprite(GashaCategory category, int itemId) {
    switch (category) {
    case GashaCategory::Friend: return "friendpoint001";
    case GashaCategory::Jewel: return "jewelry001";
    case GashaCategory::PurchaseJewel: return "jewelry002";
    case GashaCategory::Item: return ItemData::GetResourceName(ItemKind::Expendable, itemId);
    default: return {};
    }
}

void GashaTopManager::ShowSpendItem(TemplateCreate& holder, GashaCategory category, int itemId) {
    // Inactive children are searched too, so an icon made earlier is found even while its button
    // is hidden and no second one is created.
    Ref<ItemCreate> icon = holder.object().GetComponentInTree<ItemCreate>(Include::Inactive);
    if (!icon) {
        const Ref<SceneObject> made = holder.Create();
        icon = made ? made->GetComponentInTree<ItemCreate>(Include::Inactive) : Ref<ItemCreate>();
    }
    if (icon) {
        icon->SetNotFrameData(ItemData(int(category), itemId, 0));
    }
}

void GashaTopManager::OnClickDialog(int index) {
    switch (GashaDialog::ButtonType(index)) {
    case GashaDialog::ButtonType::Gasha: {
        // The callback may lead back into SetData, which replaces the members, so the call runs on
        // a copy. The change and back handlers below do the same.
        const auto play = _onPlayGasha;
        play(_gashaData, _gashaMode);
        break;
    }
    case GashaDialog::ButtonType::Shop: PageFooter::ButtonCallbackStart(TopSceneMode::ShopTop); break;
    default: break;
    }
}

void GashaTopManager::OnChangeNextGasha() {
    Sound().PlaySeOk();
    const auto next = _onChangeNextGasha;
    next();
}

void GashaTopManager::OnChangeBackGasha() {
    Sound().PlaySeOk();
    const auto back = _onChangeBackGasha;
    back();
}

void GashaTopManager::OnChangeTicketGasha(int addIndex) {
    Sound().PlaySeOk();
    const auto change = _onChangeTicketGasha;
    // The step is passed on unchanged; which ticket gacha follows is up to the callback.
    change(addIndex);
}

void GashaTopManager::OnWarning() {
    if (_cautionDialog) {
        _cautionDialog->openDialog(Bind([this](int index) { OnClickCautionDialog(index); }));
    }
}

void GashaTopManager::OnClickCautionDialog(int index) {
    switch (CautionDialog::ButtonType(index)) {
    case CautionDialog::ButtonType::Button1: OpenWebPage("/info/view/tokutei/", "HO_GSA_04"); break;
    case CautionDialog::ButtonType::Button2: OpenWebPage("/info/view/shikin/", "HO_GSA_05"); break;
    // This page has no title key, so its dialog opens with an empty title.
    case CautionDialog::ButtonType::Button3: OpenWebPage("/info/view/", ""); break;
    default: break;
    }
}

void GashaTopManager::OnGashaOffer() {
    // The comparison is by enum number: kinds numbered above Comeback open no page, so the order
    // of GashaType matters here.
    if (!_gashaData || int(_gashaData->category) > int(GashaType::Comeback)) {
        return;
    }
    // The page's address is made from the kind's number and the gacha's own number.
    OpenWebPage(Format("info/gacha/gacha/{0}/{1}", int(_gashaData->category), _gashaData->no), "HO_GSA_02");
}

void GashaTopManager::OpenWebPage(const std::string& path, const std::string& titleKey) {
    WebViewDialogManager::CreateCloseDialog(QvApi::MakeWebViewURL(path), DialogSizeType::L,
                                            titleKey.empty() ? std::string() : Localize(titleKey),
                                            Localize("HO_BTN_04"));
}

void GashaTopManager::OnDetail() {
    if (!_detailDialog || !_gashaData) {
        return;
    }
    Sound().PlaySeOk();
    // The pickups are made the selection before the portraits of the selection are requested.
    PartyHub().SetSelectedCharacter(_gashaData->pickups);
    // The dialog opens once the on-demand step calls back. The callback reads _gashaData at that
    // moment, so it shows whatever gacha is set by then.
    OnDemandManager::Instance().OnDemand(OnDemand::SelectedPortraits(), Bind([this] {
                                             _detailDialog->Open();
                                             _detailDialog->SetData(_gashaData->pickups, _onDetailUnitCallback);
                                         }));
}

void GashaTopManager::UpdateDetailDialog() {
    if (_detailDialog) {
        _detailDialog->Reload();
    }
}

// Starts the text from the left edge with a pause. The text is set before its width is measured,
// because the rectangle is stretched to the preferred width of the new text.
void GashaTopManager::SetMarqueeText(const std::string& text) {
    _marqueeObj->SetActive(true);
    _marqueeText->SetText(text);
    _marqueeBeforePos = 0;
    _marqueeTime = 0;
    _marqueeWaitFlg = true;
    UiRect& rect = *_marqueeText->object().rect();
    rect.SetAnchoredPosition({0, rect.anchoredPosition().y});
    rect.SetWidth(_marqueeText->PreferredWidth());
}

void GashaTopManager::MarqueeDisable() {
    _marqueeObj->SetActive(false);
}

// Moves the text left by one font size per step time, after an initial pause. Nothing advances
// while the marquee is hidden or empty.
void GashaTopManager::UpdateMarquee(float deltaTime) {
    if (!_marqueeObj->activeInHierarchy() || _marqueeText->text().empty()) {
        return;
    }
    _marqueeTime += deltaTime;
    if (_marqueeWaitFlg) {
        if (_marqueeTime >= kMarqueeWaitTime) {
            _marqueeWaitFlg = false;
            _marqueeTime = 0;
        }
        // The frame that ends the pause does not move the text yet; the time starts again from 0.
        return;
    }
    UiRect& rect = *_marqueeText->object().rect();
    // The distance is counted from the start of the step, and only the part not yet applied is
    // moved. With a font size of 20, half a step gives 10; if 8 were applied before, the text
    // moves by 2.
    const float travel = float(_marqueeText->fontSize()) * _marqueeTime / kMarqueeStepTime;
    Vec2 position = rect.anchoredPosition();
    position.x -= travel - _marqueeBeforePos;
    _marqueeBeforePos = travel;
    // Time and applied distance are cleared together. With only the time cleared, the next
    // difference would be negative and the text would jump back.
    if (_marqueeTime >= kMarqueeStepTime) {
        _marqueeTime = 0;
        _marqueeBeforePos = 0;
    }
    // A text 300 wide starts again at the canvas width once its position reaches -300.
    if (position.x <= -_marqueeText->PreferredWidth()) {
        position.x = _canvasRect->width();
        _marqueeBeforePos = 0;
    }
    rect.SetAnchoredPosition(position);
}

void GashaTopManager::OnFrame() {
    Super::OnFrame();
    UpdateMarquee(Clock::delta());
}

void GashaTopManager::UpdateGashaTop() {
    // An empty address clears the texture, so the banner of the previous gacha does not stay.
    if (_bannerURL.empty()) {
        _bannerLoader->ResetTexture();
    } else {
        _bannerLoader->LoadBanner(_bannerURL);
    }
}

bool GashaTopManager::isOnTransitMode(TransitMode mode) const {
    // The confirmation and the unit detail belong to this page, so it also counts as current in
    // their modes.
    return mode == transit::Gasha_GashaTop || mode == transit::Gasha_GashaDialog ||
           mode == transit::Gasha_GashaTopUnitDetail;
}

void GashaTopManager::Open() {
    Super::Open();
    PageNavigator::Instance().DispHeaderFooter(true);
}

// Closes the page's own dialogs before the page itself, so that none of them is left open after
// it.
void GashaTopManager::Close() {
    _gashaDialog->Close();
    if (_detailDialog && _detailDialog->isOpen()) {
        _detailDialog->Close(false);
    }
    if (_cautionDialog) {
        _cautionDialog->CloseDialog();
    }
    Super::Close();
}

// Undoes one layer per press, in the order of the checks: the detail dialog, the confirmation, the
// caution dialog and at last the page. In the unit detail mode the press is ignored here.
void GashaTopManager::BackKeyClose() {
    if (PageNavigator::Instance().transitMode() == transit::Gasha_GashaTopUnitDetail) {
        return;
    }
    if (_detailDialog && _detailDialog->isOpen()) {
        _detailDialog->Close(true);
        return;
    }
    if (_gashaDialog->object().active()) {
        _gashaDialog->onClickBackButton();
        return;
    }
    if (_cautionDialog && _cautionDialog->object().active()) {
        _cautionDialog->onClickBackButton();
        return;
    }
    // Without a callback there is nowhere to go back to, so there is no sound either.
    if (_onBackCallback) {
        Sound().PlaySeCancel();
        const auto back = _onBackCallback;
        back();
    }
}

void StonePossessView::UpdateValue() {
    const int all = PlayerHub().GetPossess(ItemKind::Stone, 0).num;
    // The Stone count includes the paid stones, so the free ones are the difference: 500 in all
    // with 120 paid gives 380 free.
    const int paid = PlayerHub().GetPossess(ItemKind::ChargeStone, 0).num;
    // Grouped in thousands, as the header's count of the same stones is.
    _freeText->SetText(Format("{0:#,0}", all - paid));
    _paidText->SetText(Format("{0:#,0}", paid));
    LoadItemSprite("jewelry001", _stoneImage);
}

} // namespace drevan
