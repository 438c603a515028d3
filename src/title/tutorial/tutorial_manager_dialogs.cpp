#include "assets/archive/asset_bundle_load_manager.h"
#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/scene/ui_rect.h"
#include "shell/util/scope_exit.h"
#include "title/tutorial/tutorial_manager.h"
#include "title/tutorial/whole_body_dialog.h"
#include "ui/widgets/set_canvas_bounds.h"

namespace drevan {

namespace {

/// How far above or below the middle a balloon stands.
constexpr float kBalloonOffset = 300;
/// How far above their place her words stand in a battle: over the field, clear of the slots and the AP
/// in their corners, which she often speaks of.
constexpr float kBattleTalkRise = 200;
/// Her portrait rises less than her words, so that she stands below the totals at the top left.
constexpr float kBattleGuideRise = 130;
/// A battle's balloon in the middle hangs from below it, under the enemies, whose feet stand at the middle or a little
/// below it on every screen, and under the ring round the one aimed at: what it speaks of stays in sight.
constexpr float kBattleBalloonDrop = 50;
/// When arrows point down at the slots, the balloon hangs higher, so that it leaves them room; the enemies' feet and
/// the ring may then show only in part.
constexpr float kBattleBalloonDropOverArrows = 10;

} // namespace

void TutorialManager::OnFrame() {
    if (tutorialQueue.empty()) {
        return;
    }
    // Off the queue while it runs, so that one that throws does not stall the rest.
    Routine head = std::move(tutorialQueue.front());
    tutorialQueue.pop_front();
    if (head.Poll()) {
        tutorialQueue.push_front(std::move(head));
    }
}

Routine TutorialManager::LoadTutorialDataList() {
    const auto operation = AssetBundleManager::LoadAssetAsync<TutorialData>("tutorial");
    const ArchiveLease lease(operation);
    co_await operation;
    if (operation) {
        SetTutorialDataList(operation->GetAllAssets<TutorialData>());
    }
}

void TutorialManager::SetTutorialDataList(const std::vector<std::shared_ptr<TutorialData>>& list) {
    for (const auto& data : list) {
        data->AddExtendNaviData();
        _tutorialDataList.push_back(data);
    }
}

std::shared_ptr<TutorialData> TutorialManager::GetTutorialData(int tutorialId) const {
    const auto found =
        std::ranges::find_if(_tutorialDataList, [&](const auto& data) { return data->tutorialId == tutorialId - 1; });
    return found == _tutorialDataList.end() ? nullptr : *found;
}

std::shared_ptr<const TutorialParamData> TutorialManager::GetTutorialParamData() const {
    const auto data = GetTutorialData(_tutorialID);
    if (!data || _tutorialIndex >= std::ssize(data->tutorialDataList)) {
        return nullptr;
    }
    return {data, &data->tutorialDataList[_tutorialIndex]};
}

Routine TutorialManager::LoadInvasionData(int tutorialId) {
    const auto data = GetTutorialData(tutorialId);
    if (!data) {
        co_return;
    }
    // A dialog waits for the load to end, not for every portrait: one that fails is shown as nobody.
    ++_pendingLoads;
    const ScopeExit ended(Bind([this] { --_pendingLoads; }));

    m_voiceCache = data->GetUseVoiceList();
    for (int channel = 0; channel < std::ssize(m_voiceCache); ++channel) {
        co_await Sound().LoadCharacterVoice(m_voiceCache[channel], channel, false);
    }
    for (const int id : data->GetUseNaviIdList()) {
        if (!m_texCache.contains(id)) {
            co_await AssetBundleLoadManager::LoadNavigationChara(id, Bind([this, id](std::shared_ptr<Texture> texture) {
                                                                     if (texture) {
                                                                         m_texCache[id] = std::move(texture);
                                                                     }
                                                                 }),
                                                                 Bind([this] { IsNaviCharaLoadError = true; }));
        }
    }
}

void TutorialManager::UnloadAll() {
    m_texCache.clear();
    for (int channel = 0; channel < std::ssize(m_voiceCache); ++channel) {
        Sound().StopVoice(m_voiceCache[channel], channel);
        Sound().DisposeCueInfo(m_voiceCache[channel], channel);
    }
    m_voiceCache.clear();
}

void TutorialManager::PlayVoice(const TutorialParamData& step) const {
    const auto sheet = std::ranges::find(m_voiceCache, step.voiceFileName);
    if (step.isUseVoice && sheet != m_voiceCache.end() && Sound().IsLoadedCueSheet(*sheet)) {
        Sound().PlayVoice(*sheet, step.voiceCueId, int(sheet - m_voiceCache.begin()));
    }
}

void TutorialManager::SetData(TutorialParamData step, Callback<void()> onClick) {
    tutorialQueue.push_back(SetDialog(std::move(step), std::move(onClick)));
}

void TutorialManager::SetBattleData(TutorialParamData step, Callback<void()> onClick) {
    tutorialQueue.push_back(SetBattleDialog(std::move(step), std::move(onClick)));
}

void TutorialManager::ReleaseData(Callback<void()> onClose, bool isDestroy) {
    if (wholeBodyDialog) {
        wholeBodyDialog->ReleaseDialog(std::move(onClose), isDestroy);
    }
}

Routine TutorialManager::SetDialog(TutorialParamData step, Callback<void()> onClick) {
    const bool focusTap = !_current || (_current->category != TutorialCategory::TouchEvent &&
                                        _current->category != TutorialCategory::FocusBtlEvent);
    ReleaseData(nullptr, false);
    co_await Until([this] { return _pendingLoads == 0; });

    if (!wholeBodyDialog || wholeBodyDialog->object().doomed()) {
        OpenDialog();
    }
    WholeBodyDialog& dialog = *wholeBodyDialog;
    dialog.SetBackkeyAction(Bind(&TutorialManager::NextTutorialFromBackkey));
    dialog.SetUnitTexture(m_texCache);
    dialog.CreateDialog(step, Localize(step.navigateLangId), onClick,
                        _skippable ? Callback<void()>(Bind(&TutorialManager::OnSkip)) : nullptr);
    dialog.CreateFocus(Adjust({step.focusPosX, step.focusPosY}, step.focusPivot, step.focusPivotY),
                       {step.focusWidth, step.focusHeight}, step.isFocus, focusTap);
    if (step.isCursor) {
        dialog.CreateArrow(0, step.cursorPos,
                           Adjust({step.cursorFromX, step.cursorFromY}, step.focusPivot, step.focusPivotY));
    }
    if (!step.focusTarget.empty()) {
        dialog.FrameControl(step.focusTarget);
    }
    FinishDialog(step);
}

Routine TutorialManager::SetBattleDialog(TutorialParamData step, Callback<void()> onClick) {
    if (wholeBodyDialog) {
        wholeBodyDialog->ForceReleaseDialog(nullptr);
    }
    OpenDialog();
    WholeBodyDialog& dialog = *wholeBodyDialog;
    dialog.SetBackkeyAction(nextTutorialBattleFromBackkey);
    dialog.SetUnitTexture(m_texCache);
    dialog.CreateDialog(step, step.navigateMemo, onClick, nullptr);
    const Vec2 centre = Adjust({step.focusPosX, step.focusPosY}, step.focusPivot, step.focusPivotY);
    dialog.CreateFocus(step.isFocus ? centre : Vec2(0), {step.focusWidth, step.focusHeight}, false, step.isFocus);

    const int arrows = std::min(int(step.battleCursorPos.size()), TutorialParamData::NUM_BATTLE_CURSOR);
    bool arrowsDownBelow = false;
    for (int i = 0; step.isCursor && i < arrows; ++i) {
        const Vec2 place = Adjust({step.battleCursorFromX.at(i), step.battleCursorFromY.at(i)}, step.focusPivot,
                                  step.battleFocusPivotY.at(i));
        dialog.CreateArrow(i, step.battleCursorPos[i], place);
        arrowsDownBelow |= step.battleCursorPos[i] == TutorialCursorPos::Bottom && place.y < 0;
    }
    FinishDialog(step);
    if (step.largeNaviLeftActive || step.largeNaviRightActive) {
        dialog.DialogPosition({0, kBattleTalkRise});
        dialog.RaiseGuides(kBattleGuideRise);
    } else if (step.naviEntry == TutorialNaviEntry::Center) {
        dialog.DialogPosition({0, -(arrowsDownBelow ? kBattleBalloonDropOverArrows : kBattleBalloonDrop)});
    }
    co_return;
}

void TutorialManager::OpenDialog() {
    wholeBodyDialog = DialogManager::CreateWholeBodyDialog(SetCanvasBounds::RenderMode::StretchSafeArea);
}

Vec2 TutorialManager::Adjust(Vec2 point, FocusPivot pivotX, FocusPivotY pivotY) const {
    const Vec2 half = wholeBodyDialog->object().rect()->size() / 2.0f;
    const Vec2 edge((pivotX == FocusPivot::Right) - (pivotX == FocusPivot::Left),
                    (pivotY == FocusPivotY::Top) - (pivotY == FocusPivotY::Bottom));
    return point + edge * half;
}

void TutorialManager::FinishDialog(const TutorialParamData& step) {
    if (step.largeNaviLeftActive || step.largeNaviRightActive) {
        wholeBodyDialog->DialogPosition(Vec2(0));
    } else if (IsEnumerator(step.naviEntry)) {
        const int rowsAboveCentre = int(TutorialNaviEntry::Center) - int(step.naviEntry);
        wholeBodyDialog->DialogPosition({0, kBalloonOffset * float(rowsAboveCentre) + step.naviAdjustY});
    }
    PlayVoice(step);
}

} // namespace drevan
