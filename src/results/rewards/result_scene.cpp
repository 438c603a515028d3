/*
 * Shows the rewards of a cleared quest step by step and then leads out of the result scene. Init
 * fills the rows from the clear response and builds a state machine; DispStart sets it going, and
 * OnFrame drives it through trophies, units and materials. Each icon reports the end of its
 * animation through a callback that sets isNextAnim, and a tap sets _isSkip, which cuts a drop row
 * short. After the last material, End shows the bottom button and writes the response into the
 * player's data. The button handlers then record where the home scene should open and change
 * scene.
 */
#include "results/rewards/result_scene.h"

#include "api/login/login.h"
#include "assets/icons/icon_atlas_manager.h"
#include "assets/sound/sound_manager.h"
#include "battle/flow/battle_info.h"
#include "data/run/tutorial_state.h"
#include "data/text/localize.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/device/input.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "results/dialogs/result_dialog.h"
#include "results/result_manager.h"
#include "results/rewards/reward_icon.h"
#include "shell/player/user_data.h"
#include "shell/shared_objects_home.h"
#include "shell/shared_objects_loaders.h"
#include "shell/shared_objects_master_data.h"
#include "shell/shared_objects_scenes.h"
#include "story/quests/home_info.h"
#include "story/quests/master/quest_info.h"
#include "story/quests/master/quest_master_holder.h"
#include "story/quests/quest_calls.h"
#include "story/quests/quest_data.h"
#include "story/quests/quest_utill.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/flexible_dialog.h"
#include "ui/guides/tutorial_steps.h"
#include "ui/pages/transition_manager.h"
#include "ui/widgets/text_utility.h"
#include "units/enums/item_kind.h"
#include "units/items/item_create.h"
#include "units/items/item_data.h"
#include "units/player/player_data.h"

