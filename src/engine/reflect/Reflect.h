#pragma once
// Reflection: each class registers its public fields and operations by name. Scenes set
// fields and wire buttons through it; the scenario runner and `dump` read it.
//
//     types().add(REFLECTED_TYPE(Constant))
//         .field(REFLECTED(Constant, isTest))
//         .staticField(REFLECTED(Constant, instance))
//         .op(REFLECTED(Constant, openVideo));
//
// REFLECTED_TYPE and REFLECTED name a class and a member once: each is registered under its own
// spelling, so a registered name cannot drift from the code's. A name spelled out is one the
// scenes know by another name, or an overload picked by a cast.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/reflect/ValueCodec.h"

// The arguments of a registration of `Class::member` under the member's own name.
#define REFLECTED(Class, member) #member, &Class::member
// The arguments of a registration of `Class` under its own name (the last part of it, without
// namespace).
#define REFLECTED_TYPE(Class) ::eng::TypeTag<Class>{}, ::eng::unqualifiedName(#Class)

namespace eng {

// Stands for a class in a registration.
template <class T>
struct TypeTag {};

// "N904::KVRT_SoundManager" -> "KVRT_SoundManager"
inline std::string unqualifiedName(const std::string& spelled) {
    const std::size_t colon = spelled.rfind("::");
    return colon == std::string::npos ? spelled : spelled.substr(colon + 2);
}

struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Other;
    FieldKind elementKind = FieldKind::None;  // for lists
    bool isStatic = false;
    // The values it takes, when limited (within()): lo to hi, each part of a vector alike.
    std::optional<std::pair<double, double>> limits;
    std::function<Value(const Component*)> get;
    std::function<void(Component*, const Value&, const RefResolver&)> set;  // empty: read-only
};

struct OperationInfo {
    std::string name;
    std::vector<FieldKind> args;
    FieldKind result = FieldKind::None;
    bool isStatic = false;
    std::function<Value(Component*, const std::vector<Value>&)> call;
};

struct TypeInfo {
    std::string name;       // without namespace: how scenes and scenarios name the class
    std::string qualified;  // with namespace, for messages
    std::type_index type = typeid(void);
    std::function<Component&(GameObject&)> addTo;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    // Set for a class that builds objects where it stands in a scene file (buildsInPlace()).
    std::function<void(Component&)> buildInPlace;

    const FieldInfo* field(const std::string& n) const;
    const OperationInfo* operation(const std::string& n) const;
    bool isInstance(const Component& c) const;
};

// Throws std::out_of_range naming the field when a number of v, or one of its elements, lies
// outside lo..hi; values of other shapes are left to the field's own decoding.
void requireWithin(const std::string& field, const Value& v, double lo, double hi);

