/*
 * Runs the frame of a debug menu: it fills the choices once, switches between nested pages, and
 * carries forms to the server. Opening the menu clears the reload mark and shows the list of
 * groups; a group button shows that group's own list, and a page button then shows one of its
 * pages. Commands meet in SendDebugCommand, where one flag lets a single command run at a time and
 * a second flag remembers that something was accepted. Closing reads that second flag: without it
 * the menu just hides, and with it the screen fades out, the player data is fetched again and the
 * screen fades back in.
 */
#include "devtools/devtools_build.h"
#if DREVAN_DEVTOOLS

#include "devtools/cheat_command.h"

#include "api/login/login.h"
#include "api/user_auth_info.h"
#include "data/text/localize.h"
#include "devtools/sound_test.h"
#include "engine/core/strings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "invasion/model/invasion_info.h"
#include "shell/shared_objects_guides.h"
#include "shell/shared_objects_login.h"
#include "shell/shared_objects_user_info.h"
#include "story/quests/master/quest_master_holder.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/flexible_dialog.h"
#include "ui/pages/page_navigator.h"
#include "ui/pages/transit_mode.h"
#include "ui/pages/transition_manager.h"
#include "ui/pages/ui_base.h"
#include "units/master/master_data_holder.h"
#include "units/master/master_unit_info.h"
#include "units/player/player_data_call.h"

