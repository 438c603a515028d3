/*
 * Holds the state and entry points of a menu whose buttons reach their handlers by name. A handler
 * either switches lists of scene objects, or gathers inputs into a form and passes it to one of
 * the senders, which share a single path and a single busy flag. Enum values serve as indices into
 * the bound object lists, so the order of an enum and the order in the layout have to change
 * together. The unit lists are likewise parallel: rows, ids and labels share an index, and the
 * dropdown beside them is shifted by one for its bulk entry.
 */
#pragma once

#include "devtools/cheat_forms.h"
#include "devtools/debug_cheat_command.h"
#include "engine/core/enum.h"
#include "engine/scene/component.h"
#include "results/achievements/achievement_calls.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace drevan {

// Forward declarations are enough here, because the class holds and passes these types only
// through references, pointers and handles.
class Button;
class Dropdown;
class Image;
class InputField;
class RawImage;
class SoundTest;
class Text;
struct MasterUnitInfo;
struct QuestInfo;
struct UserData;

/// The developers' cheat menu: pages of commands that change the signed-in player on the game server, after which
/// closing the menu reloads the player data. It lies over the home scene in a development build only.
class CheatCommand : public Component {
public:
    // The value picks the object in debugMenuTop and the title in ShowTop. A new group therefore
    // needs the same position in all three.
    NESTED_ENUM(DebugTopPageType, debugMenuTop, debugCharaMenuTop, debugItemMenuTop, debugQuestMenuTop,
                debugPlayerStatusMenuTop, debugServerAccountMenuTop, debugPVPMenuTop, debugPerformanceMenuTop,
                debugInvasionMenuTop, debugAreaFightMenuTop);
    // These two-value enums name the inner levels of a group: 0 is its list of buttons and 1 the
    // holder of its pages, the numbers that ShowTop and ShowGroupPage pass.
    NESTED_ENUM(DebugCharaMenuTopType, charaMenuTop_Page, charaMenuPage);
    NESTED_ENUM(CharaMenuPageType, charaAddPage, avatarDeletePage);
    NESTED_ENUM(DebugItemMenuTopType, itemMenuTop_Page, itemMenuPage);
    // The explicit 4 leaves 2 and 3 without names, so the two entries after it are 5 and 6.
    // CreateItemPage does not use these numbers: it shows page 0 for whichever kind it lists.
    NESTED_ENUM(ItemMenuPageType, attachmentAddPage, gashaTicketAddPage, pointAddPage = 4, resonanaceAddPage,
                equipMaterialAddPage);
    NESTED_ENUM(DebugQuestMenuTopType, questMenuTop_Page, questMenuPage);
    NESTED_ENUM(QuestMenuPageType, questAddPage);
    NESTED_ENUM(DebugPlayerStatusMenuTopType, playerStatusMenuTop_Page, playerStatusMenuPage);
    NESTED_ENUM(PlayerStatusMenuPageType, playerRankPage, staminaPage, soulPage, jewelPage, maneyPage, friendPointPage,
                loginPage, dailyQuestPage);
    NESTED_ENUM(DebugSystemMenuTopType, systemMenuTop_Page, systemMenuPage);
    // These five take pages 0 to 4 of the system group. The story and HP test pages follow as the
    // constants 5 and 6, so a sixth entry here would collide with them.
    NESTED_ENUM(SystemMenuPageType, accountDeletePage, unitExtensionPage, soundTestPage, tutorialSkipPage,
                invasionTutorialSkipPage);
    NESTED_ENUM(DebugPVPMenuTopType, pvpMenuTop_Page, pvpMenuPage);
    NESTED_ENUM(PVPMenuPageType, pvpPage);
    NESTED_ENUM(DebugPerformanceMenuTopType, performanceMenuTop_Page, performanceMenuPage);
    NESTED_ENUM(PerformanceMenuPageType, performancePage);
    // The numbers are fixed by hand and have gaps. ItemKindOf turns them into item kinds and gives
    // nothing for None, 10 and 11.
    NESTED_ENUM(ItemUpdateJASON_Type, None, Kind_7_GashaTicket = 7, Kind_10_ConsumptionItem = 10,
                Kind_11_CoffeeItem = 11, Kind_13_Point = 13, Kind_14_ResonanceItem = 14, Kind_17_EquipMaterial = 17,
                Kind_18_BattlePlanMaterial = 18, Kind_19_EquipMaterial = 19, Kind_20_BuildupMaterial = 20,
                Kind_22_AreaFightTicket = 22);
    NESTED_ENUM(AreaFightMenuType, Rate, Win, Lose, WinCount);
    /// Party units, order units, or both in turn.
    NESTED_ENUM(AddUnitUpdate_type, Party, Order, Both);

