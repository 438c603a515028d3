/*
 * Counts a text or a slider to its end value in a routine. CountStart stores the run through
 * Prepare, stops the routine before it and starts Count, which adds a step, shows it and waits.
 * Both kinds share the same fields, so one component runs one count at a time.
 */
#include "ui/widgets/auto_count_up.h"

#include "engine/core/format.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "ui/widgets/ui_sound_link.h"

namespace drevan {

SCHEMA(AutoCountUp, OPTIONAL_FIELDS(_countUpNumText, _slider));

void AutoCountUp::Init(int num, const std::string& numText) {
    StopRoutines();
    if (_countUpNumText) {
        _countUpNumText->SetText(Format(numText, num));
    }
}

void AutoCountUp::Init(int num, int maxNum) {
    StopRoutines();
    if (_slider) {
        _slider->SetRange(0, float(maxNum));
        _slider->SetValue(float(num));
    }
}

void AutoCountUp::Init(const std::string& text) {
    StopRoutines();
    isText = true;
    if (_countUpNumText) {
        _countUpNumText->SetText(text);
    }
}

void AutoCountUp::Prepare(int startNum, int endNum, float addNum, float interval, Callback<void()> end) {
    _currentNum = float(startNum);
    _endNum = endNum;
    _addNum = addNum;
    _countIntervalTime = interval;
    _endCallBack = std::move(end);
}

void AutoCountUp::CountStart(int startNum, int endNum, float addNum, float interval, Callback<void()> end,
                             const std::string& numText, bool isCountDownSe) {
    Prepare(startNum, endNum, addNum, interval, std::move(end));
    _numText = numText;
    _isCountDownSe = isCountDownSe;
    if (!_countUpNumText) {
        return;
    }
    if (!isText) {
        _countUpNumText->SetText(std::to_string(startNum));
    }
    // An older routine left running would add its own steps to the same `_currentNum`.
    StopRoutines();
    StartRoutine(Count(true));
}

void AutoCountUp::CountStart(int startNum, int endNum, float addNum, int maxNum, float interval, Callback<void()> end) {
    Prepare(startNum, endNum, addNum, interval, std::move(end));
    _isCountDownSe = false;
    if (_slider) {
        _slider->SetRange(0, float(maxNum));
        StopRoutines();
        StartRoutine(Count(false));
    }
}

void AutoCountUp::Skip() {
    // The flag is tested and cleared in one go, so a skip with no count running, or a second one,
    // changes nothing.
    if (!std::exchange(isCount, false)) {
        return;
    }
    StopRoutines();
    ShowNumber(_endNum);
    if (_slider) {
        _slider->SetValue(float(_endNum));
    }
}

Routine AutoCountUp::Count(bool inText) {
    // A text count with a step of 0 passes over the loop and goes straight to the callback, with
    // the start number still showing.
    while (!inText || _addNum != 0) {
        isCount = true;
        _currentNum += _addNum;
        const auto end = float(_endNum);
        // The sign of the step tells which side of the end counts as past it. From 0 to 10 by 4
        // the values are 4, 8 and then 12, which is cut to 10; from 10 to 0 by -4 they are 6, 2
        // and then -2, which is cut to 0. A step of 0 never arrives.
        const bool arrived = _addNum > 0 ? _currentNum >= end : _addNum < 0 && _currentNum <= end;
        _currentNum = arrived ? end : _currentNum;
        if (inText) {
            // The last number comes from the integer itself, since a float cannot hold every
            // integer above 16777216.
            ShowNumber(arrived ? _endNum : ToInt(_currentNum));
        } else {
            _slider->SetValue(_currentNum);
        }
        if (arrived) {
            // Leaves before the sound and the wait, so the callback follows the last value without
            // a delay.
            break;
        }
        if (_isCountDownSe) {
            UiSoundLink::Play(UiSoundLink::Effect::ResultCountDown);
        }
        co_await Seconds(_countIntervalTime);
    }
    // Cleared first, because the callback often starts the next count.
    isCount = false;
    _endCallBack();
}

void AutoCountUp::ShowNumber(int number) {
    // In text mode only the writing is left out: the count still runs its steps and calls back at
    // the end.
    if (_countUpNumText && !isText) {
        _countUpNumText->SetText(Format(_numText, number));
    }
}

} // namespace drevan
