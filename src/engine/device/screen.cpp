/*
 * Keeps the drawing area's size in one shared service, which the getters read.
 */
#include "engine/device/screen.h"

#include "engine/core/service.h"

#include <algorithm>

namespace drevan::Screen {

namespace {

struct ScreenSize : Service {
    int width = 750;
    int height = 1334;
};

} // namespace

int width() {
    return GetService<ScreenSize>().width;
}

int height() {
    return GetService<ScreenSize>().height;
}

void SetSize(int width, int height) {
    auto& screen = GetService<ScreenSize>();
    // A size of 0 or less becomes 1, so ratios of the two stay finite.
    screen.width = std::max(width, 1);
    screen.height = std::max(height, 1);
}

} // namespace drevan::Screen