    using Action = Callback<void()>;

    // The frame.
    void Open();
    void OnClickBack();
    static void DebugDisplayActiveSwitch(const std::vector<Ref<SceneObject>>& objects, int index);
    void SendDebugCommand(const std::string& path, const DebugForm& form, bool showResult, Action followUp);
    // Shows the server's message in a box, and the follow-up waits until that box is closed.
    void SendDebugCommand(const std::string& path, const DebugForm& form, Action followUp = {});
    // Shows no box, so the follow-up runs as soon as the reply is in. This suits commands sent one
    // after another.
    void SendDebugContinuousCommand(const std::string& path, const DebugForm& form, Action followUp = {});
    void MessageBox(const std::string& message, Action onClose);
    static std::string GetLocalizedString(const std::string& tag, const std::string& text);
    using UnitRows = std::vector<std::shared_ptr<const MasterUnitInfo>>;
    /// The party units and the order units of the master rows, each in ascending id.
    static std::pair<UnitRows, UnitRows> ListUnits(const UnitRows& rows);
    /// "name [alias] [ID：id] [rarity]".
    static std::string UnitLabel(const MasterUnitInfo& unit);
    /// The words of the field where a unit id is typed, in the game's language.
    static CheatForms::TypedUnitWords TypedUnitWords();
    static std::vector<std::shared_ptr<const QuestInfo>> GetQuestInfoList();
    static bool IsQuestStory(int groupId);
    static std::string GetQuestLabel(int questId, int groupId);
    void InitAreaFightButton();

    // The group buttons.
    void OnclickDebugMenuButton();
    void OnclickCharaMenuTop_PageButton();
    void OnclickItemTop_PageButton();
    void OnclickQuestTop_PageButton();
    void OnclickPlayerStatusTop_PageButton();
    void OnclickSystemTop_PageButton();
    void OnclickPVPTop_PageButton();
    void OnclickPerformanceTop_PageButton();
    void OnClickInvasionMenuTop_PageButton();
    void OnClickAreaFightMenuTop_PageButton();

    // Units.
    void Onclick_AddOriginalUnitUpdate() { OnClickAdd_OriginalUnit(AddUnitUpdate_type::Party); }
    // The units that this button calls avatars are the order units of the lists, with their own
    // dropdowns in slot 1.
    void Onclick_AddAvatarUnitUpdate() { OnClickAdd_OriginalUnit(AddUnitUpdate_type::Order); }
    void Onclick_UnitIDInpuAddChara();
    void Onclick_GetAllUnitButton();
    // The three buttons pass 0, 1 and 2 for R, SR and SSR. PassesRareFilter, the button images and
    // the off icons use the same numbers.
    void Onclick_UnitReraFilterButton_R() { ToggleRareFilter(0); }
    void Onclick_UnitReraFilterButton_SR() { ToggleRareFilter(1); }
    void Onclick_UnitReraFilterButton_SSR() { ToggleRareFilter(2); }
    // With the three flags off no unit passes, so both unit dropdowns are left with their bulk
    // entry alone.
    void OnClick_UnitRareFilterClear() { SetRareFilters(false); }
    void OnClick_UnitRareFilterAllSelect() { SetRareFilters(true); }
    void Onclick_unitFilterUpdateButton();
    void OnClickUnit_Kobetsu_Mod();
    void OnClick_DeleteNotUsedUnit();
    void OnclickCharaAddButton();
    void OnclickAvatarDeleteButton();
    void OnClickAdd_OriginalUnit(AddUnitUpdate_type kind);
    std::vector<CheatForms::UnitAdd> MakeFullCompOriginalUnitJson(AddUnitUpdate_type kind, int level, int equipLevel,
                                                                  int resonanceCount) const;
    std::vector<CheatForms::UnitAdd> MakeFullCompUnitJson(int level) const;
    void RequestAddUnit(const std::vector<CheatForms::UnitAdd>& units);

