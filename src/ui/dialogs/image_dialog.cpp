/*
 * Shows a row of pictures as pages of a scroll view, with back and next buttons. A builder sets
 * the buttons and calls `CreateDialog`, which opens the dialog, fills the pages and goes to the
 * first one. The scroll manager holds the current page and the page count, and the arrow buttons
 * are derived from it again in `OnLateFrame`. Pages are pooled between uses, and `SetSize` must
 * come before the builder, because a page takes its size from the picture area when it is filled.
 */
#include "ui/dialogs/image_dialog.h"

#include "data/text/localize.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/arrange/size_hint.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "ui/lists/scroll_manager.h"

namespace drevan {
namespace {

struct Heights {
    float window;
    float picture;
};

/// For S, M and L.
constexpr std::array<Heights, 3> kHeights{{{400, 200}, {600, 350}, {800, 600}}};

} // namespace

SCHEMA(ImageDialogItem, FIELDS(_image, _layout));

void ImageDialogItem::SetData(std::shared_ptr<Sprite> sprite, Vec2 layoutSize) {
    if (sprite) {
        _image->SetSprite(std::move(sprite));
        // The preferred size is that of the picture area, whatever the sprite's own size, so that
        // a page takes up the view.
        _layout->SetPreferredWidth(layoutSize.x);
        _layout->SetPreferredHeight(layoutSize.y);
    }
}

SCHEMA(ImageDialog,
       FIELDS(_scrollRect, _scrollManager, _createImageObj, _content, _backButtonObj, _nextButtonObj, _bgTransform,
              _messageTransform),
       HANDLERS(OnClickBackDataButton, OnClickNextDataButton));

void ImageDialog::SetSize(DialogSizeType sizeType) {
    // A size type beyond the table leaves both heights as they are. The second entry makes the
    // window 600 high and the picture area 350.
    if (size_t(sizeType) < kHeights.size()) {
        _bgTransform->SetHeight(kHeights[size_t(sizeType)].window);
        _messageTransform->SetHeight(kHeights[size_t(sizeType)].picture);
    }
}

void ImageDialog::CreateCloseDialog(const std::string& title, const Sprites& sprites, const std::string& buttonText,
                                    OnClick onClick) {
    UseButtons(buttonText);
    CreateDialog(title, sprites, std::move(onClick));
}

void ImageDialog::CreateCloseDialog(const std::string& title, const Sprites& sprites, OnClick onClick) {
    CreateCloseDialog(title, sprites, Localize("HO_BTN_04"), std::move(onClick));
}

void ImageDialog::CreateYesNoDialog(const std::string& title, const Sprites& sprites, const std::string& leftButtonText,
                                    const std::string& rightButtonText, OnClick onClick) {
    UseButtons(leftButtonText, rightButtonText);
    CreateDialog(title, sprites, std::move(onClick));
}

void ImageDialog::CreateYesNoDialog(const std::string& title, const Sprites& sprites, OnClick onClick) {
    CreateYesNoDialog(title, sprites, kFixedNo, kFixedYes, std::move(onClick));
}

void ImageDialog::CreateDialog(const std::string& title, const Sprites& sprites, OnClick onClick) {
    // The pages are measured as they are laid out, which a hidden dialog's are not.
    Open();
    ShowTitle(title);
    _onClickCallBack = std::move(onClick);
    ShowPages(sprites);
    // A dialog that is built again may still stand on a later page of its previous series.
    _scrollManager->ScrollTo(0, true);
    AllowScrolling(sprites.size() > 1);
    SetButtonsActive(0);
    ChangeButtonActive();
}

void ImageDialog::ShowPages(const Sprites& sprites) {
    // The template itself is never a page. Its copies are switched on one by one below.
    _createImageObj->object().SetActive(false);
    // The pool grows but never shrinks. Five pictures and then two leave three pages hidden, and a
    // later series of four needs no new ones.
    while (_items.size() < sprites.size()) {
        const auto item = Instantiate(_createImageObj, _content);
        item->object().SetName(item->object().name() + std::to_string(_items.size()));
        _scrollManager->AddChild(item->object());
        _items.push_back(item);
    }
    for (size_t i = 0; i < _items.size(); ++i) {
        _items[i]->object().SetActive(i < sprites.size());
        if (i < sprites.size()) {
            _items[i]->SetData(sprites[i], _messageTransform->size());
        }
    }
}

void ImageDialog::AllowScrolling(bool allow) {
    // A direction once seen switched on is remembered. In a horizontal view, one picture turns the
    // view's flag off while `_isHorizontal` stays true, so the next series of three can scroll
    // again.
    _isHorizontal = _isHorizontal || _scrollRect->horizontal;
    _isVertical = _isVertical || _scrollRect->vertical;
    _scrollRect->horizontal = allow && _isHorizontal;
    _scrollRect->vertical = allow && _isVertical;
}

void ImageDialog::TurnPage(int step) {
    // Without pages the count less one would be -1, and the range for `Clamp` would be upside
    // down. With three pages, a step of 1 from page 2 stays on 2.
    const int last = std::max(0, _scrollManager->enableListObjNum() - 1);
    const int page = Clamp(_scrollManager->GetPageIndex() + step, 0, last);
    _scrollManager->ScrollTo(page, false);
    SetButtonsActive(page);
}

void ImageDialog::SetButtonsActive(int index) {
    // With no pages both tests fail for index 0, as 0 is not below -1, and both buttons are
    // hidden.
    _backButtonObj->SetActive(index > 0);
    _nextButtonObj->SetActive(index < _scrollManager->enableListObjNum() - 1);
}

void ImageDialog::OnLateFrame() {
    // The page can also change by scrolling, without a click on either button, so the index is
    // read again here.
    SetButtonsActive(_scrollManager->GetPageIndex());
}

} // namespace drevan
