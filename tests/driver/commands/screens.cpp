// Commands that compare the whole screen, as drawn, with how it looked before.

#include "driver/client.h"
#include "driver/command.h"
#include "driver/target.h"
#include "engine/render/picture.h"
#include "engine/render/window.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>

namespace drevan::drive {
namespace {

/// The side of the blocks compared, in pixels: about an icon's size on a phone's screen.
constexpr int kBlock = 32;

// These commands run in the client, so the pictures belong to that client's process: another
// client does not know them, and they are gone once it is killed.
std::map<std::string, Picture>& RememberedScreens() {
    static std::map<std::string, Picture> screens;
    return screens;
}

struct Difference {
    /// The mean difference of the colour channels in the block that differs most, 0 to 255.
    double most = 0;
    // The top left pixel of that block. It stays 0,0, with `most` at 0, when the pictures are
    // equal in the area.
    int x = 0;
    int y = 0;
};

/// The block of `area` (in pixels, from the top left) in which the two pictures differ most.
Difference Compare(const Picture& before, const Picture& now, const Rect& area) {
    // Clips the area to the picture, since a target may reach past the screen's edge and its
    // pixels would be read from outside the buffer. Both pictures are indexed by the width of
    // `now`, so the caller must have checked that they have the same size.
    const int left = std::max(int(area.x), 0);
    const int top = std::max(int(area.y), 0);
    const int right = std::min(int(area.x + area.width), now.width);
    const int bottom = std::min(int(area.y + area.height), now.height);
    Difference found;
    for (int blockTop = top; blockTop < bottom; blockTop += kBlock) {
        for (int blockLeft = left; blockLeft < right; blockLeft += kBlock) {
            long sum = 0;
            long channels = 0;
            // Blocks at the right and bottom edges may be smaller: an area 100 pixels wide gives
            // blocks at 0, 32, 64 and 96, the last only 4 wide. `channels` counts what was really
            // read, so their mean is still right.
            for (int y = blockTop; y < std::min(blockTop + kBlock, bottom); ++y) {
                for (int x = blockLeft; x < std::min(blockLeft + kBlock, right); ++x) {
                    // Each pixel takes four bytes, of which the first three are compared and the
                    // fourth is left out. The leading `size_t{1}` makes the whole product
                    // `size_t`, so it cannot overflow an int.
                    const size_t pixel = (size_t{1} * y * now.width + x) * 4;
                    for (size_t channel = 0; channel < 3; ++channel) {
                        sum += std::abs(int(before.pixels[pixel + channel]) - int(now.pixels[pixel + channel]));
                    }
                    channels += 3;
                }
            }
            // Judging each block by itself keeps a small change from being thinned out over the
            // whole screen. In a full block of 1024 pixels, 256 pixels that are each off by 100 in
            // all three channels give 76800 / 3072 = 25, just over the default limit of 24. Among
            // equal blocks the first found is kept.
            if (const double mean = double(sum) / double(channels); mean > found.most) {
                found = {mean, blockLeft, blockTop};
            }
        }
    }
    return found;
}

void RememberScreen(Client& client, const Line& line) {
    // Remembering under a name already in use replaces the earlier picture.
    RememberedScreens()[line.words[0].text] = client.window().Capture();
}

void ExpectScreen(Client& client, const Line& line) {
    const auto remembered = RememberedScreens().find(line.words[0].text);
    if (remembered == RememberedScreens().end()) {
        throw Failure("no screen was remembered as " + line.words[0].text);
    }
    const Picture now = client.window().Capture();
    // `Compare` relies on this check: with another width, the same index would mean another pixel,
    // and with another height it could lie outside the remembered picture.
    if (now.width != remembered->second.width || now.height != remembered->second.height) {
        throw Failure("the screen has another size now");
    }
    Rect area{0, 0, float(now.width), float(now.height)};
    // Without `of` the whole screen is compared; with it, only the bounds of the first match as it
    // stands now.
    if (line.options.contains("of")) {
        const std::vector<Match> found = Target(line.options.at("of"), line.Option("in")).Find();
        if (found.empty() || found.front().bounds.empty()) {
            throw Failure(line.Option("of") + " is not on the screen");
        }
        area = found.front().bounds;
    }
    const int most = line.IntOption("by", 24);
    if (const Difference difference = Compare(remembered->second, now, area); difference.most > most) {
        // The remembered picture exists only in memory, so it is written out for looking at beside
        // the failure, but only when the client was given a folder for shots.
        if (!client.shots().empty()) {
            std::filesystem::create_directories(client.shots());
            std::ofstream(std::filesystem::path(client.shots()) / (remembered->first + "-remembered.png"),
                          std::ios::binary)
                << EncodePng(remembered->second);
        }
        throw Failure(fmt::format("the block at pixel {},{} differs by {:.0f} of 255 from the screen remembered as {}",
                                  difference.x, difference.y, difference.most, line.words[0].text));
    }
}

/// The first block of `area` whose every pixel is white, as a picture drawn where its texture was missing, or a light
/// laid again and again on what was never cleared, shows; none when there is no such block.
std::optional<std::pair<int, int>> WhiteBlock(const Picture& now, const Rect& area) {
    const int left = std::max(int(area.x), 0);
    const int top = std::max(int(area.y), 0);
    const int right = std::min(int(area.x + area.width), now.width);
    const int bottom = std::min(int(area.y + area.height), now.height);
    constexpr int kWhite = 250;
    // Blocks overlap by half, so that a white patch is found even when it does not line up with
    // the grid: any white square of 47 pixels a side within the area holds a whole block, where
    // steps of a full block would need 63. Only whole blocks count, so an area narrower or lower
    // than 32 pixels yields none.
    for (int blockTop = top; blockTop + kBlock <= bottom; blockTop += kBlock / 2) {
        for (int blockLeft = left; blockLeft + kBlock <= right; blockLeft += kBlock / 2) {
            bool white = true;
            // `white` stands in both loop conditions, so the first pixel that is not white ends
            // the search of this block.
            for (int y = blockTop; white && y < blockTop + kBlock; ++y) {
                for (int x = blockLeft; white && x < blockLeft + kBlock; ++x) {
                    const size_t pixel = (size_t{1} * y * now.width + x) * 4;
                    white = now.pixels[pixel] >= kWhite && now.pixels[pixel + 1] >= kWhite &&
                            now.pixels[pixel + 2] >= kWhite;
                }
            }
            if (white) {
                return std::pair(blockLeft, blockTop);
            }
        }
    }
    return std::nullopt;
}

void ExpectNoWhiteBlock(Client& client, const Line& line) {
    const std::vector<Match> found = Target(line.words[0], line.Option("in")).Find();
    if (found.empty() || found.front().bounds.empty()) {
        throw Failure(line.words[0].text + " is not on the screen");
    }
    const Picture now = client.window().Capture();
    if (const auto block = WhiteBlock(now, found.front().bounds)) {
        throw Failure(fmt::format("the block of {} pixels at {},{} is all white", kBlock, block->first, block->second));
    }
}

const Command rememberScreen("remember-screen NAME", "draws the screen now and keeps the picture as NAME",
                             RememberScreen);

const Command expectScreen("expect-screen NAME [of=TARGET] [in=PATH] [by=N]",
                           "draws the screen now and checks that no block of it, or of the target's place on it, "
                           "differs from the one remembered as NAME by more than N (24) of 255 in its mean colour: "
                           "pictures that came back blank or stale",
                           ExpectScreen);

const Command expectNoWhiteBlock("expect-no-white-block TARGET [in=PATH]",
                                 "draws the screen now and checks that no block of its pixels over the target is all "
                                 "white: a picture whose texture is missing, or light heaped up where nothing clears",
                                 ExpectNoWhiteBlock);

} // namespace
} // namespace drevan::drive
