/*
 * Turns records into encrypted XML text and back by walking their `Type` descriptions. `Write` and
 * `Read` mirror each other and must agree on element names, on "item" and on the "key" attribute.
 * Both directions take the key and the IV from the same settings, so changing either makes text
 * saved before unreadable. The file functions move text as it is and leave the encryption to the
 * caller.
 */
#include "data/save/game_state_xml.h"

#include <pugixml.hpp>
#include <sstream>

#include "engine/core/crypto.h"
#include "engine/core/encoding.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/storage/settings.h"

namespace drevan::GameStateXML {

namespace {

// A record is an element for each field, and a container an "item" for each element.

void Write(pugi::xml_node node, const Type& type, void* value) {
    if (type.kind == Type::Kind::Record) {
        for (const Field& field : type.schema().fields()) {
            Write(node.append_child(std::string(field.name).c_str()), *field.type, field.In(value));
        }
    } else if (type.forEach) {
        type.forEach(value, [&](const void* key, void* element) {
            pugi::xml_node item = node.append_child("item");
            // Only containers that hand over a key get the attribute; for the others `Read` has
            // just the position.
            if (key) {
                item.append_attribute("key") = ValueText(type.key(), key).c_str();
            }
            Write(item, type.element(), element);
        });
    } else {
        node.text() = ValueText(type, value).c_str();
    }
}

void Read(pugi::xml_node node, const Type& type, void* value) {
    if (type.kind == Type::Kind::Record) {
        for (const pugi::xml_node member : node.children()) {
            // Members are matched by name, not by order. An element without a field is skipped,
            // and a field without an element keeps the value it had.
            if (const Field* field = type.schema().FindField(member.name())) {
                Read(member, *field->type, field->In(value));
            }
        }
    } else if (type.add) {
        // Emptied first, so that elements already in the target do not mix with those read.
        type.clear(value);
        size_t index = 0;
        for (const pugi::xml_node item : node.children("item")) {
            type.add(value, index++, item.attribute("key").value(), [&](void* to) { Read(item, type.element(), to); });
        }
    } else if (type.kind <= Type::Kind::Enum && !ParseValue(type, value, node.text().get())) {
        // Ends the whole read, and what was read before this value stays changed in the target.
        throw Fault(fmt::format("the state's {} cannot be read", node.name()));
    }
}

} // namespace

std::string EncryptRJ(std::string_view text, std::string_view key, std::string_view iv) {
    return Base64Encode(EncryptCbc(text, key, iv));
}

std::string DecryptRJ(std::string_view text, std::string_view key, std::string_view iv) {
    return DecryptCbc(Base64Decode(text).value_or(""), key, iv);
}

std::string SerializeObject(const Type& type, const void* value) {
    pugi::xml_document document;
    // The cast is there because `Write` takes a plain pointer; it assigns nothing through it.
    Write(document.append_child("state"), type, const_cast<void*>(value));
    std::ostringstream xml;
    // Raw format adds no indentation or line breaks to the text to be encrypted.
    document.save(xml, "", pugi::format_raw);
    return EncryptRJ(xml.str(), Settings::Get("stateFile.key"), Settings::Get("stateFile.iv"));
}

void DeserializeObject(std::string_view xmlizedString, const Type& type, void* value) {
    const std::string xml = DecryptRJ(xmlizedString, Settings::Get("stateFile.key"), Settings::Get("stateFile.iv"));
    pugi::xml_document document;
    // `c_str()` ends the text at its first zero, which cuts off the filling that `DecryptRJ`
    // leaves. The whitespace flag keeps a value made only of spaces, which would otherwise be read
    // as empty.
    if (!document.load_string(xml.c_str(), pugi::parse_escapes | pugi::parse_ws_pcdata_single)) {
        throw Fault("the state text is not XML");
    }
    Read(document.document_element(), type, value);
}

void CreateXML(const std::filesystem::path& fileName, std::string_view data) {
    WriteFileAtomic(fileName, data);
}

std::string LoadXML(const std::filesystem::path& fileName) {
    return ReadFile(fileName);
}

} // namespace drevan::GameStateXML
