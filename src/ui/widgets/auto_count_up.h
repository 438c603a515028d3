#pragma once

#include "engine/scene/component.h"

namespace drevan {

class Slider;
class Text;

/// Counts a number text or a slider to a value, one step at each interval. The first step is taken at once.
class AutoCountUp final : public Component {
public:
    /// Each form stops the count and shows a value. `numText` is a format with one placeholder.
    void Init(int num, const std::string& numText);
    void Init(int num, int maxNum);
    /// From then on no count writes into the text.
    void Init(const std::string& text);

    /// Counts the text. With a step of 0 it ends at once.
    void CountStart(int startNum, int endNum, float addNum, float interval, Callback<void()> end,
                    const std::string& numText, bool isCountDownSe);
    /// Counts the slider, whose range becomes 0..`maxNum`. With a step of 0 it goes on until it is skipped.
    void CountStart(int startNum, int endNum, float addNum, int maxNum, float interval, Callback<void()> end);

    /// Shows the end of a running count, without its callback.
    void Skip();
    bool IsCount() const { return isCount; }

private:
    COMPONENT(AutoCountUp, Component);

    void Prepare(int startNum, int endNum, float addNum, float interval, Callback<void()> end);
    Routine Count(bool inText);
    void ShowNumber(int number);

    Ref<Text> _countUpNumText;
    Ref<Slider> _slider;
    float _currentNum = 0;
    int _endNum = 0;
    float _addNum = 0;
    float _countIntervalTime = 0;
    Callback<void()> _endCallBack;
    std::string _numText = "{0}";
    bool isCount = false;
    bool isText = false;
    bool _isCountDownSe = false;
};

} // namespace drevan
