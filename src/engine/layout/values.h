#pragma once

#include "engine/core/type.h"
#include "engine/layout/markup.h"

namespace drevan::layout {

class Library;

/// Reads a boolean, number, text, enumerator or a record's one-line form. Throws a LayoutError.
void ReadPlain(const Type& type, void* value, const Attribute& attribute);

template <class T>
T Read(const Attribute& attribute) {
    T value{};
    ReadPlain(TypeOf<T>(), &value, attribute);
    return value;
}

/// Numbers set apart by blanks, as many as one of `counts`.
std::vector<float> ReadNumbers(const Attribute& attribute, std::initializer_list<size_t> counts);

/// "#rrggbb[aa]" or a name from a theme, with an optional "/percent" of opacity.
Color ReadColor(const Attribute& attribute, const Library& library);

/// Throws the error for a value that is not what `expected` describes.
[[noreturn]] void RefuseValue(const Attribute& attribute, std::string_view expected);

} // namespace drevan::layout
