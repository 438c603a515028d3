// The disk under a client's data folder.

#include "driver/command.h"
#include "driver/journey.h"

namespace drevan::drive {
namespace {

void Disk(Journey& journey, const Line& line) {
    const std::string& state = line.words[0].text;
    if (state == "read-only" && journey.running()) {
        throw Failure("a disk turns read-only only while no client writes to it: `kill` it first");
    }
    OwnDisk& disk = journey.disk();
    if (state == "full") {
        disk.Fill();
    } else if (state == "read-only") {
        disk.MakeReadOnly();
    } else if (state == "fine") {
        disk.Mend();
    } else {
        throw Failure("the disk is full, read-only or fine");
    }
}

const Command disk("disk full|read-only|fine",
                   "puts the current profile's data folder on a disk of its own (at the first such line, with the "
                   "client down), then fills it up, makes it read-only (with the client down) or mends it",
                   Disk);

} // namespace
} // namespace drevan::drive
