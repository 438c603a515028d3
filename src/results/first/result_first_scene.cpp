/*
 * Runs the first result page from the end of the battle to the start of its count-up steps.
 * `StartResultScene` lists the steps and starts a routine that waits until the page is visible,
 * notes the player's state before the rewards and reports the battle. The answer becomes
 * `_resultData`, and only then does `Init` fill the page and move the state machine to the first
 * step. Story and event quests are reported here, while PvP and raid battles leave the report to
 * their mode page. A failed report goes to `LeaveAfterFailure` instead of `Init`.
 */
#include "results/first/result_first_scene.h"

#include "api/errors/error_dialogs.h"
#include "api/errors/error_table.h"
#include "api/user_auth_info.h"
#include "assets/icons/icon_atlas_manager.h"
#include "assets/loaders/sprites.h"
#include "assets/sound/sound_manager.h"
#include "battle/flow/battle_clear_data.h"
#include "battle/flow/battle_info.h"
#include "battle/flow/battle_milestone.h"
#include "data/run/tutorial_state.h"
#include "data/save/save_data.h"
#include "data/save/slot_data.h"
#include "data/text/common_ui_key.h"
#include "data/text/localize.h"
#include "engine/core/json.h"
#include "engine/render/camera.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "results/anim/party_buildup_anim_controller.h"
#include "results/bonus/result_bonus_text.h"
#include "results/dialogs/result_total_damage_dialog.h"
#include "results/first/result_growth.h"
#include "results/first/result_mode_page.h"
#include "results/first/result_party_unit.h"
#include "results/header/result_invasion_header.h"
#include "results/invasion_result_link.h"
#include "results/rewards/result_scene.h"
#include "shell/player/user_data.h"
#include "shell/shared_objects_battle.h"
#include "shell/shared_objects_home.h"
#include "shell/shared_objects_master_data.h"
#include "shell/shared_objects_parties.h"
#include "shell/shared_objects_scenes.h"
#include "story/quests/home_info.h"
#include "story/quests/master/quest_info.h"
#include "story/quests/master/quest_master_holder.h"
#include "story/quests/quest_data.h"
#include "story/quests/quest_event_link.h"
#include "story/quests/quest_utill.h"
#include "ui/animation/all_alpha_animation.h"
#include "ui/animation/placement_animations.h"
#include "ui/guides/tutorial_steps.h"
#include "ui/pages/modes/result.h"
#include "ui/pages/transition_manager.h"
#include "ui/widgets/auto_count_up.h"
#include "ui/widgets/text_fade_changer.h"
#include "units/params/chara_param.h"
#include "units/params/chara_utill.h"
#include "units/player/player_data.h"

