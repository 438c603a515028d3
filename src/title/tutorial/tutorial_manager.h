#pragma once

#include <deque>
#include <map>
#include <unordered_map>
#include <utility>

#include "battle/tutorial/tutorial_battle_steps.h"
#include "battle/tutorial/tutorial_data.h"
#include "data/run/tutorial_state.h"
#include "engine/scene/component.h"
#include "ui/guides/tutorial_steps.h"
#include "ui/pages/transit_mode.h"
#include "units/party/tutorial_parties.h"

namespace drevan {

class CharaParam;
class PartyData;
class PlayerUnitInfo;
class Texture;
class WholeBodyDialog;
struct Response_tutorial;

/// Plays tutorials step by step in the guides' dialog: the main one, whose progress the server keeps, and those that
/// guide pop-ups start. It is `Hub().tutorialManager`, and the `TutorialSteps`, `TutorialBattleSteps` and
/// `TutorialParties` of the rest of the game.
class TutorialManager : public Component, public TutorialSteps, public TutorialBattleSteps, public TutorialParties {
public:
    NESTED_ENUM(TutorialProgress, SignUp, Quest1, Quest2, Gasha, Max);
    NESTED_ENUM(TutorialState, None, Play, Wait, End, Connect);

    /// Seconds without input after an accepted press or a restart.
    static constexpr float TutorialEventMaskWait = 1.0f;

    /// True for everybody until the first `Initialize` of a run.
    bool isTutorialUser() const { return IsMainTutorial() || !IsGashaEnd; }
    /// Also true while no tutorial has been loaded.
    bool isTutorialPlay() const;
    bool isPlayNextPage() const { return nextPage; }
    int tutorialID() const { return _tutorialID; }
    int getPlayTutorialID() const override { return _tutorialID; }
    /// Another tutorial starts from its first step.
    void SetTutorialID(int id);
    int tutorialIndex() const { return _tutorialIndex; }

    bool IsGashaEnd = false;
    bool IsNaviCharaLoadError = false;
    /// Whether the navigator images have failed to load since the last ask. Told once: a run starts afresh only at
    /// its first login, so a lasting mark would bar every later login of the run.
    bool TakeNaviCharaLoadError() { return std::exchange(IsNaviCharaLoadError, false); }
    /// Set when the tutorial's draw has handed back to the title.
    bool tutorialActiveGashaPlay = false;
    void SetActiveGashaPlay() override { tutorialActiveGashaPlay = true; }

    // The decks lent to a tutorial user (tutorial_manager_decks.cpp). Each is empty when the step has none.

    std::vector<std::shared_ptr<PlayerUnitInfo>> tutorialUnitInfos() const;
    /// Six places in the client's order, null where empty.
    std::vector<std::shared_ptr<CharaParam>> GetTutorialCharaParam() const;
    std::vector<std::shared_ptr<PartyData>> GetTutorialPartyData() const override;

    // Start and end.

    /// Asks the server for the step; `onError` runs when the server refuses to tell it.
    void GetTutorialProgress(Callback<void()> callback, Callback<void()> onError = {});
    /// Starts afresh and queues the load of all tutorials.
    void Initialize();
    /// Forgets the step last started, as after a reboot.
    void ResetData() { _current = nullptr; }
    void CloseQuestTutorialEvent() override;
    void TutorialEnd();
    void OpenToTitleDialog(Callback<void()> callBack) override;
    void DebugTutorialSkip(Callback<void()> callback);

    // Playing.

    void PlayTutorialEvent() override { PlayTutorialEvent(!IsMainTutorial() && IsGashaEnd); }
    void PlayTutorialEvent(bool skippable);
    void PlayTutorialEventFromDescription(int tutorialId, bool isSequence);
    void PlayNextEvent();
    void PlayNextPageEvent();
    void NextLocalTutorial() { ++_tutorialIndex; }
    void RestartPlayEvent() override;
    void OnSkip();

    // Buttons.

