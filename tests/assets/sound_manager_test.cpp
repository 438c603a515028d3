/*
 * Plays music, effects, jingles and voices through the object that Sound() returns, and checks
 * them through the state of the sound sources and the Playback handles. SoundTest creates a hub
 * whose SoundSource components, found by cue sheet name, show which cue is current. A Playback
 * with id 0 means that nothing was started. Timers and the ends of cues come due as a test steps
 * the engine, so waits are written in frames. The voice loading test runs on an asset server
 * fixture instead, with small text files served as packed sheets.
 */
#include "assets/sound/sound_manager.h"

#include "assets/asset_server_fixture.h"
#include "assets/sound/sound_play_back_controller.h"
#include "engine/audio/cue_sheet.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound_device.h"
#include "engine/audio/sound_source.h"
#include "engine/core/random.h"
#include "shell/shared_objects_startup.h"

namespace drevan {
namespace {

class SoundTest : public testing::Test {
protected:
    // Members are constructed before this body runs, so the hub is created with the engine already
    // in place.
    SoundTest() { StartupHubPart::Create(); }

    static SoundSource& SourceOf(std::string_view sheet) {
        // The sheet must name a source on the hub's object, since the search result is
        // dereferenced as it is: once to reach the list entry and once more to reach the source.
        const auto sources = Sound().object().GetComponents<SoundSource>();
        return **std::ranges::find(sources, sheet, [](const auto& source) { return source->sheetName; });
    }

