/*
 * Holds one value of a small set of types in a variant and offers implicit constructors, so
 * callers can pass plain values where a Value is expected.
 */
#pragma once
#include <string>
#include <variant>

#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {

class Object;

// The one argument a message, delayed call or content-bound listener carries.
class Value {
public:
    // Must list the types in the order of data_'s alternatives, because type() casts the variant's
    // index.
    enum class Type { None, Bool, Int, Float, String, Vector, Object };

    Value() = default;
    Value(bool v) : data_(v) {}
    Value(int v) : data_(v) {}
    Value(float v) : data_(v) {}
    Value(double v) : data_(static_cast<float>(v)) {}
    // Without this overload a string literal would convert to bool. The pointer must not be null.
    Value(const char* v) : data_(std::string(v)) {}
    Value(std::string v) : data_(std::move(v)) {}
    Value(Vector3 v) : data_(v) {}
    Value(Object* v) : data_(Ref<Object>(v)) {}
    template <class T>
    Value(const Ref<T>& v) : data_(Ref<Object>(v)) {}

    Type type() const { return static_cast<Type>(data_.index()); }
    bool IsNone() const { return type() == Type::None; }

    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    std::string AsString() const;
    Vector3 AsVector() const;
    Object* AsObject() const;

private:
    std::variant<std::monostate, bool, int, float, std::string, Vector3, Ref<Object>> data_;
};

}  // namespace engine
