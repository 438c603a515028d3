/*
 * Brings an archive from the cache or over HTTP and reports the outcome as an operation. Cached
 * tries the disk first and falls back to Fetch, which Plain uses directly without a version. When
 * the transfer ends, Receive checks the bytes, stores them if they have a usable hash, and only
 * then publishes the archive.
 */
#include "engine/archives/archive_download.h"

#include "engine/archives/archive.h"
#include "engine/archives/archive_cache.h"
#include "engine/core/crypto.h"
#include "engine/net/http.h"

namespace drevan {
namespace {

// So 404 is a refusal, while 408, 429 and 503 count as connection trouble.
bool IsRefusal(int status) {
    constexpr int kRequestTimeout = 408;
    constexpr int kTooManyRequests = 429;
    return status >= 400 && status < 500 && status != kRequestTimeout && status != kTooManyRequests;
}

} // namespace

std::shared_ptr<ArchiveDownload> ArchiveDownload::Plain(std::string url) {
    return Fetch(std::move(url), std::nullopt);
}

std::shared_ptr<ArchiveDownload> ArchiveDownload::Cached(std::string url, const ContentHash& hash, uint32_t crc) {
    auto cached = ArchiveCache::Open(hash, crc);
    if (!cached) {
        return Fetch(std::move(url), Version{hash, crc});
    }
    const auto download = std::make_shared<ArchiveDownload>();
    download->_archive = std::move(cached);
    download->Finish();
    return download;
}

std::shared_ptr<ArchiveDownload> ArchiveDownload::Fetch(std::string url, std::optional<Version> version) {
    const auto download = std::make_shared<ArchiveDownload>();
    download->_transfer = Http::Get(std::move(url));
    // A weak pointer, because the download owns the transfer: a strong one held by the callback
    // could keep both alive. If the download is dropped, the callback does nothing.
    download->_transfer->Then([weak = std::weak_ptr(download), version] {
        if (const auto self = weak.lock()) {
            self->Receive(version);
        }
    });
    return download;
}

void ArchiveDownload::Cancel() {
    // Null for an archive from the cache. The local copy holds the transfer until its Cancel
    // returns.
    if (const auto transfer = _transfer) {
        transfer->Cancel();
    }
}

void ArchiveDownload::Receive(const std::optional<Version>& version) {
    if (_transfer->failed()) {
        return FailAs(IsRefusal(_transfer->status()) ? Failure::Definite : Failure::Connection, _transfer->error());
    }
    const std::string bytes = _transfer->TakeBody();
    if (version && Crc32(bytes) != version->crc) {
        return FailAs(Failure::Damaged, "CRC mismatch");
    }
    // Given a copy, since the bytes are still to be stored. Null here is no failure: the operation
    // finishes without an archive.
    auto archive = Archive::FromBytes(bytes);
    // Without a hash, one archive could not be told from another.
    if (archive && version && version->hash.valid()) {
        try {
            ArchiveCache::Store(version->hash, bytes);
        } catch (const std::system_error& error) {
            return FailAs(Failure::Definite, error.what());
        }
    }
    _archive = std::move(archive);
    Finish();
}

void ArchiveDownload::FailAs(Failure failure, std::string error) {
    // Set before Fail, so that the reason is in place once the operation has failed.
    _failure = failure;
    Fail(std::move(error));
}

} // namespace drevan
