/*
 * Picks, at compile time, the conversion between a C++ field type and JSON, one ValueCodec
 * specialisation per type or family of types. TypeBuilder reads kind and supported while
 * registering and stores encode and decode inside each field's getter and setter; operations use
 * the same codecs for arguments and results. Lists delegate to the codec of their element, and
 * references, assets and events to the functions in detail. Apart from events, which gain
 * listeners, a decode assigns only after the conversion has succeeded, so a throw leaves the field
 * as it was.
 */
#pragma once
// How each kind of field turns into a Value and back. Decoding throws std::runtime_error with
// a readable message when the value does not fit.

#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Value.h"
#include "engine/resources/Resources.h"

namespace eng {

// The fallback for types without a codec. It has a kind but no encode or decode, so naming the
// kind still compiles and TypeBuilder's static_assert on supported can give a readable error.
// Enable lets the partial specialisations below select by a condition on the type.
template <class T, class Enable = void>
struct ValueCodec {
    static constexpr FieldKind kind = FieldKind::Other;
    static constexpr bool supported = false;
};

namespace detail {
[[noreturn]] void badValue(const char* expected, const Value& got);
float toFloat(const Value& v);
int toInt(const Value& v);
bool toBool(const Value& v);
Value encodeObject(const GameObject* o);
GameObject* decodeObject(const Value& v, const RefResolver& r);
ClipRef decodeClip(const Value& v);
SpriteRef decodeSprite(const Value& v);
FontRef decodeFont(const Value& v);
void wireEvent(const Value& v, Event<>& event, const RefResolver& r);
}  // namespace detail

// ENCODE and DECODE are expressions that use the parameter names x and v. One with commas inside
// braces has to be wrapped in parentheses, or the preprocessor splits it into several arguments.
#define ENG_SIMPLE_CODEC(TYPE, KIND, ENCODE, DECODE)                                   \
    template <>                                                                       \
    struct ValueCodec<TYPE> {                                                         \
        static constexpr FieldKind kind = KIND;                                       \
        static constexpr bool supported = true;                                       \
        static Value encode(const TYPE& x) { return ENCODE; }                         \
        static void decode(const Value& v, TYPE& x, const RefResolver&) { x = DECODE; } \
    };

// A string field takes any value: null becomes empty and other shapes their JSON text, so 12 is
// stored as "12". Vectors need the exact number of parts; a colour may leave out alpha, so [1,
// 0.5, 0] gets alpha 1. In the refusing branches badValue throws, and the empty Vec2(), Vec3() or
// Color() after the comma only gives both sides of the conditional one type.
ENG_SIMPLE_CODEC(bool, FieldKind::Bool, Value(x), detail::toBool(v))
ENG_SIMPLE_CODEC(int, FieldKind::Int, Value(x), detail::toInt(v))
ENG_SIMPLE_CODEC(float, FieldKind::Float, Value(x), detail::toFloat(v))
ENG_SIMPLE_CODEC(std::string, FieldKind::String, Value(x),
                 v.is_string() ? v.get<std::string>() : (v.is_null() ? std::string() : v.dump()))
ENG_SIMPLE_CODEC(Vec2, FieldKind::Vec2, (Value::array({x.x, x.y})),
                 (v.is_array() && v.size() == 2 ? Vec2(detail::toFloat(v[0]), detail::toFloat(v[1]))
                                                : (detail::badValue("[x, y]", v), Vec2())))
ENG_SIMPLE_CODEC(Vec3, FieldKind::Vec3, (Value::array({x.x, x.y, x.z})),
                 (v.is_array() && v.size() == 3
                      ? Vec3(detail::toFloat(v[0]), detail::toFloat(v[1]), detail::toFloat(v[2]))
                      : (detail::badValue("[x, y, z]", v), Vec3())))
ENG_SIMPLE_CODEC(Color, FieldKind::Color, (Value::array({x.r, x.g, x.b, x.a})),
                 (v.is_array() && (v.size() == 3 || v.size() == 4)
                      ? Color(detail::toFloat(v[0]), detail::toFloat(v[1]), detail::toFloat(v[2]),
                              v.size() == 4 ? detail::toFloat(v[3]) : 1.0f)
                      : (detail::badValue("[r, g, b, a]", v), Color())))
ENG_SIMPLE_CODEC(ClipRef, FieldKind::Resource, (x ? Value(x->path) : Value()), detail::decodeClip(v))
ENG_SIMPLE_CODEC(SpriteRef, FieldKind::Resource, (x ? Value(x->path) : Value()), detail::decodeSprite(v))
ENG_SIMPLE_CODEC(FontRef, FieldKind::Resource, (x ? Value(x->path) : Value()), detail::decodeFont(v))
#undef ENG_SIMPLE_CODEC

// An absent string (null) is distinct from the empty string.
template <>
struct ValueCodec<std::optional<std::string>> {
    static constexpr FieldKind kind = FieldKind::String;
    static constexpr bool supported = true;
    static Value encode(const std::optional<std::string>& x) { return x ? Value(*x) : Value(); }
    // Unlike a plain string field, this one refuses numbers and lists instead of storing their
    // text.
    static void decode(const Value& v, std::optional<std::string>& x, const RefResolver&) {
        if (v.is_null()) x.reset();
        else if (v.is_string()) x = v.get<std::string>();
        else detail::badValue("a string", v);
    }
};

template <class E>
struct ValueCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr FieldKind kind = FieldKind::Enum;
    static constexpr bool supported = true;
    // Enums travel as their number, not their name, so reordering or inserting enumerators changes
    // what values already written in scenes mean.
    static Value encode(const E& x) { return Value(static_cast<int>(x)); }
    static void decode(const Value& v, E& x, const RefResolver&) { x = static_cast<E>(detail::toInt(v)); }
};

