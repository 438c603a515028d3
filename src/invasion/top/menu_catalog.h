#pragma once

#include "engine/scene/component.h"

namespace drevan {

class AlphaTween;
class Badge;
class PositionTween;
class RectTween;
class SceneObject;

/// A fold-out column of shortcuts into the home menu: news, presents, achievements, friends, leader and the menu
/// itself, each with a badge for what waits there, and a summary badge on the button that folds it out.
class MenuCatalog : public Component {
public:
    /// Which badges it keeps up to date.
    enum MenuCatalogType {
        News = 2,
        Present = 4,
        Achivement = 8,
        Friend = 16,
        UnitChange = 32,
        Menu = 64,
        HomeTop = 126
    };

    void SetData(Callback<void()> onAchievement, int openType, Callback<void()> clickProcess);
    void UpdateData();
    /// Sets each badge from the player data and follows its changes.
    void Init();
    void SetNewsBadge(bool active);
    void SetPresentBadge(int count);
    void SetFriendBadge(bool active);
    /// A negative count is ignored.
    void SetAchivementBadge(int count);
    void InitBadge();
    /// Folds it in at once.
    virtual void InitAnim();
    virtual void AnimPlay(bool forward);
    /// The buttons fold in to their anchors, wherever the layout had them start.
    void ConvertTargetPos();
    void OnClickCatalogMove();
    void OnAnimMove();
    void CloseMenu();
    virtual void ForceClose();
    /// True locks the fold-out button.
    void SetEnableMoveMenu(bool lock) { _isEnableMove = !lock; }
    void SetOpenCloseCallback(Callback<void()> open, Callback<void()> close);
    bool isOut() const { return !_isAnimForward; }
    void OnClickAchievement();
    void OnClickPressentButton();
    void OnClickFriend();
    /// The leader that other players see.
    void OnClickUnitChange();
    /// The server's news in a dialog.
    void OnClickNews();
    void OnClickMenu();

protected:
    COMPONENT(MenuCatalog, Component);

protected:
    std::vector<Ref<PositionTween>> _buttonAnims;

private:
    std::vector<Ref<AlphaTween>> _buttonAlphaAnims;
    Ref<Badge> _presentBadge;
    Ref<Badge> _newsBadge;
    Ref<Badge> _achivementBadge;
    Ref<Badge> _menuBadge;
    Ref<Badge> _friendBadge;

    bool _isAnimForward = true;
    int _openType = 0;
    Callback<void()> _onAchivementCallback;
    bool _isEnableMove = true;
    Callback<void()> _clickProcess;
    Callback<void()> menuOpenCallback;
    Callback<void()> menuCloseCallback;
};

} // namespace drevan