    /// Buttons that are gone are forgotten, as every scene brings new ones.
    bool AddListenerEvent(const Tracked& button) override;
    size_t listenedButtons() const { return _tutorialListenerIdList.size(); }
    void ListenerButtonEvent(int instanceId) override;
    void ListenerButtonEvent(int instanceId, TransitMode transitMode) override;
    /// False when it was the last one already: one button never advances two steps running.
    bool SetLastPlayButtonInstanceId(int instanceId) {
        return std::exchange(_lastButtonInstanceId, instanceId) != instanceId;
    }
    void StartEventSystemMask();

    // Data and the dialog (tutorial_manager_dialogs.cpp).

    void SetTutorialDataList(const std::vector<std::shared_ptr<TutorialData>>& list);
    bool IsExistTutorialData(int tutorialId) const { return GetTutorialData(tutorialId) != nullptr; }
    std::shared_ptr<TutorialData> GetTutorialData(int tutorialId) const;
    /// Of the current tutorial, or of another.
    Routine LoadTutorialData() override { return LoadInvasionData(_tutorialID); }
    Routine LoadInvasionData(int tutorialId);
    void UnloadAll();

    void SetBattleData(TutorialParamData step, Callback<void()> onClick) override;
    void NextTutorialBattleFromBackkey(Callback<void()> action) override {
        nextTutorialBattleFromBackkey = std::move(action);
    }
    /// Lets the dialog go and then plays the next step. With no dialog open these do nothing at all.
    void ReleaseData() { ReleaseData(Bind(&TutorialManager::PlayNextEvent), false); }
    void ReleaseData(Callback<void()> onClose, bool isDestroy) override;

private:
    COMPONENT(TutorialManager, Component);
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;

    bool IsMainTutorial() const;
    std::shared_ptr<const TutorialParamData> GetTutorialParamData() const;
    void Perform(const TutorialParamData& step);
    void EndTutorialEvent();
    void ForgetPosition();
    bool CheckListenerButtonEvent(int instanceId);
    void OnClickButtonAddListener();
    void NextTutorialFromBackkey();
    Routine waitEventSystemMask();

    Routine LoadTutorialDataList();
    void SetData(TutorialParamData step, Callback<void()> onClick);
    Routine SetDialog(TutorialParamData step, Callback<void()> onClick);
    Routine SetBattleDialog(TutorialParamData step, Callback<void()> onClick);
    void OpenDialog();
    Vec2 Adjust(Vec2 point, FocusPivot pivotX, FocusPivotY pivotY) const;
    void FinishDialog(const TutorialParamData& step);
    void PlayVoice(const TutorialParamData& step) const;

    TutorialState tutorialState = TutorialState::None;
    /// The step waits for a press that turns the page; and, once turned, for the new page to start.
    bool nextPage = false;
    bool nextEvent = false;
    bool _skippable = false;
    bool _isSequence = false;
    int _tutorialID = 0;
    int _tutorialIndex = 0;
    int _prevTutorialID = -1;
    int _prevTutorialIndex = -1;
    /// The step last started.
    std::shared_ptr<const TutorialParamData> _current;
    std::vector<std::shared_ptr<TutorialData>> _tutorialDataList;
    std::shared_ptr<const Response_tutorial> _progress;

    /// The buttons with a listener, by instance id.
    std::unordered_map<int, Life> _tutorialListenerIdList;
    /// How many were there when those gone were last forgotten.
    size_t _listenersKept = 0;
    int _lastButtonInstanceId = 0;
    RoutineHandle _inputMask;

    Ref<WholeBodyDialog> wholeBodyDialog;
    Callback<void()> nextTutorialBattleFromBackkey;
    std::map<int, std::shared_ptr<Texture>> m_texCache;
    /// A sheet's position is its voice channel.
    std::vector<std::string> m_voiceCache;
    /// Loads of portraits under way, which a dialog waits for.
    int _pendingLoads = 0;
    /// Run one at a time, a step each frame, so that a dialog never sees the release that caused it.
    std::deque<Routine> tutorialQueue;
};

} // namespace drevan