namespace detail {
template <class A>
std::decay_t<A> argFromValue(const Value& v) {
    using D = std::decay_t<A>;
    D out{};
    struct NoRefs : RefResolver {
        GameObject* resolve(const std::string&) const override { return nullptr; }
    } none;
    ValueCodec<D>::decode(v, out, none);
    return out;
}

template <class R, class Call, class... A, std::size_t... I>
Value callWith(const Call& call, const std::vector<Value>& args, std::index_sequence<I...>) {
    if (args.size() != sizeof...(A))
        throw std::runtime_error("expects " + std::to_string(sizeof...(A)) + " argument(s), got " +
                                 std::to_string(args.size()));
    if constexpr (std::is_void_v<R>) {
        call(argFromValue<A>(args[I])...);
        return Value();
    } else {
        return ValueCodec<std::decay_t<R>>::encode(call(argFromValue<A>(args[I])...));
    }
}

template <class R>
constexpr FieldKind resultKind() {
    if constexpr (std::is_void_v<R>) return FieldKind::None;
    else return ValueCodec<std::decay_t<R>>::kind;
}

template <class M>
struct MethodTraits;
template <class R, class C, class... A>
struct MethodTraits<R (C::*)(A...)> { using Result = R; using Args = std::tuple<A...>; };
template <class R, class C, class... A>
struct MethodTraits<R (C::*)(A...) const> { using Result = R; using Args = std::tuple<A...>; };
// A free function taking the object first: an operation that adapts a member for scenes.
template <class R, class C, class... A>
struct MethodTraits<R (*)(C&, A...)> { using Result = R; using Args = std::tuple<A...>; };
}  // namespace detail

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class M>
    TypeBuilder& field(const std::string& name, M member) {
        using F = std::remove_cvref_t<decltype(std::declval<T&>().*member)>;
        static_assert(ValueCodec<F>::supported, "field type has no ValueCodec");
        FieldInfo f;
        f.name = name;
        f.kind = ValueCodec<F>::kind;
        if constexpr (ValueCodec<F>::kind == FieldKind::List) f.elementKind = ValueCodec<F>::elementKind;
        f.get = [member](const Component* c) { return ValueCodec<F>::encode(static_cast<const T*>(c)->*member); };
        f.set = [member](Component* c, const Value& v, const RefResolver& r) {
            ValueCodec<F>::decode(v, static_cast<T*>(c)->*member, r);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // A field the object builds something from (a collider's shape, a grid's mesh): setting it
    // also calls the object's reshape().
    template <class M>
    TypeBuilder& reshapingField(const std::string& name, M member) {
        using F = std::remove_cvref_t<decltype(std::declval<T&>().*member)>;
        field(name, member);
        info_.fields.back().set = [member](Component* c, const Value& v, const RefResolver& r) {
            T& object = *static_cast<T*>(c);
            ValueCodec<F>::decode(v, object.*member, r);
            object.reshape();
        };
        return *this;
    }

    template <class F>
    TypeBuilder& staticField(const std::string& name, F* slot) {
        static_assert(ValueCodec<F>::supported, "field type has no ValueCodec");
        FieldInfo f;
        f.name = name;
        f.kind = ValueCodec<F>::kind;
        f.isStatic = true;
        f.get = [slot](const Component*) { return ValueCodec<F>::encode(*slot); };
        f.set = [slot](Component*, const Value& v, const RefResolver& r) { ValueCodec<F>::decode(v, *slot, r); };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // The field registered last takes values from lo to hi only, each part of a vector alike:
    // a value beyond (NaN included) is refused with the reason and the field keeps what it had.
    // For fields whose wild values would hang the physics or overflow the arithmetic that reads
    // them; a scene then logs the refusal, a scenario's `set` stops on it.
    TypeBuilder& within(double lo, double hi) {
        FieldInfo& f = info_.fields.back();
        f.limits = std::make_pair(lo, hi);
        f.set = [set = std::move(f.set), name = f.name, lo, hi](Component* c, const Value& v, const RefResolver& r) {
            requireWithin(name, v, lo, hi);
            set(c, v, r);
        };
        return *this;
    }

    // A value computed by a getter; read-only.
    template <class G>
    TypeBuilder& property(const std::string& name, G getter) {
        using F = std::remove_cvref_t<decltype(getter(std::declval<const T&>()))>;
        FieldInfo f;
        f.name = name;
        f.kind = ValueCodec<F>::kind;
        if constexpr (ValueCodec<F>::kind == FieldKind::List) f.elementKind = ValueCodec<F>::elementKind;
        f.get = [getter](const Component* c) { return ValueCodec<F>::encode(getter(*static_cast<const T*>(c))); };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // A value of the class rather than of a component, computed by a getter; read-only.
    template <class G>
    TypeBuilder& staticProperty(const std::string& name, G getter) {
        using F = std::remove_cvref_t<decltype(getter())>;
        FieldInfo f;
        f.name = name;
        f.kind = ValueCodec<F>::kind;
        f.isStatic = true;
        f.get = [getter](const Component*) { return ValueCodec<F>::encode(getter()); };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // A value behind a getter and a setter (state that lives in a library, such as a mass).
    template <class G, class S>
    TypeBuilder& property(const std::string& name, G getter, S setter) {
        using F = std::remove_cvref_t<decltype(getter(std::declval<const T&>()))>;
        property(name, getter);
        info_.fields.back().set = [setter](Component* c, const Value& v, const RefResolver& r) {
            F x{};
            ValueCodec<F>::decode(v, x, r);
            setter(*static_cast<T*>(c), x);
        };
        return *this;
    }

    template <class M>
    TypeBuilder& op(const std::string& name, M method) {
        using Traits = detail::MethodTraits<M>;
        return addOp<typename Traits::Result>(name, method, static_cast<typename Traits::Args*>(nullptr));
    }

    template <class R, class... A>
    TypeBuilder& staticOp(const std::string& name, R (*fn)(A...)) {
        OperationInfo o;
        o.name = name;
        o.args = {ValueCodec<std::decay_t<A>>::kind...};
        o.result = detail::resultKind<R>();
        o.isStatic = true;
        o.call = [fn](Component*, const std::vector<Value>& args) {
            return detail::callWith<R, decltype(fn), A...>(fn, args, std::index_sequence_for<A...>{});
        };
        info_.operations.push_back(std::move(o));
        return *this;
    }

    // Fields and operations of a registered base class.
    template <class B>
    TypeBuilder& inherits();

    // The class builds objects of its own where it stands in a scene file (a level's content,
    // read from a file its fields name): the loader sets its fields as soon as it is added and
    // then calls `build`, so that what it builds is made, and starts, in the file's order. Its
    // references can name only objects made before it.
    TypeBuilder& buildsInPlace(void (T::*build)()) {
        info_.buildInPlace = [build](Component& c) { (static_cast<T&>(c).*build)(); };
        return *this;
    }

private:
    template <class R, class M, class... A>
    TypeBuilder& addOp(const std::string& name, M method, std::tuple<A...>*) {
        OperationInfo o;
        o.name = name;
        o.args = {ValueCodec<std::decay_t<A>>::kind...};
        o.result = detail::resultKind<R>();
        o.call = [method](Component* c, const std::vector<Value>& args) {
            T* self = static_cast<T*>(c);
            auto bound = [self, method](auto&&... a) -> decltype(auto) {
                return std::invoke(method, *self, std::forward<decltype(a)>(a)...);
            };
            return detail::callWith<R, decltype(bound), A...>(bound, args, std::index_sequence_for<A...>{});
        };
        info_.operations.push_back(std::move(o));
        return *this;
    }

    TypeInfo& info_;
};

class TypeRegistry {
public:
    template <class T>
    TypeBuilder<T> add(TypeTag<T>, const std::string& name, const std::string& nameSpace = "") {
        return add<T>(name, nameSpace);
    }
    // Under a name of its own (how scenes know a class by another name).
    template <class T>
    TypeBuilder<T> add(const std::string& name, const std::string& nameSpace = "") {
        auto info = std::make_unique<TypeInfo>();
        info->name = name;
        info->qualified = nameSpace.empty() ? name : nameSpace + "::" + name;
        info->type = typeid(T);
        // A class of static members only (no component) is registered for its fields and operations.
        if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            info->addTo = [](GameObject& o) -> Component& { return o.addComponent<T>(); };
        TypeInfo& ref = *info;
        byName_[name] = &ref;
        byType_[typeid(T)] = &ref;
        types_.push_back(std::move(info));
        return TypeBuilder<T>(ref);
    }

    const TypeInfo* find(const std::string& name) const;
    const TypeInfo* find(std::type_index type) const;
    const TypeInfo* typeOf(const Component& c) const { return find(typeid(c)); }
    const std::vector<std::unique_ptr<TypeInfo>>& all() const { return types_; }

private:
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string, TypeInfo*> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
};

// The registry of all classes; filled once at start-up, before the first scene.
TypeRegistry& types();

template <class T>
template <class B>
TypeBuilder<T>& TypeBuilder<T>::inherits() {
    if (const TypeInfo* base = types().find(typeid(B))) {
        info_.fields.insert(info_.fields.begin(), base->fields.begin(), base->fields.end());
        info_.operations.insert(info_.operations.begin(), base->operations.begin(), base->operations.end());
    }
    return *this;
}

// Calls operation `name` (plain-value arguments) on the first component of `o` that has it.
// Returns false when none has it.
bool callOperation(GameObject& o, const std::string& name, const std::vector<Value>& args, Value* result = nullptr);

}  // namespace eng
