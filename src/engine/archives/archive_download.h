#pragma once

#include <cstdint>
#include <optional>

#include "engine/archives/content_hash.h"
#include "engine/core/operation.h"

namespace drevan {

class Archive;
class HttpTransfer;

/// An archive on its way from a server or out of the cache.
class ArchiveDownload : public Operation {
public:
    enum class Failure {
        None,
        Connection, ///< No answer, half of one, or a server in trouble: worth trying again.
        Damaged,    ///< The bytes do not have the CRC.
        Definite,   ///< Refused, or the disk will not take it.
    };

    /// Always asks the server, and keeps nothing.
    static std::shared_ptr<ArchiveDownload> Plain(std::string url);
    /// Asks the server only when the cache lacks that hash, and then stores what has the CRC and is an archive.
    /// A cached one is done at once.
    static std::shared_ptr<ArchiveDownload> Cached(std::string url, const ContentHash& hash, uint32_t crc);

    /// Null until it is done, after a failure, and when what came is not an archive.
    const std::shared_ptr<Archive>& archive() const { return _archive; }
    Failure failure() const { return _failure; }
    void Cancel();

private:
    struct Version {
        ContentHash hash;
        uint32_t crc = 0;
    };

    static std::shared_ptr<ArchiveDownload> Fetch(std::string url, std::optional<Version> version);
    void Receive(const std::optional<Version>& version);
    void FailAs(Failure failure, std::string error);

    std::shared_ptr<HttpTransfer> _transfer;
    std::shared_ptr<Archive> _archive;
    Failure _failure = Failure::None;
};

} // namespace drevan
