#include "driver/content_age.h"

#include "driver/line.h"

#include <fmt/format.h>
#include <fmt/std.h>

namespace drevan::drive {

void RequireFreshContent(const std::filesystem::path& sources, const std::filesystem::path& packed) {
    namespace fs = std::filesystem;
    // The packer removes its note of what it wrote when it starts writing, and notes it again when it has finished.
    const fs::path note = packed / ".packed";
    std::error_code absent;
    const fs::file_time_type packedAt = fs::last_write_time(note, absent);
    if (absent) {
        throw Failure(fmt::format("the content in {} is incomplete: its last build failed; build again", packed));
    }
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sources)) {
        if (entry.is_regular_file() && entry.last_write_time() > packedAt) {
            throw Failure(fmt::format("{} is newer than the content in {}: build again, and read what the packer says",
                                      fs::relative(entry.path(), sources.parent_path()), packed));
        }
    }
}

} // namespace drevan::drive
