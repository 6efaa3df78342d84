#pragma once
#include <map>
#include <string>
#include <variant>

#include "engine/core/runtime_module.h"

namespace engine {

// The runtime's preference values. A key holds one kind; reading it as another kind gives the default.
class PreferenceStore : public RuntimeModule {
public:
    using Entry = std::variant<int, float, std::string>;

    const Entry* Find(const std::string& key) const;
    void Set(const std::string& key, Entry value);
    void Delete(const std::string& key);
    void Clear();
    void Save();
    bool dirty() const { return dirty_; }

private:
    std::map<std::string, Entry> values_;
    bool dirty_ = false;
};

}  // namespace engine
