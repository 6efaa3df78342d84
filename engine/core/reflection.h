#pragma once
#include <cmath>
#include <concepts>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/content/json_reader.h"
#include "engine/core/behaviour_hooks.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/value.h"
#include "engine/math/color.h"
#include "engine/math/types.h"

namespace engine {

using Json = nlohmann::json;
class Component;
class Object;
class GameObject;

// A field value that does not fit its field; the loader adds the file and the path.
class FieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How object references inside field values are written and read (ids for copies, paths in content).
class RefCodec {
public:
    virtual ~RefCodec() = default;
    virtual Json Encode(const Object* object) const = 0;
    virtual Object* Decode(const Json& value) const = 0;
    // Copies keep the very asset objects; content names them instead.
    virtual bool KeepsAssets() const { return false; }
    virtual Json StashAsset(std::shared_ptr<void>) const { return nullptr; }
    virtual std::shared_ptr<void> TakeAsset(const Json&) const { return nullptr; }
};

// For values that hold no object references (plain JSON files, floats, colours): references write as null
// and read as empty.
const RefCodec& NoReferences();

template <class T>
class Reflection;

template <class T>
concept Reflected = requires(Reflection<T>& r) { T::Reflect(r); };

// A class that declares `std::string Validate() const` checks its designer values once they are loaded: "" when
// they are fine, otherwise the problem, starting with the field's name ("radius must be above 0, got -1") so
// the loader can point at that field. A base's Validate runs first, through Base<B>() in Reflect.
template <class T>
concept Validated = requires {
    { &T::Validate } -> std::same_as<std::string (T::*)() const>;
};

// Field value <-> JSON. Specialise for further field types.
template <class T, class Enable = void>
struct FieldCodec;

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_same_v<T, bool>>> {
    static Json Write(const T& v, const RefCodec&) { return v; }
    static void Read(const Json& j, T& v, const RefCodec&) {
        if (j.is_boolean()) v = j.get<bool>();
        else if (j.is_number_integer()) v = j != 0;
        else throw FieldError("expected a boolean");
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static Json Write(const T& v, const RefCodec&) { return v; }
    static void Read(const Json& j, T& v, const RefCodec&) {
        if (!j.is_number_integer()) throw FieldError("expected an integer");
        std::optional<T> whole = WholeNumber<T>(j);
        if (!whole) throw FieldError("integer " + j.dump() + " is out of range");
        v = *whole;
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static Json Write(const T& v, const RefCodec&) { return v; }
    static void Read(const Json& j, T& v, const RefCodec&) {
        if (!j.is_number()) throw FieldError("expected a number");
        if (std::abs(j.get<double>()) > std::numeric_limits<T>::max())
            throw FieldError("number " + j.dump() + " is out of range");
        v = j.get<T>();
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static Json Write(const T& v, const RefCodec&) { return static_cast<std::underlying_type_t<T>>(v); }
    static void Read(const Json& j, T& v, const RefCodec&) {
        if (!j.is_number_integer()) throw FieldError("expected an enumeration value (integer)");
        v = static_cast<T>(j.get<std::underlying_type_t<T>>());
    }
};

template <>
struct FieldCodec<std::string> {
    static Json Write(const std::string& v, const RefCodec&) { return v; }
    static void Read(const Json& j, std::string& v, const RefCodec&) {
        if (!j.is_string()) throw FieldError("expected a string");
        v = j.get<std::string>();
    }
};

namespace detail {
void ReadFloats(const Json& j, float* out, size_t count, const char* what);
// An enumeration written by name, or by a number inside the list; FieldError for anything else.
int EnumIndex(const std::vector<std::string>& names, const Json& j);
Json EnumName(const std::vector<std::string>& names, int index);
}

template <glm::length_t N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    static Json Write(const V& v, const RefCodec&) {
        Json a = Json::array();
        for (glm::length_t i = 0; i < N; ++i) a.push_back(v[i]);
        return a;
    }
    static void Read(const Json& j, V& v, const RefCodec&) { detail::ReadFloats(j, &v[0], N, "vector"); }
};

template <>
struct FieldCodec<Quaternion> {
    // Written as [x, y, z, w]; content may give Euler degrees [x, y, z].
    static Json Write(const Quaternion& q, const RefCodec&);
    static void Read(const Json& j, Quaternion& q, const RefCodec&);
};

template <>
struct FieldCodec<Color> {
    // [r, g, b] or [r, g, b, a] (values above 1 kept), or "#RRGGBB[AA]".
    static Json Write(const Color& c, const RefCodec&);
    static void Read(const Json& j, Color& c, const RefCodec&);
};

template <class U>
struct FieldCodec<Ref<U>> {
    static Json Write(const Ref<U>& r, const RefCodec& codec) { return codec.Encode(r.get()); }
    static void Read(const Json& j, Ref<U>& r, const RefCodec& codec);
};

template <class E>
struct FieldCodec<std::vector<E>> {
    static Json Write(const std::vector<E>& v, const RefCodec& codec) {
        Json a = Json::array();
        for (const E& e : v) a.push_back(FieldCodec<E>::Write(e, codec));
        return a;
    }
    static void Read(const Json& j, std::vector<E>& v, const RefCodec& codec) {
        if (!j.is_array()) throw FieldError("expected an array");
        std::vector<E> out(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            try {
                FieldCodec<E>::Read(j[i], out[i], codec);
            } catch (const FieldError& e) {
                throw FieldError("[" + std::to_string(i) + "]: " + e.what());
            }
        }
        v = std::move(out);
    }
};

struct FieldInfo {
    std::string name;
    std::function<Json(const void* self, const RefCodec&)> write;
    std::function<void(void* self, const Json&, const RefCodec&)> read;
};

// The problem with a loaded value of info's type ("" when fine): the bases' Validate first, then its own.
std::string Validate(const class TypeInfo& info, const void* self);
// The field name a Validate problem starts with.
std::string ProblemField(const std::string& problem);

struct MethodInfo {
    std::string name;
    bool takesArgument = false;
    std::function<void(void* self, const Value&)> call;
};

// What the engine knows of a class: its name, how to make one, its fields and its methods callable by name.
class TypeInfo {
public:
    std::string name;
    std::type_index type = typeid(void);
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::function<std::unique_ptr<Component>()> create;
    std::function<std::string(const void* self)> validate;  // empty unless the class has Validate
    std::function<void*(Component*)> fromComponent;

    struct BaseLink {
        const TypeInfo* info;
        std::function<void*(void*)> upcast;
    };
    std::vector<BaseLink> bases;

    // Fields of bases first, then own; self is a pointer to this exact type.
    void ForEachField(void* self, const std::function<void(const FieldInfo&, void*)>& visit) const;
    void ForEachField(const void* self, const std::function<void(const FieldInfo&, const void*)>& visit) const;
    // Finds a field or method here or in a base and gives the pointer adjusted for it.
    const FieldInfo* FindField(const std::string& field, void* self, void*& adjusted) const;
    const MethodInfo* FindMethod(const std::string& method, void* self, void*& adjusted) const;
};

// Builder handed to a class's static Reflect.
template <class T>
class Reflection {
public:
    explicit Reflection(TypeInfo& info) : info_(info) {}

    template <class F>
    Reflection& Field(const char* name, F T::*member) {
        info_.fields.push_back({name,
                                [member](const void* self, const RefCodec& c) {
                                    return FieldCodec<F>::Write(static_cast<const T*>(self)->*member, c);
                                },
                                [member](void* self, const Json& j, const RefCodec& c) {
                                    FieldCodec<F>::Read(j, static_cast<T*>(self)->*member, c);
                                }});
        return *this;
    }

    // An enumeration whose values are 0, 1, ... in the order of names: content writes a name or such a number.
    template <class F>
        requires std::is_enum_v<F>
    Reflection& Field(const char* name, F T::*member, std::initializer_list<const char*> names) {
        std::vector<std::string> table(names.begin(), names.end());
        info_.fields.push_back({name,
                                [member, table](const void* self, const RefCodec&) {
                                    return detail::EnumName(table, static_cast<int>(static_cast<const T*>(self)->*member));
                                },
                                [member, table](void* self, const Json& j, const RefCodec&) {
                                    static_cast<T*>(self)->*member = static_cast<F>(detail::EnumIndex(table, j));
                                }});
        return *this;
    }

    Reflection& Method(const char* name, void (T::*method)()) {
        info_.methods.push_back(
            {name, false, [method](void* self, const Value&) { (static_cast<T*>(self)->*method)(); }});
        return *this;
    }

    template <class A>
    Reflection& Method(const char* name, void (T::*method)(A)) {
        info_.methods.push_back({name, true, [method](void* self, const Value& v) {
                                     (static_cast<T*>(self)->*method)(ValueTo<std::decay_t<A>>(v));
                                 }});
        return *this;
    }

    // Fields and methods of a reflected base class come with this one.
    template <class B>
    Reflection& Base();

    template <class A>
    static A ValueTo(const Value& v);

private:
    TypeInfo& info_;
};

// Type name -> factory and reflection table. Components register with ENGINE_REGISTER_COMPONENT.
class TypeRegistry {
public:
    template <class T>
    static TypeInfo& Info();
    template <class T>
    static bool Register(const char* name);

    static const TypeInfo* Find(const std::string& name);
    static const TypeInfo* Find(std::type_index type);
    static const TypeInfo* Of(const Component& component) { return Find(typeid(component)); }
    static std::vector<const TypeInfo*> All();

    // Calls a reflected method on a component; false when it has none of that name.
    static bool Call(Component& component, const std::string& method, const Value& argument);
    static bool HasMethod(const Component& component, const std::string& method);

private:
    static TypeInfo& Slot(std::type_index type, bool& created);
    static void AddName(const std::string& name, TypeInfo& info);
};

template <class T>
struct FieldCodec<T, std::enable_if_t<Reflected<T> && !std::is_base_of_v<Object, T>>> {
    static Json Write(const T& v, const RefCodec& codec) {
        Json o = Json::object();
        TypeRegistry::Info<T>().ForEachField(&v, [&](const FieldInfo& f, const void* self) {
            o[f.name] = f.write(self, codec);
        });
        return o;
    }
    static void Read(const Json& j, T& v, const RefCodec& codec);
};

// Reads a JSON object of fields by name into self (an instance of info's type).
void ReadFields(const TypeInfo& info, void* self, const Json& object, const RefCodec& codec);

template <class T>
void FieldCodec<T, std::enable_if_t<Reflected<T> && !std::is_base_of_v<Object, T>>>::Read(const Json& j, T& v,
                                                                                          const RefCodec& codec) {
    ReadFields(TypeRegistry::Info<T>(), &v, j, codec);
}

template <class T>
TypeInfo& TypeRegistry::Info() {
    bool created = false;
    TypeInfo& info = Slot(typeid(T), created);
    if (created) {
        info.type = typeid(T);
        if constexpr (std::is_base_of_v<Behaviour, T>) detail::RecordHooksOf<T>();
        if constexpr (std::is_base_of_v<Component, T>) {
            info.fromComponent = [](Component* c) -> void* { return static_cast<T*>(c); };
            if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
                info.create = [] { return std::unique_ptr<Component>(new T()); };
        }
        if constexpr (Validated<T>)
            info.validate = [](const void* self) -> std::string { return static_cast<const T*>(self)->Validate(); };
        if constexpr (Reflected<T>) {
            Reflection<T> r(info);
            T::Reflect(r);
        }
    }
    return info;
}

template <class T>
bool TypeRegistry::Register(const char* name) {
    TypeInfo& info = Info<T>();
    info.name = name;
    AddName(name, info);
    return true;
}

template <class T>
template <class B>
Reflection<T>& Reflection<T>::Base() {
    info_.bases.push_back({&TypeRegistry::Info<B>(), [](void* p) -> void* {
                               return static_cast<B*>(static_cast<T*>(p));
                           }});
    return *this;
}

template <class T>
template <class A>
A Reflection<T>::ValueTo(const Value& v) {
    if constexpr (std::is_same_v<A, bool>) return v.AsBool();
    else if constexpr (std::is_enum_v<A>) return static_cast<A>(v.AsInt());
    else if constexpr (std::is_integral_v<A>) return static_cast<A>(v.AsInt());
    else if constexpr (std::is_floating_point_v<A>) return static_cast<A>(v.AsFloat());
    else if constexpr (std::is_same_v<A, std::string>) return v.AsString();
    else if constexpr (std::is_same_v<A, Vector3>) return v.AsVector();
    else if constexpr (std::is_same_v<A, Value>) return v;
    else if constexpr (std::is_pointer_v<A>) return dynamic_cast<A>(v.AsObject());
    else return A(dynamic_cast<typename A::element_type*>(v.AsObject()));
}

namespace detail {
Object* AdaptReference(Object* decoded, const std::function<Object*(GameObject*)>& pick);
}

template <class U>
void FieldCodec<Ref<U>>::Read(const Json& j, Ref<U>& r, const RefCodec& codec) {
    Object* decoded = codec.Decode(j);
    if constexpr (std::is_base_of_v<Component, U>) {
        decoded = detail::AdaptReference(decoded, [](GameObject* go) -> Object* { return go->template GetComponent<U>(); });
    }
    U* typed = dynamic_cast<U*>(decoded);
    if (decoded && !typed) throw FieldError("reference is of the wrong kind");
    r = Ref<U>(typed);
}

}  // namespace engine

#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)
// One line in a component's source file makes it known to content and to messages by name.
#define ENGINE_REGISTER_COMPONENT(T) \
    static const bool ENGINE_CONCAT(kRegistered_, __LINE__) = ::engine::TypeRegistry::Register<T>(#T)