namespace drevan {

SCHEMA(ResultFirstScene,
       FIELDS(_contentRectTransform, _bottomButton, _rewardRoot, _rewardGold, _rewardExp, _rewardUnitExp,
              _effectTextGolod, _effectTextExp, _effectTextUnitExp, _countUpRewardGold, _storyResult, _isStoryResult,
              _countUpRewardExp, _countUpRewardExpSlider, _countUpRewardExpNext, _playerRankText, _rankUpAnimObj,
              _resultPartyUnit, _countUpRewardUnitExp, _effectTextResonancePercent, _effectTextResonanceAdd,
              totalDamageDialog),
       OPTIONAL_FIELDS(_uiCamera, _contentRectTransformF, _pageWidth, _rewardInvasionPoint, _effectTextInvasionPoint,
                       _countUpRewardInvasionPoint, _affiliationGauge, _header, _questNameText, _questGroupNumText,
                       _questRankText, _normalImage, _hardImage, _hellImage, _questImage, _abilityReleaseAnim,
                       _rewardUnitExpF, _preparationRewardArea, _prepartionUnitExpArea, _affiliationAnimPos,
                       _affiliationAnimAlpha, _rewardGoldImage, _raidResult, _pvpResult, _noUnitExpNote, _headingText),
       HANDLERS(NextPage, OnClickTotalDamage));

void ResultFirstScene::StartResultScene(QuestType questType, std::vector<Ref<SceneObject>> nextPage) {
    _resultType = questType;
    _nextPageObj = std::move(nextPage);
    if (_rewardGoldImage) {
        LoadItemSprite(CommonUIKey::CREDIT_001, _rewardGoldImage);
    }
    // Read once and kept, so that the list of steps and the point area in `InitInvasion` go by the
    // same answer.
    _isHeld = InvasionResultLink::IsHeld();

    _progressList.clear();
    // The invasion steps go in front of the common ones. An event quest during an invasion begins
    // with `Affiliation`, a story quest with `RewardGold`. The four common steps are added in
    // either case, so the list is never empty when `Init` takes its front.
    if (_resultType != QuestType::Story && _isHeld) {
        _progressList = {Progress::Affiliation, Progress::RewardInvasionPoint};
    }
    for (Progress step : {Progress::RewardGold, Progress::RewardExp, Progress::RewardUnitExp, Progress::CountUpEnd}) {
        _progressList.push_back(step);
    }
    RegisterStates();
    // The machine waits in `None` until the server has answered and `Init` moves it on.
    _stateMachine->Start(Progress::None);
    _isSkip = true;
    _inputSkip = false;
    StartRoutine(StartRoutineResult());
}

Routine ResultFirstScene::StartRoutineResult() {
    // The report waits as well: nothing is sent while the page or a parent of it is hidden.
    while (!object().activeInHierarchy()) {
        co_await NextFrame();
    }
    Sound().PlayBgm(BgmId::BGM_RES_01);
    const UserData& user = Player().userData;
    // Read before the report goes out, so that the rank and experience are those from before the
    // gain.
    _beforePlayerRank = user.rank;
    _beforePlayerRankExp = user.experience;
    _beforePartyUnitData = PartyHub().GetPartyCharaParam();
    switch (_resultType) {
    case QuestType::Story:
    case QuestType::Event: RequestQuestClearApiCall(Bind(&ResultFirstScene::Init)); break;
    case QuestType::PvP:
    case QuestType::Raid: RequestModeResultApiCall(Bind(&ResultFirstScene::Init)); break;
    default: break;
    }
    // Doesn't wait for the server, since the dialog works from the battle's own records.
    totalDamageDialog->Initialize(BattleHub().battleClearData, CurrentBattle().questCategory);
}

void ResultFirstScene::RequestQuestClearApiCall(Callback<void()> endCallback) {
    CurrentBattle().SetRaidTotalDamage(0);
    // The token request and the report that follows carry the same hash, so it is read once and
    // captured for both.
    const std::string questHash = QvApi::AuthInfo().questHash;
    // The lists stay with the battle until the server has taken them, so that a failed report can be made again
    // from the resume record.
    QvApi::Call_quest_token_create(
        Request_quest_token_create(QuestTokenType::Clear, questHash),
        Bind([this, endCallback, questHash](ResponseCode code, std::shared_ptr<Response_quest_token_create> token) {
            if (code != ResponseCode::SUCCESS) {
                LeaveAfterFailure(code);
                return;
            }
            const BattleInfo& battle = *BattleHub().battleInfo;
            Request_quest_clear request;
            request.dropResult = ToJson(battle.dropResult);
            request.clearTrophyList = ToJson(battle.trophyResult);
            request.updateAchieveList = ToJson(battle.achievementResult);
            request.questToken = token->questToken;
            request.hash = questHash;
            const auto answer =
                Bind([this, endCallback](ResponseCode code, std::shared_ptr<Response_quest_clear> response) {
                    if (code != ResponseCode::SUCCESS) {
                        LeaveAfterFailure(code);
                        return;
                    }
                    // The order matters: the gains are read from the answer before the pointer is
                    // moved away, and `endCallback` comes last because `Init` works from both.
                    OnQuestClear(*response);
                    _storyData = std::move(response);
                    endCallback();
                });
            // A tutorial player on step 1 or 2 reports through that step's own call. Everyone
            // else, including tutorial players on other steps, takes the common one. Request and
            // answer handling are the same for all three.
            const int step = IsTutorialUser() ? TutorialSteps::Instance().getPlayTutorialID() : 0;
            if (step == 1) {
                QvApi::Call_tutorial_updatestep2(request, answer);
            } else if (step == 2) {
                QvApi::Call_tutorial_updatestep3(request, answer);
            } else {
                QvApi::Call_quest_clear(request, answer);
            }
        }));
}

void ResultFirstScene::LeaveAfterFailure(ResponseCode code) {
    // A code that leaves the player where they are would leave them on a page with nothing to press. The resume
    // record is kept, so the title offers the report again.
    const auto fixed = FindFixedError(code);
    // A code without a fixed entry counts as `IGNORE`, so it ends on the way home too.
    const ApiErrorLevel level = fixed ? fixed->level : ApiErrorLevel::IGNORE;
    // At any other level nothing is started here.
    if (level != ApiErrorLevel::INFO && level != ApiErrorLevel::IGNORE && level != ApiErrorLevel::NOTHING) {
        return;
    }
    // Home once the player has read the dialog: the scene change would close it.
    StartRoutine(QvApi::AfterErrorDialog([] {
        TransitionManager::Instance().FadeOutTips(Tips::DispAreaAttr::Transit, 0.5f, [] {
            // Set before the scene changes, so that the home scene finds its first page chosen
            // when it starts.
            NextHome().firstDispTopSceneMode = TopSceneMode::HomeTop;
            NextHome().firstDispMode = QuestMode::Top;
            SceneHub().OnChangeScene(SceneNames::Result, SceneNames::Home);
        });
    }));
}

void ResultFirstScene::LeaveAfterLastFailure() {
    // A mode page reports a failure without its code, so the code is read back from the API layer.
    LeaveAfterFailure(ResponseCode(QvApi::GetAPIReturnCode()));
}

void ResultFirstScene::OnQuestClear(const Response_quest_clear& response) {
    BattleInfo& battle = *BattleHub().battleInfo;
    battle.dropResult.clear();
    battle.trophyResult.clear();
    battle.achievementResult.clear();
    BattleMilestone::Delete(SlotData::LoadSlotInfo());
    CharaUtill::DeleteKeyFlg();
    const auto& units = Player().CharaParamList();
    // A different number of units in the answer is taken to mean that new ones came in. The search
    // starts from the saved time, so the mark can't go back: with 500 saved and units at 300 and
    // 700 it becomes 700, and with 300 alone it stays 500. If either list is empty the mark isn't
    // touched.
    if (!units.empty() && !response.units.empty() && units.size() != response.units.size()) {
        int newest = SaveData::Get().GetNewUnit();
        for (const auto& unit : response.units) {
            newest = std::max(newest, unit->getUtcTime);
        }
        SaveData::Get().SetNewUnit(newest);
    }

    TakeGains(GainsOfReport(response, response.gainUserExprience, response.gainUnitExprience));
}

void ResultFirstScene::TakeGains(const ReportedGains& reported) {
    _resultData = reported.gains;
    // Without a rank in the report, the rank table says where the gain takes the player.
    _resultData.playerRank = reported.rank ? *reported.rank : PlayerRankGrowth().level;
}

void ResultFirstScene::RequestModeResultApiCall(Callback<void()> endCallback) {
    const Ref<ResultModePage> page = ReportingPage();
    if (!page) {
        return;
    }
    // The mode page makes the request but hands its gains back in the same form as a quest's, so
    // both kinds of battle meet in `TakeGains` and share `Init`.
    page->RequestResult(Bind([this, endCallback](const ReportedGains& reported) {
                            TakeGains(reported);
                            endCallback();
                        }),
                        Bind(&ResultFirstScene::LeaveAfterLastFailure));
}

std::vector<std::string> ResultFirstScene::GetBonusTextArray(ResultBonusText::RewardType type) {
    const Ref<ResultModePage> page = ModePage();
    // Set anew before each list, even to nothing, so that lines from an earlier battle can't stay
    // behind.
    _resultBonusTextCreat.SetModeInvasionPointLines(_resultType, page ? page->InvasionPointBonusLines()
                                                                      : std::vector<std::string>{});
    return _resultBonusTextCreat.getBonusTextList(_resultData, _resultType, type);
}

void ResultFirstScene::StartBonus(const Ref<TextFadeChanger>& fader, std::vector<std::string> texts) {
    // Some layouts have no text for a bonus, and its lines are then dropped.
    if (fader) {
        fader->SetDate(std::move(texts));
    }
}

void ResultFirstScene::Init() {
    using RewardType = ResultBonusText::RewardType;
    // A story quest fills its own titles and has no invasion part. An event quest gets both, and
    // PvP and raid battles only the invasion part.
    if (_resultType == QuestType::Story) {
        InitStoryData();
    } else {
        if (_resultType == QuestType::Event) {
            InitEventData();
        }
        InitInvasion();
    }
    // The layout may lack the text and the page may have no heading; in both cases the layout's
    // own wording stays.
    if (const Ref<ResultModePage> page = ReportingPage(); page && _headingText) {
        if (const auto heading = page->Heading()) {
            _headingText->SetText(*heading);
        }
    }
    for (const auto& area : {_rewardRoot, _rewardGold, _rewardExp, _rewardUnitExp, _rewardUnitExpF}) {
        if (area) {
            area->SetActive(true);
        }
    }
    // The counter begins at zero here, and the steps started at the end of this method take it
    // from there.
    _countUpRewardGold->Init(0, "");
    StartBonus(_effectTextGolod, GetBonusTextArray(RewardType::credit));
    InitRank();
    StartBonus(_effectTextExp, GetBonusTextArray(RewardType::userExp));
    InitUnits();
    StartBonus(_effectTextUnitExp, GetBonusTextArray(RewardType::unitExp));
    // Comes last, because the first step may start at once and use anything set above.
    _stateMachine->ChangeState(_progressList.front());
}

void ResultFirstScene::InitHeader() {
    if (!_header) {
        return;
    }
    const auto ids = [](const std::vector<InvResBattleInvasionEffect>& effects) {
        std::vector<int> list;
        for (const auto& effect : effects) {
            list.push_back(effect.effectId);
        }
        return list;
    };
    const BattleInfo& battle = *BattleHub().battleInfo;
    const int ward = battle.invasionBattleInfo.wardNumber;
    switch (_resultType) {
    case QuestType::Event: {
        // Asks for open events only, so an event that has ended leaves the banner empty while the
        // ward and the effects are still shown.
        const auto group = FindEventGroup(true);
        const std::string banner = group ? group->bannerURL : std::string();
        _header->SetEventResultData(banner, "", ward, ids(_resultData.applyItemEffects),
                                    ids(_resultData.applyInvasionBonus), ids(_resultData.applyAreaEffects));
        break;
    }
    case QuestType::Raid:
    case QuestType::PvP:
        // The mode's page knows how its header looks. Without one the header gets its plain form,
        // as for the types that have no case here.
        if (const Ref<ResultModePage> page = ModePage()) {
            page->FillHeader(*_header, ward, ids(_resultData.applyItemEffects), ids(_resultData.applyInvasionBonus),
                             ids(_resultData.applyAreaEffects));
        } else {
            _header->Init();
        }
        break;
    default: _header->Init(); break;
    }
}

void ResultFirstScene::InitInvasion() {
    InitHeader();
    if (InvasionResultLink::IsPreparing()) {
        // Without the gauge and the points the rewards close up. The areas share their places' anchors.
        const auto takePlace = [](const Ref<SceneObject>& area, const Ref<UiRect>& place) {
            if (area && place) {
                area->rect()->SetSizeDelta(place->sizeDelta());
                area->rect()->SetAnchoredPosition(place->anchoredPosition());
            }
        };
        takePlace(_rewardRoot, _preparationRewardArea);
        takePlace(_rewardUnitExpF, _prepartionUnitExpArea);
    }
    // With no invasion held the step list has no gauge or point step either, so the area is hidden
    // and the rest is left alone.
    if (!_isHeld) {
        if (_rewardInvasionPoint) {
            _rewardInvasionPoint->SetActive(false);
        }
        return;
    }
    if (_affiliationGauge) {
        InvasionResultLink::Get()->PrepareGauge(*_affiliationGauge);
    }
    // A side that the answer doesn't name keeps its earlier value, and if one is named twice the
    // last entry counts.
    for (const InvResDispCondition& side : _resultData.invasionCondition) {
        if (side.forceType == InvasionSide::Drevan) {
            _invasionPointDrevan = side.point;
        } else if (side.forceType == InvasionSide::Human) {
            _invasionPointHuman = side.point;
        }
    }
    if (_rewardInvasionPoint && _countUpRewardInvasionPoint) {
        _rewardInvasionPoint->SetActive(true);
        _countUpRewardInvasionPoint->Init(0, "");
        const Ref<ResultModePage> page = ModePage();
        // A note from the mode takes the place of the bonus lines; the two are never shown
        // together.
        if (const auto note = page ? page->InvasionPointNote() : std::nullopt) {
            StartBonus(_effectTextInvasionPoint, {*note});
        } else {
            StartBonus(_effectTextInvasionPoint, GetBonusTextArray(ResultBonusText::RewardType::invasionPoint));
        }
    }
}

void ResultFirstScene::InitStoryData() {
    const std::shared_ptr<QuestData> quest = CurrentBattle().questData;
    _questgroupNumStr.clear();
    if (quest && HomeHub().homeData && HomeHub().questData) {
        const auto matches = [&](const QuestDataList& list) {
            return std::ranges::any_of(list, [&](const auto& each) { return each && each->id == quest->id; });
        };
        // The quest may sit in any of a group's three difficulty lists. The first group that holds
        // it gives both the chapter text and the number of its picture. If none does, the chapter
        // text stays empty.
        for (const auto& group : HomeHub().questData->storyQuest) {
            if (group && (matches(group->normal) || matches(group->hard) || matches(group->hell))) {
                _questgroupNumStr = Localize("HO_TOP_03", group->index);
                _questImageStr = std::to_string(group->index);
                break;
            }
        }
    }
    if (_questGroupNumText) {
        _questGroupNumText->SetText(_questgroupNumStr);
    }
    // A quest with index 3 adds "-3" to the chapter text; without a quest the ending is "-0".
    _questNumStr = _questgroupNumStr + Format("-{0}", quest ? quest->questIndex : 0);
    _questDifficaltyType = DifficaltyType(CurrentBattle().questDifficulty);
    static constexpr std::string_view rankKeys[] = {"HO_STR_17", "HO_STR_18", "HO_STR_19"};
    const int difficulty = CurrentBattle().questDifficulty;
    // Difficulties run from 1 to 3 and the keys from 0 to 2: difficulty 2 takes "HO_STR_18" and
    // shows the hard picture alone. Any other value would read outside the table, so text and
    // pictures are then left as they are.
    if (difficulty >= 1 && difficulty <= 3 && _questRankText) {
        _questRankText->SetText(Localize(rankKeys[difficulty - 1]));
        _normalImage->SetActive(difficulty == 1);
        _hardImage->SetActive(difficulty == 2);
        _hellImage->SetActive(difficulty == 3);
    }
    // The title that the story pages gave the episode.
    const auto info = quest ? MasterDataHub().questMasterHolder->GetQuestInfo(quest->id) : nullptr;
    // Falls back from the master data's text to the quest's own name, and to an empty title when
    // there is no quest.
    _questTitleStr = info && !info->textTag.empty() ? Localize(info->textTag) : quest ? quest->name : std::string();
    if (_questNameText) {
        _questNameText->SetText(_questTitleStr);
    }
    if (_questImage) {
        IconAtlasManager::SetQuestIcon(_questImage, _questImageStr);
    }
}

std::shared_ptr<QuestGroupData> ResultFirstScene::FindEventGroup(bool openOnly) const {
    const std::shared_ptr<QuestData> played = CurrentBattle().questData;
    const QuestEventLink* events = QuestEventLink::Get();
    if (!played || !events) {
        return nullptr;
    }
    for (const auto& group : events->EventQuests()) {
        // With `openOnly` a group must also be valid and pass the open search, so a quest held
        // only by a closed group gives null, as does one found in no group.
        if (!group || (openOnly && !(group->IsValid() && QuestUtill::QuestOpenSearch(*group)))) {
            continue;
        }
        if (std::ranges::any_of(group->questDetails,
                                [&](const auto& quest) { return quest && quest->id == played->id; })) {
            return group;
        }
    }
    return nullptr;
}

void ResultFirstScene::InitEventData() {
    // The rewards page heads an event quest with its event, its title and its part.
    const std::shared_ptr<QuestData> quest = CurrentBattle().questData;
    const auto group = FindEventGroup();
    // Every text here is assigned even when group or quest is missing, so nothing from an earlier
    // quest remains.
    _questgroupNumStr = group ? group->name : std::string();
    _questEventBanner = group ? group->bannerURL : std::string();
    const auto info = quest ? MasterDataHub().questMasterHolder->GetQuestInfo(quest->id) : nullptr;
    _questTitleStr = info && !info->textTag.empty() ? Localize(info->textTag) : quest ? quest->name : std::string();
    _questNumStr = quest ? QuestUtill::GetDifficultString(quest->questIndex) : std::string();
}

bool ResultFirstScene::isOnTransitMode(TransitMode mode) const {
    // The check works one way: a page marked `_isStoryResult` turns away every battle that isn't a
    // story quest, whatever the mode, while a page without the mark doesn't refuse story battles.
    if (_isStoryResult && CurrentBattle().questCategory != QuestType::Story) {
        return false;
    }
    switch (mode) {
    case transit::Result_ResultManagerStory:
    case transit::Result_ResultManagerEvent:
    case transit::Result_ResultManagerPvP:
    case transit::Result_ResultManagerAreaFight:
    case transit::Result_ResultManagerRaidBoss: return true;
    default: return false;
    }
}

} // namespace drevan
