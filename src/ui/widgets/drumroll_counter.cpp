/*
 * Writes a number between two ends into the text on each frame of a roll. SetData loads the roll,
 * OnFrame advances it by the frame time, and ResetData brings it back to rest. A roll is at rest
 * when its elapsed time has reached its goal time.
 */
#include "ui/widgets/drumroll_counter.h"

#include "engine/ui/text.h"

namespace drevan {

SCHEMA(DrumrollCounter);

Ref<Text> DrumrollCounter::countText() const {
    return GetComponent<Text>();
}

void DrumrollCounter::SetData(int beforeCount, int afterCount, float goalTime, const std::string& firstText,
                              const std::string& endText, Callback<void()> finishCallback, bool isConservation) {
    // A protected roll drops the new request whole, its finish callback included.
    if (_isConservation) {
        return;
    }
    _beforeCount = beforeCount;
    _afterCount = afterCount;
    _goalTime = goalTime;
    _countTime = 0;
    _firstText = firstText;
    _endText = endText;
    _finishCallback = std::move(finishCallback);
    _isConservation = isConservation;
    if (beforeCount == afterCount) {
        ResetData();
    }
}

void DrumrollCounter::SetData(int beforeCount, int afterCount, float goalTime, bool isConservation) {
    SetData(beforeCount, afterCount, goalTime, "", "", nullptr, isConservation);
}

void DrumrollCounter::SetDecimalData(int beforeCount, int afterCount, float goalTime, const std::string& firstText,
                                     const std::string& endText, Callback<void()> finishCallback,
                                     Callback<std::string(int)> changeTextCallback, bool isConservation) {
    _changeTextCallback = std::move(changeTextCallback);
    SetData(beforeCount, afterCount, goalTime, firstText, endText, std::move(finishCallback), isConservation);
}

// Zero elapsed against a zero goal is the resting state, so OnFrame leaves at its first test. The
// text on screen keeps its last words.
void DrumrollCounter::ResetData() {
    _beforeCount = _afterCount = 0;
    _goalTime = _countTime = 0;
    _firstText.clear();
    _endText.clear();
    _isConservation = false;
    _changeTextCallback = nullptr;
}

void DrumrollCounter::OnFrame() {
    if (_countTime >= _goalTime) {
        return;
    }
    _countTime += Clock::delta();
    if (_countTime < _goalTime) {
        // Rounds down: from 100 to 200, a quarter of the way through, it shows 125.
        return Show(FloorToInt(Lerp(float(_beforeCount), float(_afterCount), _countTime / _goalTime)));
    }
    _isConservation = false;
    // The last frame nearly always overshoots the goal time, so the end value is written as given
    // and not interpolated.
    Show(_afterCount);
    _finishCallback();
    ResetData();
}

void DrumrollCounter::Show(int count) {
    // A formatter writes the entire string, so the texts before and after the number are used only
    // without one.
    countText()->SetText(_changeTextCallback ? _changeTextCallback(count)
                                             : _firstText + std::to_string(count) + _endText);
}

} // namespace drevan
