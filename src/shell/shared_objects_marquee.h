#pragma once

#include <string>
#include <vector>

namespace drevan {

/// The running text of the header bar (shared_objects_header.cpp). A part of the hub: see `MarqueeHub()`.
struct MarqueeHubPart {
    void SetMarquee(const std::string& text);
    void SetMarquee(const std::vector<std::string>& texts);
    void MarqueeEnable();
    void MarqueeDisable();
};

/// The hub as `MarqueeHubPart`: include this header alone where a file needs no more of the hub.
MarqueeHubPart& MarqueeHub();

} // namespace drevan
