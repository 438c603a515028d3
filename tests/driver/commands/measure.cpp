// Commands that time the game for the benchmark run. Each prints a row `NAME VALUE UNIT` on the standard output.

#include "app/frame_pacer.h"
#include "battle/rules/enemy_group_info.h"
#include "driver/client.h"
#include "driver/command.h"
#include "driver/gestures.h"
#include "driver/target.h"
#include "engine/core/clock.h"
#include "engine/render/window.h"
#include "story/quests/master/quest_master_holder.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fmt/format.h>
#include <fstream>
#include <malloc.h>
#include <map>
#include <sstream>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>
#include <utility>

namespace drevan::drive {
namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void PrintRow(const std::string& name, double value, std::string_view unit) {
    fmt::print("row {} {:.3f} {}\n", name, value, unit);
    std::fflush(stdout);
}

bool ShowsDetail() {
    return std::getenv("DREVAN_FRAME_TIMES") != nullptr;
}

double Seconds(Clock::time_point time) {
    return std::chrono::duration<double>(time.time_since_epoch()).count();
}

/// For `perf report --time`, which reads the same clock when recorded with `-k CLOCK_MONOTONIC`.
void PrintSpan(const std::string& name, Clock::time_point start) {
    if (ShowsDetail()) {
        fmt::print(stderr, "{} from {:.6f} to {:.6f}\n", name, Seconds(start), Seconds(Clock::now()));
    }
}

double ProcessorMilliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

/// The processor time of all this process's threads, the rasterizer's included, which a loaded machine does not
/// stretch as it does the wall clock.
double ProcessMilliseconds() {
    return ProcessorMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

/// The same of the main thread alone, where the game's logic runs.
double MainThreadMilliseconds() {
    return ProcessorMilliseconds(CLOCK_THREAD_CPUTIME_ID);
}

/// The page faults this process has had that the kernel mended without reading a file.
long MinorPageFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

/// How often the main thread has given up its processor: waiting (for a worker, a lock, the network) and preempted.
std::pair<long, long> MainThreadSwitches() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return {usage.ru_nvcsw, usage.ru_nivcsw};
}

/// Since the kernel started this process, at the kernel's clock-tick resolution.
double MillisecondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    // The name in parentheses may hold spaces; the start time is the 20th field after it.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int index = 0; index < 20; ++index) {
        fields >> field;
    }
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double started = std::stod(field) * 1000.0 / double(sysconf(_SC_CLK_TCK));
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6 - started;
}

/// A line of /proc/self/status, such as VmRSS or VmHWM, in megabytes.
double StatusMegabytes(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key) && line[key.size()] == ':') {
            return std::stod(line.substr(key.size() + 1)) / 1024.0;
        }
    }
    throw Failure(fmt::format("/proc/self/status has no {}", key));
}

/// Runs frames until one shows the goal, and draws that one. The frames on the way are not drawn: what they cost is
/// the frame rate's business, and this is the work of getting there.
void AwaitAndDraw(Client& client, const Line& line, const Target& goal) {
    const Clock::time_point start = Clock::now();
    const int firstFrame = client.frames();
    // With the details asked for, each frame's clock and the main thread's processor time, and the look for the goal
    // after it: the driver's, not the game's.
    std::string frames;
    Clock::time_point frameStart = start;
    double mainStart = MainThreadMilliseconds();
    const auto shows = [&] {
        const bool detail = ShowsDetail();
        if (detail && client.frames() != firstFrame) {
            frames +=
                fmt::format(" {:.2f}/{:.2f}", MillisecondsSince(frameStart), MainThreadMilliseconds() - mainStart);
        }
        const Clock::time_point lookStart = Clock::now();
        const bool found = !goal.Find().empty();
        if (detail) {
            frames += fmt::format("+{:.2f}", MillisecondsSince(lookStart));
            frameStart = Clock::now();
            mainStart = MainThreadMilliseconds();
        }
        return found;
    };
    if (!client.WaitUntil(Client::Patience(line), shows)) {
        throw Failure(goal.ToString() + " did not appear");
    }
    if (ShowsDetail()) {
        fmt::print(stderr, "frames (clock/main thread+look, ms):{}\n", frames);
    }
    const double logic = MillisecondsSince(start);
    client.window().Draw();
    if (ShowsDetail()) {
        const DrawStats drawn = client.window().stats();
        fmt::print(stderr, "{} frames of logic {:.2f} ms, drawing {:.2f} ms: {} draws, {} uploads, {} triangles\n",
                   client.frames() - firstFrame, logic, MillisecondsSince(start) - logic, drawn.draws, drawn.uploads,
                   drawn.triangles);
    }
}

