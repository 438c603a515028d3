// The two tutorial battles: their scripts, and what each step shows and unlocks.

#include <algorithm>

#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/flow/battle_manager.h"
#include "battle/hud/attack_button.h"
#include "battle/hud/battle_ui.h"
#include "battle/tutorial/tutorial_battle_steps.h"
#include "battle/tutorial/tutorial_data.h"
#include "data/text/localize.h"
#include "ui/guides/tutorial_steps.h"

namespace drevan {

namespace {

using Mode = AttackButton::TutorialButtonMode;
using Content = BattleManager::TutorialContent;
using CursorPoint = BattleManager::TutorialCursor;
using Point = TutorialPoint;
using Cursor = TutorialCursorPos;

constexpr int kMerrin = int(TutorialData::FaceUnitId::Merrin);

} // namespace

// A step's own settings.

void BattleManager::TutorialContent::SetCursorEx(bool isCursor, const std::vector<TutorialCursor>& cursors) {
    TutorialParamData& data = *paramData;
    data.isCursor = isCursor;
    for (const TutorialCursor& cursor : cursors) {
        data.battleCursorPos.push_back(cursor.kind);
        data.battleCursorFromX.push_back(cursor.at.x);
        data.battleCursorFromY.push_back(cursor.at.y);
        data.battleFocusPivotY.push_back(cursor.pivot);
    }
    data.focusPivot = FocusPivot::Center;
    data.focusPivotY = FocusPivotY::Middle;
}

void BattleManager::TutorialContent::SetCursor(bool isCursor, TutorialCursor cursor) {
    SetCursorEx(isCursor, {cursor});
}

// The size matters beyond drawing: NextTutorialBattleFromBackkey accepts the back key only for
// steps whose width and height are both 0.
void BattleManager::TutorialContent::SetFocus(bool isFocus, float x, float y, float width, float height) {
    TutorialParamData& data = *paramData;
    data.isFocus = isFocus;
    data.focusPosX = x;
    data.focusPosY = y;
    data.focusWidth = width;
    data.focusHeight = height;
}

void BattleManager::TutorialContent::Play() {
    if (const Ref<TutorialBattleSteps> navigator = TutorialBattleSteps::Existing()) {
        // A Wait step hands the navigator empty data; other categories give it their settings and
        // tap handler. Without a navigator nothing is shown, but onStart below still runs, so the
        // script keeps moving.
        if (paramData->category == TutorialCategory::Wait) {
            navigator->ReleaseData({}, true);
        } else {
            navigator->SetBattleData(*paramData, onClick);
        }
    }
    // It may play the next step, which takes this one's place: nothing of it is touched afterwards.
    if (onStart) {
        // The exchange empties the member and runs the callback from a temporary, so it fires once
        // and stays alive even when PlayNextEvent overwrites playingContent from within it.
        std::exchange(onStart, {})();
    }
}

// Builders.

BattleManager::TutorialContent BattleManager::CreateNaviProtoType(TutorialPoint checkPoint, const std::string& text,
                                                                  int leftId, int leftAdjust, int rightId,
                                                                  int rightAdjust, NaviActive active,
                                                                  Callback<void()> onClick) {
    Content content;
    content.checkPoint = checkPoint;
    content.onClick = std::move(onClick);
    content.paramData = std::make_shared<TutorialParamData>();
    TutorialParamData& data = *content.paramData;
    data.category = TutorialCategory::FocusBtlEvent;
    data.naviEntry = TutorialNaviEntry::Center;
    data.navigateMemo = text;
    data.isMask = true;
    data.focusMaskAlpha = 0;
    data.largeNaviLeftId = leftId;
    data.largeNaviRightId = rightId;
    // NaviActive is read as bits: 1 marks the left figure, 2 the right, and 3 would mark both.
    data.largeNaviLeftActive = (int(active) & 1) != 0;
    data.largeNaviRightActive = (int(active) & 2) != 0;
    // The left figure can shift only by 0 to 180 and the right one by -180 to 0. A left adjust of
    // 200 becomes 180, and one of -20 becomes 0.
    data.largeNaviLeftAdjustX = std::clamp(leftAdjust, 0, 180);
    data.largeNaviRightAdjustX = std::clamp(rightAdjust, -180, 0);
    data.focusPivot = FocusPivot::Center;
    data.focusPivotY = FocusPivotY::Middle;
    return content;
}

BattleManager::TutorialContent BattleManager::CreateNaviProtoType(TutorialPoint checkPoint, const std::string& text,
                                                                  int leftId, int rightId, NaviActive active,
                                                                  Callback<void()> onClick) {
    return CreateNaviProtoType(checkPoint, text, leftId, 0, rightId, 0, active, std::move(onClick));
}

// Both figure ids are 0 and neither is active, so the text stands without a speaker.
BattleManager::TutorialContent BattleManager::CreateNaviProtoType(TutorialPoint checkPoint, const std::string& text,
                                                                  Callback<void()> onClick) {
    return CreateNaviProtoType(checkPoint, text, 0, 0, NaviActive::NAVI_ACTIVE_NONE, std::move(onClick));
}

// A masked step with neither text nor tap handler. Since onClick is empty the back key does
// nothing, and only a reported check point or another step's callback moves the script on. The
// pointer steps are built on top of it.
BattleManager::TutorialContent BattleManager::CreateIdle(TutorialPoint checkPoint) {
    Content content;
    content.checkPoint = checkPoint;
    content.paramData = std::make_shared<TutorialParamData>();
    TutorialParamData& data = *content.paramData;
    data.category = TutorialCategory::FocusBtlEvent;
    data.naviEntry = TutorialNaviEntry::Top;
    data.isMask = true;
    data.focusMaskAlpha = 0;
    return content;
}

// Unlike an idle step this one has no mask, and its category makes Play release the navigator's
// data, so the battle runs on without a tutorial display until the next step.
BattleManager::TutorialContent BattleManager::CreateWait(TutorialPoint checkPoint) {
    Content content;
    content.checkPoint = checkPoint;
    content.paramData = std::make_shared<TutorialParamData>();
    content.paramData->category = TutorialCategory::Wait;
    content.paramData->naviEntry = TutorialNaviEntry::Top;
    content.paramData->isMask = false;
    return content;
}

BattleManager::TutorialContent BattleManager::CreateCursorProtoTypeEx(TutorialPoint checkPoint,
                                                                      const std::vector<TutorialCursor>& cursors,
                                                                      Vec4 focus, Callback<void()> onClick) {
    Content content = CreateIdle(checkPoint);
    content.onClick = std::move(onClick);
    content.SetCursorEx(true, cursors);
    content.SetFocus(true, focus.x, focus.y, focus.z, focus.w);
    // These come after SetCursorEx, which puts both pivots back to Center and Middle. Bottom is
    // needed because GetFocusPosition gives the hole's middle as a height above the bottom edge.
    content.paramData->focusPivot = FocusPivot::Center;
    content.paramData->focusPivotY = FocusPivotY::Bottom;
    return content;
}

BattleManager::TutorialContent BattleManager::CreateCursorProtoType(TutorialPoint checkPoint, Vec2 cursor, Vec4 focus,
                                                                    FocusPivotY pivot, Callback<void()> onClick) {
    return CreateCursorProtoTypeEx(checkPoint, {{Cursor::Bottom, cursor, pivot}}, focus, std::move(onClick));
}

BattleManager::TutorialContent BattleManager::CreateAllyCursorProtoType(TutorialPoint checkPoint, PartyPosType ally,
                                                                        Callback<void()> onClick) {
    return CreateCursorProtoType(checkPoint, GetCursorPosition(ally), GetFocusPosition(ally), FocusPivotY::Bottom,
                                 std::move(onClick));
}

/// A pointer at a front place stands on the button's top edge, over its middle, where it leaves the face, the AP in
/// the corner and the shift pill above the left place in sight. The back leader's pointer points down at its small
/// slot from the foot of the leader's button, which stands straight above it: a slanted one could stand only beside
/// the slot, between it and the next, and would seem to name either.
Vec2 BattleManager::GetCursorPosition(PartyPosType position) {
    // The heights follow from GetFocusPosition. The leader's button is centred at 286 and 232
    // high, so its top edge is at 286 + 116 = 402 and the pointer sits 50 above that. The small
    // slot tops out at 104 + 64 = 168, with its pointer 52 higher at 220. Places not listed get
    // the origin.
    switch (position) {
    case PartyPosType::Leader: return {0, 452};
    case PartyPosType::Left: return {-245, 452};
    case PartyPosType::Right: return {245, 452};
    case PartyPosType::SubLeader: return {-40, 220};
    default: return {0, 0};
    }
}

/// The hole left open over a place is that place's whole button, as the battle screen lays the buttons out
/// (middle and size, up from the bottom edge), so that a tap anywhere on the button the pointer marks goes through.
Vec4 BattleManager::GetFocusPosition(PartyPosType position) {
    // The holes do not overlap: the leader's spans x from -108 to 108 and the left one from -353
    // to -137, while the small slot ends at height 168, just under the leader's lower edge at 170.
    // An unlisted place gets an empty hole.
    switch (position) {
    case PartyPosType::Leader: return {0, 286, 216, 232};
    case PartyPosType::Left: return {-245, 286, 216, 232};
    case PartyPosType::Right: return {245, 286, 216, 232};
    case PartyPosType::SubLeader: return {-40, 104, 119, 128};
    default: return {0, 0, 0, 0};
    }
}

// These heights count down from the top edge and go with FocusPivotY::Top, whereas the party's
// positions count up from the bottom.
Vec2 BattleManager::GetEnemyCursorPosition(EnemyPartyPosType position) {
    switch (position) {
    case EnemyPartyPosType::Center: return {0, -290};
    case EnemyPartyPosType::Left: return {-240, -290};
    case EnemyPartyPosType::Right: return {240, -290};
    }
    return {0, 0};
}

// Building a script.

void BattleManager::InitContent() {
    contentIndex = 0;
    isLastNaviWindow = false;
    lastContent.reset();
}

// Holds the newest step back in lastContent, because its After neighbours are known only once the
// following step arrives. After adding A, B and C the queue holds A and B, and C waits for the
// next call or for EndContent.
void BattleManager::AddContent(TutorialContent content) {
    const bool isNavi = content.paramData->IsUseNaviWindow();
    // Only two navi windows in direct succession learn each other's figure ids. Any other step
    // between them breaks the link, and both keep their defaults on that side.
    if (isLastNaviWindow && isNavi && lastContent) {
        TutorialParamData& added = *content.paramData;
        TutorialParamData& last = *lastContent->paramData;
        added.neighborNaviId[TutorialParamData::BeforeLeft] = last.largeNaviLeftId;
        added.neighborNaviId[TutorialParamData::BeforeRight] = last.largeNaviRightId;
        last.neighborNaviId[TutorialParamData::AfterLeft] = added.largeNaviLeftId;
        last.neighborNaviId[TutorialParamData::AfterRight] = added.largeNaviRightId;
    }
    if (contentIndex > 0 && lastContent) {
        tutorialContents.push_back(std::move(*lastContent));
    }
    isLastNaviWindow = isNavi;
    lastContent = std::move(content);
    ++contentIndex;
}

// Has to close each script: without it the last step would stay in lastContent and never be
// played.
void BattleManager::EndContent() {
    if (lastContent) {
        tutorialContents.push_back(std::move(*lastContent));
        lastContent.reset();
    }
    ++contentIndex;
}

std::string BattleManager::GetTutorialString(std::string_view key) {
    return Localize(key);
}

void BattleManager::ChangeTutorialAttackButtonMode(int mode) {
    if (_battleUI) {
        _battleUI->ChangeTutorialAttackButtonMode(mode);
    }
}

void BattleManager::ChangeTutorialButtonMode(PartyPosType position, int mode) {
    if (_battleUI) {
        if (const Ref<AttackButton> button = _battleUI->GetAttackButton(position)) {
            button->ChangeTutorialButtonMode(Mode(mode));
        }
    }
}

// Playing.

void BattleManager::InitializeTutorial() {
    if (!IsTutorial()) {
        return;
    }
    isAutoPlay = false;
    tutorialContents.clear();
    playingContent.reset();
    // An ID of 1 or less builds the first script, and 2 or more the second. The queue is cleared
    // before this, so starting again does not append to an older script.
    if (TutorialSteps::Instance().getPlayTutorialID() < 2) {
        InitializeTutorial1();
    } else {
        InitializeTutorial2();
    }
    TutorialBattleSteps::Instance().NextTutorialBattleFromBackkey(Bind(&BattleManager::NextTutorialBattleFromBackkey));
}

// Only the front step's check point is compared, and a report that does not match is dropped, not
// remembered. An event therefore has to arrive while its step is at the front, and one report
// starts one step, plus whatever that step's onStart plays.
void BattleManager::RequestNextTutorial(TutorialPoint checkPoint) {
    if (!IsTutorial() || tutorialContents.empty() || tutorialContents.front().checkPoint != checkPoint) {
        return;
    }
    PlayNextEvent();
}

bool BattleManager::IsTutorialCommandAwaited() const {
    if (!IsTutorial()) {
        return false;
    }
    // Looks ahead through the queued steps, leaving out the one now playing. Skill or Shift found
    // first means true, a turn check point found first means false, and others such as None, Idle
    // and NothingAP are passed over.
    for (const TutorialContent& content : tutorialContents) {
        switch (content.checkPoint) {
        case TutorialPoint::Skill:
        case TutorialPoint::Shift: return true;
        case TutorialPoint::PlayerTurn:
        case TutorialPoint::PlayerTurnEnd:
        case TutorialPoint::EnemyTurn:
        case TutorialPoint::ChangeTurn: return false;
        default: break;
        }
    }
    return false;
}

void BattleManager::PlayNextEvent() {
    if (tutorialContents.empty()) {
        return;
    }
    // The step leaves the queue before it plays, because its onStart may call PlayNextEvent again;
    // still at the front, it would be played a second time.
    playingContent = std::move(tutorialContents.front());
    tutorialContents.pop_front();
    playingContent->Play();
}

void BattleManager::NextTutorialBattleFromBackkey() {
    if (!playingContent || !playingContent->onClick) {
        return;
    }
    const TutorialParamData& data = *playingContent->paramData;
    // A step with an open hole expects a tap on the button under it, so the back key may stand in
    // for a tap only where no hole is given.
    if (data.category == TutorialCategory::FocusBtlEvent && int(data.focusWidth) == 0 && int(data.focusHeight) == 0) {
        playingContent->onClick();
    }
}

// The scripts.

namespace {

/// Builds one script in the order it plays.
class Script {
public:
    explicit Script(BattleManager& battle, std::string_view prefix) : battle(battle), prefix(prefix) {}

