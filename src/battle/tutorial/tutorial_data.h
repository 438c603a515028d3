#pragma once

#include "assets/sound/sound_ids.h"
#include "engine/core/schema.h"

namespace drevan {

ENUM(TutorialCategory, None, StartEvent, TouchEvent, PageEvent, Wait, EndEvent, Connect, FocusEvent, FocusBtlEvent,
     SlideEvent, DescriptionEvent);
ENUM(TutorialNaviEntry, Top = 1, Center, Bottom);
/// The way an arrow points.
ENUM(TutorialCursorPos, Topt, Bottom, BottomRight, TopRight);
/// The edge of the screen that a coordinate is measured from.
ENUM(FocusPivot, Left, Center, Right);
ENUM(FocusPivotY, Top, Middle, Bottom);

/// One step of a tutorial. Coordinates are canvas units, y up.
struct TutorialParamData {
    enum NeighborNavi { BeforeNobody, BeforeLeft, BeforeRight, AfterNobody, AfterLeft, AfterRight, Max };
    static constexpr int NUM_BATTLE_CURSOR = 6;

    bool IsUseNaviWindow() const { return largeNaviLeftId > 0 || largeNaviRightId > 0; }

    TutorialCategory category = TutorialCategory::StartEvent;

    bool isCursor = false;
    TutorialCursorPos cursorPos = TutorialCursorPos::Bottom;
    float cursorFromX = 0;
    float cursorFromY = 0;

    /// The hole in the mask, by its centre; all four 0 for none.
    float focusPosX = 0;
    float focusPosY = 0;
    float focusWidth = 0;
    float focusHeight = 0;
    /// The control that the hole frames, wherever the layout puts it, in place of the rectangle above: object names
    /// joined by "/", each at any depth below the one before. The rectangle stands until the control shows.
    std::string focusTarget;
    bool isMask = true;
    /// Shows the frame. In a battle: places the hole and lets presses through it.
    bool isFocus = false;
    /// In percent.
    float focusMaskAlpha = 100;
    FocusPivot focusPivot = FocusPivot::Center;
    FocusPivotY focusPivotY = FocusPivotY::Middle;

    TutorialNaviEntry naviEntry = TutorialNaviEntry::Top;
    /// A further offset of a bare balloon from its `naviEntry` place, y up: for a page with no room at that place.
    float naviAdjustY = 0;
    /// The key of the step's text.
    std::string navigateLangId;
    /// In a battle, the text itself.
    std::string navigateMemo;

    // The guides' portraits. The active one is the speaker; an id of 0 is nobody.
    bool largeNaviLeftActive = false;
    int largeNaviLeftAdjustX = 0;
    int largeNaviLeftId = 0;
    bool largeNaviRightActive = false;
    int largeNaviRightAdjustX = 0;
    int largeNaviRightId = 0;

    bool isUseVoice = false;
    std::string voiceFileName;
    VoiceCueId voiceCueId = VoiceCueId::None;
    /// The guide pop-up of a `DescriptionEvent`.
    int descriptionId = 0;

    // A battle's arrows.
    std::vector<TutorialCursorPos> battleCursorPos;
    std::vector<float> battleCursorFromX;
    std::vector<float> battleCursorFromY;
    std::vector<FocusPivotY> battleFocusPivotY;

    /// The guides of the steps before and after, by `NeighborNavi`.
    std::array<int, NeighborNavi::Max> neighborNaviId{};

    RECORD(TutorialParamData);
};

/// One tutorial, from the archive "tutorial".
struct TutorialData : Asset {
    using Categorys = TutorialCategory;
    /// The navigators' faces, as a step's `largeNaviLeftId` and `largeNaviRightId` name them.
    NESTED_ENUM(FaceUnitId, Non, Merrin, Dask);

    /// The guides to load: those of the steps, and those of the tutorial's battle.
    std::vector<int> GetUseNaviIdList() const;
    std::vector<std::string> GetUseVoiceList() const;
    /// Tells each step with a guide about the guides of its neighbours.
    void AddExtendNaviData();

    /// It serves the tutorial of this number plus one.
    int tutorialId = 0;
    std::vector<TutorialParamData> tutorialDataList;

    RECORD(TutorialData);
};

} // namespace drevan
