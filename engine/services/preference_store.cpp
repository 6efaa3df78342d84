#include "engine/services/preference_store.h"

namespace engine {

const PreferenceStore::Entry* PreferenceStore::Find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void PreferenceStore::Set(const std::string& key, Entry value) {
    values_[key] = std::move(value);
    dirty_ = true;
}

void PreferenceStore::Delete(const std::string& key) { dirty_ |= values_.erase(key) > 0; }

void PreferenceStore::Clear() {
    dirty_ |= !values_.empty();
    values_.clear();
}

void PreferenceStore::Save() { dirty_ = false; }

}  // namespace engine
