#pragma once
// Values as scenarios write and print them: `true` and `false`; decimal numbers; strings as
// they are (quoted where they hold spaces); `null` for an absent string or reference; a list
// as its length; vectors and colours as `(x, y, z)`.

#include <string>

#include "engine/reflect/Value.h"
#include "scenario/ScenarioLexer.h"

namespace scenario {

// The shortest decimal that reads back as the same float; no exponent.
std::string formatNumber(double v, eng::FieldKind kind = eng::FieldKind::Float);
// A string the way a scenario would write it as an argument.
std::string quoteIfNeeded(const std::string& s);
std::string formatValue(const eng::Value& v, eng::FieldKind kind);

// The value that `written` stands for, for a field or an argument of `kind`, as reflection
// decodes it. Throws ScenarioError when it does not fit the kind.
eng::Value parseValue(const Token& written, eng::FieldKind kind);

// Whether `actual` (of `kind`) is what `expected` says; numbers within `tolerance`.
// Throws ScenarioError when `expected` does not fit the kind.
bool valueMatches(const eng::Value& actual, eng::FieldKind kind, const Token& expected, double tolerance);

}  // namespace scenario
