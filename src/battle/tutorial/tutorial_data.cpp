/*
 * Gathers what a tutorial must load, the guides and the voice files, from its steps, and links
 * neighbouring steps so that each knows the guides shown before and after it.
 */
#include "battle/tutorial/tutorial_data.h"

#include <algorithm>

namespace drevan {

// `neighborNaviId` is left out, as AddExtendNaviData derives it from the steps.
SCHEMA(TutorialParamData,
       FIELDS(category, isCursor, cursorPos, cursorFromX, cursorFromY, focusPosX, focusPosY, focusWidth, focusHeight,
              focusTarget, isMask, isFocus, focusMaskAlpha, naviEntry, naviAdjustY, navigateLangId, navigateMemo,
              focusPivot, focusPivotY, largeNaviLeftActive, largeNaviLeftAdjustX, largeNaviLeftId, largeNaviRightActive,
              largeNaviRightAdjustX, largeNaviRightId, isUseVoice, voiceFileName, voiceCueId, descriptionId,
              battleCursorPos, battleCursorFromX, battleCursorFromY, battleFocusPivotY));
SCHEMA(TutorialData, FIELDS(tutorialId, tutorialDataList));

std::vector<int> TutorialData::GetUseNaviIdList() const {
    std::vector<int> ids;
    const auto add = [&ids](int id) {
        // Skips 0, which is nobody, and ids already listed, so the order is that of first use.
        if (id > 0 && std::ranges::find(ids, id) == ids.end()) {
            ids.push_back(id);
        }
    };
    for (const TutorialParamData& step : tutorialDataList) {
        add(step.largeNaviLeftId);
        add(step.largeNaviRightId);
    }
    // These guides come on top of those the steps name. Tutorial 0 with steps naming 1 and 2 gives
    // 1, 2, 4.
    if (tutorialId == 0) {
        add(1);
        add(4);
    } else if (tutorialId == 1) {
        add(3);
    }
    return ids;
}

// Unlike the guides, a file that several steps use is listed once for each of them.
std::vector<std::string> TutorialData::GetUseVoiceList() const {
    std::vector<std::string> sheets;
    for (const TutorialParamData& step : tutorialDataList) {
        if (step.isUseVoice) {
            sheets.push_back(step.voiceFileName);
        }
    }
    return sheets;
}

void TutorialData::AddExtendNaviData() {
    using enum TutorialParamData::NeighborNavi;
    for (size_t i = 1; i < tutorialDataList.size(); ++i) {
        TutorialParamData& before = tutorialDataList[i - 1];
        TutorialParamData& step = tutorialDataList[i];
        // Both steps need a guide. Otherwise their entries for each other are not written and keep
        // the 0 they start with, as do the first step's "before" and the last step's "after".
        if (before.IsUseNaviWindow() && step.IsUseNaviWindow()) {
            step.neighborNaviId[BeforeLeft] = before.largeNaviLeftId;
            step.neighborNaviId[BeforeRight] = before.largeNaviRightId;
            before.neighborNaviId[AfterLeft] = step.largeNaviLeftId;
            before.neighborNaviId[AfterRight] = step.largeNaviRightId;
        }
    }
}

} // namespace drevan
