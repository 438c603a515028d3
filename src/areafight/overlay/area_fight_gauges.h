#pragma once

#include "battle/productions/area_fight_anim_controller_base.h"
#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/schema.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>
#include <vector>

namespace drevan {

class Animator;
class BattleEffectSkillName;
class UiRect;
class ObjectTemplate;
class Image;
class RawImage;
class Text;
struct Sprite;

namespace AreaFight {

/// The colour of an HP bar: green while the legion is sound, amber past half, red when it is nearly down.
Color HpBarColor(float ratio);

/// Two bars of one value: the bright one shows it at once, the trail behind it follows a fall after a wait.
struct MeterGauge {
    static constexpr int COUNT_ANIM_FRAME = 20;
    static constexpr int COUNT_WAIT_ANIM_FRAME = 20;
    static constexpr float RATE_BAR_SMOOTH = 0.1f;

    /// A rise, or `immediate`, moves both bars.
    void SetDisp(float rate, bool immediate);
    /// Once a rendered frame.
    void UpdateDisp();
    void SetFrame(int count) { m_WaitAnimFrameCount = count; }
    void ResetCurrentFrame() { m_CurrentFrame = 0; }
    int IncrementCurrentFrame();
    /// False with 0 when the bars agree.
    bool TryGetCurrent(float& ratio) const;
    float shown() const;
    float trailing() const;

    Ref<Image> m_DispMeter;
    Ref<Image> m_AnimMeter;
    /// The bright bar takes the colour of its value.
    bool colorByValue = true;
    int m_WaitAnimFrameCount = COUNT_WAIT_ANIM_FRAME;
    int m_CurrentFrame = 0;

    RECORD(MeterGauge);
};

} // namespace AreaFight

/// The seconds left, in digit pictures, right-aligned; red in the last ten.
class AreaFightLimitTime final : public Component {
public:
    static constexpr int HURRY_UP_TIME = 10;
    static constexpr int LIMIT_TIME = 5940;

    void Init();
    void SetLimitTime(int restFrame);
    /// One frame less; true once none is left.
    bool UpdateTime();
    int restFrame() const { return gameRestFrame; }
    int shownSeconds() const { return lastLimitTimeSecond; }

private:
    COMPONENT(AreaFightLimitTime, Component);

    std::vector<Ref<Image>> limitTimeImage;
    std::vector<std::shared_ptr<Sprite>> limitTimeSourceSprite;
    int gameRestFrame = LIMIT_TIME;
    int lastLimitTimeSecond = 0;
};

/// "Foes left: N", on the opposing side's colour.
class AreaFightRemainEnemyUI final : public Component {
public:
    void Initialize();
    void SetRemain(int remain);
    void SetActive(bool on);

private:
    COMPONENT(AreaFightRemainEnemyUI, Component);

    Ref<Image> m_Bg;
    Ref<Text> m_Text;
};

class AreaFightUI;

/// The overlay's change from the briefing to the fight; its animation calls `OnBriefToBattle` and `OnFinish`.
class AreaFightUIAnimator final : public Component {
public:
    NESTED_ENUM(AnimationId, Idle, BriefingToBattle);
    static constexpr const char* INDEX_ANIMKEY = "animIndex";
    static constexpr const char* INDEX_ANIMTRIGGER = "animTrigger";

    void Initialize(AreaFightUI* owner) { m_Sender = owner; }
    void PlayAnimation(AnimationId animIndex, Callback<void()> callback);
    void SetCallback(Callback<void()> callback) { m_AnimationCallback = std::move(callback); }

    // Animation events.
    void OnFinish();
    void OnBriefToBattle();

private:
    COMPONENT(AreaFightUIAnimator, Component);

    Ref<Animator> m_Animator;
    AreaFightUI* m_Sender = nullptr;
    Callback<void()> m_AnimationCallback;
};

/// The briefing's formation button: "Formation", and which of the offered ones is chosen.
class AreaFightFormationButton final : public Component {
public:
    void UpdateFormationName(int currentIndex, int maxFormation);

private:
    COMPONENT(AreaFightFormationButton, Component);

