/*
 * Reads the statements of a block into timed notes. Score::Read passes them to a Reader, which
 * collects chords, one to a bar, and splits an instrument's line into items, words and single
 * notes. The Reader's _time runs along a line and is set anew for the next, so lines sound
 * together. In music the chords must precede the lines, which look up their bars in them. The
 * notes point to the instruments, which must outlive the score.
 */
#include "pack/sound/score.h"

#include <array>
#include <cmath>

#include "engine/core/strings.h"

namespace drevan::pack {
namespace {

/// Spread out from the bass: root, fifth, octave, tenth, twelfth, and the seventh or the second octave.
using Chord = std::array<int, 6>;

/// Takes "C", "F#" or "Bb" from the front of the text.
std::optional<int> TakeLetter(std::string_view& text) {
    // The position is the number of semitones above C, with dots for the black keys: F is at 5.
    // "Bb" gives 11 - 1 = 10, and "Cb" gives -1.
    const size_t letter = text.empty() ? std::string_view::npos : std::string_view("C.D.EF.G.A.B").find(text.front());
    if (letter == std::string_view::npos) {
        return std::nullopt;
    }
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    text.remove_prefix(std::abs(accidental));
    return int(letter) + accidental;
}

Chord ReadChord(const Phrase& where, std::string_view name) {
    struct Kind {
        std::string_view suffix;
        int third, top;
    };
    constexpr Kind kKinds[] = {{"", 4, 12}, {"m", 3, 12}, {"7", 4, 10}, {"m7", 3, 10}, {"maj7", 4, 11}, {"sus", 5, 12}};
    constexpr int kLowestRoot = 40;
    const auto letter = TakeLetter(name);
    for (const Kind& kind : kKinds) {
        if (letter && kind.suffix == name) {
            // Puts the root between 40 and 51. Am7 has letter 9, so its root is 40 + 17 % 12 = 45
            // and the chord is 45, 52, 57, 60, 64, 67.
            const int root = kLowestRoot + (*letter + 48 - kLowestRoot) % 12;
            return {root, root + 7, root + 12, root + 12 + kind.third, root + 19, root + 12 + kind.top};
        }
    }
    where.Fail("a chord is a note's letter with one of m, 7, m7, maj7 and sus");
}

class Reader {
public:
    // At a tempo of 120 a beat lasts 0.5 s and a bar of four beats 2 s. _bar uses _unit, which
    // uses _isMusic, so their declarations must keep this order.
    Reader(const Block& block, float shift)
        : _isMusic(block.Word(0) == "music"),
          _unit(_isMusic ? 60.0 / block.OptionNumber("tempo", 100) : 1),
          _bar(block.OptionNumber("beats", 4) * _unit),
          _shift(shift) {}

    void ReadChords(const Statement& statement) {
        for (const Phrase& item : statement.items) {
            for (const std::string& name : item.words) {
                _chords.push_back(ReadChord(item, name));
            }
        }
        score.loopSeconds = _bar * double(_chords.size());
    }

    /// In music each item is a bar, and the items repeat to the end of the line's range.
    void ReadLine(const Statement& line, const Instrument& instrument) {
        AllowOptions(line, "at step hold level pan shift repeat bars");
        if (line.items.empty() || (_isMusic && _chords.empty())) {
            line.Fail("a line needs notes, and music its chords before any line");
        }
        // Bars count from 1 and the last is included: 3 and 4 give first = 2 and end = 4. A
        // missing end, or no option at all, means up to the last chord.
        std::vector<float> bars = line.OptionNumbers("bars");
        bars.resize(2, float(_chords.size()));
        const int first = _isMusic && line.options.contains("bars") ? int(bars[0]) - 1 : 0;
        const int end = _isMusic ? int(bars[1]) : int(line.items.size() * line.OptionNumber("repeat", 1));
        if (_isMusic && (first < 0 || end > std::ssize(_chords))) {
            line.Fail("the piece has no such bars");
        }
        _time = first * _bar + line.OptionNumber("at", 0) * _unit;
        for (int index = first; index < end; ++index) {
            const Phrase& item = line.items[(index - first) % line.items.size()];
            const double start = _time;
            for (const std::string& word : item.words) {
                ReadNotes(line, item, word, instrument, _isMusic ? &_chords[index] : nullptr);
            }
            // The tolerance is for rounding, as thirds of a beat may not add up exactly.
            if (!item.numbers.empty() || (_isMusic && std::abs(_time - start - _bar) > 1e-3)) {
                item.Fail("the notes of bar " + std::to_string(index + 1) + " do not fill it exactly");
            }
        }
    }

