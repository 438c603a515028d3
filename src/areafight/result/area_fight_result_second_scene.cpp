/*
 * Plays the reward row of the area fight's result and then applies the response to the player's
 * data. Init fills the texts and icons and leaves the state machine idle in None; DispStart moves
 * it to RewardItem, and OnFrame drives it from then on. Icons come in one at a time, each released
 * by the callback that the icon group calls through FinishItem, while a tap or the back key raises
 * _isSkip and brings in the rest together. Leaving RewardItem reveals the names and the button and
 * writes the user data.
 */
#include "areafight/result/area_fight_result_scene.h"

#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/device/input.h"
#include "engine/ui/text.h"
#include "results/result_manager.h"
#include "results/rewards/reward_icon.h"
#include "shell/shared_objects_scenes.h"
#include "story/quests/home_info.h"
#include "ui/animation/all_alpha_animation.h"
#include "ui/pages/home_modes.h"
#include "ui/pages/transition_manager.h"
#include "ui/tips/tips.h"
#include "ui/widgets/text_utility.h"
#include "units/abilities/ability_info.h"
#include "units/items/item_data.h"
#include "units/master/master_data_holder.h"
#include "units/player/player_data.h"

namespace drevan {

// The button tween is the one optional field, so it is checked for null before use; the other
// references are used without a check.
SCHEMA(AreaFightResultSecondScene,
       FIELDS(_tacticsEffectText, _notDropItemObj, _rewardIconGroup, _dropNameTemplate, _dropNames, _buttonAreaObj),
       OPTIONAL_FIELDS(_buttonAreaTween), HANDLERS(OnResultEndButton));

namespace {

float Now() {
    return float(Clock::realTime());
}

} // namespace

// The order matters: InitRewardItem reads both _areafightData and, through IsRewardUpItem, the
// text set just before it.
void AreaFightResultSecondScene::Init(std::shared_ptr<Response_areafight_result> areafightData,
                                      const AreaFightResultData& resultData) {
    _areafightData = std::move(areafightData);
    _resultData = resultData;
    _rewardUpText = CheckRewardUpItem(_resultData.applyItemEffects);
    _tacticsEffectText->SetText(_rewardUpText);
    InitRewardItem();
    InitProgressList();
}

// The first matching effect in list order wins, and effects with no ability or no outgame info are
// passed over. An empty result also means "no reward-up" to IsRewardUpItem.
std::string AreaFightResultSecondScene::CheckRewardUpItem(const std::vector<InvResBattleInvasionEffect>& effects) {
    for (const auto& effect : effects) {
        const auto ability = MasterData().GetAbilityInfo(effect.effectId);
        const auto* outGame = ability ? ability->parameters.outgameInfo() : nullptr;
        if (outGame && outGame->IsRewardUp()) {
            return Format("【{0}】{1}", Localize("HO_CONFLICT_RESULT_03"), Localize(ability->nameTag));
        }
    }
    return "";
}

// A response may name more rewards than the row has slots: those beyond are left out, never indexed.
void AreaFightResultSecondScene::InitRewardItem() {
    std::vector<SeverItemData> items = _areafightData ? _areafightData->rewardItems : std::vector<SeverItemData>();
    if (items.size() > kRewardSlots) {
        items.resize(kRewardSlots);
    }
    // Counted after the cut, so indexes stay inside the row: 11 rewards give 8 here, and the last
    // index shown is 7. The response keeps its full list.
    _itemMaxNum = int(items.size());
    _rewardIconGroup->SetData(items, Bind(&AreaFightResultSecondScene::FinishItem), Bind([this](const ItemData& item) {
                                  if (ResultManager::IsExist()) {
                                      ResultManager::Instance().ShowItemData(
                                          item, Bind([this] { _rewardIconGroup->PlayEffectGroup(); }));
                                  }
                              }),
                              IsRewardUpItem());
    _notDropItemObj->SetActive(false);
    for (const SeverItemData& item : items) {
        const Ref<Text> name = Instantiate(_dropNameTemplate, _dropNames);
        name->SetText(TextUtility::GetAxB(ItemData(item).GetProductName(), item.amount));
        name->object().SetActive(true);
    }
    // The names stay hidden until ExitRewardItem, so they do not give away rewards whose icons are
    // still to come.
    _dropNames->SetActive(false);
}

void AreaFightResultSecondScene::InitProgressList() {
    _stateMachine = std::make_unique<StateMachine<Progress>>();
    _progressList = {Progress::RewardItem, Progress::End};
    _stateMachine->AddState(Progress::None, [] { return Progress::None; }, [] { return Progress::None; });
    _stateMachine->AddState(Progress::RewardItem, Bind(&AreaFightResultSecondScene::EnterRewardItem),
                            Bind(&AreaFightResultSecondScene::UpdateRewardItem),
                            Bind(&AreaFightResultSecondScene::ExitRewardItem));
    _stateMachine->AddState(Progress::End, [] { return Progress::End; }, [] { return Progress::End; });
    // None returns itself, so the page idles here until DispStart.
    _stateMachine->Start(Progress::None);
}

AreaFightResultSecondScene::Progress AreaFightResultSecondScene::NextProgress() const {
    return StepAfter(_progressList, progress(), Progress::End);
}

// Init must have run first, since it creates both the state machine and the list whose front is
// taken here.
void AreaFightResultSecondScene::DispStart() {
    _isDispStart = true;
    _stateMachine->ChangeState(_progressList.front());
}

void AreaFightResultSecondScene::OnFrame() {
    Super::OnFrame();
    if (!_isDispStart || !_stateMachine) {
        return;
    }
    // The tap is noted before the update, so the current state can act on it in the same frame.
    if (Input::primaryPressed()) {
        _isSkip = true;
    }
    _stateMachine->UpdateState();
}

AreaFightResultSecondScene::Progress AreaFightResultSecondScene::EnterRewardItem() {
    _currentTime = Now();
    if (_itemMaxNum < 1) {
        _notDropItemObj->SetActive(true);
        return Progress::End;
    }
    // Drops a skip raised before this step, so that only input from now on cuts the row short.
    _isSkip = false;
    _itemIndex = 0;
    // No icon is playing yet, so the first one must not wait for a FinishItem.
    _isNextAnim = true;
    return Progress::RewardItem;
}

void AreaFightResultSecondScene::ShowItem(size_t index, bool atOnce) {
    const Ref<RewardIcon> icon = _rewardIconGroup->icon(index);
    if (!icon) {
        return;
    }
    icon->object().SetActive(true);
    if (atOnce) {
        icon->DispSkip();
    } else {
        icon->PlayScaleIn();
    }
    icon->PlayEffect();
}

AreaFightResultSecondScene::Progress AreaFightResultSecondScene::UpdateRewardItem() {
    if (_isSkip) {
        _isSkip = false;
        SkipDropItem();
        return Progress::End;
    }
    // _currentTime is set only on entry, so the 0.6 seconds delay just the first icon; later ones
    // are paced by _isNextAnim alone.
    if (Now() - _currentTime < RewardItemWaitTime || !_isNextAnim) {
        return Progress::RewardItem;
    }
    // Reached only after the last icon has reported its end: with 3 items, index 3 still waits for
    // the third FinishItem before the state is left.
    if (_itemIndex >= _itemMaxNum) {
        return Progress::End;
    }
    Sound().PlaySeSkillUp();
    _isNextAnim = false;
    ShowItem(size_t(_itemIndex), false);
    ++_itemIndex;
    return Progress::RewardItem;
}

// Starts at _itemIndex, leaving icons already brought in untouched: with 5 items and index 2,
// icons 2, 3 and 4 appear at once.
void AreaFightResultSecondScene::SkipDropItem() {
    if (_itemMaxNum < 1) {
        _notDropItemObj->SetActive(true);
        return;
    }
    for (int i = _itemIndex; i < _itemMaxNum; ++i) {
        ShowItem(size_t(i), true);
    }
    _itemIndex = _itemMaxNum;
}

void AreaFightResultSecondScene::ExitRewardItem() {
    _dropNames->SetActive(_itemMaxNum > 0);
    // Showing the button also changes the back key's meaning, as BackKeyClose tests whether it is
    // active.
    _buttonAreaObj->SetActive(true);
    if (_buttonAreaTween) {
        _buttonAreaTween->Play(false);
    }
    UpdateUserData();
}

// Values are assigned, not added, so they must be totals rather than gains. Each part is applied
// on its own: a missing player, an empty unit list or missing items leaves the present data as it
// is.
void AreaFightResultSecondScene::UpdateUserData() {
    if (!_areafightData) {
        return;
    }
    if (const auto& player = _areafightData->player) {
        UserData& user = Player().userData;
        user.rank = player->rank;
        user.experience = player->experience;
        user.jewel = player->jewel;
        user.coin = player->coin;
    }
    if (!_areafightData->units.empty()) {
        Player().SetUnitList(_areafightData->units);
    }
    if (_areafightData->items) {
        Player().SetItemList(_areafightData->items);
    }
}

// Returns true only when the press leaves the page. Before the button is up, the press counts as a
// tap to skip and false is returned.
bool AreaFightResultSecondScene::BackKeyClose() {
    if (_buttonAreaObj->activeInHierarchy()) {
        OnResultEndButton();
        return true;
    }
    _isSkip = true;
    return false;
}

void AreaFightResultSecondScene::OnResultEndButton() {
    Sound().PlaySeOk();
    TransitionManager::Instance().FadeOutTips(Tips::DispAreaAttr::Transit, 0.5f, [] {
        // The mode is set before the scene change is requested, so that Home opens on the area
        // fight's top page.
        NextHome().firstDispMode = QuestMode::AreaFightTop;
        SceneHub().OnChangeScene(SceneNames::Result, SceneNames::Home);
    });
}

} // namespace drevan