    // Numbers are padded to two digits: prefix TUTORIAL_40_B with number 4 gives the key
    // TUTORIAL_40_B04.
    std::string Text(int number) const { return battle.GetTutorialString(fmt::format("{}{:02}", prefix, number)); }
    Callback<void()> Next() const {
        // A Script is a local of the initialize methods and is gone by the time the steps play, so
        // the callbacks capture the BattleManager reference and not this.
        return Callback<void()>([&battle = battle] { battle.PlayNextEvent(); });
    }
    /// Plays the next step, then sets the buttons.
    Callback<void()> NextThen(Callback<void()> then) const {
        // The next step's onStart runs inside PlayNextEvent, so button modes set by then replace
        // those the new step has just set.
        return Callback<void()>([&battle = battle, then] {
            battle.PlayNextEvent();
            then();
        });
    }
    Callback<void()> AllButtons(Mode mode) const {
        return Callback<void()>([&battle = battle, mode] { battle.ChangeTutorialAttackButtonMode(int(mode)); });
    }
    Callback<void()> MakeWayForPointers(bool isPointing) const {
        return Callback<void()>([&battle = battle, isPointing] {
            if (const Ref<BattleUI> hud = battle.battleUI()) {
                hud->MakeWayForPlatePointers(isPointing);
            }
        });
    }
    Callback<void()> Button(PartyPosType position, Mode mode) const {
        return Callback<void()>(
            [&battle = battle, position, mode] { battle.ChangeTutorialButtonMode(position, int(mode)); });
    }

