/*
 * Builds motions, each with key poses and a script, from style blocks, and samples them into
 * clips. BuildMotions makes a Style for every style block; it gathers the statements of its
 * ancestors and its own, then builds a motion from each motion statement that remains. Bake later
 * asks At for the pose at every frame and solves it into bone rotations.
 */
#include "pack/cast/motion.h"

#include <fmt/format.h>

namespace drevan::pack {
namespace {

// Bounds both the chain of `from` and the poses made of other poses, so that a cycle is reported
// instead of recursing without end.
constexpr int kMaxNesting = 16;

// Each ease maps 0 to 0 and 1 to 1, so a key's pose is met exactly at its frame. Halfway, smooth
// and even give 0.5, in gives 0.25 and out gives 0.75.
const std::map<std::string, float (*)(float)> kEases = {
    {"smooth", [](float t) { return t * t * (3 - 2 * t); }},
    {"even", [](float t) { return t; }},
    {"in", [](float t) { return t * t; }},
    {"out", [](float t) { return 1 - (1 - t) * (1 - t); }},
};

// The position in `names` becomes the enum's value, so the names must follow the enum's order from
// 0: `move=dash` gives 2. A missing option reads as "none", the first name.
template <typename Enum>
Enum Choice(const Phrase& phrase, const std::string& key, std::initializer_list<std::string_view> names) {
    const auto found = std::ranges::find(names, phrase.Option(key, "none"));
    if (found == names.end()) {
        phrase.Fail(fmt::format("unknown {} '{}'", key, phrase.Option(key)));
    }
    return static_cast<Enum>(found - names.begin());
}

// Every option of a key is taken as a command, so a misspelt name fails here. As keys are added in
// rising order, the commands end up sorted by frame.
void AddCommands(MotionScript& script, const Phrase& key, int frame) {
    using enum MSFrameCommand::CommandType;
    for (const auto& [name, value] : key.options) {
        if (name == "sound") {
            const int id = static_cast<int>(key.OptionNumber(name, 0));
            script.frameCommands.push_back({PLAY_SE, frame, MSFrameCommandPlaySE{.id = id}});
        } else if (name == "voice") {
            script.frameCommands.push_back({PLAY_VOICE, frame, MSFrameCommandPlayVoice{.cueName = value}});
        } else if (name == "effect") {
            MSFrameCommandPlayVFX effect;
            effect.id = value;
            script.frameCommands.push_back({PLAY_VFX, frame, effect});
        } else if (name == "glow") {
            const glm::vec3 glow = key.OptionPoint(name, 0);
            script.frameCommands.push_back(
                {GLARINE, frame, MSFrameCommandGlarine{glow.x, glow.y, static_cast<int>(glow.z)}});
        } else {
            key.Fail(fmt::format("unknown command '{}'", name));
        }
    }
}

/// The poses and motions of one style: its own, laid over those it inherits.
class Style {
public:
    // The slowness comes from this block alone: a parent's is not inherited, while this one also
    // stretches inherited motions.
    Style(const Block& block, const std::vector<Block>& blocks)
        : _name(block.Word(1)), _slowness(block.OptionNumber("slow", 1)) {
        Inherit(block, blocks, 0);
    }

    void AppendMotions(std::vector<Motion>& motions) const {
        for (const auto& [name, statement] : _motions) {
            motions.push_back(Build(*statement));
        }
    }

private:
    // The parent's statements are entered first, so that the block's own replace those of the same
    // kind and name.
    void Inherit(const Block& block, const std::vector<Block>& blocks, int depth) {
        if (const std::string parent = block.Option("from"); !parent.empty()) {
            // The parent may be a style or a base, in any position; the first block of that name
            // is taken.
            const auto found = std::ranges::find_if(blocks, [&](const Block& each) { return each.Word(1) == parent; });
            if (found == blocks.end() || depth > kMaxNesting) {
                block.Fail(fmt::format("cannot inherit from '{}'", parent));
            }
            Inherit(*found, blocks, depth + 1);
        }
        for (const Statement& statement : block.statements) {
            if (statement.Word(0) != "pose" && statement.Word(0) != "motion") {
                statement.Fail("expected a pose or a motion");
            }
            (statement.Word(0) == "pose" ? _poses : _motions)[statement.Word(1)] = &statement;
        }
    }