    Ref<Text> m_Text;
};

/// "Ward N": the number of a ward of the invasion's map.
class AreaText final : public Component {
public:
    void SetAreaNumber(int areaNumber);

private:
    COMPONENT(AreaText, Component);

    Ref<Text> areaNumberText;
};

/// The player's side in the running invasion, shown during the briefing.
class AreaFightAffiliationUI final : public Component {
public:
    /// False outside a running schedule, in its preparation, or for a player of no side.
    bool Initialize();
    void SetActive(bool on);

private:
    COMPONENT(AreaFightAffiliationUI, Component);

    Ref<Image> m_Bg;
    Ref<Text> m_Text;
};

namespace AreaFight {

/// The area fight's productions, built into the game.
struct PVAnimation {
    static constexpr const char* PATH_VICTORY_CUTIN = "2DProductions/AreaFight/ConflictVictoryAnim_Revised";
    static constexpr const char* PATH_TEXTANIM = "2DProductions/AreaFight/ConflictTextAnim";
    static constexpr const char* PATH_MESSAGE_WINDOW = "2DProductions/AreaFight/SkillMessageWindow";

    /// The caller makes the copy.
    static std::shared_ptr<ObjectTemplate> LoadVictoryCutInAnimController();
    static std::shared_ptr<ObjectTemplate> LoadTextAnimController();
    static std::shared_ptr<ObjectTemplate> LoadMessageWindowAnimController();
};

} // namespace AreaFight

/// The big words of the fight on a band: the briefing, the time-over, a defeat, and a skill's cut-in with its
/// leader's face. Its animation calls `OnFinish` at its end, which is what the fight waits for.
class AreaFightTextAnimController final : public AreaFightAnimControllerBase {
public:
    NESTED_ENUM(TextAnimIndex, None, Briefing, TimeOver, Victory, Defeat);
    static constexpr const char* INDEX_ANIMKEY = "animIndex";
    static constexpr const char* INDEX_ANIMTRIGGER = "animTrigger";

    void PlayAnimation(const std::string& value, TextAnimIndex animIndex);
    void SetText(const std::string& value);
    /// The face of the legion that the words are about; none hides it.
    void SetFace(const std::string& iconId, Color side);
    void SetAnimation(TextAnimIndex animIndex);

private:
    COMPONENT(AreaFightTextAnimController, AreaFightAnimControllerBase);

    Ref<Text> text;
    Ref<RawImage> face;
    Ref<Image> band;
};

/// The window that names a skill while it is aimed or used: it appears with its words, stays for its keep time (or
/// until the keep time is set when it is -1), disappears and destroys itself with the texts it holds.
class AreaFightMessageWindowAnimController final : public Component {
public:
    static constexpr float INFINITE_TIME = -1;
    static constexpr const char* INDEX_ANIM_TRIGGER = "animTrigger";
    static constexpr const char* NAME_APPEAR = "Appear";
    static constexpr const char* NAME_DISAPPEAR = "Disapper";

    void SetParent(Ref<SceneObject> root);
    /// The texts are effects made under `TextRoot`, which the window now owns.
    void Run(bool isMyPlayer, std::vector<std::shared_ptr<BattleEffectSkillName>> texts, float keepTime);
    void SetDisplayTime(float seconds) { m_KeepTime = seconds; }
    const Ref<SceneObject>& TextRoot() const { return m_TextRoot; }
    void UpdateEffImage(bool isMyPlayer);
    /// Ends it at once.
    void Release();

private:
    COMPONENT(AreaFightMessageWindowAnimController, Component);
    void OnFrame() override;
    /// One step; false once it has ended.
    bool Step();
    /// Whether a word of its texts is drawn yet: they fade in after a delay of the battle's ticks.
    bool AreTextsShown();

    Ref<Animator> m_Animator;
    Ref<UiRect> m_Window;
    Ref<SceneObject> m_TextRoot;
    Ref<Image> m_EffImage;
    std::vector<std::shared_ptr<BattleEffectSkillName>> m_Texts;
    NESTED_ENUM(Stage, Idle, WaitTexts, Appear, Keep, Disappear);
    Stage _stage = Stage::Idle;
    float m_KeepTime = 1;
    double _keptFrom = 0;
};

} // namespace drevan
