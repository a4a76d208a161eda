/*
 * Looks up registered classes and members, turns JSON values into numbers, references and loaded
 * assets, and wires events described in a scene to operations. wireEvent goes from a class name
 * through types() to an operation, checks the entry, then adds a listener that keeps pointers to
 * both, so registration has to be finished before wiring starts. callOperation goes the other way,
 * from an object's components to the first that offers the name. The conversions under detail
 * throw on input they refuse, and the ValueCodec templates are built on them.
 */
#include "engine/reflect/Reflect.h"
#include "engine/reflect/ValueExcerpt.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "engine/core/Engine.h"

namespace eng {

const char* toString(FieldKind kind) {
    switch (kind) {
        case FieldKind::Bool: return "bool";
        case FieldKind::Int: return "int";
        case FieldKind::Float: return "float";
        case FieldKind::String: return "string";
        case FieldKind::Vec2: return "vector2";
        case FieldKind::Vec3: return "vector3";
        case FieldKind::Color: return "colour";
        case FieldKind::Enum: return "enum";
        case FieldKind::Object: return "object";
        case FieldKind::Component: return "component";
        case FieldKind::Resource: return "resource";
        case FieldKind::List: return "list";
        case FieldKind::Event: return "event";
        case FieldKind::Other: return "other";
        case FieldKind::None: return "none";
    }
    return "other";
}

TypeRegistry& types() {
    static TypeRegistry registry;
    return registry;
}

const TypeInfo* TypeRegistry::find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

// The first match wins, and inherits() puts a base's entries in front, so on equal names the
// base's entry is found. The pointer leads into the vector and lasts only until another field is
// registered.
const FieldInfo* TypeInfo::field(const std::string& n) const {
    for (const auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const OperationInfo* TypeInfo::operation(const std::string& n) const {
    for (const auto& o : operations)
        if (o.name == n) return &o;
    return nullptr;
}

// Compares the exact dynamic type: a component of a derived class is not an instance of its base
// here. inherits() makes up for this by copying the base's members into the derived entry.
bool TypeInfo::isInstance(const Component& c) const { return std::type_index(typeid(c)) == type; }

std::string typeNameOf(const Component& c) {
    if (const TypeInfo* t = types().typeOf(c)) return t->name;
    int status = 0;
    // Given no buffer, __cxa_demangle allocates the result with malloc, hence the free below. On
    // failure the mangled name is used instead.
    char* demangled = abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status);
    std::string out = status == 0 && demangled ? demangled : typeid(c).name();
    std::free(demangled);
    if (auto pos = out.rfind("::"); pos != std::string::npos) out = out.substr(pos + 2);
    return out;
}

// The first live component whose class has the name takes the call, even if a later one would suit
// the arguments better. A wrong argument count throws from inside op->call and leaves *result as
// it was; a void operation gives a null Value.
bool callOperation(GameObject& o, const std::string& name, const std::vector<Value>& args, Value* result) {
    for (const auto& c : o.components()) {
        if (!c->alive()) continue;
        const TypeInfo* t = types().typeOf(*c);
        if (!t) continue;
        if (const OperationInfo* op = t->operation(name)) {
            Value r = op->call(c.get(), args);
            if (result) *result = std::move(r);
            return true;
        }
    }
    return false;
}

namespace detail {

// Has to throw on every path: it is declared noreturn, and toFloat, toInt and toBool end in this
// call with no return after it.
void badValue(const char* expected, const Value& got) {
    throw std::runtime_error(std::string("expected ") + expected + ", got " + excerptOf(got));
}

float toFloat(const Value& v) {
    if (v.is_number()) return v.get<float>();
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        char* end = nullptr;
        // strtof stops at the first character it can't use, so end must reach the terminator:
        // "1.5" gives 1.5, "1.5x" is refused. An empty string ends there too and needs its own
        // test; isfinite turns away "nan", "inf" and overflow such as "1e99".
        const float f = std::strtof(s.c_str(), &end);
        if (!s.empty() && end && *end == '\0' && std::isfinite(f)) return f;
    }
    badValue("a number", v);
}

int toInt(const Value& v) {
    if (v.is_number_integer()) return v.get<int>();
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // Whole values pass, 3.0 as 3, but 2.5 does not. The size is tested before the cast
        // because casting a double beyond int's range is undefined.
        if (d == std::floor(d) && std::fabs(d) < 2147483648.0) return static_cast<int>(d);
    }
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        char* end = nullptr;
        const long n = std::strtol(s.c_str(), &end, 10);
        // Where long has 64 bits, "3000000000" parses in full, so the range is tested before
        // narrowing.
        if (!s.empty() && end && *end == '\0' && n >= INT32_MIN && n <= INT32_MAX) return static_cast<int>(n);
    }
    badValue("an integer", v);
}

bool toBool(const Value& v) {
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_string()) {
        if (v == "true") return true;
        if (v == "false") return false;
    }
    badValue("true or false", v);
}

// A destroyed object that is still pointed to is written as null, the same as no reference.
Value encodeObject(const GameObject* o) { return o && o->alive() ? Value(o->path()) : Value(); }

GameObject* decodeObject(const Value& v, const RefResolver& r) {
    if (v.is_null()) return nullptr;
    if (!v.is_string()) badValue("an object path", v);
    GameObject* o = r.resolve(v.get<std::string>());
    if (!o) throw std::runtime_error("no object at \"" + shortened(v.get<std::string>()) + "\"");
    return o;
}

