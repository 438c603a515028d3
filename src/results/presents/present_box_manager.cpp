/*
 * Runs the present box from fetch to receipt. RequestPresentBox loads the presents into
 * _presentDatas, and Init gives them to the list page together with the callbacks for receiving,
 * filtering and closing. A receipt comes back through OnReceived, which replaces the held presents
 * with what the server says is left, applies the goods and calls Init again. The filter lives both
 * in _filterFlg, which receive-all sends, and in the shared filters, from which Init restores it.
 */
#include "results/presents/present_box_manager.h"

#include "api/time/time_manager.h"
#include "data/text/localize.h"
#include "engine/core/enum.h"
#include "engine/core/log.h"
#include "results/inbox/received_goods.h"
#include "results/presents/present_box_dialog.h"
#include "results/presents/present_box_filter.h"
#include "shell/shared_objects_filters.h"
#include "ui/dialogs/flexible_dialog.h"
#include "ui/pages/modes/present_box.h"
#include "ui/pages/page_entries.h"
#include "ui/pages/page_navigator.h"
#include "units/enums/item_kind.h"
#include "units/items/item_data.h"
#include "units/player/player_data.h"

#include <algorithm>

namespace drevan {
namespace {

/// The message that says why a present of that kind cannot be received; empty for a kind without one.
std::string_view NotReceiveMessage(ItemKind kind) {
    // Kinds that share a message are grouped. A kind outside the list yields an empty view, which
    // CreateNotReceiveDialog tests before it looks up a text.
    switch (kind) {
    case ItemKind::Unit: return "HO_PRE_03";
    case ItemKind::Attachment: return "HO_PRE_04";
    case ItemKind::FriendPoint: return "HO_PRE_05";
    case ItemKind::Money: return "HO_PRE_06";
    case ItemKind::Stone: return "HO_PRE_07";
    case ItemKind::Soul:
    case ItemKind::Ticket: return "HO_PRE_08";
    case ItemKind::Cradle:
    case ItemKind::Medal:
    case ItemKind::StatusUpeer:
    case ItemKind::ZoPoint:
    case ItemKind::ResonanceMaterial:
    case ItemKind::EquipMaterial:
    case ItemKind::BattlePlanMaterial:
    case ItemKind::Promotor:
    case ItemKind::BuildupMaterial:
    case ItemKind::AreaFightTicket: return "HO_PRE_09";
    default: return {};
    }
}

Ref<FlexibleDialog> SmallDialog() {
    const auto dialog = DialogManager::CreateDialog(DialogSizeType::S);
    dialog->SetTextAnchor(TextAlign::Center);
    return dialog;
}

} // namespace

SCHEMA(PresentBoxManager, FIELDS(_presentBoxDialog), OPTIONAL_FIELDS(_filterDialog));

void PresentBoxManager::OnCreate() {
    Super::OnCreate();
    // The list page takes the back key.
    IsBackKeyEnable = false;
}

void PresentBoxManager::Open() {
    Super::Open();
}

void PresentBoxManager::Close() {
    Super::Close();
}

namespace {

// A new day on the way into the present box sends the player back to the title.
const PageEntry::Maker presentBoxPage({.page = transit::PresentBox_PresentBoxDialog, .checksDateOnEntering = true});

} // namespace

bool PresentBoxManager::isOnTransitMode(TransitMode mode) const {
    return mode == transit::PresentBox_PresentBoxDialog || mode == transit::PresentBox_PresentBoxFilter;
}

void PresentBoxManager::RequestPresentBox(Callback<void()> backCallback) {
    // The callback is kept even if the request fails, in which case the page does not change.
    // Later dialogs of the box leave through it, and CreateDisableDialog passes it in again to
    // reload.
    _backCallback = std::move(backCallback);
    QvApi::Call_home_presentBox({}, Bind([this](bool success, std::shared_ptr<Response_home_present> response) {
                                    if (!success) {
                                        return;
                                    }
                                    PageNavigator::Instance().TransitTo(transit::PresentBox_PresentBoxDialog);
                                    _presentDatas = Showable(response->presents);
                                    // This looks at the list after Showable, so a box that holds
                                    // nothing but unknown presents gives the same notice as an
                                    // empty one.
                                    if (_presentDatas.empty()) {
                                        CreateWarningDialog();
                                    }
                                    Init();
                                }));
}

void PresentBoxManager::Init() {
    // The unfiltered list goes in first because SetFilter returns at once when no presents are
    // held; without this call an emptied box would go on showing its old rows.
    _presentBoxDialog->SetData(_presentDatas, PresentBoxDialog::MAX_PRESENT_NUM, Bind(&PresentBoxManager::GetPresent),
                               Bind(&PresentBoxManager::GetAllPresent), Bind(&PresentBoxManager::OpenFilter),
                               Bind(&PresentBoxManager::ClosePresentBoxDialog));
    // A negative value means that no filter is stored, and everything is shown. Zero is kept as a
    // real choice: it has no bits, so no present passes it.
    const int stored = FiltersHub().filters.presentBoxFilter;
    SetFilter(stored < 0 ? PresentItemFilterFlg::Max : stored);
}

std::vector<PresentData> PresentBoxManager::Showable(std::vector<PresentData> presents) {
    std::erase_if(presents, [](const PresentData& present) {
        const bool known = ItemData::IsKnown(ItemKind(present.itemCategory), present.itemId);
        if (!known) {
            Log::Warning("The present box leaves out present {}, whose {} {} the game data lacks", present.id,
                         EnumName(ItemKind(present.itemCategory)), present.itemId);
        }
        return !known;
    });
    return presents;
}

std::vector<PresentData> PresentBoxManager::FilterPresents(const std::vector<PresentData>& presents, int filter) {
    // Max skips the bit test altogether, so kinds that have no bit in it are listed too.
    if (filter == PresentItemFilterFlg::Max) {
        return presents;
    }
    std::vector<PresentData> shown;
    std::ranges::copy_if(presents, std::back_inserter(shown),
                         [filter](const PresentData& present) { return IsPassPresentFilter(present, filter); });
    // The stable sort keeps server order within a kind: with filter 34 (32 + 2), presents A, B and
    // C of kinds 5, 1 and 5 come out as B, A, C.
    std::ranges::stable_sort(shown, {}, &PresentData::itemCategory);
    return shown;
}

std::vector<PresentData> PresentBoxManager::CollectablePresents(const std::vector<PresentData>& presents, int filter) {
    std::vector<PresentData> collected;
    std::ranges::copy_if(presents, std::back_inserter(collected), [filter](const PresentData& present) {
        // Max gets no shortcut here: kind 2 has bit 4, which 131123 lacks, so such a present
        // counts only if it is an ordinary item. The list may therefore show presents that this
        // leaves out.
        return IsActivePresent(present) && IsPassPresentFilter(present, filter);
    });
    return collected;
}

void PresentBoxManager::SetFilter(int filter) {
    if (_presentDatas.empty()) {
        return;
    }
    // Both copies are written together, so that receive-all sends the filter the list shows and
    // the next Init restores the same one.
    _filterFlg = filter;
    FiltersHub().filters.presentBoxFilter = filter;
    _presentBoxDialog->SetData(FilterPresents(_presentDatas, filter), PresentBoxDialog::MAX_PRESENT_NUM,
                               Bind(&PresentBoxManager::GetPresent), Bind(&PresentBoxManager::GetAllPresent),
                               Bind(&PresentBoxManager::OpenFilter), Bind(&PresentBoxManager::ClosePresentBoxDialog));
}

void PresentBoxManager::OpenFilter() {
    if (!_filterDialog) {
        return;
    }
    PageNavigator::Instance().TransitTo(transit::PresentBox_PresentBoxFilter);
    // SetFilter is passed as the page's closing callback, so the list stays as it was while
    // toggles change and is rebuilt once, on closing.
    _filterDialog->SetData(_filterFlg, Bind(&PresentBoxManager::SetFilter));
}

void PresentBoxManager::ClosePresentBoxDialog() {
    _backCallback();
}

bool PresentBoxManager::IsActivePresent(const PresentData& data) {
    // A present that expires this very second is already inactive: 1000 - 1000 is 0, which is not
    // above 0.
    return TimeManager::IsPermanentDate(data.expireUtcTime) || data.expireUtcTime - TimeManager::GetNowUtcTime() > 0;
}

void PresentBoxManager::GetPresent(PresentData data) {
    if (!IsActivePresent(data)) {
        CreateDisableDialog();
        return;
    }
    const PlayerData& player = Player();
    // Units must fit the player's limit. With a limit of 100 and 98 held, 2 more are requested,
    // since 100 < 100 is false, while 3 more are refused. With no units in the list the test is
    // skipped.
    if (data.itemCategory == int(ItemKind::Unit) && player.GetUnitListCount() > 0 &&
        Player().userData.unitMaxNo < data.itemAmount + player.GetUnitListCount()) {
        CreateNotReceiveDialog(ItemKind::Unit, false);
        return;
    }
    RequestGetPresent(data.id);
}

void PresentBoxManager::GetAllPresent() {
    // The collected presents serve only to tell whether there is anything to take. The request
    // names none of them; it sends the filter and the range of the held box.
    if (CollectablePresents(_presentDatas, _filterFlg).empty()) {
        CreateDisableDialog();
        return;
    }
    RequestGetAllPresent();
}

void PresentBoxManager::RequestGetPresent(int64_t presentId) {
    Request_home_getPresent request;
    request.presentId = std::to_string(presentId);
    QvApi::Call_home_getPresent(request, Bind([this](bool success, std::shared_ptr<Response_home_getPresent> response) {
                                    if (success) {
                                        OnReceived(*response);
                                    }
                                }));
}

void PresentBoxManager::RequestGetAllPresent() {
    Request_home_getAllPresent request;
    request.presentFilterDec = _filterFlg;
    // Count and id range describe the whole held box, not the filtered part: ids 7, 3 and 9 give
    // count 3, lowest "3" and highest "9".
    request.presentCount = int(_presentDatas.size());
    int64_t low = 0, high = 0;
    // Taking the minimum and maximum of an empty range is undefined, so an empty box sends "0" for
    // both ids.
    if (!_presentDatas.empty()) {
        const auto [min, max] = std::ranges::minmax(_presentDatas, {}, &PresentData::id);
        low = min.id;
        high = max.id;
    }
    request.presentIdMin = std::to_string(low);
    request.presentIdMax = std::to_string(high);
    QvApi::Call_home_getAllPresent(request,
                                   Bind([this](bool success, std::shared_ptr<Response_home_getAllPresent> response) {
                                       if (success) {
                                           OnReceived(*response);
                                       }
                                   }));
}

void PresentBoxManager::OnReceived(const PresentReceipt& response) {
    Open();
    // The held presents are replaced before the receipt dialog is made, because closing that
    // dialog checks whether the box is now empty.
    _presentDatas = Showable(response.presents);
    ApplyReceivedGoods({response.jewel, response.coin, response.friendPoint, response.items, response.units});
    CreateReceiveDialog(response.subject, response.body);
    Init();
}

void PresentBoxManager::CreateWarningDialog() {
    DialogManager::CreateDialogDefault("HO_PRE_01", "HO_BTN_03", Bind([this] { ClosePresentBoxDialog(); }),
                                       DialogSizeType::S);
}

void PresentBoxManager::CreateDisableDialog() {
    // The button fetches the box again, so presents that have expired since the last fetch can
    // drop out of the list.
    DialogManager::CreateDialogDefault("HO_PRE_20", "HO_BTN_04", Bind([this] { RequestPresentBox(_backCallback); }),
                                       DialogSizeType::S);
}

void PresentBoxManager::CreateNotReceiveDialog(ItemKind category, bool allFlg) {
    const std::string_view message = allFlg ? "HO_PRE_10" : NotReceiveMessage(category);
    // An unlisted kind shows the dialog with a title and no body, rather than looking up an empty
    // text key.
    SmallDialog()->CreateCloseDialog(Localize("HO_PRE_02"), message.empty() ? "" : Localize(message),
                                     Localize("HO_BTN_04"), {});
}

// Closing what was received when the box is now empty opens the empty box's notice, whose button leaves for home:
// that order is the box's own. Its words say why it follows and where it leads.
void PresentBoxManager::CreateReceiveDialog(const std::string& title, const std::string& body) {
    SmallDialog()->CreateCloseDialog(title, body, Localize("HO_BTN_04"), Bind([this](int) {
                                         if (_presentDatas.empty()) {
                                             CreateWarningDialog();
                                         }
                                     }));
}

} // namespace drevan
