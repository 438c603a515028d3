/*
 * Reads a skeleton into a flat list of bones that refer to their parents by index, and answers
 * lookups by name and by rest offset.
 */
#include "pack/cast/rig.h"

#include <algorithm>
#include <fmt/format.h>

#include "pack/converter.h"

namespace drevan::pack {

Rig Rig::Parse(const Block& block) {
    Rig rig{block, block.Option("prefix"), {}};
    for (const Statement& statement : block.statements) {
        if (rig.Find(statement.Word(0)) >= 0) {
            statement.Fail("there is already a bone of this name");
        }
        // IndexOf searches the bones read so far, which is what forces parents to be written
        // first. Without a second word the bone is a root.
        const int parent = statement.words.size() > 1 ? rig.IndexOf(statement.Word(1)) : -1;
        rig.bones.push_back({statement.Word(0), parent, statement.Point()});
    }
    return rig;
}

Rig Rig::OfFigures(Job& job) {
    const std::string path = "cast/_kit/figure.rig";
    return Parse(ParseArtSource(path, job.Read(path)).at(0));
}

int Rig::Find(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    return found != bones.end() ? static_cast<int>(found - bones.begin()) : -1;
}

int Rig::IndexOf(std::string_view name) const {
    const int index = Find(name);
    if (index < 0) {
        source.Fail(fmt::format("the rig has no bone '{}'", name));
    }
    return index;
}

glm::vec3 Rig::OffsetFromParent(int index) const {
    const Bone& bone = bones[index];
    // A bone at 0 90 0 under one at 0 70 0 gives 0 20 0; a root gives its own position.
    return bone.parent < 0 ? bone.position : bone.position - bones[bone.parent].position;
}

} // namespace drevan::pack
