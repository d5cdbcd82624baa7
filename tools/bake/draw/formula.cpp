#include "bake/draw/formula.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/geometry.h"
#include "engine/strings.h"

namespace velor {
namespace {

// Hashes both numbers, taken to the nearest thousandth, so inputs closer than that can give the
// same result. The 1 added to `b` keeps rand(0, 0) from hashing zero, which the rounds below would
// leave at zero.
double scatter(double a, double b) {
    auto bits = static_cast<uint64_t>(std::llround(a * 1000)) * 0x9e3779b97f4a7c15 +
                static_cast<uint64_t>(std::llround(b * 1000) + 1) * 0xd1342543de82ef95;
    for (int round = 0; round < 3; ++round) bits = (bits ^ bits >> 31) * 0xd6e8feb86659fd93;
    // The top 24 of the 64 bits over 2^24 stay below 1.
    return static_cast<double>(bits >> 40) / (1 << 24);
}

struct Function {
    std::string_view name;
    double (*apply)(double, double);
};

constexpr Function kFunctions[] = {
    {"sin", [](double a, double) { return std::sin(a * kRadiansPerDegree); }},
    {"cos", [](double a, double) { return std::cos(a * kRadiansPerDegree); }},
    {"sqrt", [](double a, double) { return std::sqrt(a); }},
    {"abs", [](double a, double) { return std::abs(a); }},
    {"floor", [](double a, double) { return std::floor(a); }},
    {"min", [](double a, double b) { return std::min(a, b); }},
    {"max", [](double a, double b) { return std::max(a, b); }},
    {"pow", [](double a, double b) { return std::pow(a, b); }},
    {"rand", scatter},
};

/// Recursive descent, loosest binding first.
class Evaluator {
public:
    Evaluator(std::string_view text, const ArtVariables& variables) : rest_(text), variables_(variables) {}

    // Text left over is a failure too, as in "2 3". So is an infinite or undefined result, such as
    // that of 1 / 0.
    std::optional<double> run() {
        const double value = choice();
        if (failed_ || !trimmed(rest_).empty() || !std::isfinite(value)) return std::nullopt;
        return value;
    }

private:
    // Both branches are parsed, and thereby evaluated, whatever the condition. An unknown name
    // fails the formula even in the branch not chosen, but a division by zero there does no harm.
    double choice() {
        const double condition = comparison();
        if (!take("?")) return condition;
        const double ifTrue = choice();
        expect(":");
        const double ifFalse = choice();
        return condition != 0 ? ifTrue : ifFalse;
    }

    // Gives 1 or 0, and takes one comparison at most: in "1 < 2 < 3" the second "<" is left over
    // and fails the formula.
    double comparison() {
        const double left = sum();
        if (take("==")) return left == sum();
        if (take("!=")) return left != sum();
        if (take("<")) return left < sum();
        if (take(">")) return left > sum();
        return left;
    }

    // The loop groups from the left, so 10 - 4 - 3 is 3 and not 9.
    double sum() {
        double value = product();
        while (true) {
            if (take("+")) {
                value += product();
            } else if (take("-")) {
                value -= product();
            } else {
                return value;
            }
        }
    }

    double product() {
        double value = operand();
        while (true) {
            if (take("*")) {
                value *= operand();
            } else if (take("/")) {
                value /= operand();
            } else if (take("%")) {
                // The result has the sign of the left side: -7 % 3 is -1.
                value = std::fmod(value, operand());
            } else {
                return value;
            }
        }
    }

    double operand() {
        if (take("-")) return -operand();
        if (take("(")) {
            const double value = choice();
            expect(")");
            return value;
        }
        // The calls of `take` above have trimmed `rest_` even though they matched nothing, so a
        // name or number starts at its first character. `from_chars` would not skip a space
        // itself.
        if (!rest_.empty() && std::isalpha(static_cast<unsigned char>(rest_[0]))) return named();

        double value = 0;
        const auto [stop, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        failed_ |= error != std::errc{};
        rest_.remove_prefix(static_cast<size_t>(stop - rest_.data()));
        return value;
    }

    // A name is letters and digits. An opening bracket after it makes it a function, so a variable
    // may share a function's name.
    double named() {
        const auto end = std::ranges::find_if(rest_, [](unsigned char c) { return !std::isalnum(c); });
        const std::string_view name(rest_.begin(), end);
        rest_.remove_prefix(name.size());
        if (take("(")) return call(name);

        const auto variable = variables_.find(name);
        const auto value = variable == variables_.end() ? std::nullopt : parseFloat(variable->second);
        failed_ |= !value;
        return value.value_or(0);
    }

    double call(std::string_view name) {
        const double first = choice();
        // A missing second argument counts as 0: max(-3) is 0, and rand(7) equals rand(7, 0). A
        // third one fails at the closing bracket.
        const double second = take(",") ? choice() : 0;
        expect(")");
        const auto function = std::ranges::find(kFunctions, name, &Function::name);
        failed_ |= function == std::end(kFunctions);
        // `function` may point past the table, so `failed_` has to be tested before it is used.
        return failed_ ? 0 : function->apply(first, second);
    }

    bool take(std::string_view token) {
        rest_ = trimmed(rest_);
        if (!rest_.starts_with(token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }
    void expect(std::string_view token) { failed_ |= !take(token); }

    std::string_view rest_;
    const ArtVariables& variables_;
    bool failed_ = false;
};

}  // namespace

std::optional<double> evaluateFormula(std::string_view text, const ArtVariables& variables) {
    return Evaluator(text, variables).run();
}

// `faulty` is written only on a failure, so a caller that tests it must pass it in empty. Text put
// in for a variable is not searched for braces again.
std::string fillInFormulas(std::string_view text, const ArtVariables& variables, std::string& faulty) {
    std::string filled;
    while (true) {
        const size_t open = text.find('{');
        const size_t close = text.find('}', open);
        // With no complete pair of braces left, the rest is copied as it stands, a lone brace
        // included.
        if (close == std::string_view::npos) return filled.append(text);
        filled += text.substr(0, open);

        const std::string_view formula = text.substr(open + 1, close - open - 1);
        // A direct match may hold any text, while a variable inside a formula must be a number.
        if (const auto variable = variables.find(formula); variable != variables.end()) {
            filled += variable->second;
        } else if (const auto value = evaluateFormula(formula, variables)) {
            // Adding zero turns -0 into 0.
            filled += fmt::format("{}", std::round(*value * 1000) / 1000 + 0.0);
        } else {
            faulty = text.substr(open, close - open + 1);
            filled += '0';
        }
        text.remove_prefix(close + 1);
    }
}

}  // namespace velor
