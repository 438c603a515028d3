#include "driver/client.h"
#include "driver/command.h"
#include "shell/shared_objects.h"

namespace drevan::drive {
namespace {

const Command viewUnit("view-unit ID", "opens the 3D viewer over the screen that shows", [](Client&, const Line& line) {
    Hub().OnPlay3DCharaViewAdditive(ReadInt(line.words[0].text), nullptr, nullptr);
});

} // namespace
} // namespace drevan::drive