    // Items and the preset.
    void OnclickGashaTicketAddButton();
    void OnclickPointAddButton();
    void OnclickResonanceItemAddButton();
    void OnClickEquipMaterialItemAddButton();
    void OnClickBattlePlanItemAddButton();
    void OnClickBuildupItemAddButton();
    void OnClickAreaFightItemAddButton();
    void Onclick_DebugItem();
    void OnClick_ItemAllGet();
    void OnClick_ItemClear();
    void OnClick_Preset();
    // The page kind is remembered for the apply button and the item kind picks the rows. The two
    // must describe the same kind, or typed amounts would be paired with other items.
    void CreateItemPage(ItemUpdateJASON_Type pageKind, int itemKind);
    /// One entry at `amount` for each enabled row of the kinds that the "all" commands set, in the rows' order.
    static std::vector<CheatForms::SeverItemData_JSON>
    Debug_ItemGet(const std::vector<std::shared_ptr<const struct ItemInfo>>& rows, int amount);
    void RequestGetItem(const std::vector<CheatForms::SeverItemData_JSON>& items);
    // The index is the pressed button of the dialog. Anything but Yes leaves the player unchanged.
    void OnClickPresetConfirmationDialog(int index);
    void GetPreset();

    // Player status.
    void Initialize();
    void OnclickPlayerRankButton();
    void OnclickStaminaButton() { ShowStatusPage(PlayerStatusMenuPageType::staminaPage); }
    void OnclickSoulButton() { ShowStatusPage(PlayerStatusMenuPageType::soulPage); }
    void OnclickJewelButton() { ShowStatusPage(PlayerStatusMenuPageType::jewelPage); }
    void OnclickManeyButton() { ShowStatusPage(PlayerStatusMenuPageType::maneyPage); }
    void OnclickFriendPointButton() { ShowStatusPage(PlayerStatusMenuPageType::friendPointPage); }
    void OnclickLoginButton() { ShowStatusPage(PlayerStatusMenuPageType::loginPage); }
    void OnclickDailyButton() { ShowStatusPage(PlayerStatusMenuPageType::dailyQuestPage); }
    void OnClick_PlayerBasicDataMax();
    void OnClickLoginCheatOpenButton();
    void OnClickLoginCheatCloseButton();
    void OnClick_ModCoin();
    void OnClick_ModFp();
    void OnClick_ModMorrowstone();
    void OnClick_Morrowstone();
    void OnClick_SoulRecovery();
    void OnClick_DailyQuest();
    void Onclick_PlayerBasicDataUpdate();
    void OnClick_CheatLoginRecord_Apply() { CheatLoginRecord(); }
    void OnClick_CheatLoginRecord_TodayReset();
    void CheatLoginRecord();

    // Quests, the system and the tutorials.
    void OnclickQuestAddButton();
    void OnclickServerDeleteAccountButton() { ShowSystemPage(SystemMenuPageType::accountDeletePage); }
    void OnclickUnitExtensionButton() { ShowSystemPage(SystemMenuPageType::unitExtensionPage); }
    void OnclickSoundTestButton();
    void OnclickTutorialSkipButton() { ShowSystemPage(SystemMenuPageType::tutorialSkipPage); }
    void OnclickInvasionTutorialSkipButton() { ShowSystemPage(SystemMenuPageType::invasionTutorialSkipPage); }
    void OnAccountDeleteTry();
    void OnAccountDeleteCancel();
    void OnAccountDeleteExecute();
    void OnClickServerOpenButton();
    void OnClickServerCloseButton();
    void OnClick_QuestClear();
    void OnClick_QuestFullComp();
    void OnClick_QuestClearReset();
    void OnClick_ModItemWaku();
    void OnClick_TutorialSkip(int progress);
    void OnClick_InvasionTutorial(bool isFinish, Action onFinish);
    // The progress passed is one more than the number in the name: One passes 2 and Two passes 3.
    void OnClick_TutorialOneSkip() { OnClick_TutorialSkip(2); }
    void OnClick_TutorialTwoSkip() { OnClick_TutorialSkip(3); }
    void OnClick_TutorialAllSkip();
    // Skipping and initializing are the same call with the flag turned round, true to finish and
    // false to start over, here with no follow-up.
    void OnClick_InvasionTutorialAllSkip() { OnClick_InvasionTutorial(true, {}); }
    void OnClick_InvasionTutorialInitialize() { OnClick_InvasionTutorial(false, {}); }
    void OnClick_TutorialAllSkipIncludeInvasion();
    /// Leaves the menu for the developers' battle scene.
    void OnClickDebugBattle();
    // The test pages that stand beside the system pages.
    void OnclickStoryTestButton() { ShowGroupPage(debugSystemMenuTop, debugSystemMenu, kStoryTestPage); }
    void OnclickHPTestButton() { ShowGroupPage(debugSystemMenuTop, debugSystemMenu, kHPTestPage); }
    static constexpr int kStoryTestPage = 5;
    static constexpr int kHPTestPage = 6;

