/*
 * Turns a roster into the pictures and models of its members. For each member the looks are
 * checked, the figure and weapon are packed, and a sitter is filled in for the drawings; body
 * parts get just a face icon. Icons are collected in two grids along the way, so the grids are
 * packed after the last member.
 */
#include <fmt/format.h>

#include "pack/cast/drawing_kit.h"
#include "pack/cast/facet_drawing.h"
#include "pack/cast/icon_grid.h"
#include "pack/cast/unit_models.h"
#include "pack/converter.h"

namespace drevan::pack {
namespace {

/// Makes everything that shows a member of the cast.
class RosterPacker {
public:
    explicit RosterPacker(Job& job) : _job(job), _rig(Rig::OfFigures(job)) {
        _shapes.AddFolder(job, "cast/_kit");
        _drawings.AddFolder(job, "cast/_kit");
    }

    void Run() {
        for (const CastMember& member : ReadRoster(ParseArtSource(_job.path(), _job.text()))) {
            Pack(member);
        }
        _faces.Pack(_job);
        _weapons.Pack(_job);
        PackWeaponMappings(_job, _rig);
    }

private:
    void Pack(const CastMember& member) {
        // A look may belong to just one of the kits, so it is refused only when both lack it. The
        // check comes before anything of this member is packed.
        for (const std::string& look : member.looks) {
            if (!_shapes.Has(look) && !_drawings.Has(look)) {
                member.source.Fail(fmt::format("neither kit has the look '{}'", look));
            }
        }
        // The first mood serves the portrait, the guide and the face icon, so each member needs at
        // least one; at() throws on an empty list.
        DrawingKit::Sitter sitter{member.source, member.palette, member.looks, member.moods.at(0), {}};
        if (!member.isBodyPart) {
            const Facets weapon = _shapes.Build(member.weapon, member.palette, member.source);
            PackFigure(_job, member, _shapes, _rig);
            PackWeapon(_job, member, weapon, _rig);
            AddWeaponIcon(member, weapon);

            // A held weapon is seen from its side, pointing up.
            const bool worn = member.carry == CastMember::Carry::Worn;
            // The right-hand turn acts first: 80 degrees about y, then 90 about z.
            const glm::quat view = worn ? Turn({}) : Turn({0, 0, 90}) * Turn({0, 80, 0});
            sitter.slots[worn                                      ? "worn"
                         : member.carry == CastMember::Carry::Pair ? "pair"
                                                                   : "held"] = FacetDrawing::Of(weapon, view).svg;
            PackPictures(member, sitter);
        }
        _faces.icons.push_back({member.Named("f"), _drawings.Draw("face_icon", sitter)});
    }

    void AddWeaponIcon(const CastMember& member, const Facets& weapon) {
        const bool worn = member.carry == CastMember::Carry::Worn;
        // Here a carried weapon is turned 135 degrees about z instead of 90, which lays it aslant
        // in the square icon.
        const glm::quat view = worn ? Turn({0, 15, 0}) : Turn({0, 0, 135}) * Turn({0, 80, 0});
        _weapons.icons.push_back({member.Named("w"), FacetDrawing::Of(weapon, view).FittedTo(128, 8)});
    }

    // Takes its own copy of the sitter, because the loop below changes the mood.
    void PackPictures(const CastMember& member, DrawingKit::Sitter sitter) {
        _job.Derive(member.Named("p") + ".svg", SvgFile(750, 1334, _drawings.Draw("portrait", sitter)),
                    member.onDemand ? "archive=texture/chara2d/{name} demand" : "archive=texture/chara2d/{name}");
        if (member.guide > 0) {
            _job.Derive(fmt::format("navi{:04}.svg", member.guide), SvgFile(512, 640, _drawings.Draw("guide", sitter)),
                        "archive=texture/navigation/{name}");
        }
        // Each mood becomes a file such as "s0007_calm.svg", and those of one member share an
        // archive.
        for (const std::string& mood : member.moods) {
            sitter.mood = mood;
            _job.Derive(fmt::format("{}_{}.svg", member.Named("s"), mood),
                        SvgFile(540, 960, _drawings.Draw("story_figure", sitter)),
                        "archive=texture/storyportraits/" + member.Named("s"));
        }
    }

    Job& _job;
    Rig _rig;
    ShapeKit _shapes;
    DrawingKit _drawings;
    IconGrid _faces{"texture/faceicon", "CharaIconImageList", 144, 154, {}, {}};
    IconGrid _weapons{"texture/weaponicon", "WeaponIconImageList", 128, 128, {}, {}};
};

// A fresh packer for each job keeps the icons of one roster out of another's grids.
const Converter
    roster({.name = "roster", .endings = {".roster"}, .convert = [](Job& job) { RosterPacker(job).Run(); }});

} // namespace
} // namespace drevan::pack
