/*
 * Declares the page that lets the player leaf through the story's books, one current book at a
 * time. The arrows go through `StepStoryType` with a signed direction, while `ChangeStoryType`
 * takes the wanted book itself. The carousel is kept in two layers, covers at the back and titles
 * at the front, and the chapter pictures also come as a front and a back set for their cross-fade.
 * Scroll and tween ends come back in through the `Finish...` methods, so the state has to hold
 * between those calls.
 */
#pragma once

#include "story/quests/quest_data.h"
#include "ui/pages/home_ui_base.h"
#include "ui/pages/modes/quest.h"

#include <map>

namespace drevan {

class AlphaTween;
class Camera;
class QuestStoryManager;
class QuestStoryTopItem;
class QuestStoryTopText;
class RawImage;
class ScrollManager;
class StoryBookItem;
class StoryBookLogoItem;
class Texture;
struct QuestGroupInfo;
class UIVFXInstanceLumo;

/// The first page of the story quests: a carousel of the player's books with their titles, tabs and arrows to turn
/// it, the book's description typed in, and pictures of its chapters that change at random.
class QuestStoryTop : public HomeUIBase {
public:
    static constexpr int VIEW_ICON_NUM = 3;
    // The number is padded to two digits: 3 gives `icon_storybook_03`, and 12 gives
    // `icon_storybook_12`.
    static constexpr std::string_view BOOK_BASE_STRING = "icon_storybook_{0:D2}";

    void SetData(const QuestGroupDataList& openDatas, QuestStoryType type, Callback<void(QuestStoryType)> onClick,
                 Callback<void()> onBack);
    void NextStoryType() { StepStoryType(+1); }
    void BackStoryType() { StepStoryType(-1); }
    void ChangeStoryType(QuestStoryType type);
    void FinishScroll(int page);
    /// The end of a slot's cross-fade.
    void FinishAnim(int slot);
    /// The end of the pictures' entrance.
    void FinishPosAnim();
    void onClickItem();

    QuestStoryType storyType() const { return _storyType; }
    // This and `viewIcons` return references into the page's own containers, so a caller that
    // needs the values after the page changes or goes away must copy them.
    const std::vector<QuestStoryType>& openQuestTypes() const { return _openQuestTypeList; }
    /// The chapter that each picture shows, by the picture's name.
    const std::map<std::string, int>& viewIcons() const { return _viewIconDic; }

    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Home_QuestStoryTop; }
    std::string titleTextTag() const override { return "HO_STR_01"; }
    void BackKeyClose() override;
    void Open() override;
    void Close() override;
    void OnLateFrame() override;

private:
    COMPONENT(QuestStoryTop, HomeUIBase);

    // What it takes to place one glow again after its title has moved: the effect, the camera it
    // is seen by, the title object and the distance between them.
    struct BookEffect {
        Ref<UIVFXInstanceLumo> effect;
        Ref<Camera> camera;
        Ref<SceneObject> logo;
        Vec3 offset{0, 20, 0};
    };

    void InitOpenQuestType();
    Routine LoadLogoTexture(QuestStoryType type);
    void CreateTabItems();
    void UpdateArrows(int position);
    void StepStoryType(int direction);
    void ChangeStoryTypeCommon(QuestStoryType type);
    void GetQuestGroupInfo();
    void InitIconImage();
    void DivisionInitIcon();
    void ChangeIcon(const Ref<RawImage>& picture);
    void InitRotTween();
    void ShowAllIcons(bool shown);
    void CreateBookEffect(int slot);
    void ReleaseBookEffect();
    /// Keeps a book's glow on its title as the carousel moves.
    void TracePosition(int slot);
    int PositionOf(QuestStoryType type) const;

    Ref<QuestStoryTopText> _storyText;
    Ref<SceneObject> _leftButtonObj;
    Ref<SceneObject> _rightButtonObj;
    Ref<SceneObject> _tabAreaObj;
    Ref<QuestStoryTopItem> _baseTabObj;
    // The front and back lists of pictures and of their alpha tweens run side by side, so one slot
    // number has to mean the same picture in all four.
    std::vector<Ref<RawImage>> _frontIconImgae;
    std::vector<Ref<RawImage>> _backIconImgae;
    std::vector<Ref<AlphaTween>> _frontIconAlphaTween;
    std::vector<Ref<AlphaTween>> _backIconAlphaTween;
    Ref<SceneObject> _iconAreaObj;
    std::vector<Ref<AlphaTween>> _startPosTween;
    Ref<ScrollManager> _backScrollManager;
    Ref<SceneObject> _backContent;
    Ref<StoryBookItem> _coverTemplate;
    Ref<SceneObject> _frontContent;
    Ref<StoryBookLogoItem> _logoTemplate;
    Ref<SceneObject> _questStoryTopFront;
    Ref<QuestStoryManager> _questStoryManager;

    QuestGroupDataList _openGroupDatas;
    std::vector<QuestStoryType> _openQuestTypeList;
    std::vector<Ref<QuestStoryTopItem>> _tabItems;
    std::vector<std::shared_ptr<const QuestGroupInfo>> _groupInfos;
    std::map<std::string, int> _viewIconDic;
    std::map<int, bool> _frontFlgIconDic;
    // Shared ownership: a texture in this map stays loaded at least as long as its entry does.
    std::map<int, std::shared_ptr<Texture>> _logoTextureDic;
    // `None` stands for no book chosen yet.
    QuestStoryType _storyType = QuestStoryType::None;
    Callback<void(QuestStoryType)> _onClick;
    // Despite its name this list holds the covers; the titles are in `_frontBookLogo`.
    std::vector<Ref<StoryBookItem>> _backBookLogo;
    std::vector<Ref<StoryBookLogoItem>> _frontBookLogo;
    std::vector<BookEffect> _bookEffect;
    bool _isLoadingLogo = false;
};

} // namespace drevan
