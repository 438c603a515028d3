/*
 * Builds a table of two motion scripts byte by byte, loads it and checks the fields, the command
 * texts and the bytes written back. The same table, cut short at every length or replaced by
 * malformed ones, must raise an error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "units/motion/motion_script_loader.h"

namespace drevan {
namespace {

using testing::ElementsAre;

template <typename... Values>
std::string Bytes(Values... values) {
    // Each value is appended as it lies in memory, so its type sets its width: a plain 2 takes
    // four bytes and `uint8_t(2)` takes one.
    std::string bytes;
    (bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    return bytes;
}

std::string Text(const std::string& text) {
    // A single length byte is enough for up to 127 characters; longer text needs the two bytes
    // written out in `kFilm`.
    return static_cast<char>(text.size()) + text;
}

std::string Head(const std::string& name, int actionType) {
    return Text(name) + Text("clip") + Bytes(7, 20) + Text("eff_hit") + Bytes(12, actionType, 2, 1, 2) + Text("w1") +
           Text("w2") + Bytes(5);
}

const std::string kLongName(200, 'x');
// After the count of 6, each command starts with its type and then its frame: `Bytes(2, 3, 27, 1)`
// is type 2 at frame 3. Type 99 carries nothing more and must still survive the round trip.
const std::string kCut = Head("cut", 3) + Bytes(6) + //
                         Bytes(0, 0) + Text("eff_a") + Bytes(1) + Text("Chr_Head") +
                         Bytes(2.0f, 1.0f, 2.0f, 3.0f, 0.0f, 90.0f, 0.0f, uint8_t(2)) + //
                         Bytes(2, 3, 27, 1) + Bytes(4, 4) + Text("attack") + Bytes(0) + //
                         Bytes(99, 5) + Bytes(6, 5, 0.0f, 1.0f, 10) + Bytes(4, 9) + Text("attack") + Bytes(1);
// The length is split into groups of seven bits, lowest first: 0x48 + 1 * 128 = 200. Action type 4
// is followed by this extra name, which `kCut` with type 3 lacks.
const std::string kFilm = Head("film", 4) + "\xc8\x01" + kLongName + Bytes(0);
const std::string kTable = Bytes(2) + kCut + kFilm;

TEST(MotionScriptTest, ReadsEveryFieldAndWritesTheSameBytesBack) {
    MotionScriptLoader loader;
    loader.Load(kTable);

    const MotionScript& cut = *loader.Find("cut");
    EXPECT_EQ(std::tie(cut.motionName, cut.overrideHitEff, cut.weapon1Motion, cut.weapon2Motion, cut.cutSceneName),
              std::tuple("clip", "eff_hit", "w1", "w2", ""));
    EXPECT_EQ(std::tie(cut.hitTiming, cut.hitType, cut.branchFrame, cut.cameraID), std::tuple(7, 20, 12, 5));
    EXPECT_EQ(cut.moveType, MotionScript::MoveType::DASH);
    EXPECT_EQ(cut.weapon2Active, MotionScript::WeaponActive::FALSE);

    std::vector<std::string> commands;
    std::ranges::transform(cut.frameCommands, std::back_inserter(commands), &MSFrameCommand::ToString);
    EXPECT_THAT(commands, ElementsAre(" F:0 PLAY_VFX id:eff_a location:TARGET bindBone:Chr_Head scale:2 offset:1/2/3 "
                                      "rotation:0/90/0 isAttach:2",
                                      " F:3 PLAY_SE id:27 playType:LOOP", " F:4 PLAY_VOICE id:attack speaker:SELF",
                                      " F:5 99 ", " F:5 GLARINE beginRatio:0 endRatio:1 duration:10",
                                      " F:9 PLAY_VOICE id:attack speaker:TARGET"));
    // Two commands name this voice, but it is listed once.
    EXPECT_THAT(cut.GetVoice(), ElementsAre("attack"));

    EXPECT_EQ(loader.Find("film")->cutSceneName, kLongName);
    EXPECT_EQ(loader.Find("absent"), nullptr);
    EXPECT_EQ(WriteMotionScripts(loader.motionScriptDic()), kTable);
}

TEST(MotionScriptTest, ADamagedTableIsAnErrorThatKeepsTheScriptsBeforeIt) {
    MotionScriptLoader loader;
    for (size_t size = 0; size < kTable.size(); ++size) {
        EXPECT_THROW(loader.Load(kTable.substr(0, size)), MotionScriptError) << size;
        // The first script counts once the four bytes of the table's count and all of `kCut` are
        // there.
        EXPECT_EQ(loader.motionScriptDic().size(), size >= 4 + kCut.size() ? 1 : 0) << size;
    }
    // In order: a repeated name, a negative script count, a name length that never ends, and more
    // commands than there are bytes.
    for (const std::string& bytes :
         {Bytes(2) + kCut + kCut, Bytes(-1), Bytes(1, -1, -1), Bytes(1) + Head("a", 0) + Bytes(INT32_MAX)}) {
        EXPECT_THROW(loader.Load(bytes), MotionScriptError);
    }
}

TEST(MotionScriptTest, TheGlowBlendsOverItsDurationOrJumps) {
    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    // Here 5 of 10 frames give 0.5.
    EXPECT_EQ((MSFrameCommandGlarine{0, 1, 10}.RatioAfter(5)), 0.5f);
    EXPECT_EQ((MSFrameCommandGlarine{0, 1, 10}.RatioAfter(25)), 1);
    // A duration of 0 goes straight to the end ratio, with no division by zero.
    EXPECT_EQ((MSFrameCommandGlarine{1, 0.25f, 0}.RatioAfter(0)), 0.25f);
}

} // namespace
} // namespace drevan
