/*
 * Converts the stored value to whatever type the receiver asks for. A type or text that can't be
 * converted gives false, 0, a zero vector, an empty string or null, so a receiver that must tell
 * these apart has to check type() first.
 */
#include "engine/core/value.h"

#include "engine/core/object.h"

namespace engine {

bool Value::AsBool() const {
    switch (type()) {
        case Type::Bool: return std::get<bool>(data_);
        case Type::Int: return std::get<int>(data_) != 0;
        case Type::Float: return std::get<float>(data_) != 0.f;
        // Only the exact text "true" counts; "1" and "True" are false.
        case Type::String: return std::get<std::string>(data_) == "true";
        case Type::Object: return AsObject() != nullptr;
        default: return false;
    }
}

int Value::AsInt() const {
    switch (type()) {
        case Type::Bool: return std::get<bool>(data_) ? 1 : 0;
        case Type::Int: return std::get<int>(data_);
        // Drops the fraction: 2.9 becomes 2 and -2.9 becomes -2.
        case Type::Float: return static_cast<int>(std::get<float>(data_));
        case Type::String: {
            try {
                // Leading digits are enough, so "12abc" gives 12. Text without a number, or with
                // one too large for int, throws and ends as 0.
                return std::stoi(std::get<std::string>(data_));
            } catch (...) {
                return 0;
            }
        }
        default: return 0;
    }
}

float Value::AsFloat() const {
    switch (type()) {
        case Type::Bool: return std::get<bool>(data_) ? 1.f : 0.f;
        case Type::Int: return static_cast<float>(std::get<int>(data_));
        case Type::Float: return std::get<float>(data_);
        case Type::String: {
            try {
                return std::stof(std::get<std::string>(data_));
            } catch (...) {
                return 0.f;
            }
        }
        default: return 0.f;
    }
}

std::string Value::AsString() const {
    switch (type()) {
        case Type::Bool: return std::get<bool>(data_) ? "true" : "false";
        case Type::Int: return std::to_string(std::get<int>(data_));
        // Writes six decimals, so 1.5 becomes "1.500000".
        case Type::Float: return std::to_string(std::get<float>(data_));
        case Type::String: return std::get<std::string>(data_);
        case Type::Object: return AsObject() ? AsObject()->name : std::string();
        default: return {};
    }
}

Vector3 Value::AsVector() const {
    return type() == Type::Vector ? std::get<Vector3>(data_) : Vector3(0.f);
}

Object* Value::AsObject() const {
    return type() == Type::Object ? std::get<Ref<Object>>(data_).get() : nullptr;
}

}  // namespace engine
