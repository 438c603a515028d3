#include "app/data_folder_lock.h"

#include "engine/core/strings.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace drevan {

bool TakeDataFolder(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "running";
    // Not handed to the programs that the game starts, such as a browser, which would hold the folder after it.
    int lock = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0) {
        lock = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (lock < 0) {
        return true;
    }
    if (::flock(lock, LOCK_EX | LOCK_NB) == 0) {
        // Kept open, and so locked, until the process ends, however it ends.
        const std::string holder = std::to_string(::getpid()) + "\n";
        if (::ftruncate(lock, 0) == 0) {
            (void)::pwrite(lock, holder.data(), holder.size(), 0);
        }
        return true;
    }
    const bool held = errno == EWOULDBLOCK;
    char text[24] = {};
    (void)::pread(lock, text, sizeof(text) - 1, 0);
    ::close(lock);
    if (!held) {
        return true;
    }
    // Only a process of its own: 0 and -1 would signal a whole group.
    if (const std::optional<int> pid = ParseInt(Trim(text)); pid && *pid > 1) {
        ::kill(*pid, SIGUSR1);
    }
    return false;
}

} // namespace drevan