    // Achievements, PvP, the invasion and the area fight.
    void OnclickPerformanceButton();
    void OnClick_DebugAchievement();
    void OnclickPVPButton();
    // The side is passed as a number: 1 for Drevan, 2 for human and 0 for not joined.
    void OnClickInvasionDrevanJoin() { DebugJoin(1); }
    void OnClickInvasionHumanJoin() { DebugJoin(2); }
    void OnClickInvasionNotJoin() { DebugJoin(0); }
    void DebugJoin(int side);
    void OnClickDebugEndOrder();
    void InitAreaFightMenuTop();
    void EndChainWinCount();
    void EndAreaFightText();
    void OnClickAreaFightMenu_ChangeRate(int step);
    void OnClickAreaFightMenu_Rate(int presetIndex);
    void OnClickAreaFightMenuTop_UpdateButton();
    void GetAchievementData(Action followUp);

    // True from the sending of a command until its reply, and again while a message box stands. It
    // is a plain flag without locking.
    bool semaphore = false;
    // Set by the first accepted command and kept through later refusals until the next Open. It
    // decides whether closing reloads the player data.
    bool dirtyFlag = false;
    /// Whether the server carried out the last command that came back.
    bool lastCommandAccepted = false;
    // Borrowed from the user info hub, so it must not be deleted here. It is null until Open or a
    // reply has set it.
    UserData* freshUserData = nullptr;
    // Fetched from the same object during the set-up, so no command can be sent before that.
    Ref<DebugCheatCommand> commandSender;
    // The master rows as they came, disabled ones included. Code that reads them directly has to
    // filter for itself.
    std::vector<std::shared_ptr<const MasterUnitInfo>> unitDB;
    // The units that passed the last filter. The id and label lists below are rebuilt with them
    // and share their indices.
    std::vector<std::shared_ptr<const MasterUnitInfo>> originalunitDB, orderunitDB;
    std::vector<int> originalUnitIDlst, orderUnitIDlst;
    std::vector<std::string> originalUnitNamelst, orderUnitNamelst;
    // Indexed 0 for Rare, 1 for SRare and 2 for SSRare; true lets the rarity through.
    std::array<bool, 3> unitRareFilterState{};
    // Story quests in ascending id, in the same order as the options of the quest dropdown.
    std::vector<std::shared_ptr<const QuestInfo>> questInfoList;
    // An optional, so that holding no list differs from holding an empty one.
    std::optional<std::vector<AchievementData>> _nowAchieveData;
    // The kind of the item page that was built last, and None before the first. The apply button
    // reads it to find the items its rows stand for.
    ItemUpdateJASON_Type itemUpdateJASON_Type = ItemUpdateJASON_Type::None;
    int areaFightId = 0;
    // Six values in ascending order, with valid indices 0 to 5.
    std::array<int, 6> areaFightRate = {1, 201, 601, 1601, 2201, 2701};
    // The first list holds one amount field for each row of the item page, in the order of the
    // master items. It is emptied and refilled with the page.
    std::vector<Ref<SceneObject>> InputListChild_ItemAmount, Performance_DropdownAmount1, Performance_InputFieldAmount;

private:
    COMPONENT(CheatCommand, Component);
    void OnCreate() override;
    void SetUp();
    /// The back key over the menu: closes its open panel, else goes up a level, else closes the menu.
    bool TakeBackKey();
    void ShowGroupPage(const std::vector<Ref<SceneObject>>& top, const std::vector<Ref<SceneObject>>& pages, int page);
    void ShowStatusPage(PlayerStatusMenuPageType page);
    void ShowSystemPage(SystemMenuPageType page);
    void ShowTop(DebugTopPageType page, const std::vector<Ref<SceneObject>>& groupTop);
    /// The heading names the group that is open, or the page of its own that a group's page is.
    void ShowTitle(std::string_view key);
    void ToggleRareFilter(int index);
    void SetRareFilters(bool on);
    /// The filter button of that flag white while it lets its rarity through, red while it does not.
    void FilterButtonImage_Color(int index);
    /// Lists the units of both kinds that pass `passes`, in set-up order.
    void RebuildUnitLists(bool (*passes)(const CheatCommand&, const MasterUnitInfo&));
    int AmountOf(AddUnitUpdate_type kind) const;
    void ReturnToTitle(bool soft);
    void BackToTitleAfterTutorial();
    void RefreshInvasionTutorial(Action onFinish);
    void ReloadAndClose();
    /// The identity fields of the signed-in player: "userId" alone, or with the install id and the access key.
    static DebugForm UserForm();
    static DebugForm IdentityForm(const char* accessKeyName);

