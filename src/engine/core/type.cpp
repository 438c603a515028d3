/*
 * Reads, writes, prints and copies values behind a `void*`, choosing the way by the `kind` and
 * `size` of the `Type` that describes them. ParseValue hands text to a parser here, to the type's
 * own `parse`, or to itself for the element of an optional. The integer and real accessors pass a
 * value to each other when its kind is not their own. CopyValue descends through records and
 * containers until it reaches something it can copy directly. The pointer must address a live
 * value of exactly the described type.
 */
#include "engine/core/type.h"

#include "engine/core/event.h"
#include "engine/core/strings.h"

#include <charconv>
#include <cstring>

namespace drevan {

using detail::As;

namespace {

/// Calls `function` with a zero of the integer type that `type` describes.
template <class F>
auto WithIntegerType(const Type& type, F function) {
    // Any size other than 1, 2 or 4 is taken as 64 bits. The return type is deduced, so `function`
    // has to give the same type for every width; ReadInteger widens to `int64_t` for that reason.
    switch (type.size) {
    case 1: return type.isSigned ? function(int8_t()) : function(uint8_t());
    case 2: return type.isSigned ? function(int16_t()) : function(uint16_t());
    case 4: return type.isSigned ? function(int32_t()) : function(uint32_t());
    default: return type.isSigned ? function(int64_t()) : function(uint64_t());
    }
}

// Succeeds only if the whole text is one number that fits `Number`; until then `value` is
// untouched, which lets a caller try another reading after a failure.
template <class Number>
bool ParseNumber(std::string_view text, void* value) {
    // `from_chars` takes a minus sign but no plus.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // `from_chars` stops without an error at the first character it cannot use: "12px" yields 12
    // with `end` at the "p", and only the second test rejects it. A number out of range, such as
    // 300 for a `uint8_t`, sets `error`.
    const bool whole = error == std::errc() && end == text.data() + text.size();
    if (whole) {
        std::memcpy(value, &number, sizeof number);
    }
    return whole;
}

bool ParseInteger(const Type& type, void* value, std::string_view text) {
    return WithIntegerType(type, [&]<class I>(I) { return ParseNumber<I>(text, value); });
}

// Ors the named values together: names worth 1 and 4 joined by "|" give 5. One unknown name fails
// the whole text before anything is written.
bool ParseEnumerators(const Type& type, void* value, std::string_view text) {
    int64_t combined = 0;
    for (const auto& name : Split(text, '|')) {
        const auto* entry = type.names().Find(Trim(name), true);
        if (!entry) {
            return false;
        }
        combined |= entry->value;
    }
    // Splitting an empty text still gives one empty piece, so emptiness needs its own test.
    // WriteInteger refuses a combination too large for the enumeration's storage.
    return !text.empty() && WriteInteger(type, value, combined);
}

/// Reads up to `floats.size()` numbers set apart by blanks or commas. Returns how many, or 0 for anything else.
size_t ParseFloats(std::string_view text, std::span<float> floats) {
    constexpr std::string_view kSeparators = " ,\t\r\n";
    size_t count = 0;
    for (size_t at = text.find_first_not_of(kSeparators); at != std::string_view::npos; ++count) {
        // After the last number `end` is `npos`: `substr` cuts the huge count down to what is
        // left, and the search from `npos` then ends the loop.
        const size_t end = text.find_first_of(kSeparators, at);
        // The room check must come first, as it keeps `floats[count]` inside the span. A fifth
        // number for four floats therefore gives 0, though the earlier slots have been overwritten
        // by then.
        if (count == floats.size() || !ParseNumber<float>(text.substr(at, end - at), &floats[count])) {
            return 0;
        }
        at = text.find_first_not_of(kSeparators, end);
    }
    return count;
}

/// One number stands for all of them.
template <class V>
bool ParseVector(std::string_view text, void* value) {
    // `V` must consist of floats alone. For Vec3 the array has three: "2" gives 2 2 2, "1 2 3" is
    // taken as it stands, and "1 2" fails with `value` unchanged.
    std::array<float, sizeof(V) / sizeof(float)> floats{};
    const size_t count = ParseFloats(text, floats);
    if (count == 1) {
        floats.fill(floats[0]);
    } else if (count != floats.size()) {
        return false;
    }
    std::memcpy(value, floats.data(), sizeof floats);
    return true;
}

// One or three numbers are Euler angles. Four do not fit a Vec3, so the second attempt reads them
// as the quaternion's own x, y, z and w, stored without normalizing.
bool ParseRotation(std::string_view text, void* value) {
    Vec3 euler;
    if (!ParseVector<Vec3>(text, &euler)) {
        return ParseVector<Quat>(text, value);
    }
    As<Quat>(value) = FromEuler(euler);
    return true;
}

// Color's own notation is tried first, then plain numbers. With three of them alpha keeps its
// preset 1; one or two are refused, so a single number does not stand for all channels here.
bool ParseColor(std::string_view text, void* value) {
    std::array<float, 4> floats{1, 1, 1, 1};
    if (const auto color = Color::Parse(text)) {
        As<Color>(value) = *color;
    } else if (ParseFloats(text, floats) >= 3) {
        As<Color>(value) = {floats[0], floats[1], floats[2], floats[3]};
    } else {
        return false;
    }
    return true;
}

// `index` counts floats from the start of the record, so 2 means byte offset 8.
Field FloatField(std::string_view name, size_t index) {
    return {name, &TypeOf<float>(), index * sizeof(float), false};
}

/// A record that is nothing but floats with these names.
template <class T>
const Type& FloatRecord(bool (*parse)(std::string_view, void*), std::string_view name,
                        std::initializer_list<Field> fields) {
    // Each `T` has its own pair of statics, built on the first call and kept for good; the
    // arguments of later calls are ignored. Being static, `schema` needs no capture, so the lambda
    // converts to the plain function pointer that Type holds.
    static const Schema schema({.name = name, .type = &typeid(T)}, {{.fields = fields}});
    static const Type type{.kind = Type::Kind::Record,
                           .size = sizeof(T),
                           .schema = []() -> const Schema& { return schema; },
                           .parse = parse};
    return type;
}

// `to` and `from` must be different containers, since the target is emptied before the source is
// read.
void CopyElements(const Type& type, void* to, const void* from, FunctionRef<Tracked*(Tracked*)> remap) {
    type.clear(to);
    size_t index = 0;
    type.forEach(const_cast<void*>(from), [&](const void* key, void* source) {
        // Fixed arrays go by the index and maps by the key, which travels as text: an integer key
        // 7 is printed as "7" and parsed again by `add`.
        type.add(to, index++, key ? ValueText(type.key(), key) : "",
                 [&](void* element) { CopyValue(type.element(), element, source, remap); });
    });
}

} // namespace

const Type& detail::BuiltInType(Tag<Vec2>) {
    return FloatRecord<Vec2>(ParseVector<Vec2>, "Vec2", {FloatField("x", 0), FloatField("y", 1)});
}

const Type& detail::BuiltInType(Tag<Vec3>) {
    return FloatRecord<Vec3>(ParseVector<Vec3>, "Vec3", {FloatField("x", 0), FloatField("y", 1), FloatField("z", 2)});
}

const Type& detail::BuiltInType(Tag<Vec4>) {
    return FloatRecord<Vec4>(ParseVector<Vec4>, "Vec4",
                             {FloatField("x", 0), FloatField("y", 1), FloatField("z", 2), FloatField("w", 3)});
}

const Type& detail::BuiltInType(Tag<Quat>) {
    // FloatField counts its offsets from the start of the record, so the names fit only if x is
    // the first member.
    static_assert(offsetof(Quat, x) == 0);
    return FloatRecord<Quat>(ParseRotation, "Quat",
                             {FloatField("x", 0), FloatField("y", 1), FloatField("z", 2), FloatField("w", 3)});
}

const Type& detail::BuiltInType(Tag<Color>) {
    return FloatRecord<Color>(ParseColor, "Color",
                              {FloatField("r", 0), FloatField("g", 1), FloatField("b", 2), FloatField("a", 3)});
}

const Type& detail::BuiltInType(Tag<Rect>) {
    return FloatRecord<Rect>(ParseVector<Rect>, "Rect",
                             {FloatField("x", 0), FloatField("y", 1), FloatField("width", 2), FloatField("height", 3)});
}

int64_t ReadInteger(const Type& type, const void* value) {
    if (type.kind == Type::Kind::Real) {
        return ToInt64(ReadReal(type, value));
    }
    return WithIntegerType(type, [&](auto number) {
        std::memcpy(&number, value, sizeof number);
        // An unsigned 64-bit value above INT64_MAX comes out negative here; casting the result
        // back to `uint64_t`, as ValueText does, restores it.
        return int64_t(number);
    });
}

bool WriteInteger(const Type& type, void* value, int64_t number) {
    // These two kinds accept every number. A Bool must not take the integer path below, which
    // would store 2 as the byte 2 instead of `true`.
    if (type.kind == Type::Kind::Real || type.kind == Type::Kind::Bool) {
        WriteReal(type, value, double(number));
        return true;
    }
    return WithIntegerType(type, [&]<class I>(I narrow) {
        // `in_range` compares by true value, so -1 is refused for every unsigned type instead of
        // wrapping round.
        if (!std::in_range<I>(number)) {
            return false;
        }
        narrow = I(number);
        std::memcpy(value, &narrow, sizeof narrow);
        return true;
    });
}

double ReadReal(const Type& type, const void* value) {
    if (type.kind != Type::Kind::Real) {
        // Integers beyond 2^53 may be rounded, since a double cannot hold them all.
        return double(ReadInteger(type, value));
    }
    return type.size == sizeof(float) ? *static_cast<const float*>(value) : *static_cast<const double*>(value);
}

void WriteReal(const Type& type, void* value, double number) {
    // Tested before any conversion to an integer, so that 0.5 counts as true. It also ends the
    // hand-over from WriteInteger, which sends Bool and Real here.
    if (type.kind == Type::Kind::Bool) {
        As<bool>(value) = number != 0;
    } else if (type.kind != Type::Kind::Real) {
        // A number that does not fit leaves the value as it was, and the caller is not told.
        WriteInteger(type, value, ToInt64(number));
    } else if (type.size == sizeof(float)) {
        As<float>(value) = float(number);
    } else {
        As<double>(value) = number;
    }
}

bool ParseValue(const Type& type, void* value, std::string_view text) {
    using enum Type::Kind;
    // Text takes the untrimmed `text`, and so does Optional, so that an optional string keeps its
    // outer blanks.
    const std::string_view word = TrimmedView(text);
    switch (type.kind) {
    case Bool: {
        const bool isTrue = EqualsIgnoreCase(word, "true") || word == "1";
        const bool readable = isTrue || EqualsIgnoreCase(word, "false") || word == "0";
        if (readable) {
            As<bool>(value) = isTrue;
        }
        return readable;
    }
    case Integer: return ParseInteger(type, value, word);
    case Real: return type.size == sizeof(float) ? ParseNumber<float>(word, value) : ParseNumber<double>(word, value);
    case Text: As<std::string>(value) = text; return true;
    // A number is tried first; its failure writes nothing, so the names start from an untouched
    // value. An enumeration without names takes numbers only.
    case Enum: return ParseInteger(type, value, word) || (type.names && ParseEnumerators(type, value, word));
    case Record: return type.parse && type.parse(word, value);
    case Optional: {
        bool readable = false;
        // `add` puts a new element in place before the text is read, so the former content is gone
        // whatever the result.
        type.add(value, 0, {}, [&](void* element) { readable = ParseValue(type.element(), element, text); });
        return readable;
    }
    default: return false;
    }
}

std::string ValueText(const Type& type, const void* value) {
    using enum Type::Kind;
    switch (type.kind) {
    case Bool: return ReadInteger(type, value) != 0 ? "true" : "false";
    case Integer:
    case Enum:
        return type.isSigned ? std::to_string(ReadInteger(type, value))
                             : std::to_string(uint64_t(ReadInteger(type, value)));
    case Real:
        // Narrowing back to float lets the shortest form be printed: 0.1f gives "0.1", not the
        // longer digits of its double.
        return type.size == sizeof(float) ? fmt::format("{}", float(ReadReal(type, value)))
                                          : fmt::format("{}", ReadReal(type, value));
    case Text: return *static_cast<const std::string*>(value);
    default: return {};
    }
}

void CopyValue(const Type& type, void* to, const void* from, FunctionRef<Tracked*(Tracked*)> remap) {
    // Covers numbers, enumerations and the built-in vector records, whose schemas are not walked
    // here.
    if (type.size != 0) {
        std::memcpy(to, from, type.size);
        return;
    }
    switch (type.kind) {
    case Type::Kind::Text: As<std::string>(to) = *static_cast<const std::string*>(from); break;
    case Type::Kind::Record:
        // Members that the schema does not list keep what `to` already held.
        for (const Field& field : type.schema().fields()) {
            CopyValue(*field.type, field.In(to), field.In(from), remap);
        }
        break;
    case Type::Kind::Reference: type.setReference(to, remap(type.getReference(from))); break;
    case Type::Kind::Asset: type.setAsset(to, type.getAsset(from)); break;
    case Type::Kind::Event:
        As<EventBase>(to) = *static_cast<const EventBase*>(from);
        // The targets are remapped in the copy, after the assignment, so the calls of `from` keep
        // theirs.
        for (BoundCall& call : As<EventBase>(to).boundCalls) {
            call.target = Ref<SchemaObject>::Cast(remap(call.target.get()));
        }
        break;
    // Only List, Map and Optional arrive here, as the number kinds and enumerations have a size.
    default: CopyElements(type, to, from, remap);
    }
}

} // namespace drevan
