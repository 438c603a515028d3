#include "api/transport/wire_format.h"

#include "api/codec/obfuscator.h"
#include "api/codec/traditional_crc.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace drevan::ApiAdapter {
namespace {

void AddField(Fields& fields, std::string_view name, const Type& type, const void* value) {
    if (type.kind == Type::Kind::Optional) {
        type.forEach(const_cast<void*>(value),
                     [&](const void*, void* element) { AddField(fields, name, type.element(), element); });
    } else if (type.kind == Type::Kind::Text || (type.kind == Type::Kind::Integer && type.isSigned && type.size >= 4)) {
        fields.emplace(name, ValueText(type, value));
    } else if (type.kind == Type::Kind::Real && type.size == sizeof(float)) {
        fields.emplace(name, FormatValue(*static_cast<const float*>(value)));
    }
}

} // namespace

Fields ConvertClassToDictionary(const Schema& schema, const void* record) {
    Fields fields;
    for (const Field& field : schema.fields()) {
        AddField(fields, field.name, *field.type, field.In(record));
    }
    return fields;
}

HttpFields MakePostForm(const Fields& fields, bool encrypt) {
    HttpFields form;
    CRC32::TraditionalCRC hash;
    for (const auto& [key, value] : fields) {
        form.emplace_back(key, encrypt ? Obfuscator::Encrypt(value) : value);
        hash.Update(key + "=" + value);
    }
    if (!form.empty()) {
        form.emplace_back("postHash", Obfuscator::Encrypt(FormatValue(hash.value(), "X8")));
    }
    return form;
}

Answer DeserializeResponse(std::string_view body, bool encrypted, Reader read) {
    using enum InternalResultCode;
    if (body.empty()) {
        return {DeserializeError};
    }
    if (Contains(body, "{") == encrypted) {
        return {encrypted ? ProtocolError_Plain : ProtocolError_Secure};
    }
    std::string deciphered;
    if (encrypted) {
        try {
            deciphered = Obfuscator::Decrypt(body);
        } catch (const std::invalid_argument&) {
            return {Success};
        }
        body = deciphered;
    }
    try {
        return TrimmedView(body).starts_with('{') ? Answer{Success, read(body)} : Answer{DeserializeError};
    } catch (const JsonError& error) {
        Log::Warning("An answer cannot be read: {}", error.what());
        return {DeserializeError};
    }
}

} // namespace drevan::ApiAdapter
