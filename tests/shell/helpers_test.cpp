/*
 * Fixes the results of small helpers: easing curves, numbers and sizes as text, 64-bit arithmetic,
 * colour and text conversions, stepping through an enumeration, Japanese line breaking, captured
 * log lines, object paths and an object pool. The tests share no fixture, and those that need
 * scene objects create an engine of their own first. Many expectations concern the edges, such as
 * overflow, reversed limits, unknown values and steps outside a curve, where similar helpers can
 * differ.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "data/run/device_options.h"
#include "data/run/scene_names.h"
#include "data/text/texts.h"
#include "engine/archives/text_asset.h"
#include "engine/scene/engine.h"
#include "engine/scene/objects.h"
#include "shell/debug_log.h"
#include "shell/easing.h"
#include "shell/util/enum_helpers.h"
#include "shell/util/hyphenation.h"
#include "shell/util/long_math.h"
#include "shell/util/object_pool.h"
#include "ui/animation/hsv.h"

namespace drevan {
namespace {

using testing::ElementsAre;

TEST(Easing, EveryCurveRunsFromStartToEnd) {
    // Covers the curves by their numeric order, so a new one has to lie between Linear and
    // CircularOut to be tested here. Null cannot be among them, since it gives 0 at the end.
    for (int type = int(EasingType::Linear); type <= int(EasingType::CircularOut); ++type) {
        EXPECT_NEAR(Easing::GetEase(EasingType(type), 0, 8, 10, 30), 10, 1e-4) << type;
        EXPECT_NEAR(Easing::GetEase(EasingType(type), 8, 8, 10, 30), 30, 1e-4) << type;
    }
}

TEST(Easing, ShapesAndWraps) {
    using enum EasingType;
    // The values follow from the curves' formulas: 0.5 squared is 0.25, 4 * 0.25 cubed is 0.0625,
    // the sine of 30 degrees is 0.5, 1 - 2^-1 is 0.5, and the root of 1 - 0.6 squared is 0.8. An
    // unknown type returns the step unchanged.
    const std::tuple<EasingType, float, float> shapes[] = {{Null, 1, 0},
                                                           {QuadraticIn, 0.5f, 0.25f},
                                                           {QuadraticOut, 0.5f, 0.75f},
                                                           {CubicInOut, 0.25f, 0.0625f},
                                                           {SinOut, 1 / 3.f, 0.5f},
                                                           {ExponentialOut, 0.1f, 0.5f},
                                                           {CircularOut, 0.4f, 0.8f},
                                                           {EasingType(99), 2, 2}};
    for (const auto& [type, step, value] : shapes) {
        EXPECT_NEAR(Easing::GetEaseNormal(type, step), value, 1e-6) << EnumName(type);
    }
    // Past the end, Repeat keeps the fraction of 1.25, while Mirror runs back from 1 and reaches 2
    // - 1.25 = 0.75.
    EXPECT_EQ(Easing::GetEaseNormal(Linear, 1.25f, EasingWrap::Repeat), 0.25f);
    EXPECT_EQ(Easing::GetEaseNormal(Linear, 1.25f, EasingWrap::Mirror), 0.75f);
    EXPECT_EQ(Easing::GetEaseNormal(Linear, -1, EasingWrap::Clamp), 0);
    // No steps to take: at the end, not a division by zero.
    EXPECT_EQ(Easing::GetEase(QuadraticIn, 3, 0, 10, 30), 30);
    // A negative number of steps counts as none, so the end value comes back even under Repeat.
    EXPECT_EQ(Easing::GetEase(Linear, 3, -2, 10, 30, EasingWrap::Repeat), 30);
}

// Each curve's own function against GetEase of its type, inside and outside the steps, and its value a quarter of
// the way (start 10, change 20, 8 steps).
TEST(Easing, EachCurveOnItsOwnIsGetEaseOfItsType) {
    using enum EasingType;
    using Curve = float (*)(float, float, float, float);
    const std::tuple<EasingType, Curve, float> curves[] = {
        {Linear, Easing::LINEAR, 0.25f},
        {SinIn, Easing::SIN_IN, 0.0761205f},
        {SinOut, Easing::SIN_OUT, 0.3826834f},
        {SinInOut, Easing::SIN_IN_OUT, 0.1464466f},
        {QuadraticIn, Easing::QUADRATIC_IN, 0.0625f},
        {QuadraticOut, Easing::QUADRATIC_OUT, 0.4375f},
        {QuadraticInOut, Easing::QUADRATIC_IN_OUT, 0.125f},
        {CubicIn, Easing::CUBIC_IN, 0.015625f},
        {CubicOut, Easing::CUBIC_OUT, 0.578125f},
        {CubicInOut, Easing::CUBIC_IN_OUT, 0.0625f},
        {QuarticIn, Easing::QUARTIC_IN, 0.00390625f},
        {QuarticOut, Easing::QUARTIC_OUT, 0.68359375f},
        {QuarticInOut, Easing::QUARTIC_IN_OUT, 0.03125f},
        {QuinticIn, Easing::QUINTIC_IN, 0.0009765625f},
        {QuinticOut, Easing::QUINTIC_OUT, 0.7626953f},
        {QuinticInOut, Easing::QUINTIC_IN_OUT, 0.015625f},
        {ExponentialIn, Easing::EXPONENTIAL_IN, 0.0055243f},
        {ExponentialOut, Easing::EXPONENTIAL_OUT, 0.8232233f},
        {ExponentialInOut, Easing::EXPONENTIAL_IN_OUT, 0.015625f},
        {CircularIn, Easing::CIRCULAR_IN, 0.0317542f},
        {CircularOut, Easing::CIRCULAR_OUT, 0.6614378f},
    };
    for (const auto& [type, curve, quarter] : curves) {
        // Step 2 of 8 is a quarter of the way. QuadraticIn, for example, gives 10 + 20 * 0.0625 =
        // 11.25.
        EXPECT_NEAR(curve(2, 8, 10, 20), 10 + 20 * quarter, 1e-4) << EnumName(type);
        EXPECT_EQ(curve(0, 8, 10, 20), 10) << EnumName(type);
        for (const float step : {-4.f, -1.f, 1.f, 3.f, 4.f, 5.f, 7.f, 8.f, 9.f, 12.f}) {
            const float own = curve(step, 8, 10, 20);
            // GetEase takes the end value, 30, where the curve's own function takes the change,
            // 20.
            const float byType = Easing::GetEase(type, step, 8, 10, 30);
            // Outside its steps a curve may have no value, as with the square root of a negative
            // number. NaN equals nothing, itself included, so it needs a check of its own.
            if (std::isnan(byType)) {
                EXPECT_TRUE(std::isnan(own)) << EnumName(type) << " at " << step;
            } else {
                // The tolerance grows with the value, because some curves become large outside
                // their steps and a float then has less absolute precision.
                EXPECT_NEAR(own, byType, 1e-4f * std::max(1.f, std::abs(byType))) << EnumName(type) << " at " << step;
            }
        }
    }
    // The end has to be exact: the plain formula, 1 - 2^-10, would stop at about 29.98.
    EXPECT_EQ(Easing::EXPONENTIAL_OUT(8, 8, 10, 20), 30);
    EXPECT_EQ(Easing::EXPONENTIAL_IN_OUT(8, 8, 10, 20), 30);
}

TEST(Helpers, NumbersAsText) {
    EXPECT_EQ(DigitUtil::SetDigit("123456"), "123,456");
    EXPECT_EQ(DigitUtil::SetDigit("12345", " ", 4), "1 2345");
    // Units step by 1000, not 1024. The second number limits how many units are covered from the
    // largest down, and a zero unit uses up a place without being written: 1,000,005 with 2 covers
    // 1MB and 0KB, so its 5 bytes are dropped. With 0, the 1500 bytes come out as their lowest
    // unit alone.
    const std::tuple<int64_t, int, const char*> sizes[] = {{1234567, 9, "1MB 234KB 567B "},
                                                           {1234567, 2, "1MB 234KB "},
                                                           {1000005, 2, "1MB "},
                                                           {0, 9, "0B "},
                                                           {1500, 0, "500B "}};
    for (const auto& [bytes, places, text] : sizes) {
        EXPECT_EQ(ReadableBytes::ToStringKB(bytes, places), text);
    }
    // The offset is in seconds: -12600 is three and a half hours behind.
    EXPECT_EQ(DeviceOptions::FormatTimeZone("NST", -12600), "NST -03:30:00");
    using enum DeviceOptions::AndroidInstalledStorageType;
    // Backslashes count as slashes, and a path that holds /data/app/ is internal even when it lies
    // under /mnt/data/asec/.
    const std::pair<const char*, DeviceOptions::AndroidInstalledStorageType> installs[] = {
        {"\\data\\app\\drevan-1/base.apk", InternalStorage},
        {"/mnt/data/asec/drevan-1/data/app/x", InternalStorage},
        {"/mnt/data/asec/drevan-1/pkg.apk", ExternalStorage},
        {"/home/player/drevan", UnknownStorage}};
    for (const auto& [path, type] : installs) {
        EXPECT_EQ(DeviceOptions::GetAndroidInstalledStorageType(path), type) << path;
    }
}

TEST(Helpers, LongArithmeticAtItsLimits) {
    // A sum above the maximum leaves the first operand as it was instead of stopping at the limit,
    // whereas one below the minimum wraps round to the maximum.
    EXPECT_EQ(LongExtensions::Add(INT64_MAX - 1, 5), INT64_MAX - 1);
    EXPECT_EQ(LongExtensions::Add(INT64_MIN, -1), INT64_MAX);
    // With the limits reversed the two Clamp functions disagree, one giving the last argument and
    // the other the middle one, so one cannot simply stand in for the other.
    EXPECT_EQ(MathLong::Clamp(5, 10, 0), 0);
    EXPECT_EQ(LongExtensions::Clamp(5, 10, 0), 10);
}

TEST(Helpers, RoundTrips) {
    for (const char* hex : {"#ff0000ff", "#35d0c5ff", "#b06cffff", "#ffb53dff", "#ff0080ff", "#000000ff"}) {
        EXPECT_EQ(Hsv::FromColor(*Color::Parse(hex)).ToColor().ToHex(), hex);
    }
    // Each character moves up by one: A to B, n to o, t to u.
    EXPECT_EQ(Cryptor::Encript("Ant").text, u"Bou");
    // These characters test the UTF-16 form: U+D7FF moves up into the surrogate range, and the
    // moon is a surrogate pair. The shifted text need not be valid by itself, but it has to come
    // back whole.
    EXPECT_EQ(Cryptor::Decript(Cryptor::Encript("灯\uD7FF🌙")), "灯\uD7FF🌙");
    TextAsset stored;
    stored.bytes = "Bou灯";
    Cryptor::Cipher loaded;
    loaded.Load(stored);
    // The stored bytes are read as UTF-8 before the shift back, so the last character goes from
    // U+706F to U+706E as one unit, not byte by byte.
    EXPECT_EQ(Cryptor::Decript(loaded), "Ant\u706E");
}

TEST(Helpers, EnumerationsParseAndStepRound) {
    using Scenes = Enum<SceneNames::Scene>;
    EXPECT_EQ(Scenes::Iterator::GetNext(SceneNames::AreaFightUI), SceneNames::Invalid);
    EXPECT_EQ(Scenes::Iterator::GetPreview(SceneNames::Launch), SceneNames::Invalid);
    const Scenes::Iterator stepper;
    EXPECT_EQ(stepper.Next(SceneNames::Invalid), SceneNames::Launch);
    EXPECT_EQ(stepper.Preview(SceneNames::Launch), SceneNames::Invalid);
    // An unknown value steps as if it were last in the list: Launch follows it, and the entry
    // before the last precedes it.
    EXPECT_EQ(stepper.Next(SceneNames::Scene(999)), SceneNames::Launch);
    EXPECT_EQ(stepper.Preview(SceneNames::Scene(999)), stepper.values.at(stepper.values.size() - 2));
    EXPECT_EQ(Scenes::SafeParse("2", SceneNames::Title), SceneNames::Home);
    EXPECT_EQ(Scenes::SafeParse("", SceneNames::Title), SceneNames::Title);
    // SafeParse accepts a number written as text, but GetScene does not.
    EXPECT_EQ(SceneNames::GetScene("2"), SceneNames::Invalid);
}

TEST(Hyphenation, KeepsClosingMarksOffTheStartOfALine) {
    // One closing mark moves up across the break, so the second one still starts the next line.
    EXPECT_EQ(HyphenationJpn::GetFormatedText("あ\n」。い\n"), "あ」\n。い\n");
    // The break \r\n moves as one unit. A closing mark at the very start of the text has no line
    // to move to and stays, and so does an opening bracket at the start of a line.
    EXPECT_EQ(HyphenationJpn::GetFormatedText("」あ\r\n。い\r\n「う"), "」あ。\r\nい\r\n「う");
    // A word is a piece that is not broken: 語, the Latin letters after it and the full stop stay
    // together.
    EXPECT_THAT(HyphenateJpnExp::GetWordList("日本語abc。"), ElementsAre("日", "本", "語abc。"));
    const auto byBytes = [](const std::string& word) { return float(word.size()); };
    // Each of these characters is 3 bytes, so a line holds three. う and the full stop form one
    // word of 6, which no longer fits after the 6 already on the line, so both move down.
    EXPECT_EQ(HyphenateJpnExp::Wrap("あいう。\nえ", 9, byBytes), "あい\nう。\nえ");
}

TEST(DebugLog, SplitsLongMessagesAndIndexesCapturedLines) {
    std::vector<size_t> lengths;
    // Two full pieces and one character over. The prefix is subtracted because it comes on top of
    // the limit.
    DebugLog::LogSpliter(std::string(2 * DebugLog::MAX_LENGTH + 1, 'x'),
                         [&](const std::string& piece) { lengths.push_back(piece.size() - strlen("DebugLog:")); });
    EXPECT_THAT(lengths, ElementsAre(DebugLog::MAX_LENGTH, DebugLog::MAX_LENGTH, 1));

    DebugLog::LogInternal("plain", "", DebugLog::LogType::Log);
    DebugLog::LogInternal("careful", "", DebugLog::LogType::Warning);
    // The warning is the second line captured, so its number is 1, but it is entry 0 in the list
    // of warnings.
    EXPECT_EQ(DebugLog::GetLog(DebugLog::captured().linesWarning, 0), "<color=yellow>[line:1] careful</color>");
}

TEST(Helpers, AFullNameIsThePathFromTheRoot) {
    const Engine engine;
    const Ref<SceneObject> root = SceneObject::Create("Home");
    const Ref<SceneObject> leaf = SceneObject::Create("icon", SceneObject::Create("row", root));
    EXPECT_EQ(SceneObjectExtensions::GetFullName(*leaf), "Home/row/icon");
    EXPECT_EQ(SceneObjectExtensions::GetFullName(*root), "Home");
}

TEST(ObjectPool, ReusesHiddenEntriesAndGrowsWithAHiddenOne) {
    const Engine engine;
    Zb::DataObjectPoolList<Zb::DataObjectPool> pool(SceneObject::Create("parent"), 2);
    // Finding an entry also takes it, which is why the next call gives slot 1.
    EXPECT_EQ(pool.FindEntityPool()->SlotId, 0);
    EXPECT_EQ(pool.FindEntityPool()->SlotId, 1);
    // Both entries are taken, so the pool grows by slot 2, and that new entry is returned without
    // being marked as used.
    EXPECT_FALSE(pool.FindEntityPool()->IsUse());
    pool[0]->SetUse(false);
    EXPECT_EQ(pool.FindEntityPool()->SlotId, 0);
    // The pool now holds slots 0 to 2, so slot 3 is not found.
    EXPECT_FALSE(pool.FindSlot(3));
}

} // namespace
} // namespace drevan
