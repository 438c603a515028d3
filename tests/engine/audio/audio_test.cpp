/*
 * Checks cue sheets as encoded bytes, and how playbacks start, fade and end when no sound device
 * is there. Both parts use one small sheet, which the fixture registers by name before its source
 * looks cues up in it.
 */
#include "engine/audio/cue_sheet.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound_source.h"
#include "engine/core/crypto.h"
#include "engine/scene/engine.h"

#include <gtest/gtest.h>

namespace drevan {
namespace {

CueSheet Sheet() {
    // Both cues share one clip, so the tests can see whether decoding keeps it shared.
    const auto clip = std::make_shared<SoundClip>(SoundClip{490, "samples"});
    return {{{3, "ping", {clip}}, {9, "pong", {clip}}}};
}

class AudioTest : public testing::Test {
protected:
    AudioTest() {
        CueSheets::Register("sheet", Sheet());
        source->sheetName = "sheet";
    }

    static float LevelOf(Playback playback) { return GetService<Mixer>().LevelOf(playback); }

    // The engine must be declared before the source, whose object is created while the members are
    // initialized.
    Engine engine;
    Ref<SoundSource> source = SceneObject::Create("speaker")->AddComponent<SoundSource>();
};

TEST(CueSheetFile, SharesClipsAndRefusesEveryCutOrChangedCopy) {
    const std::string bytes = Sheet().Encode();
    const CueSheet read = CueSheet::Decode(bytes);
    // This compares pointers: both cues must lead to the same clip, not to equal copies.
    EXPECT_EQ(read.Find(9)->takes[0], read.Find("ping")->takes[0]);
    EXPECT_EQ(read.Find(9)->takes[0]->file, "samples");
    // Each byte in turn has one bit flipped, and the text is also cut before it, down to nothing
    // at 0.
    for (size_t at = 0; at < bytes.size(); ++at) {
        std::string changed = bytes;
        changed[at] ^= 0x40;
        EXPECT_THROW(CueSheet::Decode(changed), CueSheetError);
        EXPECT_THROW(CueSheet::Decode(bytes.substr(0, at)), CueSheetError);
    }

    // The checksum sits in bytes 8 to 11 and covers everything from byte 12 on. With it made to
    // match again, only the check of the take's index is left to refuse the sheet.
    std::string forged = bytes;
    forged[forged.size() - 4] = 1;
    const uint32_t checksum = Crc32(forged.substr(12));
    forged.replace(8, 4, reinterpret_cast<const char*>(&checksum), 4);
    EXPECT_THROW(CueSheet::Decode(forged), CueSheetError) << "a take beyond the clips, under a good checksum";
}

TEST(CueSheetFile, ClipsLieInTheTextTheyWereReadFromAndKeepIt) {
    auto text = std::make_shared<const std::string>(Sheet().Encode());
    // The view outlives the move below only because the sheet then holds the text, and the clip's
    // bytes must lie within it.
    const std::string_view whole = *text;
    CueSheet held = CueSheet::Decode(std::move(text));
    const std::string_view file = held.Find("pong")->takes[0]->file;
    EXPECT_EQ(file, "samples");
    EXPECT_TRUE(file.data() >= whole.data() && file.data() + file.size() <= whole.data() + whole.size());

    // Bytes that may go are copied first, and the clip reads the same once they have.
    CueSheet copied;
    {
        const std::string bytes = Sheet().Encode();
        copied = CueSheet::Decode(std::string_view(bytes));
    }
    EXPECT_EQ(copied.Find(3)->takes[0]->file, "samples");
}

TEST_F(AudioTest, APlaybackEndsOnUnscaledTimeWithNoDevice) {
    Clock::SetScale(0);
    const Playback playback = source->Play("ping");
    EXPECT_EQ(playback.status(), Playback::Status::Prep);
    // The clip lasts 490 ms. 29 frames are about 483 and the next passes it at 500, while the ten
    // paused ones do not count. A clock scale of 0 makes no difference.
    engine.StepFrames(29);
    engine.SetPaused(true);
    engine.StepFrames(10);
    engine.SetPaused(false);
    EXPECT_EQ(playback.status(), Playback::Status::Playing);
    engine.Step();
    EXPECT_EQ(playback.status(), Playback::Status::Removed);
    EXPECT_EQ(source->status(), SoundSource::Status::PlayEnd);
    // A cue the sheet lacks gives a playback with id 0.
    EXPECT_EQ(source->Play("absent").id, 0);
}

TEST_F(AudioTest, AFaderCrossesFromOneLoopToTheNext) {
    source->loop = true;
    source->fader = {200, 200};
    source->SetVolume(0.5f);
    const Playback first = source->Play("ping");
    engine.StepFrames(100);
    const Playback second = source->Play("pong");
    // Three frames are 50 ms, a quarter of the 200 ms fade, so the volume of 0.5 is split into
    // 0.375 and 0.125.
    engine.StepFrames(3);
    EXPECT_NEAR(LevelOf(first), 0.375, 1e-4);
    EXPECT_NEAR(LevelOf(second), 0.125, 1e-4);
    // At 13 frames, about 217 ms, the fade is over and the first loop has stopped.
    engine.StepFrames(10);
    EXPECT_FALSE(first.sounding());
    // A loop has no end of its own, so it must stop with its source.
    DestroyNow(source);
    EXPECT_FALSE(second.sounding());
}

} // namespace
} // namespace drevan
