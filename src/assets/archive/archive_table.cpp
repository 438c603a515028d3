/*
 * Keeps a table of archives, counted by user, from download through retries to closing. The start
 * functions meet in `Join`, which adds a user and issues a download only for a new name. `Update`
 * has to be called again and again, since it alone takes in ended downloads and reissues those
 * that are due. A loaded archive is itself a user of its dependencies, and `Remove` hands those
 * uses back. Failures end in `Fail`, which keeps the error for `Find` and drops the entry.
 */
#include "assets/archive/archive_table.h"

#include "engine/archives/archive_download.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "shell/util/www_extention.h"

namespace drevan {
namespace {

// A second attempt waits longer after each failure, so that a server that is down is not hammered. A copy that keeps
// arriving damaged is given up after a few, since then the server's own file is at fault and no attempt would mend it.
constexpr int kMaxDamagedCopies = 3;
constexpr double kFirstRetryDelay = 0.25;
constexpr int kMaxDelayDoublings = 4;

} // namespace

void ArchiveTable::StartManifest(const std::string& name) {
    Join(name, true, false);
}

void ArchiveTable::StartDownload(const std::string& name) {
    Join(name, false, false);
}

void ArchiveTable::StartLoad(const std::string& name) {
    Entry* entry = Join(name, false, true);
    if (!entry) {
        return;
    }
    entry->dependencies = manifest->GetAllDependencies(name);
    for (const std::string& dependency : entry->dependencies) {
        // A dependency is held once per archive, not once per user, to match `Remove`, which
        // releases each held name once. One that the manifest lacks isn't held but stays listed,
        // so `Find` reports its error. `entry` remains valid while `Join` inserts, because map
        // nodes don't move.
        if (dependency != name && !entry->held.contains(dependency) && Join(dependency, false, true)) {
            entry->held.insert(dependency);
        }
    }
}

ArchiveTable::Entry* ArchiveTable::Join(const std::string& name, bool isManifest, bool autoRetry) {
    if (!isManifest && !manifest) {
        return nullptr;
    }
    if (!_entries.contains(name)) {
        const ABData* version = isManifest ? nullptr : manifest->GetData(name);
        if (!isManifest && !version) {
            return nullptr;
        }
        // Otherwise an earlier failure would show up again once this new entry has closed.
        _errors.erase(name);
        Entry& entry = _entries[name];
        // Counts from 1, which leaves 0 free to mean absent.
        entry.generation = ++_generations;
        // The time keeps caches between us and the server from answering.
        entry.url = fmt::format("{}{}?datetime={}", baseUrl, name, WWWExtention::LocalTicks());
        entry.version = version ? std::optional(*version) : std::nullopt;
        entry.autoRetry = autoRetry;
        entry.firstStarted = Clock::realTime();
        Issue(entry);
    }
    Entry& entry = _entries.at(name);
    ++entry.users;
    return &entry;
}

void ArchiveTable::Issue(Entry& entry) {
    entry.download = entry.version ? ArchiveDownload::Cached(entry.url, entry.version->GetHash(), entry.version->m_CRC)
                                   : ArchiveDownload::Plain(entry.url);
}

void ArchiveTable::Release(const std::string& name) {
    const auto found = _entries.find(name);
    if (found == _entries.end()) {
        // A failed archive has already left with all its users, so their late releases find
        // nothing and do no harm.
        return;
    }
    Entry& entry = found->second;
    entry.users = std::max(entry.users - 1, 0);
    // Without an archive the entry stays, even with no users; `Update` closes it after its
    // download has opened it.
    if (entry.users == 0 && entry.archive) {
        Remove(name);
    }
}

int ArchiveTable::GenerationOf(const std::string& name) const {
    const auto found = _entries.find(name);
    return found == _entries.end() ? 0 : found->second.generation;
}

void ArchiveTable::CloseAll() {
    for (const std::string& name : NamesWhere(true)) {
        Remove(name);
    }
}

void ArchiveTable::Remove(const std::string& name) {
    // The entry leaves the table before its dependencies are released, so archives that depend on
    // each other can't lead back to it.
    const auto removed = _entries.extract(name);
    if (!removed) {
        return;
    }
    if (removed.mapped().download) {
        removed.mapped().download->Cancel();
    }
    // Others must forget that they held it. If the name were started again, their closing would
    // otherwise release a use that the new entry never counted.
    for (auto& [other, entry] : _entries) {
        entry.held.erase(name);
    }
    for (const std::string& dependency : removed.mapped().held) {
        Release(dependency);
    }
}

ArchiveTable::Lookup ArchiveTable::FindAlone(const std::string& name) const {
    if (const auto entry = _entries.find(name); entry != _entries.end()) {
        // Both fields stay empty while the entry has no archive yet, which is how a caller sees
        // that it is on its way.
        return {.archive = entry->second.archive};
    }
    const auto error = _errors.find(name);
    return {.error = error != _errors.end() ? error->second : name + " is not available."};
}

ArchiveTable::Lookup ArchiveTable::Find(const std::string& name) const {
    const Lookup own = FindAlone(name);
    if (own.archive) {
        for (const std::string& dependency : _entries.at(name).dependencies) {
            // The first dependency that isn't open answers for the whole: either its error or,
            // while it is on its way, an empty lookup.
            if (const Lookup needed = FindAlone(dependency); !needed.archive) {
                return needed;
            }
        }
    }
    return own;
}

int ArchiveTable::CancelOlderThan(double seconds) {
    int cancelled = 0;
    for (const std::string& name : NamesWhere(false)) {
        const Entry& entry = _entries.at(name);
        const bool hasEnded = entry.download && entry.download->done();
        // Time runs from the first start, so retries don't extend it. A wait between attempts
        // counts too, but a download that has ended is left to `Update`.
        if (!hasEnded && Clock::realTime() - entry.firstStarted > seconds) {
            Fail(name, "TimeOut");
            ++cancelled;
        }
    }
    return cancelled;
}

void ArchiveTable::Update() {
    // Those that lost their users on the way were open for one frame, for whoever still waited.
    for (const std::string& name : NamesWhere(true)) {
        // Closing one archive can close its dependencies as well, so a name from the list may be
        // gone by its turn.
        if (const auto found = _entries.find(name); found != _entries.end() && found->second.users == 0) {
            Remove(name);
        }
    }
    for (const std::string& name : NamesWhere(false)) {
        // `at` suffices here: a failure releases only open archives, and a name in this list can
        // open only at its own turn.
        Entry& entry = _entries.at(name);
        if (!entry.download && Clock::realTime() >= entry.retryAt) {
            Issue(entry);
        } else if (entry.download && entry.download->done()) {
            Settle(name, entry);
        }
    }
}

void ArchiveTable::Settle(const std::string& name, Entry& entry) {
    const std::shared_ptr<ArchiveDownload> download = std::exchange(entry.download, nullptr);
    if (!download->failed()) {
        entry.archive = download->archive();
        if (!entry.archive) {
            // `Fail` erases the entry, so `entry` must not be touched afterwards.
            Fail(name, name + " is not a valid asset bundle.");
        }
        return;
    }

    using Failure = ArchiveDownload::Failure;
    // Only damaged copies are counted: the first and second may be tried again, and the third
    // gives up. Other kinds of failure are never retried.
    const bool mayMend = download->failure() == Failure::Connection ||
                         (download->failure() == Failure::Damaged && ++entry.damagedCopies < kMaxDamagedCopies);
    if (entry.autoRetry && entry.users > 0 && mayMend) {
        // The delays are 0.25, 0.5, 1, 2 and 4 seconds, then 4 each time. Both kinds of failure
        // lengthen them.
        entry.retryAt = Clock::realTime() + kFirstRetryDelay * (1 << std::min(entry.failures++, kMaxDelayDoublings));
    } else {
        Fail(name, download->error());
    }
}

void ArchiveTable::Fail(const std::string& name, std::string error) {
    Log::Warning("cannot get the archive {}: {}", name, error);
    _errors[name] = std::move(error);
    Remove(name);
}

std::vector<std::string> ArchiveTable::NamesWhere(bool isOpen) const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : _entries) {
        if (isOpen == (entry.archive != nullptr)) {
            names.push_back(name);
        }
    }
    return names;
}

} // namespace drevan
