#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/reflection.h"
#include "engine/core/runtime.h"

namespace engine {

// Named assets (materials, clips, sprites, fonts, controllers, texts): one shared object per kind and name
// in a runtime. Each kind registers a loader; tests may add assets made in code.
class Assets {
public:
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(const std::string& name)>;

    template <class T>
    static bool RegisterLoader(Loader<T> loader) {
        Loaders()[typeid(T)] = [loader](const std::string& name) { return std::static_pointer_cast<void>(loader(name)); };
        return true;
    }

    // Null when the kind has no loader or the loader finds nothing of that name.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& name) {
        auto& cache = Runtime::Current().Module<Cache>().entries[typeid(T)];
        if (auto it = cache.find(name); it != cache.end()) return std::static_pointer_cast<T>(it->second);
        auto loader = Loaders().find(typeid(T));
        if (loader == Loaders().end()) return nullptr;
        auto asset = std::static_pointer_cast<T>(loader->second(name));
        if (asset) cache[name] = asset;
        return asset;
    }

    template <class T>
    static void Add(const std::string& name, std::shared_ptr<T> asset) {
        Runtime::Current().Module<Cache>().entries[typeid(T)][name] = std::move(asset);
    }

    // The name an asset was loaded or added under ("" when unknown).
    template <class T>
    static std::string NameOf(const std::shared_ptr<T>& asset) {
        if (!asset) return {};
        for (auto& [name, value] : Runtime::Current().Module<Cache>().entries[typeid(T)])
            if (value == asset) return name;
        return {};
    }

private:
    struct Cache : RuntimeModule {
        std::map<std::type_index, std::map<std::string, std::shared_ptr<void>>> entries;
    };
    static std::map<std::type_index, std::function<std::shared_ptr<void>(const std::string&)>>& Loaders() {
        static std::map<std::type_index, std::function<std::shared_ptr<void>(const std::string&)>> loaders;
        return loaders;
    }
};

// Asset fields are written as the asset's name and read through Assets::Load.
template <class U>
struct FieldCodec<std::shared_ptr<U>> {
    static Json Write(const std::shared_ptr<U>& asset, const RefCodec& codec) {
        if (codec.KeepsAssets()) return codec.StashAsset(asset);
        return asset ? Json(Assets::NameOf(asset)) : Json(nullptr);
    }
    static void Read(const Json& j, std::shared_ptr<U>& asset, const RefCodec& codec) {
        if (codec.KeepsAssets()) {
            asset = std::static_pointer_cast<U>(codec.TakeAsset(j));
            return;
        }
        if (j.is_null()) {
            asset = nullptr;
            return;
        }
        if (!j.is_string()) throw FieldError("expected an asset name");
        asset = Assets::Load<U>(j.get<std::string>());
        if (!asset) throw FieldError("no asset named '" + j.get<std::string>() + "'");
    }
};

}  // namespace engine
