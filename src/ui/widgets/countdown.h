#pragma once

#include "engine/scene/component.h"

namespace drevan {

class Text;

/// Counts seconds down in a text, and starts over from its maximum at zero.
class Countdown final : public Component {
public:
    /// In words, or in digits.
    NESTED_ENUM(ViewMode, Analog, Digital);

    void SetData(int nowCount, int maxCount, Callback<void()> finishCallback, Callback<void(int)> updateCallback,
                 ViewMode mode);
    /// For the seconds that are left.
    std::string GetTimeString() const;

private:
    COMPONENT(Countdown, Component);
    void OnFrame() override;
    void Show(int count);

    Ref<Text> _countText;
    Callback<void(int)> _onUpdate;
    Callback<void()> _onFinish;
    int _nowCount = 0;
    int _maxCount = 0;
    float _countTime = 0;
    ViewMode _mode = ViewMode::Analog;
};

} // namespace drevan
