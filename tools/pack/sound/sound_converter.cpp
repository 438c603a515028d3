// Turns a ".sounds" file into a cue sheet.

#include "engine/audio/cue_sheet.h"
#include "engine/core/strings.h"
#include "pack/converter.h"
#include "pack/parallel.h"
#include "pack/sound/mixdown.h"

namespace drevan::pack {
namespace {

constexpr std::string_view kSharedInstruments = "sound/_instruments.sounds";

float NumberOption(Job& job, std::string_view key, float fallback) {
    const auto text = job.Option(key);
    // An absent option takes the fallback, but one that is not a number fails.
    const auto number = text ? ParseFloat(*text) : fallback;
    if (!number) {
        job.Fail(0, std::string(key) + " takes a number");
    }
    return *number;
}

/// The phrase ends with the cue's name and has its id.
void AddCue(CueSheet& sheet, const Phrase& phrase, std::shared_ptr<const SoundClip> clip) {
    // The max() keeps size() - 1 from wrapping round when the phrase has no words.
    Cue cue{int(phrase.Number(0)), phrase.Word(std::max<size_t>(phrase.words.size(), 1) - 1), {std::move(clip)}};
    if (sheet.Find(cue.id) || sheet.Find(cue.name)) {
        phrase.Fail("another cue has that name or id");
    }
    sheet.cues.push_back(std::move(cue));
}

void ConvertSounds(Job& job) {
    const float shift = NumberOption(job, "shift", 0);
    const float throat = NumberOption(job, "throat", 1);
    const MixSettings usual{job.Option("stereo").has_value(), NumberOption(job, "room", 0),
                            NumberOption(job, "loudness", -20)};
    // The shared blocks come first, so an instrument block in the file can add tones to a shared
    // instrument of the same name.
    std::vector<Block> blocks = ParseArtSource(std::string(kSharedInstruments), job.Read(kSharedInstruments));
    std::ranges::move(ParseArtSource(job.path(), job.text()), std::back_inserter(blocks));

    Instruments instruments;
    CueSheet sheet;
    // These point into blocks, which must not grow from here on. Rendering waits until all
    // instruments are known, so a sound may precede the instrument it uses.
    std::vector<std::pair<const Block*, std::shared_ptr<SoundClip>>> pieces;
    for (const Block& block : blocks) {
        if (block.Word(0) == "instrument") {
            for (const Statement& tone : block.statements) {
                instruments[block.Word(1)].emplace_back(tone, throat);
            }
            continue;
        }
        if (block.Word(0) != "sound" && block.Word(0) != "music") {
            block.Fail("a block is an instrument, a sound or music");
        }
        AllowOptions(block, "tempo beats room loudness");
        // The clip is still empty: the cue and its aliases share it, and the parallel step below
        // fills it for all of them.
        const auto clip = pieces.emplace_back(&block, std::make_shared<SoundClip>()).second;
        AddCue(sheet, block, clip);
        for (const Statement& statement : block.statements) {
            for (const Phrase& alias :
                 statement.Word(0) == "also" ? std::span(statement.items) : std::span<const Phrase>()) {
                AddCue(sheet, alias, clip);
            }
        }
    }
    // Each piece writes its own clip and only reads the instruments, so it does not matter which
    // is done first. A block's room and loudness go before the job's.
    InParallel(pieces.size(), [&](size_t index) {
        const auto& [block, clip] = pieces[index];
        const Recording recording =
            MixDown(Score::Read(*block, instruments, shift), {usual.stereo, block->OptionNumber("room", usual.room),
                                                              block->OptionNumber("loudness", usual.loudness)});
        *clip = {int(recording.front().size() * 1000 / kSampleRate), EncodeVorbis(recording)};
    });
    // Must follow the parallel step, since the sheet shares the clips filled there.
    job.Emit(job.DestinationOf(job.name()), ".bytes", sheet.Encode());
}

const Converter sounds({.name = "sounds", .endings = {".sounds"}, .convert = ConvertSounds});

} // namespace
} // namespace drevan::pack
