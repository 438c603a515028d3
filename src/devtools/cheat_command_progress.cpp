// The cheat menu's player-status, quest, system and tutorial pages, and those of achievements, PvP, the invasion and
// the area fight.

#include "devtools/devtools_build.h"
#if DREVAN_DEVTOOLS

#include "api/user_auth_info.h"
#include "areafight/area_fight_data_info.h"
#include "areafight/server/area_fight_calls.h"
#include "battle/flow/achievement_info.h"
#include "data/master/user_rank_info.h"
#include "data/run/scene_names.h"
#include "data/text/localize.h"
#include "devtools/cheat_command.h"
#include "devtools/sound_test.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/text.h"
#include "invasion/model/invasion_info.h"
#include "invasion/model/ward_data.h"
#include "invasion/server/invasion_calls.h"
#include "shell/player/game_params.h"
#include "shell/player/user_data.h"
#include "shell/services/tracking_manager.h"
#include "shell/shared_objects_guides.h"
#include "shell/shared_objects_home.h"
#include "shell/shared_objects_player.h"
#include "shell/shared_objects_scenes.h"
#include "shell/shared_objects_user_info.h"
#include "story/quests/quest_data.h"
#include "title/guides/description_manager.h"
#include "title/title_scene.h"
#include "title/tutorial/tutorial_manager.h"
#include "ui/pages/transition_manager.h"
#include "units/master/master_data_holder.h"

