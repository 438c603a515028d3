#pragma once

#include "engine/core/callback.h"

#include <string>

namespace drevan {

class AutoCountUp;

/// The small pieces that the growth pages share.
namespace GrowthDialogs {

/// A small text dialog, its text centred; answers 0 yes, 1 no, 2 close. Nothing when none can be made.
void YesNo(const std::string& title, const std::string& message, Callback<void(int)> onClick);
void Close(const std::string& title, const std::string& message, const std::string& button,
           Callback<void(int)> onClick);

/// Rolls a counter from one number to another in half a second.
/// A resonance as the pages write it, in percent.
std::string PercentText(int resonance);

void Roll(AutoCountUp& counter, int from, int to, Callback<void()> onEnd = {}, const std::string& format = "{0}");

} // namespace GrowthDialogs

} // namespace drevan
