/*
 * Settles at the title what becomes of a battle left on record, be it a quest, a raid or a PvP
 * match. Without a record Open goes home; otherwise the server check for that kind of battle is
 * made, and its success opens the first question. Leave fades the page out and hands a newly
 * loaded record to Resume or GiveUp. Resume puts the battle's data back in the shared hubs and
 * changes to the battle scene, while GiveUp reports a PvP or raid battle as over and just deletes
 * the record of a quest.
 */
#include "title/resume/title_battle_milestone.h"

#include "api/errors/error_dialogs.h"
#include "api/user_auth_info.h"
#include "battle/flow/battle_info.h"
#include "battle/flow/battle_milestone.h"
#include "data/run/tutorial_state.h"
#include "data/save/slot_data.h"
#include "pvp/pvp_data_info.h"
#include "raid/raid_data_info.h"
#include "shell/shared_objects_battle.h"
#include "shell/shared_objects_home.h"
#include "shell/shared_objects_pvp.h"
#include "shell/shared_objects_raid.h"
#include "shell/shared_objects_scenes.h"
#include "shell/title_restart.h"
#include "story/quests/home_info.h"
#include "story/quests/master/quest_master_holder.h"
#include "story/quests/quest_calls.h"
#include "story/quests/quest_utill.h"
#include "ui/dialogs/message_box.h"
#include "ui/pages/transition_manager.h"

