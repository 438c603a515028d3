/*
 * Plays the tutorial as a list of steps, for new players and for guides opened later. _tutorialID
 * selects a tutorial and _tutorialIndex the place in it; PlayTutorialEvent looks up the step there
 * and Perform acts on its category. Button presses come in through ListenerButtonEvent and move
 * the place on, with nextPage and nextEvent holding back a move that is not due. A step that sets
 * the state to End makes EndTutorialEvent clean up and choose the next id.
 */
#include "title/tutorial/tutorial_manager.h"

#include <algorithm>

#include "data/text/localize.h"
#include "shell/game_manager.h"
#include "shell/shared_objects_exists.h"
#include "shell/shared_objects_guides.h"
#include "title/guides/description_manager.h"
#include "title/tutorial/tutorial_calls.h"
#include "title/tutorial/whole_body_dialog.h"
#include "ui/dialogs/flexible_dialog.h"

namespace drevan {

SCHEMA(TutorialManager);

namespace {

// The highest step that still counts as the main tutorial.
constexpr int kLastMainStep = int(TutorialManager::TutorialProgress::Gasha);

/// The hub's tutorial answers for the rest of the game.
class HubTutorialStateLink : public TutorialStateLink {
public:
    bool IsTutorialUser() const override {
        // Answers false while the hub or its manager does not exist, so callers may ask at any
        // time.
        return HubExists() && GuideHub().tutorialManager && GuideHub().tutorialManager->isTutorialUser();
    }
    bool IsTutorialPlay() const override {
        return HubExists() && GuideHub().tutorialManager && GuideHub().tutorialManager->isTutorialPlay();
    }
};

// Inside the manager's methods the name tutorialState means the class's own member, not this
// object.
const TutorialStateLink::Maker tutorialState{
    []() -> std::unique_ptr<TutorialStateLink> { return std::make_unique<HubTutorialStateLink>(); }};

} // namespace

void TutorialManager::OnCreate() {
    TutorialSteps::Register(this);
    TutorialBattleSteps::Register(this);
    TutorialParties::Register(this);
}

// Has to withdraw whatever OnCreate registered, or the registries would keep pointing at a
// destroyed manager.
void TutorialManager::OnDestroy() {
    TutorialSteps::Unregister(this);
    TutorialBattleSteps::Unregister(this);
    TutorialParties::Unregister(this);
}

bool TutorialManager::IsMainTutorial() const {
    // Both the local id and the step last reported by the server must lie within the main
    // tutorial. Before the first reply the local id decides alone.
    return _tutorialID <= kLastMainStep && (!_progress || _progress->step <= kLastMainStep);
}

bool TutorialManager::isTutorialPlay() const {
    // An index past the last entry also counts as playing: with three entries, index 3 does. So
    // does an empty list, as 0 >= 0, which is the case right after Initialize clears it.
    return tutorialState == TutorialState::Play || _tutorialIndex >= std::ssize(_tutorialDataList);
}

void TutorialManager::SetTutorialID(int id) {
    // An id of 12000 becomes 9999 and -1 becomes 0. The place in the list goes back to the start
    // only when the id really changes; setting the same id again keeps it.
    id = Clamp(id, 0, 9999);
    if (std::exchange(_tutorialID, id) != id) {
        _tutorialIndex = 0;
    }
}

void TutorialManager::GetTutorialProgress(Callback<void()> callback, Callback<void()> onError) {
    QvApi::Call_tutorial({}, Bind([this, callback, onError](bool success, std::shared_ptr<Response_tutorial> response) {
                             if (!success) {
                                 onError();
                                 return;
                             }
                             // The step has to be read before the response is moved away. Both are
                             // stored before the callback, which may ask for them; a failed call
                             // leaves the old values.
                             SetTutorialID(response->step);
                             _progress = std::move(response);
                             callback();
                         }));
}

void TutorialManager::Initialize() {
    tutorialState = TutorialState::None;
    nextPage = nextEvent = false;
    ForgetPosition();
    _tutorialDataList.clear();
    IsNaviCharaLoadError = false;
    IsGashaEnd = true;
    tutorialQueue.push_back(LoadTutorialDataList());
}

void TutorialManager::ForgetPosition() {
    _tutorialIndex = 0;
    // SetTutorialID keeps ids at 0 or above, so -1 matches no position and the next
    // PlayTutorialEvent is not taken for a repeat.
    _prevTutorialID = _prevTutorialIndex = -1;
}

void TutorialManager::PlayTutorialEvent(bool skippable) {
    if (!isTutorialUser() && !GuideHub().descriptionManager->IsTutorialFromDescription()) {
        return;
    }
    // Several callers may ask for the same position; it plays once, until the id or the index
    // moves or ForgetPosition clears the marks.
    if (_tutorialID == _prevTutorialID && _tutorialIndex == _prevTutorialIndex) {
        return;
    }
    nextPage = nextEvent = false;
    // A guide played as a sequence cannot be skipped, even when the caller allows it.
    _skippable = skippable && !_isSequence;
    // Noted before Perform, which can play further steps from within. Noted afterwards, this older
    // position would overwrite theirs.
    _prevTutorialID = _tutorialID;
    _prevTutorialIndex = _tutorialIndex;
    // The local copy still stands for this step when a nested call has replaced _current.
    if (const auto step = _current = GetTutorialParamData()) {
        Perform(*step);
        EndTutorialEvent();
    }
}

void TutorialManager::Perform(const TutorialParamData& step) {
    using enum TutorialCategory;
    switch (step.category) {
    case StartEvent:
        tutorialState = TutorialState::Play;
        // Goes on to the following step at once, from inside this call. The guard in PlayNextEvent
        // lets it pass because PlayTutorialEvent has just cleared both flags.
        PlayNextEvent();
        break;
    case TouchEvent:
        tutorialState = TutorialState::Play;
        SetData(step, Bind([this] { ReleaseData(); }));
        break;
    case PageEvent:
    case FocusEvent:
    case FocusBtlEvent:
    case SlideEvent:
        // Set for a page alone: PlayNextEvent then does nothing, and the step has to be left
        // through PlayNextPageEvent.
        nextPage = step.category == PageEvent;
        tutorialState = TutorialState::Play;
        SetData(step, nullptr);
        break;
    case Wait:
        tutorialState = TutorialState::Wait;
        ReleaseData(nullptr, false);
        break;
    case EndEvent: tutorialState = TutorialState::End; break;
    case Connect: tutorialState = TutorialState::Connect; break;
    case DescriptionEvent:
        GuideHub().descriptionManager->PlayDescriptionDisplayEvent(step.descriptionId, false);
        tutorialState = TutorialState::Play;
        break;
    case None: break;
    }
}

void TutorialManager::PlayTutorialEventFromDescription(int tutorialId, bool isSequence) {
    SetTutorialID(tutorialId);
    // Has to be set before the call below, which reads it to decide whether the step can be
    // skipped.
    _isSequence = isSequence;
    PlayTutorialEvent(true);
}

void TutorialManager::PlayNextEvent() {
    if (!nextPage && !nextEvent) {
        NextLocalTutorial();
        PlayTutorialEvent(_skippable);
    }
}

// Leaves the page and moves to the next position without playing it. nextEvent then holds back
// both this method and PlayNextEvent until RestartPlayEvent, or a PlayTutorialEvent that passes
// its checks, clears it.
void TutorialManager::PlayNextPageEvent() {
    if (nextPage && !nextEvent) {
        nextPage = false;
        nextEvent = true;
        ReleaseData();
        NextLocalTutorial();
    }
}

void TutorialManager::RestartPlayEvent() {
    // With either flag still set, PlayNextEvent would do nothing.
    nextPage = nextEvent = false;
    PlayNextEvent();
    StartEventSystemMask();
}

void TutorialManager::CloseQuestTutorialEvent() {
    if (isTutorialUser()) {
        TutorialEnd();
    }
}

void TutorialManager::TutorialEnd() {
    // EndTutorialEvent acts in this state only, so it must be set first.
    tutorialState = TutorialState::End;
    EndTutorialEvent();
}

void TutorialManager::EndTutorialEvent() {
    // Each step that led straight to the end comes back through here; only the first may act.
    if (tutorialState != TutorialState::End) {
        return;
    }
    tutorialState = TutorialState::None;
    // The last main step does not advance the id here; it only lowers IsGashaEnd. For a tutorial
    // player any other step moves on by one, say from 3 to 4, and for anyone else the id stays.
    if (_tutorialID == kLastMainStep) {
        IsGashaEnd = false;
    } else if (isTutorialUser()) {
        SetTutorialID(_tutorialID + 1);
    }
    // A guide keeps its id, so without this the same guide could be taken for a repeat when it is
    // opened again.
    ForgetPosition();
    if (wholeBodyDialog) {
        wholeBodyDialog->ForceReleaseDialog(nullptr);
    }
    UnloadAll();

    DescriptionManager& guides = *GuideHub().descriptionManager;
    // The end of a sequence guide is reported with a request; otherwise clearing the display data
    // is enough.
    if (guides.IsTutorialFromSequenceDescription()) {
        guides.RequestInvasionTutorialFinish();
    } else {
        guides.ClearDescriptionDisplayData();
    }
}

void TutorialManager::OnSkip() {
    // Emptied first, so that nothing still queued is left to run after the skip. The end itself
    // follows as the callback of the release.
    tutorialQueue.clear();
    ReleaseData(Bind(&TutorialManager::TutorialEnd), false);
}

void TutorialManager::NextTutorialFromBackkey() {
    // The back key stands in for a touch only; steps that wait for a certain button or page ignore
    // it.
    if (_current && _current->category == TutorialCategory::TouchEvent) {
        ReleaseData();
    }
}

void TutorialManager::OpenToTitleDialog(Callback<void()> callBack) {
    IsGashaEnd = true;
    tutorialState = TutorialState::None;
    const auto dialog = DialogManager::CreateDialog(DialogSizeType::S);
    dialog->CreateCloseDialog("", Localize("TUTORIAL_200_H01"), Localize("HO_BTN_03"), [callBack](int) { callBack(); });
}

void TutorialManager::DebugTutorialSkip(Callback<void()> callback) {
    constexpr int kSkipped = 7;
    Request_tutorial_AvatarInfo request;
    request.avatarUnitId = 8015;
    request.avatarUnitName = "Tester";
    QvApi::Call_tutorial_updatestep7(request, Bind([this, callback](bool success, std::shared_ptr<QvApiResponseBase>) {
                                         // The local step changes only once the server has
                                         // accepted it, and on a failure the callback does not
                                         // run.
                                         if (success) {
                                             _tutorialID = kSkipped;
                                             tutorialState = TutorialState::None;
                                             callback();
                                         }
                                     }));
}

// Returns true only when the button's id is new to the list, so a caller can tell whether it still
// has to attach its listener.
bool TutorialManager::AddListenerEvent(const Tracked& button) {
    // Forgetting the gone ones whenever the list has doubled keeps it to about twice the buttons that live.
    constexpr size_t kFewest = 256;
    // With 300 entries kept by the last sweep the next comes at 600; with 100 kept it comes at
    // 256, as the minimum is larger than 200.
    if (_tutorialListenerIdList.size() >= std::max(2 * _listenersKept, kFewest)) {
        std::erase_if(_tutorialListenerIdList, [](const auto& entry) { return !entry.second.alive(); });
        _listenersKept = _tutorialListenerIdList.size();
    }
    return _tutorialListenerIdList.try_emplace(button.instanceId(), button.life()).second;
}

bool TutorialManager::CheckListenerButtonEvent(int instanceId) {
    // The press is recorded as the last one only while a tutorial or a guide is active, because
    // the second half is not evaluated otherwise.
    return (isTutorialUser() || GuideHub().descriptionManager->CheckDescriptionId()) &&
           SetLastPlayButtonInstanceId(instanceId);
}

void TutorialManager::ListenerButtonEvent(int instanceId) {
    if (CheckListenerButtonEvent(instanceId)) {
        OnClickButtonAddListener();
    }
}

void TutorialManager::ListenerButtonEvent(int instanceId, TransitMode transitMode) {
    // The page is tested last, so a press on another page is still recorded although it does not
    // move the tutorial on.
    if (CheckListenerButtonEvent(instanceId) && isTutorialPlayPage(transitMode)) {
        OnClickButtonAddListener();
    }
}

void TutorialManager::OnClickButtonAddListener() {
    if (!_current) {
        return;
    }
    if (_current->category == TutorialCategory::FocusEvent) {
        PlayNextEvent();
    } else if (_current->category == TutorialCategory::PageEvent) {
        PlayNextPageEvent();
    }
    // Input is masked after a press in any category, even one that leaves the step as it is.
    StartEventSystemMask();
}

void TutorialManager::StartEventSystemMask() {
    // An earlier wait must stop first, or its end would switch input back on in the middle of the
    // new one.
    _inputMask.Stop();
    _inputMask = StartRoutine(waitEventSystemMask());
}

Routine TutorialManager::waitEventSystemMask() {
    GameManager::Instance().SetEventSystem(false);
    co_await Seconds(TutorialEventMaskWait);
    GameManager::Instance().SetEventSystem(true);
}

} // namespace drevan
