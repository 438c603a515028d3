#pragma once

#include <optional>
#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "pack/destination.h"

namespace drevan::pack {

/// A mistake in the content, reported as "file:line: message". Line 0 is the file as a whole.
class ContentError : public std::runtime_error {
public:
    ContentError(std::string_view file, int line, std::string_view message);
};

/// Takes finished assets. Bytes travel as `std::string`.
class Output {
public:
    virtual ~Output() = default;

    /// `extension` (".png") picks the decoder in the game.
    virtual void Emit(const Destination& destination, std::string_view extension, std::string bytes) = 0;
};

/// One source file on its way through a converter. Not to be shared between threads.
class Job : public Output {
public:
    /// The path under content/.
    virtual const std::string& path() const = 0;
    /// The file's name up to its first dot.
    virtual const std::string& name() const = 0;
    virtual const std::string& text() const = 0;

    /// An option of the file's `pack:` line; a bare word has the empty value. One that nobody asks for is an error.
    virtual std::optional<std::string> Option(std::string_view key) = 0;
    /// Where the `pack:` line sends an asset of that name.
    virtual Destination DestinationOf(std::string_view name) = 0;

    /// Another file, by its path under content/ or an absolute one. The job is redone when that file changes.
    virtual std::string Read(std::string_view path) = 0;
    /// The sorted content paths of the files in a folder of content/ and below.
    virtual std::vector<std::string> List(std::string_view folder) = 0;

    /// Hands a generated source to the converter that `fileName` picks; `options` is its `pack:` line.
    virtual void Derive(std::string_view fileName, std::string text, std::string_view options = {}) = 0;
    /// Adds a piece to an asset that several sources make together; see `Converter::Definition::merge`.
    virtual void Contribute(const Destination& destination, std::string piece) = 0;

    [[noreturn]] void Fail(int line, std::string_view message) const { throw ContentError(path(), line, message); }
};

/// What one source contributed to a merged asset.
struct Piece {
    std::string path;
    std::string bytes;
};

/// A kind of source. Define one as a constant at namespace scope and it registers itself.
class Converter {
public:
    struct Definition {
        std::string name;
        /// Endings of the file names it takes; the longest match among all converters wins.
        std::vector<std::string> endings;
        void (*convert)(Job& job) = nullptr;
        /// Called once for each destination that was contributed to, with the pieces in the order of their paths.
        void (*merge)(const Destination& destination, const std::vector<Piece>& pieces, Output& output) = nullptr;
        /// Called before any conversion with every file of content/ that the converter takes, in the order of their
        /// paths: a mistake between files then stops the pack at once instead of after all the other work.
        void (*survey)(const std::vector<Piece>& files) = nullptr;
    };

    explicit Converter(Definition definition, std::source_location where = std::source_location::current());

    static const Converter* Named(std::string_view name);
    static const Converter* ForFile(std::string_view fileName);

    const Definition& definition() const { return _definition; }
    /// Changes whenever the converter's code does.
    const std::string& fingerprint() const { return _fingerprint; }

private:
    Definition _definition;
    std::string _fingerprint;
};

} // namespace drevan::pack
