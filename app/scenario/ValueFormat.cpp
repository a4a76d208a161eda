/*
 * Turns reflected values into text and scenario arguments into values, with the field's kind
 * settling what the stored type leaves open. parseValue builds what a setter receives, formatValue
 * prints what a getter returned, and valueMatches compares such a value with an argument. An
 * argument of the wrong shape throws ScenarioError, while a value that merely differs gives false.
 */
#include "scenario/ValueFormat.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "scenario/ScenarioError.h"
#include "scenario/ScenarioParser.h"

namespace scenario {

namespace {

using eng::FieldKind;
using eng::Value;

// Zero means not a vector, which is how formatValue tells a list from a vector when both are
// arrays.
std::size_t vectorSize(FieldKind kind) {
    switch (kind) {
        case FieldKind::Vec2: return 2;
        case FieldKind::Vec3: return 3;
        case FieldKind::Color: return 4;
        default: return 0;
    }
}

// "(1, 2, 3)", "1,2,3" and "1 2 3" all read as the same vector.
std::vector<double> parseVector(const Token& t, FieldKind kind) {
    std::string s = t.text;
    // Only a matching outer pair is removed; a single bracket stays in its number and makes
    // parseNumber refuse it.
    if (s.size() >= 2 && s.front() == '(' && s.back() == ')') s = s.substr(1, s.size() - 2);
    std::vector<double> out;
    std::string part;
    auto flush = [&] {
        // Empty parts are skipped, so the comma and space in "1, 2" act as one separator.
        if (part.empty()) return;
        double d = 0;
        if (!parseNumber(part, d)) throw ScenarioError("\"" + t.text + "\" is not a " + eng::toString(kind));
        out.push_back(d);
        part.clear();
    };
    for (char c : s) {
        if (c == ',' || c == ' ') flush();
        else part += c;
    }
    // The last number has no separator after it to trigger this.
    flush();
    const std::size_t n = vectorSize(kind);
    // A colour may leave out alpha, which is then opaque: "1,0,0" becomes 1, 0, 0, 1.
    const bool fits = out.size() == n || (kind == FieldKind::Color && out.size() == 3);
    if (!fits)
        throw ScenarioError("\"" + t.text + "\" is not a " + eng::toString(kind) + " (" + std::to_string(n) +
                            " numbers, such as \"(1, 2" + (n > 2 ? ", 3" : "") + (n > 3 ? ", 1" : "") + ")\")");
    if (kind == FieldKind::Color && out.size() == 3) out.push_back(1.0);
    return out;
}

// Quotes make it the text null and not the absence of a value.
bool isNull(const Token& t) { return !t.quoted && t.text == "null"; }

// The last part of an object path, or a resource path without its folders.
std::string lastSegment(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// Writes the shortest digits that read back as the same number, without an exponent. A float is
// narrowed first: 0.1f widened to double would print as 0.10000000149011612, but as a float it
// prints as 0.1.
std::string formatNumber(double v, FieldKind kind) {
    if (v == 0) return "0";  // also -0
    char buffer[128];
    std::to_chars_result r{};
    if (kind == FieldKind::Float)
        r = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(v), std::chars_format::fixed);
    else
        r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed);
    // A very large double needs up to 309 digits in fixed form and does not fit the buffer.
    if (r.ec != std::errc()) return std::to_string(v);
    return std::string(buffer, r.ptr);
}

std::string quoteIfNeeded(const std::string& s) {
    // An empty string would vanish and the word null would read as no value, so both are quoted
    // although they hold no special character.
    bool plain = !s.empty() && s != "null";
    for (char c : s)
        if (c == ' ' || c == '\t' || c == '"' || c == '\\' || c == '#') plain = false;
    if (plain) return s;
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string formatValue(const Value& v, FieldKind kind) {
    if (v.is_null()) return "null";
    if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
    // Must come before is_number(), which is true for integers too.
    if (v.is_number_integer()) return formatNumber(static_cast<double>(v.get<long long>()), FieldKind::Int);
    if (v.is_number()) return formatNumber(v.get<double>(), kind == FieldKind::Int ? FieldKind::Int : FieldKind::Float);
    if (v.is_string()) return quoteIfNeeded(v.get<std::string>());
    if (v.is_array()) {
        // A list prints as its length, which is also what valueMatches compares it by.
        if (vectorSize(kind) == 0) return std::to_string(v.size());
        std::string out = "(";
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (i) out += ", ";
            out += v[i].is_number() ? formatNumber(v[i].get<double>()) : v[i].dump();
        }
        return out + ")";
    }
    if (kind == FieldKind::Event && v.is_object()) {
        // A count that is absent is taken as 0.
        const int persistent = v.value("persistent", 0), runtime = v.value("runtime", 0);
        return std::to_string(persistent + runtime) + " listener(s)";
    }
    return v.dump();
}

Value parseValue(const Token& t, FieldKind kind) {
    const std::string& s = t.text;
    switch (kind) {
        case FieldKind::Bool: {
            bool b = false;
            if (!parseBool(s, b)) throw ScenarioError("\"" + s + "\" is not true or false");
            return b;
        }
        case FieldKind::Int:
        case FieldKind::Enum: {
            long long n = 0;
            // Read as 64 bits so that the range can be checked before narrowing: 3000000000 parses
            // but is refused, not wrapped to a negative int.
            if (!parseInteger(s, n) || n < INT32_MIN || n > INT32_MAX)
                throw ScenarioError("\"" + s + "\" is not a whole number");
            return static_cast<int>(n);
        }
        case FieldKind::Float: {
            double d = 0;
            if (!parseNumber(s, d)) throw ScenarioError("\"" + s + "\" is not a decimal number");
            return d;
        }
        case FieldKind::String:
        case FieldKind::Object:
        case FieldKind::Component:
        case FieldKind::Resource:
            if (isNull(t)) return Value();
            // References stay plain paths here; finding the object is left to the setter and its
            // resolver.
            return s;
        case FieldKind::Vec2:
        case FieldKind::Vec3:
        case FieldKind::Color: return Value(parseVector(t, kind));
        case FieldKind::List:
            throw ScenarioError("a list is written one element at a time: Class.field[N]");
        case FieldKind::Event:
        case FieldKind::Other:
        case FieldKind::None: break;
    }
    throw ScenarioError(std::string("a value of kind ") + eng::toString(kind) + " cannot be written in a scenario");
}

bool valueMatches(const Value& actual, FieldKind kind, const Token& expected, double tolerance) {
    switch (kind) {
        case FieldKind::Bool:
        case FieldKind::Int:
        case FieldKind::Enum:
        case FieldKind::Float: {
            // Booleans compare exactly and ignore the tolerance.
            if (kind == FieldKind::Bool) return actual.is_boolean() && actual == parseValue(expected, kind);
            // Any decimal compares with a whole number: `3.0` and `2.9 0.2` match 3.
            double want = 0;
            if (!parseNumber(expected.text, want)) throw ScenarioError("\"" + expected.text + "\" is not a number");
            // The bound is inclusive, so a tolerance of 0 still accepts equal numbers; NaN matches
            // nothing.
            return actual.is_number() && std::fabs(actual.get<double>() - want) <= tolerance;
        }
        case FieldKind::String:
            if (isNull(expected)) return actual.is_null();
            return actual.is_string() && actual.get<std::string>() == expected.text;
        case FieldKind::Object:
        case FieldKind::Component:
        case FieldKind::Resource: {
            // A reference prints as a path; the bare object or resource name matches it too.
            if (isNull(expected)) return actual.is_null();
            if (!actual.is_string()) return false;
            const std::string path = actual.get<std::string>();
            // Canvas/Panel/Title matches in full or as Title, but not as Panel/Title.
            return path == expected.text || lastSegment(path) == expected.text;
        }
        case FieldKind::Vec2:
        case FieldKind::Vec3:
        case FieldKind::Color: {
            // Parsed before the actual value is looked at, so a malformed argument is an error
            // even where the match would fail anyway.
            const std::vector<double> want = parseVector(expected, kind);
            if (!actual.is_array()) return false;
            // Colours may be stored without alpha.
            for (std::size_t i = 0; i < want.size(); ++i) {
                // A missing element counts as 1, so a stored (1, 0, 0) matches "1,0,0,1". The
                // argument has been filled up to four as well, so "1,0,0" does not match a colour
                // with alpha 0.5.
                const double got = i < actual.size() && actual[i].is_number() ? actual[i].get<double>() : 1.0;
                if (std::fabs(got - want[i]) > tolerance) return false;
            }
            // Elements beyond the expected ones were not compared above, so they make it a
            // mismatch.
            return actual.size() <= want.size();
        }
        case FieldKind::List: {
            long long n = 0;
            // The expected value is a length: 3 matches any list of three elements, whatever they
            // hold.
            if (!parseInteger(expected.text, n) || n < 0)
                throw ScenarioError("a list compares by its length: \"" + expected.text + "\" is not a whole number");
            return actual.is_array() && static_cast<long long>(actual.size()) == n;
        }
        case FieldKind::Event:
        case FieldKind::Other:
        case FieldKind::None: break;
    }
    throw ScenarioError(std::string("a value of kind ") + eng::toString(kind) + " cannot be compared in a scenario");
}

}  // namespace scenario
