#pragma once
#include <memory>
#include <string>

#include "engine/core/assets.h"
#include "engine/core/reflection.h"

namespace engine {

// Designer records (weapon stats, weapon settings, studio settings) kept as content/data/<Name>.json:
// {"type": "WeaponStats", "fields": {...}}. A record kind registers once with ENGINE_REGISTER_DATA_ASSET; a
// field of type std::shared_ptr<Kind> then names a record ("stats": "Pistol"), and everything naming it shares
// one object per runtime through Assets. Records may hold templates and other assets, never scene objects.
class DataAssets {
public:
    template <Reflected T>
    static bool Register(const char* kind) {
        TypeRegistry::Register<T>(kind);
        return Assets::RegisterLoader<T>([](const std::string& name) -> std::shared_ptr<T> {
            auto record = std::make_shared<T>();
            return Load(name, TypeRegistry::Info<T>(), record.get()) ? record : nullptr;
        });
    }

private:
    // Reads the record's fields into record; false, with the file and JSON path of the problem logged, for a
    // missing file, another kind, or a bad field (the record is then refused as a whole).
    static bool Load(const std::string& name, const TypeInfo& info, void* record);
};

}  // namespace engine

#define ENGINE_REGISTER_DATA_ASSET(T) \
    static const bool ENGINE_CONCAT(kDataAsset_, __LINE__) = ::engine::DataAssets::Register<T>(#T)