namespace drevan {

SCHEMA(ResultScene,
       FIELDS(_bottomButton, _rewardIcon, _achievementTextObjs, _achievementText, _achievementItemNumTextObjs,
              _achievementClearIcons, _allAchievementDialog, _allAchievementText, _allAchievementImage,
              _rewardUnitIconGroup, _bonusUnitReward, _rewardUnitEmptyArea, _rewardItemIconGroup, _newMaterialDialog,
              _newMaterialText, _bonusItemReward, _rewardItemEmptyArea),
       OPTIONAL_FIELDS(_bottomLabel, _newCharaDialog, _itemCreate, _allAchievementNum, _questName, _questGroupNum,
                       _questNum, _questRank, _normalImage, _hardImage, _hellImage, _questImage),
       HANDLERS(OnBottomButton, OkButton, ShopButton, ToHomeTop, HideBottomButton, OpenErrorDialog,
                RequestDailyQuestRecovery));

namespace {
constexpr float kFirstIconDelay = 0.6f;

bool InPictureBook(const std::vector<int>& book, int id) {
    return std::ranges::find(book, id) != book.end();
}

/// What the game data lacks cannot be shown. The server has given it all the same, so the rows go without it rather
/// than stop.
void LeaveOutUnknownDrops(std::vector<SeverItemData>& drops) {
    std::erase_if(drops, [](const SeverItemData& drop) {
        const bool known = ItemData::IsKnown(ItemKind(drop.category), drop.itemId);
        if (!known) {
            Log::Warning("The result leaves out {} {}, which the game data lacks", EnumName(ItemKind(drop.category)),
                         drop.itemId);
        }
        return !known;
    });
}
} // namespace

void ResultScene::Init(std::shared_ptr<Response_quest_clear> clearData, QuestType) {
    _clearData = std::move(clearData);
    // Unknown drops go before anything else reads the lists. Icons, counts and _dispUnitIndex or
    // _dispItemIndex all address the same positions, so a later removal would shift them against
    // each other.
    LeaveOutUnknownDrops(_clearData->dropUnits);
    LeaveOutUnknownDrops(_clearData->dropItems);
    const QuestData* quest = CurrentBattle().questData.get();
    // Rows are blanked first because the loop below fills just the first achieveNum of them; the
    // rest have to stay hidden.
    for (size_t row = 0; row < _achievementTextObjs.size(); ++row) {
        _achievementTextObjs[row]->SetActive(false);
        if (row < _achievementText.size()) {
            _achievementText[row]->SetText("");
        }
        if (row < _achievementItemNumTextObjs.size()) {
            _achievementItemNumTextObjs[row]->SetActive(false);
        }
    }
    // The layout has a row for each trophy a quest may have.
    achieveNum = quest ? std::min({quest->trophyDatas.size(), _achievementTextObjs.size(), _rewardIcon.size()}) : 0;
    // The count is the smallest of trophies, text rows and icons: 3 trophies with 3 rows and 2
    // icons give 2. An id of 0 marks a trophy that has no data.
    _trophyIds.assign(achieveNum, 0);
    for (size_t j = 0; j < achieveNum; ++j) {
        // A trophy without a row keeps its row hidden; its icon still takes part in the reveal.
        SeverItemData reward;
        if (const auto& trophy = quest->trophyDatas[j]) {
            _trophyIds[j] = trophy->id;
            _achievementTextObjs[j]->SetActive(true);
            _achievementText[j]->SetText(Localize(trophy->nameTag));
            _achievementItemNumTextObjs[j]->SetActive(true);
            // A row has space for one icon, so just the first item of a trophy's reward is shown.
            // Without items the icon gets an empty reward.
            if (!trophy->itemInfos.empty()) {
                const DropItemInfo& first = trophy->itemInfos.front();
                reward = {first.content, first.category, first.count, 0};
            }
        }
        _rewardIcon[j]->SetData(reward, Bind([this] { isNextAnim = true; }), {}, false);
    }
    // These are the trophies the quest data already lists as cleared. What this battle won comes
    // from the response, and PlayAchivement marks it during the reveal.
    _clearedTrophy = quest ? quest->clearedTrophyList : std::vector<int>{};
    for (size_t k = 0; k < _achievementClearIcons.size(); ++k) {
        if (k >= achieveNum) {
            _achievementClearIcons[k]->SetActive(false);
            continue;
        }
        const bool cleared = IsClearedTrophy(_trophyIds[k]);
        _achievementClearIcons[k]->SetActive(cleared);
        _rewardIcon[k]->SetColor(cleared);
        _rewardIcon[k]->DispSkip();
    }

    using RewardType = ResultBonusText::RewardType;
    const auto bonus = _resultBonusTextCreat.getQuestBonusTextList(RewardType::item, *_clearData);
    const auto fillRow = [&](const Ref<RewardIconGroup>& group, const std::vector<SeverItemData>& drops,
                             const Ref<SceneObject>& empty, const Ref<TextFadeChanger>& lines, auto onShown) {
        empty->SetActive(drops.empty());
        // The last argument tells the group whether there are bonus lines. The lines themselves
        // stay hidden until StartDropArea opens their row.
        group->SetData(drops, Bind(onShown), Bind(&ResultScene::ShowItemData), !bonus.empty());
        lines->SetDate(bonus);
        lines->object().SetActive(false);
    };
    _unitMaxNum = _clearData->dropUnits.size();
    fillRow(_rewardUnitIconGroup, _clearData->dropUnits, _rewardUnitEmptyArea, _bonusUnitReward,
            &ResultScene::FinishOpenUnitItem);
    _itemMaxNum = _clearData->dropItems.size();
    fillRow(_rewardItemIconGroup, _clearData->dropItems, _rewardItemEmptyArea, _bonusItemReward,
            &ResultScene::FinishOpenItem);

    _stateMachine = std::make_unique<StateMachine<Progress>>();
    // NextProgress walks this list, so its order is the order of the show. The trophy step chooses
    // its successor itself and may pass over the complete-reward dialog.
    _progressList = {Progress::DispAchievement,
                     Progress::OpenAllAchievementDialog,
                     Progress::DispChara,
                     Progress::OpenNewCharaDialog,
                     Progress::DispMaterial,
                     Progress::OpenNewMaterialDialog,
                     Progress::End};
    auto& machine = *_stateMachine;
    machine.AddState(Progress::DispAchievement, Bind(&ResultScene::StartDispAchievement),
                     Bind(&ResultScene::UpdateDispAchievement));
    machine.AddState(Progress::OpenAllAchievementDialog, Bind(&ResultScene::StartAllAchievementDialog),
                     Bind(&ResultScene::UpdateAllAchievementDialog));
    machine.AddState(Progress::DispChara, Bind([this] { return StartDropArea(true); }),
                     Bind([this] { return UpdateDrop(true); }));
    // This state shows what a skip left over. Its start must not reset itemIndex, which still
    // tells how many icons UpdateDrop has shown; when nothing was skipped, the state passes
    // straight on.
    machine.AddState(
        Progress::OpenNewCharaDialog, [] { return Progress::OpenNewCharaDialog; },
        Bind([this] { return UpdateRemaining(true); }));
    machine.AddState(Progress::DispMaterial, Bind([this] { return StartDropArea(false); }),
                     Bind([this] { return UpdateDrop(false); }));
    machine.AddState(
        Progress::OpenNewMaterialDialog, [] { return Progress::OpenNewMaterialDialog; },
        Bind([this] { return UpdateRemaining(false); }));
    machine.AddState(Progress::End, Bind(&ResultScene::DispBottomButton), [] { return Progress::End; });
}

void ResultScene::InitStoryData(const std::string& title, const std::string& groupNum, const std::string& questNum,
                                DifficaltyType type, const std::string& imageStr) {
    if (_questGroupNum) {
        _questGroupNum->SetText(groupNum);
    }
    if (_questNum) {
        _questNum->SetText(questNum);
    }
    const int difficulty = int(type);
    static constexpr std::string_view rankKeys[] = {"HO_STR_17", "HO_STR_18", "HO_STR_19"};
    // The difficulty runs from 1 to 3 and the keys from index 0, so 2 picks "HO_STR_18" and the
    // hard image. A layout that has _questRank needs all three images, for they are used
    // unchecked.
    if (difficulty >= 1 && difficulty <= 3 && _questRank) {
        _questRank->SetText(Localize(rankKeys[difficulty - 1]));
        _normalImage->SetActive(difficulty == 1);
        _hardImage->SetActive(difficulty == 2);
        _hellImage->SetActive(difficulty == 3);
    }
    if (_questName) {
        _questName->SetText(title);
    }
    if (_questImage) {
        IconAtlasManager::SetQuestIcon(_questImage, imageStr);
    }
}

void ResultScene::InitEventData(const std::string& eventName, const std::string& title, const std::string& part,
                                const std::string& bannerURL) {
    if (_questNum) {
        // An event's quests mostly go by the event's own name; it is not said twice.
        _questNum->SetText(eventName == title ? std::string() : eventName);
    }
    if (_questName) {
        _questName->SetText(title);
    }
    // For an event the rank label carries the part of the quest, and the difficulty images stay as
    // the layout has them.
    if (_questRank) {
        _questRank->SetText(part);
    }
    if (_questImage) {
        LoaderHub().PutImageFromUrl(bannerURL, _questImage);
    }
}

void ResultScene::DispStart() {
    // Without Init there is no state machine, and the call does nothing.
    if (!_stateMachine) {
        return;
    }
    _isDispStart = true;
    // BackKeyClose may have set the flag before the show began; that press must not carry over.
    _isSkip = false;
    _stateMachine->ChangeState(_stateMachine->Start(_progressList.front()));
}

bool ResultScene::IsDialogShown() const {
    return _allAchievementDialog->IsShown() || (_newCharaDialog && _newCharaDialog->IsShown()) ||
           _newMaterialDialog->IsShown();
}

void ResultScene::OnFrame() {
    // An open dialog halts the whole show, and a tap made on it is not read as a skip. The unit
    // detail is no dialog of this page, so it is not covered here; the drop states wait on
    // isOpenDispCharaDialog instead.
    if (!_isDispStart || IsDialogShown()) {
        return;
    }
    if (Input::primaryPressed()) {
        _isSkip = true;
    }
    _stateMachine->UpdateState();
}

ResultScene::Progress ResultScene::NextProgress() const {
    return StepAfter(_progressList, _stateMachine->CurrentState(), _progressList.front());
}

ResultScene::Progress ResultScene::StartDispAchievement() {
    _waitTime = kFirstIconDelay;
    itemIndex = 0;
    isNextAnim = true;
    return Progress::DispAchievement;
}

ResultScene::Progress ResultScene::UpdateDispAchievement() {
    Progress next = Progress::DispAchievement;
    // The wait applies to the first icon only, since _waitTime is not set again and stays below
    // zero. With frames of 0.25 s it goes 0.6, 0.35, 0.1, -0.15, and the fourth update plays the
    // icon. After that isNextAnim alone sets the pace.
    if (_waitTime <= 0 && isNextAnim) {
        if (itemIndex >= achieveNum) {
            const bool completeReward =
                _clearData->trophiesCompleteReward.has_value() && !_clearData->trophiesCompleteReward->reward.empty();
            // Trophies won now and those cleared earlier both count: 1 new and 2 old make 3 of 3,
            // and the dialog follows if the response holds a complete reward. One trophy short
            // leads straight to the units.
            next = size_t(_clearAchieveNum) >= achieveNum && completeReward ? Progress::OpenAllAchievementDialog
                                                                            : Progress::DispChara;
        } else {
            // The flag is cleared before the call because PlayAchivement sets it again at once for
            // a trophy that plays no animation. The other way round, the show would stop at such a
            // trophy.
            isNextAnim = false;
            PlayAchivement(itemIndex++);
        }
    }
    _waitTime -= Clock::delta();
    return next;
}

void ResultScene::PlayAchivement(size_t no) {
    // A trophy won in this battle plays its icon and returns without touching isNextAnim; the
    // callback given in Init sets it when the icon is done.
    if (!GetAchiveReward(no).empty()) {
        ++_clearAchieveNum;
        _rewardIcon[no]->PlayScaleIn();
        _achievementClearIcons[no]->SetActive(true);
        _rewardIcon[no]->PlayEffect();
        Sound().PlaySeSkillUp();
        return;
    }
    if (IsClearedTrophy(_trophyIds[no])) {
        ++_clearAchieveNum;
    }
    isNextAnim = true;
}

std::vector<SeverItemData> ResultScene::GetAchiveReward(size_t no) const {
    // The battle's quest data is used unchecked: this runs only for an index below achieveNum,
    // which is 0 when Init found no quest data.
    const auto quest = MasterDataHub().questMasterHolder->GetQuestInfo(CurrentBattle().questData->questId);
    // The index is looked up in the quest master, so the master's trophy order has to match the
    // trophyDatas from which Init filled the rows. An index past the master's list gives -1.
    const int trophyId = quest && no < quest->trophyIDs.size() ? quest->trophyIDs[no] : -1;
    std::vector<SeverItemData> reward;
    for (const auto& won : _clearData->clearQuestTrophies) {
        if (won.trophyId == trophyId) {
            reward = won.reward;
        }
    }
    return reward;
}

bool ResultScene::IsClearedTrophy(int id) const {
    return std::ranges::find(_clearedTrophy, id) != _clearedTrophy.end();
}

ResultScene::Progress ResultScene::StartAllAchievementDialog() {
    IsOpenAllAchievementDialog = false;
    return Progress::OpenAllAchievementDialog;
}

ResultScene::Progress ResultScene::UpdateAllAchievementDialog() {
    // The flag stays set after the dialog closes, so the dialog opens once. The way out of this
    // state is CloseAllAchievementDialog, not a returned step.
    if (IsOpenAllAchievementDialog) {
        return Progress::OpenAllAchievementDialog;
    }
    if (!_clearData->trophiesCompleteReward || _clearData->trophiesCompleteReward->reward.empty()) {
        return NextProgress();
    }
    _allAchievementDialog->Open(Bind(&ResultScene::CloseAllAchievementDialog));
    _allAchievementText->SetText(_clearData->trophiesCompleteReward->body);
    const auto& rewards = _clearData->trophiesCompleteReward->reward;
    for (size_t i = 0; i < _allAchievementImage.size(); ++i) {
        const Ref<Image>& image = _allAchievementImage[i];
        // Image slots beyond the rewards are hidden, and rewards beyond the slots are not shown: 2
        // rewards on 3 slots leave the third one dark.
        image->object().SetActive(i < rewards.size());
        if (i < rewards.size()) {
            image->SetEnabled(ItemData(rewards[i]).GetItemSprite(image));
            if (i < _allAchievementNum.size()) {
                _allAchievementNum[i]->SetText(TextUtility::GetxNum(rewards[i].amount));
            }
        }
    }
    IsOpenAllAchievementDialog = true;
    return Progress::OpenAllAchievementDialog;
}

void ResultScene::CloseAllAchievementDialog() {
    // The state is changed directly, because once the dialog is open the update returns this same
    // state on each frame.
    _stateMachine->ChangeState(Progress::DispChara);
}

ResultScene::Progress ResultScene::StartDropArea(bool units) {
    _waitTime = kFirstIconDelay;
    itemIndex = 0;
    (units ? _dispUnitIndex : _dispItemIndex) = 0;
    // A tap made during the trophies or the row before must not skip this row, so the flag is
    // dropped as the row starts.
    _isSkip = false;
    isNextAnim = true;
    const Ref<TextFadeChanger>& lines = units ? _bonusUnitReward : _bonusItemReward;
    lines->object().SetActive(true);
    lines->UpdateText();
    // Units and materials share this start, so it returns whichever of the two states is running
    // instead of naming one.
    return _stateMachine->CurrentState();
}

ResultScene::Progress ResultScene::UpdateDrop(bool units) {
    const Progress here = _stateMachine->CurrentState();
    // A skip is taken before the waits are checked and leaves the remaining icons to
    // UpdateRemaining. With 5 drops and a tap after 2, itemIndex stays 2, and icons 2, 3 and 4
    // follow there. If the unit detail is open, that state waits for it to close.
    if (_isSkip) {
        _isSkip = false;
        return NextProgress();
    }
    const bool waiting = units ? isOpenDispCharaDialog : _newMaterialDialog->IsShown();
    Progress next = here;
    if (_waitTime <= 0 && isNextAnim && !waiting) {
        const size_t count = units ? _unitMaxNum : _itemMaxNum;
        if (itemIndex >= count) {
            next = NextProgress();
        } else {
            Sound().PlaySeSkillUp();
            isNextAnim = false;
            const Ref<RewardIcon> icon = (units ? _rewardUnitIconGroup : _rewardItemIconGroup)->icon(itemIndex);
            (units ? _dispUnitIndex : _dispItemIndex) = itemIndex;
            ++itemIndex;
            // The displayed index is stored before the animation starts, because the callback at
            // its end reads it to find the drop to announce. itemIndex has already moved on to the
            // next icon by then.
            icon->PlayScaleIn();
            icon->PlayEffect();
        }
    }
    _waitTime -= Clock::delta();
    return next;
}

ResultScene::Progress ResultScene::UpdateRemaining(bool units) {
    const Progress here = _stateMachine->CurrentState();
    if (units ? isOpenDispCharaDialog : _newMaterialDialog->IsShown()) {
        return here;
    }
    if (itemIndex >= (units ? _unitMaxNum : _itemMaxNum)) {
        // The materials are the last row, so the player's data is written once they are through,
        // whether or not the row was skipped.
        if (!units) {
            End();
        }
        return NextProgress();
    }
    const Ref<RewardIcon> icon = (units ? _rewardUnitIconGroup : _rewardItemIconGroup)->icon(itemIndex);
    (units ? _dispUnitIndex : _dispItemIndex) = itemIndex;
    ++itemIndex;
    // One icon is shown per update, without the scale-in, so a new unit or attachment among the
    // skipped ones can still halt the rest while it is announced.
    icon->DispSkip();
    icon->PlayEffect();
    return here;
}

bool ResultScene::IsNewUnit(size_t index) const {
    const auto& drops = _clearData->dropUnits;
    if (index >= drops.size() || InPictureBook(Player().PictureBooks.unit, drops[index].itemId)) {
        return false;
    }
    // Several drops of one new unit announce it once.
    for (size_t earlier = 0; earlier < index; ++earlier) {
        if (drops[earlier].itemId == drops[index].itemId) {
            return false;
        }
    }
    return true;
}

void ResultScene::FinishOpenUnitItem() {
    if (_dispUnitIndex < _unitMaxNum && IsNewUnit(_dispUnitIndex)) {
        ShowItemData(ItemData(_clearData->dropUnits[_dispUnitIndex]));
    }
    // The next icon is released even when a detail has just opened; isOpenDispCharaDialog holds
    // the row back until the detail closes.
    isNextAnim = true;
}

void ResultScene::FinishOpenItem() {
    if (_dispItemIndex < _itemMaxNum) {
        const SeverItemData& drop = _clearData->dropItems[_dispItemIndex];
        // Only attachments are announced here, and only those missing from the player's picture
        // book. Other kinds just release the next icon.
        if (ItemKind(drop.category) == ItemKind::Attachment &&
            !InPictureBook(Player().PictureBooks.attachment, drop.itemId)) {
            const ItemData item(drop.category, drop.itemId, 1, 0);
            _newMaterialDialog->Open();
            if (_itemCreate) {
                _itemCreate->SetData(item, false);
            }
            _newMaterialText->SetText(item.name);
        }
    }
    isNextAnim = true;
}

void ResultScene::ShowItemData(const ItemData& item) {
    // Without the host there is no detail page to close, so the flag must stay unset or the row
    // would wait for good.
    if (!ResultManager::IsExist()) {
        return;
    }
    ResultManager::Instance().ShowItemData(item, Bind(&ResultScene::PlayCloseNewCharaDialog));
    isOpenDispCharaDialog = true;
}

void ResultScene::PlayCloseNewCharaDialog() {
    if (ResultManager::IsExist()) {
        // This undoes the page turn that the host made for the detail. Clearing the flag
        // afterwards lets the drop row go on.
        ResultManager::Instance().BackTransitTo();
    }
    isOpenDispCharaDialog = false;
    // The rows' glows stopped while the detail covered them.
    for (const Ref<RewardIconGroup>& group : {_rewardUnitIconGroup, _rewardItemIconGroup}) {
        if (group) {
            group->PlayEffectGroup();
        }
    }
    for (const Ref<RewardIcon>& icon : _rewardIcon) {
        if (icon) {
            icon->ResumeEffect();
        }
    }
}

ResultScene::Progress ResultScene::DispBottomButton() {
    ShowBottomButton();
    return Progress::End;
}

void ResultScene::End() {
    ShowBottomButton();
    UpdateUserData();
}

void ResultScene::ShowBottomButton() {
    // A tutorial player's way out leads to the home top, where the navigator waits, so it says so.
    if (_bottomLabel && IsTutorialUser()) {
        _bottomLabel->SetKey("BAT_RESULT_TUTORIAL_HOME");
    }
    _bottomButton->object().SetActive(true);
}

void ResultScene::UpdateUserData() {
    // The exchange sets the flag and returns its old value, so the response is applied once. A
    // second call could otherwise write these older values over later changes.
    if (std::exchange(_isUserDataUpdated, true)) {
        return;
    }
    const Response_quest_clear& clear = *_clearData;
    if (clear.player) {
        UserData& user = Player().userData;
        // Just these five values are taken over; the other user data, such as the unit limit,
        // stays as it is. A response without player data leaves all of it alone.
        user.rank = clear.player->rank;
        user.experience = clear.player->experience;
        user.jewel = clear.player->jewel;
        user.coin = clear.player->coin;
        user.friendPoint = clear.player->friendPoint;
    }
    Player().SetUnitList(clear.units);
    Player().SetItemList(clear.items);
    // Without quests in the response, the home scene keeps the quest data it has.
    if (clear.quests) {
        HomeHub().questData = QuestUtill::GetServerDataConvert(clear.quests);
    }
}

bool ResultScene::BackKeyClose() {
    // The back key closes an open dialog first. With none open it skips the show while the bottom
    // button is hidden, and once the button is there it does what the button does.
    for (const auto& dialog : {_allAchievementDialog, _newCharaDialog, _newMaterialDialog}) {
        if (dialog && dialog->IsShown()) {
            dialog->Close();
            return true;
        }
    }
    if (!_bottomButton->object().active()) {
        _isSkip = true;
        return false;
    }
    LastNextButton(_bottomButton);
    return true;
}

void ResultScene::LastNextButton(Ref<Button> button) {
    HomeInfo& home = NextHome();
    const bool tutorial = IsTutorialUser();
    // A quest the master does not know leaves the home's opening mode as it was. A known one
    // chooses by epilogue first and category second: a story quest with an epilogue opens it, one
    // without goes to the story top.
    if (const auto quest = MasterDataHub().questMasterHolder->GetQuestInfo(CurrentBattle().questId)) {
        if (!quest->epilogueEventID.empty()) {
            if (tutorial) {
                home.firstDispTopSceneMode = TopSceneMode::HomeTop;
            } else {
                home.firstDispTopSceneMode = TopSceneMode::Epilogue;
                // After the story, an event quest goes back to its event's page, which the quest's start recorded.
                if (CurrentBattle().questCategory != QuestType::Event) {
                    home.firstDispMode = QuestMode::Story;
                }
            }
        } else if (CurrentBattle().questCategory == QuestType::Event) {
            // The event hub fades in from the home top; the story top would make no request and stay black.
            home.firstDispTopSceneMode = TopSceneMode::HomeTop;
        } else {
            home.firstDispTopSceneMode = TopSceneMode::StoryTop;
        }
    }
    // This comes after the choice by quest and overrides it, so a tutorial player lands on the
    // home top in any case. The button is disabled to keep a second press from leaving twice.
    if (tutorial) {
        button->SetInteractable(false);
        home.firstDispTopSceneMode = TopSceneMode::HomeTop;
        home.firstDispMode = QuestMode::Top;
    } else {
        home.isCheckNewReleaseDialog = true;
    }
    ToHome();
}

void ResultScene::OkButton() {
    // OkButton and ShopButton share this flag, so whichever is pressed first decides the way out
    // and later presses of either do nothing.
    if (std::exchange(_isPushOkButton, true)) {
        return;
    }
    if (IsTutorialUser()) {
        NextHome().firstDispTopSceneMode = TopSceneMode::HomeTop;
        NextHome().firstDispMode = QuestMode::Top;
    }
    ToHome();
}

void ResultScene::ToHomeTop() {
    NextHome().firstDispTopSceneMode = TopSceneMode::HomeTop;
    NextHome().firstDispMode = QuestMode::Top;
    // Besides the opening page, the quest id of the battle is cleared, which the other ways out
    // leave in place.
    NextHome().battleQuestID = 0;
    ToHome();
}

void ResultScene::OpenErrorDialog() {
    const Ref<FlexibleDialog> dialog = DialogManager::CreateDialog(DialogSizeType::S);
    if (dialog) {
        dialog->SetTextAnchor(TextAlign::Center);
        dialog->CreateCloseDialog("", Localize("HO_EVE_02"));
    }
}

void ResultScene::ShopButton() {
    if (!std::exchange(_isPushOkButton, true)) {
        ToShop();
    }
}

void ResultScene::ToShop() {
    ResetParty();
    Sound().PlaySeOk();
    NextHome().firstDispTopSceneMode = TopSceneMode::ShopTop;
    // The shop is reached by an immediate scene change, while ToHome fades out first.
    SceneHub().OnChangeScene(SceneNames::Result, SceneNames::Home);
}

void ResultScene::HideBottomButton(int) {
    _bottomButton->object().SetActive(false);
}

void ResultScene::ResetParty() {
    Player().ResetAllPartyData();
}

void ResultScene::RequestDailyQuestRecovery() {
    // The steps are chained because each needs the one before: login, then a quest token, then the
    // recovery dialog. A failed login ends here and the page stays; a failed token request leads
    // home.
    QvApi::Boot_Login(Bind([this](BootLoginResultCode result, const std::vector<std::string>&) {
        if (result != BootLoginResultCode::Ok) {
            return;
        }
        QvApi::Call_quest_tokenCreate(Request_quest_tokenCreate{},
                                      Bind([this](bool success, std::shared_ptr<Responce_quest_tokenCreate>) {
                                          if (success) {
                                              QuestManagerData::OpenDailyRecoveryDialog();
                                              return;
                                          }
                                          Player().ResetAllPartyData();
                                          ToHome();
                                      }));
    }));
}

void ResultScene::UpdateQuestData() {
    BattleInfo& battle = CurrentBattle();
    const auto& quests = HomeHub().questData;
    if (!battle.questData || !quests) {
        return;
    }
    const int questId = battle.questData->questId;
    // Returns the list's own shared object or null, and passes over null entries.
    const auto find = [&](const QuestDataList& list) -> std::shared_ptr<QuestData> {
        const auto found =
            std::ranges::find_if(list, [&](const auto& quest) { return quest && quest->questId == questId; });
        return found == list.end() ? nullptr : *found;
    };
    // The battle is pointed at the home's entry with the same quest id, as UpdateUserData may have
    // replaced the home's data since. Events are searched before the story, and with no match the
    // battle keeps its old object.
    for (const auto& group : quests->eventQuest) {
        if (const auto quest = group ? find(group->questDetails) : nullptr) {
            battle.questData = quest;
            return;
        }
    }
    for (const auto& group : quests->storyQuest) {
        if (!group) {
            continue;
        }
        // Within a story group the lists are tried from normal to hell, and the first match ends
        // the search.
        for (const QuestDataList* list : {&group->normal, &group->hard, &group->hell}) {
            if (const auto quest = find(*list)) {
                battle.questData = quest;
                return;
            }
        }
    }
}

void ResultScene::ToHome() {
    ResetParty();
    if (IsTutorialUser()) {
        TutorialSteps::Instance().CloseQuestTutorialEvent();
    }
    Sound().PlaySeOk();
    // The scene changes when the fade-out is done. The callback captures nothing, so it does not
    // depend on this page still being there.
    TransitionManager::Instance().FadeOutTips(Tips::DispAreaAttr::Transit, 0.5f,
                                              [] { SceneHub().OnChangeScene(SceneNames::Result, SceneNames::Home); });
}

void ResultScene::PlayStartJingle() {
    // The background music is stopped first, so that the jingle does not play over it.
    Sound().StopBgm();
    Sound().PlayJingle(JingleInfoId::BattleStart, jingleStopTime, jingleFadeoutTime);
}

} // namespace drevan