    Engine engine;
};

TEST(SoundWithoutAHub, IsSilent) {
    // No fixture is used here, so there is no hub to play on; the calls must simply return.
    Sound().PlaySeOk();
    Sound().PlayBgm(BgmId::BGM_HOM_01);
    Sound().PlayJingle(JingleInfoId::BattleStart, 1, 1);
    Sound().CreateCueInfo(SoundKey::TITLE_CALL, 0);
    EXPECT_EQ(Sound().PlayCueInfo(SoundKey::TITLE_CALL, 1, 0).id, 0);
    EXPECT_EQ(Sound().GetPlayingBGMId(), -1);
}

TEST_F(SoundTest, MusicIsNotRestartedUnlessItWasStopped) {
    Sound().PlayBgm(BgmId::BattleBoss);
    engine.Step();
    // The step above brought the source to Playing. No step follows inside the loop, so the status
    // is read straight after each request.
    for (const BgmId same : {BgmId::BGM_BAT_03, BgmId::None, BgmId{99}}) {
        Sound().PlayBgm(same);
        EXPECT_EQ(SourceOf("QV_BGM").status(), SoundSource::Status::Playing);
    }
    Sound().StopBgm();
    EXPECT_EQ(Sound().GetPlayingBGMId(), -1);
    Sound().PlayBgm(5);
    EXPECT_EQ(Sound().GetPlayingBGMId(), 5);
    Sound().PlayBgm(6);
    EXPECT_EQ(Sound().GetPlayingBGMId(), 6);
}

TEST_F(SoundTest, NumberedEffectsOverlapAndAreReplacedWhileNamedOnesCut) {
    const Playback first = Sound().PlaySe(28);
    EXPECT_EQ(SourceOf("QV_SE").cueName(), "SE_BAT_05");
    const Playback second = Sound().PlaySe(48);
    EXPECT_EQ(SourceOf("QV_SE").cueName(), "SE_BAT_27");
    // The source names the latest cue, but the first one goes on sounding beside it.
    EXPECT_TRUE(first.sounding() && second.sounding());
    EXPECT_EQ(Sound().PlaySe(SeId::None).id, 0);

    Sound().PlaySeBleed();
    EXPECT_EQ(SourceOf("QV_SE").cueName(), "SE_BAT_26");
    EXPECT_FALSE(first.sounding() || second.sounding());
    Sound().PlaySeResultCountDown();
    // Named effects do not count as the last numbered one, so 48 is still remembered after two of
    // them and after None.
    EXPECT_TRUE(Sound().IsLastPlaySe(48));

    for (const SeId id : EnumValues<SeId>()) {
        EXPECT_EQ(Sound().PlaySe(EnumName(id)).id != 0, id != SeId::None) << EnumName(id);
    }
}

TEST_F(SoundTest, AJingleTimerStopsWhicheverJingleIsPlayingThen) {
    Sound().SetSeVolume(0.25f);
    EXPECT_EQ(SourceOf("QV_JINGLE").volume(), 0.25f);
    Sound().PlayJingle(JingleInfoId::BattleStart, 0.5f, 1000);
    engine.StepFrames(20);
    Sound().PlayJingle(JingleInfoId::BattleWin);
    // The first jingle's timer is still running after 28 frames and has run out by 32. It then
    // stops the second jingle, which was started without a timer.
    engine.StepFrames(8);
    EXPECT_TRUE(SourceOf("QV_JINGLE").sounding());
    engine.StepFrames(4);
    EXPECT_FALSE(SourceOf("QV_JINGLE").sounding());
}

TEST_F(SoundTest, AVoiceSheetLastsUntilItsLastHolderLetsGo) {
    const std::string sheet = SoundKey::TITLE_CALL;
    Sound().SetCvVolume(0.5f);
    Sound().CreateCueInfo(sheet, 0);
    Sound().CreateCueInfo(sheet, 7);
    // A cue is looked up by holder as well as by sheet, and 8 never asked for this one.
    EXPECT_FALSE(Sound().HasCueId(sheet, VoiceCueId{1}, 8));
    const Playback other = Sound().PlayCueInfo(sheet, 1, 7);
    int ends = 0;
    SoundPlayBackController watcher(Sound().PlayCueInfo(sheet, 1, 0), [&] { ++ends; });
    EXPECT_EQ(GetService<Mixer>().LevelOf(other), 0.5f);
    Sound().StopVoice(sheet, 7);
    EXPECT_FALSE(other.sounding());
    Sound().DisposeCueInfo(sheet, 7);
    EXPECT_TRUE(watcher.IsPlaying());
    for (int frame = 0; frame < 240; ++frame) {
        engine.Step();
        watcher.Update();
    }
    EXPECT_EQ(ends, 1);
    // Two creates are matched by two disposes; this one names 7 again, and the sheet must be gone
    // after it.
    Sound().DisposeCueInfo(sheet, 7);
    EXPECT_FALSE(Sound().IsLoadedCueSheet(sheet));
    EXPECT_FALSE(CueSheets::Find(sheet));
}

TEST_F(SoundTest, ASheetLoadedMidBattleLeavesTheBattlesDrawsAsTheyWere) {
    const auto drawsAfter = [](const std::function<void()>& load) {
        Random::Seed(11);
        load();
        // A load that drew from the shared generator would shift both numbers away from those of
        // the empty run.
        return std::vector{Random::Range(0, 1 << 30), Random::Range(0, 1 << 30)};
    };
    const auto without = drawsAfter([] {});
    EXPECT_EQ(drawsAfter([] { Sound().CreateCueInfo(SoundKey::TITLE_CALL, 3); }), without);
    EXPECT_TRUE(Sound().IsLoadedCueSheet(SoundKey::TITLE_CALL));
}

TEST_F(SoundTest, TheDevicePlaysPackedCuesAndPassesOverUndecodableOnes) {
    // SDL reads this variable when it opens audio, so it is set before the device is made. The
    // dummy driver needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const SoundDevice device;
    ASSERT_TRUE(SoundDevice::Current());
    const Playback playback = Sound().PlaySe(kSeResultCountUp);
    EXPECT_TRUE(device.IsSounding(playback.id));
    Sound().StopSe();
    EXPECT_FALSE(device.IsSounding(playback.id));
    const Playback noise = GetService<Mixer>().Start({std::make_shared<SoundClip>(SoundClip{100, "not a sound file"})});
    EXPECT_TRUE(noise.sounding());
    EXPECT_FALSE(device.IsSounding(noise.id));
}

using VoiceLoadTest = AssetServerFixture;

TEST_F(VoiceLoadTest, LoadsThatOverlapEachGetAVoiceAndAHold) {
    Serve({{"sound/_instruments.sounds", "instrument beep\n sine"},
           {"v.sounds", "# pack: archive=sound/vo_test\nsound win 14\n beep | A4"},
           {"broken.txt", "# pack: archive=sound/vo_broken\nno sheet"}});
    // Two loads of one sheet run together under different holders, beside one whose text is no
    // sheet and must not spoil them. The archive is named in lower case, so the lookup has to
    // ignore case.
    std::vector<Routine> loads;
    loads.push_back(Sound().LoadCharacterVoice("VO_Test", 1, false));
    loads.push_back(Sound().LoadCharacterVoice("VO_Test", 2, false));
    loads.push_back(Sound().LoadCharacterVoice("vo_broken", 3, false));
    Run(WhenAll(std::move(loads)));
    EXPECT_FALSE(Sound().IsLoadedCueSheet("vo_broken"));
    EXPECT_NE(Sound().PlayVoice("VO_Test", VoiceCueId::win, 1).id, 0);
    Sound().DisposeCueInfo("VO_Test", 1);
    EXPECT_NE(Sound().PlayVoice("VO_Test", "win", 2).id, 0);
    Sound().DisposeCueInfo("VO_Test", 2);
    EXPECT_FALSE(Sound().IsLoadedCueSheet("VO_Test"));

    // Has just the two methods the template calls; the blank voice name must be passed over.
    struct Unit {
        int id;
        int charaId() const { return id; }
        std::vector<std::string> GetAllVoiceTable() const { return {"", "vo_test"}; }
    };
    Run(Sound().LoadCharacterVoiceFromCharaParams<Unit>(
        {std::make_shared<Unit>(Unit{4}), std::make_shared<Unit>(Unit{5})}));
    Sound().DisposeCueInfo("vo_test", 4);
    EXPECT_TRUE(Sound().HasCueId("vo_test", VoiceCueId::win, 5));
}

} // namespace
} // namespace drevan
