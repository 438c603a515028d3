#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace drevan::pack {

/// The folder that the packer fills. It remembers what each file was made from, and only ever removes files of its own.
class OutputFolder {
public:
    struct File {
        std::string key;
        std::string digest;
        uint32_t crc = 0;
        uint64_t size = 0;
    };

    explicit OutputFolder(std::filesystem::path root);

    /// Calls `make` unless the file is there and was made under the same key. Safe to use from several threads.
    File Put(const std::string& path, const std::string& key, const std::function<std::string()>& make);
    /// Removes the files of earlier runs that were not put again.
    void Finish();

    int written() const { return _written; }

private:
    std::filesystem::path _root;
    std::map<std::string, File> _before;
    std::map<std::string, File> _now;
    std::mutex _mutex;
    int _written = 0;
};

} // namespace drevan::pack
