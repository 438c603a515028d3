/*
 * Expands an element with the values of its parameters. Substitute copies the element and lets
 * AppendChildren fill in the children, which leaves out those whose conditions fail, unrolls each
 * Repeat in place and calls Substitute for the rest. Variables are passed down the recursion,
 * while one shared scope collects the ids of omitted parts and marks the values written here.
 * ParseParameters reads the declarations that such variables come from.
 */
#include "engine/layout/parameters.h"

#include "engine/layout/expression.h"
#include "engine/layout/scope.h"
#include "engine/layout/values.h"

#include <fmt/format.h>

namespace drevan::layout {
namespace {

constexpr int kMaxRepeat = 1000;

std::string Interpolate(std::string_view text, const Variables& variables, const Place& place) {
    std::string result;
    // The view shrinks past each handled piece and inserted values are not scanned again, so a '$'
    // inside a parameter's value stays as it is.
    for (size_t dollar = text.find('$'); dollar != std::string_view::npos; dollar = text.find('$')) {
        result += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        size_t length = NameLength(text);
        if (length > 0) {
            result += Lookup(variables, text.substr(0, length), place).value;
        } else if (text.starts_with('$')) {
            result += '$';
            length = 1;
        } else if (text.starts_with('{') && text.find('}') != std::string_view::npos) {
            // The length covers both braces: in "{i+1} left" the '}' is at 4, so length is 5 and
            // substr(1, 3) is "i+1".
            length = text.find('}') + 1;
            result += Evaluate(text.substr(1, length - 2), variables, place);
        } else {
            throw LayoutError(place, "'$' must start a parameter; write '$$' for the sign itself");
        }
        text.remove_prefix(length);
    }
    return result += text;
}

/// Absent when the value is nothing but an empty parameter.
std::optional<Attribute> Substituted(const Attribute& attribute, const Variables& variables, Scope& scope) {
    const std::string_view value = attribute.value;
    // A value that is exactly "$name" passes the whole attribute on, with the place and scope of
    // whoever wrote it. "${name}" or "$name!" is new text instead, belongs to `scope`, and stays
    // even if it comes out empty.
    if (value.size() > 1 && value.starts_with('$') && NameLength(value.substr(1)) == value.size() - 1) {
        Attribute passed = Lookup(variables, value.substr(1), attribute.place);
        passed.name = attribute.name;
        // An id belongs to the file of its element, whoever chose its spelling.
        passed.scope = attribute.name == "id" ? &scope : passed.scope;
        return passed.value.empty() ? std::nullopt : std::optional(std::move(passed));
    }
    return Attribute{attribute.name, Interpolate(value, variables, attribute.place), attribute.place, &scope};
}

Element WithoutChildren(const Element& element, const Variables& variables, Scope& scope) {
    Element copy;
    copy.tag = element.tag;
    copy.place = element.place;
    for (const Attribute& attribute : element.attributes) {
        // The conditions are spent once IsKept has tested them, so they are not copied.
        if (attribute.name != "if" && attribute.name != "unless") {
            if (auto value = Substituted(attribute, variables, scope)) {
                copy.attributes.push_back(std::move(*value));
            }
        }
    }
    return copy;
}

bool IsKept(const Element& element, const Variables& variables) {
    // Parameters are filled in before the test, so "$kind==big" with kind "small" is judged as
    // "small==big" and fails.
    const auto holds = [&](const Attribute& test) { return IsTruthy(Interpolate(test.value, variables, test.place)); };
    const Attribute* keep = element.Find("if");
    const Attribute* drop = element.Find("unless");
    return (!keep || holds(*keep)) && (!drop || !holds(*drop));
}

void NoteOmitted(const Element& element, const Variables& variables, Scope& scope) {
    if (const Attribute* id = element.Find("id")) {
        // Recorded so that HandOver accepts an edit that names this part although it is absent.
        scope.Omit(Interpolate(id->value, variables, id->place));
    }
    // Ids inside a Repeat may use its index or item names, which have no value here, and Lookup
    // would throw.
    if (element.tag != "Repeat") {
        for (const Element& child : element.children) {
            NoteOmitted(child, variables, scope);
        }
    }
}

/// Gives the names in `as` the words of one item of `each`.
void BindItem(const Element& repeat, const std::string& item, Variables& variables) {
    const Attribute& each = repeat.Require("each");
    const std::vector<std::string> names = SplitWords(repeat.ValueOr("as", "item"));
    // A single name takes the whole item, spaces included. With as="name price", the item "sword
    // 10" gives name = "sword" and price = "10".
    const std::vector<std::string> values = names.size() == 1 ? std::vector{item} : SplitWords(item);
    if (values.size() != names.size()) {
        throw LayoutError(each.place, fmt::format("'{}' should have {} words", item, names.size()));
    }
    for (size_t i = 0; i < names.size(); ++i) {
        // The scope of `each` goes along, so an "#id" in the list means what it meant where it was
        // written.
        variables[names[i]] = {names[i], values[i], each.place, each.scope};
    }
}

void AppendChildren(const Element& from, const Variables& variables, Scope& scope, std::vector<Element>& into);

// Takes the variables by value, so index and item names hide outer ones inside the loop and are
// gone for the siblings after it.
void Unroll(const Element& element, Variables variables, Scope& scope, std::vector<Element>& into) {
    // Only the attributes are filled in here; the children are read from `element`, because they
    // need the variables of each pass.
    const Element repeat = WithoutChildren(element, variables, scope);
    repeat.Allow({"count", "each", "as", "from", "index"});
    // Asks the unsubstituted element: an `each` given by an empty parameter is dropped from
    // `repeat`, and must mean zero passes rather than a missing `count`.
    const bool listed = element.Find("each") != nullptr;
    const std::vector<std::string> items = SplitItems(repeat.ValueOr("each"));
    const int count = listed ? static_cast<int>(items.size()) : Read<int>(repeat.Require("count"));
    if (count < 0 || count > kMaxRepeat) {
        throw LayoutError(repeat.place, fmt::format("cannot repeat {} times", count));
    }
    // 64 bits, so that from + i cannot overflow when `from` is near the largest int.
    const int64_t from = repeat.Find("from") ? Read<int>(repeat.Require("from")) : 0;
    const std::string index = repeat.ValueOr("index", "i");
    for (int i = 0; i < count; ++i) {
        variables[index] = {index, std::to_string(from + i), repeat.place, &scope};
        if (listed) {
            // Runs after the index is set, so an item name equal to the index name wins.
            BindItem(repeat, items[static_cast<size_t>(i)], variables);
        }
        // Appends straight to the parent's list, so the Repeat itself leaves no element behind.
        AppendChildren(element, variables, scope, into);
    }
}

void AppendChildren(const Element& from, const Variables& variables, Scope& scope, std::vector<Element>& into) {
    for (const Element& child : from.children) {
        if (!IsKept(child, variables)) {
            NoteOmitted(child, variables, scope);
        } else if (child.tag == "Repeat") {
            Unroll(child, variables, scope, into);
        } else {
            into.push_back(Substitute(child, variables, scope));
        }
    }
}

} // namespace

// "title size=12 label='two words'" gives title without a fallback, size with "12" and label with
// "two words". "size=" has an empty fallback, which is not the same as none: TakeArguments then
// does not demand the argument.
std::vector<Parameter> ParseParameters(const Attribute& declaration) {
    std::vector<Parameter> parameters;
    std::string_view rest = declaration.value;
    for (size_t start = rest.find_first_not_of(' '); start != std::string_view::npos;
         start = rest.find_first_not_of(' ')) {
        rest.remove_prefix(start);
        const size_t length = NameLength(rest);
        if (length == 0) {
            throw LayoutError(declaration.place, fmt::format("expected a parameter's name at '{}'", rest));
        }
        Parameter& parameter = parameters.emplace_back(std::string(rest.substr(0, length)), std::nullopt);
        rest.remove_prefix(length);
        if (rest.starts_with('=')) {
            const bool quoted = rest.starts_with("='");
            rest.remove_prefix(quoted ? 2 : 1);
            parameter.fallback = rest.substr(0, rest.find(quoted ? '\'' : ' '));
            // Also skips the closing quote or space; the clamp covers a fallback that ends the
            // text.
            rest.remove_prefix(std::min(parameter.fallback->size() + 1, rest.size()));
        }
    }
    return parameters;
}

// The conditions on `element` itself are not tested here; AppendChildren tests those of the
// children before it calls this.
Element Substitute(const Element& element, const Variables& variables, Scope& scope) {
    Element copy = WithoutChildren(element, variables, scope);
    AppendChildren(element, variables, scope, copy.children);
    return copy;
}

bool IsTruthy(std::string_view value) {
    for (const std::string_view sign : {"==", "!="}) {
        if (const size_t at = value.find(sign); at != std::string_view::npos) {
            // Compares the sides as lists of words, so extra spaces do not matter but "1 == 1.0"
            // is false. For "small!=big" the sides differ and the sign is not "==", so false ==
            // false gives true.
            return (SplitWords(value.substr(0, at)) == SplitWords(value.substr(at + 2))) == (sign == "==");
        }
    }
    // Compared as text, so "0.0" counts as true.
    return !value.empty() && value != "false" && value != "0";
}

} // namespace drevan::layout
