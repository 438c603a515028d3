#pragma once

#include "engine/core/callback.h"

#include <string>

namespace drevan {

class DrumrollCounter;

/// The small pieces that the growth pages share.
namespace GrowthDialogs {

/// A small text dialog, its text centred; answers 0 yes, 1 no, 2 close. Nothing when none can be made.
void YesNo(const std::string& title, const std::string& message, Callback<void(int)> onClick);
void Close(const std::string& title, const std::string& message, const std::string& button,
           Callback<void(int)> onClick);

/// A resonance as the pages write it, in percent.
std::string PercentText(int resonance);

/// How a counter writes its number; by default as it is.
using CountText = Callback<std::string(int)>;

/// Rolls a counter from one number to another in half a second, and then calls `onEnd`. Equal numbers show the number
/// and call `onEnd` at once, since the pages go on from there.
void Roll(DrumrollCounter& counter, int from, int to, Callback<void()> onEnd = {}, CountText text = {});
/// Stops the counter's roll and shows the text.
void Show(DrumrollCounter& counter, const std::string& text);

} // namespace GrowthDialogs

} // namespace drevan
