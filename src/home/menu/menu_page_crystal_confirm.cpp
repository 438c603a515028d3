/*
 * Shows how many free and paid stones the player has, and on a second page the lines that came
 * with the balance. Opening the stone page sends a request; its answer is kept in _res, from which
 * InitUI fills the numbers and OnClickStoneHirtory later feeds the history. The two pages replace
 * each other by changes of mode, so neither closes the other directly.
 */
#include "home/menu/menu_page_crystal_confirm.h"

#include <algorithm>

#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/ui/text.h"
#include "home/menu/menu_stone_calls.h"
#include "ui/pages/modes/menu.h"

namespace drevan {

SCHEMA(Response_shop_getjewels, FIELDS(userId, stone_purchase, stone_free));
SCHEMA(Responce_menu_stone_confidation, FIELDS(free_stone, pay_stone, message));
SCHEMA(MenuStoneHistory, FIELDS(_historyText), OPTIONAL_FIELDS(_emptyObj), HANDLERS(OnClickClose));
SCHEMA(MenuPageCrystalConfirm, FIELDS(_titleText, _freeStoneNumText, _payStoneNumText, _menuStoneHistory),
       HANDLERS(OnClickStoneHirtory, OnClickClose));

// Answers from the shop's balance call and does not use the request it is given. On a failure the
// record is still made, with no balance filled in, so a caller has to go by the code and not by
// the pointer.
void QvApi::Call_menu_stone_confidation(const Request_menu_stone_confidation&,
                                        CodeCallback<Responce_menu_stone_confidation> onComp) {
    Call_shop_getjewels(Request_shop_getjewels(),
                        [onComp](ResponseCode code, std::shared_ptr<Response_shop_getjewels> response) {
                            auto record = std::make_shared<Responce_menu_stone_confidation>();
                            if (code == ResponseCode::SUCCESS && response) {
                                record->free_stone = response->stone_free;
                                record->pay_stone = response->stone_purchase;
                                record->message = {""};
                            }
                            onComp(code, std::move(record));
                        });
}

// The lines "a" and "b" give "a\n\nb\n\n": the last one has its blank line too, and an empty list
// gives an empty text.
std::string MenuStoneHistory::HistoryText(const std::vector<std::string>& history) {
    std::string text;
    for (const std::string& line : history) {
        text += line + "\n\n";
    }
    return text;
}

void MenuStoneHistory::SetData(const std::vector<std::string>& history) {
    _historyText->SetText(HistoryText(history));
    if (_emptyObj) {
        // all_of is true for an empty list as well, so no lines and only blank lines both show the
        // object.
        _emptyObj->SetActive(std::ranges::all_of(history, [](const std::string& line) { return line.empty(); }));
    }
}

void MenuStoneHistory::Open() {
    Super::Open();
    Sound().PlaySeWindowOpen();
}

void MenuStoneHistory::OnClickClose() {
    Sound().PlaySeCancel();
    _mpb->TransitTo(transit::Menu_MenuPageCrystalConfirm);
}

void MenuPageCrystalConfirm::Open() {
    Super::Open();
    Sound().PlaySeWindowOpen();
    _titleText->SetText(Localize("HO_MNU_USR_02"));
    RequestMenuStone(Bind(&MenuPageCrystalConfirm::InitUI));
}

void MenuPageCrystalConfirm::RequestMenuStone(Callback<void()> callback) {
    QvApi::Call_menu_stone_confidation(
        Request_menu_stone_confidation(),
        Bind([this, callback](ResponseCode code, std::shared_ptr<Responce_menu_stone_confidation> response) {
            // On a failure the callback does not run and _res keeps the previous answer, or stays
            // null if there was none.
            if (code == ResponseCode::SUCCESS) {
                // Stored before the callback, because InitUI reads _res without checking it.
                _res = std::move(response);
                callback();
            }
        }));
}

// Needs a balance in _res, so it belongs after a successful RequestMenuStone.
void MenuPageCrystalConfirm::InitUI() {
    _freeStoneNumText->SetText(std::to_string(_res->free_stone));
    _payStoneNumText->SetText(std::to_string(_res->pay_stone));
}

void MenuPageCrystalConfirm::OnClickStoneHirtory() {
    // Before the first balance there is no history to show.
    if (!_res) {
        return;
    }
    _menuStoneHistory->SetData(_res->message);
    // A page of its own, since the menu's panels close in any mode that is not theirs.
    _mpb->TransitTo(transit::Menu_MenuStoneHistory);
}

void MenuPageCrystalConfirm::OnClickClose() {
    Sound().PlaySeCancel();
    _mpb->TransitTo(transit::Menu_MenuPageRight);
}

} // namespace drevan
