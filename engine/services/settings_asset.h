#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/reflection.h"

namespace engine {

// A settings resource: content/resources/<name>.json, a JSON object of values by field name, shared per name.
struct SettingsAsset {
    std::string name;
    std::string file;
    nlohmann::json data;

    // Sets the reflected fields of out from the settings; FieldError names the file and the field.
    template <Reflected T>
    void ReadInto(T& out) const {
        ReadInto(TypeRegistry::Info<T>(), &out);
    }
    void ReadInto(const TypeInfo& info, void* self) const;
};

}  // namespace engine