    Score score;

private:
    /// "C5", "C4+E4:2", "a+d!" or the rest "-".
    void ReadNotes(const Statement& line, const Phrase& item, const std::string& word, const Instrument& instrument,
                   const Chord* chord) {
        const bool accented = word.find('!') != std::string::npos;
        const std::vector<std::string> parts = Split(ReplaceAll(word, "!", ""), ':');
        const auto steps = parts.size() > 1 ? ParseFloat(parts[1]) : 1.0f;
        // A length that cannot be read counts as 0 and so fails below. At step 0.5 and tempo 120,
        // "C4+E4:2" lasts 2 * 0.5 * 0.5 = 0.5 s.
        const double length = steps.value_or(0) * line.OptionNumber("step", _isMusic ? 1 : 0.1f) * _unit;
        if (!(length > 0)) {
            item.Fail("'" + word + "' has no length");
        }
        for (const std::string& name : parts[0] == "-" ? std::vector<std::string>() : Split(parts[0], '+')) {
            // The hold changes how long a note sounds but not when the next begins, so a value
            // above 1 makes notes overlap.
            score.notes.push_back({&instrument, ReadPitch(item, name, chord) + _shift + line.OptionNumber("shift", 0),
                                   _time, float(length) * line.OptionNumber("hold", 1),
                                   line.OptionNumber("level", 1) * (accented ? 1.5f : 1), line.OptionNumber("pan", 0)});
        }
        // Done once for the word, so notes joined by + start together, and a rest just moves the
        // time on.
        _time += length;
    }

    static float ReadPitch(const Phrase& item, const std::string& name, const Chord* chord) {
        // In music a lower-case letter from a to f picks a note of the bar's chord: with Am7, d is
        // 60. A sound has no chord to pick from.
        if (chord && name.size() == 1 && name[0] >= 'a' && name[0] <= 'f') {
            return float((*chord)[name[0] - 'a']);
        }
        std::string_view rest = name;
        const auto letter = TakeLetter(rest);
        const auto octave = ParseInt(rest);
        if (!letter || !octave) {
            item.Fail("'" + name + "' is not a note");
        }
        // C4 gives 12 * 5 + 0 = 60, and A4 gives 69.
        return float(12 * (*octave + 1) + *letter);
    }

    bool _isMusic;
    /// In seconds: a beat (for a sound, a second), and a bar.
    double _unit, _bar;
    float _shift;
    std::vector<Chord> _chords;
    double _time = 0;
};

} // namespace

Score Score::Read(const Block& block, const Instruments& instruments, float shift) {
    Reader reader(block, shift);
    // Statements named "also" hold further cue names and are passed over here; ConvertSounds reads
    // them.
    for (const Statement& statement : block.statements) {
        const std::string& name = statement.Word(0);
        if (const auto instrument = instruments.find(name); instrument != instruments.end()) {
            reader.ReadLine(statement, instrument->second);
        } else if (name == "chords") {
            reader.ReadChords(statement);
        } else if (name != "also") {
            statement.Fail("there is no instrument '" + name + "'");
        }
    }
    if (reader.score.notes.empty()) {
        block.Fail("this has no notes");
    }
    return std::move(reader.score);
}

} // namespace drevan::pack
