#pragma once

#include <map>

#include "battle/tutorial/tutorial_data.h"
#include "ui/dialogs/dialog_manager.h"

namespace drevan {

class Image;
class RawImage;
class Text;
class Texture;

namespace Vosk {
class Tween;
}

/// Shows a tutorial step: up to two guides with their words, or a bare balloon; a mask with a hole around what the
/// player should use; and arrows. One dialog serves step after step. Places are measured from the screen's centre,
/// the guides' from their own side's edge.
class WholeBodyDialog : public DialogBase {
public:
    /// One of the two portraits.
    struct Guide {
        Ref<RawImage> picture;
        Ref<Vosk::Tween> tween;
        /// What she stands in: her place measured from her own edge of the screen.
        Ref<SceneObject> side;
        /// Those shown now and in the next step; 0 for nobody.
        int shownId = 0;
        int nextId = 0;
        RECORD(Guide);
    };

    /// The portraits by guide id.
    void SetUnitTexture(std::map<int, std::shared_ptr<Texture>> textures) { m_texCache = std::move(textures); }
    void SetBackkeyAction(Callback<void()> action) { _nextTutorialFromBackkey = std::move(action); }

    /// `onClick` runs once, at a tap inside the focus, or anywhere when there is none. Without `onSkip` there is no
    /// skip button.
    void CreateDialog(const TutorialParamData& data, const std::string& message, Callback<void()> onClick,
                      Callback<void()> onSkip);
    /// With `focusTap`, a press in the hole reaches what lies below.
    void CreateFocus(Vec2 centre, Vec2 size, bool focusFrame, bool focusTap);
    /// Frames that control in place of the rectangle of `CreateFocus`, wherever the layout puts it, and follows it
    /// as it moves; until it shows, the rectangle stands. The path names objects joined by "/", each at any depth below
    /// the one before, as "Footer/item1". The first arrow stands beside it, above or below as the step placed it.
    void FrameControl(std::string path);
    void CreateArrow(int index, TutorialCursorPos direction, Vec2 position);
    void DialogPosition(Vec2 position);
    /// Moves both guides up from their place in the layout.
    void RaiseGuides(float rise);

    /// Fades out the guides that the next step does not keep, then calls back; with `isDestroy` it closes first.
    void ReleaseDialog(Callback<void()> onClose, bool isDestroy);
    void ForceReleaseDialog(Callback<void()> onClose);

    void OnSkip();
    void BackKeyClose() override { _nextTutorialFromBackkey(); }

private:
    COMPONENT(WholeBodyDialog, DialogBase);

    void OnFrame() override;
    void ShowGuide(Guide& guide, int id, int previousId, int nextId, float x, bool speaks);
    void HideArrows();
    void PlaceFocus(Rect focus);
    void FollowControl();
    void KeepBalloonClearOfArrow();
    void ReleaseDialogSub(Callback<void()> onClose, bool isDestroy);
    bool CheckTouchPosition() const;

    Ref<SceneObject> _bg;
    Ref<Image> _bgLeftTop;
    Ref<Image> _bgRightTop;
    Ref<Image> _bgLeftBottom;
    Ref<Image> _bgRightBottom;
    Ref<SceneObject> _bgCollider;
    Ref<Text> _wholeBodyText;
    Ref<SceneObject> _wholeBodyBg;
    Ref<Text> _speechText;
    Ref<SceneObject> _speechBg;
    /// Left, right.
    std::array<Guide, 2> _unitWholeBody;
    std::vector<Ref<SceneObject>> _arrow;
    Ref<SceneObject> frameEffe;
    Ref<SceneObject> _skip;

    std::map<int, std::shared_ptr<Texture>> m_texCache;
    Callback<void()> _clickCallback;
    Callback<void()> _skipCallback;
    Callback<void()> _nextTutorialFromBackkey;
    std::optional<Rect> _focus;
    std::string _controlPath;
    Ref<SceneObject> _control;
    uint64_t _searchedVersion = UINT64_MAX;
    /// Across from the framed control's middle, in halves of its width.
    float _arrowAcross = 0;
    std::optional<Vec2> _guidesPlace;
    /// Where the balloon stands unless it steps aside from the first arrow.
    Vec2 _balloonPlace{0};
    bool _arrowAbove = false;
    /// The step put the arrow inside the control's height, not above or below it.
    bool _arrowWithin = false;
    bool _isOpen = false;
    bool _isSkip = false;
};

} // namespace drevan
