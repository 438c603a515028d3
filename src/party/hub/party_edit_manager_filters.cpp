// The filter and sort dialog of the party area's lists.

#include "lists/sorting/item_list_filter_sort_dialog.h"
#include "party/hub/party_edit_manager.h"
#include "party/labo/party_labo_items.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/pages/modes/party.h"

namespace drevan {

// The mode is stored first, because `OpenFilterSort` reads it to choose between the unit and the
// order view when the unit catalog is on screen. The argument matters only while `_partyEditMode`
// is `Party_UnitList`; for the catalog it is ignored.
void PartyEditManager::OpenBuildupFilterSort(BuildupSelectMode selectMode) {
    _buildupSelectMode = selectMode;
    OpenFilterSort(transit::Party_UnitList);
}

// Stored before the dialog opens: `Order` leads to the order selling view, and every other sell
// mode to the unit selling view.
void PartyEditManager::OpenSellFilterSort(PartySellMode sellMode) {
    _sellMode = sellMode;
    OpenFilterSort(transit::Party_UnitList);
}

void PartyEditManager::OpenCatalogFilterSort(CatalogListMode catalogMode) {
    _catalogMode = catalogMode;
    OpenFilterSort(transit::Party_UnitList);
}

// Besides choosing the view, this keeps the tab in `_pictureBookMode`, which outlives the dialog
// and the reopening of the book.
void PartyEditManager::OpenPictureBookUnitFilterSort() {
    _pictureBookMode = PictureBookMode::Unit;
    OpenFilterSort(transit::Party_UnitList);
}

void PartyEditManager::OpenPictureBookOrderFilterSort() {
    _pictureBookMode = PictureBookMode::Order;
    OpenFilterSort(transit::Party_UnitList);
}

void PartyEditManager::OpenLaboFilterSort() {
    // The laboratory lists materials: the unit list, opened later in the same visit, shows its materials as well.
    OpenCatalogFilterSort(CatalogListMode::BuildupItemCatalog);
}

// Derives two things from the page in view: which settings the dialog shows and what closing it
// does. `before` is read only for the unit picker.
void PartyEditManager::OpenFilterSort(TransitMode before) {
    using ViewMode = ItemListFilterSortDialog::ViewMode;
    using namespace transit;
    // A copy, so that closing returns to the page that was in view when the dialog opened, even if
    // `_partyEditMode` has changed by then.
    const TransitMode current = _partyEditMode;
    ViewMode viewMode = ViewMode::UnitSell;
    // Closing reopens the page; `ChangePartyEditMode` rebuilds its list with the new settings.
    Callback<void()> onClose = Bind([this, current] { ChangePartyEditMode(current); });
    switch (current) {
    case Party_UnitList:
        // The quest check comes first, so a supporter slot picked during quest editing still gets
        // `PartyEdit`, not `PartySupportEdit`.
        viewMode = _partyMode == PartyMode::QuestEdit ? ViewMode::PartyEdit
                   : _selectPartyUnit.IsSupporter()   ? ViewMode::PartySupportEdit
                                                      : ViewMode::PartyLeaderEdit;
        // The reopened picker finds its deck page as the page before it.
        onClose = Bind([this, before] {
            _partyEditMode = before;
            ChangePartyEditMode(Party_UnitList);
        });
        break;
    case Party_PartyUnitCatalog:
        viewMode =
            _buildupSelectMode == BuildupSelectMode::UnitCatalog ? ViewMode::UnitBuildup : ViewMode::OrderUnitBuildup;
        break;
    case Party_PartyBuildup:
    case Party_PartySetAttachmentSelect: viewMode = ViewMode::UnitBuildup; break;
    case Party_PartyBuildupSelect: viewMode = ViewMode::UnitBuildupSelect; break;
    case Party_PartySellUnit:
        viewMode = _sellMode == PartySellMode::Order ? ViewMode::OrderSell : ViewMode::UnitSell;
        break;
    case Party_CatalogList:
        switch (_catalogMode) {
        case CatalogListMode::UnitCatalog: viewMode = ViewMode::UnitCatalog; break;
        case CatalogListMode::OrderCatalog: viewMode = ViewMode::OrderCatalog; break;
        case CatalogListMode::BuildupItemCatalog: viewMode = ViewMode::ItemCatalog; break;
        // Any other catalog mode keeps the initial `UnitSell` view.
        default: break;
        }
        break;
    case Party_PartyPictureBook:
        viewMode = _pictureBookMode == PictureBookMode::Order  ? ViewMode::OrderPictureBook
                   : _pictureBookMode == PictureBookMode::Unit ? ViewMode::UnitPictureBook
                                                               : ViewMode::UnitSell;
        // Reopened from the party top, so that its back leads there.
        onClose = Bind([this] {
            _partyEditMode = Party_PartyEditTop;
            ChangePartyEditMode(Party_PartyPictureBook);
        });
        break;
    case Party_Labo:
        viewMode = ViewMode::LaboItems;
        // The material list is redone in place; the page stays.
        onClose = Bind([this] {
            // Checked when the dialog closes, not when it opens, since the material list may be
            // gone by then.
            if (_partyLaboItems) {
                _partyLaboItems->ChangeMode();
            }
        });
        break;
    // No page is reopened from any other mode; the dialog itself still opens, with the initial
    // `UnitSell` view.
    default: onClose = {}; break;
    }
    const Ref<ItemListFilterSortDialog> dialog = DialogManager::CreateItemListFilterSortDialog();
    if (!dialog) {
        return;
    }
    // The two material views go through the item setter and all others through the unit setter, so
    // a new item view has to be added to this condition.
    if (viewMode == ViewMode::ItemCatalog || viewMode == ViewMode::LaboItems) {
        dialog->SetItemData(viewMode, std::move(onClose));
    } else {
        dialog->SetUnitData(viewMode, std::move(onClose));
    }
}

} // namespace drevan