    bool _isSetUp = false;
    // The full lists in ascending id, split once in the set-up. Filters read them and leave them
    // unchanged, so a refused unit can return.
    std::vector<std::shared_ptr<const MasterUnitInfo>> _partyRows, _orderRows;

    // Bound in the layout.
    std::vector<Ref<SceneObject>> debugMenuTop;
    // In this pair, as in the ones below, the first list holds the group's button list and its
    // page holder, and the second holds the pages themselves.
    std::vector<Ref<SceneObject>> debugCharaMenuTop, debugCharaMenu;
    std::vector<Ref<SceneObject>> debugItemMenuTop, debugItemMenu;
    std::vector<Ref<SceneObject>> debugQuestMenuTop, debugQuestMenu;
    std::vector<Ref<SceneObject>> debugPlayerStatusMenuTop, debugPlayerStatusMenu;
    std::vector<Ref<SceneObject>> debugSystemMenuTop, debugSystemMenu;
    std::vector<Ref<SceneObject>> debugPVPMenuTop, debugPVPMenu;
    std::vector<Ref<SceneObject>> debugPerformanceMenuTop, debugPerformanceMenu;
    Ref<Dropdown> originalUnitIdSelect, orderUnitIdSelect;
    // Element 0 of each list serves the party units and element 1 the order units.
    std::vector<Ref<Dropdown>> AddUnitlevelSelect, AddUnitamountSelect, AddUnitBuildupSelect, AddUnitResonanceSelect;
    // Read by position: 0 is the level, 1 the amount, 2 the equip level and 3 the resonance in
    // hundreds.
    std::vector<Ref<Dropdown>> UnitInputAddDropdown;
    Ref<InputField> UnitIDInputAmount, UnitExtensionAmountInput;
    std::vector<Ref<InputField>> numberInput, inputPlayerBasicData, inputAreaFightMenu, loginDayValue;
    Ref<Dropdown> questSelect;
    std::vector<Ref<Image>> FilterButton_Image;
    // Shown while the rarity is shut out, the reverse of the flag with the same index.
    std::vector<Ref<SceneObject>> UnitReraIconFilter;
    Ref<SceneObject> itemRowTemplate, achievementRowTemplate, InputItemContent, achievementContent;
    // The back key closes these before it leaves a page, one at each press.
    Ref<SceneObject> _serverPanel, _confirmDialog, _loginPanel;
    Ref<SoundTest> _soundTest;
    Ref<RawImage> _faceImage;
    Ref<Button> areaFightTopButton;
    // May be unbound, in which case the menu works without a heading.
    Ref<Text> _titleText;
    // A view that owns no text, so it may only be given strings that outlive the menu, such as
    // literals.
    std::string_view _groupTitle = "DEV_MENU";
};

} // namespace drevan
