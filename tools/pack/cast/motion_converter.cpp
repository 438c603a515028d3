/*
 * Turns a motions source and the shared style files into one glTF clip for each motion and a
 * single table of scripts. All blocks are gathered before BuildMotions runs, because a style may
 * inherit from a block in another file.
 */
#include "pack/cast/motion.h"
#include "pack/converter.h"
#include "units/codec/motion_script_table.h"

namespace drevan::pack {
namespace {

/// The file holds what all styles share; the styles themselves are the files of "_styles" beside it.
void ConvertMotions(Job& job) {
    std::vector<Block> blocks = ParseArtSource(job.path(), job.text());
    for (const std::string& path : job.List("cast/_styles")) {
        std::ranges::move(ParseArtSource(path, job.Read(path)), std::back_inserter(blocks));
    }

    const Rig rig = Rig::OfFigures(job);
    MotionScriptTable scripts;
    for (const Motion& motion : BuildMotions(blocks)) {
        const std::string& name = motion.script.motionName;
        // Each motion gets a writer of its own, as its clip is emitted as a separate file; the
        // unit turns centimetres into metres.
        GlbWriter writer(rig, kCentimetre);
        writer.AddClip(motion.Bake(rig));
        job.Emit(Destination::InArchive("motion/" + name, name), ".glb", writer.Finish());
        scripts[name] = std::make_shared<MotionScript>(motion.script);
    }
    job.Emit(Destination::InArchive("motionscript", "ms"), ".bytes", WriteMotionScripts(scripts));
}

const Converter motions({.name = "motions", .endings = {".motions"}, .convert = ConvertMotions});

} // namespace
} // namespace drevan::pack
