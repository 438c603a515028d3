/*
 * Asks the player to confirm a draw and hands the answer to a callback as a ButtonType number.
 * openGashaDialog fills the texts and compares what is owned with the cost; _isPlay keeps the
 * outcome, so that the same button later answers either Gasha or Shop. Open and Close only set the
 * target alpha and restart the timer. OnFrame carries out the fade and switches the object off
 * once a closing fade has run out.
 */
#include "gacha/dialogs/gasha_dialog.h"

#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/core/clock.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "gacha/top/gasha_top_manager.h"
#include "shell/shared_objects_master_data.h"
#include "ui/pages/modes/gacha.h"
#include "ui/pages/page_navigator.h"
#include "ui/widgets/template_create.h"
#include "units/items/item_data.h"

namespace drevan {

SCHEMA(GashaDialog,
       FIELDS(_titleText, _infoText, _itemIcon, _itemNameText, _beforeText, _afterText, _errorText, _cancelButtonText,
              _playButtonObj, _playButtonText),
       OPTIONAL_FIELDS(_canvasGroup, _freeObj), HANDLERS(onClickButton, onClickBackButton));

void GashaDialog::openGashaDialog(const std::string& title, int, int spendCount, int myCrystalCount,
                                  const ItemData& item, Callback<void(int)> onClick) {
    // Leaves before anything is stored, so the dialog stays as it was and the new callback is
    // dropped.
    if (!MasterDataHub().isMasterDataLoaded) {
        return;
    }
    const auto category = GashaCategory(int(item.category));
    std::string name = item.name;
    if (name.empty()) {
        name = GashaTopManager::GetItemName(category, item.id);
    }
    Sound().PlaySeWindowOpen();
    _titleText->SetText(title);
    // A draw that costs nothing does not ask to spend none of something.
    _infoText->SetText(spendCount > 0 ? Localize("HO_GSA_35", name, spendCount, title)
                                      : Localize("GACHA_FREE_DRAW", title));
    GashaTopManager::ShowSpendItem(*_itemIcon, category, item.id);
    _itemNameText->SetText(name);
    _beforeText->SetText(Format("{0:#,0}", myCrystalCount));
    // Stops at zero: with 300 owned and a cost of 500 it shows 0, not -200.
    _afterText->SetText(Format("{0:#,0}", std::max(myCrystalCount - spendCount, 0)));
    if (_freeObj) {
        _freeObj->SetActive(spendCount <= 0);
    }
    // Owning exactly the cost is enough. On a shortfall the main button stays only for the two
    // jewel categories, where it leads to the shop; the others are left with the cancel button.
    if (myCrystalCount < spendCount) {
        _errorText->SetText(Localize("HO_GSA_11", name));
        _errorText->object().SetActive(true);
        _playButtonObj->SetActive(category == GashaCategory::Jewel || category == GashaCategory::PurchaseJewel);
        _playButtonText->SetText(Localize("HO_GSA_34"));
        _cancelButtonText->SetText(Localize("HO_BTN_04"));
        _isPlay = false;
    } else {
        _errorText->object().SetActive(false);
        _playButtonObj->SetActive(true);
        _playButtonText->SetText(Localize("HO_BTN_01"));
        _cancelButtonText->SetText(Localize("HO_BTN_02"));
        _isPlay = true;
    }
    _onClickCallBack = std::move(onClick);
    Open();
}

void GashaDialog::onClickButton() {
    // A copy, so that the callback may open this dialog again, which replaces the member, while it
    // is still running.
    const auto answer = _onClickCallBack;
    if (_isPlay) {
        Sound().PlaySeOk();
        answer(int(ButtonType::Gasha));
    } else {
        answer(int(ButtonType::Shop));
    }
}

void GashaDialog::onClickBackButton() {
    const auto answer = _onClickCallBack;
    answer(int(ButtonType::Back));
    Sound().PlaySeCancel();
    PageNavigator::Instance().TransitTo(transit::Gasha_GashaTop);
}

void GashaDialog::Open() {
    object().SetActive(true);
    _isOpen = true;
    _targetAlpha = 1;
    _timer = kAnimationTime;
}

void GashaDialog::Close() {
    // A second call would otherwise repeat the sound and restart the fade.
    if (!_isOpen) {
        return;
    }
    Sound().PlaySeCancel();
    _targetAlpha = 0;
    _timer = kAnimationTime;
    _isOpen = false;
}

void GashaDialog::OnFrame() {
    Super::OnFrame();
    if (_timer <= 0) {
        return;
    }
    _timer -= Clock::delta();
    if (_canvasGroup) {
        // t rises from 0 to 1 as the timer runs down, and each frame covers that share of the
        // distance left. The timer counts as no less than 0, so the last frame has t = 1 and lands
        // on the target alpha.
        const float t = 1 - std::max(_timer, 0.0f) / kAnimationTime;
        _canvasGroup->SetAlpha(_canvasGroup->alpha() + (_targetAlpha - _canvasGroup->alpha()) * t);
    }
    if (_timer <= 0) {
        _timer = 0;
        // Reads the latest state, so a dialog opened again during its closing fade stays active.
        object().SetActive(_isOpen);
    }
}

} // namespace drevan
