#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace velor {

using ArtVariables = std::map<std::string, std::string, std::less<>>;

/// The value of arithmetic over numbers and variables, or nothing if it is malformed or names what is no number.
/// It has + - * / %, < > == !=, "a ? b : c", and sin and cos (of degrees), sqrt, abs, floor, min, max, pow and
/// rand(a, b), a number in [0, 1) that depends on a and b alone.
std::optional<double> evaluateFormula(std::string_view text, const ArtVariables& variables);

/// Replaces each "{name}" by that variable's text, and each "{formula}" by its value.
/// The last one that has no value is left in `faulty`.
std::string fillInFormulas(std::string_view text, const ArtVariables& variables, std::string& faulty);

}  // namespace velor
