#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace drevan {

class AllAlphaAnimation;
class AutoCountUp;
class CharaParam;
class HomeUnitIcon;
class RawImage;
class ScaleAnimation;
class Text;

/// One unit row of a result page: its icon and level, an experience bar that fills level by level, and the weapon's
/// resonance, which rises when the battle raised it.
class ResultPartyUnit : public Component {
public:
    using Unit = std::shared_ptr<CharaParam>;

    /// Weapon resonance is kept in hundredths of a percent; this is 100 %.
    static constexpr int kMaxResonance = 10000;
    static constexpr float ResonanceDispTiem = 0.5f;

    /// A null unit leaves the row as it is.
    virtual void SetData(Unit unitData, int gainExp, Callback<void()> countEnd, int gainResonance,
                         Callback<void()> resonanceCountEnd);
    void SetInactive();
    /// Fills the bar with `addNum` per tick.
    void CountStart(float addNum);
    /// Shows the end values at once; only the first call counts.
    void Skip();
    void ResonanceCountStart();
    /// Opens the weapon's resonance attachment when the gain reached the maximum; `callback` runs when it closes.
    void MaxResonanceChaeck(Callback<void()> callback);
    /// The resonance animation's end.
    void OnCallbackResonanceAnim();
    /// Stops the row's effects in the next frame.
    void DestroyEffect();

    bool IsActive() const { return _isActive; }
    bool IsPlayingExp() const { return !_isCountEnd; }
    bool IsPlayingLevelup() const { return _isPlayingLevelup; }
    bool isResonanceUp() const { return _gainResonance > 0; }
    bool isResonanceMax() const;

    void OnFrame() override;

protected:
    Ref<HomeUnitIcon> homeUnitIcon() const { return _homeUnitIcon; }

private:
    COMPONENT(ResultPartyUnit, Component);

    static Unit GetCharaParam(int unitId, int level, const Unit& like);
    /// Shows a unit at its last level as full. False below it.
    bool CheckMaxLevel(const CharaParam& param);
    void ShowLevel(const Unit& param);
    void CountLevel(int start, int end, int max);
    void OnLevelCountEnd();
    void EndCount();
    void RestartLevelUp();
    Routine LevelUp();
    void ShowResonance(int resonance, Color color);
    void PlayResonanceUp();

    Ref<HomeUnitIcon> _homeUnitIcon;
    Ref<Text> _textUnitLevel;
    Ref<AutoCountUp> _countUpUnitExp;
    Ref<AutoCountUp> _countUpUnitExpSlider;
    Ref<SceneObject> _levelUpAlphaAnim;
    Ref<RawImage> _weaponIconImage;
    Ref<Text> _weaponResonanceValue;
    Color _resonanceColor{1, 1, 1, 1};
    Ref<ScaleAnimation> _resonanceUpAnime;
    /// What an empty row hides besides the values.
    std::vector<Ref<SceneObject>> _unitParts;

    bool _isActive = false;
    Unit _unitData;
    Unit _nextLevelUnitData;
    int _gainExp = 0;
    Callback<void()> _countEnd;
    bool _isCountEnd = false;
    int _restExp = 0;
    RoutineHandle _levelUpCorotine;
    bool _isSkip = false;
    bool _isPlayingLevelup = false;
    int _levelUpNum = 0;
    float _addNum = 0;
    int _beforeResonance = 0;
    int _gainResonance = 0;
    Callback<void()> _resonanceCountEnd;
    bool _isResonanceCountUp = false;
    float _resonanceDispCount = 0;
};

} // namespace drevan