    /// "~name" is that pose with left and right exchanged.
    Pose PoseNamed(const std::string& name, const Phrase& where, int depth = 0) const {
        if (name.starts_with('~')) {
            return PoseNamed(name.substr(1), where, depth).Flipped();
        }
        // Names are looked up in the finished table of this style, so an inherited pose or motion
        // that refers to a replaced pose gets the new one.
        if (!_poses.contains(name) || depth > kMaxNesting) {
            where.Fail(fmt::format("the style '{}' cannot make the pose '{}'", _name, name));
        }
        const Statement& statement = *_poses.at(name);
        Pose pose;
        // The first two words are the kind and the name. Further words are poses to build on,
        // overlaid from left to right, and the items are set on top of them.
        for (size_t i = 2; i < statement.words.size(); ++i) {
            pose.Overlay(PoseNamed(statement.words[i], statement, depth + 1));
        }
        for (const Phrase& item : statement.items) {
            pose.Set(item);
        }
        return pose;
    }

    void AddKey(Motion& motion, const Phrase& item) const {
        // Each key starts from the pose `stance`, so a style with motions needs one, its own or
        // inherited. With a slowness of 1.5, a key at 5 lands on lround(7.5) = 8.
        Motion::Key key{static_cast<int>(std::lround(item.Number(0) * _slowness)), PoseNamed("stance", item),
                        kEases.at("smooth")};
        // Frames are compared after scaling, so a slowness of 0.5 makes keys at 1 and 2 both land
        // on 1, which fails. Strictly rising frames also keep At from dividing by zero.
        if (motion.keys.empty() ? key.frame != 0 : key.frame <= motion.keys.back().frame) {
            item.Fail("keys start at frame 0 and go up");
        }
        // Eases and the two marks are tested before poses, so a pose called `in` cannot be used in
        // a key.
        for (const std::string& word : item.words) {
            if (kEases.contains(word)) {
                key.ease = kEases.at(word);
            } else if (word == "HIT") {
                motion.script.hitTiming = key.frame;
            } else if (word == "BRANCH") {
                motion.script.branchFrame = key.frame;
            } else {
                key.pose.Overlay(PoseNamed(word, item));
            }
        }
        AddCommands(motion.script, item, key.frame);
        motion.keys.push_back(std::move(key));
    }

    Motion Build(const Statement& statement) const {
        Motion motion;
        motion.loops = statement.Has("loop");
        MotionScript& script = motion.script;
        script.motionName = _name + "_" + statement.Word(1);
        script.actionType = Choice<MotionScript::ActionType>(statement, "action", {"none", "stance", "move", "attack"});
        script.moveType = Choice<MotionScript::MoveType>(statement, "move", {"none", "run", "dash", "step"});
        script.cameraID = static_cast<int>(statement.OptionNumber("camera", 0));
        for (const Phrase& item : statement.items) {
            AddKey(motion, item);
        }
        if (motion.keys.size() < 2) {
            statement.Fail("a motion needs at least two keys");
        }
        return motion;
    }

    std::string _name;
    float _slowness;
    // Points into the blocks given to the constructor, which must outlive the style and stay where
    // they are.
    std::map<std::string, const Statement*> _poses;
    std::map<std::string, const Statement*> _motions;
};

} // namespace

// Finds the first key after the frame; from the last key on, that key's pose holds. The first key
// is at 0, so for any frame from 0 up there is a key before `next`. The ease is that of the key
// ahead: halfway to a key with `in`, the mix is 0.25.
Pose Motion::At(int frame) const {
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.end()) {
        return keys.back().pose;
    }
    const Key& last = *std::prev(next);
    const float elapsed = static_cast<float>(frame - last.frame) / static_cast<float>(next->frame - last.frame);
    return Pose::Mix(last.pose, next->pose, next->ease(elapsed));
}

BakedClip Motion::Bake(const Rig& rig) const {
    // The last key's own frame is sampled too, so keys up to 30 give 31 frames.
    BakedClip clip{script.motionName, loops, keys.back().frame + 1, {}};
    for (int frame = 0; frame < clip.frameCount; ++frame) {
        // A track stores its values without frame numbers, so Solve has to return the same bones
        // for every frame, or later values would slip to earlier times.
        const BonePose bones = Solve(At(frame), rig);
        for (const auto& [bone, rotation] : bones.rotations) {
            clip.tracks[bone].rotations.push_back(rotation);
        }
        // Only the waist gets positions; the other bones keep their rest offsets and just turn.
        clip.tracks[rig.IndexOf("Waist")].positions.push_back(bones.waistPosition);
    }
    return clip;
}

std::vector<Motion> BuildMotions(const std::vector<Block>& blocks) {
    std::vector<Motion> motions;
    for (const Block& block : blocks) {
        if (block.Word(0) == "style") {
            Style(block, blocks).AppendMotions(motions);
        } else if (block.Word(0) != "base") {
            // A base yields no motions by itself; its statements appear in the styles that inherit
            // from it.
            block.Fail("expected a style or a base");
        }
    }
    return motions;
}

} // namespace drevan::pack