// Null clears the reference, while a path that loads nothing throws, so a misspelt asset is
// reported instead of leaving an empty field. Sprites and fonts follow the same rule.
ClipRef decodeClip(const Value& v) {
    if (v.is_null()) return nullptr;
    if (!v.is_string()) badValue("a clip path", v);
    ClipRef clip = Engine::current().resources().loadClip(v.get<std::string>());
    if (!clip) throw std::runtime_error("no audio clip \"" + shortened(v.get<std::string>()) + "\"");
    return clip;
}

SpriteRef decodeSprite(const Value& v) {
    if (v.is_null()) return nullptr;
    if (!v.is_string()) badValue("a sprite path", v);
    SpriteRef sprite = Engine::current().resources().loadSprite(v.get<std::string>());
    if (!sprite) throw std::runtime_error("no sprite \"" + shortened(v.get<std::string>()) + "\"");
    return sprite;
}

FontRef decodeFont(const Value& v) {
    if (v.is_null()) return nullptr;
    if (!v.is_string()) badValue("a font path", v);
    FontRef font = Engine::current().resources().loadFont(v.get<std::string>());
    if (!font) throw std::runtime_error("no font \"" + shortened(v.get<std::string>()) + "\"");
    return font;
}

// Whether a scene's argument can be taken as a value of `kind` (plain kinds only; the others
// are left to their decoding).
bool argumentFits(FieldKind kind, const Value& v) {
    // Stricter than the decoding: toInt would take 2.0 or "2", yet both are refused here for an
    // Int argument, as is a number for a String one.
    switch (kind) {
        case FieldKind::Bool: return v.is_boolean() || v == "true" || v == "false";
        case FieldKind::Int: return v.is_number_integer();
        case FieldKind::Float: return v.is_number();
        case FieldKind::String: return v.is_string();
        default: return true;
    }
}

void wireEvent(const Value& v, Event<>& event, const RefResolver& r) {
    if (!v.is_array()) badValue("a list of calls", v);
    for (const Value& entry : v) {
        if (!entry.is_object() || !entry.contains("call")) badValue("{\"target\", \"call\", \"args\"}", entry);
        const std::string call = entry["call"].get<std::string>();
        const auto dot = call.find('.');
        if (dot == std::string::npos) throw std::runtime_error("call \"" + call + "\" is not Class.operation");
        const std::string cls = call.substr(0, dot), opName = call.substr(dot + 1);
        const std::vector<Value> args = entry.contains("args") ? entry["args"].get<std::vector<Value>>()
                                                               : std::vector<Value>{};
        // Kept as a Ref because the listener may outlive the object: a call on a target asks for
        // the pointer each time and does nothing once it is null.
        Ref<GameObject> target = entry.contains("target") ? decodeObject(entry["target"], r) : nullptr;
        if (cls == "GameObject") {
            if (opName != "SetActive" || args.size() != 1 || !target)
                throw std::runtime_error("GameObject offers SetActive(bool) on a target only");
            const bool on = toBool(args[0]);
            event.addPersistentListener([target, on] {
                if (GameObject* o = target.get()) o->setActive(on);
            });
            continue;
        }
        const TypeInfo* type = types().find(cls);
        if (!type) throw std::runtime_error("unknown class \"" + cls + "\"");
        const OperationInfo* op = type->operation(opName);
        if (!op) throw std::runtime_error("class " + cls + " has no operation \"" + opName + "\"");
        if (op->args.size() != args.size())
            throw std::runtime_error(call + " takes " + std::to_string(op->args.size()) + " argument(s)");
        if (!op->isStatic && !target) throw std::runtime_error(call + " needs a target");
        if (!op->isStatic && !target->getComponent<Component>()) throw std::runtime_error("empty target");
        // Found now rather than at the first click: a target without the class, an argument of
        // another kind.
        if (!op->isStatic) {
            bool has = false;
            for (const auto& c : target->components()) has = has || type->isInstance(*c);
            if (!has) throw std::runtime_error(call + ": \"" + target->path() + "\" has no " + cls);
        }
        for (std::size_t i = 0; i < args.size(); ++i)
            if (!argumentFits(op->args[i], args[i]))
                throw std::runtime_error(call + ": argument " + std::to_string(i + 1) + " must be " +
                                         toString(op->args[i]) + ", got " + shortened(args[i].dump()));
        // type stays valid because the registry holds each TypeInfo by unique_ptr; op points into
        // its operations vector, which must not grow any more. The component is looked up at every
        // call, so a dead one is passed over, and the return after the first match keeps it to one
        // call per firing.
        event.addPersistentListener([target, type, op, args] {
            if (op->isStatic) { op->call(nullptr, args); return; }
            GameObject* o = target.get();
            if (!o) return;
            for (const auto& c : o->components())
                if (c->alive() && type->isInstance(*c)) { op->call(c.get(), args); return; }
        });
    }
}

}  // namespace detail
// With limits 0 to 5, [1, [2, 9]] recurses into the inner list and throws on 9. within() runs this
// before the wrapped setter, which is what makes the message's "it keeps its value" true.
void requireWithin(const std::string& field, const Value& v, double lo, double hi) {
    if (v.is_array()) {
        // Lists of vectors too: every number at any depth.
        for (const Value& element : v) requireWithin(field, element, lo, hi);
        return;
    }
    if (!v.is_number()) return;
    const double d = v.get<double>();
    // NaN fails both comparisons and so goes on to the throw.
    if (d >= lo && d <= hi) return;
    std::ostringstream why;
    why << field << " must be from " << lo << " to " << hi << ", got " << d << "; it keeps its value";
    throw std::out_of_range(why.str());
}

}  // namespace eng