namespace drevan {
namespace {

// Reads the slot on each call, so changes to the returned copy are lost unless it is saved.
std::optional<BattleMilestone> LoadMilestone() {
    return BattleMilestone::Load(SlotData::LoadSlotInfo());
}

void DeleteMilestone() {
    BattleMilestone::Delete(SlotData::LoadSlotInfo());
}

void OnNextScene() {
    SceneHub().OnChangeScene(SceneNames::Title, SceneNames::Home);
}

void DeleteAndGoHome() {
    DeleteMilestone();
    OnNextScene();
}

/// Null for a quest that the player's story lists do not have yet.
std::shared_ptr<QuestData> FindStoryQuest(int questId) {
    // Quest data that is not there gives null as well, so callers cannot tell that from a quest
    // missing in the lists.
    if (const auto quests = HomeHub().questData) {
        for (const auto& group : quests->storyQuest) {
            for (const QuestDataList* list : {&group->normal, &group->hard, &group->hell}) {
                const auto quest = std::ranges::find(*list, questId, &QuestData::id);
                if (quest != list->end()) {
                    return *quest;
                }
            }
        }
    }
    return nullptr;
}

// Last step of a resume for all kinds of battle. For PvP it must wait until Resume has fetched the
// user data.
void EnterBattle(BattleMilestone snapshot) {
    // Counted on the copy and stored by the Save below: a record with 0 uses is written back with
    // 1 before the battle scene is entered.
    ++snapshot.usageCount;
    BattleHub().battleInfo = snapshot.battleInfo;
    snapshot.battleInfo->isMilestone = true;
    // Only the hub of the battle's own kind is filled. A quest outside the story needs neither a
    // hub nor the home info.
    if (snapshot.isPvP) {
        PvPHub().pvpInfo = snapshot.pvpBattleInfo.As<PvPDataInfo>();
    } else if (snapshot.isRaid) {
        RaidHub().raidInfo = snapshot.raidBattleInfo.As<RaidDataInfo>();
    } else if (snapshot.battleInfo->IsStory()) {
        TitleBattleMilestone::SetQuestHomeInfo(snapshot.battleInfo->questId);
    }
    // Saved before the scene change, so that the use is counted even if the battle is cut short.
    snapshot.Save(SlotData::LoadSlotInfo(), snapshot.invasionId);
    SceneHub().OnChangeScene(SceneNames::Title, SceneNames::BattleStandby);
}

void Resume(BattleMilestone snapshot) {
    TransitionManager::Instance().ChangeLoadingEnabled(true);
    // Raids and quests have all they need in the record; a PvP match first gets its user data from
    // the server.
    if (!snapshot.isPvP) {
        EnterBattle(std::move(snapshot));
        return;
    }
    const auto pvp = snapshot.pvpBattleInfo.As<PvPDataInfo>();
    PvPDataInfo::RequestPvPGetData(pvp->pvpId, snapshot.invasionId,
                                   [pvp, snapshot](std::shared_ptr<Response_pvp_getdata> response) {
                                       // Filled in before EnterBattle hands the PvP info to its
                                       // hub.
                                       pvp->userData = std::move(response);
                                       EnterBattle(snapshot);
                                   });
}

// Giving up takes two requests: one for an End token, then one that reports the loss with that
// token. The record is deleted whether or not they succeed, so the next launch does not ask about
// the match again, but only a reported loss goes on to the home scene here.
void GiveUpPvP(int invasionId, const std::shared_ptr<PvPDataInfo>& pvp) {
    const auto report = [=](std::shared_ptr<Response_pvp_token_create> token) {
        PvPDataInfo::RequestPvPResult(
            invasionId, pvp->pvpId, token->pvpBattleToken, int(PvPDataInfo::PvPBattleResult::Lose), pvp->opponentUserId,
            pvp->pvpHash, [](auto) { DeleteAndGoHome(); }, DeleteMilestone);
    };
    PvPDataInfo::RequestPvPTokenCreate(pvp->pvpBattleCategory, PvPDataInfo::PvPTokenType::End, pvp->pvpHash, report,
                                       DeleteMilestone);
}

void GiveUpRaid(const BattleMilestone& snapshot) {
    RaidDataInfo& raid = *snapshot.raidBattleInfo.As<RaidDataInfo>();
    // The report runs after this function has returned, so it captures the id by value, and a copy
    // of `snapshot`, rather than the reference `raid`.
    const int raidId = raid.raidId;
    // Must come before the check below, which reads the current raid that this call sets.
    raid.SetCurrentRaidData();
    // With no current raid there is nothing to report, so the record is just dropped.
    if (!raid.CurrentRaid()) {
        DeleteAndGoHome();
        return;
    }
    RaidHub().raidInfo->battleWinLose = 0;
    const auto report = [=](std::shared_ptr<Response_raid_token_create> token) {
        RaidDataInfo::RequestRaidResult(
            raidId, snapshot.battleInfo->raidLevel, 0, token->raidBattleToken, snapshot.hash,
            [](auto) { DeleteAndGoHome(); }, DeleteMilestone);
    };
    // As with PvP, an End token comes first and the result is sent with it.
    RaidDataInfo::RequestRaidTokenCreate(RaidTokenType::End, snapshot.hash, report, DeleteMilestone);
}

void GiveUp(BattleMilestone snapshot) {
    if (snapshot.isPvP) {
        GiveUpPvP(snapshot.invasionId, snapshot.pvpBattleInfo.As<PvPDataInfo>());
    } else if (snapshot.isRaid) {
        GiveUpRaid(snapshot);
    } else {
        // A quest is given up without a report to the server.
        DeleteAndGoHome();
    }
}

} // namespace

SCHEMA(TitleBattleMilestone,
       HANDLERS(OnBattleMilestoneYes, OnBattleMilestoneNo, OnBattleMilestone2Yes, OnBattleMilestone2No));

void TitleBattleMilestone::Open() {
    const std::optional<BattleMilestone> snapshot = LoadMilestone();
    if (IsTutorialUser() || !snapshot) {
        OnNextScene();
    } else {
        StartAPI(*snapshot);
    }
}

void TitleBattleMilestone::StartAPI(const BattleMilestone& snapshot) {
    using enum ResponseCode;
    // Builds the answer handler shared by the three kinds of battle, which differ only in their
    // two refusal codes. The codes are captured by value because the answer comes after StartAPI
    // has returned.
    const auto onAnswer = [this](ResponseCode notOpen, ResponseCode invalid) {
        return QvApi::CodeCallback<QvApiResponseBase>(
            Bind([=, this](ResponseCode code, std::shared_ptr<QvApiResponseBase>) {
                if (code == SUCCESS) {
                    OpenDialog1();
                } else if (code == notOpen || code == invalid) {
                    // Either refusal means that the battle cannot be resumed, so its record is
                    // removed and no question is shown.
                    DeleteAndGoHome();
                } else {
                    // The record is kept: the next launch asks about it again.
                    StartRoutine(QvApi::AfterErrorDialog(ReloadTitle));
                }
            }));
    };
    if (snapshot.isPvP) {
        const auto pvp = snapshot.pvpBattleInfo.As<PvPDataInfo>();
        PvPDataInfo::RequestPvPBattlemilestone(pvp->pvpHash, pvp->pvpId,
                                               onAnswer(PVP_BATTLE_MILESTONE_NOT_OPEN, PVP_BATTLE_MILESTONE_INVALID));
        // PvP leaves the quest token and hash alone: its check is given the match's own hash and
        // id.
        return;
    }
    // Set before either check is sent. The quest request below is empty and names no battle
    // itself.
    QvApi::AuthInfo().questToken = snapshot.token;
    QvApi::AuthInfo().questHash = snapshot.hash;
    if (snapshot.isRaid) {
        RaidDataInfo::RequestRaidBattlemilestone(
            snapshot.hash, snapshot.raidBattleInfo.As<RaidDataInfo>()->raidId,
            onAnswer(RAID_BATTLE_MILESTONE_NOT_OPEN, RAID_BATTLE_MILESTONE_INVALID));
    } else {
        QvApi::Call_quest_battlemilestone({},
                                          onAnswer(QUEST_BATTLE_MILESTONE_INVASION_NOT_OPEN, QUEST_MILESTONE_INVALID));
    }
}

void TitleBattleMilestone::OnBattleMilestoneNo() {
    AskGiveUp();
}

void TitleBattleMilestone::OnBattleMilestone2No() {
    AskResume();
}

void TitleBattleMilestone::OnBattleMilestoneYes() {
    Leave(Resume);
}

void TitleBattleMilestone::OnBattleMilestone2Yes() {
    Leave(GiveUp);
}

// Both choices end here. `then` is a plain function that receives the record as an argument, so it
// needs nothing from this page after the fade.
void TitleBattleMilestone::Leave(void (*then)(BattleMilestone)) {
    if (!TakeChoice()) {
        return;
    }
    // The record is loaded now, not when the fade ends. value() counts on it still being there, as
    // it was when Open found it; without one it would throw.
    TransitionManager::Instance().FadeOutTips(Tips::DispAreaAttr::Battle, 0.5f,
                                              [then, snapshot = LoadMilestone().value()] { then(snapshot); });
}

// Sets the home scene's quest fields as if the episode had been chosen there. For a tutorial user,
// or a quest without master data, they stay as they were.
void TitleBattleMilestone::SetQuestHomeInfo(int questId) {
    if (IsTutorialUser() || !QuestMasters().GetQuestInfo(questId)) {
        return;
    }
    const int nextId = QuestUtill::GetNextQuestID(questId);
    const std::shared_ptr<QuestData> quest = FindStoryQuest(questId);
    HomeInfo& home = NextHome();
    // If quest 101 is followed by 102, this gives 102 while the player's lists lack it, and 101
    // once they have it.
    home.nextQuestId = FindStoryQuest(nextId) ? questId : nextId;
    // The player's own quest tells whether it was cleared before, as when the episode is chosen on the story page: a
    // quest made from its table row alone is never cleared, and the replay would announce releases made long ago.
    home.nowQuestIsCleared = quest && quest->IsCleared();
    home.battleQuestID = questId;
}

} // namespace drevan
