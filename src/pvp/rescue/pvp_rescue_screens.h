#pragma once

#include "pvp/server/pvp_rescue_calls.h"
#include "ui/pages/home_ui_base.h"
#include "ui/pages/modes/pvp.h"

namespace drevan {

class Button;

/// Runs a button's action when it was given one.
inline void RunIfSet(const Callback<void()>& action) {
    if (action) {
        action();
    }
}
class CharaParam;
class RawImage;
class Text;

/// The menu of a player held after a lost match: ask for rescue, escape, escape with an item, or start again.
class PvPRestraintMenu : public HomeUIBase {
public:
    void SetData(Callback<void()> onBack, Callback<void()> onRescue, Callback<void()> onEscape,
                 Callback<void()> onSpecialEscape, Callback<void()> onReboot);
    void OnClickBackButton() { RunIfSet(_onBackCallback); }
    void OnClickRescueButton() { RunIfSet(_onRescue); }
    void OnClickEscapeButton() { RunIfSet(_onEscape); }
    void OnClickSpecialEscapeButton() { RunIfSet(_onSpecialEscape); }
    void OnClickRebootButton() { RunIfSet(_onReboot); }
    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::PvP_PvPRestraintMenu; }

private:
    COMPONENT(PvPRestraintMenu, HomeUIBase);

    Ref<Button> _rescueButton;
    Callback<void()> _onRescue;
    Callback<void()> _onEscape;
    Callback<void()> _onSpecialEscape;
    Callback<void()> _onReboot;
};

/// A held player's call for rescue: the time it has left and how many friends tried.
class PvPRescueMenu : public HomeUIBase {
public:
    void SetData(Callback<void()> onBack, Callback<void()> onCancelRescue, Callback<void()> onExercisesBattle,
                 Callback<void()> onDetail);
    void InitUI();
    void SetResetTime();
    void OnClickBackButton() { RunIfSet(_onBackCallback); }
    void OnClickCancelRescue() { RunIfSet(_onCancelRescue); }
    void OnClickExercisesBattle() { RunIfSet(_onExercisesBattle); }
    void OnClickDetailButton() { RunIfSet(_onDetail); }
    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::PvP_PvPRescueMenu; }

private:
    COMPONENT(PvPRescueMenu, HomeUIBase);
    void OnBegin() override;

    Ref<Text> _timeText;
    Ref<Text> _friendRescueCountText;
    Callback<void()> _onCancelRescue;
    Callback<void()> _onExercisesBattle;
    Callback<void()> _onDetail;
};

using WreckedUser = Response_pvp_rescue_getlist::WreckedUser;

/// What the rescue row and dialog share of a held player: the grade index of their rate, and a preview of their leader.
namespace PvPRescueUser {
int Grade(const WreckedUser& user);
std::shared_ptr<CharaParam> GetCharaParam(int unitId, int level);
/// H:M:S of the time left on the call, none below zero.
std::string TimeLeft(const WreckedUser& user);
} // namespace PvPRescueUser

/// A held player who asked for rescue: their leader, name, rank, side and grade, and the time left.
class PvPRescuePlayerListItem : public Component {
public:
    PvPRescuePlayerListItem();

    void SetData(Callback<void(const WreckedUser&)> onClick, const WreckedUser& user);
    void SetResetTime();
    void OnClick();

private:
    COMPONENT(PvPRescuePlayerListItem, Component);
    void OnBegin() override;

    std::vector<std::string> _sideNames;
    std::vector<std::string> _drevanGrades;
    std::vector<std::string> _pelmTitles;
    Ref<Text> _userNameText;
    Ref<Text> _rankText;
    Ref<Text> _detailText;
    Ref<Text> _timeText;
    Ref<SceneObject> _unitIconRoot;
    Ref<SceneObject> _unitIconTemplate;
    Callback<void(const WreckedUser&)> _onClick;
    std::optional<WreckedUser> _user;
    Ref<SceneObject> _unitIcon;
};

/// The held players who asked for rescue, fetched from the server.
class PvPRescueList : public HomeUIBase {
public:
    void SetData(Callback<void(const WreckedUser&)> onClickItem, Callback<void()> onBack);
    void CreateItems(const std::vector<WreckedUser>& users);
    void OnClickUpdate();
    void OnClickRule();
    void OnClickBack();
    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::PvP_PvPRescueList; }
    const std::vector<Ref<PvPRescuePlayerListItem>>& rows() const { return _items; }

private:
    COMPONENT(PvPRescueList, HomeUIBase);

    Ref<PvPRescuePlayerListItem> _itemTemplate;
    Ref<SceneObject> _contentRoot;
    Callback<void(const WreckedUser&)> _onClickItem;
    std::vector<Ref<PvPRescuePlayerListItem>> _items;
};

/// The content of the rescue dialog page: one held player.
class PvPRescueDialog : public Component {
public:
    void SetData(const WreckedUser& user);
    void SetResetTime();
    static std::string GetUserType(int type);
    static std::string GetDrevanRank(int grade);
    static std::string GetPelmRank(int grade);

private:
    COMPONENT(PvPRescueDialog, Component);
    void OnBegin() override;

    Ref<Text> _userNameText;
    Ref<Text> _rankText;
    Ref<Text> _sideText;
    Ref<Text> _gradeText;
    Ref<Text> _timeText;
    Ref<SceneObject> _unitIconRoot;
    Ref<SceneObject> _unitIconTemplate;
    Ref<SceneObject> _unitIcon;
    std::optional<WreckedUser> _user;
};

/// One text of rescue history.
class PvPRescueHistory : public Component {
public:
    void SetData(const std::string& text);

private:
    COMPONENT(PvPRescueHistory, Component);
    Ref<Text> _historyText;
};

/// The content of the special escape page.
class PvPSpecialEscapeDialog : public Component {
public:
    void SetData();

private:
    COMPONENT(PvPSpecialEscapeDialog, Component);
    Ref<Text> _messageText;
};

} // namespace drevan
