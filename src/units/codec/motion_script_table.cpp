/*
 * Turns a table of motion scripts into a compact binary string and back. `Reader` and `Writer` are
 * called in the same way, so the `Transfer` templates serve both directions. The layout is a
 * script count, then for each script its name, head, command count and commands. It holds no field
 * names or padding between fields, so a change of field order or width makes existing data
 * unreadable.
 */
#include "units/codec/motion_script_table.h"

#include <bit>
#include <cstring>

namespace drevan {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

// Eats a view from the front without copying it, so the bytes must outlive the reader. Every read
// goes through `Take`, which checks the remaining length first.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _bytes(bytes) {}

    // The comma fold runs from left to right, so the order of the arguments is the order of the
    // bytes.
    template <typename... Values>
    void operator()(Values&... values) {
        (Read(values), ...);
    }

    int32_t Count() {
        int32_t count = 0;
        Read(count);
        if (count < 0) {
            throw MotionScriptError("the motion-script table holds a negative count");
        }
        return count;
    }

private:
    std::string_view Take(size_t size) {
        if (size > _bytes.size()) {
            throw MotionScriptError("the motion-script table is cut short");
        }
        const std::string_view taken = _bytes.substr(0, size);
        _bytes.remove_prefix(size);
        return taken;
    }

    // Takes numbers, enums and vectors as raw bytes; strings prefer the overload below. The copy
    // is needed because a value may start at any offset, aligned or not.
    template <typename Value>
    void Read(Value& value) {
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
    }

    void Read(std::string& text) {
        size_t length = 0;
        // The length comes in groups of seven bits, lowest first, and a set high bit means that
        // another byte follows. The bytes AC 02 give 44 + (2 << 7) = 300. Five bytes are the
        // limit.
        for (int shift = 0; shift <= 28; shift += 7) {
            const auto byte = static_cast<uint8_t>(Take(1)[0]);
            length |= static_cast<size_t>(byte & 0x7f) << shift;
            if (byte < 0x80) {
                text = Take(length);
                return;
            }
        }
        throw MotionScriptError("the motion-script table holds a malformed text length");
    }

    std::string_view _bytes;
};

class Writer {
public:
    template <typename... Values>
    void operator()(const Values&... values) {
        (Write(values), ...);
    }

    std::string bytes;

private:
    template <typename Value>
    void Write(const Value& value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }

    void Write(const std::string& text) {
        size_t length = text.size();
        // The mirror of the reader's loop: 300 goes out as AC, then 02. An empty text is a single
        // zero byte.
        for (; length >= 0x80; length >>= 7) {
            bytes += static_cast<char>(length | 0x80);
        }
        bytes += static_cast<char>(length);
        bytes += text;
    }
};

// The order of the fields is written once, for both directions.

void TransferHead(auto& stream, auto& script) {
    stream(script.motionName, script.hitTiming, script.hitType, script.overrideHitEff, script.branchFrame,
           script.actionType, script.moveType, script.weapon1Active, script.weapon2Active, script.weapon1Motion,
           script.weapon2Motion, script.cameraID);
    // The reader has filled `actionType` by now, so both directions take the same branch. The
    // cutscene name of any other action type is not written.
    if (script.actionType == MotionScript::ActionType::CUTSCENE) {
        stream(script.cutSceneName);
    }
}

// Branches on the alternative the variant already holds, so a reader must set that first. An empty
// payload moves no bytes.
void TransferPayload(auto& stream, auto& payload) {
    if (auto* vfx = std::get_if<MSFrameCommandPlayVFX>(&payload)) {
        stream(vfx->id, vfx->location, vfx->bindBone, vfx->scale, vfx->offset, vfx->rotation, vfx->attachType);
    } else if (auto* sound = std::get_if<MSFrameCommandPlaySE>(&payload)) {
        stream(sound->id, sound->playType);
    } else if (auto* voice = std::get_if<MSFrameCommandPlayVoice>(&payload)) {
        stream(voice->cueName, voice->speaker);
    } else if (auto* glow = std::get_if<MSFrameCommandGlarine>(&payload)) {
        stream(glow->beginRatio, glow->endRatio, glow->duration);
    }
}

// This alone decides which payload the reader expects. A command to be written must hold the
// payload that matches its type, or every byte after it is read out of step.
decltype(MSFrameCommand::payload) PayloadOf(MSFrameCommand::CommandType type) {
    using enum MSFrameCommand::CommandType;
    switch (type) {
    case PLAY_VFX: return MSFrameCommandPlayVFX();
    case PLAY_SE: return MSFrameCommandPlaySE();
    case PLAY_VOICE: return MSFrameCommandPlayVoice();
    case GLARINE: return MSFrameCommandGlarine();
    default: return {};
    }
}

} // namespace

std::string WriteMotionScripts(const MotionScriptTable& table) {
    Writer writer;
    writer(static_cast<int32_t>(table.size()));
    // The map hands out its names in sorted order, so equal tables give equal bytes. Each script
    // pointer must be non-null.
    for (const auto& [name, script] : table) {
        writer(name);
        TransferHead(writer, *script);
        writer(static_cast<int32_t>(script->frameCommands.size()));
        for (const MSFrameCommand& command : script->frameCommands) {
            writer(command.commandType, command.executionFrame);
            TransferPayload(writer, command.payload);
        }
    }
    // A member of a local is not moved on return by itself; without the move the whole string
    // would be copied.
    return std::move(writer.bytes);
}

void ReadMotionScripts(std::string_view bytes, MotionScriptTable& table) {
    Reader reader(bytes);
    for (int32_t scripts = reader.Count(); scripts > 0; --scripts) {
        std::string name;
        auto script = std::make_shared<MotionScript>();
        reader(name);
        TransferHead(reader, *script);
        for (int32_t commands = reader.Count(); commands > 0; --commands) {
            MSFrameCommand& command = script->frameCommands.emplace_back();
            reader(command.commandType, command.executionFrame);
            command.payload = PayloadOf(command.commandType);
            TransferPayload(reader, command.payload);
        }
        // `emplace` keeps the entry that is already there, so a name left from an earlier call
        // counts as a duplicate too. `name` is not moved, because the message still needs it.
        if (!table.emplace(name, std::move(script)).second) {
            throw MotionScriptError("the motion-script table has '" + name + "' twice");
        }
    }
}

} // namespace drevan
