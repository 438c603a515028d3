#pragma once

#include <map>
#include <set>
#include <string>

#include "assets/archive/manifest.h"

namespace drevan {

class Archive;
class ArchiveDownload;

/// The archives that are open or on their way, each with a count of its users. `AssetBundleManager` is its face.
class ArchiveTable {
public:
    /// Neither an archive nor an error means that it is on its way.
    struct Lookup {
        std::shared_ptr<Archive> archive;
        std::string error;
    };

    /// The prefix of every archive's address.
    std::string baseUrl;
    std::shared_ptr<const AssetBundleManifestExManager> manifest;

    // Each adds a user. A name that the manifest lacks starts nothing, and looks up as an error.
    void StartManifest(const std::string& name);
    void StartDownload(const std::string& name);
    /// Also opens its dependencies, and keeps trying while the connection fails.
    void StartLoad(const std::string& name);

    /// With its last user an archive closes and lets go of its dependencies. A download is left to end first.
    void Release(const std::string& name);
    void CloseAll();
    /// Differs each time the archive is started from nothing; 0 while it is absent. A failure takes all users with it.
    int GenerationOf(const std::string& name) const;

    /// An archive is there only once its dependencies are too.
    Lookup Find(const std::string& name) const;
    void ClearError(const std::string& name) { _errors.erase(name); }
    int CancelOlderThan(double seconds);

    /// Takes in the downloads that have ended, and reissues those that are due.
    void Update();

private:
    struct Entry {
        int generation = 0;
        int users = 0;
        std::shared_ptr<Archive> archive;
        std::vector<std::string> dependencies;
        /// Those of the dependencies that count this archive as a user.
        std::set<std::string> held;

        std::string url;
        /// None for the manifest, which is never cached.
        std::optional<ABData> version;
        /// None once it is open, and between attempts.
        std::shared_ptr<ArchiveDownload> download;
        bool autoRetry = false;
        int failures = 0;
        int damagedCopies = 0;
        double firstStarted = 0;
        double retryAt = 0;
    };

    Entry* Join(const std::string& name, bool isManifest, bool autoRetry);
    static void Issue(Entry& entry);
    void Settle(const std::string& name, Entry& entry);
    void Fail(const std::string& name, std::string error);
    void Remove(const std::string& name);
    Lookup FindAlone(const std::string& name) const;
    std::vector<std::string> NamesWhere(bool isOpen) const;

    std::map<std::string, Entry> _entries;
    std::map<std::string, std::string> _errors;
    int _generations = 0;
};

} // namespace drevan
