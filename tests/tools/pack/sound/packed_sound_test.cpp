/*
 * Decodes the packed sound sheets and checks the first take of their cues for length, loudness and
 * a clean end, then drives the synthesiser from small scores. Packed clips go from sheet to Ogg
 * Vorbis decoder to samples, while score text is parsed into notes and mixed down without any
 * packing. Both paths end in plain floats, so they share one peak measure.
 */
#include "engine/archives/archive.h"
#include "engine/archives/resources.h"
#include "engine/archives/text_asset.h"
#include "engine/audio/cue_sheet.h"
#include "engine/core/build_info.h"
#include "engine/core/files.h"
#include "pack/converter.h"
#include "pack/sound/mixdown.h"

#include <cmath>
#include <gmock/gmock.h>
#include <set>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace drevan::pack {
namespace {

/// The first channel.
std::vector<float> Decode(const SoundClip& clip) {
    // The callback takes bytes off the front of this view, so it doubles as the read position.
    std::string_view rest = clip.file;
    const auto read = [](void* into, size_t, size_t count, void* source) {
        auto& bytes = *static_cast<std::string_view*>(source);
        count = bytes.copy(static_cast<char*>(into), count);
        bytes.remove_prefix(count);
        return count;
    };
    OggVorbis_File file;
    std::vector<float> samples;
    // Without a seek callback the decoder reads straight through. A failed open leaves the result
    // empty.
    if (ov_open_callbacks(&rest, &file, nullptr, 0, {read, nullptr, nullptr, nullptr}) == 0) {
        float** channels = nullptr;
        // Zero marks the end and a negative count an error; both stop the loop. The samples sit in
        // the decoder's own buffer, so they are copied before the next read.
        for (long count; (count = ov_read_float(&file, &channels, 4096, nullptr)) > 0;) {
            samples.insert(samples.end(), channels[0], channels[0] + count);
        }
        ov_clear(&file);
    }
    return samples;
}

// Needs at least one sample. Samples from -0.6 to 0.4 give 0.6.
float Peak(std::span<const float> samples) {
    const auto [low, high] = std::ranges::minmax(samples);
    return std::max(-low, high);
}

CueSheet PackedSheet(const std::string& name) {
    const auto archive = Archive::Open(BuildInfo::PackedContentDirectory() / "archives/sound" / (name + ".zip"));
    return CueSheet::Decode(
        (archive ? archive->LoadMain<TextAsset>() : Resources::Load<TextAsset>("sound/" + name))->bytes);
}

Score Read(const std::string& source) {
    static const Instruments instruments = {
        {"beep", {Tone(ParseArtSource("", "instrument beep\n sine").front().statements.front(), 1)}}};
    return Score::Read(ParseArtSource("test.sounds", source).front(), instruments, 0);
}

TEST(PackedSound, EveryCueIsAudibleUnclippedAndAsLongAsItSays) {
    const std::pair<std::string, int> sheets[] = {{"QV_SE", 95},  {"QV_BGM", 27},  {"QV_JINGLE", 8}, {"QV_VO_TITLE", 1},
                                                  {"vo_low", 24}, {"vo_high", 24}, {"vo_masked", 24}};
    for (const auto& [name, count] : sheets) {
        const CueSheet sheet = PackedSheet(name);
        std::set<const SoundClip*> heard;
        // Ids start at 0, except in a sheet of one cue: 95 visits 0 to 94, while 1 visits only id
        // 1.
        for (int id = count == 1; id < std::max(count, 2); ++id) {
            SCOPED_TRACE(name + " " + std::to_string(id));
            ASSERT_TRUE(sheet.Find(id));
            const SoundClip& clip = *sheet.Find(id)->takes.front();
            if (!heard.insert(&clip).second) {
                continue;
            }
            const std::vector<float> samples = Decode(clip);
            ASSERT_NEAR(double(samples.size()) * 1000 / kSampleRate, clip.milliseconds, 1);
            EXPECT_GT(Peak(samples), 0.05f);
            EXPECT_LT(Peak(samples), 0.7f);
            // A loop must meet its own start, and anything else silence, without a click.
            const bool loops = name == "QV_BGM";
            EXPECT_NEAR(samples.back(), loops ? samples.front() : 0, loops ? 0.02 : 0.004);
            // A loop that fades out and in again would pass the seam check too, so its last
            // twentieth of a second must still sound.
            EXPECT_TRUE(!loops || Peak(std::span(samples).last(kSampleRate / 20)) > 0.005f);
        }
    }
}

TEST(Synthesiser, NotesHaveTheirPitchAndChordLettersFollowTheBars) {
    const std::vector<float> samples = MixDown(Read("sound a 0\n beep step=2 | A4"), {}).front();
    int rises = 0;
    for (int i = 1; i <= kSampleRate; ++i) {
        // A sine rises through zero once a cycle, so one second of A4 gives about 440 rises.
        rises += samples[i - 1] < 0 && samples[i] >= 0;
    }
    EXPECT_NEAR(rises, 440, 1);
    EXPECT_NEAR(Peak(samples), 0.1414, 0.003) << "-20 dB";

    const Score score = Read("music m 0 tempo=120 beats=3\n chords | Am Bb7\n beep | a - d");
    std::vector<std::pair<double, float>> notes;
    for (const Note& note : score.notes) {
        notes.emplace_back(note.start, note.pitch);
    }
    // A three-beat bar lasts 1.5 s at this tempo, and the one bar of letters repeats under the
    // second chord. Letter a gives the root, 45 then 46, and d the third an octave up: 45 + 3 + 12
    // = 60 for the minor chord, 46 + 4 + 12 = 62 for the other.
    EXPECT_EQ(notes, (decltype(notes){{0, 45}, {1, 60}, {1.5, 46}, {2.5, 62}}));
    EXPECT_EQ(MixDown(score, {.room = 0.5f}).front().size(), 3 * kSampleRate);
}

TEST(Synthesiser, MistakesNameTheirLine) {
    // Each of these becomes the third line of the source, after the music and chords lines.
    for (const std::string line : {"beep | C4 D4 E4", "beep | H4:4", "tuba | C4:4", "beep lvl=2 | C4:4",
                                   "chords | Cdim", "beep bars=1,2 | C4:4"}) {
        EXPECT_THAT([&] { Read("music m 0\n chords | C\n " + line); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr("test.sounds:3")))
            << line;
    }
}

} // namespace
} // namespace drevan::pack