template <>
struct ValueCodec<Ref<GameObject>> {
    static constexpr FieldKind kind = FieldKind::Object;
    static constexpr bool supported = true;
    static Value encode(const Ref<GameObject>& x) { return detail::encodeObject(x.get()); }
    static void decode(const Value& v, Ref<GameObject>& x, const RefResolver& r) { x = detail::decodeObject(v, r); }
};

template <class C>
struct ValueCodec<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static constexpr FieldKind kind = FieldKind::Component;
    static constexpr bool supported = true;
    // Only the owning object's path is written; which component was meant is not, and decoding
    // finds it again by the type C.
    static Value encode(const Ref<C>& x) { return detail::encodeObject(x ? &x->gameObject() : nullptr); }
    static void decode(const Value& v, Ref<C>& x, const RefResolver& r) {
        GameObject* o = detail::decodeObject(v, r);
        if (!o) { x = nullptr; return; }
        C* c = o->template getComponent<C>();
        // A path to an existing object without a C is an error, so a wrong reference is not
        // mistaken for the null that clears the field.
        if (!c) throw std::runtime_error("object \"" + o->path() + "\" has no component of the field's type");
        x = c;
    }
};

template <class E>
struct ValueCodec<std::vector<E>, std::enable_if_t<ValueCodec<E>::supported>> {
    static constexpr FieldKind kind = FieldKind::List;
    static constexpr FieldKind elementKind = ValueCodec<E>::kind;
    static constexpr bool supported = true;
    static Value encode(const std::vector<E>& xs) {
        Value out = Value::array();
        for (const E& x : xs) out.push_back(ValueCodec<E>::encode(x));
        return out;
    }
    static void decode(const Value& v, std::vector<E>& xs, const RefResolver& r) {
        if (!v.is_array()) detail::badValue("a list", v);
        // Elements are decoded into a new list, which replaces the old one at the end: if the
        // third of five is refused, xs still holds its former content. Each element starts
        // default-constructed, so E needs a default constructor.
        std::vector<E> out(v.size());
        for (std::size_t i = 0; i < v.size(); ++i) ValueCodec<E>::decode(v[i], out[i], r);
        xs = std::move(out);
    }
};

// Scenes wire an event to operations: [{"target": PATH, "call": "Class.op", "args": [...]}].
template <>
struct ValueCodec<Event<>> {
    static constexpr FieldKind kind = FieldKind::Event;
    static constexpr bool supported = true;
    // Gives listener counts only, for reading: the result is an object, while wireEvent demands an
    // array, so it can't be fed back to decode.
    static Value encode(const Event<>& e) {
        return Value{{"persistent", e.persistentCount()}, {"runtime", e.runtimeCount()}};
    }
    static void decode(const Value& v, Event<>& e, const RefResolver& r) { detail::wireEvent(v, e, r); }
};

}  // namespace eng
