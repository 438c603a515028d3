#pragma once

#include "ui/dialogs/answer_dialog.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/lists/scroll_manager_item.h"

namespace drevan {

class ScrollManager;
class ScrollView;
class SizeHint;
class Sprite;

/// One page of an `ImageDialog`.
class ImageDialogItem : public ScrollManagerItem {
public:
    /// Does nothing without a sprite.
    void SetData(std::shared_ptr<Sprite> sprite, Vec2 layoutSize);

private:
    COMPONENT(ImageDialogItem, ScrollManagerItem);
    Ref<Image> _image;
    Ref<SizeHint> _layout;
};

/// A series of pictures, a page at a time. It has no sound or fade, and closing only hides it, so it can be built
/// again.
class ImageDialog : public AnswerDialog {
public:
    using Sprites = std::vector<std::shared_ptr<Sprite>>;

    void Open() override { object().SetActive(true); }
    void Close() override { object().SetActive(false); }

    /// Only the heights change.
    void SetSize(DialogSizeType sizeType);
    void SetTextAnchor(TextAlign anchor) { _title->SetAlign(anchor); }

    void CreateCloseDialog(const std::string& title, const Sprites& sprites, const std::string& buttonText,
                           OnClick onClick);
    void CreateCloseDialog(const std::string& title, const Sprites& sprites, OnClick onClick = {});
    void CreateYesNoDialog(const std::string& title, const Sprites& sprites, const std::string& leftButtonText,
                           const std::string& rightButtonText, OnClick onClick);
    void CreateYesNoDialog(const std::string& title, const Sprites& sprites, OnClick onClick);
    void CreateDialog(const std::string& title, const Sprites& sprites, OnClick onClick);

    void OnClickBackDataButton() { TurnPage(-1); }
    void OnClickNextDataButton() { TurnPage(1); }

    void OnLateFrame() override;

private:
    COMPONENT(ImageDialog, AnswerDialog);
    void ShowPages(const Sprites& sprites);
    void AllowScrolling(bool allow);
    void TurnPage(int step);
    void SetButtonsActive(int index);

    Ref<ScrollView> _scrollRect;
    Ref<ScrollManager> _scrollManager;
    Ref<ImageDialogItem> _createImageObj;
    Ref<SceneObject> _content;
    Ref<SceneObject> _backButtonObj;
    Ref<SceneObject> _nextButtonObj;
    Ref<UiRect> _bgTransform;
    Ref<UiRect> _messageTransform;

    /// Those beyond the last picture are hidden.
    std::vector<Ref<ImageDialogItem>> _items;
    /// The directions that the view had before a single picture switched them off.
    bool _isHorizontal = false;
    bool _isVertical = false;
};

} // namespace drevan