namespace drevan {

// The names here must match the members and methods declared in the class. The title text stands
// apart as optional, which is why ShowTitle tests it, while the other bound fields are used
// without a test.
SCHEMA(CheatCommand,
       FIELDS(debugMenuTop, debugCharaMenuTop, debugCharaMenu, debugItemMenuTop, debugItemMenu, debugQuestMenuTop,
              debugQuestMenu, debugPlayerStatusMenuTop, debugPlayerStatusMenu, debugSystemMenuTop, debugSystemMenu,
              debugPVPMenuTop, debugPVPMenu, debugPerformanceMenuTop, debugPerformanceMenu, originalUnitIdSelect,
              orderUnitIdSelect, AddUnitlevelSelect, AddUnitamountSelect, AddUnitBuildupSelect, AddUnitResonanceSelect,
              UnitInputAddDropdown, UnitIDInputAmount, UnitExtensionAmountInput, numberInput, inputPlayerBasicData,
              inputAreaFightMenu, loginDayValue, questSelect, FilterButton_Image, UnitReraIconFilter, itemRowTemplate,
              achievementRowTemplate, InputItemContent, achievementContent, _serverPanel, _confirmDialog, _loginPanel,
              _soundTest, _faceImage, areaFightTopButton),
       OPTIONAL_FIELDS(_titleText),
       HANDLERS(Open, OnClickBack, OnclickDebugMenuButton, OnclickCharaMenuTop_PageButton, OnclickItemTop_PageButton,
                OnclickQuestTop_PageButton, OnclickPlayerStatusTop_PageButton, OnclickSystemTop_PageButton,
                OnclickPVPTop_PageButton, OnclickPerformanceTop_PageButton, OnClickInvasionMenuTop_PageButton,
                OnClickAreaFightMenuTop_PageButton, Onclick_AddOriginalUnitUpdate, Onclick_AddAvatarUnitUpdate,
                Onclick_UnitIDInpuAddChara, Onclick_GetAllUnitButton, Onclick_UnitReraFilterButton_R,
                Onclick_UnitReraFilterButton_SR, Onclick_UnitReraFilterButton_SSR, OnClick_UnitRareFilterClear,
                OnClick_UnitRareFilterAllSelect, Onclick_unitFilterUpdateButton, OnClickUnit_Kobetsu_Mod,
                OnClick_DeleteNotUsedUnit, OnclickCharaAddButton, OnclickAvatarDeleteButton,
                OnclickGashaTicketAddButton, OnclickPointAddButton, OnclickResonanceItemAddButton,
                OnClickEquipMaterialItemAddButton, OnClickBattlePlanItemAddButton, OnClickBuildupItemAddButton,
                OnClickAreaFightItemAddButton, Onclick_DebugItem, OnClick_ItemAllGet, OnClick_ItemClear, OnClick_Preset,
                OnclickPlayerRankButton, OnclickStaminaButton, OnclickSoulButton, OnclickJewelButton,
                OnclickManeyButton, OnclickFriendPointButton, OnclickLoginButton, OnclickDailyButton,
                OnClick_PlayerBasicDataMax, OnClickLoginCheatOpenButton, OnClickLoginCheatCloseButton, OnClick_ModCoin,
                OnClick_ModFp, OnClick_ModMorrowstone, OnClick_Morrowstone, OnClick_SoulRecovery, OnClick_DailyQuest,
                Onclick_PlayerBasicDataUpdate, OnClick_CheatLoginRecord_Apply, OnClick_CheatLoginRecord_TodayReset,
                OnclickQuestAddButton, OnclickServerDeleteAccountButton, OnclickUnitExtensionButton,
                OnclickSoundTestButton, OnclickTutorialSkipButton, OnclickInvasionTutorialSkipButton,
                OnAccountDeleteTry, OnAccountDeleteCancel, OnAccountDeleteExecute, OnClickServerOpenButton,
                OnClickServerCloseButton, OnClick_QuestClear, OnClick_QuestFullComp, OnClick_QuestClearReset,
                OnClick_ModItemWaku, OnClick_TutorialOneSkip, OnClick_TutorialTwoSkip, OnClick_TutorialAllSkip,
                OnClick_InvasionTutorialAllSkip, OnClick_InvasionTutorialInitialize,
                OnClick_TutorialAllSkipIncludeInvasion, OnClickDebugBattle, OnclickStoryTestButton, OnclickHPTestButton,
                OnclickPerformanceButton, OnClick_DebugAchievement, OnclickPVPButton, OnClickInvasionDrevanJoin,
                OnClickInvasionHumanJoin, OnClickInvasionNotJoin, OnClickDebugEndOrder, EndChainWinCount,
                EndAreaFightText, OnClickAreaFightMenu_ChangeRate, OnClickAreaFightMenu_Rate,
                OnClickAreaFightMenuTop_UpdateButton));

// Creation and Open both ask for the set-up, and the flag lets whichever comes first do it, so the
// lists are not filled twice.
void CheatCommand::OnCreate() {
    if (!_isSetUp) {
        SetUp();
    }
}

DebugForm CheatCommand::UserForm() {
    return {{"userId", QvApi::AuthInfo().userId}};
}

// The caller names the field that carries the access key, while "uuid" and "userId" are fixed. The
// auth info is read at the call, so the form describes whoever is signed in then.
DebugForm CheatCommand::IdentityForm(const char* accessKeyName) {
    const UserAuthInfo& auth = QvApi::AuthInfo();
    return {{accessKeyName, auth.accessKey}, {"uuid", auth.uuid}, {"userId", auth.userId}};
}

// With no tag the given text is shown in brackets, so "Points" becomes "【Points】". With a tag the
// text is ignored. The drevan:: prefix is needed because this member hides the free function of
// the same name inside the class.
std::string CheatCommand::GetLocalizedString(const std::string& tag, const std::string& text) {
    return tag.empty() ? "【" + text + "】" : drevan::GetLocalizedString(tag);
}

// The type is looked up for the group and not for the single quest, so quests of one group are
// kept or left out together.
bool CheatCommand::IsQuestStory(int groupId) {
    return QuestMasters().CheckQuestType(groupId, QuestType::Story);
}

std::vector<std::shared_ptr<const QuestInfo>> CheatCommand::GetQuestInfoList() {
    std::vector<std::shared_ptr<const QuestInfo>> quests;
    for (const auto& quest : QuestMasters().questInfoList()) {
        if (IsQuestStory(quest->questGroup)) {
            quests.push_back(quest);
        }
    }
    // The pointers are ordered by quest id through the projection. The quest dropdown is filled in
    // this order, so its option k stands for element k of the list.
    std::ranges::sort(quests, {}, [](const auto& quest) { return quest->id; });
    return quests;
}

// A quest outside the story groups gets an empty label instead of being refused. SetUp passes an
// already filtered list, so its labels stay in step with the quests.
std::string CheatCommand::GetQuestLabel(int questId, int groupId) {
    return IsQuestStory(groupId) ? CheatForms::QuestLabel(questId) : std::string();
}

std::pair<CheatCommand::UnitRows, CheatCommand::UnitRows> CheatCommand::ListUnits(const UnitRows& rows) {
    // Each listed unit keeps its id and its label together, so that option k names the unit that it adds.
    UnitRows party, order;
    for (const auto& unit : rows) {
        // Disabled rows and rows with a picture-book number below 1 never reach the dropdowns, and
        // so they are also outside the bulk adds that work from those lists.
        if (!unit->enable || unit->picutureBookId < 1) {
            continue;
        }
        // The battle test comes first, so a unit that passes both tests is listed as a party unit.
        // One that passes neither is dropped.
        if (unit->CanBattle()) {
            party.push_back(unit);
        } else if (unit->IsOrder()) {
            order.push_back(unit);
        }
    }
    const auto byId = [](const auto& unit) { return unit->id; };
    // A stable sort keeps rows with equal ids in the order of the master data.
    std::ranges::stable_sort(party, {}, byId);
    std::ranges::stable_sort(order, {}, byId);
    return {party, order};
}

void CheatCommand::SetUp() {
    _isSetUp = true;
    commandSender = GetComponent<DebugCheatCommand>();
    UIBase::SetBackKeyOverlay(Bind(&CheatCommand::TakeBackKey));
    // The three rarity flags start false in the class, so they are switched on here and their
    // buttons painted to match.
    for (int i = 0; i < 3; ++i) {
        unitRareFilterState.at(size_t(i)) = true;
        FilterButtonImage_Color(i);
    }
    unitDB = MasterData().masterUnitInfos.rows();
    // The split must come before the rebuild below, which reads these two lists and not unitDB.
    std::tie(_partyRows, _orderRows) = ListUnits(unitDB);
    // This predicate takes units of any rarity. The rarity filter is narrower even with its three
    // flags on, because it refuses rarities that have no flag.
    RebuildUnitLists([](const CheatCommand&, const MasterUnitInfo&) { return true; });
    // The set-up names the bulk entry so; a rebuild through the filter names it otherwise.
    for (const Ref<Dropdown>& choice : {originalUnitIdSelect, orderUnitIdSelect}) {
        // The front option exists even when no unit was listed, since the rebuild puts the bulk
        // entry in before it looks at the rows.
        auto options = choice->options();
        options.front() = Localize("DEV_UNIT_ADD_ALL");
        choice->SetOptions(options);
    }
    // The field starts out holding the prompt itself as text. Onclick_UnitIDInpuAddChara hands the
    // same words to the reader of the field, so both must come from TypedUnitWords.
    UnitIDInputAmount->SetText(TypedUnitWords().prompt);

    questSelect->ClearOptions();
    questInfoList = GetQuestInfoList();
    std::vector<std::string> labels;
    for (const auto& quest : questInfoList) {
        labels.push_back(GetQuestLabel(quest->id, quest->questGroup));
    }
    // One label was pushed for each quest in order, so the chosen option can index questInfoList
    // directly. There is no bulk entry here, unlike in the unit dropdowns.
    questSelect->SetOptions(labels);
    questSelect->SetValue(0);
}

std::string CheatCommand::UnitLabel(const MasterUnitInfo& unit) {
    return CheatCommand::GetLocalizedString(unit.nameTag, "") + " [" +
           CheatCommand::GetLocalizedString(unit.aliasTag, "") + "] [ID：" + std::to_string(unit.id) + "] [" +
           EnumName(unit.rarity) + "]";
}

CheatForms::TypedUnitWords CheatCommand::TypedUnitWords() {
    return {.prompt = Localize("DEV_UNIT_ID_PROMPT"), .everything = Localize("DEV_UNIT_ID_ALL")};
}

// The predicate is a plain function pointer, so a lambda passed here cannot capture; the menu is
// handed to it as an argument instead. Rows are taken from the full lists and not from the last
// result, so widening a filter brings units back.
void CheatCommand::RebuildUnitLists(bool (*passes)(const CheatCommand&, const MasterUnitInfo&)) {
    const auto rebuild = [&](const auto& rows, auto& kept, auto& ids, auto& labels, const Ref<Dropdown>& choice) {
        kept.clear();
        ids.clear();
        labels.clear();
        // The bulk entry takes option 0, so option k belongs to index k - 1 of the kept rows, ids
        // and labels. If ids 101, 102 and 103 are listed and 102 is refused, the ids become 101
        // and 103, and option 2 gives ids[1], which is 103.
        std::vector<std::string> options = {Localize("DEV_UNIT_ADD_ALL_UNITS")};
        for (const auto& row : rows) {
            if (passes(*this, *row)) {
                kept.push_back(row);
                ids.push_back(row->id);
                labels.push_back(UnitLabel(*row));
                options.push_back(labels.back());
            }
        }
        choice->SetOptions(options);
    };
    rebuild(_partyRows, originalunitDB, originalUnitIDlst, originalUnitNamelst, originalUnitIdSelect);
    rebuild(_orderRows, orderunitDB, orderUnitIDlst, orderUnitNamelst, orderUnitIdSelect);
}

void CheatCommand::Open() {
    // A new visit starts with nothing to reload. The flag is cleared here and not on closing, so
    // it keeps its value while the menu is hidden.
    dirtyFlag = false;
    object().SetActive(true);
    if (!_isSetUp) {
        SetUp();
    }
    DialogManager::AllCloseDialog();
    // It opens on its list of groups, wherever it was closed.
    OnclickDebugMenuButton();
    InitAreaFightButton();
    // This points at the hub's own data and is not a copy, so it is taken again here and after
    // each reply.
    freshUserData = &UserInfoHub().UserInfoData();
}

void CheatCommand::InitAreaFightButton() {
    const auto& invasion = SharedInvasion();
    // With no invasion, or with an empty area fight, the button cannot be pressed. The state is
    // worked out on each Open, so it does not follow a change made while the menu stays open.
    areaFightTopButton->SetInteractable(invasion && !invasion->GetAreaFight().empty());
}

// Shows the object at the index and hides the others. An index outside the list, such as -1 or 2
// in a list of two, hides them all.
void CheatCommand::DebugDisplayActiveSwitch(const std::vector<Ref<SceneObject>>& objects, int index) {
    for (size_t i = 0; i < objects.size(); ++i) {
        objects[i]->SetActive(int(i) == index);
    }
}

void CheatCommand::ShowTitle(std::string_view key) {
    if (_titleText) {
        _titleText->SetText(Localize(key));
    }
}

void CheatCommand::ShowTop(DebugTopPageType page, const std::vector<Ref<SceneObject>>& groupTop) {
    // The page number indexes both this table and debugMenuTop, so the three orders must agree:
    // debugPVPMenuTop is 6, which gives "DEV_GROUP_PVP" and debugMenuTop[6]. A number past the
    // table falls back to the first title.
    static constexpr std::array<std::string_view, 10> kTitles = {
        "DEV_MENU",         "DEV_GROUP_UNITS", "DEV_GROUP_ITEMS",        "DEV_GROUP_QUESTS",   "DEV_GROUP_STATUS",
        "DEV_GROUP_SYSTEM", "DEV_GROUP_PVP",   "DEV_GROUP_ACHIEVEMENTS", "DEV_GROUP_INVASION", "DEV_GROUP_AREA_FIGHT"};
    _groupTitle = size_t(page) < kTitles.size() ? kTitles[size_t(page)] : kTitles[0];
    ShowTitle(_groupTitle);
    DebugDisplayActiveSwitch(debugMenuTop, int(page));
    // The invasion and area fight groups pass an empty list because they have no inner level. For
    // the others, element 0 is the group's own list, so a group does not reopen on the page last
    // used.
    if (!groupTop.empty()) {
        DebugDisplayActiveSwitch(groupTop, 0);
    }
}

// Relies on ShowTop having stored the group's title. Element 1 of the top list is the holder of
// the pages and has to be shown along with the page inside it.
void CheatCommand::ShowGroupPage(const std::vector<Ref<SceneObject>>& top, const std::vector<Ref<SceneObject>>& pages,
                                 int page) {
    ShowTitle(_groupTitle);
    DebugDisplayActiveSwitch(top, 1);
    DebugDisplayActiveSwitch(pages, page);
}

void CheatCommand::OnclickDebugMenuButton() {
    _groupTitle = "DEV_MENU";
    ShowTitle(_groupTitle);
    // This switches the outer level alone. A group's inner page stays marked active underneath,
    // which matters to the back key.
    DebugDisplayActiveSwitch(debugMenuTop, int(DebugTopPageType::debugMenuTop));
}

void CheatCommand::OnclickCharaMenuTop_PageButton() {
    ShowTop(DebugTopPageType::debugCharaMenuTop, debugCharaMenuTop);
}

void CheatCommand::OnclickItemTop_PageButton() {
    ShowTop(DebugTopPageType::debugItemMenuTop, debugItemMenuTop);
}

void CheatCommand::OnclickQuestTop_PageButton() {
    ShowTop(DebugTopPageType::debugQuestMenuTop, debugQuestMenuTop);
}

void CheatCommand::OnclickPlayerStatusTop_PageButton() {
    ShowTop(DebugTopPageType::debugPlayerStatusMenuTop, debugPlayerStatusMenuTop);
}

void CheatCommand::OnclickSystemTop_PageButton() {
    ShowTop(DebugTopPageType::debugServerAccountMenuTop, debugSystemMenuTop);
    // The sound test is closed on each entry to the system group, so it does not stay open from an
    // earlier visit.
    _soundTest->Close();
}

void CheatCommand::OnclickPVPTop_PageButton() {
    ShowTop(DebugTopPageType::debugPVPMenuTop, debugPVPMenuTop);
}

void CheatCommand::OnClickInvasionMenuTop_PageButton() {
    ShowTop(DebugTopPageType::debugInvasionMenuTop, {});
}

void CheatCommand::OnClickAreaFightMenuTop_PageButton() {
    ShowTop(DebugTopPageType::debugAreaFightMenuTop, {});
    InitAreaFightMenuTop();
}

void CheatCommand::SendDebugCommand(const std::string& path, const DebugForm& form, bool showResult, Action followUp) {
    // While a command is under way or a message box stands, a new command is dropped without a
    // message and its follow-up never runs.
    if (semaphore) {
        return;
    }
    semaphore = true;
    commandSender->SendCommand(
        path, form, Bind([this, showResult, followUp = std::move(followUp)](bool success, const std::string& message) {
            // The flag is cleared and the outcome stored before the follow-up, so a follow-up may
            // send the next command and read lastCommandAccepted. It runs after a refusal too, so
            // one that depends on success must check that field.
            semaphore = false;
            lastCommandAccepted = success;
            // A refused command leaves the player's data as an earlier accepted one left it to reload.
            dirtyFlag = dirtyFlag || success;
            freshUserData = &UserInfoHub().UserInfoData();
            if (showResult) {
                MessageBox(message, followUp);
            } else {
                followUp();
            }
        }));
}

void CheatCommand::SendDebugCommand(const std::string& path, const DebugForm& form, Action followUp) {
    SendDebugCommand(path, form, true, std::move(followUp));
}

void CheatCommand::SendDebugContinuousCommand(const std::string& path, const DebugForm& form, Action followUp) {
    SendDebugCommand(path, form, false, std::move(followUp));
}

void CheatCommand::MessageBox(const std::string& message, Action onClose) {
    const Ref<FlexibleDialog> dialog = DialogManager::CreateDialog(DialogSizeType::M);
    if (!dialog) {
        // Leaving before the flag is set keeps the menu from staying locked behind a box that was
        // not made.
        return;
    }
    semaphore = true;
    dialog->SetSize(DialogSizeType::S);
    dialog->SetTextAnchor(TextAlign::Center);
    // Above the menu, whose canvas lies over every other.
    const Ref<Canvas> canvas = dialog->object().GetOrAddComponent<Canvas>();
    canvas->ownOrder = true;
    canvas->order = 14001;
    dialog->CreateCloseDialog(Localize("DEV_CONFIRM"), message, "OK", Bind([this, onClose](int) {
                                  // The menu is unlocked before onClose runs; otherwise a command
                                  // sent from it would be dropped.
                                  semaphore = false;
                                  onClose();
                              }));
}

bool CheatCommand::TakeBackKey() {
    // The result says whether the key was used up. A hidden menu leaves the key to others, while a
    // locked one swallows it without moving.
    if (!object().activeInHierarchy()) {
        return false;
    }
    if (semaphore) {
        return true;
    }
    // One press closes one panel, the first active one in this order, and leaves the page behind
    // it as it was.
    for (const Ref<SceneObject>& panel : {_loginPanel, _confirmDialog, _serverPanel}) {
        if (panel->active()) {
            panel->SetActive(false);
            return true;
        }
    }
    for (const auto* groupTop : {&debugCharaMenuTop, &debugItemMenuTop, &debugQuestMenuTop, &debugPlayerStatusMenuTop,
                                 &debugSystemMenuTop, &debugPVPMenuTop, &debugPerformanceMenuTop}) {
        // A group left for the main list may still have its inner page switched on, so the test
        // asks for visibility through the parents and not for the object's own flag.
        if (groupTop->size() > 1 && groupTop->at(1)->activeInHierarchy()) {
            DebugDisplayActiveSwitch(*groupTop, 0);
            ShowTitle(_groupTitle);
            return true;
        }
    }
    // Groups without an inner level come straight here, as does a group that already shows its own
    // list.
    if (!debugMenuTop.front()->active()) {
        OnclickDebugMenuButton();
        return true;
    }
    OnClickBack();
    return true;
}

void CheatCommand::OnClickBack() {
    if (!dirtyFlag) {
        object().SetActive(false);
        return;
    }
    // The reload waits for the fade-out to call back, so the data is replaced behind a covered
    // screen.
    TransitionManager::Instance().StartTransition(TransitionManager::TransitionType::Fade, Transition::Mode::Out, 0.5f,
                                                  Bind([this] { ReloadAndClose(); }));
}

void CheatCommand::ReloadAndClose() {
    QvApi::Call_login_home(QvApi::Create_login_home(),
                           Bind([this](bool success, std::shared_ptr<Response_home_login> response) {
                               // A failed reload has shown its own dialog: only the screen comes back, and nothing is
                               // applied.
                               if (success && response) {
                                   LoginHub().ApplyGetPlayerData(*response);
                                   // The popups are recalled with the navigator's transit mode, so
                                   // this step is skipped when there is no navigator. It follows
                                   // the new data being applied.
                                   if (PageNavigator::IsExist()) {
                                       GuideHub().RecallDescriptionPopups(PageNavigator::Instance().transitMode());
                                   }
                               }
                               // The fade-in and the hiding happen on success and on failure;
                               // without them the screen would stay covered after a failed reload.
                               TransitionManager::Instance().StartTransition(TransitionManager::TransitionType::Fade,
                                                                             Transition::Mode::In, 0);
                               object().SetActive(false);
                           }));
}

} // namespace drevan

#endif