void FirstFrame(Client& client, const Line& line) {
    // As the game does, the window is opened before anything is shown.
    client.window();
    AwaitAndDraw(client, line, Target(line.words[1]));
    PrintRow(line.words[0].text, MillisecondsSinceProcessStart(), "ms");
}

void TapTime(Client& client, const Line& line) {
    const Target tapped(line.words[1]);
    tapped.Reach(client, Client::Patience(line));
    // The screen before has been shown for a moment, as it is before a person can tap it: the game may use its
    // frames to make the next screen ready.
    constexpr int kFramesSeenBeforeATap = 6;
    for (int frame = 0; frame < kFramesSeenBeforeATap; ++frame) {
        client.Step();
        client.window().Draw();
    }
    const Vec2 point = tapped.Reach(client, Client::Patience(line));
    const Clock::time_point start = Clock::now();
    const double mainStart = MainThreadMilliseconds();
    const double processStart = ProcessMilliseconds();
    const long faultsStart = MinorPageFaults();
    const auto [waitsStart, preemptionsStart] = MainThreadSwitches();
    Tap(client, point);
    AwaitAndDraw(client, line, Target(line.words[2]));
    PrintRow(line.words[0].text, MillisecondsSince(start), "ms");
    PrintSpan(line.words[0].text, start);
    if (ShowsDetail()) {
        fmt::print(stderr,
                   "{}: processor time {:.2f} ms on the main thread, {:.2f} ms on all threads; {} page faults; the "
                   "main thread waited {} times and was preempted {}\n",
                   line.words[0].text, MainThreadMilliseconds() - mainStart, ProcessMilliseconds() - processStart,
                   MinorPageFaults() - faultsStart, MainThreadSwitches().first - waitsStart,
                   MainThreadSwitches().second - preemptionsStart);
    }
}

struct Stopwatch {
    Clock::time_point start;
    int frames = 0;
    double mainThread = 0;
};
Stopwatch stopwatch;

void StartStopwatch(Client& client, const Line&) {
    stopwatch = {Clock::now(), client.frames(), MainThreadMilliseconds()};
}

/// Game time over wall time since the stopwatch started.
void Speed(Client& client, const Line& line) {
    const double gameSeconds = double(client.frames() - stopwatch.frames) / 60.0;
    const double wallMilliseconds = MillisecondsSince(stopwatch.start);
    PrintRow(line.words[0].text, gameSeconds / (wallMilliseconds / 1000.0), "x");
    PrintSpan(line.words[0].text, stopwatch.start);
    if (ShowsDetail()) {
        const double mainThread = MainThreadMilliseconds() - stopwatch.mainThread;
        fmt::print(stderr, "{}: {} frames in {:.1f} ms, {:.1f} ms of it processor time on the main thread ({:.1f} x)\n",
                   line.words[0].text, client.frames() - stopwatch.frames, wallMilliseconds, mainThread,
                   gameSeconds / (mainThread / 1000.0));
    }
}

/// Steps and draws frames; prints the 95th percentile of their times and the most draws in one.
void Frames(Client& client, const Line& line) {
    Window& window = client.window();
    std::vector<double> times;
    std::vector<double> processorTimes;
    std::vector<double> mainThreadTimes;
    int mostDraws = 0;
    const Clock::time_point first = Clock::now();
    for (int frame = ReadInt(line.words[0].text); frame > 0; --frame) {
        const Clock::time_point start = Clock::now();
        const double processorStart = ProcessMilliseconds();
        const double mainThreadStart = MainThreadMilliseconds();
        client.Step();
        const double logic = MillisecondsSince(start);
        window.Draw();
        times.push_back(MillisecondsSince(start));
        processorTimes.push_back(ProcessMilliseconds() - processorStart);
        mainThreadTimes.push_back(MainThreadMilliseconds() - mainThreadStart);
        if (ShowsDetail()) {
            fmt::print(stderr,
                       "frame logic {:.2f} total {:.2f} processor {:.2f} main thread {:.2f} draws {} uploads {} "
                       "triangles {}\n",
                       logic, times.back(), processorTimes.back(), mainThreadTimes.back(), window.stats().draws,
                       window.stats().uploads, window.stats().triangles);
        }
        mostDraws = std::max(mostDraws, window.stats().draws);
    }
    if (times.empty()) {
        throw Failure("no frames were asked for");
    }
    PrintSpan(line.words[1].text, first);
    std::ranges::sort(times);
    if (ShowsDetail()) {
        for (auto* each : {&processorTimes, &mainThreadTimes}) {
            std::ranges::sort(*each);
        }
        fmt::print(stderr, "processor time of all threads, median {:.2f} ms, 95th percentile {:.2f} ms\n",
                   processorTimes[processorTimes.size() / 2], processorTimes[processorTimes.size() * 95 / 100]);
        fmt::print(stderr, "processor time of the main thread, median {:.2f} ms, 95th percentile {:.2f} ms\n",
                   mainThreadTimes[mainThreadTimes.size() / 2], mainThreadTimes[mainThreadTimes.size() * 95 / 100]);
    }
    PrintRow(line.words[1].text, times[times.size() * 95 / 100], "ms");
    PrintRow(line.words[2].text, mostDraws, "draws");
}

