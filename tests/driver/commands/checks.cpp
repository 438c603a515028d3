// Commands that wait and look.

#include "driver/client.h"
#include "driver/command.h"
#include "driver/target.h"
#include "driver/view.h"
#include "engine/device/desktop.h"
#include "engine/device/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/ui/mesh/shapes.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_space.h"

#include <fmt/format.h>

#include <limits>

namespace drevan::drive {
namespace {

/// A screen that never comes to rest (a spinner, a pulsing prompt) is photographed after this many frames.
constexpr int kSettleFrames = 60;
// How many looks in a row must equal the one before. The first sight of a target has nothing to
// equal, so AtRest needs at least five looks.
constexpr int kRestFrames = 4;

void Expect(Client& client, const Line& line) {
    const Target target(line);
    const int count = line.IntOption("count", 0);
    // A count above zero must be met exactly: with count=2, three matches keep the wait going.
    // Zero stands for "no count given", so count=0 asks for at least one match and not for none.
    const auto holds = [&] { return count > 0 ? std::ssize(target.Find()) == count : !target.Find().empty(); };
    if (!client.WaitUntil(Client::Patience(line), holds)) {
        throw Failure(count > 0 ? fmt::format("{} is there {} times", target.ToString(), target.Find().size())
                                : target.ToString() + " did not appear");
    }
}

void ExpectNot(Client& client, const Line& line) {
    const Target target(line);
    // Two waits with opposite meanings: this one must succeed, the next one must run out. With
    // for=30, a target that goes and is back ten frames later fails as "appeared".
    if (!client.WaitUntil(Client::Patience(line), [&] { return target.Find().empty(); })) {
        throw Failure(target.ToString() + " is still there");
    }
    if (client.WaitUntil(ReadFrames(line.Option("for", "0")), [&] { return !target.Find().empty(); })) {
        throw Failure(target.ToString() + " appeared");
    }
}

void ExpectBlocked(Client& client, const Line& line) {
    const Target target(line);
    std::string obstacle;
    target.Locate(client, Client::Patience(line));
    // Both halves must hold in the same frame, since a target that has gone is not a blocked one.
    // Aim fills in the obstacle, but only its result counts here. This wait gets the full patience
    // again, after the one given to Locate.
    if (!client.WaitUntil(Client::Patience(line), [&] { return !target.Find().empty() && !target.Aim(obstacle); })) {
        throw Failure(target.ToString() + " is not both visible and out of reach");
    }
}

/// The places of the line's first two targets, both kept below `in=`, once both are visible and have stood still
/// for a few frames.
std::pair<std::vector<Match>, std::vector<Match>> AtRest(Client& client, const Line& line) {
    // `in=` and `nth=` apply to both targets alike, so they cannot pick the second match of one
    // and the first of the other.
    const Target first(line.words[0], line.Option("in"), line.IntOption("nth", 0));
    const Target second(line.words[1], line.Option("in"), line.IntOption("nth", 0));
    std::pair<std::vector<Match>, std::vector<Match>> found;
    std::vector<Rect> before;
    int resting = 0;
    const bool rested = client.WaitUntil(Client::Patience(line), [&] {
        found = {first.Find(), second.Find()};
        std::vector<Rect> now;
        for (const std::vector<Match>* matches : {&found.first, &found.second}) {
            std::ranges::transform(*matches, std::back_inserter(now), &Match::bounds);
        }
        // Without the two checks for emptiness, two targets that are both absent would compare
        // equal and pass as resting. The bounds of both go into one list, so a single match that
        // moves, comes or goes sets the count back to 0.
        resting = !found.first.empty() && !found.second.empty() && now == before ? resting + 1 : 0;
        before = std::move(now);
        return resting >= kRestFrames;
    });
    if (!rested) {
        throw Failure(fmt::format("{} and {} were not both visible and still", first.ToString(), second.ToString()));
    }
    return found;
}

/// A rectangle of the screen in canvas units, y down.
Rect InUnits(const Rect& rect) {
    const Vec2 from = ScreenToUnits(rect.min());
    const Vec2 to = ScreenToUnits(rect.max());
    // Screen pixels count upwards and canvas units downwards, so the lower corner in pixels comes
    // out with the larger y. Taking the smaller and larger of each coordinate makes proper corners
    // again.
    return Rect::FromCorners(glm::min(from, to), glm::max(from, to));
}

std::string Describe(const Rect& rect) {
    const Rect units = InUnits(rect);
    return fmt::format("{:.0f},{:.0f} to {:.0f},{:.0f}", units.min().x, units.min().y, units.max().x, units.max().y);
}

/// Both with half a pixel to spare, for edges that land between pixels.
constexpr float kSlack = 0.5f;

bool Overlap(const Rect& a, const Rect& b) {
    const Rect common = a.Intersection(b);
    // Both sides of the common part must exceed the slack, so boxes that merely share an edge do
    // not overlap. One that ends at 100.3 beside one that starts at 100 shares 0.3 pixels and
    // passes.
    return common.width > kSlack && common.height > kSlack;
}

bool LiesWithin(const Rect& inner, const Rect& outer) {
    // The inner box is shrunk by the slack on every side. Against a screen that starts at 0, a
    // left edge at -0.4 becomes 0.1 and passes, while -0.6 becomes -0.1 and fails.
    return glm::all(glm::greaterThanEqual(inner.min() + kSlack, outer.min())) &&
           glm::all(glm::lessThanEqual(inner.max() - kSlack, outer.max()));
}

// The whole of each match, not only the part that shows, lies on the screen.
// From the first frame it shows in; with `for`, also in every frame of that time, for what slides in.
void ExpectOnScreen(Client& client, const Line& line) {
    const Target target(line);
    target.Locate(client, Client::Patience(line));
    const Rect screen = Rect::FromCorners(Vec2(0), Vec2(Screen::size()));
    // A failure leaves by the throw. In a frame without matches the loop has nothing to check, so
    // a target that disappears during `for` does not fail.
    const auto check = [&] {
        for (const Match& match : target.Find()) {
            if (const Rect whole = ScreenBounds(*match.object); !LiesWithin(whole, screen)) {
                throw Failure(fmt::format("{} ({}) runs past the screen's edge", line.words[0].text, Describe(whole)));
            }
        }
        // False keeps WaitUntil going to the end of the span; true would end the watch at the
        // first good frame.
        return false;
    };
    check();
    if (const std::string span = line.Option("for"); !span.empty()) {
        client.WaitUntil(ReadFrames(span), check);
    }
}

/// Whether the picture that `object` shows is opaque anywhere over `area`, in screen pixels: a portrait's figure
/// rather than its box. Every second pixel is looked at.
bool DrawnOver(SceneObject& object, const Rect& area) {
    const Ref<RawImage> picture = object.GetComponent<RawImage>();
    const std::shared_ptr<Texture> texture = picture ? picture->mainTexture() : nullptr;
    // Without a texture there is nothing to measure, and answering false would let `drawn` pass on
    // an object that is not a picture.
    if (!texture) {
        throw Failure(object.name() + " shows no picture");
    }
    Rect whole = ScreenBounds(object);
    if (picture->keepAspect) {
        // Only the fitted picture counts, not the empty margins of its box: a 200 by 100 picture
        // in a 100 by 100 box covers 100 by 50. The size is that of the part of the texture in
        // use, made positive because a mirrored uv has a negative size.
        whole = FitInside(whole, glm::abs(texture->size() * picture->uv.size()));
    }
    const Rect common = whole.Intersection(area);
    // Samples pixel centres, two apart each way, so one pixel in four is read and an opaque line
    // one pixel wide can slip through. Where the two areas have nothing in common, the loops do
    // not run and the answer is false.
    for (float y = common.y + 0.5f; y < common.max().y; y += 2) {
        for (float x = common.x + 0.5f; x < common.max().x; x += 2) {
            const Vec2 along = (Vec2(x, y) - whole.min()) / whole.size();
            // Goes from the place within the picture to the texel shown there. With a uv that
            // starts at 0.5 and is 0.5 wide, the middle of the picture is 0.75 across the texture,
            // which is texel 150 of 200.
            const Vec2 texel = (picture->uv.min() + along * picture->uv.size()) * texture->size();
            if (texture->PixelAt(int(texel.x), int(texel.y)).a > 0.5f) {
                return true;
            }
        }
    }
    return false;
}

void CheckApart(const Line& line, const std::vector<Match>& first, const std::vector<Match>& second) {
    const bool drawn = line.Has("drawn");
    for (const Match& a : first) {
        for (const Match& b : second) {
            // `drawn` is one-sided: the first target counts by its opaque pixels, the second still
            // by its whole bounds, so swapping the targets can change the result. An empty list
            // passes, so the caller must make sure that both were there.
            if (drawn ? DrawnOver(*a.object, b.bounds) : Overlap(a.bounds, b.bounds)) {
                throw Failure(fmt::format("{} ({}) {} {} ({})", line.words[0].text, Describe(a.bounds),
                                          drawn ? "draws over" : "overlaps", line.words[1].text, Describe(b.bounds)));
            }
        }
    }
}

// At rest; or, with `for`, in every frame of that time in which both show, for what never rests, such as a gauge
// over a breathing unit.
void ExpectApart(Client& client, const Line& line) {
    const std::string span = line.Option("for");
    if (span.empty()) {
        const auto [first, second] = AtRest(client, line);
        CheckApart(line, first, second);
        return;
    }
    const Target first(line.words[0], line.Option("in"), line.IntOption("nth", 0));
    const Target second(line.words[1], line.Option("in"), line.IntOption("nth", 0));
    bool seen = false;
    client.WaitUntil(ReadFrames(span), [&] {
        const std::vector<Match> a = first.Find();
        const std::vector<Match> b = second.Find();
        // CheckApart passes while either is absent, so this records that some frame really had
        // both. Without it, a misspelt target would pass the whole span.
        seen |= !a.empty() && !b.empty();
        CheckApart(line, a, b);
        return false;
    });
    if (!seen) {
        throw Failure(fmt::format("{} and {} were never both visible", first.ToString(), second.ToString()));
    }
}

void ExpectInside(Client& client, const Line& line) {
    const auto [inner, outer] = AtRest(client, line);
    for (const Match& a : inner) {
        // One match of the outer target must hold the whole box; two that cover it only between
        // them do not count. AtRest returns no empty list, so front() below is valid, though the
        // message names just that first match.
        if (std::ranges::none_of(outer, [&](const Match& b) { return LiesWithin(a.bounds, b.bounds); })) {
            throw Failure(fmt::format("{} ({}) sticks out of {} ({})", line.words[0].text, Describe(a.bounds),
                                      line.words[1].text, Describe(outer.front().bounds)));
        }
    }
}

/// How far apart two rectangles stand, in canvas units: the wider of the horizontal and the vertical space between
/// them, and less than zero where they overlap.
float Clearance(const Rect& a, const Rect& b) {
    const Rect first = InUnits(a);
    const Rect second = InUnits(b);
    // On each axis one difference is the space between the two and the other is negative. With x
    // from 0 to 100 and from 130 to 200, that is max(30, -200) = 30; equal heights of 50 give -50
    // down, and the result is 30. Boxes 30 apart across and 40 down give 40, not the diagonal.
    const Vec2 between = glm::max(second.min() - first.max(), first.min() - second.max());
    return std::max(between.x, between.y);
}

void ExpectAligned(Client& client, const Line& line) {
    const std::string& axisName = line.words.at(2).text;
    // Checked before the wait, so that a wrong axis fails at once and not after the targets have
    // come to rest.
    if (axisName != "x" && axisName != "y") {
        throw Failure("the axis is x or y, not " + axisName);
    }
    const int axis = axisName == "x" ? 0 : 1;
    const float tolerance = float(line.IntOption("by", 1));
    const auto [first, second] = AtRest(client, line);
    for (const Match& a : first) {
        for (const Match& b : second) {
            // Positive when the first lies further right or further down. Centres at 480 and 482
            // give -2, which fails with the default tolerance of 1 and passes with by=2, as the
            // limit itself is allowed.
            const float off = InUnits(a.bounds).center()[axis] - InUnits(b.bounds).center()[axis];
            if (std::abs(off) > tolerance) {
                throw Failure(fmt::format("{} ({}) is {:.0f} off {} ({}) in {}", line.words[0].text, Describe(a.bounds),
                                          off, line.words[1].text, Describe(b.bounds), axisName));
            }
        }
    }
}

void ExpectGap(Client& client, const Line& line) {
    const float least = float(ReadInt(line.words.at(2).text));
    const std::string most = line.Option("most");
    // Without `most` the upper limit is infinite, so one comparison below serves both forms.
    const float widest = most.empty() ? std::numeric_limits<float>::infinity() : float(ReadInt(most));
    const auto [first, second] = AtRest(client, line);
    for (const Match& a : first) {
        for (const Match& b : second) {
            // Every pair must keep to both limits. In a row of several matches, `most` therefore
            // also measures the far ones, not only the nearest neighbours. Overlapping boxes have
            // a negative gap and fail for N of 0, while touching ones pass.
            if (const float gap = Clearance(a.bounds, b.bounds); gap < least || gap > widest) {
                throw Failure(fmt::format("{} ({}) stands {:.0f} from {} ({}), not {}{}", line.words[0].text,
                                          Describe(a.bounds), gap, line.words[1].text, Describe(b.bounds), least,
                                          most.empty() ? " or more" : " to " + most));
            }
        }
    }
}

void ExpectScene(Client& client, const Line& line) {
    // The wait asks whether the named scene is loaded, which need not make it the active one; the
    // message names the active scene.
    if (!client.WaitUntil(Client::Patience(line), [&] { return Scenes::IsLoaded(line.words[0].text); })) {
        throw Failure(fmt::format("the scene is still {}", Scenes::active().name()));
    }
}

void ExpectQuit(Client& client, const Line& line) {
    if (!client.WaitUntil(Client::Patience(line), [&] { return Desktop::quitRequested(); })) {
        throw Failure("the game did not quit");
    }
}

/// The wait is the same with and without `--shots`, so that asking for pictures never changes a run.
void Shot(Client& client, const Line& line) {
    std::vector<Sight> before;
    int resting = 0;
    // The result is ignored on purpose: unlike AtRest, a view that keeps changing is no failure
    // and is photographed when the frames run out. The whole view is compared, not one target, so
    // any visible change starts the count again.
    client.WaitUntil(line.Has("now") ? 0 : kSettleFrames, [&] {
        std::vector<Sight> now = Look();
        resting = now == before ? resting + 1 : 0;
        before = std::move(now);
        return resting >= kRestFrames;
    });
    client.Shoot(line.words[0].text);
}

void Report(Client& client, const Line& line) {
    // Goes to the error stream, while `tree` prints the same text to standard output. Nothing here
    // waits for rest, so text and picture show the screen as it is when the command runs.
    fmt::print(stderr, "{}", DescribeView());
    client.SavePicture(line.words[0].text);
    fmt::print(stderr, "picture: {}\n", line.words[0].text);
}

// The handlers read their plain words by position, TARGET as words[0] and OTHER as words[1], so
// reordering a usage text means changing its handler too.
const Command expect("expect TARGET [in=PATH] [count=N] [within=TIME]", "waits until it is visible", Expect);

const Command expectNot("expect-not TARGET [in=PATH] [for=TIME] [within=TIME]",
                        "waits until it is gone; with `for` it must then stay away that long", ExpectNot);

const Command expectBlocked("expect-blocked TARGET [in=PATH] [nth=N] [within=TIME]",
                            "waits until it is visible but disabled or covered", ExpectBlocked);

const Command expectOnScreen("expect-on-screen TARGET [for=TIME] [in=PATH] [within=TIME]",
                             "waits until it is visible; then all of it must lie on the screen, not only what shows; "
                             "with `for`, in every frame of that time",
                             ExpectOnScreen);

const Command expectApart("expect-apart TARGET OTHER [drawn] [for=TIME] [in=PATH] [nth=N] [within=TIME]",
                          "waits until both are visible and still; then no match of one may overlap one of the other; "
                          "with `drawn`, only the opaque part of the first's picture counts; with `for`, in no frame "
                          "of that time, still or not, and both must show in one",
                          ExpectApart);

const Command expectInside("expect-inside TARGET OTHER [in=PATH] [nth=N] [within=TIME]",
                           "waits until both are visible and still; then each of the first must lie within the other",
                           ExpectInside);

const Command expectAligned("expect-aligned TARGET OTHER x|y [by=N] [in=PATH] [nth=N] [within=TIME]",
                            "waits until both are visible and still; then the middle of every match of one must lie "
                            "within N canvas units (1) of every match of the other, across (x) or down (y)",
                            ExpectAligned);

const Command expectGap("expect-gap TARGET OTHER N [most=M] [in=PATH] [nth=N] [within=TIME]",
                        "waits until both are visible and still; then every match of one must stand at least N canvas "
                        "units clear of every match of the other, and with `most` no further than M",
                        ExpectGap);

const Command expectScene("expect-scene NAME [within=TIME]", "waits until the scene is loaded", ExpectScene);

const Command expectQuit("expect-quit [within=TIME]", "waits until the game asks to end", ExpectQuit);

const Command allowError("allow-error TEXT", "lets logged errors that contain the text pass",
                         [](Client& client, const Line& line) { client.AllowError(line.words[0].text); });

const Command wait("wait TIME", "lets frames (30) or seconds (1.5s) go by",
                   [](Client& client, const Line& line) { client.Step(ReadFrames(line.words[0].text)); });

const Command shot("shot NAME [now]", "lets the screen come to rest, and saves NAME.png when run with --shots", Shot);

const Command tree("tree", "prints what is visible and what answers a tap",
                   [](Client&, const Line&) { fmt::print("{}", DescribeView()); });

const Command report("report FILE", "prints the tree and saves a picture at once, as after a failure", Report);

} // namespace
} // namespace drevan::drive
