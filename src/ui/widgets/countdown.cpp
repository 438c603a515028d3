/*
 * Gathers frame time until a second has passed, then lowers the count by one, writes it and
 * reports it. SetData replaces the whole state, both callbacks included, and shows the starting
 * count at once.
 */
#include "ui/widgets/countdown.h"

#include "api/time/time_util.h"
#include "engine/ui/text.h"

namespace drevan {

SCHEMA(Countdown, FIELDS(_countText, _mode));

void Countdown::SetData(int nowCount, int maxCount, Callback<void()> finishCallback, Callback<void(int)> updateCallback,
                        ViewMode mode) {
    _maxCount = maxCount;
    _onFinish = std::move(finishCallback);
    _onUpdate = std::move(updateCallback);
    _mode = mode;
    _countTime = 0;
    Show(nowCount);
}

std::string Countdown::GetTimeString() const {
    return _mode == ViewMode::Digital
               ? TimeUtil::GetDigitalRemainTimeString(_nowCount)
               : TimeUtil::GetRemainTimeString(_nowCount, TimeUtil::TimeStringFlag::MinuteAndSecond, false);
}

void Countdown::OnFrame() {
    _countTime += Clock::delta();
    if (_countTime < 1) {
        return;
    }
    _countTime = 0;
    Show(_nowCount - 1);
    _onUpdate(_nowCount);
    // Zero is shown and reported before the finish callback runs. The restart is shown but not
    // reported: from 1 with a maximum of 10, the update gets 0 and the text then reads 10.
    if (_nowCount < 1) {
        _onFinish();
        Show(_maxCount);
    }
}

void Countdown::Show(int count) {
    _nowCount = count;
    _countText->SetText(GetTimeString());
}

} // namespace drevan