    // Without a tap handler of its own the talk simply goes on to the next step; a handler passed
    // in has to play the next step itself, which is why the scripts use NextThen.
    void Talk(Point gate, int number, Callback<void()> tap = {}) {
        battle.AddContent(battle.CreateNaviProtoType(gate, Text(number), kMerrin, 0, 0, 0,
                                                     BattleManager::NaviActive::NAVI_ACTIVE_LEFT,
                                                     tap ? std::move(tap) : Next()));
    }
    /// A talk with pointers at what she speaks of at the screen's left edge, their places measured from that edge;
    /// she steps aside from it as far as she may.
    void TalkAtLeft(Point gate, int number, const std::vector<CursorPoint>& cursors) {
        constexpr int kAside = 180;
        Content content = battle.CreateNaviProtoType(gate, Text(number), kMerrin, kAside, 0, 0,
                                                     BattleManager::NaviActive::NAVI_ACTIVE_LEFT, Next());
        content.SetCursorEx(true, cursors);
        // Has to follow SetCursorEx, which sets Center; with Left the pointers' x counts from the
        // screen's left edge.
        content.paramData->focusPivot = FocusPivot::Left;
        battle.AddContent(std::move(content));
    }
    void Note(Point gate, int number, const std::vector<CursorPoint>& cursors) {
        Content content = battle.CreateNaviProtoType(gate, Text(number), Next());
        content.SetCursorEx(true, cursors);
        battle.AddContent(std::move(content));
    }
    /// A note with pointers up at the enemies' plates: the damage totals under the plates step down out of the
    /// pointers' way while it shows, and back when it is tapped away.
    void NoteOnPlates(Point gate, int number, const std::vector<CursorPoint>& cursors) {
        Content content = battle.CreateNaviProtoType(gate, Text(number), NextThen(MakeWayForPointers(false)));
        content.SetCursorEx(true, cursors);
        content.onStart = MakeWayForPointers(true);
        battle.AddContent(std::move(content));
    }
    // The tap handler is left empty, so a tap goes to the attack button itself and the script
    // moves on only when the next step's check point is reported.
    void Slot(Point gate, PartyPosType position) {
        battle.AddContent(battle.CreateAllyCursorProtoType(gate, position, {}));
    }
    void Idle(Point gate, Callback<void()> start = {}) {
        Content content = battle.CreateIdle(gate);
        content.onStart = std::move(start);
        battle.AddContent(std::move(content));
    }
    void Wait(Point gate, Callback<void()> start = {}) {
        Content content = battle.CreateWait(gate);
        content.onStart = std::move(start);
        battle.AddContent(std::move(content));
    }
    /// A slot's pointer with a text of its own, turned another way; the text's balloon stands at `entry`.
    void SlotWithText(PartyPosType position, Cursor kind, int number, Callback<void()> start,
                      TutorialNaviEntry entry = TutorialNaviEntry::Top) {
        // The gate is None because the tap on the preceding talk plays this step. The ally builder
        // adds exactly one pointer, so front() below is the one to turn; its place and the hole
        // stay as built.
        Content content = battle.CreateAllyCursorProtoType(Point::None, position, {});
        content.paramData->battleCursorPos.front() = kind;
        content.paramData->naviEntry = entry;
        content.paramData->navigateMemo = Text(number);
        content.onStart = std::move(start);
        battle.AddContent(std::move(content));
    }

private:
    BattleManager& battle;
    std::string prefix;
};

/// Pointers down at the three places of the front row.
std::vector<CursorPoint> FrontRow() {
    std::vector<CursorPoint> cursors;
    for (const PartyPosType position : {PartyPosType::Leader, PartyPosType::Left, PartyPosType::Right}) {
        cursors.push_back({Cursor::Bottom, BattleManager::GetCursorPosition(position), FocusPivotY::Bottom});
    }
    return cursors;
}

/// One pointer at the gauges, slanted up at the foot of the leader's button from the gap left of the small slot
/// below it: there it covers no face of the back row, nor the HP figure above the bars.
std::vector<CursorPoint> FrontGauges() {
    // The gap lies between the left button, which ends at x -137, and the leader's, which begins
    // at -108. The small slot's left edge is at -40 - 59.5 = -99.5, so -117 also clears it.
    return {{Cursor::TopRight, {-117, 200}, FocusPivotY::Bottom}};
}

/// A pointer down at the shift gauge at the top left, from above it, from the screen's left and top edges.
std::vector<CursorPoint> ShiftGauge() {
    // Suited to TalkAtLeft only: Note leaves the focus pivot at Center, and 99 would no longer
    // count from the left edge.
    return {{Cursor::Bottom, {99, -460}, FocusPivotY::Top}};
}

/// The front row's pointers, and one up at each of the three enemies' plates, under its middle.
std::vector<CursorPoint> FrontRowAndEnemies() {
    using enum BattleManager::EnemyPartyPosType;
    std::vector<CursorPoint> cursors = FrontRow();
    for (const auto enemy : {Left, Center, Right}) {
        // Each pointer carries its own vertical pivot, so these can hang from the top edge while
        // the front row's stand on the bottom edge in the same step.
        cursors.push_back({Cursor::Topt, BattleManager::GetEnemyCursorPosition(enemy), FocusPivotY::Top});
    }
    return cursors;
}

} // namespace

// A gate names the event that brings its step up, so it also says what ends the step before.
// Slot(AttackButtonPointerUp, Left) appears once the leader's button is released. After a step
// with a tap handler the gate is not waited for, since the tap calls PlayNextEvent, which ignores
// it.
void BattleManager::InitializeTutorial1() {
    using enum PartyPosType;
    ChangeTutorialAttackButtonMode(int(Mode::Nothing));
    IsAttackHitOnly = true;
    InitContent();
    Script s(*this, "TUTORIAL_40_B");
    // The left and right pointers wait for NothingAP here, so a single release of an attack button
    // does not move them on as it does in the earlier round.
    const auto frontAttack = [&] {
        s.Slot(Point::None, Leader);
        s.Slot(Point::NothingAP, Left);
        s.Slot(Point::NothingAP, Right);
    };
    s.Talk(Point::PlayerTurn, 1);
    s.Talk(Point::PlayerTurn, 2);
    s.Talk(Point::PlayerTurn, 3);
    // The tap opens the leader's button alone; the others keep the Nothing mode set at the top
    // until text 15 is tapped away.
    AddContent(CreateNaviProtoType(Point::PlayerTurn, s.Text(4), s.NextThen(s.Button(Leader, Mode::AttackOnly))));
    s.Slot(Point::None, Leader);
    // The release that ends the leader's pointer also shuts the buttons, so no further attack is
    // entered before Idle brings up text 5.
    s.Idle(Point::AttackButtonPointerUp, s.AllButtons(Mode::Nothing));
    s.Talk(Point::Idle, 5);
    s.Talk(Point::None, 6);
    // The number picks a text and is not the step's place in the script: 7 and 11 are skipped, so
    // steps can be added or dropped without renumbering.
    s.Note(Point::None, 8, {{Cursor::Topt, {42, -265}, FocusPivotY::Top}});
    s.Talk(Point::None, 9);
    s.Talk(Point::None, 10);
    s.Note(Point::None, 12, FrontRow());
    s.Talk(Point::None, 13);
    s.Talk(Point::None, 14);
    s.Talk(Point::None, 15, s.NextThen(s.AllButtons(Mode::AttackOnly)));
    s.Slot(Point::None, Leader);
    s.Slot(Point::AttackButtonPointerUp, Left);
    s.Slot(Point::AttackButtonPointerUp, Right);
    s.Idle(Point::AttackButtonPointerUp, s.AllButtons(Mode::Nothing));
    s.Talk(Point::Idle, 16);
    s.Talk(Point::None, 17);
    s.Talk(Point::None, 18);
    s.Note(Point::None, 19, FrontGauges());
    s.Talk(Point::None, 20);
    s.Talk(Point::None, 21);
    s.Talk(Point::None, 22, s.NextThen(s.AllButtons(Mode::AttackOnly)));
    frontAttack();
    s.Idle(Point::NothingAP, s.AllButtons(Mode::Nothing));
    s.Talk(Point::PlayerTurn, 23);
    s.Talk(Point::None, 24);
    s.Talk(Point::None, 25, s.NextThen(s.AllButtons(Mode::AttackOnly)));
    frontAttack();
    // A Wait and not an Idle, so the navigator's data is released until the next PlayerTurn.
    // Filling SP this early has the skill gauge ready before text 33 points at the leader's
    // button.
    s.Wait(Point::NothingAP, Bind([this] { FillTutorialSp(); }));
    s.Talk(Point::PlayerTurn, 26);
    s.Talk(Point::None, 27);
    s.Talk(Point::None, 28);
    s.Note(Point::None, 29, FrontRow());
    // The tap on note 29 plays this whatever its gate, but the gate still matters to
    // IsTutorialCommandAwaited: while this step is queued the look-ahead stops here with false.
    // Once it plays, only None steps stand before the Skill step, and the answer turns true.
    s.Talk(Point::PlayerTurn, 30);
    s.Talk(Point::None, 31);
    s.Talk(Point::None, 32);
    s.SlotWithText(Leader, Cursor::Topt, 33, s.Button(Leader, Mode::SkillOnly));
    // Starting this step plays the next one at once, so a single Skill report uses up both waits
    // and leaves text 34 at the front, held for PlayerTurn.
    s.Wait(Point::Skill, s.Next());
    s.Wait(Point::Idle);
    s.Talk(Point::PlayerTurn, 34);
    s.Talk(Point::None, 35);
    // Mode::None is not Mode::Nothing: the scripts set Nothing while they explain, and both leave
    // the buttons on None when they end.
    s.Talk(Point::None, 36, s.NextThen(s.AllButtons(Mode::None)));
    // Played by the tap on text 36, it releases the navigator. The queue is then empty, and later
    // check points return early from RequestNextTutorial.
    s.Wait(Point::None);
    EndContent();
}

void BattleManager::InitializeTutorial2() {
    using enum PartyPosType;
    ChangeTutorialAttackButtonMode(int(Mode::Nothing));
    IsAttackHitOnly = true;
    InitContent();
    Script s(*this, "TUTORIAL_50_B");
    // The leader's pointer is started by a tap, so its gate is None. The parameter decides what
    // moves on from one unit to the next: a button release in the first two rounds, NothingAP in
    // the later ones.
    const auto threeSlots = [&](Point gate) {
        s.Slot(Point::None, Leader);
        s.Slot(gate, Left);
        s.Slot(gate, Right);
    };
    s.Talk(Point::PlayerTurn, 1);
    s.Talk(Point::PlayerTurn, 2);
    s.Talk(Point::PlayerTurn, 3);
    s.NoteOnPlates(Point::None, 4, FrontRowAndEnemies());
    s.Talk(Point::PlayerTurn, 5);
    s.Talk(Point::None, 6);
    s.Talk(Point::None, 7, s.NextThen(s.AllButtons(Mode::AttackOnly)));
    threeSlots(Point::AttackButtonPointerUp);
    s.Idle(Point::AttackButtonPointerUp, s.AllButtons(Mode::Nothing));
    // Each step has its own settings, so a pointer that should stay through two talks is given to
    // both.
    s.TalkAtLeft(Point::Idle, 8, ShiftGauge());
    s.TalkAtLeft(Point::None, 9, ShiftGauge());
    s.Talk(Point::None, 10);
    s.Note(Point::None, 11, {{Cursor::Bottom, GetCursorPosition(SubLeader), FocusPivotY::Bottom}});
    s.Talk(Point::PlayerTurn, 12);
    s.Talk(Point::None, 13);
    s.Talk(Point::None, 14);
    s.NoteOnPlates(Point::None, 15, FrontRowAndEnemies());
    s.Talk(Point::PlayerTurn, 16);
    s.Talk(Point::None, 17);
    s.Talk(Point::None, 18, s.NextThen(s.AllButtons(Mode::None)));
    threeSlots(Point::AttackButtonPointerUp);
    s.Idle(Point::AttackButtonPointerUp, s.AllButtons(Mode::Nothing));
    s.Talk(Point::Idle, 19);
    s.Talk(Point::None, 20);
    s.Talk(Point::None, 21, s.NextThen(s.AllButtons(Mode::AttackOnly)));
    threeSlots(Point::NothingAP);
    s.Idle(Point::NothingAP, s.AllButtons(Mode::Nothing));
    // The idle step before this keeps its mask up after the last attack; here the navigator is
    // released for the enemy's phase.
    s.Wait(Point::EnemyTurn);
    // From the moment this step plays, IsTutorialCommandAwaited answers true, as no turn check
    // point stands between it and the Shift step.
    s.Talk(Point::PlayerTurn, 22);
    s.Talk(Point::None, 23);
    s.Talk(Point::None, 24, s.NextThen(s.AllButtons(Mode::AttackOnly)));
    threeSlots(Point::NothingAP);
    s.Idle(Point::NothingAP);
    s.Talk(Point::Idle, 25);
    s.Talk(Point::None, 26);
    s.Talk(Point::None, 27);
    s.SlotWithText(SubLeader, Cursor::Bottom, 28, Bind([this] {
                       // The call for all buttons comes first, so that it cannot overwrite the
                       // single mode given to the back leader's button after it.
                       ChangeTutorialAttackButtonMode(int(Mode::Nothing));
                       ChangeTutorialButtonMode(SubLeader, int(Mode::ShiftOnly));
                   }),
                   // Above the field, between the enemies' plates and the chain of hits, so that the enemies show.
                   TutorialNaviEntry::Top);
    // Here the step that follows is a talk, so the Shift report shows text 29 at once, without
    // waiting for PlayerTurn.
    s.Wait(Point::Shift, s.Next());
    s.Talk(Point::PlayerTurn, 29);
    s.Talk(Point::None, 30);
    s.Talk(Point::None, 31, s.NextThen(s.AllButtons(Mode::None)));
    s.Wait(Point::None);
    EndContent();
}

void BattleManager::FillTutorialSp() {
    for (const PartyPosType position : {PartyPosType::Leader, PartyPosType::Left, PartyPosType::Right}) {
        for (const Ref<BattleActor>& unit : _charaManager->GetActors(PlayerSide::First)) {
            // Units are picked by their base place but checked with the place they hold now, so a
            // unit that has moved is still filled. Dead units are passed over, and SP is set
            // before CheckPlayerSpEnough looks at it.
            if (unit->BasePosType() == position && unit->isAlive()) {
                unit->SetFullSp(true);
                CheckPlayerSpEnough(unit, unit->posType());
            }
        }
    }
}

} // namespace drevan
