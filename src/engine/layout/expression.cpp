/*
 * Works out the text of a `${...}` expression. Evaluate returns a lone parameter as it stands and
 * gives anything else to a Calculator, which consumes its view from the left while Sum, Product
 * and Operand call one another by precedence. Parameters are resolved through Lookup during that
 * walk, and failures surface as a LayoutError that quotes the whole expression.
 */
#include "engine/layout/expression.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace drevan::layout {
namespace {

/// Recursive descent over + - * / % and brackets.
class Calculator {
public:
    Calculator(std::string_view text, const Variables& variables, const Place& place)
        : _whole(text), _rest(text), _variables(variables), _place(place) {}

    double Run() {
        const double value = Sum();
        SkipSpaces();
        // Text left over, as in "2 3", is refused, and so is a result that is not finite, as from
        // 1/0 or 5%0.
        if (!_rest.empty() || !std::isfinite(value)) {
            Fail();
        }
        return value;
    }

private:
    // Folds from the left, so 7-2-1 is (7-2)-1 = 4; calling Product for the terms makes * / % bind
    // tighter.
    double Sum() {
        double value = Product();
        while (const char sign = Take("+-")) {
            value += sign == '+' ? Product() : -Product();
        }
        return value;
    }

    double Product() {
        double value = Operand();
        while (const char sign = Take("*/%")) {
            const double right = Operand();
            value = sign == '*' ? value * right : sign == '/' ? value / right : std::fmod(value, right);
        }
        return value;
    }

    double Operand() {
        if (Take("-")) {
            return -Operand();
        }
        if (Take("(")) {
            const double value = Sum();
            if (!Take(")")) {
                Fail();
            }
            return value;
        }
        // The Take calls above have already skipped spaces, which from_chars would not do for the
        // number below.
        if (const size_t length = NameLength(_rest)) {
            std::string_view text = Lookup(_variables, _rest.substr(0, length), _place).value;
            _rest.remove_prefix(length);
            // The parameter's value must be one plain number to its end: "12px" and "1+2" both
            // fail here.
            const double value = Number(text);
            if (!text.empty()) {
                Fail();
            }
            return value;
        }
        return Number(_rest);
    }

    // Advances the view it is given, which is either the expression itself or a local view of a
    // parameter's value.
    double Number(std::string_view& text) const {
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc()) {
            Fail();
        }
        text.remove_prefix(static_cast<size_t>(end - text.data()));
        return value;
    }

    // Consumes one of `signs` if it comes next; the 0 returned otherwise is what ends the loops in
    // Sum and Product.
    char Take(std::string_view signs) {
        SkipSpaces();
        if (_rest.empty() || signs.find(_rest.front()) == std::string_view::npos) {
            return 0;
        }
        const char sign = _rest.front();
        _rest.remove_prefix(1);
        return sign;
    }

    void SkipSpaces() {
        while (_rest.starts_with(' ')) {
            _rest.remove_prefix(1);
        }
    }

    [[noreturn]] void Fail() const { throw LayoutError(_place, fmt::format("cannot work out '{}'", _whole)); }

    std::string_view _whole;
    std::string_view _rest;
    const Variables& _variables;
    const Place& _place;
};

} // namespace

const Attribute& Lookup(const Variables& variables, std::string_view name, const Place& place) {
    const auto found = variables.find(name);
    if (found == variables.end()) {
        throw LayoutError(place, fmt::format("unknown parameter '${}'", name));
    }
    return found->second;
}

std::string Evaluate(std::string_view expression, const Variables& variables, const Place& place) {
    // A lone name skips the arithmetic, so its value need not be a number. An empty expression
    // also comes here, as a lookup of the empty name.
    if (NameLength(expression) == expression.size()) {
        return Lookup(variables, expression, place).value;
    }
    const size_t colon = expression.find(':');
    // The text after the colon counts only by its length: "i+1:00" with i = 4 has width 6 - 3 - 1
    // = 2 and gives "05".
    const size_t width = colon == std::string_view::npos ? 1 : expression.size() - colon - 1;
    // Adding zero turns a negative zero into a plain one.
    const double value = Calculator(expression.substr(0, colon), variables, place).Run() + 0.0;
    return fmt::format("{:0{}.12g}", value, width);
}

// A letter, then letters and digits, so "$size_x" names `size`. The casts are needed because
// isalpha and isalnum are undefined for negative values.
size_t NameLength(std::string_view text) {
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text.front()))) {
        return 0;
    }
    size_t length = 1;
    while (length < text.size() && std::isalnum(static_cast<unsigned char>(text[length]))) {
        ++length;
    }
    return length;
}

} // namespace drevan::layout