namespace drevan {
namespace {

std::string TextOf(const Ref<InputField>& field) {
    return field->text();
}

// Gives nullopt when the trimmed text is not an int, so a caller can tell a typed 0 from a field
// without a number.
std::optional<int> NumberOf(const Ref<InputField>& field) {
    return ParseInt(Trim(field->text()));
}

// Falls back to 0 when no invasion is shared; the commands below still post that 0 as invasionId.
int InvasionId() {
    const auto& invasion = SharedInvasion();
    return invasion ? invasion->invasionId : 0;
}

} // namespace

// Player status.

void CheatCommand::Initialize() {
    // freshUserData must already be set here. The invasion and quest data may be absent, and their
    // fields then show 0.
    const UserData& user = *freshUserData;
    const auto& invasion = SharedInvasion();
    const auto& quests = HomeHub().questData;
    // The position in this list is the position in numberInput, and the OnClick handlers read the
    // fields back by the same numbers, so reordering one side alone would post a value under the
    // wrong key. user.jewel counts purchased stones too: 500 with 200 purchased shows 300 in field
    // 2 and 200 in field 4.
    const int values[] = {user.coin,
                          user.friendPoint,
                          user.jewel - user.purchaseJewel,
                          invasion ? invasion->invasionSoul.pvpTicket : 0,
                          user.purchaseJewel,
                          quests ? quests->lastDailySneakLimit : 0};
    for (size_t i = 0; i < std::size(values); ++i) {
        numberInput.at(i)->SetText(std::to_string(values[i]));
    }
}

void CheatCommand::ShowStatusPage(PlayerStatusMenuPageType page) {
    ShowGroupPage(debugPlayerStatusMenuTop, debugPlayerStatusMenu, int(page));
}

void CheatCommand::OnclickPlayerRankButton() {
    ShowStatusPage(PlayerStatusMenuPageType::playerRankPage);
    const UserData& user = UserInfoHub().UserInfoData();
    inputPlayerBasicData.at(0)->SetText(std::to_string(user.rank));
    inputPlayerBasicData.at(1)->SetText(std::to_string(user.jewel));
    inputPlayerBasicData.at(2)->SetText(std::to_string(user.coin));
    inputPlayerBasicData.at(3)->SetText(std::to_string(user.friendPoint));
    inputPlayerBasicData.at(4)->SetText(std::to_string(user.unitMaxNo));
    for (const size_t emptied : {5, 6, 7}) {
        inputPlayerBasicData.at(emptied)->SetText("");
    }
    inputPlayerBasicData.at(8)->SetText(std::to_string(user.friendMaxNo));
}

// Only fills the fields in; nothing reaches the server until Onclick_PlayerBasicDataUpdate posts
// them. Limits taken from gameParams become 0 when it is absent.
void CheatCommand::OnClick_PlayerBasicDataMax() {
    const auto& ranks = MasterData().userRankInfos.rows();
    // Takes the last row as the highest rank, which holds only while the table is in ascending id
    // order. An empty table gives rank 1.
    inputPlayerBasicData.at(0)->SetText(std::to_string(ranks.empty() ? 1 : ranks.back()->id));
    inputPlayerBasicData.at(1)->SetText("99999");
    inputPlayerBasicData.at(2)->SetText("99999999");
    const auto& params = PlayerHub().gameParams;
    inputPlayerBasicData.at(3)->SetText(std::to_string(params ? params->player.maxFriendPoint : 0));
    inputPlayerBasicData.at(4)->SetText(std::to_string(params ? params->shop.expandMaxUnit : 0));
    inputPlayerBasicData.at(9)->SetText(std::to_string(params ? params->shop.expandMaxFriend : 0));
}

void CheatCommand::OnClickLoginCheatOpenButton() {
    _loginPanel->SetActive(true);
}

void CheatCommand::OnClickLoginCheatCloseButton() {
    _loginPanel->SetActive(false);
}

// An empty field sends nothing, and any other text goes out as typed. No local copy is changed
// here, unlike in the two stone handlers, which need a parsed number for that.
void CheatCommand::OnClick_ModCoin() {
    if (const std::string text = TextOf(numberInput.at(0)); !text.empty()) {
        DebugForm form = UserForm();
        form.insert_or_assign("coin", text);
        SendDebugCommand("debug/user/modcoin", form);
    }
}

void CheatCommand::OnClick_ModFp() {
    if (const std::string text = TextOf(numberInput.at(1)); !text.empty()) {
        DebugForm form = UserForm();
        form.insert_or_assign("friendPoint", text);
        SendDebugCommand("debug/user/modfriendpoint", form);
    }
}

void CheatCommand::OnClick_ModMorrowstone() {
    const auto n = NumberOf(numberInput.at(2));
    if (!n) {
        return;
    }
    DebugForm form = IdentityForm("accesskey");
    form.insert_or_assign("jewel", std::to_string(*n));
    // The stones shown change only with the server's: a refused or dropped command leaves them as they were.
    SendDebugCommand("debug/user/modjewel", form, Bind([this, n = *n] {
                         if (lastCommandAccepted) {
                             // jewel is the total, so the purchased stones are added back: 300
                             // typed with 200 purchased stores 500, and Initialize again shows 500
                             // - 200 = 300.
                             freshUserData->jewel = n + freshUserData->purchaseJewel;
                         }
                     }));
}

// Posts to the same path as OnClick_ModMorrowstone; the key purchasejewel in place of jewel is
// what marks the number as purchased stones.
void CheatCommand::OnClick_Morrowstone() {
    const auto n = NumberOf(numberInput.at(4));
    if (!n) {
        return;
    }
    DebugForm form = IdentityForm("accesskey");
    form.insert_or_assign("purchasejewel", std::to_string(*n));
    // The callback holds its own copy of n, because it can run after this method has returned.
    // Being called does not by itself mean success, hence the test of lastCommandAccepted.
    SendDebugCommand("debug/user/modjewel", form, Bind([this, n = *n] {
                         if (lastCommandAccepted) {
                             freshUserData->purchaseJewel = n;
                         }
                     }));
}

void CheatCommand::OnClick_SoulRecovery() {
    DebugForm form = UserForm();
    form.insert_or_assign("invasionId", std::to_string(InvasionId()));
    form.insert_or_assign("pvpTicket", TextOf(numberInput.at(3)));
    SendDebugCommand("debug/invasion", form);
}

void CheatCommand::OnClick_DailyQuest() {
    if (const std::string text = TextOf(numberInput.at(5)); !text.empty()) {
        DebugForm form = UserForm();
        form.insert_or_assign("dailySneakCount", text);
        SendDebugCommand("debug/quest/modDailySneakCount", form);
    }
}

// Posts six fields in one form, as typed and with empty ones included. The callback's
// ReturnToTitle has an effect only when dirtyFlag is set.
void CheatCommand::Onclick_PlayerBasicDataUpdate() {
    DebugForm form = UserForm();
    const std::pair<const char*, size_t> fields[] = {{"rank", 0},        {"jewel", 1},     {"coin", 2},
                                                     {"friendPoint", 3}, {"unitMaxNo", 4}, {"friendMaxNo", 9}};
    for (const auto& [key, index] : fields) {
        form.insert_or_assign(key, TextOf(inputPlayerBasicData.at(index)));
    }
    SendDebugCommand("debug/user", form, Bind([this] { ReturnToTitle(true); }));
}

// OnClick_CheatLoginRecord_TodayReset posts the same three keys to the same path, so a key must
// change in both places, spelling included. That one ignores the input fields and asks for a soft
// reset, while this one passes false.
void CheatCommand::CheatLoginRecord() {
    DebugForm form = UserForm();
    form.insert_or_assign("goBackDays", TextOf(loginDayValue.at(0)));
    form.insert_or_assign("totalLoginCount", TextOf(loginDayValue.at(1)));
    form.insert_or_assign("continousLoginCount", TextOf(loginDayValue.at(2)));
    SendDebugCommand("debug/loginbonus/modloginbonusstatus", form, Bind([this] { ReturnToTitle(false); }));
}

void CheatCommand::OnClick_CheatLoginRecord_TodayReset() {
    DebugForm form = UserForm();
    form.insert_or_assign("goBackDays", "1");
    form.insert_or_assign("totalLoginCount", "");
    form.insert_or_assign("continousLoginCount", "");
    SendDebugCommand("debug/loginbonus/modloginbonusstatus", form, Bind([this] { ReturnToTitle(true); }));
}

// Does nothing while dirtyFlag is false, so command callbacks can call it without a test of their
// own.
void CheatCommand::ReturnToTitle(bool soft) {
    if (!dirtyFlag) {
        return;
    }
    TitleScene::SoftReset(soft);
    SceneHub().OnChangeScene("Home", SceneNames::Title);
}

// Quests, the system and the tutorials.

void CheatCommand::OnclickQuestAddButton() {
    ShowGroupPage(debugQuestMenuTop, debugQuestMenu, int(QuestMenuPageType::questAddPage));
}

void CheatCommand::ShowSystemPage(SystemMenuPageType page) {
    ShowGroupPage(debugSystemMenuTop, debugSystemMenu, int(page));
}

void CheatCommand::OnclickSoundTestButton() {
    ShowSystemPage(SystemMenuPageType::soundTestPage);
    ShowTitle("DEV_SYSTEM_SOUND");
    _soundTest->Open();
}

void CheatCommand::OnAccountDeleteTry() {
    _confirmDialog->SetActive(true);
}

void CheatCommand::OnAccountDeleteCancel() {
    _confirmDialog->SetActive(false);
}

// Clears the whole Preferences store, not just entries tied to an account, and sends no debug
// command, so the server is not asked to delete anything. The dialog opened by OnAccountDeleteTry
// is the only step before the data is gone.
void CheatCommand::OnAccountDeleteExecute() {
    _confirmDialog->SetActive(false);
    Preferences::DeleteAll();
    SceneHub().OnChangeScene("Home", SceneNames::Title);
}

void CheatCommand::OnClickServerOpenButton() {
    _serverPanel->SetActive(true);
}

void CheatCommand::OnClickServerCloseButton() {
    _serverPanel->SetActive(false);
}

void CheatCommand::OnClick_QuestClear() {
    if (questInfoList.empty()) {
        return;
    }
    // The dropdown's value serves as an index into questInfoList, so its options must keep that
    // list's order. The clamp comes before the cast, because -1 as a size_t would be a huge index,
    // for which QuestClearIds returns an empty list.
    const std::vector<int> ids = CheatForms::QuestClearIds(questInfoList, size_t(std::max(0, questSelect->value())));
    if (ids.empty()) {
        return;
    }
    DebugForm form = UserForm();
    form.insert_or_assign("questsIdJson", CheatForms::IntsJson(ids));
    SendDebugCommand("debug/storyquest/clear", form);
}

void CheatCommand::OnClick_QuestFullComp() {
    SendDebugCommand("debug/storyquest/allclear", UserForm());
}

void CheatCommand::OnClick_QuestClearReset() {
    SendDebugCommand("debug/storyquest/allnoplay", UserForm());
}

void CheatCommand::OnClick_ModItemWaku() {
    DebugForm form = UserForm();
    form.insert_or_assign("unitMaxNo", TextOf(UnitExtensionAmountInput));
    SendDebugCommand("debug/user", form);
}

// The step goes into the path, not the form: progress 4 posts to debug/tutorial/updatestep/4. The
// return to the title waits for the command's callback.
void CheatCommand::OnClick_TutorialSkip(int progress) {
    SendDebugCommand(Format("debug/tutorial/updatestep/{0}", progress), UserForm(),
                     Bind([this] { BackToTitleAfterTutorial(); }));
}

// Fades out first and asks for the scene change only in the transition's callback. That callback
// captures nothing and looks the tutorial up when it runs, so it does not depend on this menu
// still existing.
void CheatCommand::BackToTitleAfterTutorial() {
    TransitionManager::Instance().StartTransition(
        TransitionManager::TransitionType::Fade, Transition::Mode::Out, 0.5f, Bind([] {
            SceneHub().OnChangeScene("Home", SceneNames::Title);
            if (const auto& tutorial = GuideHub().tutorialManager; tutorial && tutorial->isTutorialPlay()) {
                tutorial->TutorialEnd();
            }
        }));
}

void CheatCommand::OnClick_TutorialAllSkip() {
    OnClick_TutorialSkip(4);
    TrackingManager::SendEvent_TutorialFinished();
}

// Once the command is answered, RefreshInvasionTutorial reads the new state back. A caller that
// passes onFinish is chaining more work, so showResult is false for it.
void CheatCommand::OnClick_InvasionTutorial(bool isFinish, Action onFinish) {
    const std::string path = isFinish ? "debug/invasiontutorial/allfinish" : "debug/invasiontutorial/allnotfinish";
    // Must be worked out before onFinish is moved into the callback below; a moved-from Action
    // can't be relied on to tell whether it was set.
    const bool showResult = !onFinish;
    SendDebugCommand(path, UserForm(), showResult,
                     Bind([this, onFinish = std::move(onFinish)] { RefreshInvasionTutorial(onFinish); }));
}

// A failed or empty answer returns before onFinish, so a chained follow-up does not start and
// dirtyFlag keeps its value.
void CheatCommand::RefreshInvasionTutorial(Action onFinish) {
    QvApi::Call_invasion_tutorial_getFinish(
        QvApi::Create_invasion_tutorial_getFinish(),
        Bind([this, onFinish](bool success, std::shared_ptr<Response_invasion_tutorial_getfinish> response) {
            if (!success || !response) {
                return;
            }
            // The follow-up runs before the guide list is updated, so it must not count on the new
            // descriptionIds.
            onFinish();
            if (const auto& guides = GuideHub().descriptionManager) {
                guides->UpdateServerDescriptionDataList(response->descriptionIds);
            }
            dirtyFlag = true;
        }));
}

// The ordinary tutorials are skipped from the callback of the invasion ones. Started side by side,
// the ordinary skip could move to the title before the invasion state had been read back.
void CheatCommand::OnClick_TutorialAllSkipIncludeInvasion() {
    OnClick_InvasionTutorial(true, Bind([this] { OnClick_TutorialAllSkip(); }));
}

void CheatCommand::OnClickDebugBattle() {
    SceneHub().OnChangeScene("Home", SceneNames::DebugBattle);
}

// Achievements.

void CheatCommand::OnclickPerformanceTop_PageButton() {
    const auto show = [this] { ShowTop(DebugTopPageType::debugPerformanceMenuTop, debugPerformanceMenuTop); };
    if (_nowAchieveData) {
        return show();
    }
    GetAchievementData(Bind([this, show] {
        Initialize();
        show();
    }));
}

// followUp runs on success and failure alike; a failed call leaves _nowAchieveData as it was.
void CheatCommand::GetAchievementData(Action followUp) {
    QvApi::Call_player_achieve_list(
        Request_player_achieve_list{},
        Bind([this, followUp](ResponseCode code, std::shared_ptr<Response_player_achieve_list> response) {
            if (code == ResponseCode::SUCCESS && response) {
                _nowAchieveData = response->achieve;
            }
            followUp();
        }));
}

// Builds one row per record, in the order of _nowAchieveData. OnClick_DebugAchievement pairs
// record i with control i, so skipping or sorting rows here would post edits under the wrong ids.
void CheatCommand::OnclickPerformanceButton() {
    // Emptied along with the rows, because both lists refer to controls inside the rows about to
    // be destroyed.
    Performance_DropdownAmount1.clear();
    Performance_InputFieldAmount.clear();
    for (const Ref<SceneObject>& child : achievementContent->children()) {
        DestroyNow(child);
    }
    for (const AchievementData& record : _nowAchieveData.value_or(std::vector<AchievementData>())) {
        const Ref<SceneObject> row = Instantiate(achievementRowTemplate, achievementContent);
        row->SetActive(true);
        const auto info = MasterData().Part<AchievementTables>().GetAchievementInfo(record.id);
        // A record without master data still gets a row, titled for example ID 12, which keeps the
        // pairing by index intact.
        row->FindChild("Title")->GetComponent<Text>()->SetText(info ? drevan::GetLocalizedString(info->textTag)
                                                                    : Format("ID {0}", record.id));
        const Ref<SceneObject> status = row->FindChild("Dropdown_Amount1");
        const Ref<SceneObject> progress = row->FindChild("InputField_Amount");
        // The status number is used directly as the dropdown's index and read back the same way,
        // so the options must stand in status order.
        status->GetComponent<Dropdown>()->SetValue(record.status);
        progress->GetComponent<InputField>()->SetText(std::to_string(record.progress));
        Performance_DropdownAmount1.push_back(status);
        Performance_InputFieldAmount.push_back(progress);
    }
    ShowGroupPage(debugPerformanceMenuTop, debugPerformanceMenu, int(PerformanceMenuPageType::performancePage));
}

void CheatCommand::OnClick_DebugAchievement() {
    std::vector<CheatForms::AchievementEdit> edits;
    // value_or returns a temporary copy; binding it to a const reference keeps it alive until the
    // method ends.
    const auto& held = _nowAchieveData.value_or(std::vector<AchievementData>());
    for (size_t i = 0; i < held.size() && i < Performance_InputFieldAmount.size(); ++i) {
        const auto progress = ParseInt64(Trim(Performance_InputFieldAmount[i]->GetComponent<InputField>()->text()));
        // One progress that is not a number cancels the whole command, including the edits already
        // gathered.
        if (!progress) {
            return;
        }
        // Only these three members come from the page; the others in the AchievementEdit schema
        // keep the type's defaults.
        edits.push_back({.id = held[i].id,
                         .progress = *progress,
                         .status = Performance_DropdownAmount1[i]->GetComponent<Dropdown>()->value()});
    }
    DebugForm form = UserForm();
    form.insert_or_assign("achieveJson", CheatForms::AchievementsJson(edits));
    SendDebugCommand("debug/achieve", form, Bind([this] { ReturnToTitle(true); }));
}

void CheatCommand::OnclickPVPButton() {
    ShowGroupPage(debugPVPMenuTop, debugPVPMenu, int(PVPMenuPageType::pvpPage));
}

// The invasion.

void CheatCommand::DebugJoin(int side) {
    DebugForm form = IdentityForm("accessKey");
    form.insert_or_assign("invasionId", std::to_string(InvasionId()));
    form.insert_or_assign("forceType", std::to_string(side));
    SendDebugCommand("/debug/invasionforce/join", form);
}

// With no invasion the command is still sent, carrying an empty list and invasionId 0.
void CheatCommand::OnClickDebugEndOrder() {
    std::vector<int> wards;
    if (const auto& invasion = SharedInvasion()) {
        for (const auto& ward : invasion->GetWardDatas(false, false)) {
            wards.push_back(ward->wardNumber);
        }
    }
    DebugForm form = IdentityForm("accessKey");
    form.insert_or_assign("invasionId", std::to_string(InvasionId()));
    form.insert_or_assign("areaNumberList", CheatForms::IntsJson(wards));
    SendDebugCommand("/debug/order/endorder", form);
}

// The area fight.

void CheatCommand::InitAreaFightMenuTop() {
    const auto& invasion = SharedInvasion();
    if (!invasion) {
        return;
    }
    // Only the first ward returned and its first event id are used; others are ignored.
    const auto wards = invasion->GetWardDatas(EventCategory::AreaFight, false);
    if (wards.empty()) {
        return;
    }
    const auto ids = wards.front()->GetEventId(EventCategory::AreaFight, true);
    if (ids.empty()) {
        return;
    }
    areaFightId = ids.front();
    AreaFightDataInfo::RequestAreaFightGetUserData(
        invasion->invasionId, areaFightId, Bind([this](std::shared_ptr<Response_areafight_getdata> response) {
            const AreaFightUserData& player = response->player;
            // These positions must agree with AreaFightMenuType, through which the update button
            // reads the same fields back.
            inputAreaFightMenu.at(0)->SetText(std::to_string(player.ratePoint));
            inputAreaFightMenu.at(1)->SetText(std::to_string(player.winCount));
            inputAreaFightMenu.at(2)->SetText(std::to_string(player.loseCount));
            inputAreaFightMenu.at(3)->SetText(std::to_string(player.chainWinCount));
        }));
}

// Holds the run of wins to the total: a run of 8 with 5 wins becomes 5. If either field has no
// number, nothing changes.
void CheatCommand::EndChainWinCount() {
    const auto chain = NumberOf(inputAreaFightMenu.at(3));
    const auto wins = NumberOf(inputAreaFightMenu.at(1));
    if (chain && wins && *chain > *wins) {
        inputAreaFightMenu.at(3)->SetText(std::to_string(*wins));
    }
}

void CheatCommand::EndAreaFightText() {
    for (size_t i = 0; i < inputAreaFightMenu.size(); ++i) {
        // A field that holds no number is left to the server; the fields after it are still held to their least.
        const auto value = NumberOf(inputAreaFightMenu[i]);
        if (!value) {
            continue;
        }
        // The rate may not fall below 1, while the other fields may be 0: -3 typed as wins becomes
        // 0, and a rate of 0 becomes 1.
        const int least = i == size_t(AreaFightMenuType::Rate) ? 1 : 0;
        if (*value < least) {
            inputAreaFightMenu[i]->SetText(std::to_string(least));
        }
    }
}

void CheatCommand::OnClickAreaFightMenu_ChangeRate(int step) {
    // A rate that holds no number is not stepped: the developer sees what was typed, and the server judges it.
    const auto rate = NumberOf(inputAreaFightMenu.at(0));
    if (!rate) {
        return;
    }
    // step may be negative: a rate of 5 with step -10 gives -5, which is raised to 1, the same
    // floor EndAreaFightText applies.
    inputAreaFightMenu.at(0)->SetText(std::to_string(std::max(1, *rate + step)));
}

// presetIndex must be a position in areaFightRate; a negative one turns into a huge size_t and is
// out of range as well.
void CheatCommand::OnClickAreaFightMenu_Rate(int presetIndex) {
    inputAreaFightMenu.at(0)->SetText(std::to_string(areaFightRate.at(size_t(presetIndex))));
}

void CheatCommand::OnClickAreaFightMenuTop_UpdateButton() {
    DebugForm form = IdentityForm("accessKey");
    form.insert_or_assign("invasionId", std::to_string(InvasionId()));
    form.insert_or_assign("areaFightId", std::to_string(areaFightId));
    // Win is the total and WinCount the run of wins; swapping the two enumerators would exchange
    // the posted values.
    const std::pair<const char*, AreaFightMenuType> fields[] = {{"ratePoint", AreaFightMenuType::Rate},
                                                                {"winCount", AreaFightMenuType::Win},
                                                                {"loseCount", AreaFightMenuType::Lose},
                                                                {"chainWinCount", AreaFightMenuType::WinCount}};
    for (const auto& [key, index] : fields) {
        form.insert_or_assign(key, TextOf(inputAreaFightMenu.at(size_t(index))));
    }
    SendDebugCommand("/debug/areafight", form);
}

} // namespace drevan

#endif
