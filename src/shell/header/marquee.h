#pragma once

#include <string>
#include <vector>

/// The running text of the header bar, for the pages that set it as they open: the hub's `SetMarquee`,
/// `MarqueeEnable` and `MarqueeDisable`, without the rest of the hub. A text set while there is no bar is dropped.
namespace drevan::Marquee {

void Set(const std::string& text);
/// The texts run one after another.
void Set(const std::vector<std::string>& texts);
void Enable();
void Disable();

} // namespace drevan::Marquee
