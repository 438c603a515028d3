#pragma once

#include "engine/scene/component.h"

namespace drevan {

class Text;

/// Rolls the text on its object from one number to another in a given time.
class DrumrollCounter final : public Component {
public:
    /// Equal numbers roll nothing and call nothing. A roll with `isConservation` cannot be replaced until it ends.
    void SetData(int beforeCount, int afterCount, float goalTime, const std::string& firstText,
                 const std::string& endText, Callback<void()> finishCallback, bool isConservation);
    void SetData(int beforeCount, int afterCount, float goalTime, bool isConservation);
    /// With a function that writes each number.
    void SetDecimalData(int beforeCount, int afterCount, float goalTime, const std::string& firstText,
                        const std::string& endText, Callback<void()> finishCallback,
                        Callback<std::string(int)> changeTextCallback, bool isConservation);
    void ResetData();

    Ref<Text> countText() const;

private:
    COMPONENT(DrumrollCounter, Component);
    void OnFrame() override;
    void Show(int count);

    int _beforeCount = 0;
    int _afterCount = 0;
    float _goalTime = 0;
    float _countTime = 0;
    std::string _firstText;
    std::string _endText;
    bool _isConservation = false;
    Callback<std::string(int)> _changeTextCallback;
    Callback<void()> _finishCallback;
};

} // namespace drevan
