#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>

namespace drevan::sandbox {

/// The lines that the sandbox writes to its error stream, which `./play` keeps in a file beside the save. A request
/// can put only so much into a line, and the file only so much in all: past `kMostBytes` what it holds moves to a
/// copy with ".old" after its name, which replaces the copy before, and the file starts again. Nothing it writes is
/// allowed to fail the request that asked, not even on a full disk.
class ConsoleLog {
public:
    static constexpr std::size_t kMostBytes = 8 << 20;
    /// The most of one thing that a line quotes: a path, a field's name, a reason.
    static constexpr std::size_t kMostQuoted = 240;

    static ConsoleLog& Get();

    /// Writes the line, with a line break after it.
    void Write(std::string_view line);

    /// `text` cut to `kMostQuoted` bytes, with a note of how long it was. The cut is not within a character.
    static std::string Quote(std::string_view text);

private:
    /// When the error stream is a file that has grown past the most: copies it aside and empties it.
    void KeepSmall();

    std::mutex _mutex;
    /// What has been written since the size was last looked at.
    std::size_t _sinceLooked = 0;
};

} // namespace drevan::sandbox
