/*
 * Reads a roster into cast members, checking ids and weapons on the way. Kinds are only remembered
 * when met; their statements run when a unit takes them, in the order written, as if they stood in
 * the unit itself. What comes later therefore refines what came before.
 */
#include "pack/cast/roster.h"

#include <fmt/format.h>

namespace drevan::pack {
namespace {

const std::map<std::string, CastMember::Carry> kCarries = {
    {"held", CastMember::Carry::Held}, {"pair", CastMember::Carry::Pair}, {"worn", CastMember::Carry::Worn}};

void Apply(CastMember& member, const Block& block, const std::map<std::string, const Block*>& kinds) {
    for (const Statement& statement : block.statements) {
        const std::string& verb = statement.Word(0);
        const std::vector<std::string> names(statement.words.begin() + 1, statement.words.end());
        if (verb == "like") {
            // The blocks sit in one vector, so comparing addresses compares their order in it. The
            // test also holds inside nested kinds, which keeps the recursion finite.
            for (const std::string& name : names) {
                // A kind sees only those before it, so none can be like itself.
                if (!kinds.contains(name) || kinds.at(name) >= &block) {
                    statement.Fail(fmt::format("no kind '{}' stands above", name));
                }
                Apply(member, *kinds.at(name), kinds);
            }
        } else if (verb == "colours") {
            member.palette.SetAll(statement);
        } else if (verb == "looks") {
            member.looks.insert(member.looks.end(), names.begin(), names.end());
        } else if (verb == "moods") {
            // Looks pile up, but a new list of moods replaces the old one.
            member.moods = names;
        } else if (kCarries.contains(verb)) {
            member.carry = kCarries.at(verb);
            member.weapon = statement.Word(1);
        } else {
            statement.Fail(fmt::format("unknown statement '{}'", verb));
        }
    }
}

} // namespace

std::string CastMember::Named(std::string_view prefix) const {
    // Pads to four digits, so 7 with "f" gives "f0007"; longer ids are not cut.
    return fmt::format("{}{:04}", prefix, id);
}

std::vector<CastMember> ReadRoster(const std::vector<Block>& blocks) {
    std::map<std::string, const Block*> kinds;
    std::vector<CastMember> roster;
    for (const Block& block : blocks) {
        if (block.Word(0) == "kind") {
            // Points into the caller's blocks, so the block must not be copied here: Apply relies
            // on its address.
            kinds[block.Word(1)] = &block;
            continue;
        }
        if (block.Word(0) != "unit") {
            block.Fail("expected a unit or a kind");
        }
        CastMember member;
        member.source = block;
        member.id = static_cast<int>(block.Number(0));
        member.guide = static_cast<int>(block.OptionNumber("guide", 0));
        member.isBodyPart = block.Has("bodypart");
        member.onDemand = block.Has("demand");
        Apply(member, block, kinds);
        if (std::ranges::count(roster, member.id, &CastMember::id) > 0) {
            block.Fail("another unit has this id");
        }
        // Checked after the statements are applied, since the weapon may come from a kind.
        if (!member.isBodyPart && member.carry == CastMember::Carry::None) {
            block.Fail("a unit needs a weapon: held, pair or worn");
        }
        roster.push_back(std::move(member));
    }
    return roster;
}

} // namespace drevan::pack