void Draws(Client& client, const Line& line) {
    client.window().Draw();
    PrintRow(line.words[0].text, client.window().stats().draws, "draws");
}

/// The resident megabytes of each file mapped, and of the anonymous memory, the most first.
std::vector<std::pair<double, std::string>> ResidentByMapping() {
    std::ifstream smaps("/proc/self/smaps");
    std::map<std::string, double> sizes;
    std::string name;
    for (std::string line; std::getline(smaps, line);) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (first == "Rss:") {
            double kilobytes = 0;
            words >> kilobytes;
            sizes[name] += kilobytes / 1024.0;
        } else if (first.find('-') != std::string::npos && !first.ends_with(':')) {
            // "address perms offset device inode [path]"
            std::string field;
            for (int index = 0; index < 4; ++index) {
                words >> field;
            }
            name.clear();
            std::getline(words >> std::ws, name);
            if (name.empty()) {
                name = "[anonymous]";
            }
        }
    }
    std::vector<std::pair<double, std::string>> result;
    for (auto& [mapping, size] : sizes) {
        result.emplace_back(size, mapping);
    }
    std::ranges::sort(result, std::greater{});
    return result;
}

/// The number in `name="..."` of the first element from `from` on that has the attribute.
double AttributeAfter(const std::string& text, size_t from, std::string_view name) {
    const size_t found = text.find(fmt::format(" {}=\"", name), from);
    return found == std::string::npos ? 0 : std::stod(text.substr(found + name.size() + 3));
}

/// The heap of every arena, not only the main thread's: the picture workers, the GL driver's threads and the sound
/// allocate in arenas of their own. Each line: what the arena holds of the system, and how much of that is free.
void PrintArenas() {
    char* buffer = nullptr;
    size_t size = 0;
    FILE* stream = open_memstream(&buffer, &size);
    if (!stream) {
        return;
    }
    malloc_info(0, stream);
    std::fclose(stream);
    const std::string text(buffer, size);
    std::free(buffer);
    constexpr double kMegabyte = 1024.0 * 1024.0;
    double total = 0;
    double totalFree = 0;
    int arenas = 0;
    for (size_t heap = text.find("<heap nr="); heap != std::string::npos; heap = text.find("<heap nr=", heap + 1)) {
        if (text.find("</heap>", heap) == std::string::npos) {
            break;
        }
        const double held = AttributeAfter(text, text.find("<system type=\"current\"", heap), "size");
        const double free = AttributeAfter(text, text.find("<total type=\"fast\"", heap), "size") +
                            AttributeAfter(text, text.find("<total type=\"rest\"", heap), "size");
        total += held;
        totalFree += free;
        ++arenas;
        if (held >= kMegabyte) {
            fmt::print(stderr, "  arena {}: {:.1f} MB, {:.1f} MB of it free\n", AttributeAfter(text, heap, "nr"),
                       held / kMegabyte, free / kMegabyte);
        }
    }
    const size_t mapped = text.find("<total type=\"mmap\"", text.rfind("</heap>"));
    fmt::print(stderr, "{} arenas: {:.1f} MB, {:.1f} MB in use; {:.1f} MB in {} blocks of their own\n", arenas,
               total / kMegabyte, (total - totalFree) / kMegabyte, AttributeAfter(text, mapped, "size") / kMegabyte,
               AttributeAfter(text, mapped, "count"));
}

/// How the resident memory splits: anonymous memory and files, the heap of each arena, and the largest mappings.
void PrintMemoryDetail() {
    fmt::print(stderr, "now {:.1f} MB: {:.1f} MB our own, {:.1f} MB of files such as libraries\n",
               StatusMegabytes("VmRSS"), StatusMegabytes("RssAnon"), StatusMegabytes("RssFile"));
    PrintArenas();
    const auto mappings = ResidentByMapping();
    for (size_t index = 0; index < std::min<size_t>(mappings.size(), 12); ++index) {
        fmt::print(stderr, "  {:7.1f} MB {}\n", mappings[index].first, mappings[index].second);
    }
}

