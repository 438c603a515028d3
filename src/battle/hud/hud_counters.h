#pragma once

#include "engine/scene/component.h"

namespace drevan {

class AllAlphaAnimation;
class Row;
class Image;
class ScaleAnimation;
class Sprite;
class Text;
class UIAnimationGroup;

/// A side's shift points, "2/3", with a flash when they change.
class ShiftGaugeUI final : public Component {
public:
    /// `needShiftPoint` changes nothing.
    void SetDispShiftGauge(int shiftPoint, int needShiftPoint, int maxPoint);

private:
    COMPONENT(ShiftGaugeUI, Component);

    Ref<Text> _shiftPointText;
    Ref<Text> _shiftPointMaxText;
    Ref<Text> _shiftPointEffectText;
    Ref<AllAlphaAnimation> _allAlphaAnim;
    Ref<ScaleAnimation> _scaleAnim;
    int _shiftPoint = 0;
    int _maxPoint = 0;
};

/// Narrows an HP text as it gets longer.
class AdjustHpTextSize final : public Component {
public:
    struct AdjustData {
        /// Up to this many characters ...
        int num = 0;
        /// ... the text takes this width.
        float size = 1;
        RECORD(AdjustData);
    };

    void SetSize();

private:
    COMPONENT(AdjustHpTextSize, Component);
    void OnFrame() override { SetSize(); }

    /// By rising `num`.
    std::vector<AdjustData> _adjustDataList;
    Ref<Text> _text;
    Ref<SceneObject> _textTransform;
    int _textNum = 0;
};

/// A number drawn with digit pictures, optionally with thousands separators.
class ImageNumberCreate final : public Component {
public:
    static constexpr int NUM_COMMA = -1;

    void SetData(int64_t num) { SetData(num, kWhite); }
    /// `num` is zero or more.
    void SetData(int64_t num, Color col);

private:
    COMPONENT(ImageNumberCreate, Component);

    Ref<Row> _layoutGroup;
    /// By digit value.
    std::vector<std::shared_ptr<Sprite>> _image;
    std::shared_ptr<Sprite> _comma;
    bool _isComma = false;
};

/// A level that counts up to its value.
class SkillLevelUI final : public Component {
public:
    static constexpr int MaxLevel = 99;
    static constexpr int FinishFrame = 30;

    void Initialize();

    int level = 0;
    float dispLevel = 0;
    float addDispLevel = 0;

private:
    COMPONENT(SkillLevelUI, Component);
    void OnCreate() override { Initialize(); }
    void OnFrame() override;

    Ref<Text> _text;
};

/// The turns left in a raid.
class LimitTurnUI final : public Component {
public:
    void SetTurn(int num);
    /// At the end of the animation.
    void CallbackAnim();

private:
    COMPONENT(LimitTurnUI, Component);

    Ref<Text> _valueText;
    Ref<Text> _animText;
    Ref<UIAnimationGroup> _animation;
    int _dispTurn = 0;
};

} // namespace drevan
