#pragma once
#include <string>
#include <vector>

#include "engine/content/json_reader.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"

namespace game {

// Arrays carried as an object with the single member "Items", for readers that map objects only.
class JsonArray {
public:
    template <class T>
    static std::string ToJson(const std::vector<T>& array, bool prettyPrint) {
        engine::Json wrapper = engine::Json::object();
        wrapper["Items"] = engine::FieldCodec<std::vector<T>>::Write(array, engine::NoReferences());
        return wrapper.dump(prettyPrint ? 4 : -1);
    }

    // Empty, with an error logged, for text that is not such an object of T.
    template <class T>
    static std::vector<T> FromJson(const std::string& json) {
        std::vector<T> items;
        std::string error;
        std::optional<engine::Json> wrapper = engine::ParseJson(json, error);
        try {
            if (!wrapper) throw engine::FieldError(error);
            if (!wrapper->is_object() || !wrapper->contains("Items"))
                throw engine::FieldError("expected an object with \"Items\"");
            engine::FieldCodec<std::vector<T>>::Read((*wrapper)["Items"], items, engine::NoReferences());
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("JsonArray: ") + e.what());
            return {};
        }
        return items;
    }
};

}  // namespace game