void PeakMemory(Client&, const Line& line) {
    PrintRow(line.words[0].text, StatusMegabytes("VmHWM"), "MB");
    if (ShowsDetail()) {
        PrintMemoryDetail();
    }
}

double markedMemory = 0;

void MarkMemory(Client&, const Line&) {
    markedMemory = StatusMegabytes("VmRSS");
}

void MemoryGrowth(Client&, const Line& line) {
    if (markedMemory == 0) {
        throw Failure("no memory is marked: `mark-memory` first");
    }
    PrintRow(line.words[0].text, (StatusMegabytes("VmRSS") / markedMemory - 1) * 100, "%");
    if (ShowsDetail()) {
        PrintMemoryDetail();
    }
}

void ShowMemory(Client&, const Line&) {
    if (ShowsDetail()) {
        PrintMemoryDetail();
    } else {
        fmt::print(stderr, "now {:.1f} MB\n", StatusMegabytes("VmRSS"));
    }
}

/// Leaves the game to itself on the wall clock, in the loop of the game's own window, and prints the share of one
/// core that the process took meanwhile, its drawing threads included.
void IdleProcessor(Client& client, const Line& line) {
    const double seconds = ReadFrames(line.Option("for", "10s")) / double(drevan::Clock::kFrameRate);
    FrameLoop loop(client.application().engine(), client.window());
    // The loop's first frame draws what the driver's own frames left undrawn.
    loop.RunFrame();
    loop.RunFrame();
    const Clock::time_point start = Clock::now();
    const double processorStart = ProcessMilliseconds();
    const int shownStart = client.window().framesShown();
    const int inPartStart = client.window().framesShownInPart();
    int frames = 0;
    while (std::chrono::duration<double>(Clock::now() - start).count() < seconds) {
        loop.RunFrame();
        ++frames;
    }
    const double percent = (ProcessMilliseconds() - processorStart) / MillisecondsSince(start) * 100.0;
    if (ShowsDetail()) {
        fmt::print(stderr, "{} frames in {:.1f} s, {} drawn, {} of them in part\n", frames,
                   MillisecondsSince(start) / 1000.0, client.window().framesShown() - shownStart,
                   client.window().framesShownInPart() - inPartStart);
    }
    PrintRow(line.words[0].text, percent, "%");
}

/// The sample waves have up to five enemies; a full one has six. The rows were made for the tables, not shared as
/// constants, so changing them in place is sound.
void FillEnemyPlaces(Client&, const Line&) {
    for (const auto& row : QuestMasters().enemyGroups) {
        auto& places = const_cast<EnemyGroupInfo&>(*row).enemies;
        const auto filled = std::ranges::find_if(places.rbegin(), places.rend(), [](int id) { return id >= 0; });
        if (filled != places.rend()) {
            std::ranges::replace(places, -1, *filled);
        }
    }
}

const Command fillEnemyPlaces("fill-enemy-places", "puts an enemy in every empty place of every wave", FillEnemyPlaces);
const Command measureFirstFrame("measure-first-frame ROW T [within=TIME]",
                                "opens the window, draws the first frame that shows T, and prints the time since the "
                                "process started",
                                FirstFrame);
const Command measureTap("measure-tap ROW T GOAL [within=TIME]",
                         "taps T and prints the time until the frame that shows GOAL is drawn", TapTime);
const Command measureStart("measure-start", "starts the stopwatch", StartStopwatch);
const Command measureSpeed("measure-speed ROW", "prints game time over wall time since measure-start", Speed);
const Command measureFrames("measure-frames N P95ROW DRAWSROW",
                            "runs and draws N frames; prints the 95th percentile of their times and the most draws",
                            Frames);
const Command measureIdle("measure-idle-processor ROW [for=TIME]",
                          "runs the game on the wall clock for that long (10 s), as its window does, and prints the "
                          "percentage of one core that it took",
                          IdleProcessor);
const Command measureDraws("measure-draws ROW", "draws the screen and prints how many draws it took", Draws);
const Command measurePeak("measure-peak-memory ROW", "prints the most memory the client has held", PeakMemory);
const Command markMemory("mark-memory", "remembers how much memory the client holds", MarkMemory);
const Command measureGrowth("measure-memory-growth ROW", "prints how much the client's memory grew since mark-memory",
                            MemoryGrowth);
const Command showMemory("show-memory",
                         "prints the client's resident memory, and with DREVAN_FRAME_TIMES where it lies", ShowMemory);

} // namespace
} // namespace drevan::drive
