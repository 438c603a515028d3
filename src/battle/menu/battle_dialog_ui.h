#pragma once

#include "engine/core/enum.h"
#include "ui/pages/ui_base.h"
#include "units/enums/player_side.h"

#include <vector>

namespace drevan {

class BattleActor;
class BattleMenuStatusUI;
class BattleMenuQuestInfoUI;
class BattleUI;
class HomeUIBase;
class TemplateCreate;
class Text;

/// The menu's first page: the party's cards, the turn, and the buttons to the other pages.
class BattleMenuTop final : public Component {
public:
    /// Refreshes the page as the menu opens it.
    void OpenByMenu();
    /// The same page without the buttons to the other pages.
    void OpenByInfo();
    void SetSide(PlayerSide newSide);
    void SetActor(Ref<BattleActor> actor);
    void DispCurrentTurn();
    Ref<BattleMenuStatusUI> statusUI() const { return battleMenuStatusUI; }

    Ref<BattleUI> battleUI;
    PlayerSide side = PlayerSide::First;

private:
    COMPONENT(BattleMenuTop, Component);

    Ref<SceneObject> subMenuButtons;
    Ref<SceneObject> backButton;
    Ref<SceneObject> questInfoButton;
    Ref<BattleMenuStatusUI> battleMenuStatusUI;
    Ref<Text> currentTurnText;
};

/// The in-battle menu: a host of pages of which at most one shows. While one shows the battle screen counts as
/// having its menu open, which holds the turn and the game speed back.
class BattleDialogUI final : public UIBase {
public:
    /// Each value is also the page's place in `menuList`.
    NESTED_ENUM(DialogState, MenuTop, QuestInfo, Option, GiveUp, CharaDetail, EnemyCharaDetail);

    void Initialize(DialogState startState);
    void Open() override { Open(dialogState); }
    void Open(DialogState target);
    void Close() override;
    /// The back key reaches the menu through `IsDialogEnable`.
    void BackKeyClose() override {}
    /// The battle screen's back key: true when a page took it.
    bool IsDialogEnable();
    bool IsShown() const;

    // Page buttons.
    void ToQuestInfo();
    void ToOption();
    void ToGiveUp();
    void OpenCharaDetail();
    /// The unit detail page, showing that unit.
    void ShowCharaDetail(Ref<BattleActor> actor);
    void GiveUpYes();
    void GiveUpNo();
    void ReturnToTop();
    void OnClickBackButton();

    void OpenByInfo();
    void SetSide(PlayerSide side);
    void SetActor(Ref<BattleActor> actor);

    DialogState state() const { return dialogState; }
    Ref<BattleMenuTop> menuTop() const { return _menuTop; }
    PlayerSide side() const { return _side; }
    /// The layout has a unit detail page for the cards to open.
    bool HasCharaDetail() const { return bool(_charaDetail); }

private:
    COMPONENT(BattleDialogUI, UIBase);
    void OnFrame() override {}
    Ref<SceneObject> Page(DialogState state) const;
    bool IsPvP() const;

    Ref<BattleUI> _battleUI;
    Ref<BattleMenuTop> _menuTop;
    Ref<SceneObject> _questInfo;
    Ref<SceneObject> _option;
    /// Makes the settings page, which is the menu's own, in its battle form.
    Ref<TemplateCreate> _optionCreate;
    Ref<HomeUIBase> _config;
    Ref<SceneObject> _giveUp;
    Ref<Text> _giveUpText;
    Ref<SceneObject> _charaDetail;
    Ref<SceneObject> _enemyCharaDetail;
    PlayerSide _side = PlayerSide::First;
    std::vector<Ref<SceneObject>> menuList;
    DialogState dialogState = DialogState::MenuTop;
};

} // namespace drevan
